// The growing point list of the superstructure and the vertex-list operations that clipping,
// decomposition and division lines share. A vertex list holds point positions in outline order,
// closed implicitly; outlines run clockwise with the level upward.
#pragma once

#include <utility>
#include <vector>

#include "formats/gogan_sik.h"

using VertexList = std::vector<int>;

const ZhyPoint& point_at(const std::vector<ZhyPoint>& points, int position);

// The first point within 1e-6 in both x and level, or a new one appended.
int find_or_add_point(std::vector<ZhyPoint>& points, double x, double y);

// The polygon without its collinear vertices, and the position in it of the start vertex: the
// highest, ties within 0.0001 to the smallest x.
struct Simplified {
  VertexList polygon;
  std::size_t start = 0;
};
Simplified simplify_polygon(const std::vector<ZhyPoint>& points, const VertexList& polygon);

// u, v and the vertices that follow v up to the one before u (u and v are points of the list).
// With exactly three vertices the result is empty and `three_left` is set; with fewer it is
// empty.
VertexList cut_polygon(int u, int v, const VertexList& polygon, bool& three_left);

// p = find_or_add_point(x, y) between `after` and its successor; the result starts at p.
int insert_vertex(std::vector<ZhyPoint>& points, const VertexList& polygon, VertexList& result,
                  double x, double y, int after);

// Orders `positions` by ascending `keys` (the same index in both), by comb sort.
void comb_sort_by_key(std::vector<double>& keys, std::vector<int>& positions);

// (c cos t - d sin t + a, c sin t + d cos t + b).
std::pair<double, double> rotate_point(double a, double b, double c, double d, double theta);
// The distance along direction theta from (x0, y0) to (x, y) and the signed distance across.
std::pair<double, double> relative_position(double x0, double y0, double theta, double x, double y);

// Twice the signed area (negative when clockwise).
double twice_signed_area(const std::vector<ZhyPoint>& points, const VertexList& polygon);

// (a - o) x (b - o): positive when b lies to the left of the direction from o to a.
double orientation(const ZhyPoint& o, const ZhyPoint& a, const ZhyPoint& b);
// The two segments cross at a point inside both.
bool segments_cross(const ZhyPoint& p1, const ZhyPoint& p2, const ZhyPoint& q1, const ZhyPoint& q2);
// No two edges of the outline cross.
bool is_simple(const std::vector<ZhyPoint>& points, const VertexList& polygon);
