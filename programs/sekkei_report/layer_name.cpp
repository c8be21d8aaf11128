#include "layer_name.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "sjoken_plan.h"

namespace {

constexpr double kSecondBelow = 105.0;  // the second text's line under the first's (17.5 + 87.5)
constexpr double kStepAcross = 35.0;    // one printed character
constexpr double kStepDown = 10.0;
// How far beyond its layer a text is sought where the layer holds no clear place.
constexpr double kReach = 2 * kSjokenTextH;

bool inside(const std::vector<fig_point>& polygon, fig_point p) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const fig_point a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

fig_point centre(const page_box& b) {
  return {(b.x_lo + b.x_hi) / 2, (b.y_lo + b.y_hi) / 2};
}

// The faults of the two texts at a place, counted up to `limit`: each line through a middle band,
// each text nearer another layer, and twice each text run into, which leaves neither readable; the
// limit where either leaves the area.
int faults(const LayerName& name, const text_cell& a, const text_cell& b, const LayerNameRoom& room,
           int limit) {
  int n = 0;
  for (const text_cell* c : {&a, &b}) {
    if (!inside_frame(c->ink, room.area)) return limit;
    const page_box band = middle_band(*c);
    for (const fig_segment& s : room.lines)
      if (crosses(s, band) && ++n >= limit) return limit;
    for (const text_cell& t : room.texts)
      if (run_together(*c, t) && (n += 2) >= limit) return limit;
    if (nearer_another(name.region, *c, room.anchors) && ++n >= limit) return limit;
  }
  return n;
}

// Both texts inside the layer as drawn and clear of everything.
bool clear(const LayerName& name, const text_cell& a, const text_cell& b,
           const LayerNameRoom& room) {
  for (const text_cell* c : {&a, &b}) {
    const fig_point m = centre(c->ink);
    if (m.y <= name.top || m.y >= name.bottom || !inside(name.region.at, m)) return false;
    const auto [lo, hi] = name.across(m.y);
    if (c->ink.x_lo < lo || c->ink.x_hi > hi) return false;
  }
  return faults(name, a, b, room, 1) == 0;
}

}  // namespace

std::pair<fig_point, fig_point> place_layer_name(const LayerName& name, const LayerNameRoom& room) {
  const fig_point spec_second{name.at.x, name.at.y + kSecondBelow};
  if (clear(name, sjoken_cell(name.at, name.first), sjoken_cell(spec_second, name.second), room))
    return {name.at, spec_second};
  const double first_w = sjoken_cell(name.at, name.first).ink.x_hi - name.at.x;
  const double gap = 2 * kStepAcross;
  // The texts one above the other, as the figure has them, then side by side on one line through
  // the layer's middle.
  struct Form {
    fig_point second;  // the second text from the first
    fig_point spec;    // the first text where the form starts
  };
  const double middle = (name.top + name.bottom) / 2 + kSjokenTextH / 2.0;
  const Form forms[] = {{{0.0, kSecondBelow}, name.at},
                        {{first_w + gap, 0.0}, {name.at.x - (first_w + gap) / 2, middle}}};
  const page_box& area = room.area;
  struct Place {
    fig_point first, second;
    double far;
  };
  std::vector<Place> places;
  for (const Form& f : forms) {
    for (double y = name.top - kReach; y <= name.bottom + kSjokenTextH + kReach; y += kStepDown) {
      for (double x = area.x_lo; x <= area.x_hi; x += kStepAcross) {
        places.push_back(
            {{x, y}, {x + f.second.x, y + f.second.y}, std::hypot(x - f.spec.x, y - f.spec.y)});
      }
    }
  }
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& p, const Place& q) { return p.far < q.far; });
  for (const Place& p : places) {
    if (clear(name, sjoken_cell(p.first, name.first), sjoken_cell(p.second, name.second), room))
      return {p.first, p.second};
  }
  // No clear place: the one nearest the layer with the fewest faults.
  Place best{name.at, spec_second, 0.0};
  int least = std::numeric_limits<int>::max();
  for (const Place& p : places) {
    const int n = faults(name, sjoken_cell(p.first, name.first), sjoken_cell(p.second, name.second),
                         room, least);
    if (n < least) {
      least = n;
      best = p;
    }
  }
  return {best.first, best.second};
}
