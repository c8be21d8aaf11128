// The state of one run of hikae_report.
#pragma once

#include "common/run_info.h"
#include "formats/hikae_sik_blocks.h"

struct HikaeReport {
  RunInfo run_info;
  HikaeSikHeader header;
};
