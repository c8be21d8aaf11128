#include "load_diagrams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>

#include "common/frame.h"
#include "common/rounding.h"
#include "load_diagram_drawing.h"
#include "report/figure_testing.h"
#include "tests/fatal_text.h"

namespace {

// Layers (top, bottom, p top, p bottom) under a layer 0 that the diagrams leave out.
LayeredPressure side(const std::vector<std::array<double, 4>>& rows) {
  LayeredPressure p;
  p.layers.push_back({});
  p.layers[0].top.level = 5.0;
  p.layers[0].bottom.level = rows.empty() ? 1.0 : rows[0][0];
  for (const auto& [top, bottom, pt, pb] : rows) {
    PressureLayer& l = p.layers.emplace_back();
    l.top = {top, pt, 0, 0, 0};
    l.bottom = {bottom, pb, 0, 0, 0};
  }
  p.layer_count = static_cast<int>(p.layers.size());
  return p;
}

const LayeredPressure kActiveSide = side({{{1.0, -3.0, 10.0, 30.0}}, {{-3.0, -10.0, 40.0, 60.0}}});
const LayeredPressure kPassiveSide = side({{{-3.0, -10.0, 0.0, 120.0}}});

// The numbers of layers i0 .. i1 - 1 of the active outline, drawn as the load diagrams draw them.
void numbers(page_figure& fig, const figure_coords& p, int i0, int i1) {
  level_label_room room;
  add_outline_lines(room, i0, i1, p.axis_x[0], p.active_x, p.active_y, true);
  const std::vector<load_strip> strips =
      load_fig_strips(i0, i1, p.axis_x[0], p.active_x, p.active_y);
  std::vector<fig_anchor> all;
  for (const load_strip& t : strips) all.push_back(load_fig_strip_anchor(fig.state, t));
  load_fig_triangle_numbers(fig, strips, p.axis_x[0], all, room);
}

struct Fixture {
  figure_scale scale{};
  figure_coords coords{};
  LoadFigure f{scale, coords};
};

}  // namespace

TEST(LoadDiagrams, RangesFillTheDrawingArea) {
  Fixture x;
  load_fig_setup(x.f);
  load_fig_extents(x.f, kActiveSide, kPassiveSide, 1.0);
  // Values from -120 (passive) to 60, levels from the support +1.0 to -10.0.
  EXPECT_EQ(load_fig_point(x.f, -120.0, 1.0), (fig_ipoint{640, 500}));
  EXPECT_EQ(load_fig_point(x.f, 60.0, -10.0), (fig_ipoint{4900, 3600}));
  // Cut at -5.0 inside the second active layer and the passive layer.
  Fixture c;
  const double pa = pressure_at_level(kActiveSide, -5.0);
  const double pp = pressure_at_level(kPassiveSide, -5.0);
  EXPECT_DOUBLE_EQ(pa, round_dec(40.0 + 20.0 * 2.0 / 7.0, 3));
  load_fig_setup_cut(c.f, pp);
  EXPECT_DOUBLE_EQ(c.f.area.area_x1, 100.0);
  load_fig_extents_cut(c.f, kActiveSide, kPassiveSide, -5.0, pa, pp, 1.0);
  EXPECT_EQ(load_fig_point(c.f, -pp, 1.0), (fig_ipoint{100, 1000}));
  EXPECT_EQ(load_fig_point(c.f, pa, -5.0), (fig_ipoint{3260, 5000}));
  // The cut layer ends at pa; the block does not widen the range.
  LayeredPressure block = side({{{1.0, -5.0, 500.0, 500.0}}});
  load_fig_coords_cut(c.f, kActiveSide, kPassiveSide, block, -5.0, pa, pp, 1.0);
  EXPECT_EQ(c.f.active_kept, 2);
  EXPECT_EQ(c.f.coords.active_x[1][1], 3260);
  EXPECT_EQ(c.f.coords.active_y[1][1], 5000);
  EXPECT_EQ(c.f.passive_kept, 1);
  // Without passive pressure at the cut the area starts at 1600.
  load_fig_setup_cut(c.f, 0.0);
  EXPECT_DOUBLE_EQ(c.f.area.area_x1, 1600.0);
}

