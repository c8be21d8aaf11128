// Records of HIKAE.SIK as the anchorage report reads them.
//
// The header and the tie and wale blocks are hikae_calc's; until its records are on main they
// stand here with the fields the file carries, under the names they will have.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The five header lines.
struct HikaeSikHeader {
  // line 1
  int rounding_rule = 0;
  int structure_type = 0;
  int case_count = 0;
  int item_5 = 0;  // H1.4
  int tie_kind = 0;
  int tie_rod_material = 0;
  int item_15 = 0;  // H1.7
  int item_7 = 0;   // H1.8
  // line 2
  int anchorage_method = 0;
  double item_55 = 0.0;  // H2.2
  double item_50 = 0.0;  // H2.3
  // line 3
  double item_22_level = 0.0;  // H3.1
  double tie_angle = 0.0;
  // line 4: collapse angles of the tie-length check (normal active, normal passive, seismic
  // active, seismic passive), degrees
  std::array<double, 4> tie_length_angles{};
  // line 5
  double item_11_level = 0.0;  // H5.1
  double item_14 = 0.0;
  double item_16 = 0.0;
};

struct TieRodResult {
  int years;
  double rate, corrosion, R1, R2, spacing;
  double angle, T1, T2, sa1, sa2;
  double d_req1, d_req2, D, A, sigma1, sigma2;
};

constexpr std::size_t kMemberNameBytes = 23;

struct TieMemberResult {
  double R1, R2, spacing, angle, T1, T2;
  std::array<double, 3> fixed_values;  // 0.0, 3.8, 2.5 as hikae_calc writes them
  double Ta1, Ta2;
  char member_name[kMemberNameBytes + 1];
};

// The wale block: the chosen row's section values and stresses.
struct WaleResult {
  int years;
  double spacing, rate, corrosion, T1, T2;
  double M1, M2, M_gov, sa1, sa2, sa_gov;
  double H, B, t1, t2, Z, Z_eff, sigma1, sigma2;
};

// The blocks that the outside anchorage calculation appends for structure type 2.

constexpr std::size_t kSectionNameBytes = 67;

// `ChangResult` (12 lines) or `KokenResult` (13 lines): value n of line m as the C and K
// notation counts them, both from 1; integer values are held exactly. Line 4 is a text.
struct AnchorageResult {
  std::array<std::array<double, 9>, 14> v;
  char section_name[kSectionNameBytes + 1];
  double at(int m, int n) const { return v[m][n]; }
  int integer(int m, int n) const { return static_cast<int>(v[m][n]); }
};
using ChangResult = AnchorageResult;
using KokenResult = AnchorageResult;

// One of the two records a case's `KokenCaseDetail` is read into: lines 1 to 5 into the first,
// lines 6 to 13 into the second, each value at d[m][n] (D m.n).
struct KokenDetailLines {
  std::array<std::array<double, 9>, 14> d;
};

// `TieLengthCase`: rows T1.2 to T1.3 - 1 belong to the active side, T1.3 to T1.1 - 1 to the
// passive side.
struct TieLengthCase {
  int row_total = 0;      // T1.1
  int first_active = 0;   // T1.2
  int first_passive = 0;  // T1.3
  std::array<double, 5> line2{};
  std::vector<std::array<double, 4>> rows;
};

// `TieLengthDecision`: V1 to V4.
struct TieLengthDecision {
  std::array<double, 4> v{};
};
