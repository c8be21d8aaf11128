/*
 * Splits a clockwise outline into rectangles and triangles and turns them into weight rows with
 * arms about a check point. Each round takes a step from the top of the outline by a table of
 * configurations; if none fits or the result fails the tiling test, one ear is cut off instead. A
 * step is accepted only after its areas and position have been checked against the outline it came
 * from. Elements and outlines hold positions in the shared points vector, which grows during the
 * split, so both must be used with that same vector. An outline that cannot be split ends the run.
 */
#include "decomposition.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "numeric/geometry.h"
#include "numeric/triangle_centroid.h"

namespace {

// Coordinates closer than 0.00001 count as equal; this decides whether an edge is vertical or
// level.
bool same(double a, double b) {
  return std::fabs(a - b) < 1e-5;
}

Element triangle(int a, int b, int c) {
  return Element{1, 1, {a, b, c, -1}};
}
Element rectangle(int a, int b, int c, int d) {
  return Element{1, 2, {a, b, c, d}};
}

// Centroid of a general triangle: the crossing of two medians; a sliver, whose medians are
// nearly parallel, takes the mean of its corners.
void general_centroid(const ZhyPoint& p0, const ZhyPoint& p1, const ZhyPoint& p2, double area,
                      double& cx, double& cy) {
  double d = 0.0, a1 = 0.0, a2 = 0.0;
  dist_angle(p0.x, p0.level, (p1.x + p2.x) / 2.0, (p1.level + p2.level) / 2.0, d, a1);
  dist_angle(p1.x, p1.level, (p0.x + p2.x) / 2.0, (p0.level + p2.level) / 2.0, d, a2);
  if (area > 1e-9 && std::fabs(std::sin(a1 - a2)) > 1e-6) {
    line_intersection(p0.x, p0.level, a1, p1.x, p1.level, a2, cx, cy);
  } else {
    triangle_centroid({p0.x, p1.x, p2.x}, {p0.level, p1.level, p2.level}, cx, cy);
  }
}

}  // namespace

// The branch is picked by which vertex holds the right angle, so the vertex order matters. In the
// rectangle and right-triangle branches b and h are signed differences, and a mirrored order makes
// one of them negative; callers rely on that to reject it. With rounded set, the centroid is
// worked out from the rounded b and h.
ElementMeasures measure_element(const std::vector<ZhyPoint>& points, const Element& e,
                                bool rounded) {
  const auto round = [rounded](double v) { return rounded ? round_dec3(v) : v; };
  const ZhyPoint& p0 = point_at(points, e.v[0]);
  const ZhyPoint& p1 = point_at(points, e.v[1]);
  const ZhyPoint& p2 = point_at(points, e.v[2]);
  const double x0 = p0.x, y0 = p0.level, x1 = p1.x, y1 = p1.level, x2 = p2.x, y2 = p2.level;
  ElementMeasures m;
  // A rectangle runs clockwise from its lower left corner: v[0] to v[1] is the left side, v[1] to
  // v[2] the top.
  if (e.shape != 1) {
    m.b = round(x2 - x1);
    m.h = round(y1 - y0);
    m.cx = x0 + m.b / 2.0;
    m.cy = y0 + m.h / 2.0;
  } else if (same(y1, y2) && same(x2, x0)) {
    // Right angle at v[2], upper right.
    m.b = round(x2 - x1);
    m.h = round(y2 - y0);
    m.cx = x0 - m.b / 3.0;
    m.cy = y2 - m.h / 3.0;
  } else if (same(y1, y2) && same(x0, x1)) {
    // Right angle at v[1], upper left.
    m.b = round(x2 - x1);
    m.h = round(y1 - y0);
    m.cx = x0 + m.b / 3.0;
    m.cy = y1 - m.h / 3.0;
  } else if (same(y0, y2) && same(x1, x2)) {
    // Right angle at v[2], lower right.
    m.b = round(x2 - x0);
    m.h = round(y1 - y2);
    m.cx = x2 - m.b / 3.0;
    m.cy = y0 + m.h / 3.0;
  } else if (!same(y0, y2) || !same(x0, x1)) {
    // No right angle along the axes: b is the longest side and h the height on it, with the area
    // from Heron's formula. For (0,0) (2,1) (4,0) the sides are √5, √5 and 4, the area is 2, so b
    // = 4 and h = 2 * 2 / 4 = 1.
    double a = 0.0, b = 0.0, c = 0.0, angle = 0.0;
    dist_angle(x1, y1, x2, y2, a, angle);
    dist_angle(x0, y0, x2, y2, b, angle);
    dist_angle(x0, y0, x1, y1, c, angle);
    m.b = round(std::max({a, b, c}));
    const double s = (a + b + c) / 2.0;
    // Rounding can make the product of a sliver slightly negative.
    const double area = std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
    m.h = m.b > 0.0 ? round(2.0 * area / m.b) : 0.0;
    general_centroid(p0, p1, p2, area, m.cx, m.cy);
  } else {
    // Right angle at v[0], lower left.
    m.b = round(x2 - x0);
    m.h = round(y1 - y0);
    m.cx = x0 + m.b / 3.0;
    m.cy = y0 + m.h / 3.0;
  }
  return m;
}

