// The state of one run of hikae_report.
#pragma once

#include "hikae_sik_blocks.h"
#include "run_info.h"

struct HikaeReport {
  RunInfo run_info;
  HikaeSikHeader header;
};
