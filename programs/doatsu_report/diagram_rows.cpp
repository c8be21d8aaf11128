/*
 * Picks the rows a side draws and converts an intensity and a level into whole figure coordinates.
 */
#include "diagram_rows.h"

#include <algorithm>

#include "report/soil_tables.h"

namespace {

// The level centre is drawn at y 2050.
constexpr double kCentreY = 2050.0;

}  // namespace

drawn_rows rows_drawn(const EarthPressureSide& side) {
  const int end = static_cast<int>(side.rows.size());
  return {std::clamp(first_shown_row(side), 0, end), end};
}

fig_ipoint doatu_z_point(const figure_scale& scale, const doatu_z_centres& centres, double value,
                         double x, double p, double z) {
  // Level and centre are both negated, so a higher level gets a smaller y.
  const fig_point d = fig_xform_xy(p, -z, value, -centres.level, 1.0, 0.0, scale.scale_p,
                                   scale.scale_z, x, kCentreY);
  return {fig_int(d.x), fig_int(d.y)};
}
