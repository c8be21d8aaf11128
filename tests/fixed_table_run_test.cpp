// Whole runs of hikae_calc and checklist on a variant of the example that chooses rows of the
// member tables (tie bars 4 and 5, wales 15 and 16): tables in the forms their formats allow write
// the same files as the shipped tables, a damaged table is refused by both programs with the same
// message naming the table and its line, and a chosen row outside its table by each naming the
// line of its own input. A row split, doubled or run together with the next is refused by every
// program that reads its table, the section tables' by checklist, YAITA.FDM's by the two reports
// that draw the corroded-section chart.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "hikae_sik_fixture.h"
#include "job_dir.h"
#include "test_hikae_cal.h"

namespace {

// The first `from` in a job file becomes `to`.
void replace_text(const std::string& file, const std::string& from, const std::string& to) {
  std::string text = read_job_file(file);
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << file << ": " << utf8(from);
  write_job_file(file, text.replace(at, from.size(), to));
}

// The example after doatsu_calc, choosing rows 4 and 5 of the table of `tie_kind` (tie bars by
// default) in HIKAE.CAL (the rows' lines 61 and 63) and in CAL_FILE.DAT (R82 of kind k on line
// 137 + k, the bars' rows then on 140 and 141; the wales' on 144-146).
void chosen_rows_job(int tie_kind = 2) {
  copy_example_job();
  ASSERT_EQ(run_built("doatsu_calc").exit_code, 0);
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[25] = std::to_string(tie_kind);
  cal.items[29] = "2";
  cal.tie_rows = {4, 5};
  cal.items[33] = "2";
  cal.wale_rows = {15, 16};
  write_job_file("HIKAE.CAL", cal.text());
  replace_line("CAL_FILE.DAT", 142, "2\n15\n16");
  replace_line("CAL_FILE.DAT", 137 + tie_kind, "2\n4\n5");
  replace_line("CAL_FILE.DAT", 29, std::to_string(tie_kind) + ",1,2.00,0.0");
}

// The tie-bar job choosing its front wall from the section tables (102, 302) and KOUYAITA.APD
// (901) as well.
void section_job() {
  chosen_rows_job();
  replace_line("CAL_FILE.DAT", 22, "2,1\n102\n302\n901");
  replace_line("CAL_FILE.DAT", 18, "3,2");
}

TEST(FixedTableRun, VariantJobRunsAsChosen) {
  TempJobDir dir;
  chosen_rows_job();
  const RunResult calc = run_built("hikae_calc");
  ASSERT_EQ(calc.exit_code, 0) << calc.err;
  // T1 = 217.502 and T2 = 592.034 kN against B1-36's 439.6 and 659.4: the first row chosen passes.
  const std::vector<std::string> trl = lines_of(read_job_file("HIKAE.TRL"));
  EXPECT_EQ(trl[1], "T_ELM,\"PC鋼棒B1-36\"");
  EXPECT_EQ(trl[3], "T_TA2,592.034,0.0,659.400,0.0,0.0");
  const RunResult list = run_built("checklist");
  ASSERT_EQ(list.exit_code, 0) << list.err;
  std::string pages;  // the page files CHKLST0.PFM on
  for (int k = 0; file_exists("CHKLST" + std::to_string(k) + ".PFM"); ++k) {
    pages += read_job_file("CHKLST" + std::to_string(k) + ".PFM");
  }
  EXPECT_NE(pages.find(std::string(30, ' ') + "PC鋼棒B1-36\n" + std::string(30, ' ') +
                       "'PC鋼棒 B1-40'\n"),
            std::string::npos);
  EXPECT_NE(pages.find(std::string(28, ' ') + "380.0x100.0x 13.0x 20.0\n"), std::string::npos);
}

using LineChange = std::function<std::string(const std::string& line, int k)>;

// A table's text as a user's copy of it may differ from the shipped one.
struct TableForm {
  const char* file;
  std::function<std::string(const std::string&)> change;
};

// `text` with each line that is not a label ('$' or '#') changed by `change`, k counting those
// lines from 0.
std::string each_data_line(const std::string& text, const LineChange& change) {
  std::string out;
  int k = 0;
  for (const std::string& line : lines_of(text)) {
    out += (line.starts_with("$") || line.starts_with("#") ? line : change(line, k++)) + "\n";
  }
  return out;
}

// A member table with a label after its count, its rows changed by `row` (from the first row), and
// blank lines, a line of blanks, a label and a 0x1A after the last row.
TableForm member_table(const char* file, const std::function<std::string(std::string)>& row) {
  return {file, [row](const std::string& text) {
            return each_data_line(text,
                                  [&](const std::string& line, int k) {
                                    return k == 0 ? line + " 行数" : row(line);
                                  }) +
                   "\n   \n$ end\n\n\x1A";
          }};
}

// A comma-separated row with its fields `from` to `to` (from 0, the quoted name being 1) emptied.
std::string emptied(const std::string& row, std::size_t from, std::size_t to) {
  std::string out;
  std::size_t k = 0;
  for (const char c : row) {
    if (c == ',') ++k;
    if (c == ',' || k < from || k > to) out += c;
  }
  return out;
}

// The section job run through hikae_calc, hikae_report and checklist with `forms` made to its
// tables: every file it then holds but those tables.
std::map<std::string, std::string> run_with(const std::vector<TableForm>& forms) {
  TempJobDir dir;
  section_job();
  // The shipped stamp, not doatsu_calc's: runs in different seconds write the same pages.
  write_bytes("CAL_DATA.INF", read_bytes(source_dir() + "/examples/harbour/CAL_DATA.INF"));
  for (const TableForm& f : forms) write_job_file(f.file, f.change(read_job_file(f.file)));
  for (const char* program : {"hikae_calc", "hikae_report", "checklist"}) {
    const RunResult r = run_built(program);
    EXPECT_EQ(r.exit_code, 0) << program << ": " << r.err;
  }
  std::map<std::string, std::string> files = job_files();
  for (const TableForm& f : forms) files.erase(f.file);
  return files;
}

void expect_same_files(const std::map<std::string, std::string>& plain,
                       const std::vector<TableForm>& forms, const char* what) {
  const std::map<std::string, std::string> written = run_with(forms);
  EXPECT_EQ(written.size() + forms.size(), plain.size()) << what;
  for (const auto& [name, bytes] : written) {
    const auto found = plain.find(name);
    ASSERT_NE(found, plain.end()) << what << ": " << name;
    EXPECT_TRUE(found->second == bytes) << what << ": " << name;
  }
}

TEST(FixedTableRun, TablesInTheFormsTheirFormatsAllowWriteTheSameFiles) {
  const std::map<std::string, std::string> plain = run_with({});
  std::string pages;
  for (const auto& [name, bytes] : plain) {
    if (name.starts_with("CHKLST")) pages += bytes;
  }
  // The listing shows the rows read from each table that the forms below change.
  for (const char* listed : {"SP-III", "SP-25H", "AZ 18", "PC鋼棒B1-36", "380.0x100.0x"}) {
    EXPECT_NE(pages.find(listed), std::string::npos) << utf8(listed);
  }
  const auto section_table = [](const char* file) {
    // Fields 3-8 and 10-12 empty, a blank line after each row.
    return TableForm{file, [](const std::string& text) {
                       return each_data_line(text, [](const std::string& row, int) {
                         return emptied(emptied(row, 3, 8), 10, 12) + "\n";
                       });
                     }};
  };
  expect_same_files(
      plain,
      {member_table("TIRDD.DAT", [](std::string row) { return row + " 283.5"; }),
       member_table("TIBL.DAT", [](std::string row) { return row + " SBPR930"; }),
       member_table("HROKS.DAT", [](std::string row) { return row + " 15500 535"; }),
       {"NEIRE.DAT", [](const std::string& text) { return text + "\n   \n$ end\n\n\x1A"; }},
       section_table("YAITA.D01"),
       section_table("YAITA.D02"),
       section_table("YAITA.D03"),
       section_table("YAITA.D04"),
       // The title with a tab, the count with a label, rows with fields 4 and 5 empty and a
       // further one.
       {"KOUYAITA.APD",
        [](const std::string& text) {
          return each_data_line(text,
                                [](const std::string& line, int k) {
                                  if (k == 0) return "\t" + line;
                                  return k == 1 ? line + ",行数" : emptied(line, 4, 5) + ",7";
                                }) +
                 "\n  \n\x1A";
        }}},
      "every table with further columns, labels, empty fields and blank lines");
  // The tie tables as their format defines them: name, Ta1 and Ta2.
  expect_same_files(
      plain,
      {member_table("TIBL.DAT", [](std::string row) { return row.substr(0, row.rfind(' ')); })},
      "tie bars of three tokens");
  // A remark after a row's numbers, in the comma-separated tables between double quotes.
  expect_same_files(
      plain,
      {{"TIBL.DAT",
        [](std::string text) { return text.replace(text.find("1099.0"), 6, "1099.0 2本より"); }},
       {"HROKS.DAT",
        [](std::string text) {
          return text.replace(text.find("85.71 926"), 9, "85.71 926 SS400 溝形鋼");
        }},
       {"YAITA.D01",
        [](std::string text) { return text.replace(text.find("191.0"), 5, "191.0,\"III型\""); }},
       {"KOUYAITA.APD",
        [](std::string text) { return text.replace(text.find("150.4"), 5, "150.4,\"Z型\""); }}},
      "a remark on one row of each table");
}

struct TableMutation {
  const char* what;
  const char* file;
  int line;
  std::string text;
  const char* message;  // both programs' message
};

TEST(FixedTableRun, DamagedTableIsRefusedByBothPrograms) {
  std::string fifteen_rows;  // with the example's 16, one above what hikae_calc holds
  for (int k = 0; k < 15; ++k) fifteen_rows += "\n75 40 5 7 8.82 20.1";
  const TableMutation mutations[] = {
      // Read shifted, this row's breaking load was taken as the seismic allowable tension.
      {"tie bar without its normal tension", "TIBL.DAT", 8, "PC鋼棒B1-36 659.4 1099.0",
       "(ERROR)-TIBL.DAT の 8 行目: 4行目のデータに 4 番目の値(破断荷重)がありません(表のほかの"
       "行の多くにはあります)."},
      {"NUL in a tension", "TIBL.DAT", 8,
       std::string("PC鋼棒B1-36 43\0"
                   "9.6 659.4 1099.0",
                   31),
       "(ERROR)-TIBL.DAT の 8 行目: 15 バイト目に制御文字(0x00)があります."},
      {"count below the rows", "TIBL.DAT", 3, "4",
       "(ERROR)-TIBL.DAT の 9 行目: 行数 4 の行の後ろにも行があります."},
      {"count line deleted", "TIBL.DAT", 3, "$",
       "(ERROR)-TIBL.DAT の 5 行目: 行数 が数値ではありません(\"PC鋼棒B1-23\")."},
      {"a row after blank lines beyond the count", "TIBL.DAT", 9,
       "'PC鋼棒 B1-40' 542.8 814.2 1357.0\n\n  \nPC鋼棒B1-45 690.0 1035.0 1725.0",
       "(ERROR)-TIBL.DAT の 12 行目: 行数 5 の行の後ろにも行があります."},
      {"tension past HIKAE.TRL's field", "TIBL.DAT", 8, "PC鋼棒B1-36 439.6 1e7 1099.0",
       "(ERROR)-TIBL.DAT の 8 行目: 4行目のデータの地震時許容張力(kN) 10000000 が 1 から 100000 "
       "の範囲にありません."},
      // HIKAE.TRL quotes the name: kekka_report then refused HIKAE.TRL, not the table.
      {"tie bar name holding a double quote", "TIBL.DAT", 8, "PC\"B1-36 439.6 659.4 1099.0",
       "(ERROR)-TIBL.DAT の 8 行目: 4行目のデータの名称 PC\"B1-36 に二重引用符(\")は使えません."},
      // checklist listed a table of more rows than hikae_calc holds.
      {"wale rows above what hikae_calc holds", "HROKS.DAT", 3, "31" + fifteen_rows,
       "(ERROR)-HROKS.DAT の 3 行目: 行数 31 が 0 から 30 の範囲にありません."},
      // Read shifted, this row was listed as 380.0x100.0x 20.0x 85.7.
      {"wale without t1", "HROKS.DAT", 20, "380 100 20 85.71 926",
       "(ERROR)-HROKS.DAT の 20 行目: 16行目のデータに 6 番目の値(断面係数)がありません."},
      {"wale t2 nan", "HROKS.DAT", 20, "380 100 13 nan 85.71 926",
       "(ERROR)-HROKS.DAT の 20 行目: 16行目のデータのt2(mm) が数値ではありません(\"nan\")."},
  };
  for (const TableMutation& m : mutations) {
    SCOPED_TRACE(m.what);
    TempJobDir dir;
    chosen_rows_job();
    replace_line(m.file, m.line, m.text);
    for (const char* program : {"hikae_calc", "checklist"}) {
      const RunResult r = run_built(program);
      EXPECT_EQ(r.exit_code, 1) << program;
      EXPECT_NE(r.err.find(utf8(m.message)), std::string::npos) << program << ": " << r.err;
    }
  }
}

// A table's text with one slip in it, as a user's edit or a copy from a spreadsheet leaves it.
struct Slip {
  const char* what;
  const char* file;
  std::string from;
  std::string to;
  const char* message;  // the message of every program that reads the table
};

void expect_refused(const Slip& s, const std::function<void()>& job,
                    const std::vector<const char*>& programs) {
  SCOPED_TRACE(s.what);
  TempJobDir dir;
  job();
  replace_text(s.file, s.from, s.to);
  for (const char* program : programs) {
    const RunResult r = run_built(program);
    EXPECT_EQ(r.exit_code, 1) << program;
    EXPECT_NE(r.err.find(utf8(s.message)), std::string::npos) << program << ": " << r.err;
  }
}

// Each slip was read shifted, with exit code 0: the values named below went into the members.
TEST(FixedTableRun, RowSplitDoubledOrRunOnIsRefusedNamingItsLine) {
  const Slip member_slips[] = {
      // Diameter 4 or 10 mm went to HIKAE.TRL and WBRM0001.
      {"tie rod diameter split", "TIRDD.DAT", "10 45\n", "10 4 5\n",
       "(ERROR)-TIRDD.DAT の 14 行目: 10行目のデータに値が 3 個あります(表のほかの行の多くは 2 "
       "個です)."},
      {"tie rod number doubled", "TIRDD.DAT", "10 45\n", "10 10 45\n",
       "(ERROR)-TIRDD.DAT の 14 行目: 10行目のデータに値が 3 個あります(表のほかの行の多くは 2 "
       "個です)."},
      // The run-on row is named, not the count that it leaves short of the rows.
      {"tie rod rows run together", "TIRDD.DAT", "1 19\n", "1 19 ",
       "(ERROR)-TIRDD.DAT の 5 行目: 1行目のデータに値が 4 個あります(表のほかの行の多くは 2 "
       "個です)."},
      // t2 0.5 mm dropped the 150×75 channel from the trials; A doubled was read as Z.
      {"wale t1 split", "HROKS.DAT", "150 75 6.5 ", "150 75 6 .5 ",
       "(ERROR)-HROKS.DAT の 8 行目: 4行目のデータに値が 7 個あります(表のほかの行の多くは 6 "
       "個です)."},
      {"wale area doubled", "HROKS.DAT", "23.71 ", "23.71 23.71 ",
       "(ERROR)-HROKS.DAT の 8 行目: 4行目のデータに値が 7 個あります(表のほかの行の多くは 6 "
       "個です)."},
      // Each name's numeric tail was read as Ta1, Ta1 as Ta2 (24.0 and 161.6 for the rope).
      {"tie rope name split", "TIROP.DAT", "IWRC-24 ", "IWRC 24 ",
       "(ERROR)-TIROP.DAT の 5 行目: 1行目のデータに値が 5 個あります(表のほかの行の多くは 4 "
       "個です)."},
      {"tie bar name split", "TIBL.DAT", "φ３２ ", "φ 32 ",
       "(ERROR)-TIBL.DAT の 7 行目: 3行目のデータに値が 5 個あります(表のほかの行の多くは 4 "
       "個です)."},
      {"tie cable name split", "TIKBL.DAT", "1S15.2 ", "1S 15.2 ",
       "(ERROR)-TIKBL.DAT の 5 行目: 1行目のデータに値が 5 個あります(表のほかの行の多くは 4 "
       "個です)."},
  };
  const std::map<std::string, int> tie_kind = {
      {"TIRDD.DAT", 1}, {"TIBL.DAT", 2}, {"TIKBL.DAT", 3}, {"TIROP.DAT", 4}, {"HROKS.DAT", 2}};
  for (const Slip& s : member_slips) {
    expect_refused(s, [&] { chosen_rows_job(tie_kind.at(s.file)); }, {"hikae_calc", "checklist"});
  }
  const Slip section_slips[] = {
      // SP-III was listed with I = 220 (or 16) cm⁴/m and A = 2.5 cm²/m.
      {"thousands separator in a section's I per pile", "YAITA.D01", "2220", "2,220",
       "(ERROR)-YAITA.D01 の 4 行目: 項目が 14 個あります(表のほかの行の多くは 13 個です)."},
      {"thousands separator in a section's I per metre", "YAITA.D01", "16800", "16,800",
       "(ERROR)-YAITA.D01 の 4 行目: 項目が 14 個あります(表のほかの行の多くは 13 個です)."},
      // SP-45H vanished and SP-25H's A read 160.4303.
      {"two section rows run together", "YAITA.D03", "160.4\n303", "160.4303",
       "(ERROR)-YAITA.D03 の 4 行目: 項目が 25 個あります(表のほかの行の多くは 13 個です)."},
      // Two rows show no majority: the layout names the broken row, where the check of short rows
      // named the intact one.
      {"thousands separator in a table of two rows", "YAITA.D04", "7960", "7,960",
       "(ERROR)-YAITA.D04 の 3 行目: 項目が 14 個あります(この表の形式では 13 個までです)."},
      {"thousands separator in the first added section", "KOUYAITA.APD", "34200", "34,200",
       "(ERROR)-KOUYAITA.APD の 3 行目: 項目が 7 個あります(この表の形式では 6 個までです)."},
      {"thousands separator in the second added section", "KOUYAITA.APD", "55510", "55,510",
       "(ERROR)-KOUYAITA.APD の 4 行目: 項目が 7 個あります(この表の形式では 6 個までです)."},
      {"added sections run together", "KOUYAITA.APD", "150.4\n902", "150.4902",
       "(ERROR)-KOUYAITA.APD の 3 行目: 項目が 11 個あります(この表の形式では 6 個までです)."},
  };
  for (const Slip& s : section_slips) expect_refused(s, section_job, {"checklist"});
}

// A steel sheet pile of section 102 with its corroded-section chart: the anchorage of a tied wall
// (HIKAE.SIK as the outside anchorage calculation appends it) for hikae_report, the example's
// front wall made one for neire_report.
void chart_job() {
  copy_example_job();
  HikaeSikHeader header = fixture_header();
  header.structure_type = 2;
  header.anchorage_method = 3;
  header.case_count = 1;
  header.item_50 = 10.0;
  write_hikae_sik(header, fixture_tie_rod(), fixture_tie_member(), fixture_wale(),
                  appended_blocks_text(1));
  write_job_file("PRT_NO.TMP", "6\n8\n");
  replace_text("NEIRE.SIK", "\n0 1 0 5.002", "\n0 0 0 5.002");
  replace_text("NEIRE.SIK", "1.500 1.500\n0\n", "1.500 1.500\n102\n");
}

TEST(FixedTableRun, CorrosionTableWithADoubledValueIsRefusedByBothCharts) {
  {
    TempJobDir dir;
    chart_job();
    for (const char* program : {"hikae_report", "neire_report"}) {
      const RunResult r = run_built(program);
      EXPECT_EQ(r.exit_code, 0) << program << ": " << r.err;
    }
    EXPECT_TRUE(exists("FHKE.PZK"));
    EXPECT_TRUE(exists("FYAITA.PZK"));
  }
  // The α = 1.0 line ended at 10 mm with the others and was labelled with them.
  expect_refused({"t_end doubled", "YAITA.FDM", "10.0,9.2,\"SP-III\"", "10.0,10.0,9.2,\"SP-III\"",
                  "(ERROR)-YAITA.FDM の 5 行目: 項目が 15 個あります(表のほかの行の多くは 14 個で"
                  "す)."},
                 chart_job, {"hikae_report", "neire_report"});
}

TEST(FixedTableRun, ChosenRowOutsideItsTableIsRefusedNamingTheInputLine) {
  for (const char* row : {"17", "0", "-3"}) {
    SCOPED_TRACE(row);
    TempJobDir dir;
    chosen_rows_job();
    replace_line("HIKAE.CAL", 63, row);
    replace_line("CAL_FILE.DAT", 141, row);
    const std::string tail =
        std::string(" 行目: 選択した行 ") + row + " は TIBL.DAT にありません(表の行数 5).";
    const RunResult calc = run_built("hikae_calc");
    EXPECT_EQ(calc.exit_code, 1);
    EXPECT_NE(calc.err.find(utf8("(ERROR)-HIKAE.CAL の 63" + tail)), std::string::npos) << calc.err;
    const RunResult list = run_built("checklist");
    EXPECT_EQ(list.exit_code, 1);
    EXPECT_NE(list.err.find(utf8("(ERROR)-CAL_FILE.DAT の 141" + tail)), std::string::npos)
        << list.err;
  }
}

}  // namespace
