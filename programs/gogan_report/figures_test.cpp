// The stability figures on the sample GOGAN.SIK: superstructure 0..4 m across and -1..+3 m high
// (one block), H.W.L. +1.6, R.W.L. +0.6, L.W.L. 0.0, ground top +3.0, water bottom -8.0, k 0.15,
// γw 10.1; check point -0.5 m, whole platform (balance level) -1.0 m.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "blk_z_figure.h"
#include "formats/gogan_sik_fixture.h"
#include "report/figure_check.h"
#include "report/figure_testing.h"
#include "report/stability_figure.h"
#include "soktz_figure.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

bool contains(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Every command's coordinates lie on the page.
void expect_on_page(const std::vector<std::string>& lines) {
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.size() < 2 || l[1] != ' ' || std::string("LQKY").find(l[0]) == std::string::npos) {
      continue;
    }
    int v[4] = {0, 0, 0, 0};
    ASSERT_EQ(std::sscanf(l.c_str() + 2, "%d %d %d %d", &v[0], &v[1], &v[2], &v[3]), 4) << l;
    const int n = l[0] == 'K' ? 2 : 4;
    for (int k = 0; k < n; ++k) {
      EXPECT_TRUE(0 <= v[k] && v[k] <= (k % 2 == 0 ? 3900 : 5900)) << l;
    }
  }
}

std::vector<std::string> soktz(const GoganSik& sik, int i, int c, double level) {
  write_soktz_figure(RunInfo{}, {sik.header, sik.superstructure,
                                 sik.points[static_cast<std::size_t>(i)], i, c, level});
  return lines_of(read_job_file("SOKTZ" + std::to_string(i) + std::to_string(c) + ".PZK"));
}

// A layout point after the quarter turn: (x, y) -> (y, 5900 - x).
std::string line_from(double x, double y) {
  return format("L %4d %4d", static_cast<int>(y), static_cast<int>(5900.0 - x));
}

}  // namespace

TEST(StabilityPrimitives, CommandsAsWritten) {
  figure_state turned;
  set_page_rotation(turned, 90);
  EXPECT_EQ(to_page(turned, 100, 500), (fig_ipoint{500, 5800}));
  const std::string symbol =
      drawn(upright_state(), [](page_figure& f) { fig_water_symbol(f, 1000, 2000); });
  EXPECT_EQ(symbol,
            "L 1000 2000  975 1950 0 2\nL  975 1950 1025 1950 0 2\nL 1025 1950 1000 2000 0 2\n"
            "L  925 2010 1075 2010 0 2\nL  950 2020 1050 2020 0 2\nL  975 2030 1025 2030 0 2\n");
  const std::string mark = drawn(upright_state(), [](page_figure& f) {
    fig_water_level_mark(f, {{850, 700}, {100, 700}, 1.6}, "H.W.L.");
  });
  EXPECT_EQ(lines_of(mark).front(), "L  850  700  100  700 0 2");
  EXPECT_EQ(lines_of(mark)[7], "K  310  685   60   60    0 2");  // 100 + 120 + 90, 700 - 15
  EXPECT_EQ(lines_of(mark)[8], "H.W.L. +1.600");
  // Twelve bytes (six double-byte characters) of size 100: 300 to the left.
  EXPECT_EQ(drawn(upright_state(),
                  [](page_figure& f) { fig_centred_text(f, 1950, 3050, 100, "＜分割図＞"); }),
            "K 1700 3050  100  100    0 2\n＜分割図＞\n");
  EXPECT_EQ(
      drawn(upright_state(), [](page_figure& f) { fig_heavy_line(f, 100, 3100, 3800, 3100); }),
      "L  100 3100 3800 3100 0 5\n");
  const std::vector<GaiForce> forces = {{"AB", 5.0, -2.0, 0, 0, 0, 1.0, 0, 0},
                                        {"CD", 1.0, 0.0, 0, 0, 0, 0.0, 0, 0}};
  const auto arrows = lines_of(drawn(upright_state(), [&](page_figure& f) {
    fig_force_arrows(f, forces, {{1000, 1000}, {2000, 2000}}, false);
  }));
  EXPECT_EQ(arrows[0], "Y 1000 1000 1000 1050 30 20 1");  // V down the drawing's y
  EXPECT_EQ(arrows[1], "K  975 1100   50   50    0 2");   // name 2 bytes centred, 50 below
  EXPECT_EQ(arrows[3], "K  875 1150   50   50    0 2");   // "5.000 kN/m" 10 bytes, 100 below
  EXPECT_EQ(arrows[5], "Y 1000 1000 1020 1000 30 20 1");  // H = -2 points along +x
  EXPECT_EQ(arrows[6], "K 1000  925   50   50    0 2");   // a pull: texts begin at x
  EXPECT_EQ(arrows.size(), 10u);  // the force at the check point is not drawn
}

