// The state of one run of the platform stability calculation.
#pragma once

#include <array>

#include "gogan_cal.h"
#include "run_info.h"

struct GoganState {
  RunInfo run_info;
  GoganCal cal;
  std::array<double, 2> tie_reaction{};  // YIT_HAN.DAT, kN/m: normal, seismic
};

// The depth of check point i's level below the reference level.
double check_point_depth(const GoganCal& cal, std::size_t i);
