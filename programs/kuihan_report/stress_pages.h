// KUIH3000.PDT, the chapter of the pile stresses: per pile (and per connected lower section) the
// stress table of the cases, the footnotes on site welding and on the connection position, and
// the explanation of the allowable axial compressive stress.
#pragma once

#include <array>

#include "common/textfile.h"
#include "report_state.h"

// `stress` holds the normal and the seismic case; `connected` marks a lower section's record.
// The first pile record opens the chapter and raises the chapter counter.
void write_stress_pages(TextWriter& out, KuihanReport& state,
                        const std::array<SikStress, 2>& stress, int pile, bool connected);
