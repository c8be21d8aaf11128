// Whole runs of doatsu_calc where the sand collapse angle has no root and the run asks.
#include <gtest/gtest.h>

#include "job_dir.h"
#include "test_cal.h"

namespace {

TEST(DoatsuCalcRun, GroundSteeperThanFrictionAsksAboutTheCollapseAngle) {
  const std::string question = utf8(
      "waring (!)\n砂質土主働崩壊角計算式の√内が負の値になりました．\n\n"
      "        主働崩壊角を0.0として計算を続行しますか？");
  // Going on with 0.0 leaves the platform's collapse plane without an intersection with the
  // sheet pile: that run ends with its own message instead of dividing by tan 0.
  struct Case {
    const char* answer;
    const char* then;
  } const cases[] = {
      {"n\n", ""},
      {"y\n", "(ERROR)-棚版後部からの崩壊面の角度が0.0のため矢板との交点が計算できません."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TempJobDir dir;
    TestCal cal = relieving_platform_cal();
    cal.items[27] = "40.0";  // landside ground slope above φ = 30°
    write_cal_data_inf_file("QUAY");
    write_job_file("DOATSU.CAL", cal.text());
    const RunResult r = run_built("doatsu_calc", c.answer);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find(question), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(utf8(c.then)), std::string::npos) << r.err;
    EXPECT_FALSE(exists("DOATSU.SIK"));
  }
}

// Sand on both sides, both cases, no relieving-platform step: the collapse angles handed on are
// those of the critical Coulomb / Mononobe–Okabe wedge (φ 30°, δ 15°), found by a search over
// trial wedges outside this suite: 56.8598° at θ = 0, 37.8476° at θ = atan 0.30 = 16.7°
// (k' = 20/(20 − 10)·0.15 below the residual water level).
TEST(DoatsuCalcRun, CollapseAnglesOfBothCases) {
  TempJobDir dir;
  TestCal cal = relieving_platform_cal();
  cal.items[4] = "3";
  cal.items[33] = "1";
  write_cal_data_inf_file("QUAY");
  write_job_file("DOATSU.CAL", cal.text());
  const RunResult r = run_built("doatsu_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_job_file("TNZITA.DAT"),
            "2\n"
            "0.500000 -10.000000 56.900000 56.900000\n"
            "-10.000000 -30.000000 56.900000 56.900000\n"
            "2\n"
            "0.500000 -10.000000 37.800000 37.800000\n"
            "-10.000000 -30.000000 37.800000 37.800000\n");
}

}  // namespace
