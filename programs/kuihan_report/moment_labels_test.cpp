#include "moment_labels.h"

#include <gtest/gtest.h>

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

}  // namespace
