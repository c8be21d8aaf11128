// The steps of one check point that the driver walks: weights, pressures, water.
#pragma once

#include <cstddef>

#include "gogan_state.h"

// Steps 4.2 to 4.4 (and 5.4): the weight tables of check point i.
void build_block_tables(GoganState& state, std::size_t i);
// Steps 4.1 and 5.1 to 5.3: the earth pressure of check point i, both cases.
void build_pressures(GoganState& state, std::size_t i);
// Steps 4.5 and 4.6: residual water and hydrodynamic pressure of check point i.
void build_water_pressures(GoganState& state, std::size_t i);
