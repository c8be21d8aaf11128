// Decomposition of block parts into rectangles and triangles, checked against the polygon
// itself: the elements cover it exactly once, with its area and its first moment.
#include "decomposition.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "gogan_test_cal.h"

namespace {

struct Polygon {
  std::vector<ZhyPoint> points;
  VertexList outline;
};

// A clockwise outline (level upward) from its corners.
Polygon polygon(const std::vector<ZhyPoint>& corners) {
  Polygon p;
  p.points = corners;
  for (std::size_t k = 0; k < corners.size(); ++k) p.outline.push_back(static_cast<int>(k));
  return p;
}

std::vector<ZhyPoint> corners_of(const std::vector<ZhyPoint>& points, const Element& e) {
  std::vector<ZhyPoint> c;
  for (int k = 0; k < (e.shape == 1 ? 3 : 4); ++k)
    c.push_back(points[static_cast<std::size_t>(e.v[k])]);
  return c;
}

// Inside a convex corner list (either orientation), strictly.
bool strictly_inside(const std::vector<ZhyPoint>& c, double x, double y) {
  int positive = 0, negative = 0;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const ZhyPoint& p = c[k];
    const ZhyPoint& q = c[(k + 1) % c.size()];
    const double cross = (q.x - p.x) * (y - p.level) - (q.level - p.level) * (x - p.x);
    if (cross > 1e-9) ++positive;
    if (cross < -1e-9) ++negative;
  }
  return positive == static_cast<int>(c.size()) || negative == static_cast<int>(c.size());
}

// Inside a simple polygon by ray casting.
bool inside_polygon(const std::vector<ZhyPoint>& c, double x, double y) {
  bool in = false;
  for (std::size_t k = 0, j = c.size() - 1; k < c.size(); j = k++) {
    if ((c[k].level > y) != (c[j].level > y) &&
        x < (c[j].x - c[k].x) * (y - c[k].level) / (c[j].level - c[k].level) + c[k].x) {
      in = !in;
    }
  }
  return in;
}

struct Totals {
  double area = 0.0;
  double moment_x = 0.0;
  double moment_y = 0.0;
};

// Checks the decomposition of `p` and returns its totals.
Totals check_decomposition(Polygon p) {
  const std::vector<ZhyPoint> outline = p.points;
  const std::vector<Element> elements = decompose_block(p.points, p.outline, "test");
  Totals t;
  for (const Element& e : elements) {
    const ElementMeasures m = measure_element(p.points, e, false);
    EXPECT_GT(m.b, 0.0);
    EXPECT_GT(m.h, 0.0);
    const double area = m.b * m.h * (e.shape == 1 ? 0.5 : 1.0);
    double a = 0.0, cx = 0.0, cy = 0.0;
    shoelace(corners_of(p.points, e), a, cx, cy);
    EXPECT_NEAR(area, a, 1e-9);
    EXPECT_NEAR(m.cx, cx, 1e-9);
    EXPECT_NEAR(m.cy, cy, 1e-9);
    t.area += area;
    t.moment_x += area * m.cx;
    t.moment_y += area * m.cy;
  }
  double area = 0.0, cx = 0.0, cy = 0.0;
  shoelace(outline, area, cx, cy);
  EXPECT_NEAR(t.area, area, 1e-9);
  EXPECT_NEAR(t.moment_x, area * cx, 1e-9);
  EXPECT_NEAR(t.moment_y, area * cy, 1e-9);
  // Every sample point of the polygon lies in exactly one element, every other one in none.
  double x_min = 1e9, x_max = -1e9, y_min = 1e9, y_max = -1e9;
  for (const ZhyPoint& q : outline) {
    x_min = std::min(x_min, q.x), x_max = std::max(x_max, q.x);
    y_min = std::min(y_min, q.level), y_max = std::max(y_max, q.level);
  }
  for (int i = 1; i < 40; ++i) {
    for (int j = 1; j < 40; ++j) {
      const double x = x_min + (x_max - x_min) * (i + 0.01 * j) / 40.0;
      const double y = y_min + (y_max - y_min) * (j + 0.013 * i) / 40.0;
      int covering = 0;
      for (const Element& e : elements) covering += strictly_inside(corners_of(p.points, e), x, y);
      EXPECT_EQ(covering, inside_polygon(outline, x, y) ? 1 : 0) << x << ' ' << y;
    }
  }
  return t;
}