double element_area(const std::vector<ZhyPoint>& points, const Element& e) {
  // The fourth slot of a triangle is -1 and must not be looked up as a position.
  VertexList corners(e.v.begin(), e.v.begin() + (e.shape == 1 ? 3 : 4));
  return std::fabs(twice_signed_area(points, corners)) / 2.0;
}

namespace {

// A point that is not in the polygon gives polygon.size(), so callers pass only vertices of it.
std::size_t index_of(const VertexList& polygon, int point) {
  return static_cast<std::size_t>(std::find(polygon.begin(), polygon.end(), point) -
                                  polygon.begin());
}

// x where the edge from p to q passes level y.
double x_at_level(const ZhyPoint& p, const ZhyPoint& q, double y) {
  // The two levels must differ, or this divides by zero.
  return p.x + (y - p.level) * (q.x - p.x) / (q.level - p.level);
}

}  // namespace

// Tells whether the outline beside a cut stays clear of a vertical line. Side 0 walks back from a
// and tests against the x of b; side 1 walks on from b and tests against the x of a. The level is
// that of the vertex just past the other end. 0 means blocked. 1 means clear, and with deep also
// that the next edge runs along the level to the line. 2 comes only with deep: the outline passes
// the line below the level.
int side_clear(const std::vector<ZhyPoint>& points, const VertexList& polygon, int a, int b,
               int side, bool deep) {
  const std::size_t n = polygon.size();
  const std::size_t ia = index_of(polygon, a), ib = index_of(polygon, b);
  const auto at = [&](std::size_t k) -> const ZhyPoint& {
    return point_at(points, polygon[k % n]);
  };
  // Adding n - 1 modulo n steps back by one without letting the unsigned index go below zero.
  const std::size_t forward = 1, backward = n - 1;
  const std::size_t step = side == 0 ? backward : forward;
  const double ref_x = side == 0 ? at(ib).x : at(ia).x;
  const double level = side == 0 ? at(ib + 1).level : at(ia + n - 1).level;
  const auto beyond = [&](double x) { return side == 0 ? x > ref_x : x < ref_x; };
  std::size_t k = side == 0 ? ia : ib;
  for (std::size_t walked = 0; walked < n; ++walked, k = (k + step) % n) {
    const ZhyPoint& v = at(k);
    if (beyond(v.x)) return 0;
    if (v.level <= level) {
      // The last edge may cross the line before it reaches the level, though both its ends are on
      // the near side of the walk's test so far.
      if (walked > 0) {
        const ZhyPoint& previous = at(k + n - step);
        if (previous.level != v.level && beyond(x_at_level(previous, v, level))) return 0;
      }
      break;
    }
  }
  if (!deep) return 1;
  const std::size_t id = side == 0 ? (ib + 2) % n : (ia + 2 * n - 2) % n;
  const ZhyPoint& d = at(id);
  const bool near = !beyond(d.x);
  // The edge leaving the neighbour is level and gets back to the line, so it can serve as the
  // bottom of a cut.
  if (std::fabs(d.level - level) < 0.0001 && near) return 1;
  if (d.level > level - 0.0001) return 0;
  const std::size_t away = side == 0 ? forward : backward;
  std::size_t previous = id;
  for (std::size_t walked = 1; walked < n; ++walked) {
    const std::size_t current = (id + walked * away) % n;
    const ZhyPoint& w = at(current);
    // Rising above the level before coming back to the line means the outline blocks the cut.
    if (w.level > level) return 0;
    if (!beyond(w.x)) {
      const ZhyPoint& p = at(previous);
      double y = w.level;
      // Height of the returning edge at the line; for a vertical edge the height of its end is
      // kept.
      if (p.x != w.x) interp_linear(p.x, p.level, w.x, w.level, ref_x, y);
      return y < level ? 2 : 0;
    }
    previous = current;
  }
  return 0;
}

