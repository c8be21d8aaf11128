// The table of acting forces of a check point and case, its ten load components, the safety
// factors against sliding and overturning and the loads handed to the piles.
#pragma once

#include <array>

#include "formats/gogan_sik.h"
#include "gogan_cal.h"
#include "gogan_state.h"

// `reaction` is the tie reaction (0.0 for an intermediate check point).
ActingForces make_trai_t(const GoganCal& cal, int j, std::size_t i, const Doahvm& resultants,
                         const BlockTables& blocks, const ZanSuiT& zn_sui, const Dosui& dosui,
                         double reaction);

// Sliding and overturning of an intermediate check point; μ not above 0 ends the run.
KatuTn safety_factors(const SyrknGki& table, double mu, int j);
// A factor cut (not rounded) to 3 places; a denominator not above 0 (nothing pushes or turns the
// block) gives 99.999, the largest value the report's field shows.
double cut_factor(double numerator, double denominator);

// The loads per pile share width B, each product with B rounded to 3 places on its own.
PileLoads pile_loads(const ActingForces& forces, double b);
