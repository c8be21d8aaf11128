// Whole runs of doatsu_calc where the sand collapse angle has no root and the run asks.
#include <gtest/gtest.h>

#include "job_dir.h"
#include "test_cal.h"

namespace {

TEST(DoatsuCalcRun, GroundSteeperThanFrictionAsksAboutTheCollapseAngle) {
  const std::string question = utf8(
      "waring (!)\n砂質土主働崩壊角計算式の√内が負の値になりました．\n\n"
      "        主働崩壊角を0.0として計算を続行しますか？");
  struct Case {
    const char* answer;
    int exit_code;
  } const cases[] = {{"n\n", 1}, {"y\n", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TempJobDir dir;
    TestCal cal = relieving_platform_cal();
    cal.items[27] = "40.0";  // landside ground slope above φ = 30°
    cal.items[33] = "1";     // no platform plane: a plane at 0.0° never meets the wall
    write_cal_data_inf_file("QUAY");
    write_job_file("DOATSU.CAL", cal.text());
    const RunResult r = run_built("doatsu_calc", c.answer);
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_NE(r.err.find(question), std::string::npos) << r.err;
    // A refusal ends the run before the result file.
    EXPECT_EQ(exists("DOATSU.SIK"), c.exit_code == 0);
  }
}

}  // namespace
