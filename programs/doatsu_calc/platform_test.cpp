// The relieving-platform method: splitting, the plane from the platform's rear, the load above
// the slab and the linear stretch of method 3, checked against hand calculations.
#include "platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc_testing.h"
#include "coefficients.h"
#include "collapse_angles.h"
#include "common/frame.h"
#include "common/rounding.h"
#include "doatsu_calc.h"
#include "formulas.h"
#include "input.h"
#include "shindo.h"
#include "state.h"

namespace {

// Rows at +2, 0 (cohesive, c = 10 + 2/m below 0), -4, and the bottom at -10.
int three_rows(ActiveRows& rows) {
  const double tops[] = {2.0, 0.0, -4.0, -10.0};
  for (int i = 0; i < 4; ++i) {
    rows[i].top = tops[i];
    if (i < 3) rows[i].thick = tops[i] - tops[i + 1];
  }
  rows[1].soil_kind = 1;
  rows[1].c0 = 10.0;
  rows[1].c_grad = 2.0;
  rows[1].c_top = 10.0;
  rows[1].c_bottom = 18.0;
  rows[0].band_mark = rows[1].band_mark = 1;
  rows[0].theta_band = 0.2;
  return 4;
}

TEST(SplitRowAt, InsideASandRow) {
  ActiveRows source{};
  ActiveRows out{};
  const int n = three_rows(source);
  ASSERT_EQ(split_row_at(0.0, n, source, out, -6.5), 5);
  const double tops[] = {2.0, 0.0, -4.0, -6.5, -10.0};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(out[i].top, tops[i]);
  EXPECT_DOUBLE_EQ(out[2].thick, 2.5);
  EXPECT_DOUBLE_EQ(out[3].thick, 3.5);
  EXPECT_EQ(out[0].band_mark, 0);  // filled again on the new table
  EXPECT_DOUBLE_EQ(out[0].theta_band, 0.0);
}

TEST(SplitRowAt, InsideACohesiveRowTheBoundaryTakesTheCohesionAtItsLevel) {
  ActiveRows source{};
  ActiveRows out{};
  const int n = three_rows(source);
  ASSERT_EQ(split_row_at(0.0, n, source, out, -1.2345), 5);
  const double c = round_dec(10.0 + 2.0 * 1.2345, 3);
  EXPECT_DOUBLE_EQ(out[1].c_top, 10.0);
  EXPECT_DOUBLE_EQ(out[1].c_bottom, c);
  EXPECT_DOUBLE_EQ(out[2].c_top, c);
  EXPECT_DOUBLE_EQ(out[2].c_bottom, 18.0);
  EXPECT_DOUBLE_EQ(out[2].top, -1.2345);
}

TEST(SplitRowAt, AtARowBoundaryCopiesTheRowsUnchanged) {
  ActiveRows source{};
  ActiveRows out{};
  const int n = three_rows(source);
  ASSERT_EQ(split_row_at(0.0, n, source, out, -4.00005), 4);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(out[i].top, source[i].top);
}

TEST(SplitRowAt, OutsideTheRowsOrPastTheTableIsFatal) {
  ActiveRows source{};
  ActiveRows out{};
  const int n = three_rows(source);
  EXPECT_NE(fatal_text([&] {
              split_row_at(0.0, n, source, out, -10.0);
            }).find("棚版後部からの崩壊面と矢板との交点が検索できません"),
            std::string::npos);
  EXPECT_NE(fatal_text([&] { split_row_at(0.0, n, source, out, 3.0); }), "");
  ActiveRows full{};
  for (int i = 0; i < kMaxLayerRows; ++i) {
    full[i].top = -i;
    full[i].thick = 1.0;
  }
  EXPECT_NE(fatal_text([&] { split_row_at(0.0, kMaxLayerRows, full, out, -0.5); }).find("25"),
            std::string::npos);
}

// Method 3 rows: the method-3 level at row 2 (-2), one boundary at -5, the method-2 level at
// row 4 (-8).
std::unique_ptr<DoatsuState> m3_state() {
  auto s = std::make_unique<DoatsuState>();
  s->cal.platform_method = 3;
  const double tops[] = {2.0, 0.0, -2.0, -5.0, -8.0, -12.0};
  for (int i = 0; i < 6; ++i) s->active_rows[i].top = tops[i];
  s->active_count = 6;
  s->idx.row_m3 = 2;
  s->idx.row_surcharge = 4;
  ActiveResults& r = s->active_results;
  r[1].p_bottom = 10.0;  // above the method-3 level
  r[1].p_formula_bottom = 12.0;
  r[1].p_k_bottom = kNotEvaluated;
  r[4].p_top = 40.0;  // below the method-2 level
  r[4].p_formula_top = 30.0;
  r[4].p_k_top = kNotEvaluated;
  for (int i = 0; i < 6; ++i) s->active_rows[i].band_mark = 2;
  return s;
}

TEST(PlatformM3Adjust, IntensitiesVaryLinearlyBetweenTheTwoLevels) {
  auto s = m3_state();
  platform_m3_adjust(*s);
  const ActiveResults& r = s->active_results;
  EXPECT_DOUBLE_EQ(r[2].p_top, 10.0);
  EXPECT_DOUBLE_EQ(r[2].p_formula_top, 12.0);
  EXPECT_DOUBLE_EQ(r[3].p_bottom, 40.0);
  EXPECT_DOUBLE_EQ(r[3].p_formula_bottom, 30.0);
  // -5 lies 3/6 of the way from -2 to -8.
  EXPECT_DOUBLE_EQ(r[2].p_bottom, 25.0);
  EXPECT_DOUBLE_EQ(r[3].p_top, 25.0);
  EXPECT_DOUBLE_EQ(r[2].p_formula_bottom, 21.0);
  EXPECT_DOUBLE_EQ(r[3].p_formula_top, 21.0);
  EXPECT_DOUBLE_EQ(r[2].p_k_bottom, kNotEvaluated);
  EXPECT_DOUBLE_EQ(r[3].p_k_top, kNotEvaluated);
  for (int i = 2; i <= 3; ++i) EXPECT_EQ(s->active_rows[i].band_mark, 0) << i;
  EXPECT_EQ(s->active_rows[1].band_mark, 2);
  EXPECT_EQ(s->active_rows[4].band_mark, 2);
}

TEST(PlatformM3Adjust, BandOptionOneWithoutKValueTakesTheAdoptedValue) {
  auto s = m3_state();
  s->active_rows[1].band_mark = 1;
  s->active_results[1].p_k_bottom = 8.0;
  s->active_results[4].p_k_top = 20.0;
  platform_m3_adjust(*s);
  EXPECT_DOUBLE_EQ(s->active_results[2].p_formula_top, 12.0);
  EXPECT_DOUBLE_EQ(s->active_results[2].p_k_bottom, 14.0);

  auto t = m3_state();
  t->active_rows[1].band_mark = 1;
  platform_m3_adjust(*t);
  EXPECT_DOUBLE_EQ(t->active_results[2].p_formula_top, 10.0);
}

TEST(PlatformM3Adjust, MissingOrFirstRowIsFatalAndMethodTwoChangesNothing) {
  for (int s_row : {-1, 0}) {
    auto s = m3_state();
    s->idx.row_m3 = s_row;
    EXPECT_NE(fatal_text([&] { platform_m3_adjust(*s); }), "") << s_row;
  }
  for (int t_row : {-1, 0}) {
    auto s = m3_state();
    s->idx.row_surcharge = t_row;
    EXPECT_NE(fatal_text([&] { platform_m3_adjust(*s); }), "") << t_row;
  }
  auto s = m3_state();
  s->cal.platform_method = 2;
  s->idx.row_m3 = -1;
  platform_m3_adjust(*s);
  EXPECT_DOUBLE_EQ(s->active_results[2].p_top, 0.0);
}

// A relieving platform with the slab bottom at +0.5 and its rear 10 m behind the wall, ground
// at +3.0, residual water at +1.33, sea bottom at -10, calculation bottom at -30.
DoatsuCal platform_cal(int method) {
  DoatsuCal cal;
  cal.structure_type = 1;
  cal.band_option = 1;
  cal.shindo_method = 1;
  cal.water_level_rule_active = 2;
  cal.front_water_level = 1.0;
  cal.residual_water_level = 1.33;
  cal.ground_level = 3.0;
  cal.super_top_level = 3.0;
  cal.tie_level = 1.5;
  cal.slab_bottom_level = 0.5;
  cal.platform_a = 12.0;
  cal.platform_b = 2.0;
  cal.sea_bottom_level = -10.0;
  cal.calc_bottom_level = -30.0;
  cal.gamma_water = 10.1;
  cal.surcharge_normal = 10.0;
  cal.surcharge_seismic = 5.0;
  cal.platform_method = method;
  cal.kh = 0.15;
  cal.delta_deg = 15.0;
  cal.clay_angle_normal_deg = 45.0;
  cal.clay_angle_seismic_deg = 45.0;
  cal.clay_k = 0.5;
  cal.clay_natural_angle_normal_deg = 30.0;
  cal.clay_natural_angle_seismic_deg = 30.0;
  SoilLayerInput sand{
      .top = 999.99, .gamma_wet = 18.0, .gamma_sub = 10.0, .gamma_sat = 20.0, .phi_deg = 30.0};
  SoilLayerInput bottom{.top = -30.0};
  cal.land_layers = {sand, bottom};
  return cal;
}

// The landside layers of `cal` from +0.5 down replaced by one cohesive layer of cohesion `c`.
void clay_below_slab(DoatsuCal& cal, double c) {
  SoilLayerInput clay{
      .top = 0.5, .gamma_wet = 17.0, .gamma_sub = 7.0, .gamma_sat = 17.0, .soil_kind = 1, .c0 = c};
  cal.land_layers.insert(cal.land_layers.end() - 1, clay);
  cohesion_at_bounds(cal);
}

// One pass of the driver up to the relieving-platform step, then the step itself.
struct PlatformPass {
  std::unique_ptr<DoatsuState> state = std::make_unique<DoatsuState>();
  std::unique_ptr<ShindoWork> work = std::make_unique<ShindoWork>();
  double m3_level = kNoMethod3Level;

