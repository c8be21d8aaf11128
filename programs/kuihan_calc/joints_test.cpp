// Pile-head joints: the allowable-stress stresses and the limit-state checks by hand.
#include "joints.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/fatal_text.h"

namespace {

// The test rounds by itself, so an error in the program's own rounding would not hide in the
// expected values.
double r2(double v) {
  return std::round(v * 100.0) / 100.0;
}

// The h and pw for pushing and pulling all differ, so a check that takes the wrong direction gives
// a visibly different result. The edge flag is on, which brings the horizontal punching into play.
PileRow joint_pile() {
  PileRow p;
  p.d = 0.8;
  p.t = 0.012;
  p.embed_length = 0.1;
  p.h_push = 0.9;
  p.pw_push = 0.005;
  p.h_pull = 0.7;
  p.pw_pull = 0.004;
  p.edge_flag = 1;
  return p;
}

KuihanCal cal(double sigma_ck) {
  KuihanCal c;
  c.joint_real = sigma_ck;
  c.end_distance = 0.6;
  return c;
}

TEST(JointAsd, StressesByHand) {
  const PileRow p = joint_pile();
  kui_tou t;
  // ki case 0 with a positive n: the pushed values apply and the allowable stresses are not
  // raised. The strength 24 lies on a boundary of the interpolation and must give exactly 0.9.
  joint_check_asd(0, 1200.0, 80.0, 30.0, p, cal(24.0), t);
  EXPECT_EQ(t.direction, 1);
  EXPECT_DOUBLE_EQ(t.tau_a, 0.9);
  EXPECT_DOUBLE_EQ(t.sigma_ca, 0.3 * 24.0);
  EXPECT_DOUBLE_EQ(t.sigma_v, r2(4.0 * 1200.0 / (M_PI * 0.64) * 0.001));
  EXPECT_DOUBLE_EQ(t.tau_v, r2(1200.0 / (M_PI * 1.7 * 0.9) * 0.001));
  // The moment gives 180 / 0.008 = 22500 and the shear 80 / 0.08 = 1000 kN/m2, together 23.5
  // N/mm2.
  EXPECT_DOUBLE_EQ(t.sigma_h, r2((6.0 * 30.0 / (0.8 * 0.01) + 80.0 / (0.8 * 0.1)) * 0.001));
  EXPECT_DOUBLE_EQ(t.tau_h, r2(80.0 / 0.6 / (1.2 + 0.2 + 0.8) * 0.001));
  // Seismic: σca × 1.5, case factor 2; a pile in tension takes the pull-out h.
  kui_tou u;
  // The strength 40 is the upper end of the range and is still accepted; 1.5 · 0.3 · 40 = 18.
  joint_check_asd(1, -500.0, 80.0, 30.0, p, cal(40.0), u);
  EXPECT_EQ(u.direction, 2);
  EXPECT_DOUBLE_EQ(u.h, 0.7);
  EXPECT_DOUBLE_EQ(u.pw, 0.004);
  EXPECT_DOUBLE_EQ(u.tau_a, 1.1);
  EXPECT_DOUBLE_EQ(u.sigma_ca, 18.0);
  EXPECT_DOUBLE_EQ(u.case_factor, 2.0);
  EXPECT_DOUBLE_EQ(u.tau_v, r2(500.0 / (M_PI * 1.5 * 0.7) * 0.001));
  // No edge: no horizontal punching.
  PileRow inner = p;
  inner.edge_flag = 0;
  kui_tou v;
  // With the flag off the end distance must be stored as 0 as well, although the calculation has
  // 0.6.
  joint_check_asd(0, 1200.0, 80.0, 30.0, inner, cal(30.0), v);
  EXPECT_DOUBLE_EQ(v.tau_h, 0.0);
  EXPECT_DOUBLE_EQ(v.c, 0.0);
  EXPECT_DOUBLE_EQ(v.tau_a, 1.0);
}

TEST(JointAsd, Refusals) {
  kui_tou t;
  // Just above the limit; the text prints the limit of 40 and not the strength given. The next
  // call does the same just below 18.
  EXPECT_EQ(fatal_text([&] { joint_check_asd(0, 1.0, 1.0, 1.0, joint_pile(), cal(40.5), t); }),
            "(ERROR)-コンクリート基準強度が 40N/mm2よりも大きい."
            "\n(ERROR)-KUIHAN.CAL: 項目8(照査方法) コンクリート設計基準強度 を確かめてください.");
  EXPECT_EQ(fatal_text([&] { joint_check_asd(0, 1.0, 1.0, 1.0, joint_pile(), cal(17.9), t); }),
            "(ERROR)-コンクリート基準強度が 18N/mm2よりも小さい."
            "\n(ERROR)-KUIHAN.CAL: 項目8(照査方法) コンクリート設計基準強度 を確かめてください.");
  PileRow p = joint_pile();
  // The length is tested before any stress is formed, since it is a divisor in the bearing stress.
  p.embed_length = 0.0;
  EXPECT_EQ(fatal_text([&] { joint_check_asd(0, 1.0, 1.0, 1.0, p, cal(24.0), t); }),
            "杭の埋め込み長が 0.000000mなので計算できません\n"
            "(ERROR)-KUIHAN.CAL: 杭の埋め込み長 を確かめてください.");
}

// Limit-state data with all four checks switched on, so one call fills the whole record.
LimitStateData lsd() {
  LimitStateData l;
  l.switches = {1, 1, 1, 1};
  // All factors apart, so that one taken for another shows.
  l.member_factors = {1.3, 1.2, 1.1, 1.4};
  l.material_factor = 1.25;
  l.structure_factor = {1.05, 1.15};
  // The 9.0 in the fourth and fifth pairs must never be chosen, because their components have no
  // bit and keep the first value. A 9.0 in a result would show a wrong bit table.
  const double pairs[7][2] = {{1.0, 1.1}, {0.9, 1.2}, {1.0, 1.3},  {1.0, 9.0},
                              {1.0, 9.0}, {0.8, 1.4}, {1.05, 0.95}};
  for (int k = 0; k < 7; ++k) l.load_factors[k] = {pairs[k][0], pairs[k][1]};
  return l;
}

TEST(JointLsd, CombinationsAndTheKeptOne) {
  const LimitStateData l = lsd();
  const auto first = combination_factors(l, 0);
  // 127 sets all seven bits, so each component that has a choice takes its second factor.
  const auto last = combination_factors(l, 127);
  const std::array<double, 10> expected_first = {1.0, 0.9, 1.0, 1.0,  1.0,
                                                 1.0, 0.8, 0.8, 1.05, 1.05};
  const std::array<double, 10> expected_last = {1.1, 1.2, 1.3, 1.0, 1.0, 1.0, 1.4, 1.4, 0.95, 0.95};
  EXPECT_EQ(first, expected_first);
  EXPECT_EQ(last, expected_last);
  // Only component 0 loaded: combinations differing in other bits tie, the earliest stays.
  std::array<double, 10> factors{};
  // Bit 6 belongs to component 0, so 64 is the first combination with the factor 1.1. Those from
  // 65 to 127 give the same 110 and must not replace it.
  const double v = lsd_head_force({100.0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, l, factors);
  EXPECT_DOUBLE_EQ(v, 110.0);
  EXPECT_EQ(factors, combination_factors(l, 64));
  // A negative component: the largest magnitude with its sign.
  EXPECT_DOUBLE_EQ(lsd_head_force({-100.0, 0, 50.0, 0, 0, 0, 0, 0, 0, 0}, l, factors),
                   -110.0 + 50.0);
}

// Normal case (γi 1.05), push-in, h 0.4: no cap is reached. By hand:
// βd = 2.5^(1/4) = 1.257 → 1.26; βp = (100·0.005)^(1/3) = 0.794 → 0.79; um = 0.8π = 2.5133;
// βr = 1 + 1/(1 + 0.25·2.5133/0.4) = 1.389 → 1.39; f'cd = 24/1.25 = 19.2;
// fpcd = 0.2·√19.2·1000 = 876.36 → 876.4; up = π(0.8 + 0.4) = 3.7699;
// Vpcd = 0.4·1.26·0.79·1.39·876.4·3.7699/1.3 = 1406.57 → 1406.6; ratio 1200·1.05/1406.6 = 0.896;
// fbod = 0.11·24^(2/3)/1.25·1000 = 732.19 → 732.2; anchorage 1200·1.2/2.5133/732.2 = 0.7825;
// moment length √(6·30/(0.8·19200))·1.1·1.05 = 0.1250; τh = 80/0.6/(0.8 + 0.2 + 1.2) = 60.61;
// horizontal capacity 876.4/1.4 = 626.0.
TEST(JointLsd, ChecksByHand) {
  PileRow p = joint_pile();
  // The pushed h is lowered from 0.9 to 0.4; the positive force of the call below makes it the one
  // in use.
  p.h_push = 0.4;
  kui_tou t;
  joint_check_lsd(0, 1200.0, 80.0, 30.0, p, cal(24.0), lsd(), t);
  EXPECT_DOUBLE_EQ(t.beta_d, 1.26);
  EXPECT_DOUBLE_EQ(t.beta_p, 0.79);
  EXPECT_DOUBLE_EQ(t.um, 2.5133);
  EXPECT_DOUBLE_EQ(t.beta_r, 1.39);
  EXPECT_DOUBLE_EQ(t.f_cd, 19.2);
  EXPECT_DOUBLE_EQ(t.f_pcd, 876.4);
  EXPECT_DOUBLE_EQ(t.up, 3.7699);
  EXPECT_DOUBLE_EQ(t.v_pcd, 1406.6);
  // The ratio 0.896 is rounded to two decimals.
  EXPECT_DOUBLE_EQ(t.tau_v, 0.9);
  EXPECT_DOUBLE_EQ(t.f_bod, 732.2);
  EXPECT_DOUBLE_EQ(t.anchorage, 0.783);
  EXPECT_DOUBLE_EQ(t.moment_length, 0.125);
  // This form leaves the stress in kN/m2, so that it can be set against the capacity of 626.0 on
  // the next line; the allowable-stress form would give 0.06 N/mm2 for the same forces.
  EXPECT_DOUBLE_EQ(t.tau_h, 60.61);
  EXPECT_DOUBLE_EQ(t.tau_a, 626.0);
}

// The caps: βd at most 1.5 (h 0.05 gives 2.11); h = 0 is refused.
TEST(JointLsd, CapsAndRefusal) {
  PileRow p = joint_pile();
  p.h_push = 0.05;
  kui_tou t;
  joint_check_lsd(0, 1200.0, 80.0, 30.0, p, cal(24.0), lsd(), t);
  // Shows that the uncapped value really lies above 1.5, so the next line tests the cap and not a
  // value that happens to agree.
  EXPECT_DOUBLE_EQ(r2(std::pow(1.0 / 0.05, 0.25)), 2.11);
  EXPECT_DOUBLE_EQ(t.beta_d, 1.5);
  // The force is positive, so the pushed h is the one refused. The text must come before the
  // division by h.
  p.h_push = 0.0;
  EXPECT_EQ(fatal_text([&] { joint_check_lsd(0, 1.0, 1.0, 1.0, p, cal(24.0), lsd(), t); }),
            "押し抜きせん断のためのｈが不正　h=0.000000m\n"
            "(ERROR)-KUIHAN.CAL: 杭の押込みのｈ を確かめてください.");
}

}  // namespace
