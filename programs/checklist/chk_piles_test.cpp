// The platform-pile and soil-constant pages of the check list against their line layouts.
#include <gtest/gtest.h>

#include <algorithm>

#include "chk_page_of_fixture.h"
#include "formats/cal_file_fixture.h"
#include "tests/job_dir.h"

namespace {

// The fixture uses the finite-length displacement method, which prints both the tip condition and
// the moment rule. The first seven lines are compared as a block so that their order counts.
TEST(ChkPiles, CalculationConditions) {
  const auto lines = page(write_chk_pile1);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{
                "@-14", "【杭条件-計算条件】", "", " ◎ 計算方法                  変位法[有限長]",
                " ◎ 杭先端の支持条件          自由", " ◎ 断面計算用曲げモーメント  杭頭固定",
                " ◎ 杭の形式                  鋼管杭"}));
  EXPECT_TRUE(has(lines, " ◎ 崩壊面開始位置(突出長)    設計海底面"));
  EXPECT_TRUE(has(lines, " ◎ 連結位置の杭の低減率      考慮しない"));
  // The heading carries no value of its own, so the line after it is the one to check.
  EXPECT_EQ(after(lines, " ◎ 杭の軸方向バネ定数の設定  "), "  ◇ H8年道路橋示方書");
  // The design-standard method: neither the tip nor the moment rule; a reduction in percent.
  std::string standard = with_record(kCalFileFixture, "R30", "1,2,2.00,2");
  // Applied to the text already changed in R30, so one page shows both the design-standard method
  // and the reduction. The last field of that R30 is 2, which leaves the failure plane to the
  // sheet-pile method.
  standard = with_record(standard, "R89", "1,80.0");
  const auto method1 = page(write_chk_pile1, standard);
  EXPECT_FALSE(has_text(method1, "杭先端の支持条件"));
  EXPECT_FALSE(has_text(method1, "断面計算用曲げモーメント"));
  EXPECT_TRUE(has(method1, " ◎ 崩壊面開始位置(突出長)    仮想海底面"));
  // The factor 80.0 is printed as a whole number in a column of 16, after a label with a single
  // percent sign.
  EXPECT_TRUE(has(method1, " ◎ 低減率(%)                              80"));
}

TEST(ChkPiles, PipePilesAndJoinedPiles) {
  // Pile 1 changes from 12 to 9 mm at 10 m (and from SKK400 to SKK490); pile 2 has no change.
  const auto lines = page(write_chk_pipe_pile);
  // The full page fixes the order of its three blocks and the empty line after each. Pile 1 alone
  // is in the joined table, and the bearing rows of the driven method come from fields 1 and 2 of
  // R45.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "@-16", "【杭条件-鋼管杭】", "",
                       " NO    距離(m)    杭長(m)   外径(mm)  厚さ1(mm)  材質1 傾斜角(度) 工法",
                       "  1       2.00      25.00      800.0       12.0 SKK400        0.0 従来",
                       "  2       3.00      25.00      800.0       12.0 SKK400       15.0 従来", "",
                       "［連結杭］", " NO 杭厚さ変化位置(m)  厚さ2(mm)  材質2",
                       "  1             10.00        9.0  SKK490", "", "［支持力］",
                       " NO 杭先端位置でのN値  杭先端から4BまでのN値",
                       "  1             40.00                  35.00",
                       "  2             45.00                  38.00", ""}));
  // The design-standard method has no joined piles; nor has a change to the same section.
  EXPECT_FALSE(has_text(
      page(write_chk_pipe_pile, with_record(kCalFileFixture, "R30", "1,2,2.00,1")), "連結杭"));
  // The last argument picks which of the records with the tag is replaced, counted from 0, so this
  // is pile 1. It keeps its change at 10.0 m but has 12.0 mm on both sides.
  std::string same = with_record(kCalFileFixture, "R38", "2.00,25.0,800.0,12.0,10.0,12.0,0.0", 0);
  // The steel has to be made equal as well, because a different steel alone still makes a joined
  // pile.
  same = with_record(same, "R72", "1,1,0.10,0.30,0.30", 0);
  EXPECT_FALSE(has_text(page(write_chk_pipe_pile, same), "連結杭"));
  // A material code outside 1 and 2, and a slip-layer pile.
  std::string odd = with_record(kCalFileFixture, "R72", "3,2,0.10,0.30,0.30", 0);
  // The construction flag of pile n is field n + 1, so the 1 in field 3 marks pile 2 and leaves
  // pile 1 conventional.
  odd = with_record(odd, "R88", "0.0,0,1,0,0,0,0,0,0,0,0");
  const auto lines_odd = page(write_chk_pipe_pile, odd);
  // The dash for the unknown steel is as wide as a steel name, so the angle stays in its column.
  EXPECT_EQ(lines_odd[4], "  1       2.00      25.00      800.0       12.0  -----        0.0 従来");
  EXPECT_EQ(lines_odd[5],
            "  2       3.00      25.00      800.0       12.0 SKK400       15.0 ｽﾘｯﾌﾟﾚｲﾔ");
  // Type 8 is an H-section pile, which has its own page, so nothing is written here.
  EXPECT_TRUE(page(write_chk_pipe_pile, with_record(kCalFileFixture, "R31", "8,0")).empty());
}

