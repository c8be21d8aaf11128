#include "intensity_lists.h"

#include <cmath>

#include "frame.h"
#include "rounding.h"
#include "textfile.h"

namespace {

constexpr double kSameLevel = 0.0001;

// The value at level x of a segment that runs linearly from t at top_level to b at
// bottom_level, rounded to 3 places.
double value_at(double top_level, double bottom_level, double t, double b, double x) {
  return round_dec(t + (b - t) * (top_level - x) / (top_level - bottom_level), 3);
}

void cut_at(ListSegment& seg, double level) {
  seg.bottom_value =
      value_at(seg.top_level, seg.bottom_level, seg.top_value, seg.bottom_value, level);
  seg.bottom_level = level;
}

void check_list_room(std::size_t count, const char* side) {
  if (count >= kListCapacity) {
    fatal(format("(ERROR)-荷重強度リスト(%s)の項目数が %d を超えます.", side, kListCapacity));
  }
}

// The segment k whose span holds x, or -1; -1 also when x lies within 0.0001 of its ends.
template <typename Entry>
int segment_for_insert(const std::vector<Entry>& list, double x) {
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
  const int k = segment_for_insert(list, x);
  if (k < 0) return -1;
  check_list_room(list.size(), side);
  Entry& seg = list[k];
  Entry added;
  added.level = x;
  added.*top = value_at(seg.level, list[k + 1].level, seg.*top, seg.*bottom, x);
  added.*bottom = seg.*bottom;
  seg.*bottom = added.*top;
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
  if (!(front_water_level > sea_bottom_level)) return {};
  const double h = front_water_level - sea_bottom_level;
  const double c = slab_level - sea_bottom_level;
  // A slab bottom at or below the sea bottom leaves no wetted wall below it.
  if (c <= 0.0) return {};
  HydrodynamicPoints points;
  points.hydro_step = 1.0;
  double range = c;
  double y = h - c;
  points.hydro_start_level = slab_level;
  if (h < c) {
    points.hydro_start_level = front_water_level;
    range = h;
    y = 0.0;
  }
  int n = static_cast<int>(std::floor(range / points.hydro_step));
  if (range - n > 0.001) ++n;
  if (n > 0) ++n;
  if (n > kHydroCapacity) {
    fatal(format("(ERROR)-動水圧の計算点が %d 点を超えます.", kHydroCapacity));
  }
  for (int k = 0; k < n; ++k) {
    points.points.push_back({y, round_dec(westergaard_term(kh, gamma_water, h, y), 3)});
    y = std::fmin(y + points.hydro_step, h);
  }
  return points;
}

int list_step(ListSegment& active_seg, ListSegment& passive_seg) {
  // Bottoms closer than 0.1 mm are the same level: a cut there would leave a sliver segment.
  if (std::fabs(active_seg.bottom_level - passive_seg.bottom_level) < kSameLevel) return -1;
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
