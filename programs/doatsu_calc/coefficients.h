// Collapse angles for the pressure, earth-pressure coefficients and intensities at both ends of
// every active and passive row of the current case.
#pragma once

#include "layers.h"

struct DoatsuState;

enum RowEnd { kTopEnd = 0, kBottomEnd = 1 };

// The final active rows from the start row on; their results go to the active results.
void active_coefficients(DoatsuState& state);
// The final passive rows from the sea-bottom row on; cohesive rows take the collapse angle of
// the case given here in degrees.
void passive_coefficients(DoatsuState& state, double normal_angle_deg, double seismic_angle_deg);

// Collapse angle ζ (radians) at one end of a row of soil with cohesion and friction, by the
// modified Okabe formula.
double modified_okabe_mu(const ActiveLayer& row, int current_case, int end);
// That angle rounded to 0.1°, as the row's end angle.
double modified_okabe_angle(const ActiveLayer& row, int current_case, int end);
// The weight term, the cohesion term and the adopted intensity at one end of such a row,
// from the end's collapse angle already in the row.
void modified_okabe_intensity(const ActiveLayer& row, ActiveResult& result, int current_case,
                              int end);
