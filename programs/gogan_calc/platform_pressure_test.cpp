// The whole platform's passive table, balance depth and resultants, against closed forms.
#include "platform_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "check_point_steps.h"
#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "gogan_state.h"
#include "gogan_test_cal.h"
#include "numeric/levels.h"
#include "tests/job_dir.h"

namespace {

GoganState run_pressures(const TestGoganCal& test) {
  GoganState state;
  state.cal = load_gogan_cal(test.text());
  state.cal.soil.delta = 15.0;
  state.pressures.resize(state.cal.check_points.size());
  state.block_tables.resize(state.cal.check_points.size());
  build_pressures(state, state.cal.check_points.size() - 1);
  build_water_pressures(state, state.cal.check_points.size() - 1);
  return state;
}

// Pa(d_b) = 0.2911·54 = 15.719; below, the active intensity grows by 0.2911·10 and the passive
// one by 4.8069·10 per metre: t = 15.719/(48.069 - 2.911) = 0.348.
TEST(BalanceDepth, SandBelowThePlatformInClosedForm) {
  TempJobDir dir;
  rounding_rule = 0;
  const GoganState state = run_pressures(one_block_on_sand(0.0));
  const CasePressure& normal = state.pressures.back().cases[0];
  const BalanceDepth& b = normal.balance;
  EXPECT_EQ(b.flag, 0);
  EXPECT_EQ(b.n, 0u);
  EXPECT_DOUBLE_EQ(b.intervals[0].active_top, 15.719);
  EXPECT_DOUBLE_EQ(b.intervals[0].passive_top, 0.0);
  EXPECT_NEAR(b.slope_active, 2.911, 0.001);
  EXPECT_NEAR(b.slope_passive, 48.069, 0.001);
  EXPECT_NEAR(b.t, 15.719 / (48.069 - 2.911), 0.0005);
  EXPECT_NEAR(depth_to_level(3.0, b.depth()), -0.348, 0.0005);
  // The active pressure from the ground top to the platform bottom (a triangle), then the net
  // triangle from the platform bottom to the balance depth.
  const Doahvm& r = normal.resultants;
  ASSERT_EQ(r.rows.size(), 3u);
  EXPECT_EQ(r.rows[0].pa, 0.0);  // zero intensity at the top: the height alone
  EXPECT_DOUBLE_EQ(r.rows[0].h, 3.0);
  EXPECT_NEAR(r.sum_ph, 15.719 * 3.0 / 2.0 + 15.719 * b.t / 2.0, 0.002);
  EXPECT_DOUBLE_EQ(r.rows[1].arm_v, 10.0);  // the face at x 10 from the check point at x 0
  EXPECT_DOUBLE_EQ(r.rows[2].arm_v, 10.0);  // below: the previous row's arm
  EXPECT_LT(r.rows[2].arm_h, 0.0);          // below the platform bottom
  EXPECT_DOUBLE_EQ(r.rows[2].tan_dp, round_dec(std::tan(15.0 * kDegree), 3));
}

// Clay right under the platform bottom: the passive 2c exceeds the active intensity there.
TEST(BalanceDepth, ClayUnderThePlatformBalancesAtItsBottom) {
  TempJobDir dir;
  rounding_rule = 0;
  const GoganState state = run_pressures(one_block_on_sand(0.0, "16.0 16.0 6.0 2 0.0 30.0 0.00"));
  const CasePressure& normal = state.pressures.back().cases[0];
  EXPECT_EQ(normal.balance.n, 0u);
  EXPECT_EQ(normal.balance.flag, 1);
  EXPECT_DOUBLE_EQ(normal.balance.depth(), 3.0);
  EXPECT_DOUBLE_EQ(normal.balance.intervals[0].passive_top, 60.0);
  ASSERT_EQ(normal.resultants.rows.size(), 2u);  // the sand above the platform bottom alone
}

// Raising every level leaves intensities, resultants and the balance depth (a depth) alone.
TEST(BalanceDepth, ShiftingEveryLevelChangesNothing) {
  TempJobDir dir;
  rounding_rule = 0;
  const GoganState base = run_pressures(one_block_on_sand(0.0));
  const GoganState raised = run_pressures(one_block_on_sand(7.25));
  for (std::size_t j = 0; j < 2; ++j) {
    const CasePressure& a = base.pressures.back().cases[j];
    const CasePressure& b = raised.pressures.back().cases[j];
    EXPECT_NEAR(a.balance.depth(), b.balance.depth(), 1e-9);
    EXPECT_DOUBLE_EQ(a.resultants.sum_ph, b.resultants.sum_ph);
    EXPECT_DOUBLE_EQ(a.resultants.sum_phy, b.resultants.sum_phy);
    ASSERT_EQ(a.face.rows.size(), b.face.rows.size());
    for (std::size_t k = 0; k < a.face.rows.size(); ++k) {
      EXPECT_DOUBLE_EQ(a.face.rows[k].at[1].p, b.face.rows[k].at[1].p);
    }
  }
}

TEST(BalanceDepth, SoilEndingAboveTheBalanceEndsTheRun) {
  TempJobDir dir;
  rounding_rule = 0;
  TestGoganCal t = one_block_on_sand(0.0);
  t.bottom = "-0.01";
  try {
    run_pressures(t);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("(ERROR)-GOGAN.CAL の"), std::string::npos) << utf8(e.message);
    EXPECT_NE(e.message.find("釣り合い深さが求まりません"), std::string::npos) << utf8(e.message);
  }
}

