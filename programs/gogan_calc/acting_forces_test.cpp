// Acting forces, safety factors and pile loads against sums worked out here.
#include "acting_forces.h"

#include <gtest/gtest.h>

#include "common/frame.h"
#include "common/rounding.h"
#include "gogan_test_cal.h"
#include "tests/job_dir.h"

namespace {

SyrknGki sums(double v, double h, double mr, double md) {
  SyrknGki t;
  t.sum_v = v;
  t.sum_h = h;
  t.sum_mr = mr;
  t.sum_md = md;
  return t;
}

TEST(SafetyFactors, CutToThreePlacesWithoutFloatingPointLoss) {
  // 100 × 0.6 / 50 = 1.200: met.
  KatuTn k = safety_factors(sums(100.0, 50.0, 120.0, 100.0), 0.6, 0);
  EXPECT_DOUBLE_EQ(k.slide_fs, 1.2);
  EXPECT_EQ(k.slide_ok, 1);
  EXPECT_DOUBLE_EQ(k.turn_fs, 1.2);
  EXPECT_EQ(k.turn_ok, 1);
  // 6.0 × 0.7 / 3.5 is exactly 1.2, although the product comes out 1.1999999999999997.
  k = safety_factors(sums(6.0, 3.5, 1.0, 1.0), 0.7, 0);
  EXPECT_DOUBLE_EQ(k.slide_fs, 1.2);
  EXPECT_EQ(k.slide_ok, 1);
  // 1.19999 is cut, not rounded: 1.199, not met.
  k = safety_factors(sums(119.999, 100.0, 119.999, 100.0), 1.0, 0);
  EXPECT_DOUBLE_EQ(k.slide_fs, 1.199);
  EXPECT_EQ(k.slide_ok, 2);
  EXPECT_EQ(k.turn_ok, 2);
  // The seismic requirements 1.0 and 1.1.
  k = safety_factors(sums(105.0, 100.0, 105.0, 100.0), 1.0, 1);
  EXPECT_EQ(k.slide_ok, 1);
  EXPECT_EQ(k.turn_ok, 2);
  EXPECT_DOUBLE_EQ(k.slide_required, 1.0);
  EXPECT_DOUBLE_EQ(k.turn_required, 1.1);
}

TEST(SafetyFactors, NothingPushingMeetsTheCheck) {
  const KatuTn k = safety_factors(sums(50.0, 0.0, 20.0, -3.0), 0.6, 0);
  EXPECT_DOUBLE_EQ(k.slide_fs, 99.999);
  EXPECT_EQ(k.slide_ok, 1);
  EXPECT_DOUBLE_EQ(k.turn_fs, 99.999);
  EXPECT_EQ(k.turn_ok, 1);
}

TEST(SafetyFactors, NoFrictionCoefficientEndsTheRun) {
  try {
    safety_factors(sums(1.0, 1.0, 1.0, 1.0), 0.0, 0);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message,
              "(ERROR)-静止摩擦係数が入力されていません  0.000000\n"
              "(ERROR)-GOGAN.CAL: 静止摩擦係数 を確かめてください.");
  }
}

std::vector<std::string> names(const ActingForces& f) {
  std::vector<std::string> out;
  for (const SyrknRow& r : f.table.rows) out.push_back(r.name);
  return out;
}

