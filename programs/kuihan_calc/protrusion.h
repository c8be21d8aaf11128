// The free length of every pile above the collapse line of the soil behind the wall.
#pragma once

#include <vector>

#include "kuihan_state.h"

// The collapse line of one ki case as read: points (depth z, offset x) rounded to 3 places with
// the offset added, and the segment values unrounded.
struct CollapsePoints {
  std::vector<double> z;
  std::vector<double> x;
};

// Reads jis_toss.dat (seismic) or jyo_toss.dat into `print`; returns the points.
CollapsePoints read_collapse_line(int seismic, double offset, int protrusion_rule,
                                  CollapseAnglePrint& print);

// The length along the axis of a pile at offset `x` whose axis leans `axis_deg` toward the land
// (`PileRow::soil_axis_deg`) from its head to its first crossing with the collapse line; 0 when
// it meets none.
double pile_protrusion(const CollapsePoints& line, double x, double axis_deg);

// `read_toss`: fills every pile's protrusion for one ki case (count from the corroded table,
// positions and batter from the uncorroded one) and the case's collapse-angle record.
void read_toss(const PileTable& table, const PileTable& corroded, std::vector<double>& protrusion,
               int seismic, double offset, int protrusion_rule, CollapseAnglePrint& print);
