// The records of the acting forces, safety factors and pile loads of a check point and case.
#pragma once

#include <array>

#include "formats/gogan_sik.h"

// One load component: a force and its moment (horizontal ones with MD, vertical ones with MR).
struct LoadComponent {
  double force = 0.0;
  double moment = 0.0;
};
constexpr int kLoadComponents = 10;
// Components 0, 3, 4, 6, 8 are horizontal; 1, 2, 5, 7, 9 vertical.
bool component_is_vertical(int k);

struct ActingForces {
  SyrknGki table;  // rows and sums; kNotApplicable marks a column that does not apply
  std::array<LoadComponent, kLoadComponents> components{};
};

// The loads per pile share width B: the totals (GOGAN.SIK) and the components (KAJYUU.DAT),
// each product with B rounded to 3 places on its own.
struct PileLoads {
  KuiMovVh totals;
  std::array<std::array<double, 4>, kLoadComponents> components_b{};  // V, H, MR, MD times B
};
// What one case of one check point adds up to.
struct CaseForces {
  ActingForces acting;
  KatuTn factors;   // intermediate check points
  PileLoads loads;  // the whole platform
};
