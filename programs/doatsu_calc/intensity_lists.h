#pragma once

#include <vector>

#include "formats/doatsu_sik.h"

struct DoatsuState;

// One entry of the active intensity list: the segment from `level` down to the next entry's
// level. The last entry carries only the bottom level.
struct ActiveIntensity {
  double level = 0.0;
  double p_earth_top = 0.0;
  double p_earth_bottom = 0.0;
  double p_water_top = 0.0;
  double p_water_bottom = 0.0;
  double p_hydro_top = 0.0;
  double p_hydro_bottom = 0.0;
};

struct PassiveIntensity {
  double level = 0.0;
  double p_top = 0.0;
  double p_bottom = 0.0;
};

// The merged level lists of one pass; `active_list_count` and `passive_list_count` are the
// vector sizes.
struct IntensityLists {
  std::vector<ActiveIntensity> active_list;
  std::vector<PassiveIntensity> passive_list;
  int sb_index = 0;  // entry at the sea bottom, or the active count when there is none
};

inline constexpr int kListCapacity = 35;
inline constexpr int kHydroCapacity = 50;

// Westergaard's hydrodynamic pressure 7/8 kh gamma_w sqrt(h y), unrounded; 0 where h y <= 0.
double westergaard_term(double kh, double gamma_water, double h, double y);

// Points 1 m apart from the water surface or the slab bottom, whichever is lower, down to the
// sea bottom (water depth `front_water_level` - `sea_bottom_level`). No points when the water
// does not stand above the sea bottom or the slab bottom lies at or below it.
HydrodynamicPoints hydrodynamic_points(double kh, double gamma_water, double front_water_level,
                                       double sea_bottom_level, double slab_level);

// A stretch of one side with its level span and its intensities at both ends.
struct ListSegment {
  double top_level = 0.0;
  double bottom_level = 0.0;
  double top_value = 0.0;
  double bottom_value = 0.0;
};

// One merge step: cuts the segment whose bottom lies lower at the other one's bottom.
// 0: the passive segment was cut, 1: the active one, -1: both end at the same level.
int list_step(ListSegment& active_seg, ListSegment& passive_seg);

// Insert a level into a list, splitting the segment it falls in; the entry index k of the cut
// segment, or -1 when nothing was inserted (outside the list or within 0.0001 of an entry).
int insert_active_level(std::vector<ActiveIntensity>& list, double x);
int insert_passive_level(std::vector<PassiveIntensity>& list, double x);

// `pw0` and the residual water pressure at the ends of the active rows from the residual water
// level down.
void residual_water_pressure(DoatsuState& state);

// The hydrodynamic points of the pass: only in the seismic case with hydrodynamic pressure
// asked for.
void hydrodynamic_pressure(DoatsuState& state, double slab_level);

// Both intensity lists of the pass with their extra levels and the water terms.
int build_intensity_lists(DoatsuState& state);
