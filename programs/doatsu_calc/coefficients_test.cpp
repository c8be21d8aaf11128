// Coefficients and intensities per row, checked against closed forms and the trial wedge.
#include "coefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc_testing.h"
#include "common/frame.h"
#include "common/rounding.h"
#include "state.h"

namespace {

// Active thrust on a vertical wall behind level ground along a plane at ζ, per unit height:
// weight (overburden half plus surcharge) over the wedge, seismic angle θ, cohesion c along
// the plane, wall friction δ.
double wedge_thrust(double zeta, double phi, double delta, double theta, double weight, double c) {
  return (weight / std::tan(zeta) * std::sin(zeta - phi + theta) / std::cos(theta) -
          c * std::cos(phi) / std::sin(zeta)) /
         std::cos(zeta - phi - delta);
}

// The plane of the largest thrust, by golden-section search.
double critical_angle(double phi, double delta, double theta, double weight, double c) {
  double lo = 0.01;
  double hi = M_PI / 2 - 0.001;
  const double g = (std::sqrt(5.0) - 1) / 2;
  for (int i = 0; i < 200; ++i) {
    const double a = hi - g * (hi - lo);
    const double b = lo + g * (hi - lo);
    if (wedge_thrust(a, phi, delta, theta, weight, c) >
        wedge_thrust(b, phi, delta, theta, weight, c))
      hi = b;
    else
      lo = a;
  }
  return (lo + hi) / 2;
}

// Coulomb's horizontal active and passive coefficients, vertical wall, level ground, 4 places.
double coulomb_ka_h(double phi, double delta) {
  const double s = 1 + std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
  return round_dec(std::pow(std::cos(phi), 2) / (s * s), 4);
}
double coulomb_kp_h(double phi, double delta) {
  const double s = 1 - std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
  return round_dec(std::pow(std::cos(phi), 2) / (s * s), 4);
}

std::unique_ptr<DoatsuState> state_with_sea_bottom(double sea_bottom, int current_case) {
  auto s = std::make_unique<DoatsuState>();
  s->cal.sea_bottom_level = sea_bottom;
  s->current_case = current_case;
  s->idx.active_start = 0;
  s->idx.passive_start = 0;
  return s;
}

ActiveLayer row_of(int kind, double top, double thick, double phi_deg, double delta_deg) {
  ActiveLayer r{};
  r.soil_kind = kind;
  r.top = top;
  r.thick = thick;
  r.phi = deg(phi_deg);
  r.delta_normal = r.delta_seismic = deg(delta_deg);
  return r;
}

TEST(ActiveCoefficients, SandRowsTakeCoulombsCoefficientAtEveryRowEnd) {
  auto s = state_with_sea_bottom(-10.0, 0);
  const double phi = deg(30);
  const double delta = deg(15);
  const double ka = coulomb_ka_h(phi, delta);
  ASSERT_DOUBLE_EQ(ka, 0.2911);
  // Overburden of 18 kN/m³ above +1.0 and 10 kN/m³ below, a surcharge on the lowest row.
  const double tops[] = {3.0, 1.0, -10.0, -20.0};
  const double ovb[] = {0.0, 36.0, 146.0, 246.0};
  for (int i = 0; i < 3; ++i) {
    ActiveLayer& r = s->active_rows[i] = row_of(0, tops[i], tops[i] - tops[i + 1], 30, 15);
    r.ovb_top = ovb[i];
    r.ovb_bottom = ovb[i + 1];
  }
  s->active_rows[2].w_top = s->active_rows[2].w_bottom = 10.004;  // 10.00 after rounding
  s->active_rows[3].top = tops[3];
  s->active_count = 4;
  active_coefficients(*s);

  const double zeta = round_dec(critical_angle(phi, delta, 0, 1, 0) * 180 / M_PI, 1);
  for (int i = 0; i < 3; ++i) {
    const ActiveResult& res = s->active_results[i];
    const double w = i == 2 ? 10.0 : 0.0;
    EXPECT_DOUBLE_EQ(res.ka_top, ka);
    EXPECT_DOUBLE_EQ(res.ka_bottom, ka);
    EXPECT_DOUBLE_EQ(res.p_top, round_dec(ka * (ovb[i] + w), 3)) << i;
    EXPECT_DOUBLE_EQ(res.p_bottom, round_dec(ka * (ovb[i + 1] + w), 3)) << i;
    EXPECT_NEAR(s->active_rows[i].angle_top_rad * 180 / M_PI, zeta, 1e-9);
    EXPECT_NEAR(s->active_rows[i].angle_bottom_rad * 180 / M_PI, zeta, 1e-9);
  }
}

TEST(PassiveCoefficients, SandRowsTakeCoulombsPassiveCoefficient) {
  auto s = state_with_sea_bottom(-10.0, 0);
  const double kp = coulomb_kp_h(deg(30), deg(15));
  ASSERT_DOUBLE_EQ(kp, 4.8069);
  PassiveLayer& r = s->passive_rows[0];
  r.top = -10.0;
  r.thick = 20.0;
  r.phi = deg(30);
  r.delta_normal = r.delta_seismic = -deg(15);  // the seaside turns the sign
  r.ovb_top = 0.0;
  r.ovb_bottom = 200.0;
  s->passive_rows[1].top = -30.0;
  s->passive_count = 2;
  passive_coefficients(*s, 45.0, 45.0);
  const PassiveResult& res = s->passive_results[0];
  EXPECT_DOUBLE_EQ(res.kp_top, kp);
  EXPECT_DOUBLE_EQ(res.kp_bottom, kp);
  EXPECT_DOUBLE_EQ(res.p_top, 0.0);
  EXPECT_DOUBLE_EQ(res.p_bottom, round_dec(kp * 200.0, 3));
}

TEST(PassiveCoefficients, CohesiveRowsTakeTheGivenAngleAndNoCoefficient) {
  for (int c : {0, 1}) {
    auto s = state_with_sea_bottom(-10.0, c);
    PassiveLayer& r = s->passive_rows[0];
    r.soil_kind = 1;
    r.top = -10.0;
    r.thick = 5.0;
    r.ovb_top = 0.0;
    r.ovb_bottom = 40.0;
    r.w_bottom = 2.5;
    r.c_top = 20.0;
    r.c_bottom = 25.0;
    s->passive_results[0].kp_top = s->passive_results[0].kp_bottom = 7.0;
    s->passive_rows[1].top = -15.0;
    s->passive_count = 2;
    passive_coefficients(*s, 45.0, 45.0);
    const PassiveResult& res = s->passive_results[0];
    EXPECT_DOUBLE_EQ(r.angle_top_rad, deg(45));
    EXPECT_DOUBLE_EQ(r.angle_bottom_rad, deg(45));
    EXPECT_DOUBLE_EQ(res.p_top, 40.0);
    EXPECT_DOUBLE_EQ(res.p_bottom, 40.0 + 2.5 + 50.0);
    EXPECT_DOUBLE_EQ(res.kp_top, 7.0);
    EXPECT_DOUBLE_EQ(res.kp_bottom, 7.0);
  }
}

// The collapse angle of a row of soil with cohesion and friction is the plane of the largest
// wedge thrust, and the intensity is that thrust's growth with depth on the fixed plane.
TEST(ModifiedOkabe, AngleAndIntensityFollowTheTrialWedge) {
  struct Case {
    double phi, delta, kd, ovb, w, c;
  };
  const Case cases[] = {
      {30, 15, 0.0, 50, 10, 0},    // no cohesion: Coulomb
      {30, 15, 0.0, 50, 10, 10},   // cohesion lowers the plane's thrust
      {35, 17.5, 0.15, 80, 5, 5},  // seismic
      {25, 0, 0.2, 40, 0, 20},
  };
  for (const Case& k : cases) {
    for (int end : {kTopEnd, kBottomEnd}) {
      ActiveLayer row = row_of(2, 0.0, 5.0, k.phi, k.delta);
      const double theta = std::atan(k.kd);
      (end == kTopEnd ? row.ovb_top : row.ovb_bottom) = k.ovb;
      (end == kTopEnd ? row.w_top : row.w_bottom) = k.w;
      (end == kTopEnd ? row.c_top : row.c_bottom) = k.c;
      (end == kTopEnd ? row.theta_top : row.theta_bottom) = theta;
      const double phi = deg(k.phi);
      const double delta = deg(k.delta);
      const double zeta = modified_okabe_mu(row, 1, end);
      EXPECT_NEAR(zeta, critical_angle(phi, delta, theta, k.ovb / 2 + k.w, k.c), 1e-7);

      (end == kTopEnd ? row.angle_top_rad : row.angle_bottom_rad) = zeta;
      ActiveResult res{};
      modified_okabe_intensity(row, res, 1, end);
      // A wedge of height H carries H · T(γH/2 + q); its growth with depth is T(γH + q).
      const double p = end == kTopEnd ? res.p_top : res.p_bottom;
      EXPECT_NEAR(p, std::cos(delta) * wedge_thrust(zeta, phi, delta, theta, k.ovb + k.w, k.c),
                  0.002)
          << k.phi << " " << k.c << " end " << end;
      if (k.c == 0) {
        EXPECT_NEAR(p, coulomb_ka_h(phi, delta) * (k.ovb + k.w), 0.005);
      }
    }
  }
}

TEST(ModifiedOkabe, PhiZeroGivesLoadLessTwiceTheCohesion) {
  ActiveLayer row = row_of(2, 0.0, 5.0, 0, 0);
  row.ovb_bottom = 40.0;
  row.w_bottom = 10.0;
  row.c_bottom = 15.0;
  auto s = state_with_sea_bottom(-10.0, 0);
  s->active_rows[0] = row;
  s->active_rows[1].top = -5.0;
  s->active_count = 2;
  active_coefficients(*s);
  EXPECT_DOUBLE_EQ(s->active_rows[0].angle_bottom_rad, deg(45));
  EXPECT_DOUBLE_EQ(s->active_results[0].p_bottom, 50.0 - 30.0);
  EXPECT_DOUBLE_EQ(s->active_results[0].ka_bottom, 0.0);
}

TEST(ModifiedOkabe, NoLoadDropsTheCohesionTermsInsteadOfDividingByZero) {
  ActiveLayer row = row_of(2, 0.0, 5.0, 30, 15);
  row.c_top = 10.0;
  const double zeta = modified_okabe_mu(row, 0, kTopEnd);
  EXPECT_NEAR(zeta, critical_angle(deg(30), deg(15), 0, 1, 0), 1e-7);
}

TEST(ModifiedOkabe, PlaneAlongTheGroundSurfaceIsFatal) {
  ActiveLayer row = row_of(2, 0.0, 5.0, 30, 15);
  row.beta = 0.3;
  row.angle_top_rad = 0.3;
  row.ovb_top = 20.0;
  ActiveResult res{};
  const std::string text = fatal_text([&] { modified_okabe_intensity(row, res, 0, kTopEnd); });
  EXPECT_NE(text.find("修正岡部式"), std::string::npos);
}

// A cohesive row 0 to -5 m, overburden 0 to 50, surcharge 10, cohesion 12 to 15.
ActiveLayer clay_row() {
  ActiveLayer r = row_of(1, 0.0, 5.0, 0, 0);
  r.ovb_bottom = 50.0;
  r.w_top = r.w_bottom = 10.0;
  r.c_top = 12.0;
  r.c_bottom = 15.0;
  return r;
}

TEST(ActiveCoefficients, CohesiveRowNormalCaseAdoptsTheLargerCandidate) {
  auto s = state_with_sea_bottom(-10.0, 0);
  s->cal.clay_angle_normal_deg = 50.04;
  s->cal.clay_k = 0.5;
  s->active_rows[0] = clay_row();
  s->active_rows[1].top = -5.0;
  s->active_count = 2;
  active_coefficients(*s);
  const ActiveLayer& r = s->active_rows[0];
  const ActiveResult& res = s->active_results[0];
  EXPECT_DOUBLE_EQ(r.angle_top_rad, deg(50.0));
  EXPECT_DOUBLE_EQ(r.angle_bottom_rad, deg(50.0));
  // Top: q = 10, q - 2c = -14 against K·q = 5. Bottom: q = 60, 30 against 30: the formula.
  EXPECT_DOUBLE_EQ(res.p_formula_top, -14.0);
  EXPECT_DOUBLE_EQ(res.p_k_top, 5.0);
  EXPECT_DOUBLE_EQ(res.p_top, 5.0);
  EXPECT_DOUBLE_EQ(res.p_formula_bottom, 30.0);
  EXPECT_DOUBLE_EQ(res.p_bottom, 30.0);
}

// Seismic, the standard root negative at both ends (θ from k' = 0.3, cohesion 1, q = 10 at
// the top). Fallback 0 takes the default angle of 40° and keeps θ; 45° drops θ (q - 2c), and
// fallback 3 also the cohesion term (q).
TEST(ActiveCoefficients, SeismicCohesiveFallbacks) {
  const double theta = std::atan(0.3);
  const double z40 = deg(40.0);
  const double with_default =
      round_dec(10.0 * std::sin(z40 + theta) / (std::cos(theta) * std::sin(z40)) -
                    1.0 / (std::sin(z40) * std::cos(z40)),
                3);
  struct Case {
    int fallback;
    double angle_deg;
    double p_top;
  };
  const Case cases[] = {
      {0, 40.0, with_default}, {2, 45.0, 10.0 - 2.0}, {3, 45.0, 10.0}, {7, 45.0, 10.0 - 2.0}};
  for (const Case& k : cases) {
    auto s = state_with_sea_bottom(-20.0, 1);
    s->cal.clay_angle_fallback = k.fallback;
    s->cal.clay_angle_seismic_deg = 40.0;
    s->cal.seismic_mode = 2;
    s->cal.band_option = 2;
    ActiveLayer r = clay_row();
    r.ovb_top = 10.0;
    r.ovb_bottom = 150.0;
    r.w_top = r.w_bottom = 0.0;
    r.c_top = r.c_bottom = 1.0;
    r.theta_top = r.theta_bottom = theta;
    s->active_rows[0] = r;
    s->active_rows[1].top = -5.0;
    s->active_count = 2;
    active_coefficients(*s);
    EXPECT_NEAR(s->active_rows[0].angle_top_rad, deg(k.angle_deg), 1e-12) << k.fallback;
    EXPECT_DOUBLE_EQ(s->active_results[0].p_top, k.p_top) << k.fallback;
  }
}

// Band option 4: a cohesive row from the sea bottom to 3 m below it takes the band overburden
// and cohesion at both ends, and its pair is read on the line from L to L - 10.
TEST(ActiveCoefficients, BandOptionFourUsesTheBandValuesAndMarksTheRow) {
  auto s = state_with_sea_bottom(-10.0, 1);
  DoatsuCal& cal = s->cal;
  cal.band_option = 4;
  cal.seismic_mode = 3;  // K·q only, at the given angle
  cal.clay_angle_seismic_deg = 45.0;
  cal.clay_k = 0.5;
  ActiveLayer r = row_of(1, -10.0, 3.0, 0, 0);
  r.ovb_top = 1.0;  // not used in the band
  r.ovb_bottom = 2.0;
  r.ovb_band_top = 100.0;
  r.ovb_band_bottom = 180.0;
  r.c_top = r.c_bottom = 30.0;
  r.c_sea_bottom = 31.0;
  r.c_band_bottom = 41.0;
  r.w_top = r.w_bottom = 5.0;
  // The row above ends at the sea bottom: its bottom is not in the band.
  ActiveLayer above = row_of(1, -8.0, 2.0, 0, 0);
  above.ovb_top = 80.0;
  above.ovb_bottom = 96.0;
  above.ovb_band_bottom = 500.0;
  s->active_rows[0] = above;
  s->active_rows[1] = r;
  s->active_rows[2].top = -13.0;
  s->active_count = 3;
  active_coefficients(*s);
  EXPECT_EQ(s->active_rows[0].band_mark, 0);
  EXPECT_DOUBLE_EQ(s->active_results[0].p_bottom, 0.5 * 96.0);
  EXPECT_EQ(s->active_rows[1].band_mark, 2);
  const ActiveResult& res = s->active_results[1];
  const double at_l = 0.5 * (100.0 + 5.0);
  const double at_l10 = 0.5 * (180.0 + 5.0);
  EXPECT_DOUBLE_EQ(res.band_p, at_l);
  EXPECT_DOUBLE_EQ(res.p_top, at_l);
  EXPECT_DOUBLE_EQ(res.p_bottom, round_dec(at_l + 3.0 * (at_l10 - at_l) / 10.0, 3));
}

}  // namespace