TEST(LoadDiagrams, ZeroRangesEndTheRunBeforeAnyFigure) {
  TempJobDir dir;
  const LayeredPressure flat = side({{{1.0, -3.0, 0.0, 0.0}}});
  NeireSikHeader h;
  h.support_level = 1.0;
  TextWriter page;
  page.create("P.PDT");
  EXPECT_EQ(utf8(fatal_text([&] { draw_fre_nmz(page, 0, flat, flat, h); })),
            utf8("(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました.\n"
                 "(ERROR)-NEIRE.SIK を確かめてください."));
  EXPECT_FALSE(exists("FRE_NMZ0.PZK"));
  h.support_level = -3.0;
  EXPECT_EQ(
      utf8(fatal_text([&] { draw_fre_nmz(page, 0, kActiveSide, kActiveSide, h); })).find("Ｙ方向"),
      std::string::npos);  // a range exists
  LayeredPressure many = side({});
  for (int i = 0; i < 50; ++i) many.layers.push_back(kActiveSide.layers[1]);
  many.layer_count = 51;
  const std::string rows = fatal_text([&] { draw_fre_nmz(page, 0, many, kPassiveSide, h); });
  EXPECT_NE(rows.find("(51)"), std::string::npos);
  EXPECT_TRUE(rows.ends_with("\n(ERROR)-NEIRE.SIK を確かめてください.")) << utf8(rows);
  page.close();
}

