/*
 * Checks the pressure-diagram functions on small cases whose results can be worked out by hand.
 * The cases cover the cutting of the total diagrams, the net diagram, the triangles with their
 * sums, the moments of the other forces and the tension marks. Each test builds its own input, so
 * none depends on another.
 */
#include "resultants.h"

#include <gtest/gtest.h>

#include "state.h"

namespace {

TEST(NetResultants, OneTriangleAboveTheVirtualSeaBottom) {
  CaseResultants r;
  // The pressure grows from 0 to 6 over 3 m, so only the triangle on the bottom value exists:
  // force 6 * 3 / 2 = 9, centroid two thirds down at -4. The segment from -5 starts at the virtual
  // sea bottom and adds nothing.
  net_resultants({{-2, 0, 6}, {-5, 1, 1}, {-8, 0, 0}}, -5.0, 0.0, r);
  ASSERT_EQ(r.triangles.size(), 1u);
  const NetTriangle& t = r.triangles[0];
  EXPECT_DOUBLE_EQ(t.width, 6);
  EXPECT_DOUBLE_EQ(t.height, 3);
  EXPECT_DOUBLE_EQ(t.force, 9);
  EXPECT_DOUBLE_EQ(t.cy, -4);
  EXPECT_DOUBLE_EQ(t.cx, 2);
  EXPECT_DOUBLE_EQ(t.arm, 4);
  EXPECT_DOUBLE_EQ(t.moment, 36);
  EXPECT_DOUBLE_EQ(r.net_force, 9);
  EXPECT_DOUBLE_EQ(r.total_moment, 36);
}

TEST(NetResultants, TrapezoidForceAndMoment) {
  // 10 at 0 growing to 20 at -4: force (10 + 20) / 2 * 4 = 60; about level 0 the moment is
  // the sum over the two triangles, 20 * 4/3 + 40 * 8/3, with each arm rounded to 3 places.
  CaseResultants r;
  r.total_force = 5.0;  // other forces already in
  net_resultants({{0, 10, 20}, {-4, 0, 0}}, -4.0, 0.0, r);
  ASSERT_EQ(r.triangles.size(), 2u);
  EXPECT_DOUBLE_EQ(r.net_force, 60);
  EXPECT_NEAR(r.net_moment, 20 * 1.333 + 40 * 2.667, 1e-9);
  EXPECT_DOUBLE_EQ(r.total_force, 65);
}

TEST(NetResultants, ZeroSegmentsAndCutAtTheVirtualSeaBottom) {
  CaseResultants r;
  // The first segment is empty; the second reaches below the virtual sea bottom at -3 and is
  // cut there, its bottom value dropped.
  net_resultants({{0, 0, 0}, {-2, 4, 8}, {-6, 0, 0}}, -3.0, 0.0, r);
  ASSERT_EQ(r.triangles.size(), 1u);
  // Only the metre from -2 to -3 counts, so the top value alone gives 4 * 1 / 2 = 2.
  EXPECT_DOUBLE_EQ(r.triangles[0].height, 1);
  EXPECT_DOUBLE_EQ(r.triangles[0].force, 2);
  // The two values lie on either side of the limit below which a pressure counts as zero.
  EXPECT_FALSE(triangle_present(0.0004));
  EXPECT_TRUE(triangle_present(0.0006));
}

TEST(TotalDiagrams, CandidatesCutTheSegments) {
  IntensityLists l;
  // The totals are earth plus water: 15 + 5 = 20 at the top and 19 + 5 = 24 at the bottom.
  l.active_list = {{-10, 15, 19, 5, 5, 0, 0}, {-14, 0, 0, 0, 0, 0, 0}};
  l.passive_list = {{-10, 0, 40}, {-14, 0, 0}};
  PressureDiagrams d;
  total_diagrams(l, {{-12.222, 22.222, 22.222}}, d);
  ASSERT_EQ(d.active_diagram.size(), 3u);
  EXPECT_DOUBLE_EQ(d.active_diagram[0].v_top, 20);
  EXPECT_DOUBLE_EQ(d.active_diagram[0].v_bottom, 22.222);
  EXPECT_DOUBLE_EQ(d.active_diagram[1].level, -12.222);
  EXPECT_DOUBLE_EQ(d.active_diagram[1].v_bottom, 24);
  ASSERT_EQ(d.passive_diagram.size(), 3u);
  EXPECT_DOUBLE_EQ(d.passive_diagram[1].v_top, 22.222);
  net_diagram(false, 0, d);
  ASSERT_EQ(d.net_diagram.size(), 3u);
  EXPECT_DOUBLE_EQ(d.net_diagram[0].v_top, 20);
  EXPECT_DOUBLE_EQ(d.net_diagram[0].v_bottom, 0);
  EXPECT_DOUBLE_EQ(d.net_diagram[1].v_bottom, 0);  // passive 40 cut to the active 24
  // With the flag set the passive part is not cut, so 24 - 40 goes negative.
  net_diagram(true, 0, d);
  EXPECT_DOUBLE_EQ(d.net_diagram[1].v_bottom, -16);
}

TEST(ExternalForceMoments, ArmsAboutTheMomentLevel) {
  OtherForceList forces;
  forces.forces = {{2.0, 0, 10.0, 0, "a"}, {-1.0, 0, -4.0, 0, "b"}};
  CaseResultants r;
  external_force_moments(1.0, forces, r);
  // An arm is the moment level minus the force's level: 1 - 2 = -1 here, and 1 - (-1) = 2 for the
  // second force.
  EXPECT_DOUBLE_EQ(forces.forces[0].force_arm, -1.0);
  EXPECT_DOUBLE_EQ(forces.forces[0].force_moment, -10.0);
  EXPECT_DOUBLE_EQ(forces.forces[1].force_moment, -8.0);
  EXPECT_DOUBLE_EQ(forces.sum_moment, -18.0);
  EXPECT_DOUBLE_EQ(forces.sum_value, 6.0);
  EXPECT_DOUBLE_EQ(r.total_force, 6.0);
  EXPECT_DOUBLE_EQ(r.total_moment, -18.0);
}

}  // namespace

namespace {

TEST(TensionMarks, LevelWhereTheCohesiveFormulaValueChangesSign) {
  DoatsuCal cal;
  cal.sea_bottom_level = -10.0;
  ActiveRows rows{};
  ActiveResults results{};
  rows[0] = ActiveLayer{};
  rows[0].top = -2.0;
  rows[0].thick = 3.0;
  rows[0].soil_kind = 1;
  // The value rises by 30 over 3 m and needs 10 to reach zero, so the mark lies 1 m below the top
  // at -2.
  results[0].p_formula_top = -10.0;
  results[0].p_formula_bottom = 20.0;
  results[0].p_bottom = 20.0;
  rows[1].top = -5.0;
  rows[1].soil_kind = 1;
  results[1].p_formula_top = 5.0;  // positive at the top: no mark
  results[1].p_formula_bottom = 8.0;
  rows[2].top = -9.0;
  tension_marks(cal, 0, 3, rows, results);
  EXPECT_EQ(rows[0].mark_flag, 1);
  EXPECT_DOUBLE_EQ(rows[0].mark_level, -3.0);  // a third of the way from -10 to 20
  EXPECT_EQ(rows[1].mark_flag, 0);
}

}  // namespace
