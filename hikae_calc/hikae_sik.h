// Records of HIKAE.SIK, the tie-member and wale report data: hikae_calc fills and writes them,
// hikae_report reads them back.
#pragma once

#include <array>

// The five header lines.
struct HikaeSikHeader {
  // line 1
  int rounding_rule = 0;
  int structure_type = 0;
  int case_count = 0;
  int item_5 = 0;
  int tie_kind = 0;
  int tie_rod_material = 0;
  int item_15 = 0;
  int item_7 = 0;
  // line 2
  int anchorage_method = 0;
  double item_55 = 0.0;
  double item_50 = 0.0;
  // line 3
  double item_22_level = 0.0;
  double tie_angle = 0.0;
  // line 4: collapse angles of the tie-length check (normal active, normal passive, seismic
  // active, seismic passive), degrees
  std::array<double, 4> tie_length_angles{};
  // line 5
  double item_11_level = 0.0;
  double item_14 = 0.0;
  double item_16 = 0.0;
};
