// GOGAN.CAL, the whole input of the platform stability calculation, as the run holds it.
// Levels named *_depth are depths below the reference level (the ground-surface top).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "formats/gogan_sik.h"

// Capacities of the input.
constexpr int kMaxForces = 20;  // per case
constexpr int kMaxBlocks = 20;
// GOGAN.SIK carries the levels of five check points (four intermediate ones and the whole
// platform), and the report prints no more.
constexpr int kMaxCheckPoints = 5;
constexpr int kMaxRelatedBlocks = 20;
constexpr int kMaxFacePoints = 20;
constexpr int kMaxSoilLayers = 20;
constexpr std::size_t kForceNameBytes = 19;
constexpr std::size_t kBlockNameBytes = 9;

// Constants of the program's formulas.
constexpr double kDegree = 0.01745329252;  // radians per degree, used in place of pi/180
constexpr double kKc = 0.5;                // consolidation coefficient of clay formula P2

// The nine header lines.
struct GoganSettings {
  // line 2
  int case_count = 0;
  int kajyuu_form = 0;  // 1 totals only, else totals and components
  int surcharge_switch = 0;
  int seismic_clay_rule = 0;  // 1 larger of P1 and P2, 2 P1, 3 P2
  int pile_method = 0;        // as written to GOGAN.SIK: input 1 -> 2, 2 -> 3, other -> 1
  int normal_clay_rule = 0;   // 0 larger of P1 and P2, 1 P1, 2 P2
  // line 3
  double pile_share_width = 0.0;
  // line 4
  double gamma_water = 0.0;
  double hwl_depth = 0.0;
  double lwl_depth = 0.0;
  double rwl_depth = 0.0;
  // line 5
  double platform_bottom_level = 0.0;  // as given, for the rear corner
  double platform_bottom_depth = 0.0;
  double reference_level = 0.0;  // the ground-surface top
  double sea_bottom_level = 0.0;
  double z_ref_depth = 0.0;         // reference depth of the cohesion's gradient
  double clay_bound_depth = 100.0;  // sea-bottom depth + 10 m
  // line 6
  double surcharge_x = 800.0;
  std::array<double, 2> surcharge{};  // normal, seismic
  // line 7
  double kh = 0.0;
  // line 8
  int seismic_method = 0;  // 0 given k', 1 二建, 2 γ/(γ-10)·k, 3 荒井・横井
  double kd_given = 0.0;
  int kd_rounding = 0;  // 0 to 0.01, else to steps of 0.05
  int niken_no_overburden = 0;
  int niken_water_top = 0;
  int rwl_top_code = 0;
  double clay_angle_normal = 0.0;
  double clay_angle_fallback = 0.0;
  // line 9
  int hydro_switch = 0;
  int clay_rule_a = 0;
  int clay_rule_b = 0;
  // the largest x of the outline points at the platform bottom level; -1.0e38 when none
  double rear_corner_x = -1.0e38;
};

// One other external force of a case.
struct ExternalForce {
  std::string name;
  double v = 0.0;  // downward positive
  double x = 0.0;
  double h = 0.0;
  double level = 0.0;
  int kind = 0;
};

// One superstructure block: a clockwise outline (level upward) over the outline points.
struct Block {
  std::string name;
  double gamma_1 = 0.0;  // above R.W.L.
  double gamma_2 = 0.0;  // submerged
  double gamma_3 = 0.0;  // below R.W.L.
  double label_x = 0.0;
  double label_level = 0.0;
  std::vector<int> vertices;  // 0-based point numbers
};

struct CheckPoint {
  int point = 0;                            // 0-based outline point: level and moment centre
  std::vector<std::string> related_blocks;  // every block, in block order, when none were named
  std::vector<int> face_points;             // from the top down
  double mu = 0.0;
};

// The values of one boundary (top or bottom) of a layer.
struct Boundary {
  double kd = 0.0;     // seismic coefficient k'
  double wb = 0.0;     // water value of the 二建 formula (γw·hw, 0, or -1.0)
  double theta = 0.0;  // composite seismic angle, degrees
  double c = 0.0;      // cohesion
  double kcos = 0.0;   // K·cos(δ + ψ), sandy layers
  double sigma = 0.0;  // effective overburden including ω
  double p1 = 0.0;     // clay intensities
  double p2 = 0.0;
  double p = 0.0;      // earth-pressure intensity
  double water = 0.0;  // residual water intensity
  double zeta = 0.0;   // collapse-plane angle, degrees
};

// One row of a layer table (the soil as read, a face's table, the passive side).
struct LayerRow {
  int input_layer = 0;  // the layer's number in GOGAN.CAL, kept by the rows split from it
  int soil_kind = 0;    // 1 sandy, other cohesive
  double top = 0.0;     // depths
  double bottom = 0.0;
  double h = 0.0;
  double gamma_sat = 0.0;
  double gamma_t = 0.0;
  double gamma_sub = 0.0;
  double gamma_used = 0.0;  // γt above R.W.L., γ' below
  bool submerged = false;   // below R.W.L. (γ_used is γ')
  double phi = 0.0;         // degrees
  double c0 = 0.0;
  double c1 = 0.0;
  double psi = 0.0;  // wall angle, degrees
  double face_x = 0.0;
  int zero_split = 0;  // 0 none, -1 no positive intensity, 1 divided at the zero-pressure depth
  double positive_depth = 0.0;
  double s1 = 0.0;  // sums of the 荒井・横井 formula
  double s2 = 0.0;
  double s3 = 0.0;
  std::array<Boundary, 2> at{};  // top, bottom
};

struct LayerTable {
  int case_index = 0;
  double delta = 0.0;  // wall friction angle, degrees
  double beta = 0.0;   // ground-surface angle, degrees
  double surcharge = 0.0;
  int zero_split_count = 0;
  std::vector<LayerRow> rows;
};

struct GoganCal {
  GoganSettings settings;
  std::array<std::vector<ExternalForce>, 2> gai_xy;  // normal, seismic
  std::vector<ZhyPoint> zhy;
  std::vector<Block> blocks;
  std::vector<CheckPoint> check_points;  // the last is the whole platform
  LayerTable soil;
};

// Reads GOGAN.CAL from the open file and checks what the later steps rely on. Sets the
// program-wide rounding rule.
void read_gogan_cal(TextReader& in_file, GoganCal& cal);
void read_soil_layers(TextReader& in_file, GoganCal& cal);

// How messages name check point i: "検討点n", or "棚全体" for the last.
std::string check_point_name(const GoganCal& cal, std::size_t i);
// The depth of check point i's level below the reference level.
double check_point_depth(const GoganCal& cal, std::size_t i);
