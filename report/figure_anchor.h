// What a figure's text labels.
#pragma once

#include <utility>
#include <vector>

#include "figure_units.h"

// What a text labels, in page units: a point (a curve's extreme, an arc), a level (the line through
// two points, without end), a strip or polygon (its corners), a span (a dimension's two ends, or a
// level line drawn with ends), or nothing but the place it was drawn at. A text moves only where it
// stays nearer its own anchor than any other anchor of its kind: a value does not drift to the next
// level.
struct fig_anchor {
  enum class kind { place, point, level, region, span };
  kind k = kind::place;
  std::vector<fig_point> at;
  bool operator==(const fig_anchor& o) const;
};
fig_anchor anchor_point(fig_point p);
fig_anchor anchor_level(fig_point a, fig_point b);
fig_anchor anchor_region(std::vector<fig_point> corners);
fig_anchor anchor_span(fig_point a, fig_point b);
const char* anchor_kind_name(fig_anchor::kind k);

// How far a box lies from an anchor's shape (0 where they meet), and its centre from it.
std::pair<double, double> anchor_distance(const fig_anchor& a, const page_box& box);

// Whether a text printed in `box` reads as `own`'s rather than `other`'s: `other` lies farther at
// the box's edge by more than `margin`, or, with its edge no nearer than `margin` inside the own's,
// farther at the box's centre by more than `margin`. As near as the own is as bad as nearer.
bool reads_as_own(const fig_anchor& own, const fig_anchor& other, const page_box& box,
                  double margin);
