/*
 * Checks the HIKAE.CAL reader against whole input files built from one sample job. The success
 * test changes selected items and list lengths and looks at the values that land in the struct,
 * above all those read after a list, where a miscounted line would show. The failure test changes
 * one thing per case and looks for the item named in the fatal message. Files are written to and
 * read from a temporary job directory.
 */
#include "hikae_cal.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "common/frame.h"
#include "tests/job_dir.h"
#include "tests/test_hikae_cal.h"

namespace {

// The soil block is held on the heap and starts zeroed, because make_unique value-initialises it.
struct Read {
  HikaeCal cal;
  std::unique_ptr<ActiveSoilBlock> soil = std::make_unique<ActiveSoilBlock>();
};

// The name is written in lower case while the reader asks for HIKAE.CAL, so the tests rely on both
// meaning the same file.
std::unique_ptr<Read> read_text(const std::string& text) {
  write_job_file("hikae.cal", text);
  auto r = std::make_unique<Read>();
  read_hikae_cal(r->cal, *r->soil);
  return r;
}

// An accepted input gives "", in which no expected text is found, so a fault that goes unnoticed
// fails the test.
std::string read_fatal_text(const std::string& text) {
  try {
    read_text(text);
  } catch (const FatalError& e) {
    return e.message;
  }
  return "";
}

}  // namespace

TEST(ReadHikaeCal, ReferenceLevelDepthsAndChosenRows) {
  TempJobDir dir;
  {  // structure type 1: item 35 is the reference level
    const auto r = read_text(relieving_platform_hikae_cal().text());
    const HikaeCal& c = r->cal;
    EXPECT_DOUBLE_EQ(c.reference_level, 0.5);
    EXPECT_DOUBLE_EQ(c.item_35, 0.0);
    // Expected values are written as reference minus level: item 22 stands at 1.5, which is above
    // the reference and so gives a negative depth.
    EXPECT_DOUBLE_EQ(c.item_22, 0.5 - 1.5);
    EXPECT_DOUBLE_EQ(c.fixed_start_level, 0.5 + 7.5);
    EXPECT_DOUBLE_EQ(c.item_11, 0.5 - 0.67);
    EXPECT_EQ(c.case_count, 2);
    // -1 stands for every row: the count is kept as it is and no list lines follow it.
    EXPECT_EQ(c.tie_row_count, -1);
    EXPECT_TRUE(c.tie_rows.empty());
    EXPECT_EQ(c.wale_row_count, -1);
    EXPECT_DOUBLE_EQ(c.tie_spacing, 2.0);
    EXPECT_DOUBLE_EQ(c.tie_length_angles[3], 25.0);
    EXPECT_DOUBLE_EQ(c.item_55, 0.0);
    EXPECT_DOUBLE_EQ(c.item_50, 10.0);
    EXPECT_EQ(r->soil->layer_count, 3);
    EXPECT_DOUBLE_EQ(r->soil->layers[2].top_depth, 12.5);
    // Needs the level that closes the last layer: it lies at depth 25.5, and 25.5 - 12.5 = 13.
    EXPECT_DOUBLE_EQ(r->soil->layers[2].thickness, 13.0);
  }
  {  // structure type 2: item 22 is; counted lists
    TestHikaeCal t = relieving_platform_hikae_cal();
    t.items[1] = "2";
    t.items[27] = "2";
    t.items[29] = "2";
    t.tie_rows = {5, 3};
    t.items[33] = "3";
    // 0 and INT_MIN are no valid rows, yet the reader must hand them on without overflow.
    t.wale_rows = {1, 0, INT_MIN};
    t.list_63 = {"1", "2"};
    // Three values make one entry of list 67, which takes three lines per entry; the twelve below
    // make two entries of list 71, with six lines each.
    t.list_67 = {"0.5", "1.0", "1.5"};
    t.list_71 = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    t.soil = {TestSoilLayer{.top = 2.0}, TestSoilLayer{.top = -1.0}};
    t.soil_bottom = -6.0;
    const auto r = read_text(t.text());
    const HikaeCal& c = r->cal;
    // Item 22 at 1.5 is now the reference, so item 35 at 0.5 becomes a depth of 1.
    EXPECT_DOUBLE_EQ(c.reference_level, 1.5);
    EXPECT_DOUBLE_EQ(c.item_22, 0.0);
    EXPECT_DOUBLE_EQ(c.item_35, 1.0);
    EXPECT_EQ(c.tie_corrosion_years, 2);
    EXPECT_EQ(c.tie_row_count, 2);
    // Kept 0-based with the lines that hold them (a label line before each value); rows outside
    // the table are refused by the table's check, which names these lines.
    auto rows_lines = [](const std::vector<ChosenRow>& rows) {
      std::vector<std::pair<long long, int>> out;
      for (const ChosenRow& r : rows) out.emplace_back(r.row, r.line);
      return out;
    };
    EXPECT_EQ(rows_lines(c.tie_rows), (std::vector<std::pair<long long, int>>{{4, 61}, {2, 63}}));
    EXPECT_EQ(rows_lines(c.wale_rows),
              (std::vector<std::pair<long long, int>>{
                  {0, 71}, {-1, 73}, {static_cast<long long>(INT_MIN) - 1, 75}}));
    EXPECT_EQ(c.anchorage_method, 1);  // the lists' lengths moved nothing
    EXPECT_EQ(r->soil->layer_count, 2);
    EXPECT_DOUBLE_EQ(r->soil->layers[0].top_depth, -0.5);
    // 1.5 - (-6) = 7.5, and the layer's top at -1 has depth 2.5, which gives the thickness of 5.
    EXPECT_DOUBLE_EQ(r->soil->layers[1].bottom_depth, 7.5);
    EXPECT_DOUBLE_EQ(r->soil->layers[1].thickness, 5.0);
    // Item 88 comes after all the lists and layers, so its value shows that they were consumed to
    // the right length.
    EXPECT_DOUBLE_EQ(r->soil->item_88, 10.0);
  }
}