// A water level's text stands a quarter cell above its line (y 625..685 for the line at 700); where
// another labelled level would stand nearer it there, as far below it (y 715..775); where levels
// crowd it on both sides, across its own line (y 670..730), which breaks under it (x 295..715).
TEST(StabilityPrimitives, WaterLevelTextKeepsOffTheOtherLevels) {
  struct Case {
    std::vector<double> levels;
    int text_y;
  };
  const Case cases[] = {
      {{}, 685},         {{700, 610, 790}, 685},  // its own level, and levels just out of reach
      {{650}, 775},                               // one through the text: below
      {{695}, 775},                               // one between the text and its line
      {{650, 760}, 730},                          // crowded on both sides: across its line
      {{690, 710}, 730},                          // 10 off either side: centred on its own
  };
  for (const Case& c : cases) {
    const auto lines = lines_of(drawn(upright_state(), [&](page_figure& f) {
      fig_water_level_mark(f, {{850, 700}, {100, 700}, 1.6}, "H.W.L.", c.levels);
    }));
    const bool across = c.text_y == 730;
    EXPECT_EQ(lines[across ? 8 : 7], format("K  310 %4d   60   60    0 2", c.text_y))
        << c.levels.size();
    if (across) {
      EXPECT_EQ(lines[0], "L  850  700  715  700 0 2");
      EXPECT_EQ(lines[1], "L  295  700  100  700 0 2");
    }
  }
}

// The three water levels' texts keep off each other, placed down the levels: two levels that are
// one take the rows above and below their line; where R.W.L. must leave the row above (H.W.L. 29
// above would stand nearer) for the row below, L.W.L. 112 under it takes the row below its own.
TEST(StabilityPrimitives, WaterLevelTextsKeepOffEachOther) {
  struct Case {
    double hwl, rwl, lwl;
    std::array<int, 3> text_y;  // H.W.L., L.W.L., R.W.L. in the order drawn
  };
  const Case cases[] = {{700, 700, 1300, {685, 1285, 775}}, {700, 729, 841, {685, 916, 804}}};
  for (const Case& c : cases) {
    StabilityLayout l;
    l.hwl = {{850, c.hwl}, {100, c.hwl}, 1.6};
    l.rwl = {{850, c.rwl}, {100, c.rwl}, 1.4};
    l.lwl = {{850, c.lwl}, {100, c.lwl}, 0.8};
    const auto lines = lines_of(drawn(upright_state(), [&](page_figure& f) {
      fig_water_level_marks(f, l, {c.hwl, c.rwl, c.lwl});
    }));
    std::vector<int> ys;
    for (const std::string& line : lines) {
      int y = 0;
      if (std::sscanf(line.c_str(), "K %*d %d", &y) == 1) ys.push_back(y);
    }
    EXPECT_EQ(ys, std::vector<int>(c.text_y.begin(), c.text_y.end())) << c.rwl;
  }
}

