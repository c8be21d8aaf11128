// Layer rows of the earth-pressure calculation: the landside (active) and seaside (passive)
// rows, their results, and the routines that build, split and index the rows, sum their
// overburden and fill the apparent-seismic work area from them.
#pragma once

#include <array>

#include "formats/shindo_work.h"

struct DoatsuState;
struct DoatsuCal;

struct ActiveLayer {
  double top;
  double thick;
  double gamma;
  double gamma_wet, gamma_sub, gamma_sat;
  double beta;
  int soil_kind;  // 0 sandy, 1 cohesive
  double phi;
  double delta_normal, delta_seismic;
  double psi;
  double c0, c_grad;
  double angle_top_rad, angle_bottom_rad;
  double angle_mean_rad;
  int angle_mean_kind;  // -1: not computed
  double angle_aux_rad;
  double theta_top, theta_bottom, theta_band;
  double ovb_top, ovb_bottom;
  double ovb_band_top, ovb_band_bottom;
  double zero_a, zero_b, zero_c, zero_d, zero_e;  // printed, never computed
  double kd_top, kd_bottom, kd_band;
  int kd_kind[2];  // per end: 1 above the residual water level, 2 below
  double c_top, c_bottom;
  double c_sea_bottom, c_band_bottom;
  double w_top, w_bottom;
  int mark_flag;
  double mark_level;
  int band_mark;
};

struct PassiveLayer {
  double top;
  double thick;
  double gamma;
  double gamma_wet, gamma_sub, gamma_sat;
  double beta;
  int soil_kind;
  double phi;
  double delta_normal, delta_seismic;
  double psi;
  double c0, c_grad;
  double angle_top_rad, angle_bottom_rad;
  double theta_top, theta_bottom;
  double ovb_top, ovb_bottom;
  double zero_a, zero_b, zero_c, zero_d, zero_e;
  double kd_top, kd_bottom;
  double w_top, w_bottom;
  double c_top, c_bottom;
};

struct ActiveResult {
  double ka_top, ka_bottom;
  double p_formula_top, p_formula_bottom;
  double p_k_top, p_k_bottom;
  double p_top, p_bottom;
  double band_p_formula, band_p_k, band_p;
  double pw_top, pw_bottom;
};

struct PassiveResult {
  double kp_top, kp_bottom;
  double p_top, p_bottom;
};

using ActiveRows = std::array<ActiveLayer, kMaxLayerRows>;
using PassiveRows = std::array<PassiveLayer, kMaxLayerRows>;
using ActiveResults = std::array<ActiveResult, kMaxLayerRows>;
using PassiveResults = std::array<PassiveResult, kMaxLayerRows>;

// Rows of the named levels; -1 when not found or not set.
struct RowIndices {
  int row_rwl = -1;
  int active_start = -1;
  int row_band_bottom = -1;
  int row_slab = -1;
  int row_super_top = -1;
  int row_tie = -1;
  int passive_start = -1;
  int prow_front_water = -1;
  int row_surcharge = -1;
  int row_m3 = -1;
};

// Split kinds of the active rows.
enum ActiveSplitKind {
  kSplitSeaBottom = 0,
  kSplitResidualWater = 1,
  kSplitGround = 2,
  kSplitBandBottom = 3,
  kSplitSuperTop = 4,
  kSplitTie = 5,
  kSplitSlabBottom = 6,
  kSplitSeaBottomAgain = 7,
};
// Split kinds of the passive rows.
enum PassiveSplitKind { kSplitPassiveSeaBottom = 0, kSplitFrontWater = 1 };

// Cohesion c0 + c_grad * (c_ref_level - level), rounded to 3 places; a negative value ends
// the run.
double cohesion_at_level(double c0, double c_grad, double c_ref_level, double level);

// Rows from the input layers of one side (the last input entry is the bottom level).
void build_active_layers(const DoatsuCal& cal, int& out_count, ActiveRows& rows);
void build_passive_layers(const DoatsuCal& cal, int& out_count, PassiveRows& rows);

// A row boundary at `level`; 0, or -1 when the level lies outside and the kind tolerates it.
// A level outside the rows is fatal for the kinds that name a structure level; a split that
// would need more rows than the table holds is fatal.
int split_active_at(double level, int kind, double c_ref_level, int& count, ActiveRows& rows);
int split_passive_at(double level, int kind, double c_ref_level, int& count, PassiveRows& rows);

int active_index_of(double level, int count, const ActiveRows& rows);
int passive_index_of(double level, int count, const PassiveRows& rows);

// The named-row indices of the current tables (`row_surcharge` and `row_m3` are left alone).
void find_active_row_indices(DoatsuState& state, int count, const ActiveRows& rows);
void find_passive_row_indices(DoatsuState& state, int count, const PassiveRows& rows);

// Unit weights in use and the overburden at each row end.
void active_overburden(const DoatsuState& state, int count, ActiveRows& rows);
void passive_overburden(const DoatsuState& state, int count, PassiveRows& rows);

// Top of the landside soil whose weight the apparent seismic coefficient counts: the slab
// bottom under a relieving platform, else the ground surface (the first row reaches 999.99).
double active_soil_top_level(const DoatsuCal& cal);
// The row at that level: the lists, the loads and the collapse angles handed on start there.
int active_soil_top_row(const RowIndices& idx);

// The work area's header and layers from the rows (`side` and `count` set by the caller).
void fill_shindo_active(const DoatsuState& state, ShindoWork& work, const ActiveRows& rows);
void fill_shindo_passive(const DoatsuState& state, ShindoWork& work, const PassiveRows& rows);
