#pragma once

#include <array>
#include <string>

#include "common/run_info.h"
#include "formats/cal_file.h"

constexpr int kSectionCount = 11;

// The program's state: the run information and the design input, read once.
struct SekkeiReport {
  RunInfo run_info;
  CalFile cal;
  std::array<std::string, kSectionCount> headings;  // by section number
};

// The program's driver: reads the job's inputs from the current directory and writes its outputs.
int sekkei_report_main();
