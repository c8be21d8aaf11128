#pragma once

// Records of DOATSU.SIK, the earth-pressure report data. doatsu_calc fills and writes them;
// doatsu_report (and the programs that read the same block layouts) read them back. Values
// whose meaning the suite does not use are named by their place in the file: Hk.t is token t
// of header line k, S.t token t of a side's head line, Rk.t token t of line k of a side row.

#include <array>
#include <string>
#include <vector>

// The five header lines.
struct DoatsuSikHeader {
  // line 1 (H1.1 .. H1.11)
  int rounding_rule = 0;
  int case_count = 0;  // 2 = normal and seismic case, else 1
  int shindo_method = 0;
  int seismic_mode = 0;
  int band_option = 0;
  int water_level_rule_active = 0;
  int water_level_rule_passive = 0;
  int normal_mode = 0;
  int clay_angle_fallback = 0;
  int no_decrease = 0;
  int no_decrease_below = 0;
  // line 2 (H2.1 .. H2.7)
  double delta_deg = 0.0;
  double kh = 0.0;
  double kd_input = 0.0;
  double clay_k = 0.0;
  double slope_sea_deg = 0.0;
  double sea_bottom_level = 0.0;
  double sea_bottom_level_minus_10 = 0.0;
  // line 3 (H3.1 .. H3.5)
  double gamma_water = 0.0;
  double ground_level = 0.0;
  double front_water_level = 0.0;
  double residual_water_level = 0.0;
  double pw0 = 0.0;
  // line 4 (H4.1, H4.2)
  double slab_bottom_level = 0.0;
  int platform_method = 0;
  // line 5 (H5.1 .. H5.4)
  double clay_angle_normal_deg = 0.0;
  double clay_angle_seismic_deg = 0.0;
  double clay_natural_angle_normal_deg = 0.0;
  double clay_natural_angle_seismic_deg = 0.0;
  std::array<int, 5> lines{};  // the file's lines of the five
};

// Number of tokens on each of the nine lines of a side row.
inline constexpr std::array<int, 9> kSideRowTokens{5, 5, 6, 6, 6, 8, 8, 4, 2};

// One row of a side: r[k - 1][t - 1] is Rk.t. R1.1 (soil kind + 1) and R9.1 (tension mark flag)
// are integers, held exactly; the positions that the file fills with -9999.9 or -999 hold
// those values.
struct EarthPressureRow {
  std::array<std::array<double, 8>, 9> r{};
};

// One side (active or passive) of one case. The row count S.1 is rows.size().
struct EarthPressureSide {
  int s2 = 0;       // first row of the side's table
  int s3 = 0;       // first row that the tables print
  int s4 = 0;       // row whose level the apparent-seismic pages take
  int s5 = 0;       // active: row of the M3 level; passive: -1
  double s6 = 0.0;  // wall friction angle (degrees; negative on the passive side)
  double s7 = 0.0;  // ground surface angle (degrees)
  std::vector<EarthPressureRow> rows;
};

// One segment of the merged intensity list of one side. On the passive side the water and
// hydrodynamic values are the -9999.9 fillers.
struct LoadIntensityRow {
  double level_top = 0.0;
  double level_bottom = 0.0;
  double p_earth_top = 0.0;
  double p_earth_bottom = 0.0;
  double p_water_top = 0.0;
  double p_water_bottom = 0.0;
  double p_hydro_top = 0.0;
  double p_hydro_bottom = 0.0;
};

// One side of one case; the segment count is rows.size().
struct LoadIntensityTable {
  std::vector<LoadIntensityRow> rows;
};

struct OtherForce {
  double force_level = 0.0;
  double force_arm = 0.0;
  double force_value = 0.0;
  double force_moment = 0.0;
  std::string name;
  int line = 0;  // the file's line of the four values
};

// The other external forces of one case; the totals line exists only when forces is not empty.
struct OtherForceList {
  std::vector<OtherForce> forces;
  double sum_moment = 0.0;
  double sum_value = 0.0;
};

struct HydrodynamicPoint {
  double hydro_depth = 0.0;  // below the front water level
  double hydro_p = 0.0;
};

// Hydrodynamic pressure of the seismic case; `hydro_count` is points.size().
struct HydrodynamicPoints {
  double hydro_step = 0.0;
  double hydro_start_level = 0.0;
  std::vector<HydrodynamicPoint> points;
};
