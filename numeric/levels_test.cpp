/*
 * Checks integer powers over a table of cases, and levels against depths in both directions.
 */
#include "levels.h"

#include <gtest/gtest.h>

TEST(IntPower, TableOfCases) {
  struct Case {
    double x;
    int n;
    double expected;
  };
  // Power 0 gives 1 even for base 0, and 2.0 to the -2 is 1 / 4 = 0.25.
  const Case cases[] = {{7.5, 0, 1.0}, {0.0, 0, 1.0},     {2.0, -2, 0.25}, {-3.0, 3, -27.0},
                        {1.1, 1, 1.1}, {2.0, 10, 1024.0}, {-2.0, 4, 16.0}, {10.0, -3, 0.001}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(int_power(c.x, c.n), c.expected) << c.x << "^" << c.n;
}

TEST(Levels, DepthBelowTheReferenceLevel) {
  EXPECT_DOUBLE_EQ(level_to_depth(3.5, 3.5), 0.0);
  EXPECT_DOUBLE_EQ(level_to_depth(3.5, 5.0), -1.5);  // above the reference: negative depth
  EXPECT_DOUBLE_EQ(level_to_depth(3.5, -8.0), 11.5);
  EXPECT_DOUBLE_EQ(depth_to_level(3.5, level_to_depth(3.5, -8.25)), -8.25);
}
