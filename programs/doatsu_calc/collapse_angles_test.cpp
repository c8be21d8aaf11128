#include "collapse_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc_testing.h"
#include "common/frame.h"
#include "formulas.h"
#include "shindo.h"
#include "state.h"

namespace {

double dms(double d, double m, double s) {
  return deg(d + m / 60.0 + s / 3600.0);
}

// Landside rows as the driver leaves them before the collapse angles: sand from +3.0 (residual
// water +1.0) down to the sea bottom −10.0, clay with c = 20 below; k = 0.15 by γ/(γ − 10)·k.
struct Column {
  std::unique_ptr<DoatsuState> state = std::make_unique<DoatsuState>();
  int count = 5;
  ActiveRows rows{};
  ShindoWork work{};
  DoatsuCal& cal() { return state->cal; }
};

void prepare_column(Column& col) {
  DoatsuState& s = *col.state;
  find_active_row_indices(s, col.count, col.rows);
  active_overburden(s, col.count, col.rows);
  col.work = ShindoWork{};
  col.work.side = 0;
  col.work.count = col.count - 1;
  fill_shindo_active(s, col.work, col.rows);
}

// The sea bottom at −10.0, the seismic case, k = 0.15 by γ/(γ − 10)·k.
std::unique_ptr<DoatsuState> seismic_state() {
  auto state = std::make_unique<DoatsuState>();
  state->current_case = 1;
  DoatsuCal& cal = state->cal;
  cal.sea_bottom_level = -10.0;
  cal.gamma_water = 10.1;
  cal.kh = 0.15;
  cal.shindo_method = 1;
  cal.seismic_mode = 1;
  return state;
}

Column make_column(int current_case) {
  Column col;
  DoatsuCal& cal = col.cal();
  cal.structure_type = 1;
  cal.ground_level = cal.slab_bottom_level = 3.0;
  cal.residual_water_level = 1.0;
  cal.sea_bottom_level = -10.0;
  cal.gamma_water = 10.1;
  cal.kh = 0.15;
  cal.shindo_method = 1;
  cal.band_option = 2;
  cal.seismic_mode = 1;
  cal.clay_angle_normal_deg = 50.0;
  cal.clay_angle_seismic_deg = 30.0;
  cal.clay_natural_angle_normal_deg = 35.0;
  cal.clay_natural_angle_seismic_deg = 25.0;
  cal.surcharge_normal = 10.0;
  cal.surcharge_seismic = 5.0;
  cal.platform_method = 2;
  const double tops[] = {3.0, 1.0, -10.0, -20.0, -30.0};
  for (int i = 0; i < col.count; ++i) {
    ActiveLayer& r = col.rows[i];
    r.top = tops[i];
    r.angle_mean_kind = -1;
    if (i < 2) {
      r.phi = deg(30.0);
      r.delta_normal = r.delta_seismic = deg(15.0);
      r.gamma_wet = 18.0;
      r.gamma_sub = 10.0;
      r.gamma_sat = 20.0;
    } else {
      r.soil_kind = 1;
      r.gamma_wet = r.gamma_sat = 16.0;
      r.gamma_sub = 6.0;
      r.c0 = r.c_top = r.c_bottom = 20.0;
    }
  }
  col.state->current_case = current_case;
  prepare_column(col);
  return col;
}

TEST(RoundAngle, TenthsOfADegreeOrWholeSeconds) {
  EXPECT_NEAR(round_angle(deg(56.85981), 1), deg(56.9), 1e-15);
  EXPECT_NEAR(round_angle(deg(56.85981), 0), dms(56, 51, 35), 1e-15);
  EXPECT_NEAR(round_angle(dms(10, 0, 0.9), 0), dms(10, 0, 1), 1e-15);
  EXPECT_NEAR(round_angle(-deg(12.34), 1), -deg(12.3), 1e-15);
}

TEST(CollapseAngles, NormalCase) {
  Column col = make_column(0);
  collapse_angles(*col.state, col.count, col.rows, col.work);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const ActiveLayer& r = col.rows[i];
    // Coulomb, φ 30°, δ 15°: 56.86°, 56°51'35" to the second.
    EXPECT_NEAR(r.angle_top_rad, deg(56.9), 1e-15);
    EXPECT_NEAR(r.angle_bottom_rad, deg(56.9), 1e-15);
    EXPECT_NEAR(r.angle_mean_rad, dms(56, 51, 35), 1e-15);
    EXPECT_DOUBLE_EQ(r.angle_aux_rad, deg(30.0));
    EXPECT_EQ(r.angle_mean_kind, -1);
    // No surcharge before the relieving-platform step has found its row.
    EXPECT_EQ(r.w_top, 0.0);
  }
  for (int i = 2; i < 4; ++i) {
    SCOPED_TRACE(i);
    const ActiveLayer& r = col.rows[i];
    EXPECT_NEAR(r.angle_top_rad, deg(50.0), 1e-15);
    EXPECT_NEAR(r.angle_bottom_rad, deg(50.0), 1e-15);
    EXPECT_NEAR(r.angle_mean_rad, deg(50.0), 1e-15);
    EXPECT_NEAR(r.angle_aux_rad, deg(35.0), 1e-15);
  }
}

