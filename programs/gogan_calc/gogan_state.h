// The state of one run of the platform stability calculation.
#pragma once

#include <array>
#include <vector>

#include "acting_records.h"
#include "common/run_info.h"
#include "formats/gogan_sik.h"
#include "gogan_cal.h"
#include "platform_pressure.h"

// The weight tables of one check point's related blocks: the parts above R.W.L., below it, and
// the buoyancy of the parts below, each with its division lines. A table whose parts list is
// empty stays unbuilt (count 0).
struct BlockTables {
  Jijyu c_jijyu;
  Jijyu s_jijyu;
  Jijyu f_jijyu;
  BnktZhy j_bnkt;
  BnktZhy s_bnkt;
  BnktZhy f_j_bnkt;
};

// The earth pressure of one case: the face table (for the whole platform its active side) and
// its resultants (jk_doa, or k_doa down to the balance depth); for the whole platform also the
// passive table and the balance depth (doa0).
struct CasePressure {
  LayerTable face;
  Doahvm resultants;
  LayerTable passive;
  BalanceDepth balance;
};

// The pressures on one check point: both cases, the residual water (no parts at or above R.W.L.)
// and the hydrodynamic pressure (not acting unless computed).
struct PointPressures {
  std::array<CasePressure, 2> cases;
  ZanSuiT zn_sui;
  Dosui dosui;
};

struct GoganState {
  RunInfo run_info;
  GoganCal cal;  // its point list grows with the points that clipping and decomposition create
  std::vector<BlockTables> block_tables;          // per check point
  std::vector<PointPressures> pressures;          // per check point
  std::vector<std::array<CaseForces, 2>> forces;  // per check point and case
  std::array<double, 2> tie_reaction{};           // YIT_HAN.DAT, kN/m: normal, seismic
};