namespace {

// One peeling step as the configuration table gives it; nothing when the configuration is not
// one of the table's.
struct PeelResult {
  std::vector<Element> elements;
  // Empty when the step uses up the whole outline, which ends the loop in decompose_block.
  VertexList next;
};

// Works out a single step and is then thrown away. It keeps its own copy of the outline but adds
// to the caller's points, so a rejected step has to be undone in the points by the caller.
class Peeler {
 public:
  Peeler(std::vector<ZhyPoint>& points, const VertexList& simplified)
      : points_(points), work_(simplified) {}

  std::optional<PeelResult> peel();

 private:
  const ZhyPoint& p(int position) const { return point_at(points_, position); }
  int point(double x, double y) { return find_or_add_point(points_, x, y); }
  int insert_after(int after, double x, double y) {
    VertexList result;
    // The new vertex goes into work_ as well as into the points, because a cut can only run
    // between vertices of the working outline. Corners needed just for an element use point()
    // instead.
    const int q = insert_vertex(points_, work_, result, x, y, after);
    work_ = std::move(result);
    return q;
  }
  // The band's elements and the next polygon, from U to V of the working polygon.
  std::optional<PeelResult> cut(int u, int v, std::vector<Element> elements);
  std::optional<PeelResult> top_edge_sloping(int a, int f, int b);
  std::optional<PeelResult> top_edge_level(int a, int f, int b, int c);

