/*
 * Reads the calculation data into a local RunInfo, then returns 0.
 */
#include "run_info.h"
#include "sekkei_report.h"

int sekkei_report_main() {
  RunInfo run_info;
  read_cal_data_inf(run_info);
  return 0;
}
