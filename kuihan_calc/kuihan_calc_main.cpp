#include "kuihan_calc.h"
#include "run_info.h"

int kuihan_calc_main() {
  RunInfo run_info;
  read_cal_data_inf(run_info);
  return 0;
}
