// The pile layout and arrangement figures on a 6 m × 2.5 m outline: k = min(2500/6, 1000/2.5)
// = 400 about the centre (3.0, 1.75), so a world point (x, y) lands on
// X = (x − 3)·400 + 1850, Y = (1.75 − y)·400 + 600, and the origin (0, 0.5) on (650, 1100).
#include "layout_figures.h"

#include <gtest/gtest.h>

#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

SikSuperstructure outline() {
  SikSuperstructure s;
  s.points = {{0.0, 0.5}, {6.0, 0.5}, {6.0, 3.0}, {0.0, 3.0}};
  s.blocks = {{{0, 1, 2, 3}, 3.0, 1.75}};
  s.extra = {2, 0};  // the last entry is the origin
  return s;
}

int fx(double x) {
  return static_cast<int>((x - 3.0) * 400.0 + 1850.0);
}

TEST(LayoutFigures, TransformAndOutline) {
  const LayoutTransform t = layout_transform(outline());
  EXPECT_DOUBLE_EQ(t.k, 400.0);
  EXPECT_EQ(t.page_lines(200), (1000 + 600) / 100);
  // The outline's bottom at 1100: 600 below it take 17 lines.
  EXPECT_EQ(t.page_lines(600), 17);
  const fig_point o = t.map(0.0, 0.5);
  EXPECT_DOUBLE_EQ(o.x, 650.0);
  EXPECT_DOUBLE_EQ(o.y, 1100.0);
}

TEST(LayoutFigures, PileLayoutDimensions) {
  TempJobDir dir;
  SikPileConstants specs;
  for (double l : {0.0, 1.5, 4.5}) specs.piles.push_back({20.0, {5.0, 5.0}, l, 0.0, 1, l});
  write_pile_layout_figure(outline(), specs);
  const std::vector<std::string> lines = lines_of(read_job_file("KUITEI.PZK"));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "KUITEI.PZK  杭の定型図面");
  EXPECT_EQ(lines[1], "46  16");
  // The outline's four sides, last back to first.
  EXPECT_EQ(lines[2], "L  650 1100 3050 1100 0 2");
  EXPECT_EQ(lines[5], "L  650  100  650 1100 0 2");
  // The origin mark points at (650, 1100).
  EXPECT_TRUE(has_line(lines, "Y  530 1010  650 1100   50   30 1"));
  EXPECT_TRUE(has_line(lines, "L  530 1010  320 1010 0 1"));
  EXPECT_TRUE(has_line(lines, "K  350  998   60   60 0 2"));
  // Dimension lines 50 units apart below the origin; a row at the origin has length 0 (count 3).
  EXPECT_TRUE(has_line(lines, "Y  650 1150  650 1150   50   30 3"));
  EXPECT_TRUE(has_line(lines, format("Y  650 1200 %4d 1200   50   30 2", fx(1.5))));
  EXPECT_TRUE(has_line(lines, format("Y  650 1250 %4d 1250   50   30 2", fx(4.5))));
  // " 1.500" (6 characters) centred: (650 + 1250)/2 − 60.
  EXPECT_TRUE(has_line(lines, "K  890 1192   40   40 0 2"));
  EXPECT_TRUE(has_line(lines, "L  650 1100  650 1250 0 1"));
  EXPECT_TRUE(has_line(lines, format("L %4d 1075 %4d 1250 3 2", fx(4.5), fx(4.5))));
  EXPECT_TRUE(has_line(lines, format("K %4d 1075   60   60 0 2", fx(4.5) - 60)));
  EXPECT_EQ(lines.back(), "P3");
}

// x = (MR − MD)/V as the record holds it; spans of 150 units or less are plain lines.
struct ArrangementCase {
  double mr;
  double h;
  std::string x_dimension;
  std::string resultant;
  std::string v_label;
};

class Arrangement : public testing::TestWithParam<ArrangementCase> {};

TEST_P(Arrangement, DimensionsAndResultant) {
  const ArrangementCase& ac = GetParam();
  TempJobDir dir;
  SikEccentricity e;
  e.positions = {0.0, 4.5};
  e.values = {3.0, ac.mr, 0.0, 1000.0, ac.h, ac.mr / 1000.0, 0.0, 0.0};
  {
    TextWriter out;
    out.create_or_fatal("KUIH1000.PDT");
    write_pile_arrangement_figure(out, outline(), e, 1);
    out.close();
  }
  EXPECT_EQ(read_job_file("KUIH1000.PDT"), "$0                  KU_KGR01.PZK\n");
  const std::vector<std::string> lines = lines_of(read_job_file("KU_KGR01.PZK"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "KU_KGR01.PZK");
  EXPECT_TRUE(has_line(lines, ac.x_dimension)) << ac.x_dimension;
  // g = 3.0: 1200 units, an arrow at Yo + 180 + 10.
  EXPECT_TRUE(has_line(lines, format("Y  650 1290 %4d 1290   50   30 2", fx(3.0))));
  EXPECT_TRUE(has_line(lines, "L  650 1110  650 1308 0 2"));
  // The pile row at distance 0 stands on the origin.
  EXPECT_TRUE(has_line(lines, "L  650 1075  650 1350 3 2"));
  EXPECT_TRUE(has_line(lines, ac.resultant)) << ac.resultant;
  EXPECT_TRUE(has_line(lines, ac.v_label)) << ac.v_label;
}

// x = 0.3 m: 120 units, a plain line; x = 2.6 m: 1040 units, an arrow. The force starts at the
// top of the outline (Y 100), above the middle of R and the outline's right end (3050) for H ≥ 0,
// of R and the origin for H < 0.
INSTANTIATE_TEST_SUITE_P(Cases, Arrangement,
                         testing::Values(ArrangementCase{300.0, 200.0, "L  650 1200  770 1200 0 2",
                                                         "Y 1910  100  770 1100   50   30 1",
                                                         "K 1910  630   60   60 0 2"},
                                         ArrangementCase{300.0, -200.0, "L  650 1200  770 1200 0 2",
                                                         "Y  710  100  770 1100   50   30 1",
                                                         "K  650  630   60   60 0 2"},
                                         ArrangementCase{2600.0, 200.0,
                                                         "Y  650 1200 1690 1200   50   30 2",
                                                         "Y 2370  100 1690 1100   50   30 1",
                                                         "K 2370  630   60   60 0 2"}));

}  // namespace
