// The section tables, the front sheet-pile pages and the tie-member page: sections found by id in
// any order and from the right columns, the items of each method, the member-table rows listed.
#include <gtest/gtest.h>

#include <algorithm>

#include "chk_page_of_fixture.h"
#include "common/frame.h"
#include "formats/cal_file_fixture.h"
#include "formats/sheet_pile_sections.h"
#include "tests/job_dir.h"

namespace {

// The message that ends the run, or "" when the page is written.
std::string refusal(Writer writer, const std::string& annotated,
                    const std::vector<std::pair<std::string, std::string>>& files) {
  try {
    page(writer, annotated, files);
  } catch (const FatalError& e) {
    return e.message;
  }
  return "";
}

// The four section tables: D01 and D03 hold sections, D02 and D04 only comments.
std::vector<std::pair<std::string, std::string>> section_tables() {
  const std::string d01 =
      "# U\n1,\"S1\",100,0,0,0,0,0,0,1000,0,0,0,10.0\n"
      "# a comment between rows\n"
      "3,\"S3\",300,0,0,0,0,0,0,3000,0,0,0,30.0\n";
  const std::string d03 = "# hat\n7,\"S7\",700,0,0,0,0,0,0,7000,0,0,0,70.0\n";
  return {
      {"YAITA.D01", d01}, {"YAITA.D02", "# none\n"}, {"YAITA.D03", d03}, {"YAITA.D04", "# none\n"}};
}

std::string chosen(const std::vector<int>& table, const std::vector<int>& added) {
  std::string records = std::to_string(table.size()) + "," + std::to_string(added.size());
  for (int id : table) records += "\n" + std::to_string(id);
  for (int id : added) records += "\n" + std::to_string(id);
  return with_records(kCalFileFixture, "R22", "R23", records);
}

std::string row(int n, const char* name, int i, int z, double a) {
  return format(" %2d  %-18s  %10.0lf  %10.0lf  %10.1lf", n, name, static_cast<double>(i),
                static_cast<double>(z), a);
}

TEST(ChkSections, ChosenIdsAreFoundInAnyTableAndOrder) {
  const auto in_order = page(write_chk_any_sheetpile, chosen({1, 3, 7}, {}), section_tables());
  EXPECT_EQ(in_order,
            (std::vector<std::string>{
                "@-11", "【前面矢板-矢板任意指定】", "",
                " NO      矢板の名称      I (cm$U4$Z/m)　  Z (cm$U3$Z/m)　  A (cm$U2$Z/m)",
                row(1, "S1", 1000, 100, 10.0), row(2, "S3", 3000, 300, 30.0),
                row(3, "S7", 7000, 700, 70.0), ""}));
  // Out of table order: both found (one sequential pass would have left 1 empty).
  const auto reversed = page(write_chk_any_sheetpile, chosen({3, 1}, {}), section_tables());
  EXPECT_EQ(reversed[4], row(1, "S3", 3000, 300, 30.0));
  EXPECT_EQ(reversed[5], row(2, "S1", 1000, 100, 10.0));
  // An id that no table holds (a row deleted, a table emptied) is refused, not printed blank.
  EXPECT_EQ(
      refusal(write_chk_any_sheetpile, chosen({1, 5}, {}), section_tables()),
      "(ERROR)-CAL_FILE.DAT で選ばれた矢板の断面番号 5 は YAITA.D01-D04 のどの表にもありません.");
  auto files = section_tables();
  files.push_back({"KOUYAITA.APD", "title\n2\n10,\"A10\",2,3,4,5,6\n15,\"A15\",1,1,0,0,1\n"});
  EXPECT_EQ(
      refusal(write_chk_any_sheetpile, chosen({1}, {10, 20}), files),
      "(ERROR)-CAL_FILE.DAT で選ばれた追加矢板の断面番号 20 は KOUYAITA.APD の表にありません.");
}

TEST(ChkSections, AddedSectionsInTheFilesOrderFromTheirOwnColumns) {
  auto files = section_tables();
  // I field 2, Z field 3, A field 6; 10 stands before 20.
  files.push_back({"KOUYAITA.APD",
                   "title\n3\n10,\"A10\",2,3,4,5,6\n15,\"A15\",1,1,0,0,1\n"
                   "20,\"A20\",22,33,44,55,66\n"});
  const auto lines = page(write_chk_any_sheetpile, chosen({7}, {20, 10}), files);
  EXPECT_EQ(lines[4], row(1, "S7", 7000, 700, 70.0));
  EXPECT_EQ(lines[5], row(2, "A10", 2, 3, 6.0));
  EXPECT_EQ(lines[6], row(3, "A20", 22, 33, 66.0));
  EXPECT_EQ(lines[7], "");
}

TEST(ChkSections, MissingAndBrokenTables) {
  // No added section: KOUYAITA.APD is not needed.
  EXPECT_EQ(page(write_chk_any_sheetpile, chosen({}, {}), section_tables()).size(), 5u);
  // Every section table is needed, even with nothing chosen.
  auto without_d03 = section_tables();
  without_d03.erase(without_d03.begin() + 2);
  EXPECT_EQ(refusal(write_chk_any_sheetpile, chosen({}, {}), without_d03),
            "矢板データファイル(YAITA.D03)がオープンできません.");
  // The text names no file: a second line does.
  EXPECT_EQ(refusal(write_chk_any_sheetpile, chosen({1}, {10}), section_tables()),
            "追加矢板ファイルがオープンできません.\n(ERROR)-KOUYAITA.APD がオープンできません.");
  const struct {
    const char* what;
    std::string file, text, expected;
  } broken[] = {
      {"short added table", "KOUYAITA.APD", "title\n3\n10,\"A10\",2,3,4,5,6\n",
       "の 2 行目: 行数 3 に対して行が 1 行しかありません"},
      {"long added table", "KOUYAITA.APD", "title\n1\n10,\"A10\",2,3,4,5,6\n20,\"A20\",2,3,4,5,6\n",
       "の 4 行目: 行数 1 の行の後ろにも行があります"},
      // The first row's id is taken as the count.
      {"count line deleted", "KOUYAITA.APD", "title\n10,\"A10\",2,3,4,5,6\n",
       "の 2 行目: 行数 10 に対して行が 0 行しかありません"},
      {"blank line between rows", "KOUYAITA.APD",
       "title\n2\n10,\"A10\",2,3,4,5,6\n\n20,\"A20\",2,3,4,5,6\n",
       "の 4 行目: 引用符で囲んだ断面の名称がありません"},
      {"data line after a blank line", "KOUYAITA.APD",
       "title\n1\n10,\"A10\",2,3,4,5,6\n\n20,\"A20\",2,3,4,5,6\n",
       "の 5 行目: 行数 1 の行の後ろにも行があります"},
      {"comment in the added table", "KOUYAITA.APD", "title\n1\n# no\n10,\"A10\",2,3,4,5,6\n",
       "注釈行"},
      {"short section row", "YAITA.D01", "1,\"S1\",100,0,0,0,0,0,0,1000,0,0\n",
       "の 1 行目: 項目13の断面積 A(cm2/m) がありません"},
      {"property left empty", "YAITA.D01", "1,\"S1\",,0,0,0,0,0,0,1000,0,0,0,10.0\n",
       "項目2の断面係数 Z(cm3/m) がありません"},
      // Among rows of a further column this one lacks a field: A would be read from that column.
      {"row short of the others", "YAITA.D01",
       "1,\"S1\",100,0,0,0,0,0,0,1000,0,0,0,10.0,9\n2,\"S2\",200,0,0,0,0,0,0,2000,0,0,0,20.0,9\n"
       "3,\"S3\",300,0,0,0,0,0,0,3000,0,0,30.0,9\n",
       "の 3 行目: 項目14 がありません(表のほかの行の多くにはあります)"},
      {"section without a name", "YAITA.D01", "1,100,0,0,0,0,0,0,1000,0,0,0,10.0\n", "名称"},
      {"over-long name", "YAITA.D01",
       "1,\"" + std::string(65, 'N') + "\",1,0,0,0,0,0,0,1,0,0,0,1\n", "64 バイト"},
      // A property beyond what a wall can have would print a line longer than a page line.
      {"huge section modulus", "YAITA.D01", "1,\"S1\",1e200,0,0,0,0,0,0,1000,0,0,0,10.0\n",
       "の 1 行目: 項目2の断面係数 Z(cm3/m) 1e+200 が 1 から 100000 の範囲にありません"},
      {"negative added area", "KOUYAITA.APD", "title\n1\n10,\"A10\",2,3,4,5,-2e6\n",
       "の 3 行目: 項目6の断面積 A(cm2/m) -2000000 が 1 から 10000 の範囲にありません"},
      {"NUL in a name", "YAITA.D01", std::string("1,\"S\0\",1,0,0,0,0,0,0,1,0,0,0,1\n", 31),
       "の 1 行目: 5 バイト目に制御文字(0x00)があります"},
      {"nan", "YAITA.D01", "1,\"S1\",100,0,0,0,0,0,0,nan,0,0,0,10.0\n", "項目9の断面二次"},
  };
  for (const auto& b : broken) {
    SCOPED_TRACE(b.what);
    auto files = section_tables();
    files.push_back({b.file, b.text});
    const std::string message = refusal(write_chk_any_sheetpile, chosen({1}, {10, 20}), files);
    EXPECT_NE(message.find(b.file), std::string::npos) << message;
    EXPECT_NE(message.find(b.expected), std::string::npos) << message;
  }
}

// What the formats allow lists the same sections as the plain tables: empty fields that are not
// read, further fields, blank lines, a label after KOUYAITA.APD's count, a 0x1A ending a file.
TEST(ChkSections, AllowedFormsListTheSameSections) {
  auto plain = section_tables();
  plain.push_back({"KOUYAITA.APD", "title\n2\n10,\"A10\",2,3,4,5,6\n20,\"A20\",22,33,44,55,66\n"});
  const std::string cal = chosen({1, 3, 7}, {10, 20});
  const auto listed = page(write_chk_any_sheetpile, cal, plain);
  ASSERT_EQ(listed.size(), 10u);
  const std::pair<std::string, std::string> variants[] = {
      {"YAITA.D01",
       "1,\"S1\",100,,,,,,,1000,,,,10.0\n\n   \n# between\n3,\"S3\",300,,,,,,,3000,,,,30.0\n\n"},
      {"YAITA.D01",
       "1,\"S1\",100,0,0,0,0,0,0,1000,0,0,0,10.0,9,\"U\"\n3,\"S3\",300,0,0,0,0,0,0,3000,0,0,0,30.0,"
       "9,"
       "\"U\"\n\x1A"},
      {"YAITA.D03", "\n7,\"S7\",700,0,0,0,0,0,0,7000,0,0,0,70.0\n"},
      {"KOUYAITA.APD", "title\n2,行数\n10,\"A10\",2,3,,,6\n20,\"A20\",22,33,,,66\n\n  \n\x1A"},
      {"KOUYAITA.APD", "title\n2\n10,\"A10\",2,3,4,5,6,7\n20,\"A20\",22,33,44,55,66,77\n"},
  };
  for (const auto& [file, text] : variants) {
    auto files = plain;
    for (auto& f : files) {
      if (f.first == file) f.second = text;
    }
    EXPECT_EQ(refusal(write_chk_any_sheetpile, cal, files), "") << file << ": " << utf8(text);
    EXPECT_EQ(page(write_chk_any_sheetpile, cal, files), listed) << file << ": " << utf8(text);
  }
}

TEST(ChkFrontSheetPile, OnlyChosenSectionsOpenTables) {
  for (const char* type : {"1,2", "2,2", "4,2"}) {
    EXPECT_TRUE(page(write_chk_any_sheetpile, with_record(kCalFileFixture, "R18", type)).empty());
  }
}

TEST(ChkFrontSheetPile, CalculationConditionsByMethod) {
  const auto free_support = page(write_chk_pile_calc, kCalFileFixture);
  EXPECT_TRUE(has(free_support, " ◎ フリーアースサポート法根入れ安全率 "));
  EXPECT_TRUE(has(free_support, "  ◇                          砂質土 F=1.5"));
  EXPECT_TRUE(has(free_support, " ◎ 仮想海底面                主働側・受働側強度のつりあい位置"));
  EXPECT_TRUE(has(free_support, " ◎ 根入れ長丸め単位(m)       0.5m 単位で丸める"));
  EXPECT_FALSE(has_text(free_support, "ロウの方法"));
  // Deflection curve method with R17.3 = 1: no moment range, no virtual sea bottom.
  const auto deflection =
      page(write_chk_pile_calc, with_record(kCalFileFixture, "R17", "2,2,1,0,2,1.00"));
  EXPECT_TRUE(has(deflection, " ◎ たわみ曲線法根入れ安全率  "));
  EXPECT_TRUE(has(deflection, "  ◇                          粘性土 F=1.2"));
  EXPECT_FALSE(has_text(deflection, "モーメントの計算範囲"));
  EXPECT_FALSE(has_text(deflection, "仮想海底面"));
  // A given virtual sea bottom other than 1 is named, without positions.
  const auto given = page(write_chk_pile_calc, with_record(kCalFileFixture, "R87", "2,-9.0,-9.5"));
  EXPECT_TRUE(has(given, " ◎ 仮想海底面                任意指定"));
  EXPECT_FALSE(has_text(given, "仮想海底面位置"));
  const auto positions =
      page(write_chk_pile_calc, with_record(kCalFileFixture, "R87", "1,-9.0,-9.5"));
  EXPECT_TRUE(has(positions, "  ◇ 地震時                             -9.500"));
  // Rowe's method, and a given embedment depth.
  std::string rowe = with_record(kCalFileFixture, "R17", "3,1,1,0,1,1.00");
  rowe = with_record(rowe, "R76", "0,1,8.0,1,12.50,1,30.0,30.0");
  const auto lines = page(write_chk_pile_calc, rowe);
  EXPECT_TRUE(has(lines, "  ◇ 地盤反力係数(MN/m$U3$Z)                   8.0"));
  EXPECT_TRUE(has(lines, "     断面性能                 腐食後を使用"));
  EXPECT_TRUE(has(lines, " ◎ 根入れ深度                根入れ深度に入力値を使用"));
  EXPECT_TRUE(has(lines, "  ◇ 根入れ深度(m)                       12.50"));
}

TEST(ChkFrontSheetPile, SheetPileConditions) {
  const auto lines = page(write_chk_pile_cond, with_record(kCalFileFixture, "R26", "50,1.0,0,3"));
  EXPECT_EQ(lines[3], " ◎ 矢板の形式                矢板任意指定");
  EXPECT_TRUE(has(lines, " ◎ 鋼矢板の有効桁数          3 桁"));
  EXPECT_TRUE(has(lines, " ◎ 矢板の低減率                           1.0"));
  // A PC sheet pile ends its line without a name.
  const auto pc = page(write_chk_pile_cond, with_record(kCalFileFixture, "R18", "5,2"));
  EXPECT_EQ(pc[3], " ◎ 矢板の形式                ");
  EXPECT_EQ(pc[4], " ◎ 矢板の材質                SY295");
  // A code outside the input writes no line end: the next item follows on the same line.
  EXPECT_EQ(page(write_chk_pile_cond, with_record(kCalFileFixture, "R18", "8,2"))[3],
            " ◎ 矢板の形式                 ◎ 矢板の材質                SY295");
  const auto pipe = page(write_chk_pile_cond, with_record(kCalFileFixture, "R18", "4,2"));
  EXPECT_EQ(pipe[4], " ◎ 矢板の材質                SKY400");
  EXPECT_FALSE(has_text(pipe, "低減率"));
  const auto u_type = page(write_chk_pile_cond, with_record(kCalFileFixture, "R18", "1,1"));
  EXPECT_EQ(u_type[4], " ◎ U型矢板形式              改良型[添え字A,Lがつく]");
}

TEST(ChkFrontSheetPile, PipeSheetPiles) {
  std::string text = with_record(kCalFileFixture, "R18", "4,2");
  text = with_record(text, "R27",
                     "2\n0,1000.0,12.0,1100.0,900000.0,18000.0,400.5\n"
                     "2,800.0,11.0,900.0,500000.0,12000.0,300.0");
  EXPECT_EQ(page(write_chk_pipe_sheetpile, text),
            (std::vector<std::string>{
                "@-12", "【前面矢板-鋼管矢板指定】", "",
                " NO   外径(mm)   厚さ(mm)   継手有効間隔(mm)   継ぎ手SW",
                "  1     1000.0       12.0             1100.0     -----",
                "  2      800.0       11.0              900.0    (P-T)型[φ165.2xt9.0]", "",
                " NO    I (cm$U4$Z/m)　  Z (cm$U3$Z/m)　  A (cm$U2$Z/m)",
                "  1       900000        18000        400.5",
                "  2       500000        12000        300.0"}));
}

// Tie rods 19 to 32 mm; wale rows as H B t1 t2.
std::vector<std::pair<std::string, std::string>> member_tables() {
  return {{"TIRDD.DAT", "$ tie rods\n$ rows\n5\n1 19\n2 22\n3 25\n4 28\n5 32\n"},
          {"HROKS.DAT", "$ wales\n2\n300 300 10 15 1.0 2.0\n200 90 8 13.5 1.0 2.0\n"}};
}

TEST(ChkTie, ChosenRowsWithTheirTexts) {
  // Tie rods: rows 3 and 5, wale row 2; the values all differ.
  const auto lines = page(write_chk_tie, distinct_cal_fixture(), member_tables());
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "@-13", "【タイ材】", "", " ◎ タイ材の種類              タイロッド",
          " ◎ タイロッドの種別          SS400", " ◎ タイ材の負担幅                        2.15",
          " ◎ 腐食速度(mm/年) [タイ材]             0.013",
          " ◎ 耐用年数(年)                            43",
          " ◎ 腐食速度(mm/年) [腹おこし]           0.024",
          " ◎ 耐用年数(年)                            41", " ◎ タイロッド選択              径",
          std::string(30, ' ') + "φ 25", std::string(30, ' ') + "φ 32",
          " ◎ 腹おこし材選択            H     B     t1    t2",
          std::string(28, ' ') + "200.0x 90.0x  8.0x 13.5", ""}));
  // A row chosen twice is listed twice; a row outside the table (beyond it, 0 or negative) is
  // refused naming CAL_FILE.DAT's line and the table, as hikae_calc refuses it.
  const auto twice = page(write_chk_tie, with_records(kCalFileFixture, "R82", "R83", "3\n1\n5\n1"),
                          member_tables());
  EXPECT_EQ(std::count(twice.begin(), twice.end(), std::string(30, ' ') + "φ 19"), 2);
  EXPECT_FALSE(has_text(twice, "φ 22"));
  for (const char* bad : {"6", "0", "-3"}) {
    const std::string message = refusal(
        write_chk_tie, with_records(kCalFileFixture, "R82", "R83", std::string("2\n1\n") + bad),
        member_tables());
    EXPECT_EQ(message.rfind("(ERROR)-CAL_FILE.DAT の ", 0), 0u) << utf8(message);
    EXPECT_NE(message.find(std::string("行目: 選択した行 ") + bad +
                           " は TIRDD.DAT にありません(表の行数 5)."),
              std::string::npos)
        << utf8(message);
  }
  const auto wale = page(write_chk_tie, with_record(kCalFileFixture, "R85", "1"), member_tables());
  EXPECT_TRUE(has(wale, std::string(28, ' ') + "300.0x300.0x 10.0x 15.0"));
}

