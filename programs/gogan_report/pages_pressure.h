// Earth-pressure intensity pages of a check point: the formula pages, the soil constants and the
// coefficients and intensities, for the face (or active side) and the passive side.
#pragma once

#include "common/textfile.h"
#include "formats/gogan_sik.h"

// `c`: 0 normal, 1 seismic; `whole`: the whole platform.
void pages_pressure_formula(TextWriter& out, const GoganSikHeader& h, int c, bool whole);
void pages_soil_table(TextWriter& out, const Doatsu& face, int c);
void pages_coefficient_table(TextWriter& out, const GoganSikHeader& h, const Doatsu& face, int c);
// The passive side of the whole platform: heading and formula page, soil constants, intensities.
void pages_passive_pressure(TextWriter& out, const Doatsu& passive, int c);
