#include "moment_labels.h"

#include <gtest/gtest.h>

#include "report/text_placement.h"

namespace {

// A fixed-head curve with its extreme at (1700, 2500), 350 left of the zero axis at 2050: two
// straight arms back toward the axis, 200 across for 1200 down. "Max=-30.777(kN･m)" is 510 wide:
// beside the point toward the axis it would run 220 past the axis.
MomentDrawing drawing() {
  MomentDrawing d;
  d.curves[1] = {{1900, 1300}, {1700, 2500}, {1900, 3700}};
  d.axis_x = 2050;
  d.top = 1250;
  d.lines = {{2050, 850, 2050, 5950}, {250, 1300, 3850, 1300}};
  return d;
}

std::array<MaximumLabel, 2> maxima(const MomentDrawing& d) {
  std::array<MaximumLabel, 2> l{{{1, {1700, 2500}, -30.777, {}}, {2, {600, 4500}, -10.0, {}}}};
  place_maximum_labels(l, d);
  return l;
}

TEST(MaximumLabels, NextToTheAxisTheLabelTurnsOutward) {
  const MaximumLabel l = maxima(drawing())[0];
  // Its underline from the point 600 leftward, the text ending 60 short of the point.
  EXPECT_EQ(l.at.tx, 1700 - 570);
  EXPECT_EQ(l.at.uy, 2500);
  EXPECT_EQ(label_lines(l.p, l.at), (std::vector<std::array<int, 4>>{{1700, 2500, 1100, 2500}}));
}

// Another curve down x = 1200 runs through the outward place: the label stands above or below,
// between that curve and its own, on a leader from its point that crosses neither.
TEST(MaximumLabels, BetweenTwoCurvesTheLabelStandsOffOnALeader) {
  MomentDrawing d = drawing();
  d.curves[2] = {{1200, 1300}, {1200, 3700}};
  const MaximumLabel l = maxima(d)[0];
  const fig_ipoint cell = label_cell(l.at);
  const int left = cell.x;
  const int right = cell.x + 510;
  const int top = cell.y - 60;
  EXPECT_NE(l.at.uy, 2500);
  EXPECT_GT(left, 1200);
  // Left of its own curve's arm over the text's rows: x = 1700 + 200·|y − 2500|/1200.
  const int nearest_row = l.at.uy < 2500 ? cell.y : top;
  EXPECT_LT(right, 1700 + 200 * std::abs(nearest_row - 2500) / 1200);
  const std::vector<std::array<int, 4>> lines = label_lines(l.p, l.at);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ((std::array<int, 2>{lines[0][0], lines[0][1]}), (std::array<int, 2>{1700, 2500}));
  EXPECT_EQ(lines[0][3], l.at.uy);
  EXPECT_GE(lines[0][2], left);
  EXPECT_LE(lines[0][2], right);
  // A short leader: the nearest such place is a few lines off.
  EXPECT_LT(std::abs(l.at.uy - 2500), 600);
}

// A curve down x = 1125, 5 short of where the outward place's text would start (x 1130): on paper
// it touches the text. The label stands elsewhere, its text 10 or more off that curve.
TEST(MaximumLabels, ACurveTouchingTheTextSendsTheLabelElsewhere) {
  MomentDrawing d = drawing();
  d.curves[2] = {{1125, 2300}, {1125, 2480}};
  const MaximumLabel l = maxima(d)[0];
  const fig_ipoint cell = label_cell(l.at);
  EXPECT_NE(cell.x, 1130);
  if (cell.y > 2300 - 10 && cell.y - 60 < 2480 + 10) {
    EXPECT_TRUE(cell.x >= 1125 + 10 || cell.x + 510 <= 1125 - 10) << cell.x;
  }
}

// A curve drawn in short segments from interpolated values (x = 1529 + ⌈(y − 2135)²/1600⌉, every 8
// down) passes a hair beside the computed maximum (1530, 2137): at its level 0.75 left of it, as
// rounding leaves it. Toward the axis the text (510 wide, 10 off either side) does not fit in what
// the curve leaves; the outer place is struck by another curve, x = y − 1050, which leaves room
// left of the own curve only some lines up. The label stands off there on a short leader that
// leaves the point without crossing its own curve (a steep one meets it more than a unit from the
// point).
int own_x(int y) {
  return 1529 + ((y - 2135) * (y - 2135) + 1599) / 1600;
}

TEST(MaximumLabels, BesideTheAxisTheLeaderLeavesItsPointClearOfItsCurve) {
  MomentDrawing d = drawing();
  d.curves[1].clear();
  for (int y = 1303; y <= 3703; y += 8) d.curves[1].push_back({own_x(y), y});
  d.curves[2] = {{400, 1450}, {1600, 2650}};
  std::array<MaximumLabel, 2> l{{{1, {1530, 2137}, -57.776, {}}, {2, {600, 4500}, -10.0, {}}}};
  place_maximum_labels(l, d);
  const fig_ipoint cell = label_cell(l[0].at);
  EXPECT_NE(l[0].at.uy, 2137);
  EXPECT_GE(cell.x, cell.y - 1050 + 10);
  // Left of its own curve over the text's rows, and so well off the axis.
  EXPECT_LE(cell.x + 510, own_x(l[0].at.uy < 2137 ? cell.y : cell.y - 60) - 10);
  const std::vector<std::array<int, 4>> lines = label_lines(l[0].p, l[0].at);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ((std::array<int, 2>{lines[0][0], lines[0][1]}), (std::array<int, 2>{1530, 2137}));
  EXPECT_LT(std::abs(l[0].at.uy - 2137), 600);
  // Straight, or level first and then up or down: no part of it through its curve.
  for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
    const auto& [x1, y1, x2, y2] = lines[n];
    const fig_segment leader{1.0 * x1, 1.0 * y1, 1.0 * x2, 1.0 * y2};
    for (std::size_t k = 0; k + 1 < d.curves[1].size(); ++k) {
      const fig_ipoint a = d.curves[1][k];
      const fig_ipoint b = d.curves[1][k + 1];
      EXPECT_FALSE(runs_through(leader, {1.0 * a.x, 1.0 * a.y, 1.0 * b.x, 1.0 * b.y})) << a.y;
    }
  }
}

