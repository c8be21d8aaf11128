// The check-list pages of the basic conditions, the forces and the platform geometry: their lines
// against the literals of the page layouts, for variants of the fixture.

#include <gtest/gtest.h>

#include <algorithm>

#include "chk_page_of_fixture.h"
#include "formats/cal_file_fixture.h"
#include "tests/job_dir.h"
#include "tests/page_fields.h"

namespace {

// The fixture with both fields of R3 set to 1, the input with the normal case alone. It takes an
// already varied text too, so that a test can combine it with other changes.
std::string one_case(const std::string& annotated = kCalFileFixture) {
  return with_record(annotated, "R3", "1,1");
}

// The whole page is compared, so the order and number of lines count as well as the values. The
// job name is padded to 64 bytes inside the brackets. Its own length of 17 counts each of the six
// kanji as two bytes: 12, plus the comma, the blank, two quotes and the A.
TEST(ChkBasic, FirstPageOfTheFixture) {
  EXPECT_EQ(page(write_chk_basic1),
            (std::vector<std::string>{
                "@-1", "【基本条件-その1】", "",
                " ◎ 業務名称 [試験岸壁, \"A\"工区" + std::string(64 - 17, ' ') + "]",
                " ◎ 設計基準                      港湾基準",
                " ◎ 検討ケース                    常時・地震時共に検討",
                " ◎ 丸め方法                      四捨五入(JIS Z8401 規則B)", " ◎ 形状・高さ",
                "  ◇ 地表面天端高(m)                          3.00",
                "  ◇ 矢板天端高(m)                            3.00",
                "  ◇ 棚天端高(m)                              3.00",
                "  ◇ 棚底面高(m)                              0.50",
                "  ◇ 棚底面幅(m)                              6.00",
                "  ◇ 設計海底面高(m)                         -7.50",
                "  ◇ 海底面傾斜角(度)                         0.0",
                "  ◇ 土圧計算範囲下限高(m)                  -25.00", ""}));
}

// At 64 bytes no padding is left and the closing bracket follows the title at once. Index 3 is the
// first line after the marker, the page title and the empty line.
TEST(ChkBasic, TitleOfSixtyFourBytesFillsTheBrackets) {
  const std::string title(64, 'T');
  EXPECT_EQ(page(write_chk_basic1, with_record(kCalFileFixture, "R2", "\"" + title + "\""))[3],
            " ◎ 業務名称 [" + title + "]");
}

// One case changes the wording on the first page, drops the seismic lines from the second and
// suppresses the seismic page altogether.
TEST(ChkBasic, OneCase) {
  EXPECT_TRUE(
      has(page(write_chk_basic1, one_case()), " ◎ 検討ケース                    常時のみ検討"));
  // An empty result means that not even the marker was written.
  EXPECT_TRUE(page(write_chk_seismic, one_case()).empty());
  // The loop goes over all lines, because the word could come back under any heading of the page.
  // The failing line is printed with the message.
  for (const std::string& line : page(write_chk_basic2, one_case())) {
    EXPECT_EQ(line.find("地震時"), std::string::npos) << line;
  }
  // The counterpart on the unchanged fixture: it does print a seismic line, so the loop above
  // passes because of R3 and not because the label is spelled differently.
  EXPECT_TRUE(has(page(write_chk_basic2), "  ◇ 地震時                                  5.000"));
}

// Items that depend on R1: each is shown to be absent from the plain fixture and present once R1
// is 1.
TEST(ChkBasic, ExtensionItems) {
  const std::string extended = with_record(kCalFileFixture, "R1", "1");
  EXPECT_FALSE(has_text(page(write_chk_basic1), "結合計算設計方法"));
  EXPECT_TRUE(
      has(page(write_chk_basic1, extended), " ◎ 結合計算設計方法              許容応力度法"));
  // R78 is changed on top of the extended text, since the item is printed only with R1 set. Its
  // first field, 2, turns the wording from allowable stress to limit state.
  EXPECT_TRUE(has(page(write_chk_basic1, with_record(extended, "R78", "2,1,1,1,1,1.0,1.0,1.0,1.0")),
                  " ◎ 結合計算設計方法              限界状態設計法"));
  EXPECT_FALSE(has_text(page(write_chk_basic2), "自然崩壊角"));
  const auto lines = page(write_chk_basic2, extended);
  // The labels for the two cases occur more than once on this page, so the values are reached by
  // their position after the heading and not by searching for the label.
  const auto at = std::find(lines.begin(), lines.end(), " ◎ 粘性土自然崩壊角既定値");
  // The assertion ends the test when the heading is missing; the lines below would otherwise
  // dereference the end iterator.
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), "  ◇ 常  時                                  30.0");
  EXPECT_EQ(*(at + 2), "  ◇ 地震時                                  30.0");
  // Line 21 with an ideographic space, lines 13 and 16 with two blanks.
  EXPECT_TRUE(has(lines, "  ◇ 常　時                                 10.000"));
  EXPECT_TRUE(has(lines, " ◎ 粘性土主働土圧計算式[常時]    2式の比較"));
  EXPECT_TRUE(has(lines, "  ◇ 計算SW                       α=2/3で計算"));
}

