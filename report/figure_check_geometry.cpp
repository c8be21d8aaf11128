/*
 * Measures how boxes, segments, polygons and arcs lie to one another, in functions that share no
 * state and can be called in any order. Contact is judged in two ways: the distances count a
 * touched edge as meeting and give 0, while overlap and strikes want more than a hair of shared
 * inside. The box distances build on one another, from point to segment to the sides of a polygon.
 * Signed cross products tell on which side of a line something lies and how far off.
 */
#include "figure_check_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double cross(double ax, double ay, double bx, double by) {
  return ax * by - ay * bx;
}

// Projects p onto the segment and clamps to its ends; a segment of no length is measured as its
// one point.
double point_distance(Pt p, const Seg& s) {
  const double dx = s[2] - s[0];
  const double dy = s[3] - s[1];
  const double len2 = dx * dx + dy * dy;
  const double t =
      len2 > 0.0 ? std::clamp(((p.x - s[0]) * dx + (p.y - s[1]) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - s[0] - t * dx, p.y - s[1] - t * dy);
}

// A segment that meets a box, its edge included (clipping by Liang and Barsky).
bool meets(const Seg& s, const Box& b) {
  const double dx = s[2] - s[0];
  const double dy = s[3] - s[1];
  double t0 = 0.0;
  double t1 = 1.0;
  const std::array<std::array<double, 2>, 4> sides{
      {{-dx, s[0] - b.x_lo}, {dx, b.x_hi - s[0]}, {-dy, s[1] - b.y_lo}, {dy, b.y_hi - s[1]}}};
  for (const auto& [p, q] : sides) {
    // Parallel to this side, so only being beyond it rules the segment out; a segment of no length
    // takes this branch four times and is tested as a point.
    if (p == 0.0) {
      if (q < 0.0) return false;
    } else if (p < 0.0) {
      t0 = std::max(t0, q / p);
    } else {
      t1 = std::min(t1, q / p);
    }
  }
  return t0 <= t1;
}

std::array<Pt, 4> corners(const Box& b) {
  return {Pt{b.x_lo, b.y_lo}, Pt{b.x_hi, b.y_lo}, Pt{b.x_hi, b.y_hi}, Pt{b.x_lo, b.y_hi}};
}

// Even-odd rule: each side crossed by a ray from p toward larger x flips the answer. Comparing
// both ends with the same > counts a shared corner once, and skips level sides, which would divide
// by zero.
bool within(Pt p, const std::vector<Pt>& polygon) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Pt a = polygon[i];
    const Pt b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  }
  return in;
}

}  // namespace

bool inside(const Box& b, const Box& frame) {
  return b.x_lo >= frame.x_lo && b.x_hi <= frame.x_hi && b.y_lo >= frame.y_lo &&
         b.y_hi <= frame.y_hi;
}

// Boxes that only share an edge do not overlap.
bool overlap(const Box& a, const Box& b) {
  return std::min(a.x_hi, b.x_hi) - std::max(a.x_lo, b.x_lo) > 1e-6 &&
         std::min(a.y_hi, b.y_hi) - std::max(a.y_lo, b.y_lo) > 1e-6;
}

// By separating axes: the box's two and the segment's normal.
bool strikes(const Seg& s, const Box& b) {
  constexpr double kHair = 1e-6;
  if (std::max(s[0], s[2]) <= b.x_lo + kHair || std::min(s[0], s[2]) >= b.x_hi - kHair ||
      std::max(s[1], s[3]) <= b.y_lo + kHair || std::min(s[1], s[3]) >= b.y_hi - kHair)
    return false;
  // The normal is not scaled to length 1, so offsets grow with the segment's length. The segment
  // strikes only if corners lie on both sides of its line; one of no length has a zero normal and
  // never does.
  const double nx = s[3] - s[1];
  const double ny = s[0] - s[2];
  const double c = nx * s[0] + ny * s[1];
  double lo = 1e300;
  double hi = -1e300;
  for (const Pt p : corners(b)) {
    lo = std::min(lo, nx * p.x + ny * p.y - c);
    hi = std::max(hi, nx * p.x + ny * p.y - c);
  }
  return lo < -kHair && hi > kHair;
}

std::vector<Seg> arc_chords(Pt a, Pt c, Pt b, double chord) {
  const double r = std::hypot(a.x - c.x, a.y - c.y);
  // The y differences are negated because y runs down, so growing angles turn counterclockwise on
  // the page.
  const double from = std::atan2(c.y - a.y, a.x - c.x);
  double sweep = std::atan2(c.y - b.y, b.x - c.x) - from;
  if (sweep < 0.0) sweep += 2.0 * std::numbers::pi;
  // A quarter circle of radius 100 with `chord` 50 is 157 long, 3.14 chords, so it gets 4. With no
  // sweep, one chord of no length remains. `chord` must be above 0.
  const int n = std::max(1, static_cast<int>(std::ceil(sweep * r / chord)));
  std::vector<Seg> out;
  Pt p = a;
  for (int i = 1; i <= n; ++i) {
    const double t = from + sweep * i / n;
    const Pt q{c.x + r * std::cos(t), c.y - r * std::sin(t)};
    out.push_back({p.x, p.y, q.x, q.y});
    p = q;
  }
  return out;
}

