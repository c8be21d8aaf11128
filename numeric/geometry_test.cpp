/*
 * Checks the geometry routines against values worked out by hand, at the bounds where they change
 * their method, and on random line pairs. The cases that end the run rely on fatal throwing a
 * FatalError, which lets the test read the message.
 */
#include "geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/frame.h"

namespace {

constexpr double kPi = 3.141592653589793;

// An offset from the start point with the length and direction it must give.
struct DistAngleCase {
  double dx, dy, dist, angle;
};

class DistAngle : public ::testing::TestWithParam<DistAngleCase> {};

TEST_P(DistAngle, LengthAndDirectionInZeroToTwoPi) {
  const DistAngleCase& c = GetParam();
  // Neither result can be negative, so a value left unwritten would fail.
  double dist = -1.0, angle = -1.0;
  // A start point away from the origin shows that the differences are used, not the end point
  // itself.
  dist_angle(2.0, -3.0, 2.0 + c.dx, -3.0 + c.dy, dist, angle);
  EXPECT_NEAR(dist, c.dist, 1e-12);
  EXPECT_NEAR(angle, c.angle, 1e-12);
}

// The table covers directions in which atan2 is negative, such as (0, -1), expected at 1.5 pi. The
// last row adds up to 0.000039, just under the bound, though both offsets count.
INSTANTIATE_TEST_SUITE_P(Table, DistAngle,
                         ::testing::Values(DistAngleCase{3.0, 4.0, 5.0, std::atan2(4.0, 3.0)},
                                           DistAngleCase{0.0, -1.0, 1.0, 1.5 * kPi},
                                           DistAngleCase{-1.0, 0.0, 1.0, kPi},
                                           DistAngleCase{1.0, -1.0, std::sqrt(2.0), 1.75 * kPi},
                                           // Within 0.00004 the points are one point.
                                           DistAngleCase{0.00001, 0.0, 0.0, 0.0},
                                           DistAngleCase{0.0, -0.00001, 0.0, 0.0},
                                           DistAngleCase{0.00002, 0.000019, 0.0, 0.0}));

TEST(InterpLinear, OnAndBeyondTheSegment) {
  double y = 0.0;
  // The slope is 5 per unit: 10 + 1 x 5 = 15 inside the segment, 10 + 4 x 5 = 30 and 10 - 2 x 5 =
  // 0 outside it.
  interp_linear(1.0, 10.0, 3.0, 20.0, 2.0, y);
  EXPECT_DOUBLE_EQ(y, 15.0);
  interp_linear(1.0, 10.0, 3.0, 20.0, 5.0, y);
  EXPECT_DOUBLE_EQ(y, 30.0);
  interp_linear(1.0, 10.0, 3.0, 20.0, -1.0, y);
  EXPECT_DOUBLE_EQ(y, 0.0);
}

TEST(InterpLinear, VerticalSegmentWithOneValueGivesIt) {
  double y = 0.0;
  interp_linear(2.0, 7.5, 2.0, 7.5, 9.0, y);
  EXPECT_DOUBLE_EQ(y, 7.5);
  // The values differ by 9e-7, within 1e-6, and the first one is returned.
  interp_linear(2.0, 7.5, 2.0, 7.5000009, 9.0, y);
  EXPECT_DOUBLE_EQ(y, 7.5);
}

TEST(InterpLinear, VerticalSegmentWithTwoValuesEndsTheRun) {
  double y = 0.0;
  try {
    // Here the gap is 2e-6, over the bound, so control must not reach FAIL.
    interp_linear(2.0, 7.5, 2.0, 7.500002, 9.0, y);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message,
              "(ERROR)-一次補間の計算で\nx1 = 2.000000  y1 = 7.500000  なので計算できません.\n"
              "x2 = 2.000000  y2 = 7.500002\n\n");
  }
}

