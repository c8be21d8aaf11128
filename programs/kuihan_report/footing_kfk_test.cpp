// The allowable-stress joint pages: the fixed drawing as the command list gives it, the pull-out
// pile, the checks at equality, the edge table and the "$E" at the end.
#include "footing_kfk.h"

#include <gtest/gtest.h>

#include "tests/job_dir.h"
#include "tests/page_fields.h"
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

// Two cases, a pile pushed in at the edge and one pulled out in the normal case, pushed in in the
// seismic one; no two slots alike. The dimensions table takes each pile's largest h and ht over
// the cases; the allowable stresses are the first pile's of the normal case.
TEST(FootingKfk, EveryFieldCarriesItsSlot) {
  TempJobDir dir;
  // direction, edge, σv σh σca, τv τh τa τat, |N| |S| |M|, L_e D h c
  const SikJointAsd n1{1,
                       1,
                       {3.21, 2.34, 5.4},
                       {0.61, 0.52, 0.9, 0.45},
                       {812.5, 51.25, 121.75},
                       {0.15, 0.8, 0.3, 0.25}};
  const SikJointAsd n2{2,
                       0,
                       {1.11, 1.87, 5.45},
                       {0.33, 0.0, 0.95, 0.47},
                       {430.125, 40.5, 88.25},
                       {0.175, 0.9, 0.35, 0.0}};
  const SikJointAsd s1{1,
                       1,
                       {4.31, 3.12, 8.1},
                       {0.71, 0.62, 1.35, 0.68},
                       {905.25, 71.5, 160.5},
                       {0.15, 0.8, 0.32, 0.25}};
  const SikJointAsd s2{1,
                       0,
                       {2.22, 1.99, 8.15},
                       {0.44, 0.0, 1.4, 0.7},
                       {520.5, 45.5, 99.75},
                       {0.175, 0.9, 0.36, 0.0}};
  KuihanReport state;
  state.counts = {2, 2, 0};
  write_footing_chapter_kfk(state, {{0, {n1, n2}}, {1, {s1, s2}}});
  const auto l = lines_of(read_job_file("KUIH6000.PDT"));
  const std::vector<FieldCase> conditions = {
      {"KFK_GAI2.PFM", 0, 1, "812.500"},
      {"KFK_GAI2.PFM", 0, 2, "51.250"},
      {"KFK_GAI2.PFM", 0, 3, "121.750"},
      {"KFK_GAI2.PFM", 1, 1, "-430.125"},
      {"KFK_GAI2.PFM", 1, 2, "40.500"},
      {"KFK_GAI2.PFM", 1, 3, "88.250"},
      {"KFK_GAI2.PFM", 2, 1, "905.250"},
      {"KFK_GAI2.PFM", 3, 1, "520.500"},
      {"KFK_GAI2.PFM", 3, 3, "99.750"},
      {"KFK_SNP2.PFM", 0, 1, "800"},
      {"KFK_SNP2.PFM", 0, 2, "150"},
      {"KFK_SNP2.PFM", 0, 3, "320"},
      {"KFK_SNP2.PFM", 0, 4, "────"},
      {"KFK_SNP2.PFM", 1, 1, "900"},
      {"KFK_SNP2.PFM", 1, 2, "175"},
      {"KFK_SNP2.PFM", 1, 3, "360"},
      {"KFK_SNP2.PFM", 1, 4, "350"},
      {"KFK_ORYK1.PFM", 0, 1, "σ$Sca$Z =     5.40 N/mm$U2$Z"},
      {"KFK_ORYK1.PFM", 0, 2, "τ$Sa$Z  =     0.90 N/mm$U2$Z"},
      {"KFK_ORYK1.PFM", 0, 3, "τ$Sat$Z =     0.45 N/mm$U2$Z"},
  };
  const std::vector<FieldCase> checks = {
      {"CW_KFK02.PFM", 0, 1, "812.500"}, {"CW_KFK02.PFM", 0, 2, "800"},
      {"CW_KFK02.PFM", 0, 3, "3.21"},    {"CW_KFK02.PFM", 0, 4, "5.40"},
      {"CW_KFK02.PFM", 0, 7, "300"},     {"CW_KFK02.PFM", 0, 8, "0.61"},
      {"CW_KFK02.PFM", 0, 9, "0.90"},    {"CW_KFK02.PFM", 1, 3, "4.31"},
      {"CW_KFK02.PFM", 1, 4, "8.10"},    {"CW_KFK02.PFM", 1, 7, "320"},
      {"CW_KFK02.PFM", 1, 8, "0.71"},    {"CW_KFK02.PFM", 1, 9, "1.35"},
      {"CW_KFK02.PFM", 2, 1, "520.500"}, {"CW_KFK02.PFM", 2, 2, "900"},
      {"CW_KFK02.PFM", 2, 7, "360"},     {"CW_KFK02.PFM", 2, 9, "1.40"},
      {"CW_KFK03.PFM", 0, 1, "430.125"}, {"CW_KFK03.PFM", 0, 2, "900"},
      {"CW_KFK03.PFM", 0, 3, "350"},     {"CW_KFK03.PFM", 0, 4, "0.33"},
      {"CW_KFK03.PFM", 0, 5, "0.47"},    {"CW_KFK04.PFM", 0, 0, "51.250"},
      {"CW_KFK04.PFM", 0, 1, "800"},     {"CW_KFK04.PFM", 0, 2, "150"},
      {"CW_KFK04.PFM", 0, 3, "121.750"}, {"CW_KFK04.PFM", 0, 4, "2.34"},
      {"CW_KFK04.PFM", 0, 5, "5.40"},    {"CW_KFK04.PFM", 1, 4, "1.87"},
      {"CW_KFK04.PFM", 1, 5, "5.45"},    {"CW_KFK04.PFM", 2, 4, "3.12"},
      {"CW_KFK04.PFM", 2, 5, "8.10"},    {"CW_KFK05.PFM", 0, 0, "51.250"},
      {"CW_KFK05.PFM", 0, 1, "250"},     {"CW_KFK05.PFM", 0, 2, "150"},
      {"CW_KFK05.PFM", 0, 3, "800"},     {"CW_KFK05.PFM", 0, 4, "0.52"},
      {"CW_KFK05.PFM", 0, 5, "0.90"},    {"CW_KFK05.PFM", 1, 4, "0.62"},
      {"CW_KFK05.PFM", 1, 5, "1.35"},
  };
  expect_fields(l, conditions);
  expect_fields(l, checks);
}

}  // namespace
