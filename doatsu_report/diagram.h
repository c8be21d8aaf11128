// The earth-pressure and residual-water-pressure diagram of one case (DOATU_Z0.PZK normal,
// DOATU_Z1.PZK seismic): a full-page figure drawn sideways, the level axis along the page.
#pragma once

#include <array>
#include <vector>

#include "diagram_outlines.h"
#include "doatsu_sik.h"
#include "figure.h"
#include "textfile.h"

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

// Writes DOATU_Z<case>.PZK and places it alone on a new page of `page`.
int draw_doatu_z(TextWriter& page, int case_index, const DoatsuSikHeader& header,
                 const EarthPressureSide& active, const EarthPressureSide& passive);

void doatu_z_init(figure_state& state);
// Ends the run when the intensities or the levels span nothing.
void doatu_z_scale(const DoatsuSikHeader& header, const EarthPressureSide& active,
                   const EarthPressureSide& passive, figure_scale& scale, doatu_z_centres& centres);
void doatu_z_coords(const DoatsuSikHeader& header, const EarthPressureSide& active,
                    const EarthPressureSide& passive, const figure_scale& scale,
                    const doatu_z_centres& centres, figure_coords& coords);

// The drawing point of intensity p at level z, for a diagram centred on (value, x).
fig_ipoint doatu_z_point(const figure_scale& scale, const doatu_z_centres& centres, double value,
                         double x, double p, double z);
