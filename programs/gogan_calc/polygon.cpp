/*
 * Looks up, adds and reorders the vertices of outlines whose lists hold positions in one shared
 * point list, and supplies the geometric tests on them. Points are only appended here, so a
 * position stays valid while the list grows, but a reference from point_at may not survive an
 * append. Cutting and inserting build a new list that begins at the new edge or vertex, not at the
 * old start.
 */
#include "polygon.h"

#include <cmath>

const ZhyPoint& point_at(const std::vector<ZhyPoint>& points, int position) {
  return points[static_cast<std::size_t>(position)];
}

int find_or_add_point(std::vector<ZhyPoint>& points, double x, double y) {
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (std::fabs(points[k].x - x) < 1e-6 && std::fabs(points[k].level - y) < 1e-6) {
      return static_cast<int>(k);
    }
  }
  points.push_back(ZhyPoint{x, y});
  return static_cast<int>(points.size() - 1);
}

namespace {

// Compares slopes, so the length of the edges plays no part: slopes 0.5 and 0.5004 differ by less
// than 0.0005 and the vertex is dropped. When just one edge is vertical, dy/dx has no value for it
// and the inverse slopes are compared instead.
bool is_corner(const ZhyPoint& prev, const ZhyPoint& p, const ZhyPoint& next) {
  const double dx1 = p.x - prev.x, dy1 = p.level - prev.level;
  const double dx2 = next.x - p.x, dy2 = next.level - p.level;
  if (dx1 == 0.0 && dx2 == 0.0) return false;
  if (dy1 == 0.0 && dy2 == 0.0) return false;
  if (dx1 != 0.0 && dx2 != 0.0) return std::fabs(dy2 / dx2 - dy1 / dx1) >= 0.0005;
  if (dy1 != 0.0 && dy2 != 0.0) return std::fabs(dx2 / dy2 - dx1 / dy1) >= 0.0005;
  return true;
}

}  // namespace

Simplified simplify_polygon(const std::vector<ZhyPoint>& points, const VertexList& polygon) {
  Simplified s;
  const std::size_t n = polygon.size();
  for (std::size_t k = 0; k < n; ++k) {
    // The neighbours come from the full polygon, not from the vertices kept so far, so dropping
    // one vertex does not change the verdict on the next.
    const ZhyPoint& prev = point_at(points, polygon[(k + n - 1) % n]);
    const ZhyPoint& next = point_at(points, polygon[(k + 1) % n]);
    if (is_corner(prev, point_at(points, polygon[k]), next)) s.polygon.push_back(polygon[k]);
  }
  double highest = -1e38, x_of_highest = 1e38;
  for (std::size_t k = 0; k < s.polygon.size(); ++k) {
    const ZhyPoint& p = point_at(points, s.polygon[k]);
    if (p.level - highest >= 0.0001) {
      highest = p.level;
      x_of_highest = p.x;
      s.start = k;
    } else if (std::fabs(p.level - highest) < 0.0001 && p.x < x_of_highest + 0.0001) {
      // `highest` stays as it was on a tie, so a row of slightly rising points cannot creep upward
      // step by step. Levels 3.00000 at x 4 and 3.00005 at x 0 start at the second point.
      x_of_highest = p.x;
      s.start = k;
    }
  }
  return s;
}

namespace {

std::size_t position_in(const VertexList& polygon, int point) {
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    if (polygon[k] == point) return k;
  }
  return polygon.size();
}

}  // namespace

VertexList cut_polygon(int u, int v, const VertexList& polygon, bool& three_left) {
  const std::size_t n = polygon.size();
  const std::size_t iu = position_in(polygon, u);
  const std::size_t iv = position_in(polygon, v);
  VertexList result = {u, v};
  // With polygon {1,2,3,4,5}, u = 2 and v = 4 this appends 5 and 1, giving {2,4,5,1}. A point that
  // is not in the polygon has position n, which skips the walk and leaves the result empty.
  for (std::size_t k = (iv + 1) % n; k != iu && iu < n && iv < n; k = (k + 1) % n) {
    result.push_back(polygon[k]);
  }
  three_left = result.size() == 3;
  if (result.size() < 4) result.clear();
  return result;
}

int insert_vertex(std::vector<ZhyPoint>& points, const VertexList& polygon, VertexList& result,
                  double x, double y, int after) {
  const int p = find_or_add_point(points, x, y);
  const std::size_t n = polygon.size();
  const std::size_t ia = position_in(polygon, after);
  result = {p};
  // The walk ends on `after` itself, which closes the outline back to p: {1,2,3,4} with after = 2
  // gives {p,3,4,1,2}. `result` is overwritten before `polygon` is read, so the two must be
  // different lists.
  for (std::size_t step = 1; step <= n; ++step) result.push_back(polygon[(ia + step) % n]);
  return p;
}

void comb_sort_by_key(std::vector<double>& keys, std::vector<int>& positions) {
  const std::size_t n = keys.size();
  std::size_t gap = n;
  bool swapped = true;
  while (swapped || gap > 1) {
    gap = static_cast<std::size_t>(static_cast<double>(gap) / 1.3);
    if (gap == 0) gap = 1;
    // Gaps 9 and 10 become 11, so 13 keys run through 11, 8, 6, 4, 3, 2, 1. The loop ends only
    // after a pass at gap 1 without a swap; equal keys may change their order.
    if (gap == 9 || gap == 10) gap = 11;
    swapped = false;
    for (std::size_t j = 0; j + gap < n; ++j) {
      if (keys[j] > keys[j + gap]) {
        std::swap(keys[j], keys[j + gap]);
        std::swap(positions[j], positions[j + gap]);
        swapped = true;
      }
    }
  }
}

std::pair<double, double> rotate_point(double a, double b, double c, double d, double theta) {
  return {c * std::cos(theta) - d * std::sin(theta) + a,
          c * std::sin(theta) + d * std::cos(theta) + b};
}

std::pair<double, double> relative_position(double x0, double y0, double theta, double x,
                                            double y) {
  return rotate_point(0.0, 0.0, x - x0, y - y0, -theta);
}

double twice_signed_area(const std::vector<ZhyPoint>& points, const VertexList& polygon) {
  double sum = 0.0;
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const ZhyPoint& a = point_at(points, polygon[k]);
    const ZhyPoint& b = point_at(points, polygon[(k + 1) % polygon.size()]);
    sum += a.x * b.level - b.x * a.level;
  }
  return sum;
}

double orientation(const ZhyPoint& o, const ZhyPoint& a, const ZhyPoint& b) {
  return (a.x - o.x) * (b.level - o.level) - (a.level - o.level) * (b.x - o.x);
}

bool segments_cross(const ZhyPoint& p1, const ZhyPoint& p2, const ZhyPoint& q1,
                    const ZhyPoint& q2) {
  constexpr double eps = 1e-9;
  const double d1 = orientation(q1, q2, p1), d2 = orientation(q1, q2, p2);
  const double d3 = orientation(p1, p2, q1), d4 = orientation(p1, p2, q2);
  // Both ends must lie clearly on opposite sides, so segments that merely touch, share an end or
  // overlap on one line do not count as crossing.
  return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) &&
         ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

bool is_simple(const std::vector<ZhyPoint>& points, const VertexList& polygon) {
  const std::size_t n = polygon.size();
  const auto at = [&](std::size_t k) -> const ZhyPoint& {
    return point_at(points, polygon[k % n]);
  };
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      // The first and last edges share vertex 0, as neighbours do.
      if (i == 0 && j == n - 1) continue;
      if (segments_cross(at(i), at(i + 1), at(j), at(j + 1))) return false;
    }
  }
  return true;
}
