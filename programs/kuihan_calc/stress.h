// Steel stresses of every pile under axial force and bending, and their allowable values.
#pragma once

#include <vector>

#include "kuihan_state.h"

// `pile_stress`: allowables by grade and slenderness, stresses and check ratio of every entry
// (columns 1 to 8, 11, 12, 20 and 21 filled). `seismic`: the ki value of the case.
void pile_stress(int seismic, std::vector<StressEntry>& entries, const std::vector<int>& grades);

// σta (kN/m²) of a steel grade in the case `seismic` (the ki value).
double allowable_tension(int grade, int seismic);

// The stress stage: `kui_strs` (and `kui_strs_r` with a connected pile) of every ki case from its
// total load case; a connected pile whose design moment lies below Lu is checked there with its
// lower section.
void stress_stage(KuihanState& state);
