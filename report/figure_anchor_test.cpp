#include "figure_anchor.h"

#include <gtest/gtest.h>

// A box on the line through a span's ends, or through a strip's side, lies as far from it as the
// gap between them along that line: a text does not stand "on" a strip far down the zero line.
TEST(FigureAnchor, DistanceAlongTheLineOfASideIsTheGap) {
  const page_box box{1900.0, -60.0, 2000.0, 0.0};
  EXPECT_DOUBLE_EQ(anchor_distance(anchor_span({0.0, 0.0}, {100.0, 0.0}), box).first, 1800.0);
  const fig_anchor strip = anchor_region({{0.0, 0.0}, {100.0, 0.0}, {100.0, 50.0}, {0.0, 50.0}});
  EXPECT_DOUBLE_EQ(anchor_distance(strip, box).first, 1800.0);
  // Meeting the side, or reaching over it, is no distance at all.
  EXPECT_EQ(anchor_distance(strip, {90.0, -60.0, 190.0, 0.0}).first, 0.0);
  EXPECT_EQ(anchor_distance(anchor_span({0.0, 0.0}, {100.0, 0.0}), {-50.0, -60.0, 50.0, 0.0}).first,
            0.0);
  // A level has no ends.
  EXPECT_EQ(anchor_distance(anchor_level({0.0, 0.0}, {100.0, 0.0}), box).first, 0.0);
}
