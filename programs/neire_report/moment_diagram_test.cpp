#include "moment_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

#include "common/frame.h"
#include "report/figure_testing.h"
#include "report/page_data.h"

namespace {

MomentTable table_of(const std::vector<std::array<double, 2>>& level_moment, int max_row = 0) {
  MomentTable t;
  t.row_count = static_cast<int>(level_moment.size());
  for (const auto& [level, moment] : level_moment) t.rows.push_back({level, 0.0, moment});
  t.rows.push_back(t.rows.back());
  t.rows.push_back(t.rows.back());
  t.max_row = max_row;
  return t;
}

// Layers in depths: (top, bottom, p top, p bottom, force at the bottom).
LayeredPressure depth_layers(const std::vector<std::array<double, 5>>& layers, double tie) {
  LayeredPressure p;
  p.tie_reaction = tie;
  for (const auto& [a, b, pa, pb, f] : layers) {
    PressureLayer& l = p.layers.emplace_back();
    l.top = {a, pa, 0, 0, 0};
    l.bottom = {b, pb, 0, 0, 0};
    l.layer_value_1 = f;
  }
  p.layer_count = static_cast<int>(p.layers.size());
  return p;
}

}  // namespace

TEST(MomentDiagram, NiceScaleOfTheMomentAxis) {
  const struct {
    double m_abs, d;
    int t;
  } cases[] = {{123.4, 25, 5}, {0.25, 0.1, 3}, {0.45, 0.1, 5}, {0.5, 0.2, 3},
               {0.0, 0.1, 3},  {3.0, 1, 4},    {1000, 250, 5}, {-123.4, 25, 5}};
  for (const auto& c : cases) {
    const MomentScale s = scale_moment_diagram(table_of({{2.0, 0.0}, {-10.0, c.m_abs}}));
    EXPECT_NEAR(s.d, c.d, 1e-12) << c.m_abs;
    EXPECT_EQ(s.t, c.t) << c.m_abs;
    EXPECT_NEAR(s.moment_scale, 3600.0 / (2 * c.t * c.d), 1e-9);
    EXPECT_NEAR(s.depth_scale, 5000.0 / 12.0, 1e-9);
  }
  EXPECT_NEAR(scale_moment_diagram(table_of({{0.0, 123.4}, {-1.0, 0.0}})).moment_scale, 14.4,
              1e-12);
}

TEST(MomentDiagram, MomentAtLevelAgainstBeamFormulas) {
  const double p = 10.0, h = 6.0;
  // A uniform load with R = pH/2: M(H/2) = pH²/8 and no shear, also split into two layers.
  for (const LayeredPressure& l :
       {depth_layers({{{0, h, p, p, 0}}}, p * h / 2),
        depth_layers({{{0, 2, p, p, 0}}, {{2, h, p, p, 0}}}, p * h / 2)}) {
    const MomentAndShear r = moment_at_level(l, h / 2);
    EXPECT_NEAR(r.moment, p * h * h / 8, 1e-9);
    EXPECT_NEAR(r.shear, 0.0, 1e-9);
  }
  // A triangular load rising to p at H with R = pH/6: Mmax = pH²/(9√3) at z = H/√3.
  const LayeredPressure tri = depth_layers({{{0, h, 0, p, 0}}}, p * h / 6);
  const MomentAndShear r = moment_at_level(tri, h / std::sqrt(3.0));
  EXPECT_NEAR(r.moment, p * h * h / (9 * std::sqrt(3.0)), 1e-9);
  EXPECT_NEAR(r.moment, 23.094, 0.0005);
  EXPECT_NEAR(r.shear, 0.0, 1e-9);
  // A force F at a layer bottom acts below it with arm z − b; the layer above a boundary counts
  // whole, its force at arm 0; at z = 0 there is no tie term.
  const LayeredPressure f = depth_layers({{{0, 2, 0, 0, 15}}, {{2, h, 0, 0, 0}}}, 40);
  EXPECT_NEAR(moment_at_level(f, 5.0).moment, 40 * 5.0 - 15 * 3.0, 1e-9);
  EXPECT_NEAR(moment_at_level(f, 2.0).moment, 40 * 2.0, 1e-9);
  EXPECT_NEAR(moment_at_level(f, 2.0).shear, 40 - 15, 1e-9);
  EXPECT_NEAR(moment_at_level(f, 0.0).moment, 0.0, 1e-12);
}

TEST(MomentDiagram, LevelAxisLabelsEveryHalfMetreAndTheBottom) {
  // The bottom label sits on its rule at the axis end y = 6000; 0.05 m under -12.000 (21 units,
  // less than a line) it hangs under its rule, nearer its own level than -12.000's.
  for (const auto& [bottom, last_tick, hangs] :
       {std::tuple{-12.3, "-12.000", false}, std::tuple{-12.0, "-11.500", false},
        std::tuple{-12.05, "-12.000", true}}) {
    const MomentScale s = scale_moment_diagram(table_of({{0.0, 10.0}, {bottom, 0.0}}));
    const std::string text =
        drawn(upright_state(), [&](page_figure& fig) { moment_diagram_axes(fig, s, {}); });
    EXPECT_EQ(count_of(text, " 2020 "), bottom == -12.0 ? 24u + 1u : 25u + 1u) << bottom;
    EXPECT_NE(text.find(std::string(last_tick) + "\n"), std::string::npos);
    const int x = 2050 - 30 * 7;
    EXPECT_NE(text.find(format("K %4d %4d   60   60    0 2\n%1.3f\nL %4d 6000 2020 6000 0 2",
                               x - 60, hangs ? 6060 : 6000, bottom, x - 90)),
              std::string::npos)
        << text;
  }
}

