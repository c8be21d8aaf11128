// The design-standard method: the lever rule for the vertical load, the lateral stiffness share
// for the horizontal load, and closed forms for the moments.
#pragma once

#include "kuihan_state.h"

// `std_method_case`: load case r; fills its `kjn_vi` and `kjn_hi` and the ki case's embedment and
// joint-position records (those of the last load case stay).
void std_method_case(KuihanState& state, int r);
