// What a load diagram is drawn with, shared by its coordinates and its outlines and labels.
#pragma once

#include "report/diagram_outlines.h"
#include "report/figure.h"

// The rectangle of the drawing plane that the value and level ranges fill.
struct draw_area {
  double area_x1 = 0.0;
  double area_x2 = 0.0;
  double area_y1 = 0.0;
  double area_y2 = 0.0;
  double area_cx = 0.0;
  double area_cy = 0.0;
};

// Everything one load diagram is drawn with; the scale and coordinate records are allocated for
// each figure.
struct LoadFigure {
  figure_scale& scale;
  figure_coords& coords;
  figure_state state{};
  draw_area area{};
  int active_kept = 0;  // layers the cut coordinates keep
  int passive_kept = 0;
};

// The drawing point of value `v` at level `h`.
fig_ipoint load_fig_point(const LoadFigure& f, double v, double h);