  PlatformPass(const DoatsuCal& cal, int current_case) {
    DoatsuState& s = *state;
    s.cal = cal;
    s.current_case = current_case;
    s.platform_span = cal.platform_a - cal.platform_b;
    int n = 0;
    auto rows = std::make_unique<ActiveRows>();
    build_active_layers(s.cal, n, *rows);
    split_named_levels(s.cal, n, *rows);
    *work = ShindoWork{};
    work->count = n - 1;
    fill_shindo_active(s, *work, *rows);
    split_sea_bottom_again(s, n, *rows);
    find_active_row_indices(s, n, *rows);
    active_overburden(s, n, *rows);
    collapse_angles(s, n, *rows, *work);

    auto copy = std::make_unique<ShindoWork>();
    if (cal.platform_method == 3) {
      auto source = std::make_unique<ActiveRows>(*rows);
      shindo_copy(*work, *copy);
      m3_level = platform_iteration_m3(s, n, *source, *copy, n, *rows, *work);
    }
    shindo_copy(*work, *copy);
    platform_iteration(s, n, *rows, *copy, s.active_count, s.active_rows, *work, m3_level);
  }
  const ActiveLayer& row(int i) const { return state->active_rows[i]; }
};

// Sand φ = 30°, δ = 15° behind a vertical wall under level ground: Coulomb's plane,
// tan(ζ - φ) = (-tan φ + √(tan φ (tan φ + cot φ)(1 + tan δ cot φ))) / (1 + tan δ (tan φ + cot φ)),
// is 56.86°, 56.9° to 0.1°.
double sand_angle() {
  const double t = std::tan(M_PI / 6);
  const double td = std::tan(M_PI / 12);
  const double x = (-t + std::sqrt(t * (t + 1 / t) * (1 + td / t))) / (1 + td * (t + 1 / t));
  return round_dec((std::atan(x) + M_PI / 6) * 180 / M_PI, 1) * M_PI / 180;
}

// Soil above the slab: 1.67 m at 18 and 0.83 m at 10 kN/m³.
const double kAboveSlab = round_dec(1.67 * 18.0, 3) + round_dec(0.83 * 10.0, 3);

TEST(PlatformIteration, MethodTwoSandPlaneMeetsTheWallAtD0TanZeta) {
  PlatformPass pass(platform_cal(2), 0);
  const DoatsuState& s = *pass.state;
  const double level = round_dec(0.5 - 10.0 * std::tan(sand_angle()), 2);
  ASSERT_DOUBLE_EQ(level, -14.84);
  ASSERT_EQ(s.active_count, 7);
  const int t = s.idx.row_surcharge;
  ASSERT_EQ(t, 5);
  EXPECT_DOUBLE_EQ(pass.row(t).top, level);
  EXPECT_EQ(s.idx.row_m3, -1);

  // Above the intersection neither the soil above the slab nor the surcharge.
  const double at_level = round_dec(10.5 * 10.0, 3) + round_dec(4.84 * 10.0, 3);
  EXPECT_DOUBLE_EQ(pass.row(t - 1).ovb_bottom, at_level);
  EXPECT_DOUBLE_EQ(pass.row(t - 1).w_bottom, 0.0);
  EXPECT_DOUBLE_EQ(pass.row(t).ovb_top, at_level + kAboveSlab);
  EXPECT_DOUBLE_EQ(pass.row(t).w_top, 10.0);
  const int k = shindo_index_of(level, *pass.work);
  ASSERT_GE(k, 0);
  EXPECT_DOUBLE_EQ(pass.work->ovb[k].top, at_level + kAboveSlab);
}

TEST(PlatformIteration, MethodThreeStretchesTheIntensitiesLinearlyBetweenTheLevels) {
  PlatformPass pass(platform_cal(3), 0);
  DoatsuState& s = *pass.state;
  const double m3 = round_dec(0.5 - 10.0 * std::tan(M_PI / 6), 2);
  ASSERT_DOUBLE_EQ(m3, -5.27);
  EXPECT_DOUBLE_EQ(pass.m3_level, m3);
  const int sr = s.idx.row_m3;
  const int t = s.idx.row_surcharge;
  ASSERT_EQ(sr, 4);
  ASSERT_EQ(t, 6);
  EXPECT_DOUBLE_EQ(pass.row(sr).top, m3);
  EXPECT_DOUBLE_EQ(pass.row(t).top, -14.84);
  EXPECT_DOUBLE_EQ(pass.row(sr + 1).top, -10.0);

  active_coefficients(s);
  platform_m3_adjust(s);
  const double ka = 0.2911;
  const double p_s = round_dec(ka * round_dec(5.77 * 10.0, 3), 3);
  const double p_t = round_dec(
      ka * (round_dec(10.5 * 10.0, 3) + round_dec(4.84 * 10.0, 3) + kAboveSlab + 10.0), 3);
  const ActiveResults& r = s.active_results;
  EXPECT_DOUBLE_EQ(r[sr].p_top, p_s);
  EXPECT_DOUBLE_EQ(r[t - 1].p_bottom, p_t);
  const double at_sea_bottom = round_dec(p_s + (p_t - p_s) * (-5.27 + 10.0) / (-5.27 + 14.84), 3);
  EXPECT_DOUBLE_EQ(r[sr].p_bottom, at_sea_bottom);
  EXPECT_DOUBLE_EQ(r[sr + 1].p_top, at_sea_bottom);
}

// Seismic clay without cohesion below the slab: every end angle is the marker -1.0 and the
// rows' mean is the seismic default (45°). On the raw mean the plane would slope away from the
// wall and never meet it.
TEST(PlatformIteration, SeismicClayWithoutRootWalksOnTheDefaultAngle) {
  DoatsuCal cal = platform_cal(2);
  cal.band_option = 2;
  clay_below_slab(cal, 0.0);
  PlatformPass pass(cal, 1);
  const DoatsuState& s = *pass.state;
  const int t = s.idx.row_surcharge;
  ASSERT_GE(t, 1);
  EXPECT_DOUBLE_EQ(pass.row(t).top, 0.5 - 10.0 * std::tan(M_PI / 4));
  EXPECT_LT(pass.row(t - 1).angle_top_rad, 0.0);
}

// Seismic clay with cohesion below the slab: its end angles both have a root and differ (45° at
// the slab, less below, where the overburden has grown), so the plane through the row takes their
// mean, not the top's angle alone; the walk settles where the row ending at the wall meets it
// 10 m from the slab's rear (levels to 0.01 m).
TEST(PlatformIteration, SeismicClayPlaneTakesTheMeanOfBothEnds) {
  DoatsuCal cal = platform_cal(2);
  cal.band_option = 2;
  clay_below_slab(cal, 20.0);
  PlatformPass pass(cal, 1);
  const int t = pass.state->idx.row_surcharge;
  ASSERT_GE(t, 1);
  const ActiveLayer& above = pass.row(t - 1);
  EXPECT_DOUBLE_EQ(above.top, 0.5);
  ASSERT_GT(std::fabs(above.angle_top_rad - above.angle_bottom_rad), 0.1);
  const double mean = (above.angle_top_rad + above.angle_bottom_rad) / 2.0;
  EXPECT_NEAR(pass.row(t).top, 0.5 - 10.0 * std::tan(mean), 0.01);
}

TEST(PlatformIteration, ZeroCollapseAngleIsFatal) {
  DoatsuCal cal = platform_cal(2);
  cal.clay_angle_normal_deg = 0.0;
  clay_below_slab(cal, 20.0);
  const std::string text = fatal_text([&] { PlatformPass pass(cal, 0); });
  EXPECT_NE(text.find("崩壊面の角度が0.0"), std::string::npos) << text;
}

TEST(PlatformIteration, PlaneBelowTheCalculationBottomNamesIt) {
  DoatsuCal cal = platform_cal(2);
  cal.platform_a = 60.0;
  const std::string text = fatal_text([&] { PlatformPass pass(cal, 0); });
  EXPECT_NE(text.find("崩壊面が計算下端(-30.00m)より下で矢板と交わる"), std::string::npos) << text;
  EXPECT_NE(text.find("計算下端を下げるか、棚幅を見直してください"), std::string::npos) << text;
  EXPECT_EQ(text.find("層の厚さが０"), std::string::npos) << text;
}

}  // namespace
