#include "shindo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc_testing.h"
#include "common/frame.h"
#include "common/textfile.h"
#include "formulas.h"
#include "tests/job_dir.h"

namespace {

struct LayerSpec {
  double top, bottom;
  int kind;
  double gamma_sat, gamma;
};

// A work area as the layer tables leave it, then prepared by shindo_init.
ShindoWork make_work(int side, int method, const std::vector<LayerSpec>& layers, int water_row,
                     int top_row, double water_level, int band_option = 2) {
  ShindoWork w{};
  w.side = side;
  w.count = static_cast<int>(layers.size());
  w.top_row = top_row;
  w.water_row = water_row;
  w.band_option = band_option;
  w.digits = 2;
  w.kh = 0.15;
  w.kd_input = 0.20;
  w.shindo_method = method;
  w.sea_bottom_level = -10.0;
  w.gamma_water = 10.1;
  for (int i = 0; i < w.count; ++i) {
    w.level_top[i] = layers[i].top;
    w.level_bottom[i] = layers[i].bottom;
    w.h[i] = layers[i].top - layers[i].bottom;
    w.kind[i] = layers[i].kind;
    w.gamma_sat[i] = layers[i].gamma_sat;
    w.gamma[i] = layers[i].gamma;
  }
  shindo_init(w, 0, water_level);
  return w;
}

// Landside column: sand above the residual water level (+1.0), sand down to the sea bottom
// (−10.0), clay below it.
const std::vector<LayerSpec> kColumn = {
    {3.0, 1.0, 0, 20.0, 18.0},
    {1.0, -10.0, 0, 20.0, 10.0},
    {-10.0, -15.0, 1, 16.0, 6.0},
    {-15.0, -25.0, 1, 17.0, 7.0},
};

TEST(Shindo, InitSumsTheOverburdenAndTheLayersBelowTheWater) {
  const ShindoWork w = make_work(0, 1, kColumn, 1, 0, 1.0);
  const double ovb[][2] = {{0, 36}, {36, 146}, {146, 176}, {176, 246}};
  const double hw[][2] = {{0, 0}, {0, 11}, {11, 16}, {16, 26}};
  const double sum_sat[] = {0, 0, 220, 300};
  const double sum_sub[] = {0, 0, 110, 140};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(w.ovb[i].top, ovb[i][0]);
    EXPECT_DOUBLE_EQ(w.ovb[i].bottom, ovb[i][1]);
    EXPECT_DOUBLE_EQ(w.hw[i].top, hw[i][0]);
    EXPECT_DOUBLE_EQ(w.hw[i].bottom, hw[i][1]);
    EXPECT_DOUBLE_EQ(w.sum_dry[i], i == 0 ? 0.0 : 36.0);
    EXPECT_DOUBLE_EQ(w.sum_sat[i], sum_sat[i]);
    EXPECT_DOUBLE_EQ(w.sum_sub[i], sum_sub[i]);
  }
  // The uniform clay of band option 4 starts at the sea bottom: 10 m, or down to the layer
  // bottom when that lies deeper.
  EXPECT_DOUBLE_EQ(w.h_uniform[1], 0.0);
  EXPECT_DOUBLE_EQ(w.h_uniform[2], 10.0);
  EXPECT_DOUBLE_EQ(w.ovb_uniform[2].top, 146.0);
  EXPECT_DOUBLE_EQ(w.ovb_uniform[2].bottom, 206.0);
  EXPECT_DOUBLE_EQ(w.hw_uniform[2].top, 11.0);
  EXPECT_DOUBLE_EQ(w.hw_uniform[2].bottom, 21.0);
  EXPECT_DOUBLE_EQ(w.sum_sat_uniform[2], 220.0);
  EXPECT_DOUBLE_EQ(w.h_uniform[3], 15.0);
  EXPECT_DOUBLE_EQ(w.ovb_uniform[3].bottom, 251.0);
}

TEST(Shindo, Rounding) {
  ShindoWork w{};
  w.digits = 2;
  EXPECT_DOUBLE_EQ(shindo_round(0.2749, w), 0.27);
  EXPECT_DOUBLE_EQ(shindo_round(0.2751, w), 0.28);
  w.kd_round_005 = 1;
  EXPECT_DOUBLE_EQ(shindo_round(0.2749, w), 0.25);
  EXPECT_DOUBLE_EQ(shindo_round(0.2751, w), 0.30);
  EXPECT_DOUBLE_EQ(shindo_theta(0.30), deg(16.7));
}

