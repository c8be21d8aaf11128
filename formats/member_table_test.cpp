// The member-table readers: each form the format allows read as the plain table, each fault
// refused with the table and its line, the fields no program reads left unread, the example's
// tables read as written, and chosen rows outside a table refused naming the input's line.
#include "member_table.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/frame.h"
#include "formats/cal_file_fixture.h"
#include "tests/job_dir.h"

namespace {

const char kRodsMissing[] = "(ERROR)-TIRDD.DAT missing.";

// The message that ends the read of `file` holding `text`, or "" when it is read.
std::string refusal(const std::string& file, const std::string& text,
                    const std::function<void()>& read) {
  TempJobDir dir;
  write_job_file(file, text);
  try {
    read();
  } catch (const FatalError& e) {
    return e.message;
  }
  return "";
}

struct Case {
  const char* what;
  std::string text;
  std::string expected;  // the whole message after "(ERROR)-<file> の "
};

void expect_refusals(const std::string& file, const std::vector<Case>& cases,
                     const std::function<void()>& read) {
  for (const Case& c : cases) {
    EXPECT_EQ(utf8(refusal(file, c.text, read)), utf8("(ERROR)-" + file + " の " + c.expected))
        << c.what;
  }
}

struct Variant {
  const char* what;
  std::string text;
};

// Each variant of `file` read exactly as `plain` is.
template <class Read>
void expect_read_as_plain(const std::string& file, const std::string& plain,
                          const std::vector<Variant>& variants, Read read) {
  TempJobDir dir;
  write_job_file(file, plain);
  const auto rows = read();
  ASSERT_FALSE(rows.empty());
  for (const Variant& v : variants) {
    write_job_file(file, v.text);
    try {
      EXPECT_EQ(read(), rows) << v.what;
    } catch (const FatalError& e) {
      ADD_FAILURE() << v.what << ": " << utf8(e.message);
    }
  }
}

// What may follow the last row: blank lines, a line of blanks, labels, and a 0x1A ending the file.
const char kTrailer[] = "\n   \n$ end\n\n\x1A";

TEST(MemberTables, TieRodTable) {
  // Line 1 a label, 2 the count, 3 to 5 the rows.
  auto table = [](const std::string& count, const std::string& row2, const std::string& end = "") {
    return "$ rods\n" + count + "\n1 19\n" + row2 + "\n3 25\n" + end;
  };
  const auto read = [] { return read_tie_rod_table(5, kRodsMissing); };
  expect_read_as_plain(
      "TIRDD.DAT", table("3", "2 22"),
      {
          {"a remark on a row", table("3", "2 22 SS400 丸鋼")},
          {"a third token on every row", "$ rods\n3\n1 19 283.5\n2 22 380.1\n3 25 490.9\n"},
          {"a label after the count", table("3 行数", "2 22")},
          {"blank lines, labels and 0x1A after the last row", table("3", "2 22", kTrailer)},
          {"0x1A right after the last row", "$ rods\n3\n1 19\n2 22\n3 25\x1A"},
      },
      read);
  expect_refusals(
      "TIRDD.DAT",
      {
          {"short row", table("3", "22"), "4 行目: 2行目のデータに 2 番目の値(径)がありません."},
          // Among rows of three tokens this one lacks its number: its area was read as 380.1 mm.
          {"row short of the others", "$ rods\n3\n1 19 283.5\n22 380.1\n3 25 490.9\n",
           "4 行目: 2行目のデータに 3 番目の値がありません(表のほかの行の多くにはあります)."},
          // "22" split by a blank was read as 2 mm.
          {"row holding more numbers than the others", table("3", "2 2 2"),
           "4 行目: 2行目のデータに値が 3 個あります(表のほかの行の多くは 2 個です)."},
          // No majority in a table of one row: the layout's row number and diameter hold.
          {"lone row holding three numbers", "$ rods\n1\n10 4 5\n",
           "3 行目: 1行目のデータに値が 3 個あります(この表の形式では 2 個までです)."},
          // The run-on row is named, not the count that the file's end leaves short.
          {"two rows run together", "$ rods\n3\n1 19 2 22\n3 25\n",
           "3 行目: 1行目のデータに値が 4 個あります(この表の形式では 2 個までです)."},
          {"blank line between rows", "$ rods\n3\n1 19\n\n2 22\n3 25\n",
           "4 行目: 2行目のデータに 1 番目の値(番号)がありません."},
          {"data line after blank lines", table("3", "2 22", "\n\n4 28\n"),
           "8 行目: 行数 3 の行の後ろにも行があります."},
          {"0x1A inside the file", table("3", "2 22\x1A"),
           "4 行目: 5 バイト目に制御文字(0x1A)があります."},
          {"two 0x1A at the end", table("3", "2 22", "\x1A\x1A"),
           "6 行目: 1 バイト目に制御文字(0x1A)があります."},
          // "18 80" with a NUL after the 8 was read as 8 mm.
          {"NUL",
           table("3", std::string("2 8\0"
                                  "0",
                                  5)),
           "4 行目: 4 バイト目に制御文字(0x00)があります."},
          {"count above the rows", table("4", "2 22"),
           "2 行目: 行数 4 に対して行が 3 行しかありません."},
          {"count below the rows", table("2", "2 22"),
           "5 行目: 行数 2 の行の後ろにも行があります."},
          // The first row's number is taken as the count; the rows after the next are too many.
          {"count line missing", "$ rods\n1 19\n2 22\n3 25\n",
           "4 行目: 行数 1 の行の後ろにも行があります."},
          {"nan", table("3", "2 nan"),
           "4 行目: 2行目のデータの径(mm) が数値ではありません(\"nan\")."},
          {"inf", table("3", "2 inf"),
           "4 行目: 2行目のデータの径(mm) が数値ではありません(\"inf\")."},
          {"word", table("3", "2 φ22"),
           "4 行目: 2行目のデータの径(mm) が数値ではありません(\"φ22\")."},
          {"decimal comma", table("3", "2 2,50"),
           "4 行目: 2行目のデータの径(mm) が数値ではありません(\"2,50\")."},
          // A 4000 mm rod's section overflows HIKAE.TRL's 10-byte field in kekka_report.
          {"out of range", table("3", "2 4000"),
           "4 行目: 2行目のデータの径(mm) 4000 が 1 から 500 の範囲にありません."},
          {"zero", table("3", "2 0"),
           "4 行目: 2行目のデータの径(mm) 0 が 1 から 500 の範囲にありません."},
          {"huge", table("3", "2 1e308"),
           "4 行目: 2行目のデータの径(mm) 1e+308 が 1 から 500 の範囲にありません."},
          {"above the capacity", table("6", "2 22"),
           "2 行目: 行数 6 が 0 から 5 の範囲にありません."},
      },
      read);
  EXPECT_EQ(refusal("OTHER.DAT", "", [] { read_tie_rod_table(100, kRodsMissing); }), kRodsMissing);
  EXPECT_EQ(refusal("TIRDD.DAT", "", [] { read_tie_rod_table(100, kRodsMissing); }),
            "(ERROR)-TIRDD.DAT が途中で終わっています(行数 がありません).");
}

TEST(MemberTables, TieMemberTable) {
  // Line 1 a label, 2 the count, 3 to 5 the rows.
  auto table = [](const std::string& count, const std::string& row2, const std::string& end = "") {
    return "$ bars\n" + count + "\nB1 100.0 150.0 250\n" + row2 + "\nB3 200.0 300.0 500\n" + end;
  };
  const std::string row = "'B 2' 439.6 659.4 1099.0";
  const auto read = [] { return read_tie_member_table("TIBL.DAT", 100, "missing"); };
  expect_read_as_plain(
      "TIBL.DAT", table("3", row),
      {
          // The format's own rows: name, Ta1 and Ta2.
          {"rows of three tokens", "$ bars\n3\nB1 100.0 150.0\n'B 2' 439.6 659.4\nB3 200 300\n"},
          {"a remark after the breaking load", table("3", row + " SBPR930")},
          {"a remark holding an apostrophe", table("3", row + " it's")},
          {"a remark led by a digit", table("3", row + " 2本より")},
          {"the breaking load left out as \"-\"", table("3", "'B 2' 439.6 659.4 -")},
          {"a further column on every row",
           "3\nB1 100.0 150.0 250 A\n" + row + " B\nB3 200.0 300.0 500 C\n"},
          {"a label after the count", table("3 行数", row)},
          {"blank lines, labels and 0x1A after the last row", table("3", row, kTrailer)},
      },
      read);
  expect_refusals(
      "TIBL.DAT",
      {
          // A row without its normal tension was read shifted: the breaking load as Ta2.
          {"short row", table("3", "PC鋼棒B1-36 659.4 1099.0"),
           "4 行目: 2行目のデータに 4 番目の値(破断荷重)がありません(表のほかの行の多くにはあり"
           "ます)."},
          {"name missing", table("3", "439.6 659.4 1099.0"),
           "4 行目: 2行目のデータに 4 番目の値(破断荷重)がありません(表のほかの行の多くにはあり"
           "ます)."},
          // Split before its numeric tail, the name gave Ta1 24 and Ta2 161.6.
          {"name split before a number", table("3", "6xFi29-IWRC 24 161.6 242.4 404.0"),
           "4 行目: 2行目のデータに値が 5 個あります(表のほかの行の多くは 4 個です)."},
          {"breaking load that is no number", table("3", "B2 439.6 659.4 1,099.0"),
           "4 行目: 2行目のデータに 4 "
           "番目の値(破断荷重)が数値ではありません(\"1,099.0\")(表のほかの"
           "行の多くにはあります)."},
          // Two rows show no majority: the layout (name, Ta1, Ta2, breaking load) names the split
          // row, not the intact one.
          {"name split in a table of two rows", "2\n1S 15.2 104.4 156.6 261.0\nB3 200 300 500\n",
           "2 行目: 1行目のデータに値が 5 個あります(この表の形式では 4 個までです)."},
          {"value left out in a table of two rows", "2\nB1 100 150 250\nB2 150 250\n",
           "3 行目: 2行目のデータに 4 番目の値(破断荷重)がありません(表のほかの行にはあります)."},
          {"row of two", table("3", "B2 439.6"),
           "4 行目: 2行目のデータに 3 番目の値(地震時許容張力)がありません."},
          {"data line after a blank line", table("3", row, "\nB4 1 2 3\n"),
           "7 行目: 行数 3 の行の後ろにも行があります."},
          {"NUL",
           table("3", std::string("B2 1\0"
                                  "00 200 300",
                                  15)),
           "4 行目: 5 バイト目に制御文字(0x00)があります."},
          {"count above the rows", table("4", row),
           "2 行目: 行数 4 に対して行が 3 行しかありません."},
          {"count below the rows", table("1", row), "4 行目: 行数 1 の行の後ろにも行があります."},
          {"count line missing", "$ bars\n" + row + "\n",
           "2 行目: 行数 が数値ではありません(\"'B 2'\")."},
          {"nan", table("3", "B2 100 nan 300"),
           "4 行目: 2行目のデータの地震時許容張力(kN) が数値ではありません(\"nan\")."},
          {"word", table("3", "B2 abc 200 300"),
           "4 行目: 2行目のデータの常時許容張力(kN) が数値ではありません(\"abc\")."},
          // HIKAE.TRL carries a tension as "%1.3lf" in 10 bytes: 100000.000 at most.
          {"out of range", table("3", "B2 100 200000 300"),
           "4 行目: 2行目のデータの地震時許容張力(kN) 200000 が 1 から 100000 の範囲にありません."},
          {"negative", table("3", "B2 -100 200 300"),
           "4 行目: 2行目のデータの常時許容張力(kN) -100 が 1 から 100000 の範囲にありません."},
          {"name over 23 bytes", table("3", "ABCDEFGHIJKLMNOPQRSTUVWX 100 200 300"),
           "4 行目: 2行目のデータの \"ABCDEFGHIJKLMNOPQRSTUVWX\" が 23 バイトを超えています."},
          // HIKAE.TRL carries the name between double quotes.
          {"double quote in the name", table("3", "'B \"2\"' 100 200 300"),
           "4 行目: 2行目のデータの名称 'B \"2\"' に二重引用符(\")は使えません."},
      },
      read);
}

TEST(MemberTables, WaleTable) {
  // Line 1 a label, 2 the count, 3 to 5 the rows.
  auto table = [](const std::string& count, const std::string& row2, const std::string& end = "") {
    return "$ channels\n" + count + "\n300 90 9 13 48.57 429\n" + row2 +
           "\n300 90 10 15.5 55.74 494\n" + end;
  };
  const std::string row = "380 100 13 20 85.71 926";
  const auto read = [] { return read_wale_table(30, "missing"); };
  const std::string with_inertia = "3\n300 90 9 13 48.57 429 6440 309\n" + row +
                                   " 15500 535\n300 90 10 15.5 55.74 494 7400 373\n";
  expect_read_as_plain(
      "HROKS.DAT", table("3", row),
      {
          {"a remark after Z", table("3", row + " SS400")},
          {"Ix and Iy after Z on every row", with_inertia},
          {"a label after the count", table("3 行数", row)},
          {"blank lines, labels and 0x1A after the last row", table("3", row, kTrailer)},
      },
      read);
  std::string without_t1 = with_inertia;
  without_t1.replace(without_t1.find("380 100 13 "), 11, "380 100 ");
  expect_refusals(
      "HROKS.DAT",
      {
          // A row without t1 was read shifted and listed as 380.0x100.0x 20.0x 85.7.
          {"short row", table("3", "380 100 20 85.71 926"),
           "4 行目: 2行目のデータに 6 番目の値(断面係数)がありません."},
          // Without t1 among rows with Ix and Iy, every value read lies within its bounds: Z would
          // be read as 15500.
          {"row short of the others", without_t1,
           "3 行目: 2行目のデータに 8 番目の値がありません(表のほかの行の多くにはあります)."},
          // Split, t2 read 0.5 mm and dropped the channel from the trials; doubled, A was read as
          // Z.
          {"t2 split", table("3", "380 100 13 2 0 85.71 926"),
           "4 行目: 2行目のデータに値が 7 個あります(表のほかの行の多くは 6 個です)."},
          {"A doubled", table("3", "380 100 13 20 85.71 85.71 926"),
           "4 行目: 2行目のデータに値が 7 個あります(表のほかの行の多くは 6 個です)."},
          {"Ix and Iy after Z on one row", table("3", row + " 15500 535"),
           "4 行目: 2行目のデータに値が 8 個あります(表のほかの行の多くは 6 個です)."},
          {"NUL", table("3", std::string("380\0 100 13 20 85.71 926", 24)),
           "4 行目: 4 バイト目に制御文字(0x00)があります."},
          {"count above the rows", table("4", row),
           "2 行目: 行数 4 に対して行が 3 行しかありません."},
          {"count below the rows", table("1", row), "4 行目: 行数 1 の行の後ろにも行があります."},
          {"count line missing", "$ channels\n" + row + "\n",
           "2 行目: 行数 380 が 0 から 30 の範囲にありません."},
          {"inf", table("3", "380 100 13 inf 85.71 926"),
           "4 行目: 2行目のデータのt2(mm) が数値ではありません(\"inf\")."},
          {"out of range", table("3", "380 100 13 20 85.71 1e7"),
           "4 行目: 2行目のデータの断面係数(cm3) 10000000 が 0.1 から 100000 の範囲にありません."},
          {"zero thickness", table("3", "380 100 0 20 85.71 926"),
           "4 行目: 2行目のデータのt1(mm) 0 が 0.1 から 100 の範囲にありません."},
      },
      read);
}

// The fields that no program reads need only be there: the row number of TIRDD.DAT, the breaking
// load of the tie tables, the area of HROKS.DAT; labels may stand anywhere.
TEST(MemberTables, UnreadFieldsAndLabels) {
  TempJobDir dir;
  write_job_file("TIRDD.DAT", "$ a\n2\nx 19\n$ b\t\n- 22\n$ end\n");
  const std::vector<TieRodRow> rods = read_tie_rod_table(100, kRodsMissing);
  ASSERT_EQ(rods.size(), 2u);
  EXPECT_EQ(rods[1].diameter_text, "22");
  EXPECT_DOUBLE_EQ(rods[1].D, 22.0);
  write_job_file("TIBL.DAT", "1\n'B 1' 100 150 ?\n");
  const std::vector<TieMemberRow> bars = read_tie_member_table("TIBL.DAT", 100, "missing");
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].member_name, "'B 1'");  // the apostrophes stay part of the name
  EXPECT_DOUBLE_EQ(bars[0].Ta2, 150.0);
  write_job_file("HROKS.DAT", "1\n75 40 5 7 n/a 20.1\n");
  EXPECT_DOUBLE_EQ(read_wale_table(30, "missing")[0].Z, 20.1);
}

