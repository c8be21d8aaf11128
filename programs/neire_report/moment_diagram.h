// The bending-moment diagram of a design case (ZM_ZMT00.PZK, ZM_ZMT01.PZK): the moment curve
// against the level, refined between the rows of the moment table and cut at the levels of the
// concentrated loads.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "formats/neire_records.h"
#include "report/figure.h"

struct MomentScale {
  double d = 0.0;             // moment tick unit
  int t = 0;                  // ticks on each side of M = 0: 3, 4 or 5
  double moment_scale = 0.0;  // figure units per kN·m/m
  double top_level = 0.0;     // rows 0 and n - 1
  double bottom_level = 0.0;
  double depth_scale = 0.0;  // figure units per m
};

// Places the figure alone on a new page of `page_file` and draws it. `boundary_levels` are the
// cuts (descending); `layers` are the case's loads with levels. A table of fewer than two rows
// or with equal end levels has no depth scale: the run ends naming `block`, before the page
// names the figure.
void write_moment_diagram(TextWriter& page_file, int case_index, const MomentTable& table,
                          const std::vector<double>& boundary_levels, const LayeredPressure& layers,
                          double reference_level, const std::string& block);

MomentScale scale_moment_diagram(const MomentTable& table);
void moment_diagram_frame(page_figure& fig, int case_index);
// The lines of the moment curve (figure units, pen 3): its points refined in 0.05 m steps.
using curve_line = std::array<int, 4>;
// `depth_layers`: the layers with their levels turned into depths below `reference_level`.
std::vector<curve_line> moment_curve(const MomentScale& scale, const MomentTable& table,
                                     const std::vector<double>& boundary_levels,
                                     const LayeredPressure& depth_layers, double reference_level);
// The moment and level axes with their labels, each level's label clear of the curve.
void moment_diagram_axes(page_figure& fig, const MomentScale& scale,
                         const std::vector<curve_line>& curve);
// The curve and its largest moment's label.
void draw_moment_curve(page_figure& fig, const MomentScale& scale, const MomentTable& table,
                       const std::vector<curve_line>& curve);

struct MomentAndShear {
  double moment = 0.0;  // kN·m/m
  double shear = 0.0;   // kN/m
};
// From the trapezoidal layers (levels as depths) and the tie reaction at depth 0, at depth `z`.
MomentAndShear moment_at_level(const LayeredPressure& depth_layers, double z);