// The ten lines are the three of the page head and seven items. The numbers agree with each other:
// 0.15 x 1.20 x 1.00 = 0.18, the coefficient on the last of them.
TEST(ChkBasic, SeismicPage) {
  const auto lines = page(write_chk_seismic);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10),
            (std::vector<std::string>{"@-3", "【基本条件-地震時】", "", " ◎ 設計震度",
                                      "  ◇ 計算SW                       設計震度を係数から計算",
                                      "  ◇ 地域別震度                               0.15",
                                      "  ◇ 地盤種別係数                             1.20",
                                      "  ◇ 重要度係数                               1.00",
                                      " ◎ 設計震度丸め方法              四捨五入",
                                      "  ◇ 設計震度                                 0.18"}));
  EXPECT_TRUE(has(lines, "  ◇ 計算SW                       γ/(γ - 10)・kで計算"));
  EXPECT_TRUE(has(lines, " ◎ 震度の取り扱い"));
  EXPECT_TRUE(has(lines, "  ◇ 土圧強度式                   2式の比較"));
  // The page closes with an empty line, which separates it from the page that follows.
  EXPECT_EQ(lines.back(), "");
  // A rounding code held as a real: 0.5 is not 0.
  EXPECT_TRUE(has(
      page(write_chk_seismic, with_record(kCalFileFixture, "R76", "0.5,1,0.0,0,0.0,0,30.0,30.0")),
      " ◎ 設計震度丸め方法              二捨三入・七捨八入"));
}

// With R3 at 2,2 the coefficient stands directly below its heading. The plain fixture has five
// lines between the two: the calculation switch, three factors and the rounding rule.
TEST(ChkBasic, FishingPortStandard) {
  const auto lines = page(write_chk_seismic, with_record(kCalFileFixture, "R3", "2,2"));
  EXPECT_EQ(lines[3], " ◎ 設計震度");
  EXPECT_EQ(lines[4], "  ◇ 設計震度                                 0.18");
}

// The first field of R12 decides which items appear. With 2 the apparent coefficient comes from
// the formula, so its rounding rule is printed and its value is not; with 0 the second field,
// 0.25, is printed and the rounding rule is left out.
TEST(ChkBasic, SecondProposalFormula) {
  const auto lines = page(write_chk_seismic, with_record(kCalFileFixture, "R12", "2,0.25,1"));
  EXPECT_TRUE(has(lines, "  ◇ 計算SW                       二建の提案式で計算"));
  // The blank at the end of the searched text ties it to the item whose label stops there, so a
  // longer label with the same beginning does not count.
  EXPECT_FALSE(has_text(lines, "  ◇ 見かけの震度 "));
  EXPECT_FALSE(has_text(lines, "震度の取り扱い"));
  EXPECT_FALSE(has_text(lines, "R.W.L.位置"));
  EXPECT_TRUE(has(lines, " ◎ みかけの震度丸め方法          二捨三入・七捨八入"));
  // Only the first field differs from the text above, so the changes in the page come from it
  // alone.
  const auto given = page(write_chk_seismic, with_record(kCalFileFixture, "R12", "0,0.25,1"));
  EXPECT_TRUE(has(given, "  ◇ 見かけの震度                             0.25"));
  EXPECT_FALSE(has_text(given, "みかけの震度丸め方法"));
}

