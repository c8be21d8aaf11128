// The input of the earth-pressure calculation (DOATSU.CAL) and the state of one run.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/allocate.h"
#include "common/frame.h"
#include "common/readers.h"
#include "common/run_info.h"
#include "layers.h"
#include "pass_pressures.h"

inline constexpr char kDoatsuCal[] = "DOATSU.CAL";

// One soil layer of a side as DOATSU.CAL gives it; the entry added below the last layer
// carries only `top`.
struct SoilLayerInput {
  double top = 0.0;
  double gamma_wet = 0.0;
  double gamma_sub = 0.0;
  double gamma_sat = 0.0;
  int soil_kind = 0;  // 0 sandy, 1 cohesive
  double phi_deg = 0.0;
  double c0 = 0.0;
  double c_grad = 0.0;
  double c_top = 0.0;     // derived: cohesion at the top
  double c_bottom = 0.0;  // derived: cohesion at the next entry's top
  int top_line = 0;       // the line of DOATSU.CAL the top stood on, for the stops that name it
};

// One other external force of a case.
struct ExternalForceInput {
  std::string name;  // at most 32 bytes
  double force_value = 0.0;
  double force_level = 0.0;
};

// Input layers per side: the layers plus the bottom entry must leave the table room.
constexpr int kMaxInputLayers = kMaxLayerRows - 1;
constexpr int kMaxForces = 5;

// Two levels closer than this are one.
constexpr double kSameLevel = 0.0001;
// Depth of the band below the sea bottom (m).
constexpr double kBand = 10.0;
constexpr std::size_t kForceNameBytes = 32;

// DOATSU.CAL, in file order.
struct DoatsuCal {
  int structure_type = 0;
  int rounding_rule = 0;
  int calc_mode = 0;
  int case_switch = 0;
  int ground_form = 0;
  int ground_form_flag = 0;
  int water_level_rule_active = 0;
  int water_level_rule_passive = 0;
  int seismic_mode = 0;
  int clay_angle_fallback = 0;
  int band_option = 0;
  int no_decrease = 0;
  int no_decrease_below = 0;
  int sea_bottom_rule = 0;
  int normal_mode = 0;
  double front_water_level = 0.0;
  double residual_water_level = 0.0;
  double ground_level = 0.0;
  double super_top_level = 0.0;
  double tie_level = 0.0;
  double slab_bottom_level = 0.0;
  double platform_a = 0.0;
  double platform_b = 0.0;
  double sea_bottom_level = 0.0;
  double c_ref_level = 0.0;
  double calc_bottom_level = 0.0;
  double slope_land_deg = 0.0;
  double slope_sea_deg = 0.0;
  double gamma_water = 0.0;
  double surcharge_normal = 0.0;
  double surcharge_seismic = 0.0;
  int platform_method = 0;
  double kh = 0.0;
  int shindo_method = 0;
  double kd_input = 0.0;
  int hydro_switch = 0;
  int vsb_given = 0;
  double vsb_level_normal = 0.0;
  double vsb_level_seismic = 0.0;
  std::vector<SoilLayerInput> land_layers;                // landside, from the top down
  std::vector<SoilLayerInput> sea_layers;                 // seaside, from the top down
  std::array<std::vector<ExternalForceInput>, 2> forces;  // per case: 0 normal, 1 seismic
  double delta_deg = 0.0;
  double psi_deg = 0.0;
  double clay_angle_normal_deg = 0.0;
  double clay_angle_seismic_deg = 0.0;
  int niken_top_rule = 0;
  int hw_from_top_active = 0;
  int hw_from_top_passive = 0;
  double clay_k = 0.0;
  int kd_round_005 = 0;
  double clay_natural_angle_normal_deg = 0.0;
  double clay_natural_angle_seismic_deg = 0.0;
  std::array<int, 58> item_line{};  // the line of DOATSU.CAL each numbered item stood on
};

// Everything a run keeps from its start to its end.
struct DoatsuState {
  RunInfo run_info;
  DoatsuCal cal;
  int cohesive_across_sea_bottom = 0;  // a cohesive landside layer spans the sea bottom
  int first_case = 0;
  int end_case = 0;  // exclusive
  int current_case = 0;
  double platform_span = 0.0;
  double moment_level = 0.0;

  RowIndices idx;
  // The final rows of the current case and their results.
  int active_count = 0;
  ActiveRows active_rows{};
  ActiveResults active_results{};
  int passive_count = 0;
  PassiveRows passive_rows{};
  PassiveResults passive_results{};
  PassPressures pressures;
};
