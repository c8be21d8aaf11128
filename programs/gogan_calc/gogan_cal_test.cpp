/*
 * Checks what the reader of GOGAN.CAL stores and what it refuses. The tests start from the same
 * relieving platform job, a set of line texts and counts, change the lines they are about, turn it
 * into text and read it with load_gogan_cal. For refused files, refusal() catches the fatal error
 * and returns its message, so a test compares strings, and an empty one means the file was
 * accepted. Expected values are worked out from the levels in the job, with depths written as
 * differences from the ground-surface top.
 */
#include "gogan_cal.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "gogan_test_cal.h"
#include "tests/job_dir.h"

namespace {

// The fatal text of reading the file, or "" when it reads.
std::string refusal(const std::string& text) {
  // Catches FatalError alone. Any other exception goes on to googletest and fails the test.
  try {
    load_gogan_cal(text);
  } catch (const FatalError& e) {
    return e.message;
  }
  return "";
}

TEST(GoganCal, ReadsTheRelievingPlatformJob) {
  TempJobDir dir;
  // Starts at 1, which differs from the file's 0, so that the check after reading shows the reader
  // has set it.
  rounding_rule = 1;
  // The same values must come out wherever label lines stand, so the whole set of checks runs for
  // both layouts.
  for (bool labels : {false, true}) {
    SCOPED_TRACE(labels ? "labels between all lines" : "labels between sections");
    TestGoganCal test = relieving_platform_gogan_cal();
    test.labels_everywhere = labels;
    const GoganCal cal = load_gogan_cal(test.text());
    const GoganSettings& s = cal.settings;
    EXPECT_EQ(rounding_rule, 0);
    EXPECT_EQ(s.case_count, 2);
    EXPECT_EQ(s.kajyuu_form, 2);
    EXPECT_EQ(s.surcharge_switch, 1);
    EXPECT_EQ(s.seismic_clay_rule, 1);
    // This is the mapped code, not the one in the file: inputs other than 1 and 2 become 1.
    EXPECT_EQ(s.pile_method, 1);
    EXPECT_DOUBLE_EQ(s.pile_share_width, 2.5);
    EXPECT_DOUBLE_EQ(s.gamma_water, 10.1);
    // Depths below the ground-surface top +3.00.
    EXPECT_DOUBLE_EQ(s.reference_level, 3.0);
    // Written as the subtraction the depths come from, so rounding in floating point agrees: 3.0 -
    // 0.67 is about 2.33.
    EXPECT_DOUBLE_EQ(s.hwl_depth, 3.0 - 2.0);
    EXPECT_DOUBLE_EQ(s.lwl_depth, 3.0 - 0.0);
    EXPECT_DOUBLE_EQ(s.rwl_depth, 3.0 - 0.67);
    EXPECT_DOUBLE_EQ(s.platform_bottom_depth, 3.0 - 0.5);
    EXPECT_DOUBLE_EQ(s.z_ref_depth, 3.0 - -4.0);
    EXPECT_DOUBLE_EQ(s.sea_bottom_level, -7.5);
    // The sea bottom lies at depth 10.5, and 10 m more gives 20.5.
    EXPECT_DOUBLE_EQ(s.clay_bound_depth, 3.0 - -7.5 + 10.0);
    EXPECT_DOUBLE_EQ(s.surcharge_x, 1.5);
    EXPECT_DOUBLE_EQ(s.surcharge[0], 10.0);
    EXPECT_DOUBLE_EQ(s.surcharge[1], 5.0);
    EXPECT_DOUBLE_EQ(s.kh, 0.15);
    EXPECT_EQ(s.seismic_method, 2);
    EXPECT_EQ(s.rwl_top_code, 1);
    EXPECT_DOUBLE_EQ(s.clay_angle_normal, 45.0);
    EXPECT_EQ(s.hydro_switch, 1);
    // The largest x among the outline points at level 0.5, here that of the point at index 6.
    EXPECT_DOUBLE_EQ(s.rear_corner_x, 6.0);

    ASSERT_EQ(cal.gai_xy[1].size(), 1u);
    EXPECT_EQ(cal.gai_xy[1][0].name, "牽引力");
    EXPECT_DOUBLE_EQ(cal.gai_xy[1][0].h, 5.0);
    EXPECT_DOUBLE_EQ(cal.gai_xy[1][0].level, 3.0);
    EXPECT_EQ(cal.gai_xy[1][0].kind, 1);
    ASSERT_EQ(cal.zhy.size(), 8u);
    EXPECT_DOUBLE_EQ(cal.zhy[6].x, 6.0);
    EXPECT_DOUBLE_EQ(cal.zhy[6].level, 0.5);
    ASSERT_EQ(cal.blocks.size(), 3u);
    EXPECT_EQ(cal.blocks[2].name, "裏埋土");
    EXPECT_DOUBLE_EQ(cal.blocks[2].gamma_3, 20.0);
    // Indices are one less than in the file, where the outline reads 8 4 6 7. It is already
    // clockwise, so the order is kept.
    EXPECT_EQ(cal.blocks[1].vertices, (std::vector<int>{7, 3, 5, 6}));
    ASSERT_EQ(cal.check_points.size(), 2u);
    // Point number 4 in the file.
    EXPECT_EQ(cal.check_points[0].point, 3);
    EXPECT_EQ(cal.check_points[0].related_blocks, std::vector<std::string>{"胸壁"});
    EXPECT_EQ(cal.check_points[0].face_points, (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(cal.check_points[0].mu, 0.5);
    // nb = 0: every block in block order, and the face count follows at once.
    EXPECT_EQ(cal.check_points[1].related_blocks,
              (std::vector<std::string>{"胸壁", "棚版", "裏埋土"}));
    EXPECT_EQ(cal.check_points[1].face_points, (std::vector<int>{4, 5, 6}));

    const std::vector<LayerRow>& rows = cal.soil.rows;
    ASSERT_EQ(rows.size(), 3u);
    // Four depths for three layers: the last is the bottom of the lowest one. They are 0, 7, 15
    // and 28, so each layer's bottom is the next entry and the thicknesses are 7, 8 and 13.
    const double tops[] = {3.0 - 3.0, 3.0 - -4.0, 3.0 - -12.0, 3.0 - -25.0};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(rows[i].top, tops[i]);
      EXPECT_DOUBLE_EQ(rows[i].bottom, tops[i + 1]);
      EXPECT_DOUBLE_EQ(rows[i].h, tops[i + 1] - tops[i]);
      // Wall angle and face x belong to a face, not to the soil as read, so the reader must leave
      // them at 0.
      EXPECT_EQ(rows[i].psi, 0.0);
      EXPECT_EQ(rows[i].face_x, 0.0);
    }
    EXPECT_EQ(rows[1].soil_kind, 2);
    EXPECT_DOUBLE_EQ(rows[1].gamma_sat, 16.0);
    EXPECT_DOUBLE_EQ(rows[1].gamma_sub, 6.0);
    EXPECT_DOUBLE_EQ(rows[1].c0, 30.0);
    EXPECT_DOUBLE_EQ(rows[1].c1, 2.0);
    EXPECT_DOUBLE_EQ(rows[2].phi, 35.0);
    EXPECT_DOUBLE_EQ(rows[2].gamma_t, 19.0);
  }
}

TEST(GoganCal, PileMethodCodes) {
  TempJobDir dir;
  // The two codes with a mapping of their own, then two others, one below and one above them, that
  // must both give 1.
  const std::pair<const char*, int> codes[] = {{"1", 2}, {"2", 3}, {"0", 1}, {"3", 1}};
  for (const auto& [given, mapped] : codes) {
    TestGoganCal test = relieving_platform_gogan_cal();
    // The code is the seventh value of the second header line; the rest stays valid so that
    // nothing else can stop the reading.
    test.header[1] = std::string("2 0 2 1 0 1 ") + given + " 0";
    EXPECT_EQ(load_gogan_cal(test.text()).settings.pile_method, mapped) << given;
  }
}

// Every header value the program uses must stand on its line: a line that ends before it is
// refused naming the file's line and the item, never read as 0 (a kh of 0 would check the platform
// with no seismic force). Each case keeps the first `kept` values of one header line.
TEST(GoganCal, HeaderValueLeftOffIsRefusedNamingLineAndItem) {
  struct Case {
    int line;  // header line, 1-based; it stands on line 2 * line of the file, after its label
    int kept;
    const char* item;  // the first value used that the line then lacks
  };
  // Some values are skipped by the reader, so the item named isn't always the first one cut off.
  // With {2, 4} the fifth value is gone as well, but it is unused and the message names the sixth.
  // With {7, 3} the three unused values stay and the seismic coefficient is missing.
  const Case cases[] = {
      {1, 0, "丸め方法"},
      {2, 0, "ケース数"},
      {2, 1, "荷重ファイルの形式"},  // value 2 is not used, value 3 is
      {2, 2, "荷重ファイルの形式"},
      {2, 3, "上載荷重の扱い"},
      {2, 4, "地震時粘性土土圧の採用"},
      {2, 6, "杭の計算方法"},
      {2, 7, "常時粘性土土圧の採用"},
      {3, 0, "杭の負担幅"},
      {4, 0, "水の単位体積重量"},
      {4, 1, "H.W.L."},
      {4, 2, "L.W.L."},
      {4, 3, "R.W.L."},
      {5, 1, "棚底面高"},
      {5, 2, "地表面天端高"},
      {5, 3, "海底面高"},
      {5, 4, "粘着力の基準高"},
      {6, 0, "上載荷重の開始位置"},
      {6, 1, "常時上載荷重"},
      {6, 2, "地震時上載荷重"},
      {7, 3, "設計震度"},
      {8, 0, "見かけの震度の算出方法"},
      {8, 1, "見かけの震度"},
      {8, 2, "見かけの震度の丸め"},
      {8, 3, "二建式の上載土なしの扱い"},
      {8, 4, "二建式の水位の扱い"},
      {8, 6, "残留水位位置の震度"},
      {8, 7, "常時粘性土崩壊角"},
      {8, 8, "地震時粘性土崩壊角"},
      {9, 0, "動水圧"},
      {9, 1, "粘性土規則A"},
      {9, 2, "粘性土規則B"},
  };
  TempJobDir dir;
  for (const Case& c : cases) {
    TestGoganCal test = relieving_platform_gogan_cal();
    std::string& line = test.header[static_cast<std::size_t>(c.line - 1)];
    std::size_t end = 0;
    // Finds the space after the last value kept. For a line starting "2 0 2" and kept = 2, the
    // spaces found are at 1 and 3, and cutting to length 3 leaves "2 0". With kept = 0 the end
    // stays 0 and the line becomes empty. This needs single spaces between values.
    for (int k = 0; k < c.kept; ++k) end = line.find(' ', end + 1);
    // Stops an entry whose kept count leaves no space to cut at, where resizing would make no
    // sense.
    ASSERT_NE(end, std::string::npos) << c.item;
    line.resize(end);
    EXPECT_EQ(utf8(refusal(test.text())),
              utf8(format("(ERROR)-GOGAN.CAL の %d 行目: %d行目の%s がありません.", 2 * c.line,
                          c.line, c.item)));
  }
}

// The rear corner is a point exactly at the platform bottom level as given.
TEST(GoganCal, RearCornerOfThePlatformBottom) {
  TempJobDir dir;
  TestGoganCal test = relieving_platform_gogan_cal();
  // Both points on the platform bottom are moved off it by 0.0000001. The added point has a
  // smaller x than 6.00, so a comparison with a tolerance would give 6.00 instead of 4.25.
  test.points[6] = "6.00 0.5000001";
  test.points[7] = "0.00 0.4999999";
  test.points.push_back("4.25 0.50");
  EXPECT_DOUBLE_EQ(load_gogan_cal(test.text()).settings.rear_corner_x, 4.25);
  // Now no point has exactly the level 0.50, and the starting value must remain.
  test.points.back() = "4.25 0.51";
  EXPECT_EQ(load_gogan_cal(test.text()).settings.rear_corner_x, -1.0e38);
}

// Clipping and decomposition walk outlines clockwise (level upward).
TEST(GoganCal, CounterClockwiseOutlinesAreTurned) {
  TempJobDir dir;
  TestGoganCal test = relieving_platform_gogan_cal();
  // Both outlines run counter-clockwise. Turning keeps the first vertex: 4 3 2 1 becomes 4 1 2 3,
  // which is 3, 0, 1, 2 from zero, and 6 4 8 7 becomes 6 7 8 4, which is 5, 6, 7, 3.
  test.blocks[0].vertices = "4 3 2 1";
  test.blocks[1].vertices = "6 4 8 7";
  const GoganCal cal = load_gogan_cal(test.text());
  EXPECT_EQ(cal.blocks[0].vertices, (std::vector<int>{3, 0, 1, 2}));
  EXPECT_EQ(cal.blocks[1].vertices, (std::vector<int>{5, 6, 7, 3}));
}

// One way to spoil the valid job. The change works on a fresh copy for each case, so cases can't
// affect one another, and message need only be a part of the fatal text.
struct BadInput {
  const char* what;
  std::function<void(TestGoganCal&)> change;
  const char* message;  // a part of the fatal text
};

// Googletest finds this overload by its name and prints the description for a case; without it the
// struct would show up as raw bytes.
void PrintTo(const BadInput& c, std::ostream* os) {
  *os << c.what;
}

class GoganCalRefuses : public ::testing::TestWithParam<BadInput> {};

// Runs once per table entry. If the file is accepted, the message is empty, the search finds
// nothing and the test fails.
TEST_P(GoganCalRefuses, WithAMessage) {
  TempJobDir dir;
  TestGoganCal test = relieving_platform_gogan_cal();
  GetParam().change(test);
  const std::string message = refusal(test.text());
  EXPECT_NE(message.find(GetParam().message), std::string::npos) << utf8(message);
}

// Entries follow the order of the file's sections, with the checks between levels at the end.
// Those that set counts change the number written while the items stay, because the count is to be
// refused before any item is read. A new entry must pass the checks that come before the one it
// aims at, or it will meet another message.
INSTANTIATE_TEST_SUITE_P(
    Table, GoganCalRefuses,
    ::testing::Values(
        BadInput{"a case count other than 1 or 2",
                 [](TestGoganCal& t) { t.header[1] = "3 0 2 1 0 1 0 0"; },
                 "2行目のケース数 3 は扱えません"},
        BadInput{"a header value that is no number", [](TestGoganCal& t) { t.header[2] = "B"; },
                 "3行目の杭の負担幅 が数値ではありません"},
        BadInput{"a real beyond any quay wall", [](TestGoganCal& t) { t.header[2] = "2.5e7"; },
                 "3行目の杭の負担幅 25000000 が大きすぎます"},
        BadInput{"a pile share width B of 0", [](TestGoganCal& t) { t.header[2] = "0.0"; },
                 "3行目の杭の負担幅 0 が 0.1 から 100 の範囲にありません"},
        BadInput{"a negative pile share width", [](TestGoganCal& t) { t.header[2] = "-2.5"; },
                 "3行目の杭の負担幅 -2.5 が 0.1 から 100 の範囲にありません"},
        BadInput{"an empty pile share width line", [](TestGoganCal& t) { t.header[2] = ""; },
                 "3行目の杭の負担幅 がありません"},
        BadInput{"a unit weight of water of 0",
                 [](TestGoganCal& t) { t.header[3] = "0.0 2.00 0.00 0.10"; },
                 "4行目の水の単位体積重量 0 が 9 から 12 の範囲にありません"},
        BadInput{"21 forces", [](TestGoganCal& t) { t.counts["forces0"] = "21"; },
                 "常時のその他外力の数 21 が 0 から 20 の範囲にありません"},
        BadInput{"a negative force count", [](TestGoganCal& t) { t.counts["forces1"] = "-1"; },
                 "地震時のその他外力の数 -1 が 0 から 20 の範囲にありません"},
        BadInput{"a force name of 20 bytes",
                 [](TestGoganCal& t) { t.forces[0][0].name_line = "ABCDEFGHIJKLMNOPQRST"; },
                 "の名称 \"ABCDEFGHIJKLMNOPQRST\" が 19 バイトを超えています"},
        BadInput{"no block", [](TestGoganCal& t) { t.counts["blocks"] = "0"; },
                 "(ERROR)-計算するブロックの個数が０以下です.  n = 0\n"
                 "(ERROR)-GOGAN.CAL の 38 行目: ブロック数 を確かめてください."},
        BadInput{"a negative block count", [](TestGoganCal& t) { t.counts["blocks"] = "-2"; },
                 "(ERROR)-計算するブロックの個数が０以下です.  n = -2"},
        BadInput{"21 blocks", [](TestGoganCal& t) { t.counts["blocks"] = "21"; },
                 "ブロック数 21 が 1 から 20 の範囲にありません"},
        BadInput{
            "a block name of 10 bytes",
            [](TestGoganCal& t) { t.blocks[0].line = "ABCDEFGHIJ 24.0 13.9 24.0 0.75 2.25 4"; },
            "が 9 バイトを超えています"},
        BadInput{"a block vertex beyond the points",
                 [](TestGoganCal& t) { t.blocks[1].vertices = "8 4 9 7"; },
                 "ブロック2の頂点番号の行の頂点3 9 が 1 から 8 の範囲にありません"},
        BadInput{"a block vertex 0", [](TestGoganCal& t) { t.blocks[0].vertices = "0 1 2 3"; },
                 "頂点1 0 が 1 から 8 の範囲にありません"},
        BadInput{"a block of two vertices",
                 [](TestGoganCal& t) {
                   // The count of 2 is refused before the vertex line is read, though that line
                   // matches it.
                   t.blocks[0] = {"胸壁 24.0 13.9 24.0 0.75 2.25 2", "4 1"};
                 },
                 "頂点数 2 が 3 から"},
        BadInput{"a block of zero area",
                 [](TestGoganCal& t) {
                   // Three different, existing points on one straight line, so the count and the
                   // numbers pass and the area is what stops the block.
                   t.blocks[0] = {"胸壁 24.0 13.9 24.0 0.75 2.25 3", "1 2 5"};
                 },
                 "ブロック1 \"胸壁\" の外周の面積が 0 です"},
        BadInput{"a block outline that crosses itself",
                 [](TestGoganCal& t) {
                   // The crossing outline must still have a signed area other than 0, since the
                   // area is checked first and would give its own message.
                   t.blocks[1] = {"棚版 24.0 13.9 24.0 3.00 1.00 5", "8 4 7 6 3"};
                 },
                 "ブロック2 \"棚版\" の外周が交差しています"},
        BadInput{"no check point", [](TestGoganCal& t) { t.counts["check_points"] = "0"; },
                 "検討点の数 0 が 1 から 5 の範囲にありません"},
        BadInput{"six check points, more than GOGAN.SIK and the report carry",
                 [](TestGoganCal& t) { t.counts["check_points"] = "6"; },
                 "検討点の数 6: 結果ファイルと報告書に載せられる検討点は中間の検討点 4 点と棚全体までです"},
        BadInput{"a check point beyond the points",
                 [](TestGoganCal& t) { t.check_points[0].line = "9 1"; },
                 "検討点1の行の点番号 9 が 1 から 8 の範囲にありません"},
        BadInput{"21 related blocks", [](TestGoganCal& t) { t.check_points[0].line = "4 21"; },
                 "関連ブロック数 21 が 0 から 20 の範囲にありません"},
        BadInput{"a related name of 10 bytes",
                 [](TestGoganCal& t) { t.check_points[0].names = "ABCDEFGHIJ"; },
                 "が 9 バイトを超えています"},
        BadInput{"a related name no block carries",
                 [](TestGoganCal& t) { t.check_points[0].names = "擁壁"; },
                 "このブロック名は入力されていません. 擁壁\n"},
        BadInput{"no face point", [](TestGoganCal& t) { t.check_points[0].face_count = "0"; },
                 "検討点1の土圧作用面の点数 0 が 1 から 20 の範囲にありません"},
        BadInput{"21 face points", [](TestGoganCal& t) { t.check_points[1].face_count = "21"; },
                 "検討点2の土圧作用面の点数 21 が 1 から 20 の範囲にありません"},
        BadInput{"a face point beyond the points",
                 [](TestGoganCal& t) { t.check_points[1].face = "5 6 17"; },
                 "点3 17 が 1 から 8 の範囲にありません"},
        BadInput{"no soil layer", [](TestGoganCal& t) { t.counts["layers"] = "0"; },
                 "土層数 0 が 1 から 20 の範囲にありません"},
        BadInput{"21 soil layers", [](TestGoganCal& t) { t.counts["layers"] = "21"; },
                 "土層数 21 が 1 から 20 の範囲にありません"},
        BadInput{"layer tops that do not descend",
                 [](TestGoganCal& t) { t.layers[1] = "3.50 16.0 16.0 6.0 2 0.0 30.0 2.00"; },
                 "土層2の上端高 が上の層の上端より低くありません"},
        BadInput{"a bottom above the last layer top", [](TestGoganCal& t) { t.bottom = "-11.0"; },
                 "最下層の下端高 が最下層の上端より低くありません"},
        BadInput{"an unclosed quote", [](TestGoganCal& t) { t.forces[0][0].name_line = "'牽引力"; },
                 "(ERROR)-対応する ' がありません.\n(ERROR)-GOGAN.CAL の "},
        BadInput{"a seismic clay angle of 0 with formula P1",
                 [](TestGoganCal& t) { t.header[7] = "2 0.00 0 0 0 0 1 45.0 0.0"; },
                 "8行目の地震時粘性土崩壊角 0.0 が 0 度と 90 度の間にありません"},
        BadInput{"R.W.L. below L.W.L.",
                 [](TestGoganCal& t) { t.header[3] = "10.1 2.00 0.00 -0.10"; },
                 "R.W.L. が L.W.L. より低くなっています"},
        BadInput{"a sea bottom above L.W.L. with hydrodynamic pressure",
                 [](TestGoganCal& t) {
                   // The sea bottom at +0.10 has depth 2.9, less than the 3.0 of L.W.L.
                   t.header[4] = "0.0 0.50 3.00 0.10 -4.00";
                   // Method 3 is needed as well; with the job's own method 2 the same sea bottom
                   // is accepted.
                   t.header[7] = "3 0.00 0 0 0 0 1 45.0 45.0";
                 },
                 "海底面が L.W.L. より高く"},
        BadInput{"R.W.L. between the reference level and the first layer top",
                 [](TestGoganCal& t) {
                   // R.W.L. has depth 0.5 and the first layer begins at 1.0, leaving a gap between
                   // the reference level and the soil that holds the water level.
                   t.header[3] = "10.1 2.00 0.00 2.50";
                   t.layers[0] = "2.00 20.0 18.0 10.0 1 30.0 0.0 0.00";
                 },
                 "R.W.L. が地表面天端より低く最上層の上端より高い位置にあります"},
        BadInput{"R.W.L. below the soil layers",
                 [](TestGoganCal& t) {
                   // L.W.L. is lowered to -1.00 so that R.W.L. 0.00 stays above it and passes the
                   // earlier check. Its depth of 3.0 is then compared with a soil bottom at 2.8.
                   t.header[3] = "10.1 2.00 -1.00 0.00";
                   t.layers = {"3.00 20.0 18.0 10.0 1 30.0 0.0 0.00"};
                   t.bottom = "0.20";
                 },
                 "R.W.L. が土層の下端より低い位置にあります"},
        BadInput{"soil ending above an intermediate check point",
                 [](TestGoganCal& t) {
                   // R.W.L. is raised to +2.50, depth 0.5, to keep it inside the shortened soil;
                   // otherwise the check on R.W.L. would answer first.
                   t.header[3] = "10.1 2.00 0.00 2.50";
                   t.layers = {"3.00 20.0 18.0 10.0 1 30.0 0.0 0.00"};
                   // Exactly the level of check point 1, which shows that soil ending right at the
                   // point isn't enough.
                   t.bottom = "1.50";
                 },
                 "土層の下端(1.500)が検討点1より高い位置にあります"},
        BadInput{"soil ending above the platform bottom",
                 [](TestGoganCal& t) {
                   t.header[3] = "10.1 2.00 0.00 2.50";
                   t.layers = {"3.00 20.0 18.0 10.0 1 30.0 0.0 0.00"};
                   // Deep enough for check point 1 at +1.50 but ending just at the platform
                   // bottom, so the refusal comes from the last check point and names the
                   // platform.
                   t.bottom = "0.50";
                 },
                 "土層の下端(0.500)が棚底面より高い位置にあります"}));

// A file cut inside the soil layers names what is missing.
TEST(GoganCal, FileEndingInsideTheSoilLayers) {
  TempJobDir dir;
  const std::string text = relieving_platform_gogan_cal().text();
  // Cuts the text right before the values of the third layer. The count still says three, so the
  // reader asks for a line that isn't there, and the message names the layer instead of a line.
  const std::string cut = text.substr(0, text.find("-12.00 20.0"));
  EXPECT_EQ(utf8(refusal(cut)),
            utf8("(ERROR)-GOGAN.CAL が途中で終わっています(土層3 がありません)."));
}

TEST(GoganCal, SeaBottomAboveLowWaterIsFineWithoutHydrodynamicPressure) {
  TempJobDir dir;
  TestGoganCal test = relieving_platform_gogan_cal();
  // The sea bottom of the refused case above, with nothing else changed. The job has hydro_switch
  // 1 but seismic method 2, so the check on the water depth doesn't apply.
  test.header[4] = "0.0 0.50 3.00 0.10 -4.00";
  EXPECT_EQ(refusal(test.text()), "");
}

}  // namespace
