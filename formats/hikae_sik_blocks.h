// Records of the blocks of HIKAE.SIK that the outside anchorage calculation appends for
// structure type 2; the header and the tie and wale blocks are hikae_calc's (hikae_sik.h).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "hikae_sik.h"

constexpr std::size_t kAnchorageSectionNameBytes = 67;

// `ChangResult` (12 lines) or `KokenResult` (13 lines): value n of line m as the C and K
// notation counts them, both from 1; integer values are held exactly. Line 4 is a text.
struct AnchorageResult {
  std::array<std::array<double, 9>, 14> v;
  char section_name[kAnchorageSectionNameBytes + 1];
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
