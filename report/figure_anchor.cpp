/*
 * Measures how far a text's box lies from the shape it labels, and from that decides whether the
 * text reads as belonging to its own shape or to a rival. An anchor is a kind plus its points;
 * anchor_distance picks the geometry by kind and returns two distances, from the box's edge and
 * from its centre, and reads_as_own compares such pairs for two anchors. The geometry helpers keep
 * no state between calls.
 */
#include "figure_anchor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Squared distances, compared before the one root taken of the least: a strip number weighs every
// strip near it at each of its places.
double point_to_segment2(fig_point p, fig_point a, fig_point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // The nearest place along the segment, held to 0..1 so that it stops at the ends: for (130, 40)
  // and (0, 0) to (100, 0), 1.3 becomes 1 and the result is 900 + 1600 = 2500. A segment of no
  // length measures to a.
  const double t =
      len2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  const double ex = p.x - (a.x + t * dx);
  const double ey = p.y - (a.y + t * dy);
  return ex * ex + ey * ey;
}

double point_to_segment(fig_point p, fig_point a, fig_point b) {
  return std::sqrt(point_to_segment2(p, a, b));
}

double point_to_box2(fig_point p, const page_box& b) {
  const double dx = std::max({b.x_lo - p.x, 0.0, p.x - b.x_hi});
  const double dy = std::max({b.y_lo - p.y, 0.0, p.y - b.y_hi});
  return dx * dx + dy * dy;
}

double point_to_box(fig_point p, const page_box& b) {
  return std::sqrt(point_to_box2(p, b));
}

// In order round the box, so that each corner and the next, modulo 4, bound a side; segment_to_box
// relies on it.
std::array<fig_point, 4> corners(const page_box& b) {
  return {{{b.x_lo, b.y_lo}, {b.x_hi, b.y_lo}, {b.x_hi, b.y_hi}, {b.x_lo, b.y_hi}}};
}

fig_point centre(const page_box& b) {
  return {(b.x_lo + b.x_hi) / 2.0, (b.y_lo + b.y_hi) / 2.0};
}

// Signed distance of p from the line through a and b.
double from_line(fig_point p, fig_point a, fig_point b) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len == 0.0) return std::hypot(p.x - a.x, p.y - a.y);
  return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len;
}

bool segments_meet(fig_point a, fig_point b, fig_point c, fig_point d) {
  const auto side = [](fig_point p, fig_point q, fig_point r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  if (d1 == 0.0 && d2 == 0.0) {
    // On one line (a strip's side along a box's edge): they meet only where their extents do.
    return std::max(std::min(a.x, b.x), std::min(c.x, d.x)) <=
               std::min(std::max(a.x, b.x), std::max(c.x, d.x)) &&
           std::max(std::min(a.y, b.y), std::min(c.y, d.y)) <=
               std::min(std::max(a.y, b.y), std::max(c.y, d.y));
  }
  // The ends of each segment must lie on opposite sides of the other's line; a zero fits either
  // side, so touching is meeting.
  return ((d1 <= 0.0 && d2 >= 0.0) || (d1 >= 0.0 && d2 <= 0.0)) &&
         ((d3 <= 0.0 && d4 >= 0.0) || (d3 >= 0.0 && d4 <= 0.0));
}

// A segment and a box: 0 where they meet.
double segment_to_box(fig_point a, fig_point b, const page_box& box) {
  // Where segment and box do not cross, the least distance is found at an end of the segment or at
  // a corner of the box, so these candidates are enough.
  double d2 = std::min(point_to_box2(a, box), point_to_box2(b, box));
  if (d2 == 0.0) return 0.0;
  const std::array<fig_point, 4> c = corners(box);
  for (std::size_t i = 0; i < 4; ++i) {
    if (segments_meet(a, b, c[i], c[(i + 1) % 4])) return 0.0;
    d2 = std::min(d2, point_to_segment2(c[i], a, b));
  }
  return std::sqrt(d2);
}

bool inside_polygon(fig_point p, const std::vector<fig_point>& poly) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const fig_point& a = poly[i];
    const fig_point& b = poly[j];
    // Even-odd rule: each side crossed to the right of p flips the result. The unequal comparison
    // leaves out level sides, so b.y - a.y is never zero here, and counts a corner once where the
    // outline passes through the height of p.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

double point_to_polygon(fig_point p, const std::vector<fig_point>& poly) {
  if (inside_polygon(p, poly)) return 0.0;
  double d2 = 1e300;
  for (std::size_t i = 0; i < poly.size(); ++i)
    d2 = std::min(d2, point_to_segment2(p, poly[i], poly[(i + 1) % poly.size()]));
  return std::sqrt(d2);
}

}  // namespace

