// Head springs, the group method and the design-standard method, against statics and closed forms.
#include "group.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam.h"
#include "common/frame.h"
#include "pile_test_numbers.h"
#include "springs.h"
#include "std_method.h"

namespace {

// Separate from the program's kRadPerDegree, so the statics check does not lean on the constant it
// tests.
const double kRad = M_PI / 180.0;

// Splits the embedded part into five equal elements of the same beta. A protrusion adds one
// element with beta 0 in front and moves first_embedded past it: length 20 with protrusion 4 gives
// a free element of 4 m and five of 3.2 m.
elm five_element_pile(double beta, double length, double protrusion) {
  elm p;
  p.tip_condition = 1;
  p.protrusion = protrusion;
  p.average_beta = beta;
  p.diameter = 0.8;
  p.area = 0.03;
  if (protrusion > 0.0) {
    p.elements.push_back({kE, 0.8, kI, protrusion, 0.0, 0.0, 0.0});
    p.first_embedded = 1;
  }
  for (int k = 0; k < 5; ++k) {
    p.elements.push_back({kE, 0.8, kI, (length - protrusion) / 5, 0.0, beta, 0.0});
  }
  p.total_length = length;
  return p;
}

// The springs are the inverse of the free-head flexibility of Chang's pile.
TEST(Springs, ChangIsTheInverseOfTheFreeHeadFlexibility) {
  for (double h : {0.0, 2.0, 5.5}) {
    const double beta = 0.3;
    // c11, c12 and c22 are head deflection under a unit force, the cross term, and head rotation
    // under a unit moment. Inverting the symmetric 2×2 matrix puts c22 over the determinant for K1
    // and c11 for K4.
    const double v = 1.0 + beta * h;
    const double c11 = (2.0 * v * v * v + 1.0) / (6.0 * kEi * std::pow(beta, 3));
    const double c12 = v * v / (2.0 * kEi * beta * beta);
    const double c22 = v / (kEi * beta);
    const double det = c11 * c22 - c12 * c12;
    const auto k = k124_chang(five_element_pile(beta, 20.0, h), kEi);  // K3, K4, K1, K2
    EXPECT_NEAR(k[2], c22 / det, 0.001) << h;
    EXPECT_NEAR(k[3], c12 / det, 0.002) << h;
    EXPECT_DOUBLE_EQ(k[0], k[3]);
    EXPECT_NEAR(k[1], c11 / det, 0.001) << h;
  }
  // At h = 0 the determinant shrinks to 1/(4E²I²β⁴), so K1 = 4EIβ³, K2 = 2EIβ² and K4 = 2EIβ. The
  // factors 0.027 and 0.09 are 0.3³ and 0.3².
  const auto k0 = k124_chang(five_element_pile(0.3, 20.0, 0.0), kEi);
  EXPECT_NEAR(k0[2], 4.0 * kEi * 0.027, 0.001);
  EXPECT_NEAR(k0[3], 2.0 * kEi * 0.09, 0.001);
  EXPECT_NEAR(k0[1], 2.0 * kEi * 0.3, 0.001);
}

TEST(Springs, AxialSpringInSeries) {
  // 1/Kv = h/(A·E) + Le/(a·A·E), a = 0.014·r + 0.78 for a driven pile, r = Le/D.
  const elm p = five_element_pile(0.3, 20.0, 4.0);
  // Of the 20 m, 16 are embedded, so r = 20 and a = 0.28 + 0.78 = 1.06; the 4 m above ground act
  // as a plain bar in series.
  const double a = 0.014 * (16.0 / 0.8) + 0.78;
  EXPECT_NEAR(1.0 / axial_spring(p, kE, 1, 0), 4.0 / (0.03 * kE) + 16.0 / (a * 0.03 * kE), 1e-15);
  // A short pile: r = 10.
  const elm short_pile = five_element_pile(0.3, 5.0, 0.0);
  // 5.0/0.8 is only 6.25, yet the expected factor uses 10: the ratio has a lower limit there,
  // giving 0.10 + 0.36 = 0.46.
  EXPECT_NEAR(axial_spring(short_pile, kE, 2, 1), (0.010 * 10 + 0.36) * 0.03 * kE / 5.0, 1e-6);
}

// A ki case of three piles with given springs.
KuihanState group_state(const std::vector<double>& batter, const std::vector<double>& arms) {
  KuihanState state;
  state.cal.pile_method = 1;
  state.ki_cases = {KiCase{}};
  state.models.assign(1, {});
  KiCaseModel& m = state.models[0];
  for (std::size_t i = 0; i < batter.size(); ++i) {
    PileRow row;
    row.batter = batter[i];
    row.x = arms[i];
    state.corroded.piles.push_back(row);
    // In the order K3, K4, K1, K2, with K3 equal to K2 so that the stiffness stays symmetric. The
    // values grow with i, so a mix-up between piles would upset the balance.
    m.springs.push_back({3.0e4 + 1000.0 * i, 9.0e4, 2.0e4 + 500.0 * i, 3.0e4 + 1000.0 * i});
    m.kv.push_back(4.0e5 + 1.0e4 * i);
    m.group.push_back(elm{});
  }
  // Comes last because it needs the springs, kv and arms of all piles.
  m.flexibility = group_stiffness(m, state.corroded);
  return state;
}

// The arguments run V, H, MR, MD, with the vertical load first, unlike the H, V, M order of the
// displacement equations.
LoadCase load(double v, double h, double mr, double md) {
  LoadCase lc;
  lc.v = v;
  lc.h = h;
  lc.mr = mr;
  lc.md = md;
  return lc;
}

// Turns each pile's axial and lateral force back into horizontal and vertical parts and sums them.
// The totals must equal the applied load whatever the springs are, so this checks the stiffness,
// its inverse and the back-substitution together.
TEST(GroupMethod, HeadForcesBalanceTheLoad) {
  KuihanState state = group_state({0.0, 10.0, -15.0}, {1.5, 0.0, -2.0});
  state.load_cases = {load(1150.0, 310.0, 3650.0, 540.0)};
  state.results.assign(1, {});
  kei_kuihan(state, 0);
  const LoadCase& lc = state.load_cases[0];
  EXPECT_DOUBLE_EQ(lc.m, 540.0 - 3650.0);
  double fx = 0.0, fy = 0.0, m = 0.0;
  for (int i = 0; i < 3; ++i) {
    const PileResult& p = state.results[0].piles[i];
    const double t = state.corroded.piles[i].batter * kRad;
    const double px = p.n * std::sin(t) + p.hp * std::cos(t);
    const double py = p.n * std::cos(t) - p.hp * std::sin(t);
    fx += px;
    fy += py;
    // The moment sum takes the vertical force at its arm plus the head moment. Its tolerance is
    // wider because the arms multiply the rounding of the forces.
    m += state.corroded.piles[i].x * py + p.mp;
  }
  EXPECT_NEAR(fx, 310.0, 0.01);
  EXPECT_NEAR(fy, 1150.0, 0.01);
  EXPECT_NEAR(m, lc.m, 0.02);
}

TEST(GroupMethod, OneVerticalPileAtTheOrigin) {
  KuihanState state = group_state({0.0}, {0.0});
  state.load_cases = {load(800.0, 120.0, 0.0, 45.0)};
  state.results.assign(1, {});
  kei_kuihan(state, 0);
  const PileResult& p = state.results[0].piles[0];
  EXPECT_NEAR(p.n, 800.0, 0.001);
  EXPECT_NEAR(p.hp, 120.0, 0.001);
  EXPECT_NEAR(p.mp, 45.0, 0.001);
  const auto& k = state.models[0].springs[0];  // K3, K4, K1, K2
  // The 2×2 system solved by hand: (120·9.0e4 + 3.0e4·45) / (2.0e4·9.0e4 − 3.0e4²) = 1.215e7 /
  // 9.0e8 = 0.0135.
  EXPECT_NEAR(state.load_cases[0].displacement[0],
              (120.0 * k[1] + k[3] * 45.0) / (k[2] * k[1] - k[3] * k[3]), 1e-12);
  // A pure-moment line without H and V gets no pile forces.
  state.load_cases[0] = load(0.0, 0.0, 0.0, 45.0);
  // Runs on the same state, so the 800 of the first call must also be cleared.
  kei_kuihan(state, 0);
  EXPECT_DOUBLE_EQ(state.results[0].piles[0].n, 0.0);
  EXPECT_DOUBLE_EQ(state.load_cases[0].m, 45.0);
}

// With Chang's springs at h = 0, δx = H/(2EIβ³).
TEST(GroupMethod, ChangPileDisplacement) {
  KuihanState state = group_state({0.0}, {0.0});
  state.models[0].springs[0] = k124_chang(five_element_pile(0.3, 20.0, 0.0), kEi);
  // The flexibility built by group_state belongs to the old springs and has to be recomputed after
  // the change.
  state.models[0].flexibility = group_stiffness(state.models[0], state.corroded);
  state.load_cases = {load(800.0, 120.0, 0.0, 0.0)};
  state.results.assign(1, {});
  kei_kuihan(state, 0);
  EXPECT_NEAR(state.load_cases[0].displacement[0] / (120.0 / (2.0 * kEi * 0.027)), 1.0, 1e-5);
}

KuihanState centre_state(const std::vector<double>& positions) {
  KuihanState state;
  state.cal.outline = {{2.0, 0.5}, {0.5, 0.5}, {7.0, 0.5}};
  state.cal.xmin = 0.5;
  OutlineCheckPoint cp;
  cp.point = 1;  // x 2.0: the positions move by -1.5
  state.cal.check_points = {cp};
  for (double x : positions) {
    PileRow row;
    row.x = x;
    state.table.piles.push_back(row);
    // Both tables start with the same positions, since group_centre shifts both before it turns
    // the corroded ones into arms.
    state.corroded.piles.push_back(row);
  }
  return state;
}

TEST(GroupCentre, ArmsAboutTheOriginOrTheCentroid) {
  KuihanState off = centre_state({2.0, 3.5, 5.0});
  group_centre(off, false);
  EXPECT_DOUBLE_EQ(off.corroded.centre_offset, 0.0);
  // The first position becomes 2.0 − 1.5 = 0.5, and its arm about the centre 0 is −0.5.
  EXPECT_DOUBLE_EQ(off.corroded.piles[0].x, -0.5);
  EXPECT_DOUBLE_EQ(off.corroded.piles[2].x, -3.5);
  EXPECT_DOUBLE_EQ(off.corroded.position_sum, 0.5 + 2.0 + 3.5);
  KuihanState on = centre_state({2.0, 3.5, 5.0});
  group_centre(on, true);
  double sum = 0.0;
  for (const PileRow& p : on.corroded.piles) sum += p.x;
  EXPECT_NEAR(sum, 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(on.corroded.position_sum / 3.0, on.corroded.centre_offset);
  // Without a check point the first outline point (x 2.0) gives the shift.
  KuihanState none = centre_state({2.0});
  none.cal.check_points.clear();
  group_centre(none, false);
  EXPECT_DOUBLE_EQ(none.table.piles[0].x, 0.5);
}

// Two vertical piles at ±1.5 m about the centre, V = 1000 and M = V·(centre − e) = 300.
KuihanState standard_state(double h) {
  KuihanState state = centre_state({1.5, 4.5});
  state.cal.pile_method = 2;
  state.ki_cases = {KiCase{}};
  state.models.assign(1, {});
  // Different betas make the horizontal shares unequal, while the equal arms keep the vertical
  // check simple.
  state.models[0].std_corroded = {five_element_pile(0.3, 20.0, h), five_element_pile(0.4, 20.0, h)};
  state.models[0].std_uncorroded = state.models[0].std_corroded;
  state.modes.embed_target = 3.0;
  group_centre(state, true);
  // Centre 1.5 after the shift (positions 0 and 3): e = (MR − MD)/V = 1.2 gives e_g = 0.3.
  state.load_cases = {load(1000.0, 200.0, 1200.0, 0.0)};
  state.results.assign(1, {});
  return state;
}

TEST(StandardMethod, LeverRuleAndStiffnessShare) {
  for (double h : {0.0, 2.0}) {
    KuihanState state = standard_state(h);
    std_method_case(state, 0);
    const CaseResult& r = state.results[0];
    EXPECT_DOUBLE_EQ(r.vi.piles[0].x, 1.5);
    // V/n + M·x/Σx² = 500 + 300·1.5/4.5 = 600; the pile at −1.5 gets 500 − 100 = 400.
    EXPECT_DOUBLE_EQ(r.vi.piles[0].v, 600.0);
    EXPECT_DOUBLE_EQ(r.vi.piles[1].v, 400.0);
    double sum_k = 0.0;
    for (int i = 0; i < 2; ++i) {
      const double beta = i == 0 ? 0.3 : 0.4;
      const double k = 12.0 * kEi / std::pow(1.0 / beta + h, 3);
      EXPECT_NEAR(r.hi.piles[i].k, k, 0.001);
      sum_k += k;
    }
    for (int i = 0; i < 2; ++i) {
      const HorizontalPile& p = r.hi.piles[i];
      const double beta = i == 0 ? 0.3 : 0.4;
      // At h = 0 the stiffnesses stand as 0.3³ to 0.4³, or 0.027 to 0.064, so the piles take about
      // 59.3 and 140.7 of the 200.
      EXPECT_NEAR(p.h_force, 200.0 * p.k / sum_k, 0.001);
      EXPECT_NEAR(p.m, p.h_force * (1.0 / beta + h) / 2.0, 0.001);
      // The largest soil moment of the fixed-head pile (head moment −Mᵢ in Chang's form): where
      // its shear vanishes, with the value of the closed form.
      const State at = chang_state(true, p.h_force, -p.m, kEi, beta, h + p.z_m, h);
      EXPECT_NEAR(at[3], 0.0, 0.01);
      EXPECT_NEAR(p.m_m, at[2], 0.01);
      if (h == 0.0) {
        EXPECT_NEAR(p.m_m, -p.h_force * std::exp(-M_PI / 2.0) / (2.0 * beta), 1e-9);
      }
    }
    // Compared through the reported sum_k, with the result rounded to three decimals.
    EXPECT_DOUBLE_EQ(r.hi.delta, std::round(200.0 / r.hi.sum_k * 1000.0) / 1000.0);
  }
}

TEST(StandardMethod, ResultantThroughTheCentreAndNoLever) {
  KuihanState state = standard_state(0.0);
  state.load_cases[0] = load(1000.0, 200.0, 1500.0, 0.0);  // e = 1.5: through the centre
  std_method_case(state, 0);
  EXPECT_DOUBLE_EQ(state.results[0].vi.piles[0].v, 500.0);
  EXPECT_DOUBLE_EQ(state.results[0].vi.piles[1].v, 500.0);
  // A horizontal component line: no vertical load, the moment MD − MR.
  state.load_cases[0] = load(0.0, 200.0, 0.0, 90.0);
  std_method_case(state, 0);
  EXPECT_DOUBLE_EQ(state.load_cases[0].m, 90.0);
  EXPECT_DOUBLE_EQ(state.results[0].vi.piles[0].v, 30.0);  // 90 · 1.5 / 4.5
  // One pile: no lever for a moment.
  KuihanState one = centre_state({1.5});
  one.cal.pile_method = 2;
  one.ki_cases = {KiCase{}};
  one.models.assign(1, {});
  one.models[0].std_corroded = {five_element_pile(0.3, 20.0, 0.0)};
  one.models[0].std_uncorroded = one.models[0].std_corroded;
  group_centre(one, true);
  one.load_cases = {load(1000.0, 200.0, 1200.0, 0.0)};
  one.results.assign(1, {});
  try {
    std_method_case(one, 0);
    FAIL();
  } catch (const FatalError& e) {
    // Checks the wording, so that a FatalError from some other cause does not pass.
    EXPECT_NE(e.message.find("杭群の中心に集まっている"), std::string::npos);
  }
  // The single pile lies at the centre 0 with arm 0. The load above had e = 1.2 and so a moment of
  // −1200 that no arm can carry; here the moment is 0 and the whole V goes to the pile.
  one.load_cases[0] = load(1000.0, 200.0, 0.0, 0.0);  // e = 0 at the centre: no moment
  std_method_case(one, 0);
  EXPECT_DOUBLE_EQ(one.results[0].vi.piles[0].v, 1000.0);
}

}  // namespace