TEST(LoadDiagrams, PressureAtLevel) {
  const struct {
    double level, expected;
  } cases[] = {{1.0, 0.0} /* the bottom of the layer above */,
               {-3.0, 30.0},
               {-3.0005, 30.0},
               {-2.9995, 30.0},
               {-1.0, 20.0},
               {-10.0, 60.0},
               {2.0, 0.0},
               {-11.0, 0.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(pressure_at_level(kActiveSide, c.level), c.expected);
}

TEST(LoadDiagrams, OutlineOfALayerWithoutTopIntensity) {
  figure_coords p{};
  p.axis_x = {1000, 1000};
  p.active_x[1] = {1000, 1600};  // top on the zero line
  p.active_y[1] = {2000, 3200};
  p.active_x[2] = {1000, 1000};  // nothing at either end
  p.active_y[2] = {3200, 4000};
  const std::string out = drawn(upright_state(), [&](page_figure& fig) {
    load_fig_active_outline(fig, 1, 2, p);
    numbers(fig, p, 1, 3);
  });
  EXPECT_EQ(out.substr(0, out.find("K ")),
            "L 1000 3200 1600 3200 0 2\nL 1000 2000 1600 3200 0 2\nL 1000 2000 1000 3200 1 2\n");
  // One number, for the lower triangle: centroid (1200, 2800), the cell 15 left and 30 down.
  EXPECT_NE(out.find("K 1185 2830   60   60    0 2\n1\n"), std::string::npos);
  EXPECT_EQ(count_of(out, "K "), 2u);  // the caption and the number
  p.block_x = p.active_x;
  p.block_y = p.active_y;
  const std::string nothing =
      drawn(upright_state(), [&](page_figure& fig) { load_fig_block_outline(fig, 2, 3, p); });
  EXPECT_EQ(nothing, "");
}

// A number at its triangle's centroid whose cell touches the diagonal, though the line misses its
// printed band, moves off it within half a line, staying in its own triangle.
TEST(LoadDiagrams, ANumberTouchingTheDiagonalMovesOffIt) {
  figure_coords p{};
  p.axis_x = {1000, 1000};
  p.active_x[1] = {1080, 1080};
  p.active_y[1] = {2000, 2200};
  const std::string out = drawn(upright_state(), [&](page_figure& fig) {
    load_fig_active_outline(fig, 1, 2, p);
    numbers(fig, p, 1, 2);
  });
  // "1" at the upper triangle's centroid (1026, 2066) would stand from 1011 to 1041, 2036 to 2096:
  // the diagonal from (1080, 2000) to (1000, 2200) passes 0.6 from its corner (1041, 2096).
  const std::size_t at = out.find("\n1\n");
  ASSERT_NE(at, std::string::npos) << out;
  int x = 0, y = 0;
  std::istringstream(out.substr(out.rfind("K ", at) + 1)) >> x >> y;
  EXPECT_NE(x * 10000 + y, 1011 * 10000 + 2096) << out;
  // Clear of the diagonal (x + 0.4 y = 1880 on it) by 2 at its lower right corner, inside the
  // triangle's other sides.
  EXPECT_GE((1880.0 - (x + 30.0) - 0.4 * y) / std::hypot(1.0, 0.4), 2.0) << out;
  EXPECT_GE(x, 1000) << out;
  EXPECT_GE(y - 60, 2000) << out;
}

// A layer thinner than two lines (80 high) holds its numbers in the triangles' wide ends, each a
// quarter line in from the zero line or the outline, its whole cell clear of the level lines and of
// the diagonal from (1300, 2000) to (1000, 2080), which it touches nowhere.
TEST(LoadDiagrams, ThinLayerNumbersStandInTheirWideEnds) {
  figure_coords p{};
  p.axis_x = {1000, 1000};
  p.active_x[1] = {1300, 1400};
  p.active_y[1] = {2000, 2080};
  const std::string out = drawn(upright_state(), [&](page_figure& fig) {
    load_fig_active_outline(fig, 1, 2, p);
    numbers(fig, p, 1, 2);
  });
  // "1": from 1015, its whole cell from 2001 to 2061 under the top level 2000; the diagonal at its
  // far end 1045 lies at 2068, below the cell's foot.
  EXPECT_NE(out.find("K 1015 2061   60   60    0 2\n1\n"), std::string::npos) << out;
  // "2": its far end 15 inside the outline's near end 1300, from 1255; the diagonal at 1255 lies at
  // 2012, so its whole cell from 2013 to 2073 stands under it and over the foot 2080.
  EXPECT_NE(out.find("K 1255 2073   60   60    0 2\n2\n"), std::string::npos) << out;
}

// A sliver 60 high and 20 to 40 wide holds no number: its lower triangle's number stands beside
// the outline, nearer that triangle than the next layer's, whose outline leans out below it.
TEST(LoadDiagrams, ASliversNumberStandsBesideItNearerItThanTheNext) {
  figure_coords p{};
  p.axis_x = {1000, 1000};
  p.active_x[1] = {1020, 1040};
  p.active_y[1] = {2000, 2060};
  p.active_x[2] = {1040, 1200};
  p.active_y[2] = {2060, 2300};
  const std::string out = drawn(upright_state(), [&](page_figure& fig) { numbers(fig, p, 1, 3); });
  const std::size_t at = out.find("\n2\n");
  ASSERT_NE(at, std::string::npos) << out;
  int x = 0, y = 0;
  std::istringstream(out.substr(out.rfind("K ", at) + 1)) >> x >> y;
  const page_box cell{1.0 * x, y - 60.0, x + 30.0, 1.0 * y};
  const double own =
      anchor_distance(anchor_region({{1020, 2000}, {1040, 2060}, {1000, 2060}}), cell).first;
  const double next =
      anchor_distance(anchor_region({{1040, 2060}, {1200, 2300}, {1000, 2300}}), cell).first;
  EXPECT_LT(own + 1.0, next) << out;
  EXPECT_GE(x, 1040) << out;  // beside the outline, not in the sliver
}

// A thin layer whose top lies on the zero line and whose outline runs out to the left: its one
// strip lies left of the zero line, and so does its number (here beyond the outline, the strip
// being too thin to hold it), whichever side its top point names.
TEST(LoadDiagrams, AStripFromTheZeroLineNumberedOnItsOwnSide) {
  figure_coords p{};
  p.axis_x = {1000, 1000};
  p.active_x[1] = {1000, 700};
  p.active_y[1] = {2000, 2060};
  const std::string out = drawn(upright_state(), [&](page_figure& fig) { numbers(fig, p, 1, 2); });
  const std::size_t at = out.find("\n1\n");
  ASSERT_NE(at, std::string::npos) << out;
  int x = 0;
  std::istringstream(out.substr(out.rfind("K ", at) + 1)) >> x;
  EXPECT_LE(x + 30, 1000) << out;
}

// A layer 50 high on both sides of the zero line: beside the active upper triangle stands only
// the passive side's, so its number takes the triangle's wide end, a quarter line off the zero line
// leaving no room under the diagonal from (1450, 2000) to (1000, 2050) for its printed band (2000.5
// to 2045.5), a hair off it the room it needs (the diagonal at 2046.4 at its far end 1032).
TEST(LoadDiagrams, AThinLayersNumberStandsAHairOffTheZeroLineWhereOnlyThatLeavesRoom) {
  figure_coords p{};
  p.axis_x = {1000, 1000};
  p.active_x[1] = {1450, 1500};
  p.active_y[1] = {2000, 2050};
  p.passive_x[1] = {600, 500};
  p.passive_y[1] = {2000, 2050};
  const std::string out = drawn(upright_state(), [&](page_figure& fig) {
    level_label_room room;
    add_outline_lines(room, 1, 2, 1000, p.active_x, p.active_y, true);
    add_outline_lines(room, 1, 2, 1000, p.passive_x, p.passive_y, true);
    const std::vector<load_strip> active = load_fig_strips(1, 2, 1000, p.active_x, p.active_y);
    const std::vector<load_strip> passive = load_fig_strips(1, 2, 1000, p.passive_x, p.passive_y);
    std::vector<fig_anchor> all;
    for (const auto* side : {&active, &passive})
      for (const load_strip& t : *side) all.push_back(load_fig_strip_anchor(fig.state, t));
    load_fig_triangle_numbers(fig, active, 1000, all, room);
  });
  EXPECT_NE(out.find("K 1002 2053   60   60    0 2\n1\n"), std::string::npos) << out;
}

TEST(LoadDiagrams, LevelLabelsOnceEachAndTheExtraLevelOnlyBetweenThem) {
  Fixture x;
  load_fig_setup(x.f);
  load_fig_extents(x.f, kActiveSide, kPassiveSide, 1.0);
  // Boundaries +1, -3 and -10 of the active side; the passive side's -3 and -10 coincide
  // (-3.0004 within 0.001).
  const LayeredPressure passive = side({{{-3.0004, -10.0, 0.0, 120.0}}});
  for (const auto& [extra, labels] :
       {std::pair{-5.0, 4u}, std::pair{2.0, 3u}, std::pair{-12.0, 3u}, std::pair{-10.0, 3u}}) {
    EXPECT_EQ(load_fig_levels(1, 1, kActiveSide, passive, extra).size(), labels) << extra;
  }
  EXPECT_EQ(load_fig_levels(1, 1, kActiveSide, passive, -5.0),
            (std::vector<double>{1.0, -3.0004, -5.0, -10.0}));
}

TEST(LoadDiagrams, SidewaysDiagramLandsOnIntegers) {
  Fixture x;
  load_fig_setup(x.f);
  // A drawing point (x, y) lies at (y, 5900 - x) on the page, exactly.
  EXPECT_EQ(to_page(x.f.state, 640, 500), (fig_ipoint{500, 5260}));
  EXPECT_EQ(to_page(x.f.state, 4900, 3600), (fig_ipoint{3600, 1000}));
}
