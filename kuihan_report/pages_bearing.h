// KUIH4000.PDT, the bearing capacity: the explanation of the formula of the installation method,
// then per case and pile the layer table, the formula page, the pile's weight and the check.
#pragma once

#include <vector>

#include "report_state.h"
#include "textfile.h"

// Creates KUIH4000.PDT and reads the bearing section case by case (also for driving method 4,
// whose pages are none).
void write_bearing_chapter(TextReader& in, KuihanReport& state);

// The pages of case c, every pile's record of the case given.
void write_bearing_case(TextWriter& out, KuihanReport& state, const std::vector<SikBearing>& piles,
                        int c);
