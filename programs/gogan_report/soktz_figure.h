// The external-force summary figure of a check point and case: SOKTZ<i><c>.PZK and the page-data
// file GOGN<i+1><c+1>10.PDT that places it.
#pragma once

#include "common/run_info.h"
#include "formats/gogan_sik.h"

struct SoktzInput {
  const GoganSikHeader& header;
  const Superstructure& superstructure;
  const GoganCheckPoint& point;
  int i = 0;                 // check point, 0-based
  int c = 0;                 // case
  double check_level = 0.0;  // the balance level at the whole platform
};

void write_soktz_figure(const RunInfo& run_info, const SoktzInput& in);