// In R15 the name is followed by the vertical force and its position, then the horizontal force
// and its position. So 1.5 and 2.0 appear under the vertical heading, 10.0 and 3.00 under the
// horizontal one, and the name is repeated in both tables.
TEST(ChkPlatform, Forces) {
  const std::string long_name = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 bytes, printed whole
  const auto lines = page(write_chk_forces, with_record(kCalFileFixture, "R15",
                                                        "\"" + long_name + "\",1.5,2.0,10.0,3.00"));
  // The name column has a minimum width and no maximum: the 25-byte name pushes the numbers of its
  // row to the right instead of being cut, while the shorter name in the seismic rows is padded.
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "@-4", "【基本条件-その他外力】", "", " ◎ 常  時", "  ◇ [鉛直外力]",
                "   No       外力名称           作用力(kN/m)      作用位置(m)",
                "    1 " + long_name + "            1.500            2.000", "  ◇ [水平外力]",
                "   No       外力名称           作用力(kN/m)      作用位置(m)",
                "    1 " + long_name + "           10.000            3.000", " ◎ 地震時",
                "  ◇ [鉛直外力]", "   No       外力名称           作用力(kN/m)      作用位置(m)",
                "    1 牽引力                          0.000            0.000", "  ◇ [水平外力]",
                "   No       外力名称           作用力(kN/m)      作用位置(m)",
                "    1 牽引力                          5.000            3.000", ""}));
  // Seismic forces alone with one case: the page is its head and the closing empty line.
  EXPECT_EQ(page(write_chk_forces, one_case(with_records(kCalFileFixture, "R14", "R15", "0,1"))),
            (std::vector<std::string>{"@-4", "【基本条件-その他外力】", "", ""}));
  // With both counts in R14 at 0 there is no page. The expectation above has a seismic count of 1,
  // which is enough for the head even though its single case leaves nothing to list.
  EXPECT_TRUE(page(write_chk_forces, with_records(kCalFileFixture, "R14", "R16", "0,0")).empty());
}

// Points have ids in the input, but the pages number them by their place in the list. Point and
// segment pages must use the same numbering, or a segment would name the wrong points.
TEST(ChkPlatform, PointsAndSegmentsNumberedFromOne) {
  const auto points = page(write_chk_points);
  // The column heading is at index 3, so row n is at index 3 + n; index 7 below is therefore the
  // fourth point.
  EXPECT_EQ(points[3], "           X座標       Y座標");
  EXPECT_EQ(points[7], "  ( 4)      0.00        0.50");  // the point whose id is 7
  // Segment 3 runs from id 3 to id 7: the third and the fourth point.
  EXPECT_EQ(page(write_chk_segments)[6], "  ( 3)         3           4");
}

TEST(ChkPlatform, BlocksTakeTheirLetterFromTheId) {
  // The block writer takes a block index besides the usual two arguments. The lambda fixes the
  // index and, as it captures nothing, converts to the plain function pointer that page() expects.
  const auto first =
      page([](TextWriter& out, const CalFile& cal) { return write_chk_block(out, cal, 0); });
  // The corner numbers 1, 2, 5, 4 are expected unsorted: they are listed in the order in which
  // they describe the block.
  EXPECT_EQ(first,
            (std::vector<std::string>{
                "@-7-0", "【上部工-構成ブロック】", "", " ◎ A : 上部工前", "  ◇ 構成座標番号",
                "   ( 1)         1", "   ( 2)         2", "   ( 3)         5", "   ( 4)         4",
                "  ◇ 空  中の単位体積重量(kN/m$U3$Z)            24.000",
                "  ◇ 水  中の単位体積重量(kN/m$U3$Z)            14.000",
                "  ◇ 飽和した単位体積重量(kN/m$U3$Z)            24.000", ""}));
  const auto third =
      page([](TextWriter& out, const CalFile& cal) { return write_chk_block(out, cal, 2); });
  // The index counts from 0 and goes into the marker as it is, so index 2 gives @-7-2 and the
  // third block.
  EXPECT_EQ(third[0], "@-7-2");
  // The block line comes right after the marker here. Only the page of block 0 was expected to
  // carry the title and the empty line, so later blocks continue under it.
  EXPECT_EQ(third[1], " ◎ C : 棚版");
}

