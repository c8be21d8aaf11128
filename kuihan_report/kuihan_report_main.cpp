/*
 * Passes a local RunInfo to read_cal_data_inf, then returns 0 as result.
 */
#include "kuihan_report.h"
#include "run_info.h"

int kuihan_report_main() {
  RunInfo run_info;
  read_cal_data_inf(run_info);
  return 0;
}
