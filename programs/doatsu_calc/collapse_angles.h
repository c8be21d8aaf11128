// Collapse angles, surcharge and (seismic case) apparent seismic coefficients of the layer rows,
// before the relieving-platform method and the earth pressures.
#pragma once

#include "layers.h"

struct DoatsuState;

// Every active row from the start row: end, mean and auxiliary angles and the surcharge; in the
// seismic case also k' and θ of the row ends from the active work area.
void collapse_angles(const DoatsuState& state, int count, ActiveRows& rows, ShindoWork& work);
// The seismic angles of one active row (its θ, overburden, cohesion and surcharge in place).
void collapse_angle_row_seismic(const DoatsuState& state, ActiveLayer& row);
// Mean of the two end angles of a seismic cohesive row; a negative end takes `default_rad`.
// `kind`: 0 both ends negative, 1 the top one, 2 the bottom one, 3 neither.
void mean_collapse_angle(double top, double bottom, double default_rad, double& mean, int& kind);
// Seismic case: k' and θ of the passive rows, which carry no surcharge.
void shindo_passive(const DoatsuState& state, int count, PassiveRows& rows, ShindoWork& work);