// A rectangle of the block division 20 high on the structure's underside (y 1500..1520), too thin
// for its number: the number stands below the underside under its middle, a short leader from the
// underside to it; one inside the block keeps its number inside.
TEST(StabilityPrimitives, ThinElementOnTheUndersideTakesItsNumberBelow) {
  StabilityLayout l;
  l.outlines = {{{1000, 1000}, {2000, 1000}, {2000, 1520}, {1000, 1520}}};
  l.element_points = {{1500, 1250}, {1500, 1510}};
  l.element_regions = {{{1000, 1500}, {2000, 1500}, {2000, 1000}, {1000, 1000}},
                       {{1000, 1520}, {2000, 1520}, {2000, 1500}, {1000, 1500}}};
  const auto lines = lines_of(drawn(upright_state(), [&](page_figure& f) {
    fig_thin_element_numbers(f, l, fig_element_numbers(f, l));
  }));
  ASSERT_EQ(lines.size(), 5u) << lines.size();  // two numbers, the second's leader
  EXPECT_EQ(lines[0], "K 1485 1280   60   60    0 2");
  EXPECT_EQ(lines[2], "K 1485 1605   60   60    0 2");  // y 1545..1605, clear below 1520
  EXPECT_EQ(lines[4], "L 1500 1520 1500 1537 0 2");     // its leader from the underside
}

// The check-point label " 検討点 ..." (20 bytes, 600 wide) stands at x 100 on its level's row,
// unless a water-level mark reaches that row (its text a cell above its line, its symbol's bars 30
// below): then on the nearest free row, 90 above or 120 below the mark, its leader from 30 inside
// the mark's outer end (850) back to the label's end (100 + 600 + 30). Where another level the
// figure labels would stand nearer its text, the text goes under its level.
TEST(StabilityPrimitives, CheckPointLabelKeepsClearOfTheWaterLevelMarks) {
  struct Case {
    double check;
    double row;
    std::vector<double> levels;
  };
  // The water levels at 700, 1200 and 1350.
  const Case cases[] = {
      {300, 300, {}},     // clear of them all
      {700, 610, {}},     // on H.W.L.: above it
      {750, 820, {}},     // just below it: below it, nearer
      {1210, 1110, {}},   // on R.W.L.: above it (120 below would reach L.W.L.)
      {1330, 1470, {}},   // between R.W.L. and L.W.L., no free row: below L.W.L.
      {300, 390, {250}},  // a level 50 above: its text (y 315..375) under its own level
  };
  for (const Case& c : cases) {
    StabilityLayout l;
    l.hwl = {{850, 700}, {100, 700}, 1.6};
    l.rwl = {{850, 1200}, {100, 1200}, 0.6};
    l.lwl = {{850, 1350}, {100, 1350}, 0.0};
    l.check = {{850, c.check}, {100, c.check}, -0.5};
    l.left_x = 100;
    const auto lines = lines_of(
        drawn(upright_state(), [&](page_figure& f) { fig_check_point_label(f, l, c.levels); }));
    ASSERT_GE(lines.size(), 5u);
    const int row = static_cast<int>(c.row);
    EXPECT_EQ(lines[0], format("K  100 %4d   60   60    0 2", row - 15)) << c.check;
    EXPECT_EQ(lines[3], format("L  820 %4d  730 %4d 0 2", static_cast<int>(c.check), row))
        << c.check;
  }
}

