// The time stamp of a calculation run.
#pragma once

#include "run_info.h"

// Puts the local date and time into `run_info.stamp` (year modulo 100, month, day, hour,
// minute, second).
void stamp_run_time(RunInfo& run_info);
