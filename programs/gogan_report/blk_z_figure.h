// The block-division figure of a check point: BLK_Z<i>.PZK and the page-data file
// GOGN<i+1>300.PDT that places it.
#pragma once

#include "common/run_info.h"
#include "formats/gogan_sik.h"

void write_blk_z_figure(const RunInfo& run_info, const GoganSikHeader& header,
                        const Superstructure& superstructure, const GoganCheckPoint& point, int i);
