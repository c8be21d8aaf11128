/*
 * Maps a value and a level to whole drawing units.
 */
#include "load_figure.h"

fig_ipoint load_fig_point(const LoadFigure& f, double v, double h) {
  const figure_scale& s = f.scale;
  // Levels are negated because y grows downward in the drawing.
  const fig_point p = fig_xform_xy(v, -h, s.centre_value, -s.centre_level, 1.0, 0.0, s.scale_p,
                                   s.scale_z, f.area.area_cx, f.area.area_cy);
  return {fig_int(p.x), fig_int(p.y)};
}
