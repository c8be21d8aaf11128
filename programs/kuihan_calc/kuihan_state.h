// The input of the pile reaction calculation (KUIHAN.CAL, T_PROGSW.DAT, KAJYUU.DAT) and the
// records the run fills, owned by the driver for the whole run.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/readers.h"
#include "common/run_info.h"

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
struct OutlineCheckPoint {
  int point = 0;                    // 1-based outline point number
  int related_count = 0;            // as read; 0 takes every block
  std::vector<std::string> blocks;  // the related block names (all blocks when 0)
  std::vector<int> face_points;     // 1-based outline point numbers
  double friction = 0.0;            // static friction coefficient
};

// One soil layer of a pile's column (depths below the pile head).
inline constexpr char kKuihanCal[] = "KUIHAN.CAL";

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
  int line = 0;  // of KUIHAN.CAL, for the stops that name it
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
  double batter = 0.0;  // held with the opposite sign of the input, as the group stages read it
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
  // The axis in the soil plane (offsets landward from the wall), degrees from the downward
  // vertical: the input angle, so that a positive input puts the toe landward of the head in
  // every geometric step, as it does in the group, the joints and the kh factor.
  double soil_axis_deg() const { return 0.0 - batter; }
  // The depth below the head of the point `along` metres down the axis.
  double depth_of(double along) const { return along * std::cos(batter * M_PI / 180.0); }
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
  std::vector<OutlineCheckPoint> check_points;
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

// One element of a pile (m, kN/m², kN/m³, m⁻¹).
struct PileElement {
  double e = 0.0;
  double d = 0.0;
  double i = 0.0;
  double l = 0.0;  // along the pile
  double kh = 0.0;
  double beta = 0.0;
  double top = 0.0;  // depth of its top
};

// `elm`: the element model of one pile.
struct elm {
  int tip_condition = 0;
  int first_embedded = 0;   // index of the first element below the protrusion
  double protrusion = 0.0;  // along the pile
  double total_length = 0.0;
  double area = 0.0;  // upper section
  double diameter = 0.0;
  std::vector<PileElement> elements;
  double average_beta = 0.0;
  double beta_depth = 0.0;  // depth of the 1/β point
  double cos_batter = 1.0;  // depth per length along the pile
  int count() const { return static_cast<int>(elements.size()); }
};

// One row of an embedment record: an element from the first embedded one down.
struct EmbedRow {
  double top = 0.0;
  double used = 0.0;  // the length of the element used
  double kh = 0.0;
  double i = 0.0;
  double beta = 0.0;
  double cumulative = 0.0;  // Σβl at the end of the row
};

// `kjn_neire`: the embedment (or joint-position) record of one pile.
struct kjn_neire {
  std::vector<EmbedRow> rows;
  double protrusion = 0.0;
  double embed = 0.0;  // Lₑ, the sum of the used lengths (0 when the target is not reached)
  double total = 0.0;  // h + Lₑ
};

struct DistPoint {
  double z = 0.0;  // from the head along the pile
  double y = 0.0;
  double theta = 0.0;
  double m = 0.0;
  double s = 0.0;
};

// A distribution record: the regular points (every metre, at h and at L), then four entries:
// the largest moment, the first zero displacement, the zero slope and the point at Lu; an entry
// that does not exist has z = 1000 and zeros.
struct Distribution {
  std::vector<DistPoint> points;
  int n = 0;  // regular points
  const DistPoint& max_moment() const { return points[n]; }
};

constexpr double kAbsentPoint = 1000.0;

// The head forces of one pile in one load case and, for a full load case, its distributions.
struct PileResult {
  double n = 0.0;   // axial force
  double hp = 0.0;  // transverse force
  double mp = 0.0;  // head moment
  double half_depth = 0.0;
  double m_fixed = 0.0;  // design moments of the head-fixed and head-pinned distributions
  double m_pinned = 0.0;
  double m_design = 0.0;  // for the section check, and its distance from the head
  double z_design = 0.0;
  double m_joint = 0.0;  // at the upper-section end Lu (runs with a connected pile)
  Distribution fixed;
  Distribution pinned;
};

// `kjn_vi`: vertical reactions of one load case (design-standard method).
struct VerticalPile {
  double per_row = 1.0;
  double x = 0.0;
  double x2 = 0.0;
  double moment_term = 0.0;
  double share = 0.0;
  double v = 0.0;
};
struct kjn_vi {
  double v = 0.0;
  double e_g = 0.0;
  double sum_x2 = 0.0;
  std::vector<VerticalPile> piles;
};

// `kjn_hi`: horizontal reactions and moments of one load case (design-standard method).
struct HorizontalPile {
  double per_row = 1.0;
  double beta = 0.0;
  double h = 0.0;
  double k = 0.0;
  double h_force = 0.0;
  double m = 0.0;
  double z_m = 0.0;  // the largest soil moment and its distance from the ground
  double m_m = 0.0;
};
struct kjn_hi {
  double h = 0.0;
  double sum_k = 0.0;
  std::vector<HorizontalPile> piles;
  double delta = 0.0;
};

// The results of one load case.
struct CaseResult {
  std::vector<PileResult> piles;  // displacement methods
  kjn_vi vi;                      // design-standard method
  kjn_hi hi;
};

