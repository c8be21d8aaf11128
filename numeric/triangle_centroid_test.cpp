#include "triangle_centroid.h"

#include <gtest/gtest.h>

TEST(TriangleCentroid, MeanOfTheCornersRoundedToThreePlaces) {
  double x = 0, y = 0;
  triangle_centroid({0, 3, 0}, {0, 0, 3}, x, y);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 1.0);
  triangle_centroid({0, 1, 0}, {0, 0, 1}, x, y);
  EXPECT_DOUBLE_EQ(x, 0.333);
  EXPECT_DOUBLE_EQ(y, 0.333);
  // The lower triangle of a net segment from -2 to -5 with values 0 and 6.
  triangle_centroid({0, 6, 0}, {-2, -5, -5}, x, y);
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, -4.0);
}