// The rows of the table by the conditions of each.
TEST(ActingForces, RowsAndTheirConditions) {
  TempJobDir dir;
  rounding_rule = 0;
  TestGoganCal test = relieving_platform_gogan_cal();
  // A second force exactly at the coping base (+1.50) and one of kind 2 on the crown.
  test.forces[0].push_back({"係船柱", "5.0 0.3 2.0 1.50 2"});
  const GoganCal cal = load_gogan_cal(test.text());
  Doahvm earth;
  earth.sum_ph = 10.0;
  earth.sum_phy = 5.0;
  earth.sum_pv = 2.0;
  earth.sum_pvx = 3.0;
  BlockTables blocks;
  blocks.c_jijyu.sum_v = 54.0;
  blocks.c_jijyu.sum_vx = 40.5;
  blocks.c_jijyu.sum_h = 8.1;
  blocks.c_jijyu.sum_hy = 6.075;
  ZanSuiT none;
  Dosui dosui;
  dosui.acts = 1;
  dosui.whole = {10.0, 2.0, 20.0, 3.0};
  dosui.above = {1.0, 0.2, 4.0, 0.5};
  // Intermediate check point, normal case: no hydrodynamic row even with dosui; the force at the
  // check-point level is left out; the surcharge starts behind the coping face (x 1.5): no row.
  ActingForces f = make_trai_t(cal, 0, 0, earth, blocks, none, dosui, 0.0);
  EXPECT_EQ(names(f), (std::vector<std::string>{"土　　圧", "棚，壁体", "牽引力"}));
  EXPECT_EQ(f.table.rows[1].h, kNotApplicable);
  EXPECT_DOUBLE_EQ(f.table.sum_v, 2.0 + 54.0 + 0.0);
  EXPECT_DOUBLE_EQ(f.table.sum_h, 10.0 + 10.0);
  EXPECT_DOUBLE_EQ(f.table.sum_md, 5.0 + 10.0 * 1.5);
  // Seismic: the hydrodynamic row with the part above the ground top taken off, moment included.
  f = make_trai_t(cal, 1, 0, earth, blocks, none, dosui, 0.0);
  ASSERT_EQ(f.table.rows[1].name, "動水圧");
  EXPECT_DOUBLE_EQ(f.table.rows[1].h, 9.0);
  EXPECT_DOUBLE_EQ(f.table.rows[1].md, 16.0);
  EXPECT_DOUBLE_EQ(f.table.rows[2].h, 8.1);
  EXPECT_DOUBLE_EQ(f.components[3].force, 9.0 + 8.1);
  // The whole platform takes every force, the surcharge from x 1.5 to the face top at x 6.0, and
  // the tie reaction as a force of component 0 without a moment.
  f = make_trai_t(cal, 0, 1, earth, blocks, none, Dosui{}, 62.5);
  EXPECT_EQ(names(f), (std::vector<std::string>{"土　　圧", "棚，壁体", "上載荷重", "矢板反力",
                                                "牽引力", "係船柱"}));
  EXPECT_DOUBLE_EQ(f.table.rows[2].v, 4.5 * 10.0);
  EXPECT_DOUBLE_EQ(f.table.rows[2].mr, round_dec((1.5 + 2.25 - 0.0) * 45.0, 3));
  EXPECT_DOUBLE_EQ(f.components[0].force, 10.0 + 62.5);
  EXPECT_DOUBLE_EQ(f.components[0].moment, 5.0);
  EXPECT_DOUBLE_EQ(f.components[6].force, 2.0);  // kind 2, horizontal
  EXPECT_DOUBLE_EQ(f.components[7].moment, 0.3 * 5.0);
  // No reaction, no row.
  f = make_trai_t(cal, 0, 1, earth, blocks, none, Dosui{}, 0.0);
  EXPECT_EQ(names(f).size(), 5u);
}

// The components add up to the totals; each product with B is rounded on its own.
TEST(PileLoads, ComponentsMakeTheTotals) {
  TempJobDir dir;
  rounding_rule = 0;
  const GoganCal cal = load_gogan_cal(relieving_platform_gogan_cal().text());
  Doahvm earth;
  earth.sum_ph = 26.319;
  earth.sum_phy = 22.43;
  earth.sum_pv = 7.054;
  earth.sum_pvx = 42.324;
  BlockTables blocks;
  blocks.c_jijyu.sum_v = 295.02;
  blocks.c_jijyu.sum_vx = 900.0;
  blocks.f_jijyu.elements.resize(1);
  blocks.f_jijyu.sum_v = 10.302;
  blocks.f_jijyu.sum_vx = 30.906;
  const ActingForces f = make_trai_t(cal, 0, 1, earth, blocks, ZanSuiT{}, Dosui{}, 108.751);
  const PileLoads p = pile_loads(f, 2.5);
  EXPECT_DOUBLE_EQ(p.totals.vb, round_dec(2.5 * f.table.sum_v, 3));
  EXPECT_DOUBLE_EQ(p.totals.hb, round_dec(2.5 * f.table.sum_h, 3));
  double v = 0, h = 0, mr = 0, md = 0;
  for (int k = 0; k < kLoadComponents; ++k) {
    const auto& c = p.components_b[static_cast<std::size_t>(k)];
    // A vertical component has no H and MD, a horizontal one no V and MR.
    const std::size_t off = component_is_vertical(k) ? 1 : 0;
    EXPECT_EQ(c[off], 0.0);
    EXPECT_EQ(c[off + 2], 0.0);
    v += c[0];
    h += c[1];
    mr += c[2];
    md += c[3];
  }
  EXPECT_NEAR(v, p.totals.vb, 10 * 0.0005);
  EXPECT_NEAR(h, p.totals.hb, 10 * 0.0005);
  EXPECT_NEAR(mr, p.totals.vxb, 10 * 0.0005);
  EXPECT_NEAR(md, p.totals.hyb, 10 * 0.0005);
  // The reaction adds to H of component 0 but to no moment.
  EXPECT_DOUBLE_EQ(p.components_b[0][1], round_dec(2.5 * (26.319 + 108.751), 3));
  EXPECT_DOUBLE_EQ(p.components_b[0][3], round_dec(2.5 * 22.43, 3));
  // Component 3 (hydrodynamic, inertia) in the normal state: a line of zeros.
  EXPECT_EQ(p.components_b[3], (std::array<double, 4>{0.0, 0.0, 0.0, 0.0}));
}

}  // namespace
