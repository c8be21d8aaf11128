// KUIHAN.SIK, the report data of the pile calculation: its records as the file holds them
// (levels, cm, cm², cm⁴ where the file has them) and one writer per section. kuihan_calc writes
// the file through these; kuihan_report reads it into the same records.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/textfile.h"

// `gaibu`: the header.
struct gaibu {
  int rounding_rule = 0;
  double reference_level = 0.0;
  double c_ref_depth = 0.0;
  int standard_switch = 0;
  int joint_method = 0;
  double row_end = 0.0;  // footing edge coordinate
  double offset = 0.0;
  std::array<double, 2> item7{};  // KUIHAN.CAL item 7 tokens 1 and 2
  int service_life = 0;
  double corrosion_rate = 0.0;
  double corrosion = 0.0;  // mm
  int pile_method = 0;
  double e_mantissa = 0.0;
  double e_exponent = 0.0;
  int item9 = 0;  // KUIHAN.CAL item 9 token 2
  int driving_method = 0;
  double slope_deg = 0.0;
  int nkbr_sri = 0;
  int friction_rule = 0;
  int tip_condition = 0;
  int pile_type = 0;
  int corrosion_mark = 0;  // 1 corroded blocks follow, 2 none
  std::string type_name;
  double sigma_ck = 0.0;
};

struct SikCounts {
  int cases = 0;
  int piles = 0;
  int connected = 0;
};

// One pile of a section-property block (the connected-pile blocks hold the connection level in
// `d_or_level` and the lower section's values).
struct SectionRow {
  int mark = 0;
  double d_or_level = 0.0;
  double t_mm = 0.0;
  double a_cm2 = 0.0;
  double i_cm4 = 0.0;
  double z_cm3 = 0.0;
  int grade = 0;
};

enum class SectionKind { uncorroded, corroded, connected_uncorroded, connected_corroded };

// One pile of an H-section block (pile type 2): H, B, t1, t2 in mm, A (cm²), I (cm⁴), Z (cm³).
// The calculation takes steel pipe piles only and writes none; the layout is the report's.
struct HSectionRow {
  std::array<double, 4> dims{};
  double a_cm2 = 0.0;
  double i_cm4 = 0.0;
  double z_cm3 = 0.0;
};

// The collapse line of one case: rows deepest first (levels and angles), points (x, level).
struct SikCollapse {
  std::vector<std::array<double, 5>> rows;
  int protrusion_rule = 0;
  std::vector<std::array<double, 2>> points;
};

struct PileConstant {
  double length = 0.0;
  std::array<double, 2> protrusion{};  // cases 1 and 2
  double position = 0.0;
  double batter = 0.0;
  int per_row = 1;              // piles in the row
  double from_reference = 0.0;  // centre offset minus the arm
};
struct SikPileConstants {
  std::vector<PileConstant> piles;
  double sum = 0.0;  // of the shifted positions
  double centre = 0.0;
};

struct SikBlock {
  std::vector<int> vertices;  // 0-based
  double label_x = 0.0;
  double label_y = 0.0;
};
struct SikSuperstructure {
  std::vector<std::array<double, 2>> points;
  std::vector<SikBlock> blocks;
  std::vector<int> extra;  // 0-based outline points of the check points; the last is the origin
};

// `ka_case`: the eccentricity of a case's total load.
struct SikEccentricity {
  std::vector<double> positions;
  std::array<double, 8> values{};  // centre g, MR, MD, V, H, x = (MR − MD)/V, e = g − x, V·e
};

struct ElementRow {
  double l = 0.0;
  double kh = 0.0;
  double beta = 0.0;
};

// One row of an average-β block: level of top and bottom, length, kh, I (cm⁴), β.
using AverageBetaRow = std::array<double, 6>;
struct SikAverageBeta {
  std::vector<AverageBetaRow> rows;
  double d_mm = 0.0;
  double beta = 0.0;
};

