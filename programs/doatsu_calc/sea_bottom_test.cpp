#include "sea_bottom.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/frame.h"
#include "tests/fatal_text.h"
#include "tests/job_dir.h"

namespace {

struct Crossing {
  double level, h;
  std::array<double, 2> a, p;
  int result;
  double out_level, out_a, out_p;
};

class SegmentCrossing : public ::testing::TestWithParam<Crossing> {};

TEST_P(SegmentCrossing, LevelAndPressures) {
  const Crossing& c = GetParam();
  double level = -1, a = -1, p = -1;
  EXPECT_EQ(segment_crossing(c.level, c.h, c.a, c.p, level, a, p), c.result);
  if (c.result != 0) return;
  EXPECT_DOUBLE_EQ(level, c.out_level);
  EXPECT_DOUBLE_EQ(a, c.out_a);
  EXPECT_DOUBLE_EQ(p, c.out_p);
}

// Active 20 -> 24 and passive 0 -> 40 over 4 m meet 20/9 m down, both at 20 + 20/9.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCrossing,
    ::testing::Values(Crossing{-10, 4, {20, 24}, {0, 40}, 0, -12.222, 22.222, 22.222},
                      Crossing{-10, 4, {20, 24}, {0, 10}, -1, 0, 0, 0},
                      Crossing{-10, 4, {20, 24}, {30, 40}, -1, 0, 0, 0},
                      Crossing{-10, 0, {5, 6}, {0, 10}, 0, -10, 6, 10},
                      Crossing{-10, 0, {5, 6}, {0, 4}, -1, 0, 0, 0},
                      // lines that coincide: the crossing is the segment top, never a NaN
                      Crossing{-10, 2, {3, 5}, {3, 5}, 0, -10, 3, 3}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Sea bottom at -10; active total 20 -> 24 (earth 15 -> 19 plus water 5) down to -14, then
// 24 -> 26 to -16; passive 0 -> 40 and 40 -> 50.
IntensityLists two_segment_lists() {
  IntensityLists l;
  l.active_list = {{-6, 10, 15, 5, 5, 0, 0},
                   {-10, 15, 19, 5, 5, 0, 0},
                   {-14, 19, 21, 5, 5, 0, 0},
                   {-16, 0, 0, 0, 0, 0, 0}};
  l.passive_list = {{-10, 0, 40}, {-14, 40, 50}, {-16, 0, 0}};
  l.sb_index = 1;
  return l;
}

TEST(FindVirtualSeaBottom, CrossingsFromTheTopDown) {
  const auto c = find_virtual_sea_bottom(two_segment_lists(), 0, {"DOATSU.CAL", 38, "項目38"});
  ASSERT_EQ(c.size(), 1u);
  EXPECT_DOUBLE_EQ(c[0].cand_level, -12.222);
  EXPECT_DOUBLE_EQ(c[0].cand_active, 22.222);
}

TEST(FindVirtualSeaBottom, NoneFoundIsFatalUnlessALevelIsGiven) {
  IntensityLists l = two_segment_lists();
  l.passive_list = {{-10, 0, 1}, {-14, 1, 2}, {-16, 0, 0}};
  const InputPlace given{"DOATSU.CAL", 38, "項目38"};
  // The stop says what the user can change, and where the level would be given.
  const std::string text = fatal_text([&] { find_virtual_sea_bottom(l, 0, given); });
  EXPECT_NE(text.find("仮想海底面が検出できませんでした"), std::string::npos) << text;
  EXPECT_NE(text.find("計算下端を下げるか、仮想海底面の位置を与えてください"), std::string::npos)
      << text;
  EXPECT_NE(text.find("DOATSU.CAL の 38 行目: 項目38"), std::string::npos) << text;
  EXPECT_TRUE(find_virtual_sea_bottom(l, 1, given).empty());
}

const InputPlace kGiven{"DOATSU.CAL", 39, "項目39(常時仮想海底面)"};

TEST(InsertUserSeaBottom, KeepsTheCandidatesInLevelOrder) {
  const IntensityLists l = two_segment_lists();
  std::vector<SeaBottomCandidate> c{{-11.0, 1, 1}, {-15.0, 2, 2}};
  EXPECT_EQ(insert_user_sea_bottom(l, -15.00005, kGiven, c), 1);  // the found one, nothing added
  EXPECT_EQ(c.size(), 2u);
  EXPECT_EQ(insert_user_sea_bottom(l, -13.0, kGiven, c), 1);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_DOUBLE_EQ(c[1].cand_level, -13.0);
  EXPECT_DOUBLE_EQ(c[1].cand_active, 23.0);   // 20 + 3/4 of 4
  EXPECT_DOUBLE_EQ(c[1].cand_passive, 30.0);  // 3/4 of 40
  // On a list level the larger of the two values meeting there.
  EXPECT_EQ(insert_user_sea_bottom(l, -14.0, kGiven, c), 2);
  EXPECT_DOUBLE_EQ(c[2].cand_active, 24.0);
  EXPECT_DOUBLE_EQ(c[2].cand_passive, 40.0);
}

// The stop names the item that gave the level, below the program's own text.
TEST(InsertUserSeaBottom, LevelOutsideTheListsIsFatal) {
  const IntensityLists l = two_segment_lists();
  std::vector<SeaBottomCandidate> c;
  const std::string where =
      "\n(ERROR)-DOATSU.CAL の 39 行目: 項目39(常時仮想海底面) を確かめてください.";
  const std::string above =
      "指定した仮想海底面位置が、最大の土層位置よりも高くなっています．" + where;
  EXPECT_EQ(fatal_text([&] { insert_user_sea_bottom(l, -5.0, kGiven, c); }), above);
  EXPECT_EQ(fatal_text([&] { insert_user_sea_bottom(l, -17.0, kGiven, c); }),
            "全土層を超えても指定した仮想海底面位置が検索できませんでした．" + where);
  // above the passive list
  EXPECT_EQ(fatal_text([&] { insert_user_sea_bottom(l, -8.0, kGiven, c); }), above);
}

TEST(ApplyVirtualSeaBottom, InsideASegmentAndOnAListLevel) {
  const IntensityLists l = two_segment_lists();
  VirtualSeaBottom v = apply_virtual_sea_bottom(l, {-12.222, 22.222, 22.222});
  EXPECT_DOUBLE_EQ(v.vsb_seg_top, -10);
  EXPECT_DOUBLE_EQ(v.vsb_seg_bottom, -14);
  EXPECT_DOUBLE_EQ(v.vsb_a_above, 20);
  EXPECT_DOUBLE_EQ(v.vsb_a_below, 24);
  EXPECT_DOUBLE_EQ(v.vsb_p_above, 0);
  EXPECT_DOUBLE_EQ(v.vsb_p_below, 40);
  v = apply_virtual_sea_bottom(l, {-10, 0, 0});
  EXPECT_DOUBLE_EQ(v.vsb_seg_top, -10);
  EXPECT_DOUBLE_EQ(v.vsb_seg_bottom, -10);
  EXPECT_DOUBLE_EQ(v.vsb_a_above, 20);
  EXPECT_DOUBLE_EQ(v.vsb_a_below, 20);
  EXPECT_DOUBLE_EQ(v.vsb_p_above, 0);
  EXPECT_DOUBLE_EQ(v.vsb_p_below, 0);
}

TEST(ChooseVirtualSeaBottom, SingleOrGivenCandidateNeedsNoSelection) {
  TempJobDir dir;  // the selection's exchange file is written before the program is sought
  const IntensityLists l = two_segment_lists();
  const std::vector<SeaBottomCandidate> c{{-11.0, 21, 10}, {-13.0, 23, 30}};
  EXPECT_DOUBLE_EQ(choose_virtual_sea_bottom(l, {c[0]}, 0, 0, 0).vsb_level, -11.0);
  EXPECT_DOUBLE_EQ(choose_virtual_sea_bottom(l, c, 1, 1, 0).vsb_level, -13.0);
  // Two candidates ask the selection program, which does not lie beside the test binary.
  EXPECT_THROW(choose_virtual_sea_bottom(l, c, 0, 0, 0), FatalError);
}

}  // namespace