  std::vector<ZhyPoint>& points_;
  VertexList work_;
};

// The triangle a cut leaves, starting at the vertex the first-vertex rule picks.
Element last_triangle(const std::vector<ZhyPoint>& points, const VertexList& rest) {
  double best = point_at(points, rest[0]).x;
  std::size_t first = 0;
  for (std::size_t k = 1; k < 3; ++k) {
    const ZhyPoint& q = point_at(points, rest[k]);
    if (q.x <= best) {
      first = k;
      best = q.x;
      if (q.level < point_at(points, rest[0]).level) best = q.level;
    }
  }
  // Only the starting vertex changes; the cyclic order, and with it the orientation, stays the
  // same.
  return triangle(rest[first], rest[(first + 1) % 3], rest[(first + 2) % 3]);
}

std::optional<PeelResult> Peeler::cut(int u, int v, std::vector<Element> elements) {
  bool three_left = false;
  PeelResult result{std::move(elements), cut_polygon(u, v, work_, three_left)};
  if (three_left) {
    // The three vertices left are the two ends of the cut and the one that follows v.
    const VertexList rest = {u, v, work_[(index_of(work_, v) + 1) % work_.size()]};
    result.elements.push_back(last_triangle(points_, rest));
  }
  return result;
}

std::optional<PeelResult> Peeler::top_edge_sloping(int a, int f, int b) {
  // References are enough here: the coordinates are passed by value and not read again once a
  // point has been added.
  const ZhyPoint &A = p(a), &F = p(f), &B = p(b);
  const bool left_slopes = !same(A.x, F.x);
  const bool right_slopes = !same(F.x, B.x);
  if (left_slopes && right_slopes) return cut(a, b, {triangle(a, f, b)});
  if (left_slopes) {
    // The right side is vertical, so the cut is level at A and must meet it above B. With A (0,1),
    // F (2,3) and B (2,0), q is (2,1) and the triangle has b = 2 and h = 2. If A is lower than B,
    // q would miss the edge.
    if (A.level < B.level) return std::nullopt;
    const int q = insert_after(f, F.x, A.level);
    return cut(a, q, {triangle(a, f, q)});
  }
  if (work_.size() == 3) return PeelResult{{triangle(a, f, b)}, {}};
  if (B.level < A.level) return std::nullopt;
  // The mirror case: the left side is vertical and the level cut starts from B.
  const int q = insert_after(a, F.x, B.level);
  return cut(q, b, {triangle(q, f, b)});
}

std::optional<PeelResult> Peeler::top_edge_level(int a, int f, int b, int c) {
  // Copies, not references: the calls below add points, which can move the vector's storage while
  // these coordinates are still needed.
  const ZhyPoint A = p(a), F = p(f), B = p(b), C = p(c);
  // F to B is the level top edge, A ends the left side and C the right one. l_left and r_right
  // mean that the side spreads outward going down, l_right and r_left that it runs in under the
  // top.
  const bool l_left = A.x < F.x && !same(A.x, F.x), l_vert = same(A.x, F.x),
             l_right = !l_left && !l_vert;
  const bool r_left = C.x < B.x && !same(B.x, C.x), r_vert = same(B.x, C.x),
             r_right = !r_left && !r_vert;
  const bool level_ac = same(A.level, C.level);
  const bool a_above = !level_ac && A.level > C.level, a_below = !level_ac && A.level < C.level;
  const auto left_at = [&](double y) { return x_at_level(A, F, y); };
  if (l_left && r_left) {
    // The rectangle in the middle needs a level bottom and some width between F and C; otherwise
    // the diagonal from A to B gives two triangles.
    if (!level_ac || C.x <= F.x) return cut(a, c, {triangle(a, f, b), triangle(a, b, c)});
    // With A (0,0), F (1,2), B (4,2), C (3,0) the rectangle is 2 by 2 and each triangle has area
    // 1, together the 6 of the slanted shape.
    const int k = point(F.x, A.level), l = point(C.x, F.level);
    return cut(a, c, {rectangle(k, f, l, c), triangle(a, f, k), triangle(c, l, b)});
  }
  if (l_left && r_right && level_ac) {
    const int k = point(F.x, C.level), l = point(B.x, C.level);
    return cut(a, c, {rectangle(k, f, b, l), triangle(a, f, k), triangle(l, b, c)});
  }
  // A nonzero answer matches no later rule and leaves the outline to the ear search.
  if (l_left && r_right && a_below && side_clear(points_, work_, a, b, 0, true) == 0) {
    const int bb = insert_after(a, left_at(C.level), C.level);
    const int j = point(F.x, C.level), l = point(B.x, C.level);
    return cut(bb, c, {rectangle(j, f, b, l), triangle(bb, f, j), triangle(l, b, c)});
  }
  if (l_left && r_vert) {
    // The band ends at the higher of A and C, so that its bottom edge meets both sides.
    const int j = point(F.x, std::max(A.level, C.level));
    if (a_above) {
      const int aa = insert_after(b, B.x, A.level);
      return cut(a, aa, {rectangle(j, f, b, aa), triangle(a, f, j)});
    }
    if (level_ac) return cut(a, c, {rectangle(j, f, b, c), triangle(a, f, j)});
    if (side_clear(points_, work_, f, c, 1, true) == 0) {
      const int bb = insert_after(a, left_at(C.level), C.level);
      return cut(bb, c, {rectangle(j, f, b, c), triangle(bb, f, j)});
    }
    return std::nullopt;
  }
  if (l_vert && r_vert) {
    // The lower side gets a new vertex level with the end of the higher one. With A (0,1), F
    // (0,3), B (4,3), C (4,0), aa is (4,1) and the rectangle is 4 by 2.
    if (a_above) {
      const int aa = insert_after(b, B.x, A.level);
      return cut(a, aa, {rectangle(a, f, b, aa)});
    }
    if (a_below) {
      const int bb = insert_after(a, F.x, C.level);
      return cut(bb, c, {rectangle(bb, f, b, c)});
    }
    return cut(a, c, {rectangle(a, f, b, c)});
  }
  if (l_vert && r_right && level_ac) {
    const int k = point(B.x, C.level);
    return cut(a, c, {rectangle(a, f, b, k), triangle(k, b, c)});
  }
  if (l_vert && r_right && a_below) {
    const int bb = insert_after(a, F.x, C.level);
    const int l = point(B.x, C.level);
    return cut(bb, c, {rectangle(bb, f, b, l), triangle(l, b, c)});
  }
  if ((l_left || l_vert) && r_right && a_above) {
    const int clear = side_clear(points_, work_, a, b, 0, true);
    if (clear == 1) {
      // The bottom edge at C's level runs back under B, so q lies on it after C and the cut from B
      // to q removes C.
      const int q = insert_after(c, B.x, C.level);
      return cut(b, q, {triangle(q, b, c)});
    }
    if (clear == 2) {
      // The outline continues lower, so C must stay: q goes in between B and C and only the
      // triangle between them is taken. That is why work_ itself is the next outline and no cut is
      // made.
      const int q = insert_after(b, B.x, C.level);
      return PeelResult{{triangle(q, b, c)}, work_};
    }
    return std::nullopt;
  }
  if (l_right && r_right) {
    if (!level_ac || A.x >= B.x) return cut(a, c, {triangle(a, f, b), triangle(a, b, c)});
    // Mirror of the slanted shape above, with the rectangle between A and B.
    const int k = point(B.x, C.level), m = point(A.x, F.level);
    return cut(a, c, {rectangle(a, m, b, k), triangle(a, f, m), triangle(k, b, c)});
  }
  if (l_right && r_vert) {
    const int m = point(A.x, F.level);
    if (a_above) {
      const int aa = insert_after(b, B.x, A.level);
      return cut(a, aa, {rectangle(a, m, b, aa), triangle(a, f, m)});
    }
    if (level_ac && a != c) return cut(a, c, {rectangle(a, m, b, c), triangle(a, f, m)});
    if (a_below && side_clear(points_, work_, a, b, 1, false) != 0) {
      // Takes off only the overhang left of A, so that the next round finds a vertical left side.
      const int aa = insert_after(f, A.x, F.level);
      return cut(a, aa, {triangle(a, f, aa)});
    }
    return std::nullopt;
  }
  if (l_vert && r_left && a_above && side_clear(points_, work_, a, b, 0, false) != 0) {
    // Takes off the overhang right of C and leaves a vertical right side.
    const int bb = insert_after(f, C.x, F.level);
    return cut(bb, c, {triangle(c, bb, b)});
  }
  if (l_vert && r_left && a_below) {
    // The band ends at C; l splits it into the rectangle left of C and the triangle under the
    // overhang.
    const int bb = insert_after(a, F.x, C.level);
    const int l = insert_after(f, C.x, F.level);
    return cut(bb, c, {rectangle(bb, f, l, c), triangle(c, l, b)});
  }
  return std::nullopt;
}

std::optional<PeelResult> Peeler::peel() {
  const Simplified s = simplify_polygon(points_, work_);
  const std::size_t n = s.polygon.size();
  if (n < 3) return PeelResult{};
  if (n == 3) return PeelResult{{last_triangle(points_, s.polygon)}, {}};
  work_ = s.polygon;
  const int f = s.polygon[s.start];
  const int a = s.polygon[(s.start + n - 1) % n];
  const int b = s.polygon[(s.start + 1) % n];
  const int c = s.polygon[(s.start + 2) % n];
  // Without a level top edge F is a single peak and the vertex after B is not needed.
  if (!same(p(f).level, p(b).level)) return top_edge_sloping(a, f, b);
  return top_edge_level(a, f, b, c);
}

// A triangle in the first vertex order whose measures come out positive and equal to its area.
Element oriented_triangle(const std::vector<ZhyPoint>& points, int a, int b, int c) {
  const std::array<std::array<int, 3>, 6> orders = {
      {{a, b, c}, {b, c, a}, {c, a, b}, {a, c, b}, {c, b, a}, {b, a, c}}};
  const double area = element_area(points, triangle(a, b, c));
  // The order matters because a right triangle read from the wrong vertex gets a negative b or h.
  // If no order fits, the plain one is returned and step_tiles judges it.
  for (const auto& o : orders) {
    const Element e = triangle(o[0], o[1], o[2]);
    const ElementMeasures m = measure_element(points, e, false);
    if (m.b > 0.0 && m.h > 0.0 && std::fabs(m.b * m.h / 2.0 - area) <= 1e-9 * (1.0 + area)) {
      return e;
    }
  }
  return triangle(a, b, c);
}

// q inside the triangle or on its sides.
bool inside_triangle(const ZhyPoint& q, const ZhyPoint& a, const ZhyPoint& b, const ZhyPoint& c) {
  const auto cross = [](const ZhyPoint& o, const ZhyPoint& u, const ZhyPoint& v) {
    return (u.x - o.x) * (v.level - o.level) - (u.level - o.level) * (v.x - o.x);
  };
  const double d1 = cross(a, b, q), d2 = cross(b, c, q), d3 = cross(c, a, q);
  constexpr double eps = 1e-12;
  // Both signs are accepted, so the triangle may run either way round.
  return (d1 >= -eps && d2 >= -eps && d3 >= -eps) || (d1 <= eps && d2 <= eps && d3 <= eps);
}

// For the configurations the table does not list: one ear of the simplified polygon, searched
// from its start vertex, cut off as a triangle.
std::optional<PeelResult> peel_ear(std::vector<ZhyPoint>& points, const VertexList& polygon) {
  const Simplified s = simplify_polygon(points, polygon);
  const VertexList& q = s.polygon;
  const std::size_t n = q.size();
  if (n < 3) return PeelResult{};
  for (std::size_t step = 0; step < n; ++step) {
    const std::size_t k = (s.start + step) % n;
    const int a = q[(k + n - 1) % n], f = q[k], b = q[(k + 1) % n];
    const ZhyPoint &A = point_at(points, a), &F = point_at(points, f), &B = point_at(points, b);
    // Clockwise outline: a convex corner turns right.
    if ((F.x - A.x) * (B.level - F.level) - (F.level - A.level) * (B.x - F.x) >= 0.0) continue;
    bool empty = true;
    for (int other : q) {
      // A vertex on the ear's side also refuses it, which keeps the rest from touching itself.
      if (other != a && other != f && other != b &&
          inside_triangle(point_at(points, other), A, F, B)) {
        empty = false;
      }
    }
    if (!empty) continue;
    VertexList next;
    for (int v : q) {
      if (v != f) next.push_back(v);
    }
    // Cutting an ear from a triangle leaves two vertices, which is nothing left to split.
    if (next.size() < 3) next.clear();
    return PeelResult{{oriented_triangle(points, a, f, b)}, next};
  }
  return std::nullopt;
}

double polygon_area(const std::vector<ZhyPoint>& points, const VertexList& polygon) {
  return polygon.size() < 3 ? 0.0 : std::fabs(twice_signed_area(points, polygon)) / 2.0;
}

std::vector<ZhyPoint> corners(const std::vector<ZhyPoint>& points, const VertexList& list) {
  std::vector<ZhyPoint> c;
  for (int v : list) c.push_back(point_at(points, v));
  return c;
}

bool on_segment(const ZhyPoint& q, const ZhyPoint& a, const ZhyPoint& b) {
  const double l = std::hypot(b.x - a.x, b.level - a.level);
  return std::fabs(orientation(a, b, q)) <= 1e-9 * (1.0 + l) && q.x >= std::min(a.x, b.x) - 1e-9 &&
         q.x <= std::max(a.x, b.x) + 1e-9 && q.level >= std::min(a.level, b.level) - 1e-9 &&
         q.level <= std::max(a.level, b.level) + 1e-9;
}

bool inside_or_on(const std::vector<ZhyPoint>& c, const ZhyPoint& q) {
  bool in = false;
  for (std::size_t k = 0, j = c.size() - 1; k < c.size(); j = k++) {
    // Tested first, because the crossing count below gives no reliable answer for a point on the
    // edge itself.
    if (on_segment(q, c[j], c[k])) return true;
    if ((c[k].level > q.level) != (c[j].level > q.level) &&
        q.x < (c[j].x - c[k].x) * (q.level - c[k].level) / (c[j].level - c[k].level) + c[k].x) {
      in = !in;
    }
  }
  return in;
}

// The element lies within the polygon: its corners inside or on it, no polygon corner strictly
// inside the element, no edges crossing.
bool within(const std::vector<ZhyPoint>& polygon, const std::vector<ZhyPoint>& element) {
  for (const ZhyPoint& q : element) {
    if (!inside_or_on(polygon, q)) return false;
  }
  for (const ZhyPoint& q : polygon) {
    bool strictly = true;
    for (std::size_t k = 0; k < element.size(); ++k) {
      if (orientation(element[k], element[(k + 1) % element.size()], q) > -1e-9) strictly = false;
    }
    if (strictly) return false;  // the element runs clockwise: inside is to the right
  }
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    for (std::size_t k = 0; k < element.size(); ++k) {
      // Needed besides the corner tests: two bars laid as a plus cross although neither has a
      // corner inside the other.
      if (segments_cross(polygon[i], polygon[(i + 1) % polygon.size()], element[k],
                         element[(k + 1) % element.size()])) {
        return false;
      }
    }
  }
  return true;
}

