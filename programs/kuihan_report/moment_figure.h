// The diagram of a pile's displacement and moments (head fixed, head pinned) against the depth
// below the footing, ZM_MT<pile><case>.PZK, from its moment table.
#pragma once

#include "common/textfile.h"
#include "formats/kuihan_sik.h"

// One value axis: from −f·u to +f·u, s figure units per value unit.
struct MomentAxis {
  double unit = 0.0;
  int ticks = 0;  // f: 3, 4 or 5
  double min = 0.0;
  double max = 0.0;
  double scale = 0.0;
};
// The axis for values whose largest magnitude is `m`.
MomentAxis moment_axis(double m);
// The figure's depth: the next multiple of 10 m above the table's last x.
double figure_depth_of(double x_last);

// The value of column `column` at depth y: the four-point curve through the rows around it
// (`k` the interval found last), or the straight line between two rows for a table of fewer than
// four rows.
double curve_value(const SikMomentTable& t, int column, double y, int& k);

// Places the figure on a page of its own in `out` and writes it.
void write_moment_figure(TextWriter& out, const SikMomentTable& t, const SikPileConstants& specs,
                         int c, int pile);