TEST(ChkPiles, BearingConditionsAndTables) {
  const auto driven = page(write_chk_pile_bearing);
  EXPECT_EQ(driven, (std::vector<std::string>{
                        "@-15", "【杭条件-支持力】", "", " ◎ 打設工法                  打ち込み杭",
                        " ◎ 支持力で使用する杭重量    ", "  ◇ 押込み杭                 腐食前",
                        "  ◇ 引抜き杭                 腐食前", ""}));
  // The fields of R43 are the bearing method, the sub-method and the soil layer. Method 2 reads
  // the second and does not look at the third.
  const auto inner = page(write_chk_pile_bearing, with_record(kCalFileFixture, "R43", "2,2,4"));
  // The method and its sub-method share one line, written in two steps.
  EXPECT_EQ(inner[3],
            " ◎ 打設工法                  中堀り杭[道路橋](セメントミルク噴出攪拌方式[先端砂層])");
  EXPECT_EQ(inner[4], " ◎ 杭周面に働くfiの推定      ");
  EXPECT_EQ(inner[5], "  ◇ (H8)  砂質土　N≦50，粘性土　0.5c（≦100）");
  // A sub-method outside the input's codes glues the fi line to line 3, as the layout shows.
  const auto glued = page(write_chk_pile_bearing, with_record(kCalFileFixture, "R43", "2,7,4"));
  EXPECT_EQ(glued[3], " ◎ 打設工法                  中堀り杭[道路橋] ◎ 杭周面に働くfiの推定      ");
  // Method 4 is not in the list of names and prints as cast-in-place. It ignores the sub-method
  // and takes the soil layer from the third field, where 3 is not 4 and so means hard clay.
  const auto cast = page(write_chk_pile_bearing, with_record(kCalFileFixture, "R43", "4,1,3"));
  EXPECT_EQ(cast[3], " ◎ 打設工法                  場所打ち杭(硬質粘土層)");
  // Bearing tables of the other methods.
  EXPECT_EQ(after(page(write_chk_pipe_pile, with_record(kCalFileFixture, "R43", "3,1,4")),
                  " NO η:開端杭の閉塞効力    N:先端抵抗N値"),
            "  1                1.00            40.00");
  // The same pile as above read through another table: 2.00 is field 1 of its R44, where the
  // embedded method printed the 1.00 of field 2.
  EXPECT_EQ(after(page(write_chk_pipe_pile, with_record(kCalFileFixture, "R43", "2,1,4")),
                  " NO a:換算根入れ/杭径  N:先端地盤平均N値"),
            "  1              2.00              40.00");
  // Sub-method 4 has no table, so the heading has to be missing along with the rows.
  EXPECT_FALSE(
      has_text(page(write_chk_pipe_pile, with_record(kCalFileFixture, "R43", "2,4,4")), "支持力"));
}