TEST(CollapseAngles, SurchargeFromItsRowDown) {
  struct Case {
    int structure_type;
    int platform_method;
    int row_surcharge;
    double w[4];
  };
  const Case cases[] = {
      {1, 2, -1, {0, 0, 0, 0}},
      {1, 2, 2, {0, 0, 10, 10}},
      {1, 3, 0, {10, 10, 10, 10}},
      {1, 1, 0, {0, 0, 0, 0}},
      // Without a relieving platform the surcharge stands on the ground: every row carries it.
      {0, 1, -1, {10, 10, 10, 10}},
      {2, 1, -1, {10, 10, 10, 10}},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(::testing::Message()
                 << cs.structure_type << " " << cs.platform_method << " " << cs.row_surcharge);
    Column col = make_column(0);
    col.cal().structure_type = cs.structure_type;
    col.cal().platform_method = cs.platform_method;
    col.state->idx.row_surcharge = cs.row_surcharge;
    collapse_angles(*col.state, col.count, col.rows, col.work);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(col.rows[i].w_top, cs.w[i]);
      EXPECT_EQ(col.rows[i].w_bottom, cs.w[i]);
    }
  }
}

TEST(CollapseAngles, SeismicCoefficientsOfTheRows) {
  Column col = make_column(1);
  col.state->idx.row_surcharge = 1;
  col.cal().clay_angle_fallback = 2;
  collapse_angles(*col.state, col.count, col.rows, col.work);
  struct Expect {
    int kind;
    double kd_top, kd_bottom, theta_top_deg, theta_bottom_deg, w;
  };
  const Expect expected[] = {
      {1, 0.15, 0.15, 8.5, 8.5, 0.0},    // above the residual water: k
      {2, 0.30, 0.30, 16.7, 16.7, 5.0},  // 20/(20 − 10)·0.15
      {2, 0.40, 0.0, 21.8, 0.0, 5.0},    // clay from L: 16/6·0.15, nothing at L − 10
      {2, 0.0, 0.0, 0.0, 0.0, 5.0},      // clay 10 m and more below L
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const ActiveLayer& r = col.rows[i];
    const Expect& e = expected[i];
    EXPECT_EQ(r.kd_kind[0], e.kind);
    EXPECT_EQ(r.kd_kind[1], e.kind);
    EXPECT_DOUBLE_EQ(r.kd_top, e.kd_top);
    EXPECT_DOUBLE_EQ(r.kd_bottom, e.kd_bottom);
    EXPECT_NEAR(r.theta_top, deg(e.theta_top_deg), 1e-15);
    EXPECT_NEAR(r.theta_bottom, deg(e.theta_bottom_deg), 1e-15);
    EXPECT_EQ(r.w_top, e.w);
    EXPECT_EQ(col.work.w[i].top, e.w);
  }
  // Sand: the Mononobe–Okabe angle of each end's θ, cot ζ = −tan(φ + δ) + sec(φ + δ)·
  // √(cos(δ + θ)·sin(φ + δ)/sin(φ − θ)) with φ 30°, δ 15°: 48.616° at θ 8.5°, 37.848° at
  // 16.7°, to 0.1°; aux = φ minus the mean θ.
  const double zeta_deg[] = {48.6, 37.8};
  for (int i = 0; i < 2; ++i) {
    const ActiveLayer& r = col.rows[i];
    EXPECT_NEAR(r.angle_top_rad, deg(zeta_deg[i]), 1e-15);
    EXPECT_NEAR(r.angle_mean_rad, deg(zeta_deg[i]), 1e-15);
    EXPECT_NEAR(r.angle_aux_rad, deg(30) - r.theta_top, 1e-15);
  }
  // Clay below the band: θ = 0 gives 45° at both ends.
  EXPECT_NEAR(col.rows[3].angle_top_rad, deg(45), 1e-15);
  EXPECT_NEAR(col.rows[3].angle_mean_rad, deg(45), 1e-15);
  EXPECT_EQ(col.rows[3].angle_mean_kind, 3);
  EXPECT_NEAR(col.rows[3].angle_aux_rad, deg(25), 1e-15);
}

