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

// The tie-rod block: the sizing of a tie rod (tie kind 1).
struct TieRodResult {
  int years;
  double rate;
  double corrosion;  // on the diameter, mm
  double R1, R2;     // tie reactions, kN/m
  double spacing;    // m
  double angle;      // degrees
  double T1, T2;     // tensions per tie, kN
  double sa1, sa2;   // allowable stresses applied, N/mm2
  double sa1_upto40, sa2_upto40;
  double sa1_over40, sa2_over40;
  double d_req1, d_req2;  // required diameters, mm
  double D;               // chosen nominal diameter, mm
  double A;               // net section after corrosion, mm2
  double sigma1, sigma2;
};

constexpr std::size_t kMemberNameBytes = 23;

// The tie-member block: a tie bar, cable or rope (tie kinds 2 to 4).
struct TieMemberResult {
  double R1, R2;
  double spacing, angle;
  double T1, T2;
  std::array<double, 3> fixed_values;                  // 0.0, 3.8 and 2.5, as the file carries them
  double Ta1, Ta2;                                     // allowable tensions of the chosen row, kN
  std::array<char, kMemberNameBytes + 1> member_name;  // as the table gives it
};

// The wale block: a pair of channels.
struct WaleResult {
  int years;
  double spacing, rate;
  double corrosion;  // mm
  double T1, T2;     // wale tensions per tie span, kN
  double M1, M2, M_gov;
  double sa1, sa2, sa_gov;
  int chosen_row;                 // 1-based row of HROKS.DAT
  double H, B, t1, t2, Z, Z_eff;  // of the chosen row (mm, cm3)
  double sigma1, sigma2;
};
