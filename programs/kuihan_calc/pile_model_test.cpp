// The element model of a pile and its soil and section helpers, against hand calculations.
#include "pile_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pile_test_numbers.h"
#include "tests/fatal_text.h"
#include "tip_check.h"

namespace {

TEST(PileModel, BatterFactor) {
  EXPECT_DOUBLE_EQ(batter_factor(10.0, 1000.0), 740.0);    // 1 - 0.026 · 10, lower band
  EXPECT_DOUBLE_EQ(batter_factor(-10.0, 1000.0), 1340.0);  // 1 + 0.034 · 10
  EXPECT_DOUBLE_EQ(batter_factor(20.0, 1000.0), 500.0);    // 0.98 - 0.024 · 20
  EXPECT_DOUBLE_EQ(batter_factor(15.0, 1000.0), 620.0);    // 0.98 - 0.024 · 15
  EXPECT_DOUBLE_EQ(batter_factor(-25.0, 1000.0), 1985.0);  // 0.71 + 0.051 · 25
  EXPECT_DOUBLE_EQ(batter_factor(30.0, 1000.0), 330.0);
  EXPECT_DOUBLE_EQ(batter_factor(0.0, 1234.5678), 1234.568);
  for (double angle : {30.0001, -30.0001}) {
    EXPECT_EQ(fatal_text([&] { batter_factor(angle, 1000.0); }),
              "(ERROR)-杭の傾斜角が０から３０度の範囲にありません.\n"
              "(ERROR)-KUIHAN.CAL: 杭の傾斜角 を確かめてください.");
  }
}

TEST(PileModel, PipeSection) {
  double a = 0.0;
  const double i = pipe_section(0.8, 0.012, a);
  const double inner = 0.8 - 0.024;
  EXPECT_NEAR(a, M_PI * (0.64 - inner * inner) / 4.0, 0.5e-5);
  EXPECT_NEAR(i, M_PI * (std::pow(0.8, 4) - std::pow(inner, 4)) / 64.0, 0.5e-8);
  EXPECT_DOUBLE_EQ(a, std::round(a * 1e5) / 1e5);
}

SoilLayer soil_layer(double top, int kh_method, double n, double e0_kh, int flag = 0) {
  SoilLayer l;
  l.top = top;
  l.kh_method = kh_method;
  l.n_value = n;
  l.e0_kh = e0_kh;
  l.layer_flag = flag;
  return l;
}

TEST(PileModel, SubgradeReactionRules) {
  SoilColumn column;
  column.layers = {soil_layer(0.0, 2, 10.0, 0.0)};
  column.bottom = 30.0;
  const std::array<double, 2> alpha{1.0, 2.0};
  const double ei = 2.0e8 * 0.002;
  EXPECT_NEAR(kh_by_method_b(column.layers[0], 0.8, ei, column, 0, alpha), 20000.0, 1e-6);
  EXPECT_DOUBLE_EQ(kh_by_method_b(soil_layer(0.0, 1, 10.0, 0.0), 0.8, ei, column, 0, alpha),
                   15000.0);
  EXPECT_DOUBLE_EQ(kh_by_method_b(soil_layer(0.0, 0, 10.0, 7777.0), 0.8, ei, column, 0, alpha),
                   7777.0);
  EXPECT_EQ(
      fatal_text([&] { kh_by_method_b(soil_layer(0.0, 6, 10.0, 0.0), 0.8, ei, column, 0, alpha); }),
      "(ERROR)-Ｋ値の計算用SWがどれにも該当しません.\n"
      "(ERROR)-KUIHAN.CAL: 土層のＫ値の計算法 を確かめてください.");
}

// The E0 rule on one deep layer: β is the fixed point of β = (kh(β)·D/4EI)^¼ with
// kh(β) = E0/0.3 · (√(D/β)/0.3)^(-3/4), found here by bisection.
TEST(PileModel, E0RuleFixedPoint) {
  const double d = 0.8;
  const double ei = 2.0e8 * 0.002;
  const double e0 = 2800.0 * 10.0;
  auto kh_of = [&](double beta, double a) {
    return a / 0.3 * e0 * std::pow(std::sqrt(d / beta) / 0.3, -0.75);
  };
  double lo = 0.01, hi = 2.0;
  for (int k = 0; k < 200; ++k) {
    const double mid = (lo + hi) / 2.0;
    const double g = std::pow(kh_of(mid, 1.0) * d / (4.0 * ei), 0.25) - mid;
    (g > 0.0 ? lo : hi) = mid;
  }
  const double beta = lo;
  SoilColumn column;
  column.layers = {soil_layer(0.0, 3, 10.0, 0.0)};
  column.bottom = 100.0;
  const SoilLayer& l = column.layers[0];
  EXPECT_NEAR(kh_by_method_b(l, d, ei, column, 0, {0.0, 0.0}) / kh_of(beta, 1.0), 1.0, 1e-4);
  EXPECT_NEAR(kh_by_method_b(l, d, ei, column, 0, {2.0, 0.0}) / kh_of(beta, 2.0), 1.0, 1e-4);
  // Seismic: doubled without αs, else scaled by αs/α.
  EXPECT_NEAR(kh_by_method_b(l, d, ei, column, 1, {0.0, 0.0}) / kh_of(beta, 2.0), 1.0, 1e-4);
  EXPECT_NEAR(kh_by_method_b(l, d, ei, column, 1, {2.0, 3.0}) / kh_of(beta, 3.0), 1.0, 1e-4);
  // The E0-given rule: 4 · E0 in the mean, α 4 when not given.
  column.layers[0] = soil_layer(0.0, 4, 0.0, e0 / 4.0);
  const double kh4 = kh_by_method_b(column.layers[0], d, ei, column, 0, {0.0, 0.0});
  EXPECT_NEAR(kh4 / (4.0 / 0.3 * (e0 / 4.0) * std::pow(std::sqrt(d / beta) / 0.3, -0.75)), 1.0,
              1e-4);
}

// Sand to 4.5, clay to 12.5, the bearing layer to 30, kh given; a φ800 × 12 pile 20 m long at 1.5.
struct Model {
  PileTable table;
  std::vector<PileSoil> soil;
  SoilRules rules{2.0e8, 0.0, {1.0, 2.0}, 1};
  std::vector<int> support;
  Model() {
    PileRow p;
    p.x = p.input_x = 1.5;
    p.length = 20.0;
    p.d = 0.8;
    p.t = p.t2 = 0.012;
    table.piles = {p};
    PileSoil s;
    s.column.layers = {soil_layer(0.0, 0, 0.0, 5000.0), soil_layer(4.5, 0, 0.0, 3000.0),
                       soil_layer(12.5, 0, 0.0, 50000.0, 2)};
    s.column.bottom = 30.0;
    for (int k = 0; k < 3; ++k) {
      s.column.layers[k].thickness = s.column.top(k + 1) - s.column.top(k);
    }
    s.bearing_top = 12.5;
    s.bearing_layer = 2;
    soil = {s};
  }
  elm build(double protrusion, int direction = 0) {
    return build_pile_elements(table, {protrusion}, soil, direction, 0, rules, support)[0];
  }
};

struct Expected {
  double l;
  double top;
  double kh;
};

void expect_elements(const elm& m, const std::vector<Expected>& expected, const char* name) {
  ASSERT_EQ(m.count(), static_cast<int>(expected.size())) << name;
  double total = 0.0;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const PileElement& e = m.elements[k];
    EXPECT_NEAR(e.l, expected[k].l, 1e-9) << name << " element " << k;
    EXPECT_NEAR(e.top, expected[k].top, 1e-9) << name << " element " << k;
    EXPECT_NEAR(e.kh, expected[k].kh, 1e-9) << name << " element " << k;
    const double beta = e.kh == 0.0 ? 0.0 : std::pow(e.kh * e.d / (4.0 * e.e * e.i), 0.25);
    EXPECT_NEAR(e.beta, beta, 0.5e-6) << name << " element " << k;
    total += e.l;
  }
  EXPECT_NEAR(m.total_length, total, 1e-9) << name;
}