TEST(Shindo, Formulas) {
  EXPECT_DOUBLE_EQ(shindo_gamma_ratio(20.0, 0.15), 0.30);
  // 二建: (Σγh + γw·hw + w) / (Σγh + w) · k.
  EXPECT_DOUBLE_EQ(shindo_niken(146.0, 11.0, 4.0, 20.0, 0, 0, 0.15, 10.1),
                   (146.0 + 111.1 + 4.0) / 150.0 * 0.15);
  // Nothing above the point: k on the active side with the rule, else γt/(γt − 10)·k.
  EXPECT_DOUBLE_EQ(shindo_niken(0.0, 0.0, 0.0, 20.0, 0, 1, 0.15, 10.1), 0.15);
  EXPECT_DOUBLE_EQ(shindo_niken(0.0, 0.0, 0.0, 20.0, 0, 0, 0.15, 10.1), 0.30);
  EXPECT_DOUBLE_EQ(shindo_niken(0.0, 0.0, 0.0, 20.0, 1, 1, 0.15, 10.1), 0.30);
  EXPECT_DOUBLE_EQ(shindo_arai_yokoi(36.0, 0.0, 0.0, 0.0, 11.0, 20.0, 10.0, 0.15),
                   292.0 / 182.0 * 0.15);
}

TEST(Shindo, GammaOfTenOrLessIsFatal) {
  try {
    shindo_gamma_ratio(10.0, 0.15);
    ADD_FAILURE() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.caption, "error");
    EXPECT_EQ(e.message,
              "(ERROR)-震度の計算でγが 10.0 以下になっています.\n"
              "(ERROR)-DOATSU.CAL: 土層の飽和単位体積重量 を確かめてください.");
  }
  // A negative surcharge that cancels the overburden would divide by zero.
  EXPECT_THROW(shindo_niken(10.0, 1.0, -10.0, 20.0, 0, 0, 0.15, 10.1), FatalError);
}

TEST(Shindo, MethodsPerLayer) {
  struct Case {
    int method;
    int layer;
    double top, bottom;
    double theta_deg;  // atan of k' at the top, to 0.1°
  };
  const Case cases[] = {
      // Above the residual water level every method keeps k.
      {0, 0, 0.15, 0.15, 8.5},
      {2, 0, 0.15, 0.15, 8.5},
      {3, 0, 0.15, 0.15, 8.5},
      {0, 1, 0.20, 0.20, 11.3},
      {1, 1, 0.30, 0.30, 16.7},
      // 二建: (36 + 0)/36·k at the top, (146 + 10.1·11)/146·k = 0.2641 at the bottom.
      {2, 1, 0.15, 0.26, 8.5},
      // 荒井・横井: (2·36 + 20·11)/(2·36 + 10·11)·k = 0.2407 at both ends.
      {3, 1, 0.24, 0.24, 13.5},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << cs.method << " layer " << cs.layer);
    ShindoWork w = make_work(0, cs.method, kColumn, 1, 0, 1.0);
    shindo_layer_coefficients(cs.layer, w);
    EXPECT_DOUBLE_EQ(w.kd[cs.layer].top, cs.top);
    EXPECT_DOUBLE_EQ(w.kd[cs.layer].bottom, cs.bottom);
    const int kind = cs.layer == 0 ? 1 : 2;
    EXPECT_EQ(w.kd_end_kind[cs.layer].top, kind);
    EXPECT_EQ(w.kd_end_kind[cs.layer].bottom, kind);
    EXPECT_NEAR(w.theta[cs.layer].top, deg(cs.theta_deg), 1e-15);
  }
}

TEST(Shindo, WaterLevelRuleTakesKAtTheTopOfTheWaterLayer) {
  ShindoWork w = make_work(0, 1, kColumn, 1, 0, 1.0);
  w.water_level_rule = 2;
  shindo_layer_coefficients(1, w);
  EXPECT_DOUBLE_EQ(w.kd[1].top, 0.15);
  EXPECT_EQ(w.kd_end_kind[1].top, 1);
  EXPECT_DOUBLE_EQ(w.kd[1].bottom, 0.30);
  EXPECT_EQ(w.kd_end_kind[1].bottom, 2);
}

