// CAL_DATA.INF: the job's title, a note and the time stamp of the last calculation.
#pragma once

#include <string>

struct RunInfo {
  std::string title;                  // at most 32 bytes
  std::string note;                   // at most 66 bytes
  int stamp[6] = {0, 0, 0, 0, 0, 0};  // year % 100, month, day, hour, minute, second
};

int read_cal_data_inf(RunInfo& run_info);
int write_cal_data_inf(RunInfo run_info);
