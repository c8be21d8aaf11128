// Records of NEIRE.SIK, the report data of the sheet-pile embedment calculation, and the readers
// of the blocks that only NEIRE.SIK carries. The layered-pressure and moment-table blocks share
// their records with NEIRE.DAT; the other-force blocks are DOATSU.SIK's. Every reader ends the run
// with a message naming the file and the block when a block is cut short, a count is negative or
// a value holds no number.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/textfile.h"

// The five header lines.
struct NeireSikHeader {
  // line 1
  int rounding_rule = 0;
  int reference_mode = 0;    // 1: depths below support_level, else below platform_bottom_level
  int case_count = 0;        // 1 or 2
  int embedment_method = 0;  // 1 free earth support, else deflection curve
  int factor_rule = 0;
  std::array<double, 2> required_factor_input{};
  std::array<double, 2> deflection_factor_input{};
  int bottom_rule = 0;
  int residual_chart = 0;
  int bottom_given = 0;
  // line 2
  double sea_bottom_level = 0.0;
  double platform_bottom_level = 0.0;
  double label_level = 0.0;
  // line 3
  int corrosion_protection = 0;
  double protection_rate = 0.0;
  int protection_years = 0;
  // line 4
  double support_level = 0.0;
  // line 5
  int rowe_switch = 0;
  std::array<int, 5> lines{};  // the file's lines of the five
};

// The moment balance about the platform bottom that fixes the embedment depth. X is measured
// down from the top of the balance layer.
struct EmbedmentResult {
  double safety_factor = 0.0;
  double balance_x = 0.0;
  double layer_top_level = 0.0;
  double fma_top = 0.0;  // F·Ma and Mp at the layer top
  double mp_top = 0.0;
  double layer_bottom_level = 0.0;
  double fma_bottom = 0.0;
  double mp_bottom = 0.0;
  // Per side (0 active, 1 passive) the values of lines 4 to 11 in file order: P1, S1's X
  // coefficient, L, M1' (X², X), P1, P2, h, S2 (X², X), L, M2' (X³, X², X), M (X³, X², X, 1).
  std::array<std::array<double, 18>, 2> side_terms{};
  std::array<double, 4> balance_coef{};  // F·Ma − Mp = 0: X³, X², X, 1
  std::array<double, 4> line13{};        // [1]: the level the embedment depth is counted from
  double depth_origin_level() const { return line13[1]; }
};

// The zero-shear point of the simple beam.
struct ZeroShearPoint {
  double support_reaction = 0.0;            // Ap
  std::vector<std::array<double, 4>> rows;  // [0] a level; the point lies within the last two
  std::array<double, 7> shear_terms{};      // Q0, p0, p1, p2, c0, c1, c2
  double x = 0.0;                           // below the upper level of the interval
  double zero_shear_level = 0.0;
  double intensity = 0.0;
};

// The trial toe positions of the deflection curve method; rows.size() is the trial count + 1.
struct DeflectionEmbedment {
  int trial_count = 0;
  // toe position, θ·EI (last row: the angle in degrees), reaction at the platform bottom and at
  // the toe
  std::vector<std::array<double, 4>> rows;
  double origin_level = 0.0;      // the sea bottom, where the embedment is measured from
  double zero_angle_level = 0.0;  // where the deflection angle is 0
  double embed_length = 0.0;
};

