/*
 * Turns the pressures computed per soil row into one list of straight segments for the active side
 * and one for the passive side, both cut at the same levels below the sea bottom. An entry holds
 * the values at the top and bottom of its segment, and the next entry's level closes it.
 * build_intensity_lists merges the rows, splits segments at further levels, then fills in the
 * water terms. It reads pw0 and the hydrodynamic points from the state, so residual_water_pressure
 * and hydrodynamic_pressure have to run before it in the same pass.
 */
#include "intensity_lists.h"

#include <algorithm>
#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "state.h"

namespace {

// The value at level x of a segment that runs linearly from t at top_level to b at
// bottom_level, rounded to 3 places.
double value_at(double top_level, double bottom_level, double t, double b, double x) {
  // The two levels must differ, since their distance is the divisor. With 8 at -2 and 4 at -6,
  // level -4 gives 8 + (4 - 8) * 2 / 4 = 6.
  return round_dec(t + (b - t) * (top_level - x) / (top_level - bottom_level), 3);
}

void cut_at(ListSegment& seg, double level) {
  // The value is taken before bottom_level moves, because the interpolation needs the old span.
  seg.bottom_value =
      value_at(seg.top_level, seg.bottom_level, seg.top_value, seg.bottom_value, level);
  seg.bottom_level = level;
}

void check_list_room(std::size_t count, const char* side) {
  // Called before an entry is added, so a list holds at most kListCapacity entries, the closing
  // one included.
  if (count >= kListCapacity) {
    fatal_input(format("(ERROR)-荷重強度リスト(%s)の項目数が %d を超えます.", side, kListCapacity),
                {kDoatsuCal});
  }
}

// The segment k whose span holds x, or -1; -1 also when x lies within 0.0001 of its ends.
template <typename Entry>
int segment_for_insert(const std::vector<Entry>& list, double x) {
  // A list of fewer than two entries has no segment and gives -1. Writing k + 1 < size() avoids
  // the unsigned wrap of size() - 1 on an empty list.
  for (std::size_t k = 0; k + 1 < list.size(); ++k) {
    if (list[k].level >= x && x >= list[k + 1].level) {
      if (std::fabs(list[k].level - x) < kSameLevel ||
          std::fabs(list[k + 1].level - x) < kSameLevel) {
        return -1;
      }
      return static_cast<int>(k);
    }
  }
  return -1;
}

// Splits the segment that holds x at x; the new entry's water and hydrodynamic values are left
// 0, since they are added after all levels are in.
template <typename Entry>
int insert_level(std::vector<Entry>& list, double x, double Entry::*top, double Entry::*bottom,
                 const char* side) {
  // Room is checked only after a segment is found, so a duplicate or outside level does no harm to
  // a full list.
  const int k = segment_for_insert(list, x);
  if (k < 0) return -1;
  check_list_room(list.size(), side);
  Entry& seg = list[k];
  Entry added;
  added.level = x;
  // Uses the old bottom value of the segment, so it has to come before that value is overwritten.
  // Cutting 0 to -4 with 10 to 2 at -1 gives 8: the upper part runs 10 to 8, the lower 8 to 2.
  added.*top = value_at(seg.level, list[k + 1].level, seg.*top, seg.*bottom, x);
  added.*bottom = seg.*bottom;
  seg.*bottom = added.*top;
  // The insert may reallocate and leave `seg` dangling; every write through it is done by now.
  list.insert(list.begin() + k + 1, added);
  return k;
}

}  // namespace

double westergaard_term(double kh, double gamma_water, double h, double y) {
  const double hy = h * y;
  if (hy <= 0.0) return 0.0;
  return 0.875 * kh * gamma_water * std::sqrt(hy);
}

