// The condition figure: the tiers of the dimension texts, the protrusion dimension, the level
// lines against S and the one-case caption.
#include "condition_figure.h"

#include <gtest/gtest.h>

#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

// Four lengths of 0.1 m at k = 100: 10-unit spans, each text (5 characters, 150 units wide)
// overlapping the ones before it: tiers 1, 2, 3 and then 4.
TEST(ConditionFigure, DimensionTextTiers) {
  TempJobDir dir;
  page_figure fig;
  fig.create("T.PZK");
  place_dimension_texts(fig, {0.1, 0.1, 0.1, 0.1}, 1000, 3000, 100.0);
  fig.close();
  const std::vector<std::string> lines = lines_of(read_job_file("T.PZK"));
  // X = start + length·k/2 − 5·15; Y = 3000 − 15 − 75·(t − 1).
  EXPECT_EQ(lines[0], "K  930 2985   60   60    0 2");
  EXPECT_EQ(lines[2], "K  940 2910   60   60    0 2");
  EXPECT_EQ(lines[4], "K  950 2835   60   60    0 2");
  EXPECT_EQ(lines[6], "K  960 2760   60   60    0 2");
  EXPECT_EQ(lines[7], "0.100");
}

// A 10 m × 2 m outline from level 0 to 2, pile head at 0, figure depth 20: B = −20,
// k = min(2500/10, 3500/22), centre (5, −9) on (2250, 2750).
KuihanReport two_pile_state(int cases) {
  KuihanReport s;
  s.header.reference_level = 0.0;
  s.header.row_end = 8.0;
  s.header.offset = 1.0;
  s.counts = {cases, 2, 0};
  s.superstructure = std::make_unique<SikSuperstructure>();
  s.superstructure->points = {{0.0, 0.0}, {10.0, 0.0}, {10.0, 2.0}, {0.0, 2.0}};
  s.superstructure->blocks = {{{0, 1, 2, 3}, 5.0, 1.0}};
  s.superstructure->extra = {0};
  s.pile_specs.piles = {{20.0, {0.0, 0.0}, 2.0, 0.0, 1, 2.0}, {20.0, {4.0, 4.0}, 6.0, 0.0, 1, 6.0}};
  SikCollapse collapse;
  collapse.rows = {{-6.0, -10.0, 60.0, 60.0, 60.0}, {0.0, -6.0, 45.0, 45.0, 45.0}};
  collapse.points = {{1.0, -8.0}, {3.0, -6.0}, {9.0, 0.0}};
  collapse.protrusion_rule = 2;
  s.collapse.assign(static_cast<std::size_t>(cases), collapse);
  s.pile_depths = {20.0, 20.0};
  return s;
}

TEST(ConditionFigure, PilesLevelsAndCaption) {
  TempJobDir dir;
  const KuihanReport s = two_pile_state(1);
  SikEccentricity e;
  e.positions = {2.0, 6.0};
  write_condition_figure(s, e, 0);
  EXPECT_FALSE(exists("KU_ZIT01.PZK"));
  const std::vector<std::string> lines = lines_of(read_job_file("KU_ZIT00.PZK"));
  EXPECT_EQ(lines[0], "KU_ZIT00.PZK  検討条件図[常  時]");
  EXPECT_EQ(lines[1], "46 65");
  EXPECT_TRUE(has_line(lines, "（検討条件図）［常　時］"));
  const double k = std::min(2500.0 / 10.0, 3500.0 / 22.0);
  const auto map_x = [&](double x) { return static_cast<int>((x - 5.0) * k + 2250.0); };
  const auto map_y = [&](double y) { return static_cast<int>((-9.0 - y) * k + 2750.0); };
  // Only the second pile (protrusion 4) gets the protrusion tick.
  EXPECT_FALSE(has_line(lines, format("L %4d %4d %4d %4d 0 1", map_x(2.0) - 60, map_y(0.0),
                                      map_x(2.0) - 20, map_y(0.0))));
  EXPECT_TRUE(has_line(lines, format("L %4d %4d %4d %4d 0 1", map_x(6.0) - 60, map_y(-4.0),
                                     map_x(6.0) - 20, map_y(-4.0))));
  // S = −8: the row bottom −10 lies below it, its level line starts at x = 100; −6 does not.
  EXPECT_TRUE(has_line(lines, format("L  100 %4d 3800 %4d 3 2", map_y(-10.0), map_y(-10.0))));
  EXPECT_TRUE(
      has_line(lines, format("L %4d %4d 3800 %4d 3 2", map_x(1.0), map_y(-6.0), map_y(-6.0))));
  EXPECT_TRUE(has_line(lines, format("仮想海底面            %+6.2f", -8.0)));
  // The segment from S upward crosses the 60° row.
  EXPECT_TRUE(has_line(lines, "ζ=60.0°"));
}

// Piles of 20 m and 15 m below the head at 0: each pile line ends at its own tip, and each length
// has its dimension (the deepest at X_T − 380, the shorter 150 further out) with its tip level.
TEST(ConditionFigure, EachPileToItsOwnTip) {
  TempJobDir dir;
  KuihanReport s = two_pile_state(1);
  s.pile_depths = {20.0, 15.0};
  SikEccentricity e;
  e.positions = {2.0, 6.0};
  write_condition_figure(s, e, 0);
  const std::vector<std::string> lines = lines_of(read_job_file("KU_ZIT00.PZK"));
  const double k = std::min(2500.0 / 10.0, 3500.0 / 22.0);
  const auto map_x = [&](double x) { return static_cast<int>((x - 5.0) * k + 2250.0); };
  const auto map_y = [&](double y) { return static_cast<int>((-9.0 - y) * k + 2750.0); };
  EXPECT_TRUE(has_line(lines, format("L %4d %4d %4d %4d 0 2", map_x(2.0), map_y(0.0) - 25,
                                     map_x(2.0), map_y(-20.0))));
  EXPECT_TRUE(has_line(lines, format("L %4d %4d %4d %4d 0 2", map_x(6.0), map_y(0.0) - 25,
                                     map_x(6.0), map_y(-15.0))));
  const int x_t = map_x(0.0);
  for (const auto& [out, depth] : {std::pair{0, 20.0}, std::pair{1, 15.0}}) {
    const int x = x_t - 380 - 150 * out;
    EXPECT_TRUE(
        has_line(lines, format("Y %4d %4d %4d %4d   50   30 2", x, map_y(0.0), x, map_y(-depth))))
        << depth;
    EXPECT_TRUE(has_line(lines, format("%1.3f", depth))) << depth;
    EXPECT_TRUE(has_line(lines, format("%1.3f", -depth))) << depth;
  }
  // The 15 m tip's line runs from its dimension to the pile.
  EXPECT_TRUE(has_line(lines, format("L %4d %4d %4d %4d 0 1", x_t - 550, map_y(-15.0),
                                     map_x(6.0) - 20, map_y(-15.0))));
}

}  // namespace