// The curve runs through the place of the label "0.500" (from 1840, 150 long, its band 947.5 to
// 992.5): the label moves out along its rule in half cells until its band is clear, to 1780.
TEST(MomentDiagram, LevelLabelKeepsOffTheCurve) {
  const MomentScale s = scale_moment_diagram(table_of({{0.5, 10.0}, {-12.3, 0.0}}));
  const std::string text = drawn(upright_state(), [&](page_figure& fig) {
    moment_diagram_axes(fig, s, {{1950, 940, 1950, 1000}});
  });
  EXPECT_NE(text.find("K 1780 1000   60   60    0 2\n0.500\nL 1750 1000 2020 1000 0 2\n"),
            std::string::npos)
      << text;
}

TEST(MomentDiagram, ShortSegmentIsRebuiltFromFivePointsOfTheLayers) {
  // Rows +1, 0, -1 between the cuts +1.0 and -1.0, then a long segment; the layers carry a
  // uniform 10 kN/m² from the support (depth 0 = level +1) with R = 30.
  const MomentTable t =
      table_of({{1.0, 0}, {0.0, 25}, {-1.0, 40}, {-2.0, 45}, {-3.0, 40}, {-4.0, 25}, {-5.0, 0}}, 3);
  const LayeredPressure layers = depth_layers({{{0, 6, 10, 10, 0}}}, 30);
  const MomentScale s = scale_moment_diagram(t);
  const std::string text = drawn(upright_state(), [&](page_figure& fig) {
    draw_moment_curve(fig, s, t, moment_curve(s, t, {1.0, -1.0}, layers, 1.0));
  });
  // 2 m in 0.05 m steps plus 4 m: 120 curve lines, all in pen 3; the first segment ends at
  // M(2) = 30·2 − 10·2·1 = 40 at level -1: x = 250 + (50 − 40)·36 = 610, y = 1000 + 2·5000/6.
  EXPECT_EQ(count_of(text, " 0 3\n"), 120u);
  EXPECT_NE(text.find(" 610 2666 0 3\n"), std::string::npos);
  EXPECT_NE(text.find("Mmax=    45.000(kN･m)"), std::string::npos);
  EXPECT_NE(text.find("L  430 3500 1120 3500 0 2"), std::string::npos);
}

TEST(MomentDiagram, NegativeMaximumPutsItsLabelLeft) {
  const MomentTable t = table_of({{0, 0}, {-1, -20}, {-2, -30}, {-3, -20}, {-4, 0}}, 2);
  const MomentScale s = scale_moment_diagram(t);
  const std::string text = drawn(upright_state(), [&](page_figure& fig) {
    draw_moment_curve(fig, s, t, moment_curve(s, t, {}, LayeredPressure{}, 0.0));
  });
  const int x = 250 + static_cast<int>((s.t * s.d + 30) * s.moment_scale);
  EXPECT_NE(text.find(format("L %4d 3500 %4d 3500 0 2\nK %4d 3488", x, x - 690, x - 660)),
            std::string::npos);
}

// A table without depth, or whose levels do not run downward (the curve would run on for ever).
TEST(MomentDiagram, TableWithoutDepthEndsTheRunBeforeThePageNamesIt) {
  for (const MomentTable& t : {table_of({{1.0, 5.0}}), table_of({{1.0, 5.0}, {1.0, 6.0}}),
                               table_of({{1.0, 5.0}, {1e6, 6.0}, {-9.0, 0.0}})}) {
    TempJobDir dir;
    TextWriter page;
    page.create("P.PDT");
    std::string message;
    try {
      write_moment_diagram(page, 0, t, {}, LayeredPressure{}, 0.0, "曲げモーメント[常  時]");
    } catch (const FatalError& e) {
      message = e.message;
    }
    page.close();
    EXPECT_NE(message.find("NEIRE.SIK"), std::string::npos);
    EXPECT_EQ(read_job_file("P.PDT"), "");
    EXPECT_FALSE(exists("ZM_ZMT00.PZK"));
  }
}

TEST(MomentDiagram, AVeryLongTableStaysASmallFigure) {
  TempJobDir dir;
  TextWriter page;
  page.create("P.PDT");
  const MomentTable t = table_of({{1e5, 0.0}, {0.0, 5.0}, {-1e5, 3.0}, {-2e5, 0.0}}, 1);
  write_moment_diagram(page, 0, t, {}, LayeredPressure{}, 0.0, "K");
  page.close();
  // Steps and level labels closer than a figure unit are left out: the figure is bounded by
  // its resolution, not by the 6 million 0.05 m steps of the table.
  EXPECT_LT(read_bytes("ZM_ZMT00.PZK").size(), 2000000u);
}
