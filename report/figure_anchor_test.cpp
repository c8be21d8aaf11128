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

// A box from 100 to 120 (centre 110) and levels: the edges decide where they differ by more than
// the margin 2, else the centres; as near as its own reads as either's.
TEST(FigureAnchor, ReadsAsOwnByTheEdgeThenTheCentre) {
  const page_box box{0.0, 100.0, 50.0, 120.0};
  const auto level = [](double y) { return anchor_level({0.0, y}, {1.0, y}); };
  struct Case {
    double own_y, other_y;
    bool own;
  };
  for (const Case c : {Case{95.0, 130.0, true},     // edges 5 and 10
                       Case{95.0, 123.0, false},    // edges 5 and 3: within 2, centres 15 and 13
                       Case{95.0, 122.0, false},    // edges 5 and 2
                       Case{95.0, 92.0, true},      // edges 5 and 8
                       Case{95.0, 94.0, false},     // edges 5 and 6 within 2, centres 15 and 16
                       Case{105.0, 101.0, true},    // both across it: centres 5 and 9
                       Case{105.0, 108.0, false},   // centres 5 and 2
                       Case{105.0, 106.0, false}})  // centres 5 and 4
    EXPECT_EQ(reads_as_own(level(c.own_y), level(c.other_y), box, 2.0), c.own)
        << c.own_y << " " << c.other_y;
}
