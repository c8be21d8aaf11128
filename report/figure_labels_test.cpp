#include "figure_labels.h"

#include <gtest/gtest.h>

#include "figure_testing.h"

namespace {

// c = c' = 60: a label of n characters is 30n wide, its box 90 high, the leader gap 30.
TEST(FigLabelPair, AtItsOwnAnchorRightOrLeft) {
  EXPECT_EQ(
      drawn(upright_state(),
            [](page_figure& f) { fig_label_pair(f, "v", "v", 1000, 2000, 1000, 2000, 10, 0); }),
      "K 1090 1985   60   60    0 2\nv\n"
      "L 1090 2000 1390 2000 0 2\n"    // underline
      "L 1030 2000 1060 2000 0 2\n"    // leader
      "L 1060 2000 1090 2000 0 2\n");  // joint
  EXPECT_EQ(
      drawn(upright_state(),
            [](page_figure& f) { fig_label_pair(f, "v", "v", 1000, 2000, 1000, 2000, 10, 1); }),
      "K  610 1985   60   60    0 2\nv\n"
      "L  910 2000  610 2000 0 2\n"
      "L  970 2000  940 2000 0 2\n"
      "L  940 2000  910 2000 0 2\n");
}

TEST(FigLabelPair, SecondTextOnlyWhenTheTextsDiffer) {
  const std::string two = drawn(upright_state(), [](page_figure& f) {
    fig_label_pair(f, "a", "b", 100, 200, 500, 300, 4, 0);
  });
  EXPECT_EQ(two,
            "K  500  285   60   60    0 2\na\n"
            "L  500  300  620  300 0 2\n"
            "L  130  200  470  300 0 2\n"
            "L  470  300  500  300 0 2\n"
            "K  500  375   60   60    0 2\nb\n");
}

TEST(FigLabelPair, TurnsWithTheDrawing) {
  figure_state s;
  set_rotation(s, 90);
  s.page_y0 = 5900;
  const std::string text =
      drawn(s, [](page_figure& f) { fig_label_pair(f, "v", "v", 1000, 2000, 1000, 2000, 10, 0); });
  EXPECT_EQ(text.substr(0, text.find('\n')), "K 1985 4810   60   60   90 2");
}

TEST(FigLabelPlace, StacksOnlyLabelsThatOverlapTheLastOne) {
  struct Case {
    double x, y;
    int two;
    double want_y;
  };
  // The last label: x 1000 to 1300, y 1910 to 2000.
  const Case cases[] = {
      {1200, 2050, 0, 2090},  // overlaps in x, lower edge below the upper edge: stacked
      {800, 2050, 0, 2090},   // its right end reaches into the last box
      {1200, 2091, 0, 2091},  // its box starts below the last one
      {1400, 2050, 0, 2050},  // beside it
      {1200, 1950, 1, 2090},  // two texts
  };
  for (const Case& t : cases) {
    figure_state s;
    s.last_label = {1000, 1300, 2000, 1910};
    const fig_point p = fig_label_place(s, t.x, t.y, 10, t.two);
    EXPECT_EQ(p.x, t.x);
    EXPECT_EQ(p.y, t.want_y) << t.x << "," << t.y;
    EXPECT_EQ(s.last_label.x_lo, t.x);
    EXPECT_EQ(s.last_label.x_hi, t.x + 300);
    EXPECT_EQ(s.last_label.y_hi, t.want_y + (t.two ? 90 : 0));
    EXPECT_EQ(s.last_label.y_lo, t.want_y - 90);
  }
}

}  // namespace