// s = min(2200 / 4, 3100 / 4) = 550; the structure's centre (2, +1) sits at x = 100 + 780 + 30 +
// 1100 = 2010 (no hydrodynamic part), y = 2050. Normal case: f = 3.5, no residual water, so
// w = (4000 - 100 - 2200) / 3.5 and the earth diagram starts at 2010 + 1100 + 30 = 3140.
TEST(SummaryFigure, ScalesAndPointsOfTheNormalCase) {
  TempJobDir dir;
  const GoganSik sik = sample(2);
  const auto lines = soktz(sik, 0, 0, -0.5);
  EXPECT_EQ(lines[1], "46 59");  // the frame, 5900 units
  expect_on_page(lines);
  const double s = 550.0;
  const auto corner = [&](double x, double level) {
    return fig_point{(x - 2.0) * s + 2010.0, (-level + 1.0) * s + 2050.0};
  };
  const fig_point top_left = corner(0.0, 3.0);
  const fig_point bottom_right = corner(4.0, -1.0);
  EXPECT_TRUE(contains(lines, line_from(top_left.x, top_left.y)));
  EXPECT_TRUE(contains(lines, line_from(bottom_right.x, bottom_right.y)));
  const double w = 1700.0 / 3.5;
  const fig_point widest{3140.0 + 3.5 * w, corner(0.0, 3.0).y};  // p = 3.5 at the ground top
  EXPECT_TRUE(
      contains(lines, line_from(3140.0, widest.y) + format(" %4d %4d", static_cast<int>(widest.y),
                                                           static_cast<int>(5900.0 - widest.x))));
  EXPECT_TRUE(contains(lines, " 検討点 -0.500"));
  EXPECT_FALSE(contains(lines, "6.060kN"));  // no residual water at the check point
  EXPECT_TRUE(has_line(lines, "1"));
  EXPECT_TRUE(has_line(lines, "2"));  // the two triangles of the pair
  EXPECT_EQ(lines_of(read_job_file("GOGN1110.PDT"))[0], "[常  時]安定計算( -0.500m)総括図");
  // The heading kept with the figure: one line and the figure's 59.
  const std::vector<std::string> page = lines_of(read_job_file("GOGN1110.PDT"));
  EXPECT_EQ(std::vector<std::string>(page.begin() + 2, page.end()),
            (std::vector<std::string>{"$R  60", "$M2 総括図", "$1                  SOKTZ00.PZK"}));
}

// Seismic case: f = 7, D = 3 (hydrodynamic at the check point), w = 1700 / 10 = 170; the curve
// p(y) = 0.875 k γw √(H y) with H = 8 hangs left of its base line at 880 + D w = 1390.
TEST(SummaryFigure, HydrodynamicCurve) {
  TempJobDir dir;
  const GoganSik sik = sample(2);
  const auto lines = soktz(sik, 0, 1, -0.5);
  expect_on_page(lines);
  const auto p = [](double y) { return 0.875 * 0.15 * 10.1 * std::sqrt(8.0 * y); };
  const auto y_of = [](double level) { return (-level + 1.0) * 550.0 + 2050.0; };
  const double x0 = 1390.0 - p(0.25) * 170.0;
  const double x1 = 1390.0 - p(0.26) * 170.0;
  const std::string piece =
      line_from(x0, y_of(-0.25)) +
      format(" %4d %4d", static_cast<int>(y_of(-0.26)), static_cast<int>(5900.0 - x1));
  EXPECT_TRUE(contains(lines, piece)) << piece;
  EXPECT_TRUE(contains(lines, " 動水圧=   3.000kN/m\\U2 "));
  // The check-point label and the hydrodynamic text at the check level both stand at the left
  // edge: the label is stacked beside the text, not written over it.
  const auto text_at = [&](const std::string& part) {
    for (std::size_t k = 1; k < lines.size(); ++k) {
      int x = 0, y = 0;
      if (lines[k].find(part) != std::string::npos &&
          std::sscanf(lines[k - 1].c_str(), "K %d %d", &x, &y) == 2) {
        return fig_point{static_cast<double>(x), static_cast<double>(y)};
      }
    }
    ADD_FAILURE() << part;
    return fig_point{};
  };
  const fig_point check = text_at(" 検討点 -0.500");
  const fig_point hydro = text_at(" 動水圧=   3.000kN/m\\U2 ");
  EXPECT_GE(std::fabs(check.x - hydro.x), 60.0) << check.x << " " << hydro.x;
}

// A value where the pressure is nil stands on the diagram's base line. A leader from there would
// run along its level across the diagram beside the sides that meet there: the label takes a stub
// at the values' column instead. Rows 3.5, 3.5 and a lone 3.5: the last layer (+2.5 to +2.0) ends
// at nil on the base (x 3140, y = (1 - 2.0) 550 + 2050 = 1500); the column starts at the widest
// point 3140 + 1700 = 4840, so the stub runs from 4870 to 4900, on the page (1500, 1030)-(1500,
// 1000).
TEST(SummaryFigure, NilValueOnTheBaseLineTakesAStub) {
  TempJobDir dir;
  GoganSik sik = sample(2);
  Doahvm& d = sik.points[0].cases[0].doahvm;
  d.rows.push_back(d.rows.front());
  const auto lines = soktz(sik, 0, 0, -0.5);
  EXPECT_TRUE(contains(lines, "L 1500 1030 1500 1000 0 2"));
  EXPECT_FALSE(contains(lines, line_from(3170.0, 1500.0)));  // no leader from the base
}

