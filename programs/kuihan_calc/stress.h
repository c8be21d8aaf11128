// Steel stresses of every pile under axial force and bending, and their allowable values.
#pragma once

#include <vector>

#include "kuihan_state.h"

// `pile_stress`: allowables by grade and slenderness, stresses and check ratio of every entry
// (columns 1 to 8, 11, 12, 20 and 21 filled). `seismic`: the ki value of the case.
void pile_stress(int seismic, std::vector<StressEntry>& entries, const std::vector<int>& grades);

// σta (kN/m²) of a steel grade in the case `seismic` (the ki value).
double allowable_tension(int grade, int seismic);

// The stress stage: `kui_strs` of every ki case from its total load case, and in a run with a
// connected pile `kui_strs_r` and `kui_strs_lower`. A connected pile is checked three times, each
// section at its own largest moment over the distributions the moment rule takes: `kui_strs` the
// upper section from the head down to Lu, `kui_strs_r` the connection at Lu, `kui_strs_lower` the
// lower section below Lu (the head force plus the upper section's weight).
void stress_stage(KuihanState& state);
