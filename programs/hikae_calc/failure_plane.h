// The failure plane behind the sheet pile for the pile calculation: traced upward from a start
// depth through the divided active layers, each at its mean collapse angle.
#pragma once

#include <string>
#include <vector>

#include "common/textfile.h"

struct CollapseRow {
  double top_depth = 0.0;  // m below the reference level; top_depth < bottom_depth
  double bottom_depth = 0.0;
  double angle_top = 0.0;  // collapse angles, degrees from the horizontal
  double angle_bottom = 0.0;
};

// One case's rows from TNZITA.DAT, row 0 at the top.
struct CollapseLayerTable {
  int collapse_rows = 0;
  int first_row = 0;       // the uppermost row the trace may use
  std::string case_label;  // "常時" or "地震時", for messages
  std::vector<CollapseRow> rows;
};

// Reads one case's block of TNZITA.DAT: levels become depths below `reference_level`.
void read_collapse_block(TextReader& in_file, double reference_level, CollapseLayerTable& table);

// Writes the traced line (CollapseLine) to `file_name`, created anew.
void trace_failure_plane(const CollapseLayerTable& table, double start_depth,
                         const std::string& file_name);