// A thin layer under a jump: 5.0 to 8.0 at +2.0, the next boundary 0.12 m (66 units) below. Every
// text keeps nearer what it labels than anything else of its kind, no text over another or struck
// through, every leader clear: the value below the jump does not stand on the next level, and the
// thin layer's numbers stand in their triangles.
TEST(SummaryFigure, ThinLayerUnderAJumpKeepsEveryLabelToItsOwn) {
  TempJobDir dir;
  GoganSik sik = sample(2);
  const auto row = [](double p, double h) {
    DoahvmRow r;
    r.p = p;
    r.h = h;
    return r;
  };
  sik.points[0].cases[0].doahvm.rows = {row(2.0, 1.0), row(5.0, 0.0), row(8.0, 0.12),
                                        row(8.5, 0.0)};
  soktz(sik, 0, 0, -0.5);
  EXPECT_EQ(check_figures().figures, 1);
}

TEST(SummaryFigure, WholePlatformAndEmptyDiagrams) {
  TempJobDir dir;
  GoganSik sik = sample(1);
  auto lines = soktz(sik, 1, 0, -1.0);
  expect_on_page(lines);
  EXPECT_FALSE(contains(lines, "検討点"));
  EXPECT_TRUE(contains(lines, "6.060kN"));
  EXPECT_EQ(lines_of(read_job_file("GOGN2110.PDT"))[0], "[常  時]外力及び棚重量    総括図");

  // No intensity at all: the structure alone, with the fixed diagram scale; no triangle numbers.
  for (DoahvmRow& r : sik.points[0].cases[0].doahvm.rows) r.p = 0.0;
  lines = soktz(sik, 0, 0, -0.5);
  expect_on_page(lines);
  EXPECT_FALSE(has_line(lines, "1"));
  EXPECT_TRUE(contains(lines, line_from(910.0, 950.0)));
}

TEST(BlockDivisionFigure, HalvesNumbersAndNote) {
  TempJobDir dir;
  GoganSik sik = sample(1);
  JijyuElement e;
  e.arm_x = -1.0;
  sik.points[0].buoyancy.elements = {e};
  write_blk_z_figure(RunInfo{}, sik.header, sik.superstructure, sik.points[0], 0);
  auto lines = lines_of(read_job_file("BLK_Z0.PZK"));
  expect_on_page(lines);
  std::vector<std::string> numbers;
  for (const std::string& l : lines) {
    if (l == "1" || l == "2") numbers.push_back(l);
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "1"}));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l[0] == 'L' && l.ends_with(" 2 2"); }));
  EXPECT_EQ(lines_of(read_job_file("GOGN1300.PDT"))[0], "        安定計算( -0.500m)分割図");
  EXPECT_EQ(lines_of(read_job_file("GOGN1300.PDT"))[2], "$R  60");

  sik.header.check_level[0] = 1.0;  // above R.W.L.: no buoyancy
  write_blk_z_figure(RunInfo{}, sik.header, sik.superstructure, sik.points[0], 0);
  lines = lines_of(read_job_file("BLK_Z0.PZK"));
  EXPECT_TRUE(has_line(lines, "（この検討面で浮力は作用しない）"));
  write_blk_z_figure(RunInfo{}, sik.header, sik.superstructure, sik.points[1], 1);
  EXPECT_EQ(lines_of(read_job_file("GOGN2300.PDT"))[0], "        外力及び棚重量    分割図");
  EXPECT_FALSE(contains(lines_of(read_job_file("BLK_Z1.PZK")), "検討点"));
}
