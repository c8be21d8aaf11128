// Face layer tables and resultants, against intensities and moments worked out here.
#include "face_pressure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/rounding.h"
#include "gogan_test_cal.h"
#include "numeric/levels.h"
#include "tests/job_dir.h"

namespace {

GoganCal load_with_delta(const TestGoganCal& test) {
  GoganCal cal = load_gogan_cal(test.text());
  cal.soil.delta = 15.0;
  return cal;
}

// One clay layer of cohesion c from the ground top, the normal formula P1 = σ - 2c alone, no
// surcharge.
TestGoganCal clay_without_surcharge(const std::string& c) {
  rounding_rule = 0;
  TestGoganCal test = relieving_platform_gogan_cal();
  test.header[1] = "2 0 2 1 0 1 0 1";
  test.header[5] = "1.50 0.0 0.0";
  test.header[4] = "0.0 0.50 3.00 -7.50 3.00";
  test.layers = {"3.00 16.0 16.0 6.0 2 0.0 " + c + " 0.00"};
  return test;
}

// One sand layer behind a vertical face at x 6.0 from +3.00 down: K·cos δ = 0.2911 static.
TEST(FacePressure, SandBehindAVerticalFace) {
  TempJobDir dir;
  rounding_rule = 0;
  TestGoganCal test = relieving_platform_gogan_cal();
  test.layers = {"3.00 20.0 18.0 10.0 1 30.0 0.0 0.00"};
  const GoganCal cal = load_with_delta(test);
  const LayerTable t = calc_face_doatsu(cal, 0, 1);
  // Divided at R.W.L. (depth 2.33) and at the face points (depths 0, 1.5, 2.5).
  ASSERT_EQ(t.rows.size(), 4u);
  const double tops[] = {0.0, 1.5, 2.33, 2.5};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(t.rows[k].top, tops[k], 1e-12);
    EXPECT_EQ(t.rows[k].psi, 0.0);
  }
  for (std::size_t k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(t.rows[k].face_x, 6.0);
  // σ = ω + Σ r3(h·γ): 10 at the top, 10 + 27 = 37 at 1.5 m, 37 + r3(0.83·18) at R.W.L.
  EXPECT_DOUBLE_EQ(t.rows[0].at[0].p, round_dec(10.0 * 0.2911, 3));
  EXPECT_DOUBLE_EQ(t.rows[1].at[0].p, round_dec(37.0 * 0.2911, 3));
  EXPECT_DOUBLE_EQ(t.rows[2].at[0].sigma, 37.0 + round_dec(0.83 * 18.0, 3));
  EXPECT_TRUE(t.rows[3].submerged);
  EXPECT_DOUBLE_EQ(t.rows[3].gamma_used, 10.0);
  // Residual water from R.W.L.: 0 at its top.
  EXPECT_EQ(t.rows[2].at[0].water, 0.0);
  EXPECT_DOUBLE_EQ(t.rows[2].at[1].water, round_dec(0.17 * 10.1, 3));
}

// Both triangle rows of a layer give the trapezoid's force and its moment about the check point.
TEST(FacePressure, ResultantRowsMakeTheTrapezoid) {
  TempJobDir dir;
  rounding_rule = 0;
  const GoganCal cal = load_with_delta(relieving_platform_gogan_cal());
  for (int j = 0; j < 2; ++j) {
    const LayerTable t = calc_face_doatsu(cal, j, 0);
    const CheckPoint& cp = cal.check_points[0];
    const double d_f =
        level_to_depth(3.0, cal.zhy[static_cast<std::size_t>(cp.face_points.back())].level);
    const Doahvm r = face_resultants(cal, t, d_f, cp.point);
    const double d_cp = level_to_depth(3.0, cal.zhy[static_cast<std::size_t>(cp.point)].level);
    ASSERT_EQ(r.rows.size(), 2u);  // the coping face is one layer, 0 to 1.5 m
    const LayerRow& layer = t.rows[0];
    const double p1 = layer.at[0].p, p2 = layer.at[1].p, h = 1.5;
    EXPECT_NEAR(r.sum_ph, (p1 + p2) / 2.0 * h, 0.002);
    // Trapezoid moment about the check point at the face bottom: p1·h²/6·2 + p2·h²/6.
    EXPECT_NEAR(r.sum_phy, p1 * h * h / 3.0 + p2 * h * h / 6.0, 0.01);
    EXPECT_DOUBLE_EQ(r.rows[0].arm_h, round_dec(d_cp - 0.0 - h / 3.0, 3));
    EXPECT_DOUBLE_EQ(r.rows[0].arm_v, 1.5);  // face x 1.5 from the check point at x 0
    EXPECT_DOUBLE_EQ(r.rows[0].tan_dp, round_dec(std::tan(15.0 * kDegree), 3));
  }
}

// A clay layer whose P1 is negative at its top and positive at its bottom is divided where it
// turns positive; both halves carry flag 1 and the upper one no pressure.
TEST(FacePressure, ClayDividedWhereItsPressureTurnsPositive) {
  TempJobDir dir;
  const GoganCal cal = load_with_delta(clay_without_surcharge("20.0"));  // c = 20 throughout
  const LayerTable t = calc_face_doatsu(cal, 0, 1);
  // Below the platform bottom (2.5 m) the layer runs to 28 m: σ = 16·2.33 + 6·0.17 = 38.3 at its
  // top, + 6·25.5 at its bottom; P1 = σ - 40 is -1.7 and 151.3, zero at 2.5 + 25.5·1.7/153.
  const double z0 = 2.5 + 25.5 * 1.7 / 153.0;
  ASSERT_EQ(t.zero_split_count, 1);
  ASSERT_EQ(t.rows.size(), 5u);
  const LayerRow& a = t.rows[3];
  const LayerRow& b = t.rows[4];
  EXPECT_NEAR(a.top, 2.5, 1e-12);
  EXPECT_NEAR(a.bottom, z0, 1e-9);
  EXPECT_NEAR(b.top, z0, 1e-9);
  EXPECT_EQ(a.zero_split, 1);
  EXPECT_EQ(b.zero_split, 1);
  EXPECT_EQ(a.at[0].p, 0.0);
  EXPECT_EQ(a.at[1].p, 0.0);
  EXPECT_NEAR(b.at[0].p, 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(b.at[1].p, 151.3);
  // Above, no positive pressure at all: flag -1.
  EXPECT_EQ(t.rows[2].zero_split, -1);
}

// P1 exactly 0 at the top of the clay layer below the platform bottom: the zero depth is the
// layer's top, nothing is divided, and neither the layer nor the count says it was.
TEST(FacePressure, ClayTurningPositiveAtItsTopIsNotDivided) {
  TempJobDir dir;
  const GoganCal cal = load_with_delta(clay_without_surcharge("19.15"));  // 2c = 38.3 = σ at 2.5 m
  const LayerTable t = calc_face_doatsu(cal, 0, 1);
  EXPECT_EQ(t.zero_split_count, 0);
  ASSERT_EQ(t.rows.size(), 4u);
  EXPECT_NEAR(t.rows[3].top, 2.5, 1e-12);
  EXPECT_EQ(t.rows[3].at[0].p, 0.0);
  EXPECT_DOUBLE_EQ(t.rows[3].at[1].p, round_dec(38.3 + 6.0 * 25.5 - 38.3, 3));
  for (const LayerRow& layer : t.rows) EXPECT_NE(layer.zero_split, 1);
}

}  // namespace
