// KAJYUU.DAT, the loads per pile share width that the pile calculation reads: the layout shared
// by the writer (gogan_calc) and the reader (kuihan_calc).
#pragma once

#include <array>
#include <vector>

#include "common/textfile.h"

// One load line: the state (ki 0 normal, 1 seismic) and V, H, MR, MD (kN, kN·m).
struct KajyuuLoad {
  int ki = 0;
  double v = 0.0;
  double h = 0.0;
  double mr = 0.0;
  double md = 0.0;
};

// The head block: two states (0 and 1, second value 0), then the number of load lines.
constexpr int kKajyuuStates = 2;
constexpr int kKajyuuShortLines = 2;
constexpr int kKajyuuLongLines = 22;

// Creates KAJYUU.DAT (its own message when it cannot) and writes the head block and the load
// lines in order: the totals of ki 0 and 1, then (long form) every component for ki 0 and 1.
void write_kajyuu_dat(const std::vector<KajyuuLoad>& loads);
