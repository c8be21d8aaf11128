// Coefficients, seismic coefficients and water pressures against textbook values worked out here.
#include <gtest/gtest.h>

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "seismic_coefficients.h"
#include "water_pressure.h"

namespace {

constexpr double kRad = 3.141592653589793 / 180.0;

TEST(Coulomb, StaticActiveAndPassiveWithWallFriction) {
  const CoulombResult a = calc_doatsu_coef(1, 30.0, 0.0, 0.0, 15.0, 0.0, "t");
  EXPECT_NEAR(a.k, 0.30142, 5e-6);
  EXPECT_NEAR(a.zeta, 56.86, 0.005);
  EXPECT_DOUBLE_EQ(round_dec(std::cos(15.0 * kDegree) * a.k, 4), 0.2911);
  const CoulombResult p = calc_doatsu_coef(2, 30.0, 0.0, 0.0, -15.0, 0.0, "t");
  EXPECT_NEAR(p.k, 4.9765, 5e-5);
  EXPECT_DOUBLE_EQ(round_dec(std::cos(-15.0 * kDegree) * p.k, 4), 4.8069);
}

// Mononobe-Okabe with k' = 0.2: θ is rounded to 11.3 degrees first.
TEST(Coulomb, SeismicActiveAfterMononobeOkabe) {
  const double theta = seismic_angle(0.2);
  EXPECT_DOUBLE_EQ(theta, 11.3);
  const double f = 30.0 * kRad, d = 15.0 * kRad, t = theta * kRad;
  const double root = std::sqrt(std::sin(f + d) * std::sin(f - t) / std::cos(d + t));
  const double textbook =
      std::pow(std::cos(f - t), 2) / (std::cos(t) * std::cos(d + t) * std::pow(1.0 + root, 2));
  EXPECT_NEAR(calc_doatsu_coef(1, 30.0, 0.0, 0.0, 15.0, theta, "t").k, textbook, 1e-9);
}

TEST(Coulomb, OutsideTheDomainEndsTheRun) {
  // θ larger than φ - β in a sandy layer: R is negative.
  try {
    calc_doatsu_coef(1, 10.0, 0.0, 0.0, 15.0, 20.0, "土層2の上端(地震時)");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("GOGAN.CAL の土層2の上端(地震時): 土圧係数の式の適用範囲外"),
              std::string::npos);
  }
  try {
    calc_doatsu_coef(3, 30.0, 0.0, 0.0, 15.0, 0.0, "t");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message,
              "(ERROR)-主動か受動か判断できません  sw = 3\n(ERROR)-GOGAN.CAL を確かめてください.");
  }
}

TEST(SeismicCoefficient, RoundingAndAngle) {
  EXPECT_DOUBLE_EQ(round_seismic(0.173, 1), 0.15);
  EXPECT_DOUBLE_EQ(round_seismic(0.173, 0), 0.17);
  EXPECT_DOUBLE_EQ(gamma_ratio(20.0, 0.15), 0.3);
  EXPECT_THROW(gamma_ratio(10.0, 0.15), FatalError);
}

GoganSettings settings() {
  GoganSettings s;
  s.kh = 0.15;
  s.gamma_water = 10.0;
  s.rwl_depth = 0.0;
  s.lwl_depth = 0.0;
  return s;
}

