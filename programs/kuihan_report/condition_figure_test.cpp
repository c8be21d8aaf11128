// The condition figure: the tiers of the dimension texts, the protrusion dimension, the level
// lines against S and the one-case caption.
#include "condition_figure.h"

#include <gtest/gtest.h>

#include <tuple>

#include "report/figure_check.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

// The chain from 1000 at k = 100, its extension lines at every stop, the texts 150 wide keeping
// half a character (30) from them: a span of 300 holds its text centred in the first tier, 15 over
// the chain at 3000; a span of 100 does not. The last such span, ending the chain, has its text
// beside the end, 30 past it; one inside, under the chain (foot at 3073), its middle over the
// span's. Three short spans from the chain's start: the first beside the start, the other two
// packed under the chain, 30 apart, each middle over its own span (1105 in 1100-1200, 1285 in
// 1200-1300).
TEST(ConditionFigure, ChainTextPlaces) {
  struct Case {
    std::vector<double> lengths;
    std::vector<std::tuple<int, int, std::string>> texts;  // x, foot, text
  };
  const Case cases[] = {
      {{3.0, 1.0, 3.0, 1.0},
       {{1075, 2985, "3.000"},
        {1475, 2985, "3.000"},
        {1830, 2985, "1.000"},
        {1275, 3073, "1.000"}}},
      {{1.0, 1.0, 1.0, 3.0},
       {{1375, 2985, "3.000"}, {820, 2985, "1.000"}, {1030, 3073, "1.000"}, {1210, 3073, "1.000"}}},
  };
  for (const Case& c : cases) {
    chain_room room{{1000}, {}};
    double x = 1000.0;
    for (double l : c.lengths) room.uprights.push_back(static_cast<int>(x += 100.0 * l));
    std::vector<std::tuple<int, int, std::string>> got;
    for (const chain_text& t : plan_dimension_texts(c.lengths, 1000, 3000, 100.0, room))
      got.emplace_back(t.x, t.base, t.text);
    EXPECT_EQ(got, c.texts);
  }
}

