// Whole runs of doatsu_calc with each relieving-platform method over a layered landside, both
// cases.
#include <gtest/gtest.h>

#include "job_dir.h"
#include "test_cal.h"

namespace {

TEST(DoatsuCalcRun, EveryPlatformMethodRunsThroughBothCases) {
  for (const char* method : {"1", "2", "3"}) {
    SCOPED_TRACE(method);
    // A fresh directory for each method, so no file of the previous run can stand in for one this
    // run failed to write.
    TempJobDir dir;
    TestCal cal = relieving_platform_cal();
    cal.items[4] = "3";
    cal.items[33] = method;
    // This layer has cohesion and no friction, the next one from -16.0 friction again, so the
    // methods meet a change of soil on the way down.
    cal.land.push_back(TestLayer{.top = -4.0,
                                 .gamma_wet = 17.0,
                                 .gamma_sub = 7.0,
                                 .gamma_sat = 17.0,
                                 .soil_kind = 1,
                                 .phi_deg = 0.0,
                                 .c0 = 30.0,
                                 .c_grad = 2.0});
    cal.land.push_back(TestLayer{.top = -16.0, .gamma_wet = 19.0, .phi_deg = 35.0});
    write_cal_data_inf_file("QUAY");
    write_job_file("DOATSU.CAL", cal.text());
    const RunResult r = run_built("doatsu_calc");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // Only a clean end is checked here, not the calculated values.
    EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  }
}

}  // namespace