TEST(ReadHikaeCal, BadInputEndsTheRunNamingTheItem) {
  TempJobDir dir;
  try {
    HikaeCal cal;
    auto soil = std::make_unique<ActiveSoilBlock>();
    // Nothing has been written to the job directory yet, so the file cannot be opened.
    read_hikae_cal(cal, *soil);
    ADD_FAILURE();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, kHikaeCalMissing);
  }
  {  // a list running past the end of the file
    const std::string text = relieving_platform_hikae_cal().text();
    // The file is cut just before item 63 and given a count of 3 with a single entry, so the read
    // of entry 2 meets the end. The word after the 3 does not disturb the count.
    const std::string head = text.substr(0, text.find("$ item 63\n"));
    EXPECT_NE(
        read_fatal_text(head + "3 label\n1\n").find("途中で終わっています(項目64(未使用リスト 2)"),
        std::string::npos);
  }
  struct Case {
    void (*change)(TestHikaeCal&);
    // Only its length is used, so it must match the real end of the text; "0.0\n" removes the
    // value of item 89.
    std::string cut;  // text to drop from the end of the file
    const char* expected;
  };
  const Case cases[] = {
      {[](TestHikaeCal& t) { t.items[29] = "0"; }, "",
       "(ERROR)-タイ材が選択されていません.\n"
       "(ERROR)-HIKAE.CAL の 59 行目: 項目29(タイ材の選択数) を確かめてください."},
      {[](TestHikaeCal& t) { t.items[33] = "0"; }, "",
       "(ERROR)-腹おこし材が選択されていません.\n"
       "(ERROR)-HIKAE.CAL の 65 行目: 項目33(腹起こし材の選択数) を確かめてください."},
      {[](TestHikaeCal&) {}, "0.0\n", "が途中で終わっています(項目89"},
      {[](TestHikaeCal& t) {
         // Item 9 comes first in the file, so a message naming item 29 proves that the text in
         // item 9 was accepted.
         t.items[9] = "abc";
         t.items[29] = "abc";
       },
       "", "項目29(タイ材の選択数) が数値ではありません"},  // item 9 need only be present
      {[](TestHikaeCal& t) { t.items[23] = "abc"; }, "",
       "項目23(タイ材の間隔) が数値ではありません"},
      {[](TestHikaeCal& t) { t.items[25] = "x"; }, "", "項目25(タイ材の種類) が数値ではありません"},
      // An integer item written as a real is refused, not cut.
      {[](TestHikaeCal& t) { t.items[27] = "2.5"; }, "",
       "項目27(タイ材の腐食年数) が整数ではありません(\"2.5\")"},
      {[](TestHikaeCal& t) { t.items[23] = "2e7"; }, "",
       "項目23(タイ材の間隔) 20000000 が大きすぎます"},
      {[](TestHikaeCal& t) { t.items[24] = "90.0"; }, "",
       "項目24(タイ材の傾斜角) 90 は -90 度と 90 度の間にありません"},
      {[](TestHikaeCal& t) { t.items[4] = "3"; }, "", "項目4(計算ケース) 3 は扱えません"},
      {[](TestHikaeCal& t) {
         // One above the limit of 100. The refusal comes at the count, before a row of the list is
         // read.
         t.items[29] = "101";
         t.tie_rows.assign(101, 1);
       },
       "", "項目29(タイ材の選択数) 101 が多すぎます(100 行まで)"},
      {[](TestHikaeCal& t) {
         t.items[33] = "101";
         t.wale_rows.assign(101, 1);
       },
       "", "項目33(腹起こし材の選択数) 101 が多すぎます(100 行まで)"},
      {[](TestHikaeCal& t) { t.soil.assign(25, TestSoilLayer{.top = 3.0}); }, "",
       "項目78(主働側土層数) 25 が 0 から 24 の範囲にありません"},
  };
  for (const Case& c : cases) {
    // Built afresh for each case, so one change does not carry over into the next.
    TestHikaeCal t = relieving_platform_hikae_cal();
    c.change(t);
    std::string text = t.text();
    text.resize(text.size() - c.cut.size());
    const std::string message = read_fatal_text(text);
    EXPECT_NE(message.find(c.expected), std::string::npos) << utf8(message);
  }
}
