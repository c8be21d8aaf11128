// GAIRYOK.DAT, the loads that doatsu_calc hands to the outside embedment calculation, read back
// for what the embedment results restate of it: the other external forces, the simple beam above
// the virtual sea bottom and the virtual sea bottom. Each value keeps the line it stands on.
#pragma once

#include <vector>

#include "common/textfile.h"
#include "doatsu_sik.h"
#include "t_progsw.h"

// One net segment above the virtual sea bottom and its triangles' line.
struct BeamSegment {
  double top_level = 0.0;
  double bottom_level = 0.0;
  double v_top = 0.0;  // net intensities, kN/m2
  double v_bottom = 0.0;
  int line = 0;
  int triangles = 0;  // 0 to 2
  // Per end (0 top, 1 bottom) of the triangle over it, 0 where it carries none.
  double force[2]{};
  double arm[2]{};
  double moment[2]{};
  int triangle_line = 0;
};

// One case's block.
struct GairyokBlock {
  std::vector<OtherForce> other_forces;
  // The ground-reaction form (calculation mode 6): the simple beam and the virtual sea bottom
  // follow; the deflection-curve form carries neither.
  bool ground_reaction = false;
  std::vector<BeamSegment> beam;
  int beam_count_line = 0;
  double net_force = 0.0;  // of the earth and water pressures, then of all forces
  double total_force = 0.0;
  double net_moment = 0.0;
  double total_moment = 0.0;
  int sums_line = 0;
  // The virtual sea bottom in NEIRE's record: the flag, its level, the segment holding it and
  // the intensities at the segment's ends.
  p_ksktm bottom;
};

// "常時" or "地震時".
const char* load_case_name(int c);

// The blocks, normal case first. A cut or malformed file ends the run naming its line.
std::vector<GairyokBlock> read_gairyok_dat(TextReader& in_file);