struct Shape {
  const char* name;
  std::vector<ZhyPoint> corners;
};

void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.name;
}

class Decomposition : public ::testing::TestWithParam<Shape> {};

TEST_P(Decomposition, TilesThePolygonAtEveryStartVertex) {
  const std::vector<ZhyPoint>& corners = GetParam().corners;
  const Totals first = check_decomposition(polygon(corners));
  for (std::size_t shift = 1; shift < corners.size(); ++shift) {
    SCOPED_TRACE(shift);
    std::vector<ZhyPoint> shifted(corners.begin() + static_cast<long>(shift), corners.end());
    shifted.insert(shifted.end(), corners.begin(), corners.begin() + static_cast<long>(shift));
    const Totals t = check_decomposition(polygon(shifted));
    EXPECT_NEAR(t.area, first.area, 1e-9);
    EXPECT_NEAR(t.moment_x, first.moment_x, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Decomposition,
    ::testing::Values(
        Shape{"rectangle", {{0, 0}, {0, 2}, {3, 2}, {3, 0}}},
        Shape{"trapezoid, right side down to the right", {{0, 0}, {0, 2}, {2, 2}, {4, 0}}},
        Shape{"trapezoid, left side down to the left", {{0, 0}, {1, 2}, {3, 2}, {3, 0}}},
        Shape{"trapezoid, both sides out", {{0, 0}, {1, 2}, {3, 2}, {4, 0}}},
        Shape{"trapezoid, both sides in", {{1, 0}, {0, 2}, {4, 2}, {3, 0}}},
        Shape{"trapezoid, left in, right out", {{1, 0}, {0, 2}, {2, 2}, {4, 0}}},
        Shape{"trapezoid, left out, right in", {{0, 0}, {1, 2}, {4, 2}, {3, 0}}},
        Shape{"parallelogram", {{0, 0}, {1, 2}, {4, 2}, {3, 0}}},
        Shape{"gable", {{0, 0}, {0, 2}, {2, 3}, {4, 2}, {4, 0}}},
        Shape{"lean-to", {{0, 0}, {0, 3}, {4, 2}, {4, 0}}},
        Shape{"step up to the right", {{0, 0}, {0, 1}, {2, 1}, {2, 3}, {4, 3}, {4, 0}}},
        Shape{"step down to the right", {{0, 0}, {0, 3}, {2, 3}, {2, 1}, {4, 1}, {4, 0}}},
        Shape{"overhang, clear to the level", {{0, 1}, {0, 3}, {2, 3}, {4, 0}, {1, 0}}},
        Shape{"overhang, clear below the level", {{0, 3}, {0, 4}, {2, 4}, {4, 1}, {4, 0}, {1, 0}}},
        Shape{"three vertices left after a band", {{0, 0}, {0, 2}, {2, 2}, {4, 0}, {2, -1}}},
        Shape{"triangle, third vertex below the left end", {{0, 0}, {0, 2}, {3, 2}}},
        Shape{"triangle, third vertex below the right end", {{3, 0}, {0, 2}, {3, 2}}},
        Shape{"triangle, apex up", {{0, 0}, {1, 2}, {3, 0}}},
        Shape{"triangle, apex down", {{2, 0}, {0, 2}, {3, 2}}},
        Shape{"notch in the top", {{0, 0}, {0, 3}, {1, 3}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 0}}},
        Shape{"T on its head", {{1, 0}, {1, 2}, {0, 2}, {0, 3}, {3, 3}, {3, 2}, {2, 2}, {2, 0}}},
        Shape{"slanted top, vertical right", {{0, 0}, {0, 1}, {3, 2}, {3, 0}}},
        Shape{"hexagon", {{1, 0}, {0, 1}, {1, 2}, {3, 2}, {4, 1}, {3, 0}}},
        Shape{"coping wall cut at R.W.L.", {{0, 0.67}, {0, 1.5}, {6, 1.5}, {6, 0.67}}},
        Shape{"wedge fill", {{0, 0}, {0, 1.5}, {4.5, 3.0}, {6.0, 3.0}, {6.0, 0.0}}}));

// Heron's area is half the cross product, and the centroid is the mean of the corners, for the
// four right-angle orientations and a general triangle.
TEST(ElementGeometry, TrianglesGiveTheirAreaAndCentroid) {
  const std::vector<ZhyPoint> points = {{0, 0}, {3, 0}, {3, 2}, {0, 2}, {1, 5}};
  const std::array<int, 3> triangles[] = {{0, 3, 2}, {0, 2, 1}, {0, 1, 3}, {1, 3, 2}, {0, 4, 1}};
  for (const auto& t : triangles) {
    SCOPED_TRACE(::testing::Message() << t[0] << t[1] << t[2]);
    // The first vertex order that measures positive, as the decomposition stores it.
    bool found = false;
    const std::array<std::array<int, 3>, 6> orders = {{{t[0], t[1], t[2]},
                                                       {t[1], t[2], t[0]},
                                                       {t[2], t[0], t[1]},
                                                       {t[0], t[2], t[1]},
                                                       {t[2], t[1], t[0]},
                                                       {t[1], t[0], t[2]}}};
    for (const auto& o : orders) {
      const Element e{1, 1, {o[0], o[1], o[2], -1}};
      const ElementMeasures m = measure_element(points, e, false);
      if (!(m.b > 0.0 && m.h > 0.0)) continue;
      const ZhyPoint &a = points[o[0]], &b = points[o[1]], &c = points[o[2]];
      const double half_cross =
          std::fabs((b.x - a.x) * (c.level - a.level) - (b.level - a.level) * (c.x - a.x)) / 2.0;
      EXPECT_NEAR(m.b * m.h / 2.0, half_cross, 1e-9);
      EXPECT_NEAR(m.cx, (a.x + b.x + c.x) / 3.0, 1e-9);
      EXPECT_NEAR(m.cy, (a.level + b.level + c.level) / 3.0, 1e-9);
      found = true;
    }
    EXPECT_TRUE(found);
  }
}

// A sliver's medians are nearly parallel: its centroid is the mean of the corners, no NaN.
TEST(ElementGeometry, SliverTakesTheMeanOfItsCorners) {
  const std::vector<ZhyPoint> points = {{0, 0}, {5, 1e-12}, {10, 0}};
  const ElementMeasures m = measure_element(points, Element{1, 1, {0, 1, 2, -1}}, true);
  EXPECT_FALSE(std::isnan(m.cx));
  EXPECT_NEAR(m.cx, 5.0, 1e-9);
  EXPECT_NEAR(m.cy, 0.0, 1e-9);
}

TEST(ElementGeometry, MirroredOrderEndsTheRun) {
  const std::vector<ZhyPoint> points = {{0, 0}, {0, 2}, {3, 2}, {3, 0}};
  std::vector<JijyuElement> rows;
  try {
    element_geometry(points[0], points, 24.0, {Element{1, 2, {3, 2, 1, 0}}}, rows, "検討点1");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("GOGAN.CAL の検討点1 の要素の幅または高さが 0 以下"),
              std::string::npos);
  }
  element_geometry(ZhyPoint{1.0, 0.5}, points, 24.0, {Element{1, 2, {0, 1, 2, 3}}}, rows, "x");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_DOUBLE_EQ(rows[0].b, 3.0);
  EXPECT_DOUBLE_EQ(rows[0].h, 2.0);
  EXPECT_DOUBLE_EQ(rows[0].arm_x, 1.5 - 1.0);
  EXPECT_DOUBLE_EQ(rows[0].arm_y, 1.0 - 0.5);
}

}  // namespace

namespace {

// The right side leans out below the top edge: the band under it can be cut at the level of C
// when the left side stays clear down to it (1), or when the outline comes back under B (2).
TEST(SideClear, OverhangsOfTheTable) {
  const std::vector<ZhyPoint> to_level = {{0, 1}, {0, 3}, {2, 3}, {4, 0}, {1, 0}};
  EXPECT_EQ(side_clear(to_level, {0, 1, 2, 3, 4}, 0, 2, 0, true), 1);
  const std::vector<ZhyPoint> below = {{0, 3}, {0, 4}, {2, 4}, {4, 1}, {4, 0}, {1, 0}};
  EXPECT_EQ(side_clear(below, {0, 1, 2, 3, 4, 5}, 0, 2, 0, true), 2);
  // The left side reaches out beyond B's x above the level of C.
  const std::vector<ZhyPoint> blocked = {{0, 1}, {3, 2}, {1, 3}, {2, 4}, {2.5, 4}, {4, 0}, {0, 0}};
  EXPECT_EQ(side_clear(blocked, {0, 1, 2, 3, 4, 5, 6}, 2, 4, 0, true), 0);
}

}  // namespace