TEST(PileModel, ElementsOfAVerticalPile) {
  Model m;
  const elm none = m.build(0.0);
  expect_elements(none, {{4.5, 0.0, 5000.0}, {8.0, 4.5, 3000.0}, {7.5, 12.5, 50000.0}}, "none");
  EXPECT_EQ(none.first_embedded, 0);
  EXPECT_NEAR(none.total_length, 20.0, 1e-12);
  EXPECT_EQ(m.support[0], 2);
  double a = 0.0;
  EXPECT_DOUBLE_EQ(m.table.piles[0].i, pipe_section(0.8, 0.012, a));
  EXPECT_DOUBLE_EQ(m.table.piles[0].a, a);

  // A protrusion ending in the sand: the free length, then the rest of the sand.
  const elm inside = m.build(2.0);
  expect_elements(inside,
                  {{2.0, 0.0, 0.0}, {2.5, 2.0, 5000.0}, {8.0, 4.5, 3000.0}, {7.5, 12.5, 50000.0}},
                  "inside");
  EXPECT_EQ(inside.first_embedded, 1);
  EXPECT_DOUBLE_EQ(inside.elements[0].beta, 0.0);
  EXPECT_DOUBLE_EQ(inside.protrusion, 2.0);

  // Ending exactly at the sand's bottom: the sand gets no element, the clay starts at 4.5.
  expect_elements(m.build(4.5), {{4.5, 0.0, 0.0}, {8.0, 4.5, 3000.0}, {7.5, 12.5, 50000.0}},
                  "at a bottom");

  EXPECT_EQ(fatal_text([&] { m.build(13.0); }),
            "(ERROR)-突出長が支持層に届いています.\n(ERROR)-KUIHAN.CAL を確かめてください.");
}

