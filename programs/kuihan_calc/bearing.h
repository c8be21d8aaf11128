// Axial capacity of every pile: skin friction and tip resistance pushed, friction and weight
// pulled, and the negative skin friction of flagged layers.
#pragma once

#include <array>
#include <vector>

#include "kuihan_state.h"

// `pile_layer_segments`: the soil segments of a pile from `start` along it (the protrusion) to
// its tip, from its unsplit column.
std::vector<Segment> pile_layer_segments(const PileRow& pile, double start, const PileSoil& soil,
                                         const KuihanCal& cal);

// `clamp_bearing_input` of one cohesion value.
double clamp_bearing_input(double c, const KuihanCal& cal);

// What both capacity routines take of a pile and case.
struct BearingInput {
  int seismic = 0;
  double d = 0.0;
  double t = 0.0;
  double t2 = 0.0;
  double sigma_ta = 0.0;
  double n = 0.0;  // head axial force
  double length = 0.0;
  double lu = 0.0;
  double water_depth = 0.0;
  int two_section = 0;
  std::array<double, 2> tip_values{};
};

// `uckm_bearing` (driven piles) and `stnkbrra` (inner excavation, embedded piles): fill the
// bearing record (its segments already set) and the `neg_f` values.
void uckm_bearing(const BearingInput& in, const KuihanCal& cal, Bearing& b,
                  std::array<double, 15>& neg_f);
void stnkbrra(const BearingInput& in, const KuihanCal& cal, Bearing& b,
              std::array<double, 15>& neg_f);

// The bearing stage: every pile of every ki case.
void bearing_stage(KuihanState& state);