TEST(ChkTie, OtherKindsAndCounts) {
  // タイブル with every row: no table needed, no tie-rod lines.
  std::string bar = with_record(kCalFileFixture, "R29", "2,1,2.00,0.0");
  const auto all = page(write_chk_tie, with_records(bar, "R84", "R85", "-1"), {});
  EXPECT_TRUE(has(all, " ◎ タイ材選択                全選択"));
  EXPECT_FALSE(has_text(all, "タイロッドの種別"));
  EXPECT_FALSE(has_text(all, "[タイ材]"));
  // A count of 0 needs the table and lists the heading alone.
  std::string cable = with_record(kCalFileFixture, "R29", "3,1,2.00,0.0");
  EXPECT_EQ(refusal(write_chk_tie, cable, member_tables()),
            "(ERROR)-タイケーブル標準寸法ファイル(TIKBL.DAT)が見つかりません.");
  auto files = member_tables();
  files.push_back({"TIKBL.DAT", "1\n'SWPR7BL 12.7' 73.2 109.8 183.0\n"});
  const auto lines = page(write_chk_tie, cable, files);
  const auto at = std::find(lines.begin(), lines.end(), " ◎ タイケーブル選択           型番");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), " ◎ 腹おこし材選択            H     B     t1    t2");
  // A kind outside 1-4 is a tie rope with the rope's list (here every row).
  const auto rope =
      page(write_chk_tie,
           with_record(with_record(kCalFileFixture, "R29", "7,1,2.00,0.0"), "R82", "-1", 3),
           member_tables());
  EXPECT_TRUE(has(rope, " ◎ タイ材の種類              タイロープ"));
  EXPECT_TRUE(has(rope, " ◎ タイ材選択                全選択"));
  // The wale table is needed for a wale count of 0 or more.
  EXPECT_EQ(refusal(write_chk_tie, kCalFileFixture, {member_tables()[0]}),
            "(ERROR)-腹おこし標準寸法ファイル(HROKS.DAT)が見つかりません.");
  // A wale dimension beyond the suite's bound is refused, as hikae_calc refuses it.
  auto huge_wale = member_tables();
  huge_wale[1].second = "1\n300 300 10 1e300 1 2\n";
  EXPECT_EQ(
      refusal(write_chk_tie, kCalFileFixture, huge_wale),
      "(ERROR)-HROKS.DAT の 2 行目: 1行目のデータのt2(mm) 1e+300 が 0.1 から 100 の範囲にありませ"
      "ん.");
  // A name over the 23 bytes that hikae_calc keeps is refused.
  const std::string long_name = std::string(24, 'M');
  files.back().second = "1\n" + long_name + " 1 2 3\n";
  EXPECT_NE(refusal(write_chk_tie, cable, files).find("23 バイト"), std::string::npos);
}

}  // namespace
