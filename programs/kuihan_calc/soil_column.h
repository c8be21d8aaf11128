// A pile's soil column as KUIHAN.CAL gives it: N values derived from cohesion, the part below
// the pile head kept, the negative-friction flag and the bearing layer.
#pragma once

#include "kuihan_state.h"

// N of a cohesion c by qu = N/X: X · 0.001 · 2c. An X below 0.001 ends the run.
double n_from_cohesion(double c, double qu_x);

// From the layers as read (depths, `kh_method` and `layer_flag` already minus one): derives the
// N values, keeps the layers below the pile head, sets the thicknesses and finds the bearing
// layer. The last layer with N 0 (not derived) and a column without bearing layer end the run.
PileSoil derive_soil_column(SoilColumn column, const KuihanCal& cal);