TEST(SeismicCoefficient, NikenFormula) {
  GoganSettings s = settings();
  // Homogeneous submerged soil from the surface: (γw·hw + γ'·hw)/(γ'·hw)·k = γsat/(γsat-10)·k.
  const SeismicValues v = niken_coef(s, 0, 0.0, 10.0 * 4.0, 0.0, 20.0, 4.0);
  EXPECT_DOUBLE_EQ(v.kd, round_dec(2.0 * 0.15, 2));
  EXPECT_DOUBLE_EQ(v.wb, 40.0);
  // No overburden at the ground surface: token 4 = 1 gives k, 0 the ratio; passive always the
  // ratio.
  s.niken_no_overburden = 1;
  EXPECT_DOUBLE_EQ(niken_coef(s, 0, 0.0, 0.0, 0.0, 20.0, 0.0).kd, 0.15);
  EXPECT_DOUBLE_EQ(niken_coef(s, 1, 0.0, 0.0, 0.0, 20.0, 0.0).kd, 0.3);
  s.niken_no_overburden = 0;
  EXPECT_DOUBLE_EQ(niken_coef(s, 0, 0.0, 0.0, 0.0, 20.0, 0.0).kd, 0.3);
  // Above the water: k itself, w_b 0.
  s.rwl_depth = 2.0;
  const SeismicValues dry = niken_coef(s, 0, 0.0, 18.0, 10.0, 20.0, 1.0);
  EXPECT_DOUBLE_EQ(dry.kd, 0.15);
  EXPECT_DOUBLE_EQ(dry.wb, 0.0);
  // Exactly at R.W.L.: hw = 0 and k, rounded.
  EXPECT_DOUBLE_EQ(niken_coef(s, 0, 0.0, 36.0, 10.0, 20.0, 2.0).kd, 0.15);
  // Token 5: the water level is taken at the first layer top when R.W.L. lies above it.
  s.rwl_depth = -1.0;
  s.niken_water_top = 1;
  EXPECT_DOUBLE_EQ(niken_coef(s, 0, 0.5, 10.0, 0.0, 20.0, 1.5).wb, 10.0);
}

TEST(SeismicCoefficient, AraiYokoiOnOneDryAndOneSubmergedLayer) {
  // 2 m dry (γt 18) above R.W.L., then a 4 m submerged layer (γsat 20, γ' 10), ω 10:
  // k' = [2(36 + 0 + 10) + 20·4] / [2(36 + 0 + 10) + 10·4]·k = 172/132·0.15 = 0.1954 -> 0.20.
  GoganSettings s = settings();
  LayerRow layer;
  layer.submerged = true;
  layer.s1 = 36.0;
  layer.h = 4.0;
  layer.gamma_sat = 20.0;
  layer.gamma_sub = 10.0;
  const SeismicValues v = arai_yokoi_coef(s, layer, 10.0);
  EXPECT_DOUBLE_EQ(v.kd, 0.2);
  EXPECT_DOUBLE_EQ(v.wb, -1.0);
  layer.submerged = false;
  EXPECT_DOUBLE_EQ(arai_yokoi_coef(s, layer, 10.0).kd, 0.15);
}

// R.W.L. +1.0, L.W.L. 0.0, check point -2.0, γw 10 (reference level +3.0).
TEST(ResidualWater, TriangleAndRectangle) {
  rounding_rule = 0;
  GoganSettings s = settings();
  s.reference_level = 3.0;
  s.rwl_depth = 2.0;
  s.lwl_depth = 3.0;
  const ZanSuiT z = calc_zan_sui(s, 5.0);
  ASSERT_EQ(z.parts.size(), 2u);
  EXPECT_DOUBLE_EQ(z.parts[0].pw, 5.0);
  EXPECT_DOUBLE_EQ(z.parts[1].pw, 20.0);
  EXPECT_DOUBLE_EQ(z.sum_pw, 25.0);
  // 5·(2 + 1/3) + 20·1 = 31.667; the arm 2.333 is rounded before the moment.
  EXPECT_NEAR(z.sum_m, 31.667, 0.003);
  ASSERT_EQ(z.points.size(), 3u);
  EXPECT_DOUBLE_EQ(z.points[1].level, 0.0);
  EXPECT_DOUBLE_EQ(z.points[1].p, 10.0);
  EXPECT_DOUBLE_EQ(z.points[2].level, -2.0);
}

TEST(ResidualWater, SnapsToLowWater) {
  rounding_rule = 0;
  GoganSettings s = settings();
  s.reference_level = 3.0;
  s.rwl_depth = 2.0;
  s.lwl_depth = 3.0;
  const ZanSuiT at = calc_zan_sui(s, 3.0);
  ASSERT_EQ(at.parts.size(), 2u);
  EXPECT_DOUBLE_EQ(at.parts[1].pw, 0.0);
  const ZanSuiT just_above = calc_zan_sui(s, 3.0 - 0.000005);
  ASSERT_EQ(just_above.parts.size(), 1u);
  EXPECT_DOUBLE_EQ(just_above.points[1].level, 0.0);
  EXPECT_DOUBLE_EQ(just_above.parts[0].pw, 5.0);
  const ZanSuiT between = calc_zan_sui(s, 2.5);
  ASSERT_EQ(between.parts.size(), 1u);
  EXPECT_DOUBLE_EQ(between.points[1].p, 5.0);  // γw times 0.5 m below R.W.L.
}

