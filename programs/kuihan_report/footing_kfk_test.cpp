// The allowable-stress joint pages: the fixed drawing as the command list gives it, the pull-out
// pile, the checks at equality, the edge table and the "$E" at the end.
#include "footing_kfk.h"

#include <gtest/gtest.h>

#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

TEST(FootingKfk, DrawingAsListed) {
  TempJobDir dir;
  draw_kfk_zu();
  std::string expected = "KFK_ZU.PZK  杭の定型図面\n46  15\n";
  const int outline[22][4] = {
      {500, 200, 2000, 200},    {500, 1000, 1000, 1000}, {1030, 1000, 1470, 1000},
      {1500, 1000, 2000, 1000}, {1000, 1300, 1000, 500}, {1000, 500, 1030, 500},
      {1030, 500, 1030, 1300},  {970, 550, 1000, 550},   {970, 550, 970, 650},
      {970, 650, 1000, 650},    {970, 700, 1000, 700},   {970, 700, 970, 800},
      {970, 800, 1000, 800},    {1500, 550, 1530, 550},  {1530, 550, 1530, 650},
      {1500, 650, 1530, 650},   {1500, 700, 1530, 700},  {1530, 700, 1530, 800},
      {1500, 800, 1530, 800},   {1470, 1300, 1470, 500}, {1470, 500, 1500, 500},
      {1500, 500, 1500, 1300}};
  for (const auto& l : outline)
    expected += format("L %4d %4d %4d %4d 0 2\n", l[0], l[1], l[2], l[3]);
  expected +=
      "L  500  100  500 1100 3 2\nL 2000  100 2000 1100 3 2\nL  900 1300 1600 1300 3 2\n"
      "L 2020  200 2320  200 0 2\nL 1520  500 2320  500 0 2\nY 2300  200 2300  500 30 20 2\n"
      "K 2300  400   80   80     0 2\nｈ\n"
      "L 2020 1000 2320 1000 0 2\nY 2300  500 2300 1000 30 20 2\nK 2300  800   80   80     0 "
      "2\nｌ\n"
      "L  680  800  950  800 0 2\nY  700  800  700 1000 30 20 2\nK  600  950   80   80     0 "
      "2\nht\n"
      "L 1000 1320 1000 1420 0 2\nL 1500 1320 1500 1420 0 2\nY 1000 1400 1500 1400 30 20 2\n"
      "K 1200 1500   80   80     0 2\nＤ\n";
  EXPECT_EQ(read_job_file("KFK_ZU.PZK"), expected);
}

SikJointAsd joint(int direction, int edge) {
  SikJointAsd j;
  j.direction = direction;
  j.edge_flag = edge;
  j.stresses = {5.4, 3.0, 5.4};  // σcv equal to σca
  j.shear = {0.9, 1.2, 0.9, 0.45};
  j.forces = {800.0, 50.0, 120.0};
  j.geometry = {0.1, 0.8, 0.3, 0.25};
  return j;
}

std::vector<std::string> chapter(int cases) {
  KuihanReport state;
  state.counts = {cases, 2, 0};
  std::vector<KfkCaseRecord> kfk;
  for (int c = 0; c < cases; ++c) kfk.push_back({c, {joint(1, 0), joint(2, 1)}});
  write_footing_chapter_kfk(state, kfk);
  EXPECT_EQ(state.chapter_counter, 1);
  return lines_of(read_job_file("KUIH6000.PDT"));
}

TEST(FootingKfk, ChecksAndPullOut) {
  TempJobDir dir;
  const auto l = chapter(2);
  EXPECT_EQ(l.back(), "$E");
  // The pull-out pile's force is printed negative among the head forces.
  EXPECT_EQ(count_line(l, "01      -800.000"), 2);
  EXPECT_EQ(count_line(l, "$0  CW_KFK03.PFM") + count_line(l, "$1  CW_KFK03.PFM"), 2);
  // σcv equal to σca and τv equal to τa pass.
  EXPECT_EQ(count_line(l, "05  ≦ "), 2);
  EXPECT_EQ(count_line(l, "11  OK "), 2);
  // Only the pile at the edge gets the horizontal punching table; each case begins with its
  // heading.
  EXPECT_EQ(count_line(l, "$0  CW_KFK05.PFM"), 2);
  EXPECT_EQ(count_line(l, "$M1 常  時"), 1);
  EXPECT_EQ(count_line(l, "$M1 地震時"), 1);
  // ht of the pull-out pile only: the push-in pile's column 04 is the dash.
  EXPECT_EQ(count_line(l, "04  ────"), 1);
  EXPECT_EQ(count_line(l, "04       300"), 1);
}

}  // namespace
