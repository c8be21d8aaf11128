// The pile axes against the bearing layer, in the plane of depth (first coordinate) and
// horizontal offset (second), angles measured from the downward vertical.
#pragma once

#include <vector>

#include "kuihan_state.h"

// Distance along the axis of `pile` (head at depth 0 and its input position; negative above the
// head) to the line of a bearing-layer boundary, which runs through depth `depth` at offset 0
// with the slope angle. False when the axis is parallel to that line.
bool distance_to_bearing_line(const PileRow& pile, double depth, double slope_deg, double& s);

// Every pile's tip must stand in its bearing layer and a connection must lie above it.
void check_pile_tips(const PileTable& corroded, const std::vector<PileSoil>& soil,
                     double slope_deg);