HydrodynamicPoints hydrodynamic_points(double kh, double gamma_water, double front_water_level,
                                       double sea_bottom_level, double slab_level) {
  // The negated comparison also turns away NaN levels.
  if (!(front_water_level > sea_bottom_level)) return {};
  const double h = front_water_level - sea_bottom_level;
  const double c = slab_level - sea_bottom_level;
  // A slab bottom at or below the sea bottom leaves no wetted wall below it.
  if (c <= 0.0) return {};
  HydrodynamicPoints points;
  points.hydro_step = 1.0;
  double range = c;
  // Depth of the slab bottom below the water surface: water 0.5, sea bottom -5 and slab -1.8 give
  // h = 5.5, c = 3.2 and y = 2.3.
  double y = h - c;
  points.hydro_start_level = slab_level;
  if (h < c) {
    points.hydro_start_level = front_water_level;
    range = h;
    y = 0.0;
  }
  // Whole steps, plus one for a remainder over 1 mm, plus one for the closing point. A range of
  // 5.5 gives 5, 6, then 7 points; 5.0005 gives 5, then 6, and its last point stays at 5. The
  // remainder is taken as range - n, which fits a step of 1 m only.
  int n = static_cast<int>(std::floor(range / points.hydro_step));
  if (range - n > 0.001) ++n;
  if (n > 0) ++n;
  if (n > kHydroCapacity) {
    fatal_input(format("(ERROR)-動水圧の計算点が %d 点を超えます.", kHydroCapacity), {kDoatsuCal});
  }
  for (int k = 0; k < n; ++k) {
    points.points.push_back({y, round_dec(westergaard_term(kh, gamma_water, h, y), 3)});
    // The last step is cut short at the sea bottom: after 5 comes 5.5, not 6, when h is 5.5.
    y = std::fmin(y + points.hydro_step, h);
  }
  return points;
}

int list_step(ListSegment& active_seg, ListSegment& passive_seg) {
  // Bottoms closer than 0.1 mm are the same level: a cut there would leave a sliver segment.
  if (std::fabs(active_seg.bottom_level - passive_seg.bottom_level) < kSameLevel) return -1;
  // The result tells which side has used up its row: after 0 the active side moves on, after 1 the
  // passive one, after -1 both.
  if (active_seg.bottom_level > passive_seg.bottom_level) {
    cut_at(passive_seg, active_seg.bottom_level);
    return 0;
  }
  cut_at(active_seg, passive_seg.bottom_level);
  return 1;
}

int insert_active_level(std::vector<ActiveIntensity>& list, double x) {
  return insert_level(list, x, &ActiveIntensity::p_earth_top, &ActiveIntensity::p_earth_bottom,
                      "主働側");
}

int insert_passive_level(std::vector<PassiveIntensity>& list, double x) {
  return insert_level(list, x, &PassiveIntensity::p_top, &PassiveIntensity::p_bottom, "受働側");
}