// The angle arc about (1904, 2696) keeps 5 clear of the texts: a text from x 1982 leaves room
// for r ≤ 72; one above the arc's end at 60° (y to 2620) is cleared from r = 80, whose end lies
// at y 2696 − 80·sin 60° = 2626.7; a text over the centre leaves none.
TEST(ConditionFigure, AngleArcClearOfTheTexts) {
  struct Case {
    double zeta;
    std::vector<page_box> texts;
    int r;
  };
  const Case cases[] = {
      {37.9, {}, 90},
      {37.9, {{1982, 2592, 2042, 2772}}, 70},
      {60.0, {{1930, 2500, 1990, 2620}}, 80},
      {37.9, {{1800, 2600, 2000, 2800}}, 90},
  };
  for (const Case& c : cases) EXPECT_EQ(angle_arc_radius(1904, 2696, c.zeta, c.texts), c.r);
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

// KU_ZIT00.PZK of `s` with the piles `positions` from the origin.
std::vector<std::string> figure_of(const KuihanReport& s,
                                   const std::vector<double>& positions = {2.0, 6.0}) {
  SikEccentricity e;
  e.positions = positions;
  write_condition_figure(s, e, 0);
  return lines_of(read_job_file("KU_ZIT00.PZK"));
}

// The outline's transform reaching down to `low`: k = min(2500/10, 3500/(2 − low)), centre
// (5, (2 + low)/2) on (2250, 2750), converted toward zero. The length dimensions (`depths` of them)
// stand 380 and further steps of 150 left of the outline, each text's far edge 80 beyond its
// arrow: the outline's left end needs 1130 + 45 + 380 + 80 = 1635 and 150 more for each further
// one (the sea-bottom label at the left ends at 1130, a character before the texts). Where it lands
// farther left, the drawing moves right, k staying, into the middle of the room between that and
// the outline's right end on 3540 (short of the level texts).
struct Fitted {
  double low;
  int depths = 1;
  double k = std::min(2500.0 / 10.0, 3500.0 / (2.0 - low));
  double need = 1635.0 + 150.0 * (depths - 1);
  bool moved = (0.0 - 5.0) * k + 2250.0 < need;
  double left = (need + (3540.0 - 10.0 * k)) / 2.0;
  int x(double v) const { return static_cast<int>(moved ? v * k + left : (v - 5.0) * k + 2250.0); }
  int y(double v) const { return static_cast<int>(((2.0 + low) / 2.0 - v) * k + 2750.0); }
};

TEST(ConditionFigure, PilesLevelsAndCaption) {
  TempJobDir dir;
  const std::vector<std::string> lines = figure_of(two_pile_state(1));
  EXPECT_FALSE(exists("KU_ZIT01.PZK"));
  EXPECT_EQ(lines[0], "KU_ZIT00.PZK  検討条件図[常  時]");
  EXPECT_EQ(lines[1], "46 65");
  EXPECT_TRUE(has_line(lines, "（検討条件図）［常　時］"));
  const Fitted f{-20.0};
  // Only the second pile (protrusion 4) gets the protrusion tick.
  EXPECT_FALSE(has_line(
      lines, format("L %4d %4d %4d %4d 0 1", f.x(2.0) - 60, f.y(0.0), f.x(2.0) - 20, f.y(0.0))));
  EXPECT_TRUE(has_line(
      lines, format("L %4d %4d %4d %4d 0 1", f.x(6.0) - 60, f.y(-4.0), f.x(6.0) - 20, f.y(-4.0))));
  // S = −8: the row bottom −10 lies below it, its level line starts at x = 100; −6 does not.
  EXPECT_TRUE(has_line(lines, format("L  100 %4d 3800 %4d 3 2", f.y(-10.0), f.y(-10.0))));
  EXPECT_TRUE(has_line(lines, format("L %4d %4d 3800 %4d 3 2", f.x(1.0), f.y(-6.0), f.y(-6.0))));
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
  const std::vector<std::string> lines = figure_of(s);
  const Fitted f{-20.0, 2};
  EXPECT_TRUE(has_line(
      lines, format("L %4d %4d %4d %4d 0 2", f.x(2.0), f.y(0.0) - 25, f.x(2.0), f.y(-20.0))));
  EXPECT_TRUE(has_line(
      lines, format("L %4d %4d %4d %4d 0 2", f.x(6.0), f.y(0.0) - 25, f.x(6.0), f.y(-15.0))));
  const int x_t = f.x(0.0);
  for (const auto& [out, depth] : {std::pair{0, 20.0}, std::pair{1, 15.0}}) {
    const int x = x_t - 380 - 150 * out;
    EXPECT_TRUE(
        has_line(lines, format("Y %4d %4d %4d %4d   50   30 2", x, f.y(0.0), x, f.y(-depth))))
        << depth;
    EXPECT_TRUE(has_line(lines, format("%1.3f", depth))) << depth;
    EXPECT_TRUE(has_line(lines, format("%1.3f", -depth))) << depth;
  }
  // The 15 m tip's line runs from its dimension to the pile.
  EXPECT_TRUE(has_line(
      lines, format("L %4d %4d %4d %4d 0 1", x_t - 550, f.y(-15.0), f.x(6.0) - 20, f.y(-15.0))));
}

// Tips 0.1 m apart (16 units at k = 159, Y 4500 and 4484): over its line the deeper tip's level
// would hold the shallower level nearer its middle, so it hangs under its line at its usual place
// (its head on 4500, 250 left of the outline); the shallower one's stands over its own line at its
// usual place (360 left), clear of it.
TEST(ConditionFigure, CloseTipsEachByItsOwnLine) {
  TempJobDir dir;
  KuihanReport s = two_pile_state(1);
  s.pile_depths = {20.0, 19.9};
  const std::vector<std::string> lines = figure_of(s);
  const Fitted f{-20.0, 2};
  const int x_t = f.x(0.0);
  EXPECT_TRUE(has_line(lines, format("K %4d %4d   60   60 0 2", x_t - 250, f.y(-20.0) + 60)));
  EXPECT_TRUE(has_line(lines, format("K %4d %4d   60   60 0 2", x_t - 360, f.y(-19.9))));
  EXPECT_EQ(check_figures().figures, 1);
}

// A connection 30 m below the head, under the figure depth of 20 m (a length from the embedment
// record may end above the connection): the figure reaches down to −30, k = min(2500/10, 3500/32),
// centre (5, −14) on (2250, 2750), so −30 lands on the foot of the height, Y 4500. The pile is
// drawn down to its connection, its length still at X_T − 380; the chain stands below it. The
// piles 4 m (437 units) apart leave the connection's dimension the column beside its pile: its
// arrow 20 left of the pile, its tick from 35 to 5 left, its text's edge 30 left; the level
// stands right of the pile on its line, as usual, since no pile stands in its way.
TEST(ConditionFigure, ConnectionBelowTheFigureDepth) {
  TempJobDir dir;
  KuihanReport s = two_pile_state(1);
  s.counts.connected = 1;
  s.connected_sections[0] = {{1, -30.0, 9.0, 223.7, 173400.0, 4334.0, 1},
                             {0, -12.0, 9.0, 223.7, 173400.0, 4334.0, 1}};
  const std::vector<std::string> lines = figure_of(s);
  const Fitted f{-30.0};
  ASSERT_EQ(f.y(-30.0), 4500);
  const int x = f.x(2.0);
  ASSERT_FALSE(f.moved);
  EXPECT_TRUE(has_line(lines, format("L %4d %4d %4d 4500 0 2", x, f.y(0.0) - 25, x)));
  EXPECT_TRUE(has_line(lines, format("Y %4d %4d %4d %4d   50   30 2", f.x(0.0) - 380, f.y(0.0),
                                     f.x(0.0) - 380, f.y(-20.0))));
  EXPECT_TRUE(has_line(lines, format("L %4d 4500 %4d 4500 0 1", x - 35, x - 5)));
  EXPECT_TRUE(has_line(lines, format("Y %4d %4d %4d 4500   50   30 2", x - 20, f.y(0.0), x - 20)));
  EXPECT_TRUE(
      has_line(lines, format("K %4d %4d   60   60 90 2", x - 30, (f.y(0.0) + 4500) / 2 + 90)));
  EXPECT_TRUE(has_line(lines, format("L %4d 4500 %4d 4500 0 1", x + 20, x + 260)));
  EXPECT_TRUE(has_line(lines, " -30.000"));
  EXPECT_TRUE(has_line(lines, "30.000"));
  // The chain below the connection: the extension lines reach Y 4900, the arrows lie at 4730.
  EXPECT_TRUE(has_line(lines, format("L %4d %4d %4d 4900 0 1", f.x(0.0), f.y(0.0) + 20, f.x(0.0))));
  EXPECT_TRUE(has_line(lines, format("Y %4d 4730 %4d 4730   50   30 2", f.x(0.0), f.x(1.0))));
}

// Three piles 2 m (318 units) apart, at 2, 4 and 6 m, 20 m long: the first two joined at −12, the
// third at −11.5. A line from the right of the third pile to the first two would cross it, so
// " -12.000" stands left of the first pile: beyond its dimensions' column (60 + 60 + 10), and
// past the outline's extension line at x = 0 that it would meet there, its printed part (210
// wide) ending 15 before it. " -11.500" stands right of the third pile as usual.
TEST(ConditionFigure, ConnectionLevelsOnTheSideFreeOfOtherPiles) {
  TempJobDir dir;
  KuihanReport s = two_pile_state(1);
  s.counts.connected = 1;
  s.pile_specs.piles.push_back(s.pile_specs.piles[1]);
  s.pile_depths = {20.0, 20.0, 20.0};
  s.connected_sections[0] = {{1, -12.0, 9.0, 223.7, 173400.0, 4334.0, 1},
                             {1, -12.0, 9.0, 223.7, 173400.0, 4334.0, 1},
                             {1, -11.5, 9.0, 223.7, 173400.0, 4334.0, 1}};
  const std::vector<std::string> lines = figure_of(s, {2.0, 4.0, 6.0});
  const Fitted f{-20.0};
  const auto cell_of = [&](const std::string& text) {
    int x = 0, y = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
      if (lines[k] == text) std::sscanf(lines[k - 1].c_str(), "K %d %d", &x, &y);
    }
    return std::pair{x, y};
  };
  const int y = f.y(-12.0);
  const auto [x_left, y_left] = cell_of(" -12.000");
  EXPECT_EQ(y_left, y);
  EXPECT_EQ(x_left + 30 + 210, f.x(0.0) - 15);
  // Its line runs under it to the first pile and on between the two it joins.
  EXPECT_TRUE(has_line(lines, format("L %4d %4d %4d %4d 0 1", x_left + 30, y, f.x(2.0) - 20, y)));
  EXPECT_TRUE(has_line(lines, format("L %4d %4d %4d %4d 0 1", f.x(2.0) + 20, y, f.x(4.0) - 20, y)));
  EXPECT_EQ(cell_of(" -11.500"), std::pair(f.x(6.0) + 20, f.y(-11.5)));
  // Each connection's arrow 20 left of its pile, its tick from 35 to 5 left of it.
  for (const auto& [x, level] : {std::pair{2.0, -12.0}, std::pair{6.0, -11.5}}) {
    EXPECT_TRUE(has_line(lines, format("Y %4d %4d %4d %4d   50   30 2", f.x(x) - 20, f.y(0.0),
                                       f.x(x) - 20, f.y(level))));
    EXPECT_TRUE(has_line(
        lines, format("L %4d %4d %4d %4d 0 1", f.x(x) - 35, f.y(level), f.x(x) - 5, f.y(level))));
  }
}

}  // namespace

// The angle text of the point (1000, 2000), 270 wide ("ζ=60.0°", nine bytes of 30): right of the
// arc, 90 on, over its level where nothing is in the way; an upright line at 1200 through the
// places nearer takes it along its level to start on that line (110 on; the nearest place left
// of the point, ending on the line at 930, lies 160 off); levels 10 over and under its own take
// the places over and under it, so it straddles its level (foot 30 under it), its own level's line
// broken for it.
TEST(ConditionFigure, AngleTextPlaces) {
  struct Case {
    std::vector<fig_segment> lines;
    std::vector<int> levels;
    int x, base;
  };
  const fig_segment own_level{0.0, 2000.0, 3800.0, 2000.0};
  const Case cases[] = {
      {{}, {2000}, 1090, 2000},
      {{{1200.0, 1000.0, 1200.0, 3000.0}}, {2000}, 1200, 2000},
      {{own_level}, {1990, 2000, 2010}, 1090, 2030},
  };
  for (const Case& c : cases) {
    const angle_place p = place_angle_text(1000, 2000, 60.0, c.lines, {}, c.levels);
    EXPECT_EQ(std::pair(p.x, p.base), std::pair(c.x, c.base));
  }
}
