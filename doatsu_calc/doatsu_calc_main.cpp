/*
 * Reads the run information, writes it back at the end and returns 0.
 */
#include "doatsu_calc.h"
#include "run_info.h"
#include "state.h"

int doatsu_calc_main() {
  RunInfo run_info;
  read_cal_data_inf(run_info);
  for (int current_case = 0; current_case < 2; ++current_case) {
  }
  write_cal_data_inf(run_info);
  return 0;
}