// Cohesive layers below the sea bottom L = −10 with k' = 0.20 by the formula (input method).
TEST(Shindo, BandOptions) {
  const std::vector<LayerSpec> band_column = {
      {1.0, -10.0, 0, 20.0, 10.0},    // sand to L
      {-10.0, -12.0, 1, 16.0, 6.0},   // L to L − 2
      {-12.0, -20.0, 1, 16.0, 6.0},   // L − 2 to L − 10
      {-20.0, -30.0, 1, 17.0, 7.0},   // below the band
      {-30.0, -35.0, 0, 20.0, 10.0},  // sand below the band
  };
  struct Case {
    int option;
    double kd[5][2];
  };
  const Case cases[] = {
      {1, {{0.2, 0.2}, {0.2, 0}, {0.2, 0}, {0, 0}, {0.2, 0.2}}},
      {2, {{0.2, 0.2}, {0.2, 0.2}, {0.2, 0}, {0, 0}, {0.2, 0.2}}},
      // Straight from 0.2 at L to 0 at L − 10: 0.2 · 8/10 at L − 2, split off the middle so
      // that a line from the other end (0.2 · 2/10) shows.
      {3, {{0.2, 0.2}, {0.2, 0.16}, {0.16, 0}, {0, 0}, {0.2, 0.2}}},
      {4, {{0.2, 0.2}, {0.2, 0}, {0.2, 0}, {0, 0}, {0.2, 0.2}}},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.option);
    ShindoWork active = make_work(0, 0, band_column, 0, 0, 1.0, cs.option);
    ShindoWork passive = make_work(1, 0, band_column, 0, 0, 1.0, cs.option);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      shindo_layer_coefficients(i, active);
      EXPECT_DOUBLE_EQ(active.kd[i].top, cs.kd[i][0]);
      EXPECT_DOUBLE_EQ(active.kd[i].bottom, cs.kd[i][1]);
      // The passive side has no band treatment.
      shindo_layer_coefficients(i, passive);
      EXPECT_DOUBLE_EQ(passive.kd[i].top, 0.2);
      EXPECT_DOUBLE_EQ(passive.kd[i].bottom, 0.2);
    }
  }
}

TEST(Shindo, UniformClayOfOptionFourByEachMethod) {
  // Layer 2 of the column, from L down 5 m; the uniform layer is 10 m thick from L.
  const double expected[] = {
      0.20,                                                      // input
      0.40,                                                      // 16/6·0.15
      std::round((146 + 10.1 * 11) / 146.0 * 0.15 * 100) / 100,  // 二建 at L
      // 荒井・横井 over the uniform layer: (2(36 + 220) + 16·10)/(2(36 + 110) + 6·10)·k.
      std::round((2 * 256.0 + 160.0) / (2 * 146.0 + 60.0) * 0.15 * 100) / 100,
  };
  for (int method = 0; method < 4; ++method) {
    SCOPED_TRACE(method);
    ShindoWork w = make_work(0, method, kColumn, 1, 0, 1.0, 4);
    shindo_layer_coefficients(2, w);
    EXPECT_DOUBLE_EQ(w.kd[2].top, expected[method]);
    EXPECT_DOUBLE_EQ(w.kd[2].bottom, 0.0);
    EXPECT_DOUBLE_EQ(w.kd_sea_bottom[2].top, expected[method]);
  }
}

TEST(Shindo, LayerOfARow) {
  ShindoWork w = make_work(0, 1, kColumn, 1, 0, 1.0, 1);
  // A row starting inside a layer takes that layer; the surcharge is stored with it.
  const ShindoEnds e = shindo_layer(-12.0, -15.0, w, {5.0, 6.0});
  EXPECT_DOUBLE_EQ(w.w[2].top, 5.0);
  EXPECT_DOUBLE_EQ(w.w[2].bottom, 6.0);
  EXPECT_EQ(e.kind.top, 2);
  EXPECT_DOUBLE_EQ(e.kd.top, 0.40);
  EXPECT_DOUBLE_EQ(e.kd.bottom, 0.0);
  EXPECT_NEAR(e.theta.top, deg(21.8), 1e-15);  // atan 0.40 = 21.80°
  EXPECT_DOUBLE_EQ(e.kd_band.top, 0.40);
  try {
    shindo_layer(5.0, 3.0, w, {0, 0});
    ADD_FAILURE() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.caption, "error");
    EXPECT_EQ(e.message,
              "見かけの震度構造体に該当する土層がありません。\n"
              "(ERROR)-DOATSU.CAL を確かめてください.");
  }
}

