#pragma once

#include "common/textfile.h"
#include "pass_pressures.h"

struct DoatsuState;

// One case's block of GAIRYOK.DAT, the loads for the outside embedment calculation. `c` is the
// case (0 normal, 1 seismic); `calc_mode` 6 gives the ground-reaction form.
void write_gairyok_block(TextWriter& out, int c, int calc_mode, const PassPressures& p);

// One pass's block of TNZITA.DAT: the collapse angles of the active rows from the slab bottom
// down, in degrees; a row without an angle takes the case's cohesive default.
void write_tnzita_block(TextWriter& out, const DoatsuState& state);