TEST(PileModel, SplitAtTheConnection) {
  Model m;
  PileRow& p = m.table.piles[0];
  p.two_section = 1;
  p.t2 = 0.009;
  p.lu = 8.0;
  const elm split = m.build(0.0);
  expect_elements(
      split, {{4.5, 0.0, 5000.0}, {3.5, 4.5, 3000.0}, {4.5, 8.0, 3000.0}, {7.5, 12.5, 50000.0}},
      "split");
  // The element ending at the connection keeps the upper section.
  EXPECT_DOUBLE_EQ(split.elements[1].i, p.i);
  EXPECT_DOUBLE_EQ(split.elements[2].i, p.i2);
  EXPECT_LT(p.i2, p.i);

  // A connection above the ground: the free length below Lu is the lower section too.
  const elm free = m.build(10.0);
  expect_elements(free,
                  {{8.0, 0.0, 0.0}, {2.0, 8.0, 0.0}, {2.5, 10.0, 3000.0}, {7.5, 12.5, 50000.0}},
                  "free split");
  EXPECT_EQ(free.first_embedded, 2);
  EXPECT_DOUBLE_EQ(free.elements[0].i, p.i);
  EXPECT_DOUBLE_EQ(free.elements[1].i, p.i2);
  EXPECT_DOUBLE_EQ(free.elements[2].i, p.i2);
  EXPECT_DOUBLE_EQ(free.protrusion, 10.0);
}

TEST(PileModel, BatteredPileAndLoadDirection) {
  Model m;
  m.table.piles[0].batter = 10.0;
  const double c = std::cos(10.0 * kDeg);
  const double f = 1.0 - 0.026 * 10.0;
  expect_elements(m.build(0.0),
                  {{4.5 / c, 0.0, 5000.0 * f},
                   {8.0 / c, 4.5, 3000.0 * f},
                   {20.0 - 12.5 / c, 12.5, 50000.0 * f}},
                  "battered");
  // The other load direction turns the angle: -10° raises kh.
  EXPECT_NEAR(m.build(0.0, 1).elements[0].kh, 5000.0 * (1.0 + 0.034 * 10.0), 1e-9);
}

