// Weight tables and division lines of the related blocks, against areas and centroids computed
// here from the outlines.
#include "jijyu_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "check_point_steps.h"
#include "common/rounding.h"
#include "gogan_state.h"
#include "gogan_test_cal.h"
#include "numeric/levels.h"
#include "tests/job_dir.h"

namespace {

double length(const ZhyPoint& a, const ZhyPoint& b) {
  return std::hypot(b.x - a.x, b.level - a.level);
}

// One block over its own points, related to a check point at `cp`.
struct OneBlock {
  std::vector<ZhyPoint> points;
  CheckPoint cp;
  std::vector<BlockPart> parts;
};

OneBlock one_block(std::vector<ZhyPoint> corners, double gamma, ZhyPoint cp_point) {
  OneBlock b;
  b.points = std::move(corners);
  b.points.push_back(cp_point);
  b.cp.point = static_cast<int>(b.points.size() - 1);
  b.cp.related_blocks = {"A"};
  BlockPart part{"A", gamma, {}};
  for (std::size_t k = 0; k + 1 < b.points.size(); ++k)
    part.vertices.push_back(static_cast<int>(k));
  b.parts = {part};
  return b;
}

TEST(JijyuTable, RectangleAndRightTriangleWeights) {
  rounding_rule = 0;
  OneBlock rect = one_block({{1, 0}, {1, 1.5}, {3, 1.5}, {3, 0}}, 24.0, {0, 0});
  Jijyu table;
  BnktZhy lines;
  make_jijyu_table(rect.points, rect.cp, 0.15, rect.parts, table, 1, lines, "t");
  ASSERT_EQ(table.elements.size(), 1u);
  const JijyuElement& e = table.elements[0];
  EXPECT_EQ(e.shape, 2);
  EXPECT_DOUBLE_EQ(e.b, 2.0);
  EXPECT_DOUBLE_EQ(e.h, 1.5);
  EXPECT_DOUBLE_EQ(e.w, 72.0);
  EXPECT_DOUBLE_EQ(e.kw, 10.8);
  EXPECT_DOUBLE_EQ(e.arm_x, 2.0);   // centre x 2.0 from the check point at x 0
  EXPECT_DOUBLE_EQ(e.arm_y, 0.75);  // centre level 0.75 above it
  EXPECT_DOUBLE_EQ(table.sum_vx, 144.0);
  EXPECT_DOUBLE_EQ(table.sum_hy, 8.1);
  EXPECT_TRUE(lines.empty());

  // A 2 x 2 rectangle and a right triangle 3.0 wide and 2.0 high beside it.
  OneBlock trapezoid = one_block({{0, 0}, {0, 2}, {2, 2}, {5, 0}}, 20.0, {0, 0});
  make_jijyu_table(trapezoid.points, trapezoid.cp, 0.15, trapezoid.parts, table, 1, lines, "t");
  ASSERT_EQ(table.elements.size(), 2u);
  EXPECT_EQ(table.elements[1].shape, 1);
  EXPECT_DOUBLE_EQ(table.elements[1].b, 3.0);
  EXPECT_DOUBLE_EQ(table.elements[1].h, 2.0);
  EXPECT_DOUBLE_EQ(table.elements[1].w, 60.0);
  EXPECT_DOUBLE_EQ(table.elements[1].arm_x, 3.0);  // centroid 2 + 3/3
  EXPECT_DOUBLE_EQ(table.sum_v, 80.0 + 60.0);
  ASSERT_EQ(lines.size(), 1u);  // the rectangle's right side
  EXPECT_DOUBLE_EQ(lines[0].x1, 2.0);
  EXPECT_DOUBLE_EQ(lines[0].x2, 2.0);
}

// ΣW·x is the weight times the arm of the polygon's centroid (shoelace), within the 3-place
// rounding of every row.
TEST(JijyuTable, MomentIsTheWeightAtTheCentroid) {
  rounding_rule = 0;
  const std::vector<ZhyPoint> corners = {{0, 0}, {0, 1.5}, {4.5, 3.0}, {6.0, 3.0}, {6.0, 0.0}};
  OneBlock b = one_block(corners, 18.0, {-1.0, 0.5});
  Jijyu table;
  BnktZhy lines;
  make_jijyu_table(b.points, b.cp, 0.2, b.parts, table, 1, lines, "t");
  double area = 0.0, cx = 0.0, cy = 0.0;
  shoelace(corners, area, cx, cy);
  const double tolerance = 0.002 * static_cast<double>(table.elements.size()) * 10.0;
  EXPECT_NEAR(table.sum_v, 18.0 * area, tolerance);
  EXPECT_NEAR(table.sum_h, 0.2 * 18.0 * area, tolerance);
  EXPECT_NEAR(table.sum_vx, 18.0 * area * (cx + 1.0), tolerance);
  EXPECT_NEAR(table.sum_hy, 0.2 * 18.0 * area * (cy - 0.5), tolerance);
}

struct LinesCase {
  const char* name;
  std::vector<ZhyPoint> corners;
  std::size_t lines;
};

void PrintTo(const LinesCase& c, std::ostream* os) {
  *os << c.name;
}

class DivisionLines : public ::testing::TestWithParam<LinesCase> {};

// Inner element edges are listed once, outline edges never: the element perimeters count the
// outline once and every division line twice.
TEST_P(DivisionLines, EveryInnerEdgeOnce) {
  std::vector<ZhyPoint> points = GetParam().corners;
  VertexList outline;
  for (std::size_t k = 0; k < points.size(); ++k) outline.push_back(static_cast<int>(k));
  const std::vector<Element> elements = decompose_block(points, outline, "t");
  const BnktZhy lines = make_division_lines(points, elements, outline);
  EXPECT_EQ(lines.size(), GetParam().lines);
  double perimeters = 0.0, outline_length = 0.0, line_length = 0.0;
  for (const Element& e : elements) {
    const int n = e.shape == 1 ? 3 : 4;
    for (int k = 0; k < n; ++k) {
      perimeters += length(points[static_cast<std::size_t>(e.v[k])],
                           points[static_cast<std::size_t>(e.v[(k + 1) % n])]);
    }
  }
  for (std::size_t k = 0; k < outline.size(); ++k) {
    outline_length += length(points[k], points[(k + 1) % outline.size()]);
  }
  for (const BnktLine& l : lines) line_length += length({l.x1, l.level1}, {l.x2, l.level2});
  EXPECT_NEAR(perimeters, outline_length + 2.0 * line_length, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DivisionLines,
    ::testing::Values(
        LinesCase{"rectangle", {{0, 0}, {0, 2}, {3, 2}, {3, 0}}, 0},
        // Two stacked rectangles share one line.
        LinesCase{"step down to the right", {{0, 0}, {0, 3}, {2, 3}, {2, 1}, {4, 1}, {4, 0}}, 1},
        // The lower rectangle's top edge passes the outline vertex (2, 1) and is split there.
        LinesCase{"step up to the right", {{0, 0}, {0, 1}, {2, 1}, {2, 3}, {4, 3}, {4, 0}}, 1},
        LinesCase{"trapezoid", {{0, 0}, {1, 2}, {3, 2}, {4, 0}}, 2},
        LinesCase{"gable", {{0, 0}, {0, 2}, {2, 3}, {4, 2}, {4, 0}}, 1},
        LinesCase{"wedge fill", {{0, 0}, {0, 1.5}, {4.5, 3.0}, {6.0, 3.0}, {6.0, 0.0}}, 3}));

// The example: every check point's tables weigh what the block parts above and below R.W.L.
// weigh, with the areas clipped here from the outlines.
double clipped_area(const std::vector<ZhyPoint>& points, const VertexList& outline, double level,
                    bool above) {
  std::vector<ZhyPoint> kept;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const ZhyPoint& p = points[static_cast<std::size_t>(outline[k])];
    const ZhyPoint& q = points[static_cast<std::size_t>(outline[(k + 1) % outline.size()])];
    const bool p_in = above ? p.level > level : p.level < level;
    const bool q_in = above ? q.level > level : q.level < level;
    if (p_in) kept.push_back(p);
    if (p_in != q_in && p.level != q.level && p.level != level && q.level != level) {
      kept.push_back({p.x + (level - p.level) * (q.x - p.x) / (q.level - p.level), level});
    }
    if (!p_in && p.level == level) kept.push_back(p);
  }
  double area = 0.0, cx = 0.0, cy = 0.0;
  shoelace(kept, area, cx, cy);
  return area;
}

TEST(JijyuTable, ExampleTablesWeighTheClippedBlocks) {
  TempJobDir dir;
  std::filesystem::copy(source_dir() + "/examples/harbour/GOGAN.CAL", "GOGAN.CAL");
  GoganState state;
  TextReader in;
  ASSERT_TRUE(in.open("GOGAN.CAL"));
  read_gogan_cal(in, state.cal);
  const GoganCal& cal = state.cal;
  const std::vector<ZhyPoint> points = cal.zhy;  // as read, before clipping adds to it
  const double rwl = depth_to_level(cal.settings.reference_level, cal.settings.rwl_depth);
  state.block_tables.resize(cal.check_points.size());
  for (std::size_t i = 0; i < cal.check_points.size(); ++i) {
    SCOPED_TRACE(i);
    build_block_tables(state, i);
    double above = 0.0, below = 0.0, buoyancy = 0.0;
    for (const std::string& name : cal.check_points[i].related_blocks) {
      const Block& b = find_block(cal.blocks, name);
      above += b.gamma_1 * clipped_area(points, b.vertices, rwl, true);
      below += b.gamma_3 * clipped_area(points, b.vertices, rwl, false);
      buoyancy += (b.gamma_3 - b.gamma_2) * clipped_area(points, b.vertices, rwl, false);
    }
    const BlockTables& t = state.block_tables[i];
    EXPECT_NEAR(t.c_jijyu.sum_v, above, 0.01);
    EXPECT_NEAR(t.s_jijyu.sum_v, below, 0.01);
    EXPECT_NEAR(t.f_jijyu.sum_v, buoyancy, 0.01);
    EXPECT_EQ(t.s_jijyu.built, below > 0.0);
    EXPECT_EQ(t.f_jijyu.elements.size(), t.s_jijyu.elements.size());
  }
  // By hand: the whole platform's slab below R.W.L. +0.67 is 6.00 x 0.17.
  const BlockTables& whole = state.block_tables.back();
  EXPECT_NEAR(whole.s_jijyu.sum_v, 24.0 * 6.0 * 0.17, 0.001);
  EXPECT_NEAR(whole.f_jijyu.sum_v, (24.0 - 13.9) * 6.0 * 0.17, 0.001);
  // Above it: the coping 2.0 x 1.0, the slab 6.0 x 1.33 (+2.00 to +0.67), the fill 4.0 x 1.0.
  EXPECT_NEAR(whole.c_jijyu.sum_v, 24.0 * 2.0 * 1.0 + 24.0 * 6.0 * 1.33 + 18.0 * 4.0 * 1.0, 0.001);
  // The coping base carries the coping alone, wholly above R.W.L.
  EXPECT_NEAR(state.block_tables[0].c_jijyu.sum_v, 24.0 * 2.0 * 1.0, 0.001);
  EXPECT_FALSE(state.block_tables[0].s_jijyu.built);
}

}  // namespace