namespace {

// The residual water pressure at level z: none above the residual water level, `pw0` below
// the front water level, linear between.
double residual_water_at(const DoatsuCal& cal, double pw0, double z) {
  if (z > cal.residual_water_level) return 0.0;
  // Getting here means residual level >= z > front level, so the divisor is positive. With levels
  // 1.0 and 0.0 and pw0 10.1, z = 0.5 gives 5.05.
  if (z > cal.front_water_level) {
    return round_dec(
        pw0 * (cal.residual_water_level - z) / (cal.residual_water_level - cal.front_water_level),
        3);
  }
  return pw0;
}

template <typename Entry>
void append_checked(std::vector<Entry>& list, const Entry& e, const char* side) {
  check_list_room(list.size(), side);
  list.push_back(e);
}

// Rows above the sea bottom, then the active and passive rows merged level by level.
void merge_rows(const DoatsuState& state, IntensityLists& lists) {
  const ActiveRows& ar = state.active_rows;
  const ActiveResults& ares = state.active_results;
  const PassiveRows& pr = state.passive_rows;
  const PassiveResults& pres = state.passive_results;
  const int an = state.active_count;
  const int pn = state.passive_count;
  int a = active_soil_top_row(state.idx);
  // The test looks at the row's bottom, so a row reaching below the sea bottom is left for the
  // merge.
  while (a < an - 1 && ar[a + 1].top >= state.cal.sea_bottom_level) {
    append_checked(lists.active_list, {ar[a].top, ares[a].p_top, ares[a].p_bottom}, "主働側");
    ++a;
  }
  int p = std::max(state.idx.passive_start, 0);
  auto active_seg = [&](int i) -> ListSegment {
    return {ar[i].top, ar[i + 1].top, ares[i].p_top, ares[i].p_bottom};
  };
  auto passive_seg = [&](int i) -> ListSegment {
    return {pr[i].top, pr[i + 1].top, pres[i].p_top, pres[i].p_bottom};
  };
  // Closing levels in case the merge does not run: the active list then ends at the bottom of the
  // last row copied above.
  double active_end = a < an ? ar[a].top : 0.0;
  double passive_end = p < pn ? pr[p].top : 0.0;
  if (a < an - 1 && p < pn - 1) {
    ListSegment as = active_seg(a);
    ListSegment ps = passive_seg(p);
    while (true) {
      const int r = list_step(as, ps);
      // Appended after list_step, so the bottom values are those at the cut.
      append_checked(lists.active_list, {as.top_level, as.top_value, as.bottom_value}, "主働側");
      append_checked(lists.passive_list, {ps.top_level, ps.top_value, ps.bottom_value}, "受働側");
      active_end = as.bottom_level;
      passive_end = ps.bottom_level;
      const bool advance_active = r != 1;
      const bool advance_passive = r != 0;
      if (advance_active) ++a;
      if (advance_passive) ++p;
      // The merge stops once either side runs out of rows, so both lists end at the same level and
      // the rest of the deeper side is not listed.
      if (a >= an - 1 || p >= pn - 1) break;
      // The side that was not advanced goes on from the cut with the rest of its row.
      as = advance_active
               ? active_seg(a)
               : ListSegment{as.bottom_level, ar[a + 1].top, as.bottom_value, ares[a].p_bottom};
      ps = advance_passive
               ? passive_seg(p)
               : ListSegment{ps.bottom_level, pr[p + 1].top, ps.bottom_value, pres[p].p_bottom};
    }
  }
  // The closing entries carry a level only. A passive list without segments stays empty, while the
  // active list has at least this entry.
  append_checked(lists.active_list, {active_end}, "主働側");
  if (!lists.passive_list.empty()) append_checked(lists.passive_list, {passive_end}, "受働側");
}

// A level inserted into a list is kept to 2 places.
template <typename Entry>
void round_inserted(std::vector<Entry>& list, int k) {
  // The new entry sits at k + 1. Its values were interpolated at the unrounded level and are kept.
  if (k >= 0) list[k + 1].level = round_dec(list[k + 1].level, 2);
}

void water_terms(const DoatsuState& state, std::vector<ActiveIntensity>& list) {
  const DoatsuCal& cal = state.cal;
  const std::size_t segments = list.empty() ? 0 : list.size() - 1;
  for (std::size_t k = 0; k < segments; ++k) {
    const double z = list[k].level;
    if (z > cal.residual_water_level) {
      list[k].p_water_top = list[k].p_water_bottom = 0.0;
      continue;
    }
    const double c = residual_water_at(cal, state.pressures.pw0, z);
    list[k].p_water_top = c;
    // The pressure at an entry also closes the segment above it, which keeps the water pressure
    // continuous down the list.
    if (k > 0) list[k - 1].p_water_bottom = c;
    // No later segment start closes the last segment, so its bottom repeats its top value.
    if (k + 1 == segments) list[k].p_water_bottom = c;
  }
}

void hydro_terms(const DoatsuState& state, std::vector<ActiveIntensity>& list) {
  const DoatsuCal& cal = state.cal;
  // Cleared first, so a pass without hydrodynamic pressure ends with zeros.
  for (ActiveIntensity& e : list) e.p_hydro_top = e.p_hydro_bottom = 0.0;
  const HydrodynamicPoints& hydro = state.pressures.hydro;
  if (state.current_case != 1 || hydro.points.empty()) return;
  const double h = cal.front_water_level - cal.sea_bottom_level;
  // Same formula and rounding as hydrodynamic_points, but evaluated at the list levels, which
  // include more than the 1 m points.
  auto p_at = [&](double level) {
    return round_dec(westergaard_term(cal.kh, cal.gamma_water, h, cal.front_water_level - level),
                     3);
  };
  for (std::size_t k = 0; k + 1 < list.size(); ++k) {
    // The first point's level is computed; a list level a hair above it is the same level.
    if (list[k].level > hydro.hydro_start_level + kSameLevel) continue;
    // Levels fall down the list, so nothing below this entry can carry hydrodynamic pressure
    // either.
    if (list[k].level <= cal.sea_bottom_level) break;
    list[k].p_hydro_top = p_at(list[k].level);
    list[k].p_hydro_bottom = p_at(list[k + 1].level);
  }
}

}  // namespace