// Two check points with lists of different lengths, one with two blocks and one point, the other
// with one block and two points, so that a count taken from the wrong list shows.
TEST(ChkPlatform, CheckPointsTakeTheBlockLetterFromThePosition) {
  const auto lines = page(write_chk_checkpoints);
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "@-8", "【上部工-検討点】", "", " ◎ 検討点 No. 1  座標番号: 4", "  ◇ 関連ブロック",
                "   ( 1)         A", "   ( 2)         C", "  ◇ 土圧作用点", "   ( 1)         3",
                "  ◇ 静止摩擦係数              0.6", " ◎ 検討点 No. 2  座標番号: 3",
                "  ◇ 関連ブロック", "   ( 1)         B", "  ◇ 土圧作用点", "   ( 1)         2",
                "   ( 2)         3", "  ◇ 静止摩擦係数              0.6", ""}));
  // Without related blocks the point list follows directly.
  const auto none = page(write_chk_checkpoints,
                         with_records(kCalFileFixture, "R62", "R67", "1\n0\n1\n0,1,0.5\n2"));
  // The range takes the four lines after the page head. The heading of the related blocks is kept
  // although its list is empty.
  EXPECT_EQ(std::vector<std::string>(none.begin() + 3, none.begin() + 7),
            (std::vector<std::string>{" ◎ 検討点 No. 1  座標番号: 1", "  ◇ 関連ブロック",
                                      "  ◇ 土圧作用点", "   ( 1)         2"}));
}

