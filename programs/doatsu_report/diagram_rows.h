// What both halves of the earth-pressure diagram read: the row values, the rows a side draws
// and the drawing point of an intensity.
#pragma once

#include "formats/doatsu_sik.h"
#include "report/diagram_outlines.h"
#include "report/figure.h"

// Where the two diagrams sit: each maps an intensity centre to a drawing x; they share the
// level centre, drawn at y 2050.
struct doatu_z_centres {
  double earth_value = 0.0;
  double earth_x = 0.0;
  double water_value = 0.0;
  double water_x = 0.0;
  double level = 0.0;
};

// The row values the diagram reads (Rk.t is r[k - 1][t - 1]).
inline double row_top(const EarthPressureRow& row) {
  return row.r[0][3];
}  // R1.4
inline double row_bottom(const EarthPressureRow& row) {
  return row.r[0][4];
}  // R1.5
// Intensity at the top (end 0) or bottom (end 1): R6.3, R6.4.
inline double row_p(const EarthPressureRow& row, int end) {
  return row.r[5][2 + end];
}
// Residual water pressure at the top or bottom: R6.5, R6.6.
inline double row_pw(const EarthPressureRow& row, int end) {
  return row.r[5][4 + end];
}
// R9.1 = 1: the pressure is negative above the level R9.2 and taken as 0 there.
inline bool row_turns_positive(const EarthPressureRow& row) {
  return row.r[8][0] == 1.0;
}
inline double row_positive_from(const EarthPressureRow& row) {
  return row.r[8][1];
}

// The rows a side draws: from its first printed row to its last.
struct drawn_rows {
  int first = 0;
  int end = 0;
};
drawn_rows rows_drawn(const EarthPressureSide& side);

// The drawing point of intensity p at level z, for a diagram centred on (value, x).
fig_ipoint doatu_z_point(const figure_scale& scale, const doatu_z_centres& centres, double value,
                         double x, double p, double z);
