// A whole run of doatsu_calc in the current job directory.
#pragma once

#include <string>

#include "tests/doatsu_test_cal.h"
#include "tests/job_dir.h"

// Writes CAL_DATA.INF and `cal` as DOATSU.CAL, then runs the program with `answers` as its input.
inline RunResult run_job(const TestCal& cal, const std::string& answers = "") {
  write_cal_data_inf_file("QUAY");
  write_job_file("DOATSU.CAL", cal.text());
  return run_built("doatsu_calc", answers);
}
