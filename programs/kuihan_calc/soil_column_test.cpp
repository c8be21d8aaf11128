// The soil column of a pile: the N-derivation chain, the kept part and the bearing layer.
#include "soil_column.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/frame.h"

namespace {

// Depths below the pile head; X of qu = N/X 80 gives N = 0.16 c; cohesion reference depth 4.5.
KuihanCal test_cal() {
  KuihanCal cal;
  cal.qu_x = 80.0;
  cal.c_ref_depth = 4.5;
  return cal;
}

// kh methods as held (input - 1): 1 is 1500N, 2 the chart, 5 the clay rule.
SoilLayer layer(double top, int kh_method, double n, int layer_flag = 0) {
  SoilLayer l;
  l.top = top;
  l.c0 = 30.0;
  l.c_grad = 2.0;
  l.kh_method = kh_method;
  l.n_value = n;
  l.layer_flag = layer_flag;
  return l;
}

// N of the cohesion at the mid-depth of a layer from `top` to `bottom`.
double mid_n(double top, double bottom) {
  const double c = 30.0 + 2.0 * ((top + bottom) / 2.0 - 4.5);
  return std::round(0.16 * c * 1000.0) / 1000.0;
}

struct ChainCase {
  const char* name;
  std::vector<SoilLayer> layers;
  std::vector<double> expected_n;
};

TEST(DeriveSoilColumn, NDerivationChain) {
  const ChainCase cases[] = {
      // The upper clay-rule layer always derives; the lower keeps an N of its own.
      {"two clay-rule layers, the lower with N",
       {layer(4.5, 5, 7.0), layer(8.5, 5, 9.0), layer(12.5, 1, 40.0, 2)},
       {mid_n(4.5, 8.5), 9.0, 40.0}},
      {"two clay-rule layers, the lower without N",
       {layer(4.5, 5, 7.0), layer(8.5, 5, 0.0), layer(12.5, 1, 40.0, 2)},
       {mid_n(4.5, 8.5), mid_n(8.5, 12.5), 40.0}},
      // A layer with N stops the chain: the one below it keeps its 0.
      {"chain stops at a layer with N",
       {layer(4.5, 5, 0.0), layer(8.5, 1, 12.0), layer(10.0, 2, 0.0), layer(12.5, 1, 40.0, 2)},
       {mid_n(4.5, 8.5), 12.0, 0.0, 40.0}},
      {"chart layer continues the chain",
       {layer(4.5, 5, 0.0), layer(8.5, 2, 0.0), layer(12.5, 1, 40.0, 2)},
       {mid_n(4.5, 8.5), mid_n(8.5, 12.5), 40.0}},
      {"derived last layer",
       {layer(4.5, 5, 0.0), layer(8.5, 2, 0.0, 2)},
       {mid_n(4.5, 8.5), mid_n(8.5, 30.0)}},
  };
  for (const ChainCase& c : cases) {
    SoilColumn column;
    column.layers = c.layers;
    column.bottom = 30.0;
    const PileSoil soil = derive_soil_column(column, test_cal());
    ASSERT_EQ(soil.column.count(), static_cast<int>(c.expected_n.size())) << c.name;
    for (std::size_t k = 0; k < c.expected_n.size(); ++k) {
      EXPECT_NEAR(soil.column.layers[k].n_value, c.expected_n[k], 1e-9) << c.name << " layer " << k;
    }
    // The clay rule becomes K = 1500N.
    EXPECT_EQ(soil.column.layers[0].kh_method, 1) << c.name;
  }
}

TEST(DeriveSoilColumn, LastLayerWithoutN) {
  SoilColumn column;
  column.layers = {layer(0.0, 1, 10.0), layer(8.0, 0, 0.0, 2)};
  column.layers[1].line = 42;
  column.bottom = 30.0;
  try {
    derive_soil_column(column, test_cal());
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message,
              "(ERROR)-最終土層のＮ値が０になっています.\n"
              "(ERROR)-KUIHAN.CAL の 42 行目: 最下層のＮ値 を確かめてください.");
  }
}

TEST(DeriveSoilColumn, KeptColumnAndBearingLayer) {
  KuihanCal cal = test_cal();
  cal.slope_deg = 10.0;
  cal.offset = 2.0;
  SoilColumn column;
  // Above the head, across it, a top within 0.00001 of it, then the bearing layer.
  column.layers = {layer(-3.0, 1, 5.0), layer(-1.0, 1, 5.0, 1), layer(0.000005, 1, 6.0),
                   layer(6.0, 1, 30.0, 2), layer(15.0, 1, 50.0, 2)};
  column.bottom = 25.0;
  const PileSoil soil = derive_soil_column(column, cal);
  ASSERT_EQ(soil.column.count(), 3);
  EXPECT_DOUBLE_EQ(soil.column.layers[0].top, 0.0);  // snapped, kept with its own N
  EXPECT_DOUBLE_EQ(soil.column.layers[0].n_value, 6.0);
  EXPECT_DOUBLE_EQ(soil.column.layers[0].thickness, 6.0);
  EXPECT_DOUBLE_EQ(soil.column.layers[2].thickness, 10.0);
  EXPECT_EQ(soil.negative_friction, 0);  // the flagged layer lies above the head
  EXPECT_EQ(soil.bearing_layer, 1);
  const double rise = std::tan(10.0 * M_PI / 180.0) * 2.0;
  EXPECT_NEAR(soil.bearing_top, 6.0 + rise, 1e-12);
  EXPECT_NEAR(soil.bearing_bottom, 15.0 + rise, 1e-12);

  column.layers[1].top = -0.5;
  column.layers[2].top = 0.5;  // the flagged layer now reaches below the head
  EXPECT_EQ(derive_soil_column(column, cal).negative_friction, 1);
}

}  // namespace