// Sheet-pile stress and section data, after the cases. Pairs are normal, seismic; the pages use
// index 1 of the section pairs.
struct SheetPileStress {
  // line 1
  int corrosion_switch = 0;  // corrosion pages only when 0 or more
  int section_kind = 0;      // 1 steel pipe sheet pile, 2 judged by cracking moment, else steel
  int residual_mode = 0;     // 0: with the section-table figure
  std::array<double, 2> embed_length{};
  // line 2: l = a − b per case (a the design sea bottom, b the embedment depth)
  std::array<std::array<double, 3>, 2> length_terms{};
  // line 3: L = a − (b − c), the adopted length
  std::array<double, 5> pile_length_terms{};
  // line 4: EL = a − b; the maximum bending moments
  std::array<double, 3> toe_terms{};
  std::array<double, 2> max_moment{};
  // line 5
  double rate_sea = 0.0;
  double rate_land = 0.0;
  int service_life = 0;
  std::array<int, 2> side_flag{};
  std::array<double, 2> allowance_t1{};
  std::array<double, 2> allowance_t2{};
  // line 6
  int section_id = 0;
  // line 7
  std::string section_name;
  // line 8
  double pipe_b_plus_d = 0.0;
  double pipe_i = 0.0;
  double pipe_z = 0.0;
  double i_before = 0.0;
  double z_before = 0.0;
  double i_after = 0.0;
  double z_after = 0.0;
  double z_chart = 0.0;
  // line 9
  std::array<double, 2> residual_ratio{};
  std::array<double, 2> sigma{};
  std::array<double, 2> sigma_a{};
  std::array<double, 2> alpha{};
  // line 10
  std::array<double, 5> slopes{};
  // line 11
  double young_modulus = 0.0;
  std::array<double, 2> line11_rest{};
  // lines 12, 13: Ma, Mp, level of the balance, F = Mp / Ma
  struct Balance {
    double ma = 0.0;
    double mp = 0.0;
    double level = 0.0;
    double factor = 0.0;
  };
  std::array<Balance, 2> balance{};
};

// Rowe's method; pairs are normal, seismic.
struct RoweCorrection {
  // line 1
  double young_modulus = 0.0;
  double i_check = 0.0;    // of the embedment check and the normal-case corrections
  double i_seismic = 0.0;  // of the seismic-case corrections
  double lh = 0.0;
  std::array<double, 2> ht{};
  // line 2
  std::array<double, 2> rho{};
  std::array<double, 2> omega{};
  // line 3
  std::array<double, 2> tf_tt{};
  std::array<double, 2> mf_mt{};
  // line 4
  std::array<double, 2> mf{};
  std::array<double, 2> tf{};
  // line 5
  std::array<double, 2> mt{};
  std::array<double, 2> tt{};
  // line 6
  std::array<int, 2> check_verdict{};  // 1: the embedment is satisfied
  std::array<double, 2> check_rho{};
  std::array<double, 2> check_omega{};
  // line 7
  std::array<double, 2> df_ht_bound{};
  std::array<double, 2> df_ht{};
  std::array<double, 2> df{};
  std::array<double, 2> rowe_length{};
};

// "[常  時]" or "[地震時]": the case part of a block's name in messages.
std::string case_block(int case_index, const char* block);

// The blocks of a case by their letters, as messages name them.
namespace sik_block {
inline constexpr char kActive[] = "A(主働側の荷重)";
inline constexpr char kPassive[] = "B(受働側の荷重)";
inline constexpr char kEmbedment[] = "C(根入れ長)";
inline constexpr char kForces[] = "D(その他外力)";
inline constexpr char kBottom[] = "E(仮想海底面)";
inline constexpr char kBeam[] = "F(単純ばりの荷重)";
inline constexpr char kShearLoads[] = "G(せん断力の荷重)";
inline constexpr char kZeroShear[] = "H(せん断力０点)";
inline constexpr char kMaxLoads[] = "I(最大曲げモーメントの荷重)";
inline constexpr char kMaxForces[] = "J(最大曲げモーメントのその他外力)";
inline constexpr char kMoments[] = "K(曲げモーメント)";
inline constexpr char kDcEmbedment[] = "E'(たわみ曲線法の根入れ長)";
inline constexpr char kDcMoments[] = "F'(たわみ曲線法の曲げモーメント)";
inline constexpr char kDcLoads[] = "G'(モーメント図の荷重)";
}  // namespace sik_block
// A block's name in messages: its letter, what it holds and the case.
std::string sik_block_name(int case_index, const char* letter_and_name);

// Sets the rounding rule of the run from line 1. A case count other than 1 or 2 is fatal.
void read_neire_sik_header(TextReader& in_file, NeireSikHeader& header);
void read_embedment_result(TextReader& in_file, EmbedmentResult& rec, const std::string& block);
void read_zero_shear_point(TextReader& in_file, ZeroShearPoint& rec, const std::string& block);
void read_deflection_embedment(TextReader& in_file, DeflectionEmbedment& rec,
                               const std::string& block);
void read_sheet_pile_stress(TextReader& in_file, SheetPileStress& rec);
void read_rowe_correction(TextReader& in_file, RoweCorrection& rec);
