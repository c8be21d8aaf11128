// Whole runs of doatsu_calc through the relieving-platform step: each method over a layered
// landside in both cases, the questions about zero default angles, and a plane without slope.
#include <gtest/gtest.h>

#include <string>

#include "tests/doatsu_test_cal.h"
#include "tests/job_dir.h"

namespace {

TEST(DoatsuCalcRun, EveryPlatformMethodRunsThroughBothCases) {
  for (const char* method : {"1", "2", "3"}) {
    SCOPED_TRACE(method);
    TempJobDir dir;
    TestCal cal = relieving_platform_cal();
    cal.items[4] = "3";
    cal.items[33] = method;
    cal.land.push_back(soft_clay(-4.0));
    cal.land.push_back(TestLayer{.top = -16.0, .gamma_wet = 19.0, .phi_deg = 35.0});
    write_cal_data_inf_file("QUAY");
    write_job_file("DOATSU.CAL", cal.text());
    const RunResult r = run_built("doatsu_calc");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  }
}

// The questions before the platform step when a default angle of the case is 0.0.
TEST(DoatsuCalcRun, ZeroDefaultAnglesAskBeforeThePlatformStep) {
  const std::string tail =
      "\n\n現在の主働土圧の計算方法で粘性土が存在する場合は必須です。\n\n処理を続行しますか?";
  struct Case {
    int item;
    const char* value;
    std::string question;
  } const cases[] = {
      {56, "0", "常時-粘性土自然崩壊角既定値に0.0が設定されています｡" + tail},
      {57, "0", "地震時-粘性土自然崩壊角既定値に0.0が設定されています｡" + tail},
      {48, "0.0",
       "地震時-粘性土崩壊角既定値に0.0が設定されています｡\n\n"
       "ルート内が負の値になる場合に必要かも知れません。\n\n処理を続行しますか?"},
  };
  for (const Case& c : cases) {
    for (const char* answer : {"n\n", "y\n"}) {
      SCOPED_TRACE(std::to_string(c.item) + " " + answer);
      TempJobDir dir;
      TestCal cal = relieving_platform_cal();
      cal.items[4] = "3";
      cal.items[33] = "3";
      cal.items[c.item] = c.value;
      write_cal_data_inf_file("QUAY");
      write_job_file("DOATSU.CAL", cal.text());
      const RunResult r = run_built("doatsu_calc", answer);
      EXPECT_NE(r.err.find(utf8("waring (!)\n" + c.question)), std::string::npos) << r.err;
      EXPECT_EQ(r.exit_code, answer[0] == 'n' ? 1 : 0) << r.err;
    }
  }
}

// Going on with a natural clay angle of 0.0 leaves the method-3 plane through clay without a
// slope: the run ends with its message instead of dividing by tan 0.
TEST(DoatsuCalcRun, ZeroNaturalAngleThroughClayEndsTheRun) {
  TempJobDir dir;
  TestCal cal = relieving_platform_cal();
  cal.items[33] = "3";
  cal.items[56] = "0";
  cal.land.push_back(TestLayer{.top = 0.5, .soil_kind = 1, .phi_deg = 0.0, .c0 = 30.0});
  write_cal_data_inf_file("QUAY");
  write_job_file("DOATSU.CAL", cal.text());
  const RunResult r = run_built("doatsu_calc", "y\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(
                utf8("(ERROR)-棚版後部からの崩壊面の角度が0.0のため矢板との交点が計算できません.")),
            std::string::npos)
      << r.err;
}

// A wide platform over a shallow calculation bottom: the plane from the platform's rear reaches
// the wall only below the bottom. The stop names that, the bottom and the width, and what to
// change; no result file is written.
TEST(DoatsuCalcRun, PlaneBelowTheCalculationBottomNamesTheBottomAndTheWidth) {
  TempJobDir dir;
  TestCal cal = relieving_platform_cal();
  cal.items[22] = "12.20";
  cal.items[23] = "1.00";
  cal.items[24] = "-6.00";
  cal.items[26] = "-11.29";
  cal.sea = {TestLayer{.top = -6.0}};
  write_cal_data_inf_file("QUAY");
  write_job_file("DOATSU.CAL", cal.text());
  const RunResult r = run_built("doatsu_calc");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-棚版後部からの崩壊面が計算下端(-11.29m)より下で矢板と交わる"
                            "ため計算できません.")),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find(utf8("(棚幅 a－b = 11.20m)")), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(utf8("計算下端を下げるか、棚幅を見直してください.")), std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find(utf8("層の厚さが０")), std::string::npos) << r.err;
  EXPECT_FALSE(exists("DOATSU.SIK"));
}

}  // namespace