TEST(ChkPiles, JointPages) {
  // Allowable-stress joints: no @-16a, @-17 in its first form.
  EXPECT_TRUE(page(write_chk_joint1).empty());
  // The two ratio columns are absent, and the item on horizontal punching appears only in this
  // form.
  EXPECT_EQ(page(write_chk_joint2),
            (std::vector<std::string>{"@-17", "【杭条件-結合条件】", "",
                                      " NO    埋込長(m)    押込み有効厚(m)    引抜き有効厚(m)",
                                      "  1         0.10               0.30               0.30",
                                      "  2         0.10               0.30               0.30", "",
                                      " ◎ 水平方向押抜き", "    せん断応力計算            計算する",
                                      ""}));
  // H-section piles with allowable-stress joints: neither page.
  const std::string h = with_record(kCalFileFixture, "R31", "8,0");
  // Empty because of the joint method; the pile type plays no part in this page.
  EXPECT_TRUE(page(write_chk_joint1, h).empty());
  // Empty because of the pile type: @-17 is written for pipe piles only, whatever the joint method
  // is.
  EXPECT_TRUE(page(write_chk_joint2, h).empty());
  // Limit-state design: five normal forces (4 and 5 without a code), seismic force 2 variable.
  std::string limit = with_record(kCalFileFixture, "R78", "2,1,0,1,1,1.10,1.20,1.30,1.40");
  // R14 to R16 are replaced together, because the counts 5 and 2 have to agree with the rows that
  // follow, the normal forces first and then the seismic ones.
  limit = with_records(limit, "R14", "R16", "5,2\n" + lines(5, [](int i) {
                                              return "\"F" + std::to_string(i + 1) +
                                                     "\",1.0,1.0,1.0,1.0";
                                            }) + "\"S1\",1.0,1.0,1.0,1.0\n\"S2\",1.0,1.0,1.0,1.0");
  // The first three codes belong to F1 to F3 and the last three to the seismic forces, so S1 has 0
  // and S2 has 2.
  limit = with_record(limit, "R81", "1,2,3,0,2,0");
  const auto joint1 = page(write_chk_joint1, limit);
  // The 0 in the third field of R78 switches this check off, while the checks around it stay on.
  EXPECT_TRUE(has(joint1, "  ◇ 押し込み/引き抜き力       [検討しない]"));
  EXPECT_TRUE(has(joint1, "  ◇ 水平方向押し抜きせん断                1.40"));
  EXPECT_TRUE(has(joint1, "    1 F1                   偶発荷重"));
  EXPECT_TRUE(has(joint1, "    2 F2                   変動荷重"));
  EXPECT_TRUE(has(joint1, "    3 F3                   永久荷重"));
  EXPECT_TRUE(has(joint1, "    4 F4                   永久荷重"));
  // This row shows the limit of three codes: reading on to the fifth field would give F5 the 2 of
  // S2 and print a variable load.
  EXPECT_TRUE(has(joint1, "    5 F5                   永久荷重"));
  EXPECT_TRUE(has(joint1, "    1 S1                   永久荷重"));
  EXPECT_TRUE(has(joint1, "    2 S2                   変動荷重"));
  // Index 4 is the first row, after the three head lines and the column heading. A reinforcement
  // ratio now follows each thickness.
  EXPECT_EQ(page(write_chk_joint2, limit)[2 + 2],
            "  1         0.10               0.30  1.500000               0.30  1.500000");
}

TEST(ChkPiles, HAndArbitraryPileTables) {
  // The pile type and the matching table are changed together: R31 selects the H-section piles,
  // and R39 becomes a count of 1 followed by its row.
  const std::string h = with_records(with_record(kCalFileFixture, "R31", "8,0"), "R39", "R39",
                                     "1\n2.00,20.0,400.0,400.0,13.0,21.0,5.0");
  EXPECT_EQ(page(write_chk_h_pile, h)[4],
            "  1       2.00      20.00      400.0      400.0       13.0       21.0        5.0");
  const std::string any = with_records(with_record(kCalFileFixture, "R31", "9,0"), "R41", "R41",
                                       "1\n2.00,20.0,123456.0,0.0");
  // The inertia has no decimals, unlike the lengths beside it.
  EXPECT_EQ(page(write_chk_any_pile, any)[4],
            "  1       2.00      20.00               123456        0.0");
  // The reduction factor belongs to the calculation conditions and is printed there only for type
  // 9, so the same input is tried on that page.
  EXPECT_TRUE(has(page(write_chk_pile1, any), " ◎ 任意杭の低減率                         0.0"));
}

