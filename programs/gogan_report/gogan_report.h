#pragma once

#include "common/run_info.h"
#include "formats/gogan_sik.h"

// What the run reads: the run information, the mode and counter files and GOGAN.SIK.
struct GoganReport {
  RunInfo run_info;
  bool mode_word_flag = false;  // the first word of T_PROGSW.DAT is neither "USR" nor "usr"
  int chapter_counter = 0;
  GoganSik sik;
};

// The program's driver: reads the job's inputs from the current directory and writes its outputs.
int gogan_report_main();
