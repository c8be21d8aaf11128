// Residual water pressure between R.W.L. and L.W.L., and the hydrodynamic pressure after
// Westergaard.
#pragma once

#include "formats/gogan_sik.h"
#include "gogan_cal.h"

// The residual water of a check point at `depth_cp` (below R.W.L.).
ZanSuiT calc_zan_sui(const GoganSettings& s, double depth_cp);
// The hydrodynamic pressure of a check point at `depth_cp` (below L.W.L.); `acts` is set.
Dosui calc_dosui(const GoganSettings& s, double depth_cp);
// The residual water intensity at both boundaries of every layer of a face table.
void residual_water_intensities(const GoganSettings& s, LayerTable& table);