struct SikReactions {
  std::array<double, 6> group{};  // H, V, M, δx (cm), δy (cm), rotation
  std::vector<std::array<double, 8>> piles;
};

// One pile's block of moments every metre.
struct SikMomentTable {
  int pile = 0;                             // 1-based
  std::vector<std::array<double, 6>> rows;  // z, y fixed (cm), M, S fixed, y pinned (m), M
  std::array<double, 4> maximum{};          // z, M fixed; z, M pinned
  std::array<double, 5> points{};           // head θ, head y (cm), zero-y z, zero-θ z, half z
  std::array<double, 3> design{};           // fixed, pinned, design moment
};

// One pile's embedment (or joint-position) block.
struct SikEmbedment {
  std::vector<std::array<double, 7>> rows;  // level top, level bottom, length, kh, I, β, Σβl
  std::array<double, 7> closing{};          // D mm, length, h, reference level, h + L twice, level
};

struct SikVertical {
  double v = 0.0;
  double e_g = 0.0;
  double sum_x2 = 0.0;
  std::vector<std::array<double, 6>> piles;
};
struct SikHorizontal {
  double h = 0.0;
  double sum_k = 0.0;
  std::vector<std::array<double, 9>> piles;
  std::array<double, 3> displacement{};
};

void write_kuihan_sik_header(TextWriter& out, const gaibu& g);
void write_counts(TextWriter& out, const SikCounts& c);
void write_section_properties(TextWriter& out, SectionKind kind,
                              const std::vector<SectionRow>& rows);
void write_h_section_properties(TextWriter& out, bool corroded,
                                const std::vector<HSectionRow>& rows);
void write_collapse_angles(TextWriter& out, bool seismic, const SikCollapse& c);
void write_pile_constants(TextWriter& out, const SikPileConstants& c);
void write_superstructure(TextWriter& out, const SikSuperstructure& s);
void write_eccentricity(TextWriter& out, const SikEccentricity& e);
void write_finite_pile_label(TextWriter& out);
void write_semi_infinite_pile_label(TextWriter& out);
void write_pile_elements(TextWriter& out, int pile_index, const std::vector<ElementRow>& rows);
void write_average_beta(TextWriter& out, const SikAverageBeta& a);
void write_spring_constants(TextWriter& out, const std::vector<std::array<double, 5>>& springs);
void write_pile_reactions(TextWriter& out, const SikReactions& r);
void write_moment_tables_label(TextWriter& out);
void write_moment_table(TextWriter& out, const SikMomentTable& t);
// `joint` false: the embedment blocks ("$ 根入れ長"), true: the joint positions.
void write_embedment(TextWriter& out, bool joint, const std::vector<SikEmbedment>& piles);
void sik_kjn_vi(TextWriter& out, const SikVertical& v);
void sik_kjn_hi(TextWriter& out, const SikHorizontal& h);

// Second half: stresses, bearing capacity, negative skin friction and the joints (`osnk`).

// One ki case's five lines of a pile's stress block (N/mm², cm, cm², cm³ where the file has them).
struct SikStress {
  int pile = 0;                    // 0-based
  std::array<double, 7> line1{};   // N, M, l (cm), r (cm), λ, σta, σca
  std::array<double, 4> line2{};   // A (cm²), Z (cm³), σc, σb
  std::array<double, 5> line3{};   // ratio, σt, σta, σc + σb, σta
  std::array<double, 10> table{};  // the allowable-stress table and the slope
  int joint_flag = 0;
  double efficiency = 0.0;
};

// One pile's bearing block of one case.
struct SikBearing {
  bool driven = true;
  std::array<int, 5> head{};
  std::vector<std::array<double, 5>> segments;
  std::array<double, 2> sums{};                // ΣS, ΣC
  std::vector<double> tip;                     // the tip line (its length by method)
  std::vector<std::array<double, 6>> weights;  // one line, or two for a two-section pile
  double w = 0.0;                              // W of a two-section pile
  std::array<double, 6> last{};                // D, U, Fs, resistance, Ra, N
};

