#pragma once

#include "common/run_info.h"
#include "formats/doatsu_sik.h"

// The program's state: the run information, the header of DOATSU.SIK and the heading counters.
struct DoatsuReport {
  RunInfo run_info;
  DoatsuSikHeader header;
  // heading_counters: the number the next level-2 heading of each case would have.
  int ordinary_counter = 1;
  int seismic_counter = 0;
  // 1 once the hydrodynamic pages of the seismic case are written.
  int hydro_written = 0;
};

// The program's driver: reads the job's inputs from the current directory and writes its outputs.
int doatsu_report_main();