// The values of the pages on the fixture whose values all differ: the text after each label, a
// table per page, so that a value taken from a neighbouring item, the other case or the other side
// shows.
TEST(ChkValues, EveryValueFromItsOwnRecord) {
  // Neighbouring items equal in the plain fixture, such as the three crown heights of 3.00, differ
  // here (3.10, 3.20, 3.30), so a swap of two fields changes the page.
  const std::string distinct = distinct_cal_fixture();
  // The first field selects the limit-state joints, the next four switch the checks on and the
  // last four are the member factors. Each of these differs from the others, so their order is
  // tested too.
  const std::string limit_state = with_record(distinct, "R78", "2,1,1,1,1,1.31,1.32,1.13,1.34");
  // The number beside a label is the occurrence to take, counted from 0. On the limit-state joint
  // page each check label appears first with its switch and then with its factor, hence the 1 for
  // 1.31. An empty label matches any line, so 4 and 5 are line indexes there: the two table rows
  // after the three head lines and the column heading. The seismic coefficient 0.17 is not just
  // the product 0.15 x 1.20 x 0.90 = 0.162 printed with two decimals.
  expect_page_texts({
      {"basic 1",
       write_chk_basic1,
       distinct,
       {{"地表面天端高(m)", 0, "3.10"},
        {"矢板天端高(m)", 0, "3.20"},
        {"棚天端高(m)", 0, "3.30"},
        {"棚底面高(m)", 0, "0.40"},
        {"棚底面幅(m)", 0, "6.50"},
        {"設計海底面高(m)", 0, "-7.60"},
        {"海底面傾斜角(度)", 0, "2.5"},
        {"土圧計算範囲下限高(m)", 0, "-25.50"}}},
      {"basic 2",
       write_chk_basic2,
       distinct,
       {{"H.W.L.", 0, "2.10"},
        {"L.W.L.", 0, "0.05"},
        {"残留水位(m)", 0, "0.70"},
        {"水の単位体積重量(kN/m$U3$Z)", 0, "10.05"},
        {"粘着基準高(m)", 0, "-4.20"},
        {"◇ 常  時", 0, "30.5"},
        {"◇ 地震時", 0, "28.5"},
        {"開始X座標", 0, "0.250"},
        {"◇ 常　時", 0, "10.500"},
        {"◇ 地震時", 1, "5.250"}}},
      {"seismic",
       write_chk_seismic,
       distinct,
       {{"地域別震度", 0, "0.15"},
        {"地盤種別係数", 0, "1.20"},
        {"重要度係数", 0, "0.90"},
        {"◇ 設計震度", 0, "0.17"}}},
      {"block",
       [](TextWriter& out, const CalFile& cal) { write_chk_block(out, cal, 0); },
       distinct,
       {{"空  中の単位体積重量(kN/m$U3$Z)", 0, "24.500"},
        {"水  中の単位体積重量(kN/m$U3$Z)", 0, "14.500"},
        {"飽和した単位体積重量(kN/m$U3$Z)", 0, "23.500"}}},
      {"check points",
       write_chk_checkpoints,
       distinct,
       {{"静止摩擦係数", 0, "0.6"}, {"静止摩擦係数", 1, "0.4"}}},
      {"sheet-pile calculation",
       write_chk_pile_calc,
       distinct,
       {{"◇ 常  時", 0, "1.6"}, {"◇ 地震時", 0, "1.3"}}},
      {"sheet-pile calculation, deflection curve",
       write_chk_pile_calc,
       with_record(distinct, "R17", "2,1,1,0,2,1.00"),
       {{"◇ 常  時", 1, "1.4"}, {"◇ 地震時", 1, "1.1"}}},
      {"sheet pile",
       write_chk_pile_cond,
       distinct,
       {{"◇ 常  時", 0, "150.5"},
        {"◇ 地震時", 0, "260.5"},
        {"ヤング係数(kN/mm$U2$Z)", 0, "205.0"},
        {"◇ 海側", 0, "0.031"},
        {"◇ 陸側", 0, "0.022"},
        {"耐用年数(年)", 0, "47"}}},
      {"piles",
       write_chk_pile1,
       distinct,
       {{"ヤング係数(kN/mm$U2$Z)", 0, "201.0"},
        {"杭の縦方向の間隔(m)", 0, "2.35"},
        {"腐食速度(mm/年)", 0, "0.017"},
        {"耐用年数(年)", 0, "39"}}},
      {"allowable-stress joints",
       write_chk_joint2,
       distinct,
       {{"", 4, "1         0.10               0.30               0.35"},
        {"", 5, "2         0.12               0.32               0.38"}}},
      {"limit-state joints, table",
       write_chk_joint2,
       limit_state,
       {{"", 4, "1         0.10               0.30  1.500000               0.35  1.600000"},
        {"", 5, "2         0.12               0.32  1.700000               0.38  1.800000"}}},
      {"limit-state joints",
       write_chk_joint1,
       limit_state,
       {{"押し抜き/引き抜きせん断", 1, "1.31"},
        {"押し込み/引き抜き力", 1, "1.32"},
        {"曲げモーメント", 1, "1.13"},
        {"水平方向押し抜きせん断", 1, "1.34"},
        {"材料係数(γm)", 0, "1.25"},
        {"◇ 常  時", 0, "1.05"},
        {"◇ 地震時", 0, "1.15"},
        {"土圧(H)･水圧,矢板反力", 0, "1.21            1.22"},
        {"土圧(V),棚重量", 0, "1.23            1.24"},
        {"上載荷重", 0, "1.26            1.27"},
        {"地震時慣性力,動水圧", 0, "1.10"},
        {"その他荷重(偶発荷重)", 0, "1.30"},
        {"その他荷重(変動荷重)", 0, "1.51            1.52"},
        {"その他荷重(永久荷重)", 0, "1.53            1.54"}}},
  });
}

}  // namespace