// Points are matched by position: the same strip listed from another corner, or a level with its
// two points swapped, compares unequal.
bool fig_anchor::operator==(const fig_anchor& o) const {
  if (k != o.k || at.size() != o.at.size()) return false;
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (std::fabs(at[i].x - o.at[i].x) > 1e-6 || std::fabs(at[i].y - o.at[i].y) > 1e-6)
      return false;
  }
  return true;
}

fig_anchor anchor_point(fig_point p) {
  return {fig_anchor::kind::point, {p}};
}

fig_anchor anchor_level(fig_point a, fig_point b) {
  return {fig_anchor::kind::level, {a, b}};
}

fig_anchor anchor_region(std::vector<fig_point> corners) {
  return {fig_anchor::kind::region, std::move(corners)};
}

fig_anchor anchor_span(fig_point a, fig_point b) {
  return {fig_anchor::kind::span, {a, b}};
}

const char* anchor_kind_name(fig_anchor::kind k) {
  switch (k) {
    case fig_anchor::kind::point:
      return "point";
    case fig_anchor::kind::level:
      return "level";
    case fig_anchor::kind::region:
      return "region";
    case fig_anchor::kind::span:
      return "span";
    default:
      return "place";
  }
}

std::pair<double, double> anchor_distance(const fig_anchor& a, const page_box& box) {
  const fig_point c = centre(box);
  if (a.at.empty()) return {0.0, 0.0};
  switch (a.k) {
    case fig_anchor::kind::level: {
      double lo = 1e300, hi = -1e300;
      for (const fig_point& p : corners(box)) {
        const double d = from_line(p, a.at[0], a.at[1]);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
      }
      // Corners all on one side give the nearest one's distance, else 0. For a box from y 100 to
      // 120, a level at 95 sees 5 and 25, so 5; one at 105 sees -5 and 15, so 0.
      const double apart = lo > 0.0 ? lo : hi < 0.0 ? -hi : 0.0;
      return {apart, std::fabs(from_line(c, a.at[0], a.at[1]))};
    }
    case fig_anchor::kind::span:
      return {segment_to_box(a.at[0], a.at[1], box), point_to_segment(c, a.at[0], a.at[1])};
    case fig_anchor::kind::region: {
      // Fewer than three points enclose nothing: the first alone is then measured, as for a point.
      if (a.at.size() < 3) break;
      const double centre_apart = point_to_polygon(c, a.at);
      double d = centre_apart;
      for (std::size_t i = 0; i < a.at.size() && d > 0.0; ++i)
        d = std::min(d, segment_to_box(a.at[i], a.at[(i + 1) % a.at.size()], box));
      return {d, centre_apart};
    }
    default:
      break;
  }
  return {point_to_box(a.at[0], box), std::hypot(c.x - a.at[0].x, c.y - a.at[0].y)};
}

bool reads_as_own(const fig_anchor& own, const fig_anchor& other, const page_box& box,
                  double margin) {
  const auto mine = anchor_distance(own, box);
  const auto theirs = anchor_distance(other, box);
  // With margin 2, own edge 10 and centre 20, other edge 9 and centre 23: 9 is not above 12 but is
  // at least 8, so the centres decide, and 23 > 22 gives true.
  return theirs.first > mine.first + margin ||
         (theirs.first >= mine.first - margin && theirs.second > mine.second + margin);
}
