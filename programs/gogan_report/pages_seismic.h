// Apparent seismic coefficient pages: the formula page of the method and one table per side.
#pragma once

#include "common/textfile.h"
#include "formats/gogan_sik.h"

void pages_seismic_formula(TextWriter& out, const GoganSikHeader& h);
// The face of a check point or the active side of the whole platform (`whole`).
void pages_seismic_active(TextWriter& out, const GoganSikHeader& h, const Doatsu& face, bool whole);
void pages_seismic_passive(TextWriter& out, const GoganSikHeader& h, const Doatsu& passive);
