#include "lagrange4.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Lagrange4, ReproducesACubic) {
  EXPECT_NEAR(lagrange4({0, 1, 2, 3}, {0, 1, 8, 27}, 1.5), 3.375, 1e-12);
  // Through its own points, also unevenly spaced and in any order.
  const std::array<double, 4> xs{2.5, -1.0, 0.3, 4.0};
  std::array<double, 4> ys{};
  for (std::size_t k = 0; k < 4; ++k) ys[k] = 2 * xs[k] * xs[k] * xs[k] - xs[k] + 7;
  for (double x : {-1.0, 0.3, 1.7, 4.0})
    EXPECT_NEAR(lagrange4(xs, ys, x), 2 * x * x * x - x + 7, 1e-9);
}

TEST(Lagrange4, CoincidingAbscissasDivideByNothing) {
  // A moment table repeats a depth at a concentrated load: the parabola through the other three.
  EXPECT_NEAR(lagrange4({0, 1, 2, 2}, {0, 1, 4, 4}, 1.5), 2.25, 1e-12);
  EXPECT_NEAR(lagrange4({0, 0, 1, 1}, {3, 3, 5, 5}, 0.25), 3.5, 1e-12);  // a straight line
  EXPECT_DOUBLE_EQ(lagrange4({2, 2, 2, 2}, {6, 7, 8, 9}, 5.0), 6.0);
  EXPECT_TRUE(std::isfinite(lagrange4({1, 1 + 1e-12, 3, 4}, {1, 2, 3, 4}, 2.0)));
}