// The example's tables are read as they stand (their rows are those of the README).
TEST(MemberTables, ExampleTablesAsWritten) {
  TempJobDir dir;
  copy_fixed_tables();
  const std::vector<TieRodRow> rods = read_tie_rod_table(kMaxTableRows, kRodsMissing);
  ASSERT_EQ(rods.size(), 20u);
  EXPECT_EQ(rods[7].diameter_text, "40");
  EXPECT_DOUBLE_EQ(rods[19].D, 90.0);
  const std::vector<TieMemberRow> bars = read_tie_member_table("TIBL.DAT", kMaxTableRows, "");
  ASSERT_EQ(bars.size(), 5u);
  EXPECT_EQ(bars[3].member_name, "PC鋼棒B1-36");
  EXPECT_DOUBLE_EQ(bars[3].Ta1, 439.6);
  EXPECT_DOUBLE_EQ(bars[3].Ta2, 659.4);
  EXPECT_EQ(bars[4].member_name, "'PC鋼棒 B1-40'");
  EXPECT_EQ(read_tie_member_table("TIKBL.DAT", kMaxTableRows, "").size(), 7u);
  EXPECT_EQ(read_tie_member_table("TIROP.DAT", kMaxTableRows, "").size(), 5u);
  const std::vector<WaleRow> wales = read_wale_table(30, "");
  ASSERT_EQ(wales.size(), 16u);
  EXPECT_DOUBLE_EQ(wales[15].t1, 13.0);
  EXPECT_DOUBLE_EQ(wales[15].t2, 20.0);
  EXPECT_DOUBLE_EQ(wales[15].Z, 926.0);
}

TEST(MemberTables, ChosenRowsOutsideTheTable) {
  const std::vector<ChosenRow> inside = {{0, 61}, {4, 63}};
  EXPECT_NO_THROW(check_chosen_rows(inside, 5, "HIKAE.CAL", "TIBL.DAT"));
  const struct {
    ChosenRow row;
    const char* expected;
  } cases[] = {
      {{16, 63},
       "(ERROR)-HIKAE.CAL の 63 行目: 選択した行 17 は TIBL.DAT にありません(表の行数 5)."},
      {{-1, 65},
       "(ERROR)-HIKAE.CAL の 65 行目: 選択した行 0 は TIBL.DAT にありません(表の行数 5)."},
      {{-4, 67},
       "(ERROR)-HIKAE.CAL の 67 行目: 選択した行 -3 は TIBL.DAT にありません(表の行数 5)."},
  };
  for (const auto& c : cases) {
    try {
      check_chosen_rows({inside[0], c.row}, 5, "HIKAE.CAL", "TIBL.DAT");
      ADD_FAILURE() << c.expected;
    } catch (const FatalError& e) {
      EXPECT_EQ(e.message, c.expected);
    }
  }
}

}  // namespace