// Westergaard: Pdw = 7/12·k·γw·√H·y^1.5 is the integral of pdw = 7/8·k·γw·√(H·y), hdw = 0.4·y.
TEST(HydrodynamicPressure, Westergaard) {
  rounding_rule = 0;
  GoganSettings s = settings();
  s.kh = 0.15;
  s.gamma_water = 10.1;
  s.reference_level = 3.0;
  s.lwl_depth = 3.0;
  s.sea_bottom_level = -10.0;  // H = 10
  const Dosui w = calc_dosui(s, 13.0);
  EXPECT_DOUBLE_EQ(w.whole.pdw, 88.375);
  EXPECT_DOUBLE_EQ(w.whole.p, 13.256);
  EXPECT_DOUBLE_EQ(w.whole.hdw, 4.0);
  EXPECT_EQ(w.above_removed, 0);
  EXPECT_DOUBLE_EQ(w.ground_top_level, 0.0);  // the acting part starts at L.W.L.
  for (double y : {1.0, 4.0, 9.0}) {
    double integral = 0.0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
      const double yi = (i + 0.5) * y / n;
      integral += 0.875 * 0.15 * 10.1 * std::sqrt(10.0 * yi) * y / n;
    }
    EXPECT_NEAR(calc_dosui(s, 3.0 + y).whole.pdw, integral, 0.002) << y;
  }
}

// L.W.L. above the ground-surface top: the part above it is taken off, its moment about the check
// point.
TEST(HydrodynamicPressure, PartAboveTheGroundTop) {
  rounding_rule = 0;
  GoganSettings s = settings();
  s.kh = 0.15;
  s.gamma_water = 10.0;
  s.reference_level = 0.0;
  s.lwl_depth = -1.0;  // L.W.L. 1 m above the ground top
  s.sea_bottom_level = -9.0;
  const Dosui w = calc_dosui(s, 4.0);  // H = 10, u = 1, y = 5
  EXPECT_EQ(w.above_removed, 1);
  EXPECT_DOUBLE_EQ(w.above.pdw, round_dec(7.0 / 12.0 * 0.15 * 10.0 * std::sqrt(10.0), 3));
  EXPECT_DOUBLE_EQ(w.above.hdw, 0.4);
  EXPECT_DOUBLE_EQ(w.above.m, round_dec((4.0 + 0.4) * w.above.pdw, 3));
  EXPECT_DOUBLE_EQ(w.ground_top_level, 0.0);
}

TEST(ResidualWater, IntensitiesOfAFaceTable) {
  rounding_rule = 0;
  GoganSettings s = settings();
  s.rwl_depth = 1.0;
  s.lwl_depth = 3.0;
  LayerTable t;
  for (double top : {0.0, 1.0, 2.0, 5.0}) {
    LayerRow r;
    r.top = top;
    t.rows.push_back(r);
  }
  for (std::size_t k = 0; k < t.rows.size(); ++k) {
    t.rows[k].bottom = k + 1 < t.rows.size() ? t.rows[k + 1].top : 8.0;
  }
  residual_water_intensities(s, t);
  EXPECT_EQ(t.rows[0].at[0].water, 0.0);
  EXPECT_EQ(t.rows[0].at[1].water, 0.0);
  EXPECT_EQ(t.rows[1].at[0].water, 0.0);
  EXPECT_DOUBLE_EQ(t.rows[1].at[1].water, 10.0);  // halfway between R.W.L. and L.W.L.
  EXPECT_DOUBLE_EQ(t.rows[2].at[1].water, 20.0);
  EXPECT_DOUBLE_EQ(t.rows[3].at[0].water, 20.0);
  EXPECT_DOUBLE_EQ(t.rows[3].at[1].water, 20.0);
}

}  // namespace
