// KUIH3000.PDT, the pile stresses: the table of both cases, the footnotes on site welding and on
// the connection position, and the explanation of σca by slenderness range.
#pragma once

#include <array>

#include "report_state.h"
#include "textfile.h"

// One pile record (`connected` false) or the lower section of a connected pile; the chapter
// heading comes before pile 0's own record and raises the chapter counter.
void write_stress_pages(TextWriter& out, KuihanReport& state, const std::array<SikStress, 2>& rec,
                        int pile, bool connected);
