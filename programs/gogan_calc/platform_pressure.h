// The whole platform: the passive table below the platform bottom, the depth where active and
// passive pressure balance, and the resultants of the active pressure down to it.
#pragma once

#include <string>
#include <vector>

#include "formats/gogan_sik.h"
#include "gogan_cal.h"

// The layers of `source` from the one whose top lies within 0.00001 of `depth`; surcharge 0.
LayerTable layers_from_depth(const LayerTable& source, double depth);

// The passive table of case j below the platform bottom, with its intensities.
LayerTable build_passive_table(const GoganCal& cal, int j);

// One interval between two boundaries of either table, with the intensities at its ends.
struct BalanceInterval {
  double top = 0.0;
  double bottom = 0.0;
  double active_top = 0.0;
  double active_bottom = 0.0;
  double passive_top = 0.0;
  double passive_bottom = 0.0;
};

// The balance depth (doa0): the interval n (0-based here) that holds it, flag 0 inside it at t
// below its top, 1 at its top.
struct BalanceDepth {
  std::size_t n = 0;
  int flag = 0;
  double t = 0.0;
  std::vector<BalanceInterval> intervals;
  double slope_active = 0.0;
  double slope_passive = 0.0;
  double active_above = 0.0;  // at the bottom of the active layer just above the first interval
  double depth() const { return intervals[n].top + t; }
};

// Ends the run when the active pressure exceeds the passive one down to the last interval.
BalanceDepth calc_balance_depth(const LayerTable& active, const LayerTable& passive,
                                const std::string& where);

// The resultants of the active table from the top down to the balance depth, about the check
// point's point (at the platform bottom).
Doahvm platform_resultants(const GoganCal& cal, const LayerTable& active, const LayerTable& passive,
                           const BalanceDepth& balance, int cp_point);
