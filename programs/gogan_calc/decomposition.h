// A clipped block part cut into rectangles and triangles, peeled from the top, and the rows of
// the weight table that the elements give.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "formats/gogan_sik.h"
#include "polygon.h"

// An element: shape 1 triangle (three vertices, -1 in the fourth place) or 2 rectangle (lower
// left, upper left, upper right, lower right), its vertices point positions.
struct Element {
  int sign = 1;
  int shape = 1;
  std::array<int, 4> v{-1, -1, -1, -1};
};

// Width, height and centroid of an element as the weight table takes them; `round` is applied
// to B and H (3 places for the table, none for checks).
struct ElementMeasures {
  double b = 0.0;
  double h = 0.0;
  double cx = 0.0;
  double cy = 0.0;
};
ElementMeasures measure_element(const std::vector<ZhyPoint>& points, const Element& e,
                                bool rounded);
// The element's area from its vertices.
double element_area(const std::vector<ZhyPoint>& points, const Element& e);

// The clearance scan of the peeling step: 0, 1 or 2.
int side_clear(const std::vector<ZhyPoint>& points, const VertexList& polygon, int a, int b,
               int side, bool deep);

// The elements of one part. `where` names the block and the check point in messages: a
// decomposition that does not tile the part exactly ends the run.
std::vector<Element> decompose_block(std::vector<ZhyPoint>& points, const VertexList& part,
                                     const std::string& where);

// Rows of a weight table for the elements: sign, shape, B, H, γ and the arms of the centroid
// from the check point's point. An element with B or H not above 0 ends the run.
void element_geometry(const ZhyPoint& check_point, const std::vector<ZhyPoint>& points,
                      double gamma, const std::vector<Element>& elements,
                      std::vector<JijyuElement>& rows, const std::string& where);