// With a sloped bearing layer the clay ends at the pile's own crossing with the layer's top,
// the crossing the tip check measures too.
TEST(PileModel, SlopedBearingLayerSeenAlikeByTipCheckAndElements) {
  Model m;
  m.rules.slope_deg = 5.0;
  PileRow& p = m.table.piles[0];
  p.x = p.input_x = 4.0;
  p.batter = -10.0;  // input +10: the toe lies landward
  const double t5 = std::tan(5.0 * kDeg);
  const double t10 = std::tan(10.0 * kDeg);
  const double z = (12.5 - 4.0 * t5) / (1.0 + t10 * t5);  // z = 12.5 - (4 + z tan 10°) tan 5°
  const elm model = m.build(0.0);
  ASSERT_EQ(model.count(), 3);
  const double c = std::cos(10.0 * kDeg);
  EXPECT_NEAR((model.elements[0].l + model.elements[1].l) * c, z, 1e-9);
  double s = 0.0;
  ASSERT_TRUE(distance_to_bearing_line(p, 12.5, 5.0, s));
  EXPECT_NEAR(model.elements[0].l + model.elements[1].l, s, 1e-9);
  // The arm the group stages write into the position column does not move the layer.
  p.x = -3.0;
  EXPECT_NEAR(m.build(0.0).elements[1].l, model.elements[1].l, 1e-12);
}

TEST(PileModel, BearingLayerRisingAboveTheLayerOverIt) {
  Model m;
  m.rules.slope_deg = 30.0;  // at 15 m the top lies 12.5 − 15·tan 30° = 3.84, above the clay
  m.table.piles[0].input_x = 15.0;
  EXPECT_NE(fatal_text([&] { m.build(0.0); }).find("傾斜した支持層の上端が上の層の上端より"),
            std::string::npos);
}

TEST(PileModel, ZeroKhBelowTheFirstEmbeddedElement) {
  Model m;
  m.soil[0].column.layers[1] = soil_layer(4.5, 2, 0.0, 0.0);  // chart rule with N 0
  m.soil[0].column.layers[1].thickness = 8.0;
  EXPECT_DOUBLE_EQ(m.build(0.0).elements[1].kh, 0.0001);
}

TEST(PileModel, TwentyLayersWithProtrusionAndSplitBuiltWhole) {
  Model m;
  PileSoil& s = m.soil[0];
  s.column.layers.clear();
  for (int k = 0; k < 20; ++k) s.column.layers.push_back(soil_layer(k, 0, 0.0, 4000.0 + k));
  s.column.layers[19].layer_flag = 2;
  s.column.bottom = 30.0;
  for (int k = 0; k < 20; ++k) s.column.layers[k].thickness = s.column.top(k + 1) - k;
  s.bearing_top = 19.0;
  PileRow& p = m.table.piles[0];
  p.length = 20.5;
  p.two_section = 1;
  p.t2 = 0.009;
  p.lu = 5.5;
  const elm model = m.build(0.5);
  EXPECT_EQ(model.count(), 22);  // the protrusion, 20 layers and the split
  EXPECT_NEAR(model.total_length, 20.5, 1e-9);
}

TEST(SplitLayers, SplitsOnlyStrictlyInside) {
  SoilColumn c;
  c.layers = {soil_layer(0.0, 0, 0.0, 1.0), soil_layer(4.0, 0, 0.0, 2.0)};
  c.bottom = 10.0;
  int lower = -1;
  EXPECT_EQ(split_layers(c, 3.999995, lower).count(), 2);  // within 0.00001 of a bottom
  EXPECT_EQ(lower, 0);
  const SoilColumn s = split_layers(c, 6.0, lower);
  ASSERT_EQ(s.count(), 3);
  EXPECT_EQ(lower, 2);
  EXPECT_DOUBLE_EQ(s.layers[1].thickness, 2.0);
  EXPECT_DOUBLE_EQ(s.layers[2].top, 6.0);
  EXPECT_DOUBLE_EQ(s.layers[2].thickness, 4.0);
  EXPECT_DOUBLE_EQ(s.layers[2].e0_kh, 2.0);
}

}  // namespace
