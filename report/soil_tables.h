// The soil-constant table of a side and the passive coefficient table: the earth-pressure report
// prints them for its sides, the anchorage report for the sides of the tie-length check.
#pragma once

#include <algorithm>

#include "common/textfile.h"
#include "formats/doatsu_sik.h"

// Rk.t, the value of line k, token t of a side row.
inline double rv(const EarthPressureRow& row, int k, int t) {
  return row.r[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(t - 1)];
}
inline bool is_sand(const EarthPressureRow& row) {
  return rv(row, 1, 1) == 1.0;
}
// The first row that the tables and the diagram show: S.3, but never a row above the ground
// surface (S.2). A wall without relieving platform has S.3 = 0, the row that reaches up to the
// 999.99 of the soil table, which is no soil of the wall.
inline int first_shown_row(const EarthPressureSide& side) {
  return std::min(std::max(side.s3, side.s2), static_cast<int>(side.rows.size()));
}

// The header values by which the soil-constant table marks the clay of the 10 m band below the
// sea bottom; the other report programs that print the table give their own.
struct BandLevels {
  int band_option = 0;                // H1.5
  double sea_bottom_level = 0.0;      // H2.6
  double band_bottom_level = 0.0;     // H2.7, 10 m below the sea bottom
  double residual_water_level = 0.0;  // H3.4
};

// The printed rows: from the first shown row to the last.
inline int printed_rows(const EarthPressureSide& side) {
  return static_cast<int>(side.rows.size()) - first_shown_row(side);
}

// The soil-constant table of a side (case flag 0 normal, 1 seismic); `no_mark` 1 prints no mark of
// the sea-bottom band.
int pages_soil_table(TextWriter& out, int case_flag, const BandLevels& band,
                     const EarthPressureSide& side, int no_mark);
int pages_passive_soil_table(TextWriter& out, int case_flag, const EarthPressureSide& side);

// Fields 00 to 05 of a row's table line: its top and bottom levels, Σγh and surcharge w at both.
void level_load_fields(TextWriter& out, const EarthPressureRow& row);
