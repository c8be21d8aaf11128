// Allowable stresses by grade and slenderness, stresses and the check ratio.
#include "stress.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Area 0.03 and section modulus 0.005 are fixed, so a case sets its stresses through N and M
// alone; left at zero they give an unloaded section that exercises just the allowables.
StressEntry entry(double lambda, double n = 0.0, double m = 0.0) {
  StressEntry e;
  e.lambda = lambda;
  e.n = n;
  e.m = m;
  e.a = 0.03;
  e.z = 0.005;
  return e;
}

TEST(PileStress, AllowableStressesByGradeAndSlenderness) {
  // 92 and 93 lie on either side of the change from the straight-line reduction to the hyperbolic
  // formula; 18 still has the full 140.
  std::vector<StressEntry> e = {entry(18.0), entry(92.0), entry(93.0)};
  e[1].pile = 0;
  pile_stress(0, e, {1});
  EXPECT_DOUBLE_EQ(e[0].sigma_ca, 140000.0);
  EXPECT_DOUBLE_EQ(e[1].sigma_ca, 79000.0);  // round(140 − 0.82 · 74)
  EXPECT_DOUBLE_EQ(e[2].sigma_ca, 78000.0);  // round(1200000 / (8649 + 6700))
  EXPECT_DOUBLE_EQ(e[0].sigma_ta, 140000.0);
  std::vector<StressEntry> other = {entry(10.0), entry(50.0)};
  pile_stress(0, other, {2});
  EXPECT_DOUBLE_EQ(other[0].sigma_ca, 185000.0);
  // 185 − 34 · 1.2 = 144.2 rounds to 144 N/mm², which is 144000 kN/m²; `table` holds N/mm².
  EXPECT_DOUBLE_EQ(other[1].sigma_ca, 1000.0 * std::round(185.0 - 34.0 * 1.2));
  EXPECT_DOUBLE_EQ(other[0].table[1], 185.0);
  std::vector<StressEntry> seismic = {entry(18.0), entry(93.0)};
  pile_stress(1, seismic, {1});
  EXPECT_DOUBLE_EQ(seismic[0].sigma_ta, 210000.0);
  EXPECT_DOUBLE_EQ(seismic[1].sigma_ca, 1.5 * 78000.0);
}

TEST(PileStress, StressesAndRatio) {
  // N/A = 1500 / 0.03 = 50000 kN/m² (50 N/mm²), M/Z = 400 / 0.005 = 80000 (80 N/mm²).
  std::vector<StressEntry> e = {entry(18.0, 1500.0, 400.0), entry(18.0), entry(18.0, 3000.0, 50.0)};
  pile_stress(0, e, {1});
  EXPECT_DOUBLE_EQ(e[0].sigma_c, 50000.0);
  EXPECT_DOUBLE_EQ(e[0].sigma_b, 80000.0);
  // Bending less axial compression: 80000 − 50000.
  EXPECT_DOUBLE_EQ(e[0].sigma_t, 30000.0);
  EXPECT_DOUBLE_EQ(e[0].ratio, std::round((50.0 / 140.0 + 80.0 / 140.0) * 1000.0) / 1000.0);
  EXPECT_DOUBLE_EQ(e[1].ratio, 0.0);  // N = M = 0
  // Compression of 100000 outweighs bending of 10000, so no edge is in tension and the field holds
  // this tiny positive figure instead of zero.
  EXPECT_DOUBLE_EQ(e[2].sigma_t, 1.0e-38);
  // A welded joint of efficiency 80 divides both allowables by 0.8.
  std::vector<StressEntry> joint = {entry(18.0, 1500.0, 400.0)};
  joint[0].joint_flag = 1;
  // The efficiency is a percentage: 80 lowers the allowable from 140 to 112, so the ratio rises
  // from 0.929 to 130 / 112 = 1.161.
  joint[0].efficiency = 80.0;
  pile_stress(0, joint, {1});
  EXPECT_DOUBLE_EQ(joint[0].ratio,
                   std::round((50.0 / (0.8 * 140.0) + 80.0 / (0.8 * 140.0)) * 1000.0) / 1000.0);
}

}  // namespace
