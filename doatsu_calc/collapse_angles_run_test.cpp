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
  } const cases[] = {{"n\n", ""},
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

}  // namespace
