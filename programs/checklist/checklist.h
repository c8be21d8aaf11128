#pragma once

#include "common/run_info.h"
#include "formats/cal_file.h"

// The program's state: the run information and the design input, read once.
struct Checklist {
  RunInfo run_info;
  CalFile cal;
};

// The program's driver: reads the job's inputs from the current directory and writes its outputs.
int checklist_main();
