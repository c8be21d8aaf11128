// The earth pressure on a check point's face: its layer table (the soil divided at R.W.L., at
// the face points and where cohesive pressure turns positive) and its resultants.
#pragma once

#include <string>
#include <vector>

#include "formats/gogan_sik.h"
#include "gogan_cal.h"
#include "seismic_coefficients.h"

// `source` divided at `depth` (snapped to a layer bottom within 0.00001): the layer holding it
// strictly inside becomes two, the intensity at `depth` interpolated. Mode 1 also sets the unit
// weight of the overburden (γt above `depth`, γ' below). `lower` is set to the index of the lower
// half, or 0 when nothing was divided.
LayerTable split_soil_table(int mode, const LayerTable& source, double depth, int* lower = nullptr);

// ψ and the face x of the layers along the face of check point `cp`.
void face_wall_angles(const GoganCal& cal, const CheckPoint& cp, LayerTable& table);

// k', θ and w_b of boundary b of layer i by the method of GOGAN.CAL (seismic case), with the
// rules at R.W.L. and, on the active side (0), below the sea bottom + 10 m.
SeismicValues boundary_seismic(const GoganSettings& s, const LayerTable& table, std::size_t i,
                               int b, double sum_gh, int side);

// Seismic coefficients, coefficients and intensities of an active (side 0) or passive (side 1)
// table. `where` names the check point and case in messages.
void calc_layer_doatsu(const GoganSettings& s, LayerTable& table, const std::string& where,
                       int side);

// The depths where a cohesive layer's intensity turns positive (flags set on the layers).
std::vector<double> zero_pressure_depths(LayerTable& table);
// Intensities below 0.0001 become 0.
void clear_small_intensities(LayerTable& table);

// The face table of check point i for case j (i the last: the whole platform, not cut).
LayerTable calc_face_doatsu(const GoganCal& cal, int j, std::size_t i);

// The resultants of a face from the top down to the face bottom `face_bottom_depth`, about the
// check point's point.
Doahvm face_resultants(const GoganCal& cal, const LayerTable& table, double face_bottom_depth,
                       int cp_point);

// One resultant row and the sums of a table, as both the faces and the whole platform form them.
DoahvmRow resultant_row(double p, double h, double sin_a, double cos_a, double tan_a, double arm_x,
                        double arm_y);
void add_row(Doahvm& table, const DoahvmRow& row);