// Nowhere clear: a curve down the whole figure 10 left of the point cuts every leader to the left,
// and right of it the axis leaves no room. The label stays beside its point on the outer side,
// never across the axis.
TEST(MaximumLabels, WhereNothingIsClearTheLabelStaysOffTheAxis) {
  MomentDrawing d = drawing();
  d.curves[2] = {{1690, 1000}, {1690, 6200}};
  std::array<MaximumLabel, 2> l{{{1, {1700, 2500}, -30.777, {}}, {2, {600, 4500}, -10.0, {}}}};
  place_maximum_labels(l, d);
  EXPECT_EQ(l[0].at.uy, 2500);
  EXPECT_LE(label_cell(l[0].at).x + 510, 2050 - 10);
}

// A maximum 600 right of the frame's left side (x 100), another curve down x = 1000 through the
// place toward the axis: the outer place's underline would end on the frame, which reads as the
// line it leads from. The label stands elsewhere, all its lines a hair or more inside the frame.
TEST(MaximumLabels, TheLabelsLinesKeepOffTheFrame) {
  MomentDrawing d = drawing();
  d.curves[1] = {{900, 1300}, {700, 2500}, {900, 3700}};
  d.curves[2] = {{1000, 1300}, {1000, 3700}};
  std::array<MaximumLabel, 2> l{{{1, {700, 2500}, -30.777, {}}, {2, {3000, 4500}, 10.0, {}}}};
  place_maximum_labels(l, d);
  EXPECT_GE(label_cell(l[0].at).x, 110);
  for (const auto& [x1, y1, x2, y2] : label_lines(l[0].p, l[0].at)) {
    EXPECT_GE(std::min(x1, x2), 110);
    EXPECT_LE(std::max(x1, x2), 1000 - 10);
  }
}

}  // namespace
