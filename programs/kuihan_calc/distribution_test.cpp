// Distributions along a pile: the regular points, the largest moment, the zero points and the
// half-moment depth, against Chang's closed forms.
#include "distribution.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pile_test_numbers.h"

namespace {

elm uniform_pile(double beta, double length, double protrusion, int elements) {
  elm p;
  p.tip_condition = 1;
  p.protrusion = protrusion;
  p.average_beta = beta;
  if (protrusion > 0.0) {
    p.elements.push_back({kE, 0.8, kI, protrusion, 0.0, 0.0, 0.0});
    p.first_embedded = 1;
  }
  const double l = (length - protrusion) / elements;
  for (int k = 0; k < elements; ++k) {
    p.elements.push_back({kE, 0.8, kI, l, 1000.0, beta, protrusion + k * l});
  }
  p.total_length = length;
  return p;
}

std::vector<double> regular_z(const Distribution& d) {
  std::vector<double> z;
  for (int k = 0; k < d.n; ++k) z.push_back(d.points[k].z);
  return z;
}

TEST(Distribution, RegularPoints) {
  DesignMoment design;
  const Distribution a =
      pile_distribution_chang(uniform_pile(0.3, 10.5, 2.5, 4), 0.0, 100.0, kEi, 0.0, false, design);
  EXPECT_EQ(regular_z(a), (std::vector<double>{0, 1, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 10.5}));
  ASSERT_EQ(a.points.size(), 17u);                      // and the four special entries
  EXPECT_DOUBLE_EQ(a.points[a.n + 3].z, kAbsentPoint);  // no connected pile
  const Distribution b =
      pile_distribution_chang(uniform_pile(0.3, 10.0, 0.0, 4), 0.0, 100.0, kEi, 0.0, false, design);
  EXPECT_EQ(regular_z(b), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // A 45 m pile keeps every point.
  const Distribution c =
      pile_distribution_chang(uniform_pile(0.3, 45.0, 0.0, 9), 0.0, 100.0, kEi, 0.0, false, design);
  EXPECT_EQ(c.n, 46);
}

// Chang, free head, h = 0: M(z) = -(H/β)·e^(-βz)·sin βz, largest at π/(4β).
TEST(Distribution, LargestMomentAndHalfDepthOfChang) {
  const double beta = 0.3, h_force = 100.0;
  const elm pile = uniform_pile(beta, 30.0, 0.0, 6);
  DesignMoment design;
  const Distribution d = pile_distribution_chang(pile, 0.0, h_force, kEi, 0.0, false, design);
  const double zm = M_PI / (4.0 * beta);
  EXPECT_NEAR(d.max_moment().z, zm, 1e-4);
  EXPECT_NEAR(d.max_moment().m, -0.3224 * h_force / beta, 0.0001 * h_force / beta);
  EXPECT_DOUBLE_EQ(design.m, d.max_moment().m);
  EXPECT_DOUBLE_EQ(design.z, d.max_moment().z);
  // y = (H/2EIβ³)·e^(-βz)·cos βz is first zero at π/(2β); the search stops at |y| < 5·10⁻⁷ m.
  EXPECT_NEAR(d.points[d.n + 1].z, M_PI / (2.0 * beta), 0.005);
  // The half-moment depth below the maximum, by bisection on the closed form.
  const double half = std::fabs(d.max_moment().m) / 2.0;
  double lo = zm, hi = M_PI / beta;
  for (int k = 0; k < 100; ++k) {
    const double mid = (lo + hi) / 2.0;
    const double m = (h_force / beta) * std::exp(-beta * mid) * std::sin(beta * mid);
    (m > half ? lo : hi) = mid;
  }
  EXPECT_NEAR(halp_ml_chang(0.0, h_force, kEi, pile, d, design.m / 2.0), lo, 1e-3);
}

TEST(Distribution, HeadMomentLargerThanTheSoilMoment) {
  // A fixed head: M0 = H/(2β) at the head against H/(2β)·e^(-π/2) in the soil.
  const double beta = 0.3, h_force = 100.0;
  const elm pile = uniform_pile(beta, 30.0, 0.0, 6);
  DesignMoment design;
  const double m0 = h_force / (2.0 * beta);
  const Distribution d = pile_distribution_chang(pile, -m0, h_force, kEi, 0.0, false, design);
  EXPECT_NEAR(std::fabs(d.max_moment().m), m0 * std::exp(-M_PI / 2.0), 1e-3);
  EXPECT_DOUBLE_EQ(design.z, 0.0);
  EXPECT_NEAR(std::fabs(design.m), m0, 1e-9);
}

TEST(Distribution, ZeroHeadForcesGiveZeroDesignMoment) {
  const elm pile = uniform_pile(0.3, 20.0, 0.0, 4);
  TransferWork work = pile_field_matrices(pile);
  apply_tip_condition(1, 0.0, 0.0, work);
  DesignMoment design{1.0, 1.0, 1.0};
  const Distribution d = pile_distribution(pile, work, 5.0, true, design);
  EXPECT_DOUBLE_EQ(design.m, 0.0);
  EXPECT_DOUBLE_EQ(design.z, 0.0);
  EXPECT_DOUBLE_EQ(design.m_joint, 0.0);
  EXPECT_DOUBLE_EQ(d.points[d.n + 1].z, kAbsentPoint);
  EXPECT_DOUBLE_EQ(halp_ml(pile, work, d, 0.0), 0.0);
}

// A finite pile under a head shear: the moment at Lu is the state there, and the distribution
// matches Chang's closed form for a long pile.
TEST(Distribution, FinitePileAndTheConnection) {
  const double beta = 0.3, h_force = 100.0;
  const elm pile = uniform_pile(beta, 21.0, 0.0, 21);
  TransferWork work = pile_field_matrices(pile);
  apply_tip_condition(1, 0.0, -h_force, work);
  DesignMoment design;
  const Distribution d = pile_distribution(pile, work, 4.0, true, design);
  const double m_lu = -(h_force / beta) * std::exp(-beta * 4.0) * std::sin(beta * 4.0);
  EXPECT_NEAR(design.m_joint, m_lu, 0.01 * std::fabs(m_lu));
  EXPECT_DOUBLE_EQ(d.points[d.n + 3].z, 4.0);
  EXPECT_NEAR(d.max_moment().z, M_PI / (4.0 * beta), 0.02);
}

// Semi-infinite pile, Lu and the half-moment point above the ground: there the moment is the
// cantilever's, M(z) = -H·z - M0, not the soil forms continued upward.
TEST(Distribution, ChangPointsWithinTheProtrusion) {
  const double h_force = 100.0, m0 = -1050.0;
  const elm pile = uniform_pile(0.3, 20.0, 8.0, 4);
  DesignMoment design;
  const Distribution d = pile_distribution_chang(pile, m0, h_force, kEi, 3.0, true, design);
  EXPECT_NEAR(design.m_joint, -h_force * 3.0 - m0, 1e-9);
  EXPECT_NEAR(d.points[d.n + 3].m, 750.0, 1e-9);
  EXPECT_DOUBLE_EQ(design.m, 1050.0);  // the head moment
  // |M| = 525 at z = 5.25, between the regular points 5 and 6 of the protrusion.
  EXPECT_NEAR(halp_ml_chang(m0, h_force, kEi, pile, d, design.m / 2.0), 5.25, 1e-3);
}

}  // namespace
