// The three inputs of the pile calculation: T_PROGSW.DAT, KUIHAN.CAL and KAJYUU.DAT.
#pragma once

#include <array>
#include <string>

#include "common/textfile.h"
#include "kuihan_state.h"

// T_PROGSW.DAT: the centroid mode and the embedment and joint targets.
void read_mode_switches(KuihanState& state);

// KUIHAN.CAL, items 1 to 15, with the values derived from them, the soil columns and both pile
// tables. `chwrite` (the check file) is created right after the file is opened.
void read_kuihan_cal(KuihanState& state, TextWriter& chwrite);

// KAJYUU.DAT into the ki-case and load-case tables.
void read_kajyuu_dat(KuihanState& state);

// One pile line of item 13 as given (lengths in m, sections in mm, batter as input).
struct PileInput {
  double spacing = 0.0;
  double length = 0.0;
  double d_mm = 0.0;
  double t_mm = 0.0;
  double t2_mm = 0.0;
  int grade = 0;
  int grade2 = 0;
  double batter = 0.0;
  double lu = 0.0;
  std::array<double, 5> joint{};  // embedded length, h and pw pushed, h and pw pulled
  int edge_flag = 0;
  int neg_rule = 0;
};