TEST(Shindo, AraiYokoiAtTheSeaBottomAndTheBandBottom) {
  // Clay across the sea bottom and below it; method 3, band option 1.
  const std::vector<LayerSpec> column = {
      {1.0, -12.0, 1, 20.0, 10.0},
      {-12.0, -25.0, 1, 16.0, 6.0},
  };
  ShindoWork w = make_work(0, 3, column, 0, 0, 1.0, 1);
  // A row ending at the sea bottom inside the layer keeps the top values at its bottom, where
  // the layer itself has 0 (band option 1): (2·0 + 20·13)/(2·0 + 10·13)·k.
  const ShindoEnds upper = shindo_layer(1.0, -10.0, w, {0, 0});
  EXPECT_DOUBLE_EQ(w.kd[0].bottom, 0.0);
  EXPECT_DOUBLE_EQ(upper.kd.top, 0.30);
  EXPECT_DOUBLE_EQ(upper.kd.bottom, 0.30);
  EXPECT_DOUBLE_EQ(upper.kd_band.bottom, 0.30);
  EXPECT_EQ(upper.kind.bottom, 2);
  // A cohesive row starting at L − 10 gets k' = 0 there.
  const ShindoEnds lower = shindo_layer(-20.0, -25.0, w, {0, 0});
  EXPECT_EQ(lower.kind.top, 2);
  EXPECT_DOUBLE_EQ(lower.kd.top, 0.0);
  EXPECT_DOUBLE_EQ(lower.theta.top, 0.0);
}

TEST(Shindo, SplitAddsABoundary) {
  const ShindoWork source = make_work(0, 1, kColumn, 1, 0, 1.0);
  ShindoWork target{};
  target.digits = 2;
  shindo_split_at(source, target, -5.0);
  ASSERT_EQ(target.count, 5);
  EXPECT_DOUBLE_EQ(target.level_bottom[1], -5.0);
  EXPECT_DOUBLE_EQ(target.h[1], 6.0);
  EXPECT_DOUBLE_EQ(target.level_top[2], -5.0);
  EXPECT_DOUBLE_EQ(target.h[2], 5.0);
  EXPECT_DOUBLE_EQ(target.gamma[2], 10.0);
  EXPECT_DOUBLE_EQ(target.level_top[3], -10.0);
  EXPECT_EQ(target.kind[4], 1);
  EXPECT_DOUBLE_EQ(target.level_bottom[4], -25.0);

  shindo_split_at(source, target, -10.00005);  // at a boundary: unchanged
  EXPECT_EQ(target.count, 4);
  EXPECT_DOUBLE_EQ(target.level_top[2], -10.0);

  EXPECT_THROW(shindo_split_at(source, target, -30.0), FatalError);
}

TEST(Shindo, SplitPastTheTableIsFatal) {
  std::vector<LayerSpec> many;
  for (int i = 0; i < kMaxLayerRows; ++i) many.push_back({-1.0 * i, -1.0 * (i + 1), 0, 20, 10});
  const ShindoWork source = make_work(0, 1, many, 0, 0, 1.0);
  ShindoWork target{};
  try {
    shindo_split_at(source, target, -3.5);
    ADD_FAILURE() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("見かけの震度データ"), std::string::npos);
  }
}

TEST(Shindo, Block) {
  ShindoWork w = make_work(1, 1, {{-10.0, -20.0, 1, 16.0, 6.0}}, -1, 0, 2.0);
  shindo_layer_coefficients(0, w);
  TempJobDir dir;
  TextWriter out;
  out.create("SHINDO.TMP");
  write_shindo_block(out, w);
  out.close();
  const std::string text = read_bytes("SHINDO.TMP");
  const std::string theta = format("%lf", deg(21.8));  // atan 0.40 = 21.80°
  EXPECT_EQ(text,
            "$ 見かけの震度[受働側]\r\n"
            "1 1 0 -1 0 2 0\r\n"
            "0.150000 0.200000 1 0 -10.000000 10.100000 2\r\n"
            "1 -10.000000 -20.000000 10.000000 10.000000 16.000000 6.000000\r\n"
            "0.000000 60.000000 0.000000 60.000000 0.000000 0.000000 12.000000 22.000000 "
            "12.000000 22.000000\r\n"
            "0.000000 0.000000 0.000000\r\n"
            "0.400000 0.400000 2 2 " +
                theta + " " + theta +
                "\r\n"
                "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\r\n");
}

}  // namespace
