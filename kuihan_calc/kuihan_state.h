// The input of the pile reaction calculation (KUIHAN.CAL, T_PROGSW.DAT, KAJYUU.DAT) and the
// records the run fills, owned by the driver for the whole run.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "run_info.h"

// Capacities of KUIHAN.CAL, refused above at input.
constexpr int kMaxBlocks = 20;
constexpr int kMaxCheckPoints = 20;
constexpr int kMaxPiles = 20;
constexpr int kMaxLayers = 20;
constexpr std::size_t kBlockNameBytes = 9;

// Item 2: one point of the superstructure outline (y is a level).
struct OutlinePoint {
  double x = 0.0;
  double y = 0.0;
};

// Item 3: one superstructure block.
struct OutlineBlock {
  std::string name;
  std::array<double, 5> values{};  // passed on to KUIHAN.SIK
  std::vector<int> vertices;       // 1-based outline point numbers
};

// Item 4: one check point.
struct CheckPoint {
  int point = 0;                    // 1-based outline point number
  int related_count = 0;            // as read; 0 takes every block
  std::vector<std::string> blocks;  // the related block names (all blocks when 0)
  std::vector<int> face_points;     // 1-based outline point numbers
  double friction = 0.0;            // static friction coefficient
};

// One soil layer of a pile's column (depths below the pile head).
struct SoilLayer {
  int soil_kind = 0;  // the layer number as read; not used by the calculation
  double top = 0.0;
  double thickness = 0.0;
  double c0 = 0.0;      // cohesion at the layer top
  double c_grad = 0.0;  // its gradient with depth
  int layer_flag = 0;   // input - 1: 2 bearing layer, 1 negative skin friction, 0 other
  int kh_method = 0;    // input - 1: 0 kh given, 1 1500N, 2 chart, 3 road bridge, 4 E0
  double n_value = 0.0;
  double e0_kh = 0.0;  // kh for method 0, E0 for method 4
  double spare = 0.0;
  int spare_int = 0;
};

// `SoilColumn`: the layers of one pile from the top down and the bottom of the last.
struct SoilColumn {
  std::vector<SoilLayer> layers;
  double bottom = 0.0;
  int count() const { return static_cast<int>(layers.size()); }
  // Top of layer k; the entry after the last layer is the column's bottom.
  double top(int k) const { return k < count() ? layers[k].top : bottom; }
};

// The soil of one pile with what the reader derives from it.
struct PileSoil {
  SoilColumn column;
  int negative_friction = 0;  // 1 when a kept layer causes negative skin friction
  double bearing_top = 0.0;   // depths of the bearing layer at the slope base offset
  double bearing_bottom = 0.0;
  int bearing_layer = 0;  // index of the bearing layer in the column
};

// One pile of a `PileTable` (lengths in m, angles in degrees).
struct PileRow {
  double x = 0.0;        // position: running sum of the spacings, later the arm
  double input_x = 0.0;  // the running sum as read, never shifted: the bearing layer's reference
  double length = 0.0;   // along the axis
  double d = 0.0;        // outer diameter
  double t = 0.0;        // wall thickness, upper section
  double t2 = 0.0;       // wall thickness, lower section
  int grade = 0;
  int grade2 = 0;
  double batter = 0.0;  // held with the opposite sign of the input
  double lu = 0.0;      // upper-section length along the pile
  double a = 0.0;
  double i = 0.0;
  double a2 = 0.0;
  double i2 = 0.0;
  double e = 0.0;
  int two_section = 0;
  double embed_length = 0.0;  // of the head in the footing
  double h_push = 0.0;
  double pw_push = 0.0;
  double h_pull = 0.0;
  double pw_pull = 0.0;
  int edge_flag = 0;
  int neg_rule = 0;  // negative-friction rule switch
  double head_offset = 0.0;
  int active = 1;
};

struct PileTable {
  double centre_offset = 0.0;
  double position_sum = 0.0;
  std::vector<PileRow> piles;
  int count() const { return static_cast<int>(piles.size()); }
};