void residual_water_pressure(DoatsuState& state) {
  const DoatsuCal& cal = state.cal;
  double& pw0 = state.pressures.pw0;
  // Stored before the loop, which passes it on; water_terms reads it again later.
  pw0 = round_dec((cal.residual_water_level - cal.front_water_level) * cal.gamma_water, 3);
  for (int i = std::max(state.idx.row_rwl, 0); i < state.active_count - 1; ++i) {
    ActiveResult& r = state.active_results[i];
    r.pw_top = residual_water_at(cal, pw0, state.active_rows[i].top);
    r.pw_bottom = residual_water_at(cal, pw0, state.active_rows[i + 1].top);
  }
}

void hydrodynamic_pressure(DoatsuState& state, double slab_level) {
  const DoatsuCal& cal = state.cal;
  // Emptied before the early return, so points of an earlier pass cannot stay behind.
  state.pressures.hydro = {};
  if (state.current_case != 1 || cal.hydro_switch != 1) return;
  state.pressures.hydro = hydrodynamic_points(cal.kh, cal.gamma_water, cal.front_water_level,
                                              cal.sea_bottom_level, slab_level);
}

int build_intensity_lists(DoatsuState& state) {
  const DoatsuCal& cal = state.cal;
  IntensityLists& lists = state.pressures.lists;
  auto& al = lists.active_list;
  auto& pl = lists.passive_list;
  al.clear();
  pl.clear();
  merge_rows(state, lists);
  insert_active_level(al, cal.front_water_level);
  insert_passive_level(pl, cal.front_water_level);
  // With structure_type 1 all rows are searched for marks, otherwise only those from row_super_top
  // down.
  const int first_marked = cal.structure_type == 1 ? 0 : std::max(state.idx.row_super_top, 0);
  for (int i = first_marked; i < state.active_count - 1; ++i) {
    ActiveLayer& row = state.active_rows[i];
    if (row.mark_flag != 1) continue;
    round_inserted(al, insert_active_level(al, row.mark_level));
    round_inserted(pl, insert_passive_level(pl, row.mark_level));
    // Rounded after both inserts, so both lists are cut at the exact level, yet the row and the
    // new entries hold the same 2-place level.
    row.mark_level = round_dec(row.mark_level, 2);
  }
  insert_active_level(al, cal.sea_bottom_level);
  if (cal.structure_type == 2) {
    for (const ExternalForceInput& f : cal.forces[state.current_case]) {
      insert_active_level(al, f.force_level);
    }
  }
  if (state.current_case == 1) {
    for (const HydrodynamicPoint& p : state.pressures.hydro.points) {
      // Depths are turned back into levels. Points that meet an existing entry are dropped by the
      // insert.
      insert_active_level(al, cal.front_water_level - p.hydro_depth);
    }
  }
  lists.sb_index = static_cast<int>(al.size());
  for (std::size_t k = 0; k < al.size(); ++k) {
    if (std::fabs(al[k].level - cal.sea_bottom_level) < kSameLevel) {
      lists.sb_index = static_cast<int>(k);
      break;
    }
  }
  // The water terms come last because insert_level leaves them 0 in new entries and does not
  // adjust those of the segment it cuts.
  water_terms(state, al);
  hydro_terms(state, al);
  return 0;
}
