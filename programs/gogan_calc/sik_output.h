// The run's results in the records of GOGAN.SIK and KAJYUU.DAT, and the writing of both files.
#pragma once

#include <vector>

#include "formats/gogan_sik.h"
#include "formats/kajyuu_dat.h"
#include "gogan_state.h"

// Depths become levels again here.
GoganSikHeader gogan_sik_header(const GoganState& state);
GoganSik gogan_sik_of(const GoganState& state);
// The load lines of KAJYUU.DAT from the whole platform's pile loads: totals, then (long form)
// the components, each for ki 0 and 1.
std::vector<KajyuuLoad> kajyuu_loads(const GoganState& state);

void write_gogan_sik_file(const GoganState& state);