// The limit-state block of item 13.
struct LimitStateData {
  std::array<int, 4> switches{};
  std::array<double, 4> member_factors{};
  double material_factor = 0.0;
  std::array<double, 2> structure_factor{};  // normal, seismic
  std::array<std::array<double, 2>, 7> load_factors{};
};

// KUIHAN.CAL as read, in file order, and the values derived while reading.
struct KuihanCal {
  int rounding_rule = 0;
  std::vector<OutlinePoint> outline;
  std::vector<OutlineBlock> blocks;
  std::vector<CheckPoint> check_points;
  double e_mantissa = 0.0;
  double e_exponent = 0.0;
  int moment_rule = 0;
  double bearing_real = 0.0;  // item 5 token 4
  double qu_x = 0.0;          // X of qu = N/X
  int buckling_rule = 0;
  std::array<double, 2> sik_reals{};
  double reference_level = 0.0;  // the pile-head level
  double row_end = 0.0;
  double offset = 0.0;  // collapse-line offset and bearing-layer slope base
  double water_depth = 0.0;
  double c_ref_depth = 0.0;
  int case_count = 0;  // cases of the result files: 1 normal, 2 normal and seismic
  int standard_switch = 0;
  int joint_method = 0;  // 1 allowable-stress design, else limit-state design
  double corrosion_rate = 0.0;
  int service_life = 0;
  int protrusion_rule = 0;
  double joint_real = 0.0;  // item 8 token 7
  int method_code = 0;
  int sik_header_integer = 0;  // item 9 token 2
  int driving_method = 0;
  int tip_code = 0;
  double slope_deg = 0.0;
  double friction_value = 0.0;
  int welded_switch = 0;
  double joint_efficiency = 0.0;
  int axial_rule = 0;
  int pile_type = 0;
  int item11_integer = 0;
  std::array<double, 2> alpha{};        // normal, seismic
  std::array<int, 2> weight_section{};  // pushed, pulled
  int nkbr_sri = 0;
  int nkbr_integer = 0;
  std::vector<std::array<double, 2>> tip_values;  // item 15, per pile

  // Derived.
  int pile_method = 0;     // 1 finite piles, 2 design-standard method, 3 semi-infinite piles
  int tip_condition = 0;   // 1 free, 2 hinged, 3 fixed
  double e = 0.0;          // kN/m²
  double corrosion = 0.0;  // mm
  double xmin = 0.0;
  int connected_pile = 0;
  double end_distance = 0.0;
};

// T_PROGSW.DAT as used here.
struct ModeSwitches {
  int centroid_mode = 0;
  double embed_target = 0.0;
  double joint_target = 0.0;
};

// `p_ki_case`: one ki case line of KAJYUU.DAT.
struct KiCase {
  int seismic = 0;
  int direction = 0;  // load-direction flag
};

// `p_ka_case`: one load line of KAJYUU.DAT and what the group method computes for it.
struct LoadCase {
  int ki = 0;
  double v = 0.0;
  double h = 0.0;
  double mr = 0.0;
  double md = 0.0;
  int full_case = 0;
  double m = 0.0;
  double e = 0.0;
  double centre_minus_e = 0.0;
  std::array<double, 3> displacement{};
};

// `CollapseAnglePrint`: the collapse line of one ki case as KUIHAN.SIK prints it.
struct CollapseAnglePrint {
  std::vector<std::array<double, 5>> segments;  // top, bottom, angle top, angle bottom, mean
  std::vector<double> x;                        // per point, offset added
  std::vector<double> z;
  int protrusion_rule = 0;
};

struct KuihanState {
  RunInfo run_info;
  KuihanCal cal;
  ModeSwitches modes;
  std::vector<PileSoil> soil;  // per pile
  PileTable table;             // uncorroded section
  PileTable corroded;          // corroded section
  LimitStateData limit_state;
  std::vector<KiCase> ki_cases;
  std::vector<LoadCase> load_cases;
  std::vector<std::vector<double>> protrusion;  // per ki case, per pile
  std::vector<CollapseAnglePrint> collapse;     // per ki case
  std::vector<int> support_index;               // per pile: the bearing layer of its element model
};
