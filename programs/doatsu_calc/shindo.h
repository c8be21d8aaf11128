// Apparent seismic coefficient k' below the water level and the seismic composite angle
// θ = atan k', evaluated per layer of a side's work area.
#pragma once

#include "formats/shindo_work.h"

class TextWriter;

// What `shindo_layer` hands back for one row: per end the kind, k', θ and the band values.
struct ShindoEnds {
  EndKinds kind;
  EndPair kd;
  EndPair theta;
  EndPair kd_band;
  EndPair theta_band;
};

// Index of the first layer whose top lies within 0.0001 of `level`, or -1.
int shindo_index_of(double level, const ShindoWork& work);
// Overburdens, submerged depths and the sums of the layers (after the header and the layer
// levels, thicknesses, kinds and unit weights are in place).
void shindo_init(ShindoWork& work, int hw_from_top, double water_level);
// k' and θ at the ends of the row from `row_top` to `row_bottom` under the surcharge `w`.
ShindoEnds shindo_layer(double row_top, double row_bottom, ShindoWork& work, EndPair w);
void shindo_layer_coefficients(int i, ShindoWork& work);
void shindo_band_adjust(int i, ShindoWork& work);

double shindo_gamma_ratio(double gamma_sat, double k);
double shindo_niken(double ovb, double hw, double w, double gamma_sat, int side, int niken_top_rule,
                    double k, double gamma_water);
double shindo_arai_yokoi(double sum_dry, double sum_sat, double sum_sub, double w, double h,
                         double gamma_sat, double gamma, double k);
// k' to the work area's places, or to steps of 0.05.
double shindo_round(double kd, const ShindoWork& work);
// atan k' rounded to 0.1°, in radians.
double shindo_theta(double kd);

void shindo_copy(const ShindoWork& source, ShindoWork& target);
// `source` into `target` with a layer boundary added at `level` (the caller runs shindo_init).
void shindo_split_at(const ShindoWork& source, ShindoWork& target, double level);

// The SHINDO block of the result file.
void write_shindo_block(TextWriter& out, const ShindoWork& work);