// A step is taken only when its elements have positive measures, lie within the polygon and,
// with the polygon they leave, cover it exactly; the rest must be a smaller, simple, clockwise
// polygon.
bool step_tiles(const std::vector<ZhyPoint>& points, const VertexList& current,
                const PeelResult& step) {
  // An outline that simplification brings below three corners yields no elements, so it fails here
  // and ends in the fatal message.
  if (step.elements.empty()) return false;
  const std::vector<ZhyPoint> outline = corners(points, current);
  const double before = polygon_area(points, current);
  double covered = polygon_area(points, step.next);
  for (const Element& e : step.elements) {
    const ElementMeasures m = measure_element(points, e, false);
    if (!(m.b > 0.0 && m.h > 0.0)) return false;
    const double area = element_area(points, e);
    const double factor = e.shape == 1 ? 0.5 : 1.0;
    // Compares b times h with the area from the corners, so a skewed rectangle or a wrongly read
    // triangle is refused.
    if (std::fabs(m.b * m.h * factor - area) > 1e-6 * (1.0 + area)) return false;
    VertexList element(e.v.begin(), e.v.begin() + (e.shape == 1 ? 3 : 4));
    // within() expects clockwise elements; this turns only the local copy and not the stored
    // vertex order.
    if (twice_signed_area(points, element) > 0.0) std::reverse(element.begin(), element.end());
    if (!within(outline, corners(points, element))) return false;
    covered += area;
  }
  if (step.next.size() >= 3 &&
      (twice_signed_area(points, step.next) > 0.0 || !is_simple(points, step.next))) {
    return false;
  }
  // The rest must also be strictly smaller, so each accepted step makes progress.
  return std::fabs(covered - before) <= 1e-6 * (1.0 + before) &&
         polygon_area(points, step.next) < before;
}

}  // namespace