// One pile's negative-friction block and its `neg_f` lines.
struct SikNegativeFriction {
  bool driven = true;
  std::array<int, 6> head{};
  std::vector<std::array<double, 5>> segments;  // above the tip segment
  std::array<double, 5> tip_segment{};
  std::array<double, 2> sums{};
  std::array<double, 4> geometry{};  // D, inner diameter, U, Ap
  std::vector<double> tip_values;
  std::array<double, 3> neg_f1{};  // PNF, Ru', Ra
  std::array<double, 4> neg_f2{};  // σta/1000, 1.5·σta/1000, 1.5·σta, steel area
  std::array<double, 2> neg_f3{};  // Ru'/1.2 − PNF, 1.5·σta·A − PNF
  std::array<double, 4> dims{};    // dim1-dim4 of a pile that is not a steel pipe (0.0 here)
};

// One pile of the allowable-stress `osnk` form.
struct SikJointAsd {
  int direction = 0;
  int edge_flag = 0;
  std::array<double, 3> stresses{};  // σv, σh, σca
  std::array<double, 4> shear{};     // τv, τh, τa, τa
  std::array<double, 3> forces{};    // |N|, |S|, |M|
  std::array<double, 4> geometry{};  // L_e, D, h, c
};

// The limit-state `osnk` form.
struct SikJointLsdPile {
  std::array<std::array<double, 3>, 10> head{};     // per component: V, H, M of the pile
  std::array<std::array<double, 3>, 10> factors{};  // per component: factors of V, H, M
  std::array<double, 3> design{};
  std::array<int, 3> condition{};    // direction, edge flag, case index
  std::array<double, 5> geometry{};  // h, c, L_e, D, pw
  std::array<double, 3> forces{};
  std::array<double, 3> betas{};
  std::array<double, 4> strengths{};   // um, up, f'cd, fpcd
  std::array<double, 2> punching{};    // Vpcd, ratio
  std::array<double, 2> anchorage{};   // fbod, required length
  std::array<double, 2> moment{};      // f'cd (kN/m²), required length
  std::array<double, 2> horizontal{};  // τh, capacity
};
struct SikJointLsdCase {
  double gamma_i = 0.0;
  std::array<std::array<double, 4>, 10> loads{};  // V, H, MR, MD per component
  std::vector<SikJointLsdPile> piles;
};
struct SikJointLsd {
  std::vector<std::array<double, 6>> piles;  // D, L_e, h and pw pushed, h and pw pulled
  std::array<int, 4> switches{};
  std::array<double, 4> member_factors{};
  double gamma_c = 0.0;
  std::vector<SikJointLsdCase> cases;
};

// The allowable tensile stress (N/mm²) of a connection's tension check: a site-welded one (joint
// flag 1) takes `efficiency` percent of the shop-welded `sigma_ta`, to a whole N/mm².
double connection_tension_allowable(double sigma_ta, int joint_flag, double efficiency);

void write_stress_label(TextWriter& out);
// The empty line and both ki cases of one stress row. Per pile: the pile's row (a connected
// pile's upper section); in a run with a connected pile the connection's row; then, for a pile
// marked connected in the section blocks, its lower section's row.
void write_stress_block(TextWriter& out, const SikStress& normal, const SikStress& seismic);
void write_bearing_label(TextWriter& out);
void write_bearing_case_label(TextWriter& out, bool seismic);
void write_bearing_block(TextWriter& out, const SikBearing& b);
void write_negative_friction_label(TextWriter& out);
void write_negative_friction_block(TextWriter& out, const SikNegativeFriction& n);
// `osnk`: per case its 0-based index, the case index of its first record and its piles.
void write_osnk_asd(TextWriter& out,
                    const std::vector<std::pair<int, std::vector<SikJointAsd>>>& cases);
void write_osnk_lsd(TextWriter& out, const SikJointLsd& j);
