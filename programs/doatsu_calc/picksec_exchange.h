#pragma once

#include <vector>

#include "sea_bottom.h"

// Writes PICKSEC.DAT, runs the selection program `picksec` that lies beside this program, and
// returns the 0-based index it left in PICKSEC.DAT. A selection program that cannot be started,
// fails, or leaves no valid answer ends the run.
int ask_picksec(const std::vector<SeaBottomCandidate>& candidates, int current_case);