double distance(const Box& b, Pt p) {
  return std::hypot(std::max({b.x_lo - p.x, 0.0, p.x - b.x_hi}),
                    std::max({b.y_lo - p.y, 0.0, p.y - b.y_hi}));
}

// Two convex shapes apart are nearest at a corner of one of them.
double distance(const Box& b, const Seg& s) {
  // Must come first: a segment running right through the box can have its ends and all corners
  // well away from each other.
  if (meets(s, b)) return 0.0;
  double d = std::min(distance(b, Pt{s[0], s[1]}), distance(b, Pt{s[2], s[3]}));
  for (const Pt p : corners(b)) d = std::min(d, point_distance(p, s));
  return d;
}

double line_distance(const Box& b, const Seg& through) {
  const double dx = through[2] - through[0];
  const double dy = through[3] - through[1];
  const double len = std::hypot(dx, dy);
  if (len == 0.0) return distance(b, Pt{through[0], through[1]});
  double lo = 1e300;
  double hi = -1e300;
  for (const Pt p : corners(b)) {
    // Offset of the corner from the line, signed by side; corners on both sides mean that the line
    // passes through the box.
    const double side = cross(dx, dy, p.x - through[0], p.y - through[1]) / len;
    lo = std::min(lo, side);
    hi = std::max(hi, side);
  }
  return lo <= 0.0 && hi >= 0.0 ? 0.0 : std::min(std::abs(lo), std::abs(hi));
}

// Apart from the area, the box is nearest to one of its sides (a corner inside means they meet).
double area_distance(const Box& b, const std::vector<Pt>& polygon) {
  if (within(Pt{b.x_lo, b.y_lo}, polygon)) return 0.0;
  double d = 1e300;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    d = std::min(d, distance(b, Seg{polygon[j].x, polygon[j].y, polygon[i].x, polygon[i].y}));
  return d;
}

std::optional<double> meeting(const Seg& a, const Seg& b) {
  const double rx = a[2] - a[0];
  const double ry = a[3] - a[1];
  const double sx = b[2] - b[0];
  const double sy = b[3] - b[1];
  const double denom = cross(rx, ry, sx, sy);
  // Relative to both lengths this bounds the sine of the angle between them, so the scale of the
  // figure does not matter. Segments on one line, or of no length, also give nothing.
  if (std::abs(denom) <= 1e-9 * std::hypot(rx, ry) * std::hypot(sx, sy)) return std::nullopt;
  // For a from (0, 0) to (10, 0) and b from (4, -3) to (4, 3), denom is 60, t 0.4 and u 0.5: they
  // meet 4 along a.
  const double t = cross(b[0] - a[0], b[1] - a[1], sx, sy) / denom;
  const double u = cross(b[0] - a[0], b[1] - a[1], rx, ry) / denom;
  constexpr double kHair = 1e-9;
  if (t < -kHair || t > 1 + kHair || u < -kHair || u > 1 + kHair) return std::nullopt;
  return t * std::hypot(rx, ry);
}

// Along `a`: where `b` lies across from it, its offset from a's line changes linearly; the part
// nearer than `gap` is an interval.
double alongside(const Seg& a, const Seg& b, double gap, double degrees) {
  const double la = std::hypot(a[2] - a[0], a[3] - a[1]);
  const double lb = std::hypot(b[2] - b[0], b[3] - b[1]);
  if (la == 0.0 || lb == 0.0) return 0.0;
  const double ux = (a[2] - a[0]) / la;
  const double uy = (a[3] - a[1]) / la;
  // The absolute sine lets b run either way along a.
  if (std::abs(cross(ux, uy, (b[2] - b[0]) / lb, (b[3] - b[1]) / lb)) >
      std::sin(degrees * std::numbers::pi / 180.0))
    return 0.0;
  double s1 = (b[0] - a[0]) * ux + (b[1] - a[1]) * uy;
  double s2 = (b[2] - a[0]) * ux + (b[3] - a[1]) * uy;
  double d1 = cross(ux, uy, b[0] - a[0], b[1] - a[1]);
  double d2 = cross(ux, uy, b[2] - a[0], b[3] - a[1]);
  // The offsets must change places with their positions, or the slope below gets the wrong sign.
  if (s1 > s2) {
    std::swap(s1, s2);
    std::swap(d1, d2);
  }
  double lo = std::max(0.0, s1);
  double hi = std::min(la, s2);
  // Also covers s1 equal to s2, which would divide by zero in k.
  if (hi <= lo) return 0.0;
  const double k = (d2 - d1) / (s2 - s1);
  const double d_lo = d1 + k * (lo - s1);
  if (k == 0.0) return std::abs(d_lo) < gap ? hi - lo : 0.0;
  // Where the offset reaches gap on either side. With a 100 long, b's offset going from 0 to 10
  // beside it and gap 5, k is 0.1 and these are 50 and -50, leaving 0 to 50 of a.
  const double at_plus = lo + (gap - d_lo) / k;
  const double at_minus = lo + (-gap - d_lo) / k;
  lo = std::max(lo, std::min(at_plus, at_minus));
  hi = std::min(hi, std::max(at_plus, at_minus));
  // The near part may lie wholly outside the shared stretch, which leaves hi below lo.
  return std::max(0.0, hi - lo);
}