// 荒井・横井 with the hydrodynamic switch: a check point below L.W.L. gets the Westergaard
// pressure; with the switch off, or another method, it gets none.
TEST(BalanceDepth, HydrodynamicPressureWithAraiYokoi) {
  TempJobDir dir;
  rounding_rule = 0;
  TestGoganCal t = one_block_on_sand(0.0);
  t.header[3] = "10.0 2.00 1.00 1.50";  // L.W.L. +1.00 above the platform bottom 0.00
  t.header[6] = "0.0 0.0 0.0 0.15";
  t.header[7] = "3 0.00 0 0 0 0 1 45.0 45.0";
  t.header[8] = "1 0 0";
  const Dosui w = run_pressures(t).pressures.back().dosui;
  EXPECT_EQ(w.acts, 1);
  // H = 1.00 - (-10.00) = 11, y = 1.00 below L.W.L.
  EXPECT_DOUBLE_EQ(w.whole.pdw, round_dec(7.0 / 12.0 * 0.15 * 10.0 * std::sqrt(11.0), 3));
  EXPECT_DOUBLE_EQ(w.whole.p, round_dec(0.875 * 0.15 * 10.0 * std::sqrt(11.0), 3));
  t.header[8] = "0 0 0";
  EXPECT_EQ(run_pressures(t).pressures.back().dosui.acts, 0);
  t.header[8] = "1 0 0";
  t.header[7] = "2 0.00 0 0 0 0 1 45.0 45.0";
  EXPECT_EQ(run_pressures(t).pressures.back().dosui.acts, 0);
}

// The example: the balance lies below the platform bottom and inside the soil; the residual
// water of the whole platform is the triangle from R.W.L. +0.67 down to it.
TEST(BalanceDepth, ExampleWholePlatform) {
  TempJobDir dir;
  std::filesystem::copy(source_dir() + "/examples/harbour/GOGAN.CAL", "GOGAN.CAL");
  rounding_rule = 0;
  TextReader in;
  ASSERT_TRUE(in.open("GOGAN.CAL"));
  GoganState state;
  read_gogan_cal(in, state.cal);
  in.close();
  state.cal.soil.delta = 15.0;
  state.pressures.resize(state.cal.check_points.size());
  for (std::size_t i = 0; i < state.cal.check_points.size(); ++i) {
    build_pressures(state, i);
    build_water_pressures(state, i);
  }
  const double ref = state.cal.settings.reference_level;
  for (const CasePressure& c : state.pressures.back().cases) {
    const double level = depth_to_level(ref, c.balance.depth());
    EXPECT_LT(level, 0.5);
    EXPECT_GT(level, -25.0);
  }
  const ZanSuiT& z = state.pressures.back().zn_sui;
  ASSERT_EQ(z.parts.size(), 1u);
  const double pw = round_dec(10.1 * 0.17, 3);
  EXPECT_DOUBLE_EQ(z.points[1].p, pw);
  EXPECT_NEAR(z.parts[0].pw, pw * 0.17 / 2.0, 0.0005);
  // The coping base lies above R.W.L.: no residual water; method 2: no hydrodynamic pressure.
  EXPECT_TRUE(state.pressures[0].zn_sui.parts.empty());
  EXPECT_EQ(state.pressures[0].dosui.acts, 0);
}

}  // namespace
