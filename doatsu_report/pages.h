// The page groups of the earth-pressure report: each writes its pages into an open page-data
// file. The case flag is 0 for the normal case, 1 for the seismic case.
#pragma once

#include <algorithm>

#include "doatsu_sik.h"
#include "textfile.h"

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
BandLevels band_levels(const DoatsuSikHeader& h);

// Earth-pressure chapter of one case.
int pages_method(TextWriter& out, int case_flag, const DoatsuSikHeader& h);
int pages_soil_table(TextWriter& out, int case_flag, const BandLevels& band,
                     const EarthPressureSide& side, int no_mark);
int pages_coef_table(TextWriter& out, int case_flag, const DoatsuSikHeader& h,
                     const EarthPressureSide& side);
int pages_clay_band(TextWriter& out, const DoatsuSikHeader& h, const EarthPressureSide& side,
                    int mode);
// 1 when no residual water pressure acts.
int pages_residual_water(TextWriter& out, const DoatsuSikHeader& h);
int pages_passive_method(TextWriter& out, int case_flag);
int pages_passive_soil_table(TextWriter& out, int case_flag, const EarthPressureSide& side);
int pages_passive(TextWriter& out, const EarthPressureSide& side);
int pages_hydrodynamic(TextWriter& out, const DoatsuSikHeader& h, const HydrodynamicPoints& points);

// Load summary and other external forces of one case.
int pages_loads(TextWriter& out, int case_flag, int hydro_written, const LoadIntensityTable& active,
                const LoadIntensityTable& passive);
// 1 when the case has no other forces (nothing written).
int pages_external_forces(TextWriter& out, const OtherForceList& list);