// Clay from L at θ = 21.8°: the standard root argument 1 − tanθ·(146 + 2·5)/(2·20) is negative
// at the top; the bottom (θ = 0) is 45°.
TEST(CollapseAngles, SeismicClayFallbacks) {
  const double theta = deg(21.8);
  const double s = std::sin(theta);
  const double okabe = std::acos(s / (s + 2 * 20.0 * std::cos(theta) / 151.0)) / 2;  // cos 2ζ = s/t
  struct Case {
    int fallback;
    double top;  // NAN: negative
    double mean;
    int kind;
  };
  const Case cases[] = {
      {0, NAN, (deg(45) + deg(30)) / 2, 1},
      {1, round_angle(okabe, 0), (round_angle(okabe, 0) + deg(45)) / 2, 3},
      {2, deg(45), deg(45), 3},
      {3, deg(45), deg(45), 3},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.fallback);
    Column col = make_column(1);
    col.state->idx.row_surcharge = 0;
    col.cal().clay_angle_fallback = cs.fallback;
    collapse_angles(*col.state, col.count, col.rows, col.work);
    const ActiveLayer& r = col.rows[2];
    if (std::isnan(cs.top)) {
      EXPECT_LT(r.angle_top_rad, 0.0);
    } else {
      EXPECT_NEAR(r.angle_top_rad, cs.top, 1e-15);
    }
    EXPECT_NEAR(r.angle_bottom_rad, deg(45), 1e-15);
    EXPECT_NEAR(r.angle_mean_rad, cs.mean, 1e-15);
    EXPECT_EQ(r.angle_mean_kind, cs.kind);
    EXPECT_NEAR(r.theta_top, theta, 1e-15);  // the fallback keeps θ here
  }
}

TEST(CollapseAngles, ClayWithoutCohesionTakesTheDefaultMean) {
  ActiveLayer r{};
  r.soil_kind = 1;
  r.top = -12.0;
  r.thick = 3.0;
  r.ovb_top = 100.0;
  r.ovb_bottom = 130.0;
  r.theta_top = r.theta_bottom = deg(16.7);
  auto state = seismic_state();
  state->cal.clay_angle_fallback = 1;  // Okabe has no root either without cohesion
  state->cal.clay_angle_seismic_deg = 30.0;
  collapse_angle_row_seismic(*state, r);
  EXPECT_LT(r.angle_top_rad, 0.0);
  EXPECT_LT(r.angle_bottom_rad, 0.0);
  EXPECT_NEAR(r.angle_mean_rad, deg(30), 1e-15);
  EXPECT_EQ(r.angle_mean_kind, 0);
}

TEST(CollapseAngles, BandValuesOnlyStrictlyInsideTheBand) {
  auto state = seismic_state();
  state->cal.band_option = 4;
  const double theta = deg(5.0);
  auto standard = [&](double ovb, double c) {
    return round_angle(std::atan(std::sqrt(1 - std::tan(theta) * ovb / (2 * c))), 0);
  };
  struct Case {
    double top, thick;
    double top_angle, bottom_angle;
  };
  // Own values: Σγh 100/160, c 20/30; band values: Σγh 50/80, c 40/60.
  const Case cases[] = {
      {-10.0, 10.0, standard(100, 20), standard(160, 30)},  // from L to L − 10: own values
      {-12.0, 3.0, standard(50, 40), standard(80, 60)},     // inside: band values
      {-8.0, 3.0, standard(100, 20), standard(80, 60)},     // top above L, bottom inside
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.top);
    ActiveLayer r{};
    r.soil_kind = 1;
    r.top = cs.top;
    r.thick = cs.thick;
    r.theta_top = r.theta_bottom = theta;
    r.ovb_top = 100;
    r.ovb_bottom = 160;
    r.c_top = 20;
    r.c_bottom = 30;
    r.ovb_band_top = 50;
    r.ovb_band_bottom = 80;
    r.c_sea_bottom = 40;
    r.c_band_bottom = 60;
    collapse_angle_row_seismic(*state, r);
    EXPECT_NEAR(r.angle_top_rad, cs.top_angle, 1e-15);
    EXPECT_NEAR(r.angle_bottom_rad, cs.bottom_angle, 1e-15);
  }
}

TEST(CollapseAngles, PassiveRowsGetTheirCoefficientsAndNoSurcharge) {
  auto state = seismic_state();
  state->cal.front_water_level = 1.0;
  PassiveRows rows{};
  rows[0].top = -10.0;
  rows[0].gamma_wet = 18.0;
  rows[0].gamma_sub = 10.0;
  rows[0].gamma_sat = 20.0;
  rows[0].w_top = rows[0].w_bottom = 7.0;
  rows[1].top = -30.0;
  find_passive_row_indices(*state, 2, rows);
  passive_overburden(*state, 2, rows);
  ShindoWork work{};
  work.side = 1;
  work.count = 1;
  fill_shindo_passive(*state, work, rows);

  state->current_case = 0;
  shindo_passive(*state, 2, rows, work);  // normal case: nothing
  EXPECT_EQ(rows[0].w_top, 7.0);
  state->current_case = 1;
  shindo_passive(*state, 2, rows, work);
  EXPECT_EQ(rows[0].w_top, 0.0);
  EXPECT_EQ(rows[0].w_bottom, 0.0);
  EXPECT_DOUBLE_EQ(rows[0].kd_top, 0.30);
  EXPECT_DOUBLE_EQ(rows[0].kd_bottom, 0.30);
  EXPECT_NEAR(rows[0].theta_top, deg(16.7), 1e-15);
}

TEST(CollapseAngles, SeismicRowOutsideTheWorkAreaIsFatal) {
  Column col = make_column(1);
  col.work.count = 1;  // the work area no longer reaches the second row
  EXPECT_THROW(collapse_angles(*col.state, col.count, col.rows, col.work), FatalError);
}

}  // namespace
