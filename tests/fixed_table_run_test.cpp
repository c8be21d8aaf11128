// Whole runs of hikae_calc and checklist on a variant of the example that chooses rows of the
// member tables (tie bars 4 and 5, wales 15 and 16): tables in the forms their formats allow write
// the same files as the shipped tables, a damaged table is refused by both programs with the same
// message naming the table and its line, and a chosen row outside its table by each naming the
// line of its own input.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "job_dir.h"
#include "test_hikae_cal.h"

namespace {

// Line `line` (from 1) of a job file becomes `text` (which may hold several lines).
void replace_line(const std::string& file, int line, const std::string& text) {
  std::vector<std::string> lines = lines_of(read_job_file(file));
  lines.at(static_cast<std::size_t>(line - 1)) = text;
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  write_job_file(file, out);
}

// The example after doatsu_calc, choosing tie bars in HIKAE.CAL (the rows' lines 61 and 63) and in
// CAL_FILE.DAT (R82 of the bars on line 139, its rows on 140 and 141; the wales' on 144-146).
void tie_bar_job() {
  copy_example_job();
  ASSERT_EQ(run_built("doatsu_calc").exit_code, 0);
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[25] = "2";
  cal.items[29] = "2";
  cal.tie_rows = {4, 5};
  cal.items[33] = "2";
  cal.wale_rows = {15, 16};
  write_job_file("HIKAE.CAL", cal.text());
  replace_line("CAL_FILE.DAT", 142, "2\n15\n16");
  replace_line("CAL_FILE.DAT", 139, "2\n4\n5");
  replace_line("CAL_FILE.DAT", 29, "2,1,2.00,0.0");
}

TEST(FixedTableRun, VariantJobRunsAsChosen) {
  TempJobDir dir;
  tie_bar_job();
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

// The tie-bar job choosing its front wall from the section tables (102, 302) and KOUYAITA.APD
// (901) as well, run through hikae_calc, hikae_report and checklist with `forms` made to its
// tables: every file it then holds but those tables.
std::map<std::string, std::string> run_with(const std::vector<TableForm>& forms) {
  TempJobDir dir;
  tie_bar_job();
  replace_line("CAL_FILE.DAT", 22, "2,1\n102\n302\n901");
  replace_line("CAL_FILE.DAT", 18, "3,2");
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
       // The title, the count with a label, rows with fields 4 and 5 empty and a further one.
       {"KOUYAITA.APD",
        [](const std::string& text) {
          return each_data_line(text,
                                [](const std::string& line, int k) {
                                  if (k == 0) return line;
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
    tie_bar_job();
    replace_line(m.file, m.line, m.text);
    for (const char* program : {"hikae_calc", "checklist"}) {
      const RunResult r = run_built(program);
      EXPECT_EQ(r.exit_code, 1) << program;
      EXPECT_NE(r.err.find(utf8(m.message)), std::string::npos) << program << ": " << r.err;
    }
  }
}

TEST(FixedTableRun, ChosenRowOutsideItsTableIsRefusedNamingTheInputLine) {
  for (const char* row : {"17", "0", "-3"}) {
    SCOPED_TRACE(row);
    TempJobDir dir;
    tie_bar_job();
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