TEST(ChkSoil, ActiveRowsByLayerKindAndKMethod) {
  // Sand (φ 30) with SW 1, clay (φ 0) with SW 5, γ 18.5 printed with three decimals.
  std::string text = with_record(kCalFileFixture, "R49", "3.00,18.5,20.0,0,30.0,0.0,0.0", 0);
  // SW 1 prints the K value given here and a dash for E0.
  text = with_record(text, "R50", "1,1,10.0,3000.0,0.0", 0);
  // A replaced record no longer counts as tagged, so index 0 now means the second layer. SW 5 is
  // the reverse of SW 1: E0 is printed and the K value is a dash.
  text = with_record(text, "R50", "2,5,4.0,0.0,2800.0", 0);  // the second, now the first tagged
  const auto lines = page(write_chk_soil_active, text);
  // Sand has a friction angle and therefore dashes in both cohesion columns; the clay row below
  // has an angle of 0 and shows its two cohesion values.
  EXPECT_EQ(lines[5], "  1    3.00  18.500  20.000  30.0  ────  ────  1   1  10.0   3000.0 ────");
  EXPECT_EQ(lines[6],
            "  2   -4.00  16.000  16.000   0.0    30.000     2.000  2   5   4.0 ────   2800.0");
  const auto sw3 = page(write_chk_soil_active);
  // SW 3 needs neither the K value nor E0, so both columns are dashes.
  EXPECT_EQ(sw3[5], "  1    3.00  18.000  20.000  30.0  ────  ────  1   3  10.0 ──── ────");
  EXPECT_EQ(sw3.back(), "");
  // The item on constants per pile is the last one before the closing empty line.
  EXPECT_EQ(sw3[sw3.size() - 2], " ◎ 杭毎の土質定数            設定しない");
  EXPECT_TRUE(has(sw3, "                    6.粘性土 qu->N->K値"));
}

// Both layers have a friction angle, so the cohesion columns hold dashes. This table stops there,
// without the K-value columns of the active side.
TEST(ChkSoil, PassiveRows) {
  EXPECT_EQ(page(write_chk_soil_passive),
            (std::vector<std::string>{"@-21", "【土質定数(受働側)】", "",
                                      " NO  標  高    γ      γt    φ　　  C0         K",
                                      "       (m)  (kN/m$U3$Z) (kN/m$U3$Z)  (度)  (kN/m$U2$Z)",
                                      "  1   -7.50  18.000  20.000  30.0  ────  ────",
                                      "  2  -12.00  19.000  20.000  35.0  ────  ────", "",
                                      " ◎ 地盤反力係数(kN/m$U3$Z)                    0.0", ""}));
}

// Per-pile tables: γ with two decimals; ten pile rows list the nine tables the input holds.
TEST(ChkSoil, PerPileTables) {
  // R98 set to 1 turns the tables per pile on.
  std::string text = with_record(kCalFileFixture, "R98", "1");
  // Index 1 changes the table of the second pile: one layer, as a count, a soil row and a K-value
  // row.
  text = with_record(text, "R99", "1\n3.00,18.5,20.0,0,30.0,0.0,0.0\n1,3,10.0,0.0,0.0", 1);
  const auto listed = page(write_chk_soil_piles, text);
  EXPECT_EQ(listed[3], " [第 1列]");
  EXPECT_EQ(after(listed, " [第 2列]"),
            " NO  標  高    γ      γt    φ　　  C0         K    FSW SW  N値     K値      E0");
  // The same 18.5 is printed as 18.500 on the page of the active side, so the two row formats must
  // not be merged.
  EXPECT_TRUE(has(listed, "  1    3.00   18.50  20.000  30.0  ────  ────  1   3  10.0 ──── ────"));
  // The fixture has two piles, so the tables end at the second.
  EXPECT_FALSE(has_text(listed, "第 3列"));
  std::string ten = with_records(
      text, "R37", "R38",
      "10\n" + lines(10, [](int) { return std::string("2.00,25.0,800.0,12.0,0.0,12.0,0.0"); }));
  // The other lists with a row per pile, here four bearing records each and below the joints and
  // the reinforcement, grow to ten as well, to match the new pile count.
  ten = with_records(ten, "R44", "R47", lines(10, [](int) {
                       return std::string("2.0,1.0\n40,35,40,0,0\n40,0,0,0,0\n0,0,0,0,0");
                     }));
  ten = with_records(ten, "R72", "R72",
                     lines(10, [](int) { return std::string("1,1,0.1,0.3,0.3"); }));
  ten = with_records(ten, "R77", "R77", lines(10, [](int) { return std::string("1.5,1.5"); }));
  const auto nine = page(write_chk_soil_piles, ten);
  EXPECT_TRUE(has(nine, " [第 9列]"));
  // The number is two characters wide, so a tenth table would read without the blank that the
  // ninth has.
  EXPECT_FALSE(has_text(nine, "第10列"));
}

}  // namespace
