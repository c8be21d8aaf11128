#include "gogan_calc.h"
#include "run_info.h"

int gogan_calc_main() {
  RunInfo run_info;
  read_cal_data_inf(run_info);
  return 0;
}