std::vector<Element> decompose_block(std::vector<ZhyPoint>& points, const VertexList& part,
                                     const std::string& where) {
  std::vector<Element> elements;
  VertexList current = part;
  // Every step removes a corner or a band; far more steps than corners means no progress.
  const std::size_t limit = 8 * part.size() + 64;
  for (std::size_t steps = 0; current.size() >= 3; ++steps) {
    std::optional<PeelResult> step;
    if (steps < limit) {
      const std::size_t points_before = points.size();
      step = Peeler(points, current).peel();
      if (!step || !step_tiles(points, current, *step)) {
        // Positions in current and in the accepted elements are all below points_before, so they
        // stay valid.
        points.resize(points_before);  // drop the points of the step not taken
        step = peel_ear(points, current);
        if (step && !step_tiles(points, current, *step)) step.reset();
      }
    }
    if (!step) {
      fatal("(ERROR)-GOGAN.CAL の" + where +
            " を三角形と長方形に分割できません(上部工の外形点を確かめてください).");
    }
    elements.insert(elements.end(), step->elements.begin(), step->elements.end());
    current = std::move(step->next);
  }
  return elements;
}

void element_geometry(const ZhyPoint& check_point, const std::vector<ZhyPoint>& points,
                      double gamma, const std::vector<Element>& elements,
                      std::vector<JijyuElement>& rows, const std::string& where) {
  for (const Element& e : elements) {
    // A mirrored vertex order would weigh negative.
    const ElementMeasures raw = measure_element(points, e, false);
    // Tested on the raw sizes, before rounding can hide a small negative one.
    if (!(raw.b > 0.0 && raw.h > 0.0)) {
      fatal(format("(ERROR)-GOGAN.CAL の%s の要素の幅または高さが 0 以下です(B = %f, H = %f).",
                   where.c_str(), raw.b, raw.h));
    }
    const ElementMeasures m = measure_element(points, e, true);
    JijyuElement row;
    row.sign = e.sign;
    row.shape = e.shape;
    row.b = m.b;
    row.h = m.h;
    row.gamma = gamma;
    // The centroid is rounded before the check point is subtracted: a centroid at 1.23456 and a
    // check point at 1.0 give 1.235 - 1.0 = 0.235. Arms are positive to the right of and above the
    // check point.
    row.arm_x = round_dec3(m.cx) - check_point.x;
    row.arm_y = round_dec3(m.cy) - check_point.level;
    // Rows are appended, so calls for several parts can collect in one table.
    rows.push_back(row);
  }
}