// One entry (pile) of a stress record `kui_strs` / `kui_strs_r` (kN, kN·m, m, kN/m²).
struct StressEntry {
  int pile = 0;
  double n = 0.0;  // compression positive
  double m = 0.0;  // absolute
  double beta = 0.0;
  double l = 0.0;  // buckling length
  double r = 0.0;
  double lambda = 0.0;
  double sigma_ta = 0.0;
  double sigma_ca = 0.0;
  double a = 0.0;
  double z = 0.0;
  double sigma_c = 0.0;
  double sigma_b = 0.0;
  double ratio = 0.0;
  double sigma_t = 0.0;
  double sigma_cb = 0.0;
  std::array<double, 9> table{};  // λ1, σ0, λ1, λ2, σ0, λ1, λ2, A', B'
  double slope = 0.0;
  int joint_flag = 0;
  double efficiency = 100.0;
};

// One soil segment of a pile from the ground to its tip (bearing stage).
struct Segment {
  double length = 0.0;
  double n = 0.0;
  double cohesion = 0.0;        // after the clamp
  double cohesion_input = 0.0;  // before the clamp
  double sand_friction = 0.0;   // input friction values (rule switch 1)
  double clay_friction = 0.0;
  int layer_flag = 0;
  double sand_term = 0.0;
  double clay_term = 0.0;
  double neg_sand_term = 0.0;
  double neg_clay_term = 0.0;
};

// The bearing record of one pile and case (`ru_uckm` for driven piles, `ru_nkbr` otherwise).
struct Bearing {
  int negative_friction = 0;
  int pull_out = 0;
  int tip_in_clay = 0;
  int two_section = 0;
  int rule_switch = 0;  // the pile's negative-friction rule switch
  std::vector<Segment> segments;
  double tip_coefficient = 0.0;
  std::array<double, 2> tip_values{};  // N1, N2 (driven) or a, b
  double n_mean = 0.0;
  double c_tip = 0.0;
  double gamma_water = 0.0;
  double length = 0.0;
  double water_depth = 0.0;
  double submerged = 0.0;  // X
  double lu = 0.0;
  double l_low = 0.0;
  double w = 0.0;
  double w1 = 0.0;
  double w2 = 0.0;
  double d = 0.0;
  double a = 0.0;
  double inner = 0.0;  // D − 2t
  double a2 = 0.0;
  double inner2 = 0.0;
  double u = 0.0;
  double ap = 0.0;
  double neg_sand = 0.0;  // sums of the negative-friction terms
  double neg_clay = 0.0;
  double pnf = 0.0;
  double qd = 0.0;
  double tip_parameter = 0.0;  // what is shown with qd (inner excavation)
  double sum_s = 0.0;
  double sum_c = 0.0;
  double resistance = 0.0;  // Ru, or the friction resistance when pulled
  double ru = 0.0;
  double fs = 0.0;
  double ra = 0.0;
  double n = 0.0;  // head axial force
  double bearing_value = 0.0;
  double lb = 0.0;
  double ru_layer = 0.0;        // Ru'
  double layer_friction = 0.0;  // bearing-layer friction sum (inner excavation)
};

// `kui_tou`: the pile-head joint check of one ki case and pile (N/mm² in the allowable-stress
// form, kN/m² for the limit-state strengths).
struct kui_tou {
  int ki = 0;
  int direction = 0;  // 1 push-in, 2 pull-out
  int edge_flag = 0;
  double le = 0.0;
  double h = 0.0;
  double c = 0.0;  // edge distance
  double t = 0.0;
  double d = 0.0;
  double sigma_ca = 0.0;
  double tau_a = 0.0;  // or the horizontal punching capacity (limit-state form)
  double n = 0.0;
  double sigma_v = 0.0;
  double tau_v = 0.0;  // or the punching ratio (limit-state form)
  double sigma_h = 0.0;
  double tau_h = 0.0;
  double m = 0.0;
  double s = 0.0;
  double case_factor = 0.0;
  double beta_d = 0.0;
  double beta_p = 0.0;
  double beta_r = 0.0;
  double f_cd = 0.0;
  double f_pcd = 0.0;
  double um = 0.0;
  double up = 0.0;
  double v_pcd = 0.0;
  double pw = 0.0;
  double f_bod = 0.0;
  double anchorage = 0.0;
  double f_cd_kn = 0.0;
  double moment_length = 0.0;
  // Limit-state form: the chosen load factors of V, H, M per component and the design forces.
  std::array<std::array<double, 10>, 3> factors{};
  std::array<double, 3> design{};
};

// The element models and embedment records of one ki case.
struct KiCaseModel {
  std::vector<elm> group;         // the `PileGroup`'s piles: the corroded section
  std::vector<kjn_neire> k_nei;   // embedment, per pile
  std::vector<kjn_neire> t_nei;   // joint position, per pile (only with a joint target above 0)
  std::vector<elm> std_corroded;  // design-standard method
  std::vector<elm> std_uncorroded;
  std::vector<std::array<double, 4>> springs;    // K3, K4, K1, K2 per pile
  std::vector<double> kv;                        // axial springs
  std::vector<std::vector<double>> flexibility;  // the inverse of the group stiffness (3×3)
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
  std::vector<KiCaseModel> models;              // per ki case
  std::vector<CaseResult> results;              // per load case
  std::vector<std::vector<StressEntry>> kui_strs;    // per ki case
  std::vector<std::vector<StressEntry>> kui_strs_r;  // per ki case, runs with a connected pile
  // Per ki case, runs with a connected pile: the lower section at its own largest moment.
  std::vector<std::vector<StressEntry>> kui_strs_lower;
  std::vector<std::vector<Bearing>> bearing;               // per ki case and pile
  std::vector<std::vector<std::array<double, 15>>> neg_f;  // per ki case and pile
  std::vector<std::vector<kui_tou>> joints;                // per ki case and pile
};
