// KUIH3000.PDT, the chapter of the pile stresses: per pile (and per connected pile its connection
// and its lower section) the stress table of the cases, the footnotes on site welding and on the
// buckling length, and the explanation of the allowable axial compressive stress.
#pragma once

#include <array>

#include "common/textfile.h"
#include "report_state.h"

// Which check a stress record is: a pile (a connected pile's upper section), the connection of a
// connected pile, or its lower section.
enum class StressRow { pile, connection, lower_section };

// `stress` holds the normal and the seismic case. The first pile record opens the chapter and
// raises the chapter counter.
void write_stress_pages(TextWriter& out, KuihanReport& state,
                        const std::array<SikStress, 2>& stress, int pile, StressRow row);
