// The forces of the earth pressure, the residual water and the hydrodynamic pressure on a check
// point.
#pragma once

#include "common/textfile.h"
#include "formats/gogan_sik.h"

void pages_earth_forces(TextWriter& out, const Doahvm& table);
void pages_residual_water(TextWriter& out, const GoganSikHeader& h, const ZanSuiT& zan);
// `level`: the check point's level (the platform bottom for the whole platform).
void pages_hydrodynamic(TextWriter& out, const GoganSikHeader& h, const Dosui& dosui, double level);