TEST(LineIntersection, HorizontalAndVerticalCrossExactly) {
  double x = 0.0, y = 0.0;
  // The first line is horizontal at y = 2.5 and the second vertical at x = 1.25, so the two use
  // different forms of the equation.
  line_intersection(-4.0, 2.5, 0.0, 1.25, -7.0, kPi / 2.0, x, y);
  EXPECT_DOUBLE_EQ(x, 1.25);
  EXPECT_DOUBLE_EQ(y, 2.5);
  // sin(pi) and cos(3*pi/2) are not exactly 0 in floating point.
  line_intersection(1.25, -7.0, 1.5 * kPi, -4.0, 2.5, kPi, x, y);
  EXPECT_NEAR(x, 1.25, 1e-14);
  EXPECT_NEAR(y, 2.5, 1e-14);
}

TEST(LineIntersection, TheFormChangesAtACosineOf017) {
  // No double angle has a cosine of exactly 0.17; the bound is strict, so 0.17 itself would fall
  // to the x-of-y form like everything steeper.
  EXPECT_EQ(line_coefficients(1.0, 2.0, std::acos(0.1701)).b, 1.0);
  // A negative cosine tests that the bound is applied to its absolute value.
  EXPECT_EQ(line_coefficients(1.0, 2.0, std::acos(-0.1701)).b, 1.0);
  const LineCoefficients steep = line_coefficients(1.0, 2.0, std::acos(0.1699));
  EXPECT_EQ(steep.a, -1.0);
  EXPECT_NEAR(steep.b, 0.1699 / std::sqrt(1.0 - 0.1699 * 0.1699), 1e-12);
  // The line passes through (1, 2), so c is 1 - b x 2.
  EXPECT_NEAR(steep.c, 1.0 - steep.b * 2.0, 1e-12);
  EXPECT_EQ(line_coefficients(1.0, 2.0, std::acos(-0.1699)).a, -1.0);
}

TEST(LineIntersection, RandomPairsMeetOnBothLines) {
  // A fixed seed repeats the same pairs on every run, so a failure can be reproduced.
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
  std::uniform_real_distribution<double> direction(0.0, 2.0 * kPi);
  int checked = 0;
  // Skipped pairs do not count; the loop goes on until 500 have been checked.
  while (checked < 500) {
    const double x1 = coordinate(random), y1 = coordinate(random), a1 = direction(random);
    const double x2 = coordinate(random), y2 = coordinate(random), a2 = direction(random);
    if (std::fabs(std::sin(a1 - a2)) < 0.05) continue;  // nearly parallel: not for this routine
    double x = 0.0, y = 0.0;
    line_intersection(x1, y1, a1, x2, y2, a2, x, y);
    // Distance of the crossing from each line, |cross((x - x0, y - y0), direction)|.
    const double off1 = (x - x1) * std::sin(a1) - (y - y1) * std::cos(a1);
    const double off2 = (x - x2) * std::sin(a2) - (y - y2) * std::cos(a2);
    // Rounding error grows with the coordinates, and lines at a small angle may cross far away, so
    // the tolerance grows with the distance from the origin.
    const double scale = 1.0 + std::hypot(x, y);
    EXPECT_NEAR(off1, 0.0, 1e-9 * scale) << x1 << ' ' << y1 << ' ' << a1;
    EXPECT_NEAR(off2, 0.0, 1e-9 * scale) << x2 << ' ' << y2 << ' ' << a2;
    ++checked;
  }
}

TEST(LinearProperty, GrowsFromTheReferenceDepth) {
  // Cohesion 20 at depth 5, growing 2 per metre.
  EXPECT_DOUBLE_EQ(linear_property(20.0, 2.0, 5.0, 5.0), 20.0);
  // 20 + 2 x 3.5 = 27. Above the reference depth the value falls: 20 - 2 x 2 = 16.
  EXPECT_DOUBLE_EQ(linear_property(20.0, 2.0, 8.5, 5.0), 27.0);
  EXPECT_DOUBLE_EQ(linear_property(20.0, 2.0, 3.0, 5.0), 16.0);
  EXPECT_DOUBLE_EQ(linear_property(20.0, 2.0, 3.0, 0.0), 26.0);
}

}  // namespace
