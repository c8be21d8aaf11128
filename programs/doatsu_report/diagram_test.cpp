#include "diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/frame.h"
#include "diagram_water_levels.h"
#include "tests/job_dir.h"

namespace {

EarthPressureRow row(double top, double bottom, double p_top, double p_bottom, double pw_top = 0.0,
                     double pw_bottom = 0.0) {
  EarthPressureRow r;
  r.r[0][3] = top;
  r.r[0][4] = bottom;
  r.r[5][2] = p_top;
  r.r[5][3] = p_bottom;
  r.r[5][4] = pw_top;
  r.r[5][5] = pw_bottom;
  return r;
}

// Platform bottom 0.0, front water -2.0, residual water -1.0, pw 10; active pressure 0-20 and
// 15-30 (with water 0-10, 10) in two layers to -10.0; passive 0-60 from the sea bottom -5.0.
struct HandCase {
  DoatsuSikHeader header;
  EarthPressureSide active;
  EarthPressureSide passive;
  HandCase() {
    header.slab_bottom_level = 0.0;
    header.front_water_level = -2.0;
    header.residual_water_level = -1.0;
    header.pw0 = 10.0;
    active.rows = {row(0, -5, 0, 20, 0, 10), row(-5, -10, 15, 30, 10, 10)};
    passive.rows = {row(-5, -10, 0, 60)};
  }
  std::string draw(int case_index = 0) {
    TempJobDir dir;
    TextWriter page;
    page.create_or_fatal("P.PDT");
    draw_doatu_z(page, case_index, header, active, passive);
    page.close();
    placement = read_job_file("P.PDT");
    return read_job_file(format("DOATU_Z%d.PZK", case_index));
  }
  std::string placement;
};

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(DrawDoatuZ, HandCheckedCaseLandsWhereTheScaleRulePutsIt) {
  HandCase c;
  const std::string fig = c.draw();
  // Scale rule: intensities span 40 (active 30 + 10) down to -60 (passive), levels 0 to -10.
  const double scale_p = 3540.0 / 100.0;
  const double scale_z = 2900.0 / 10.0;
  const double u = (100.0 - 10.0) * scale_p;  // room of the earth-pressure diagram
  const double earth_x = 100 + 630 + u / 2;   // centred on (30 + -60) / 2 = -15
  const double water_x = 100 + 630 + u + 660 + 10.0 * scale_p / 2;  // centred on pw / 2
  auto x_of = [&](double p) { return earth_x + (p + 15.0) * scale_p; };
  auto wx_of = [&](double p) { return water_x + (p - 5.0) * scale_p; };
  auto y_of = [&](double z) { return 2050 + (-5.0 - z) * scale_z; };
  // Sideways: drawing (x, y) is page (y, 5900 - x).
  auto line = [](double x1, double y1, double x2, double y2) {
    return format("L %4d %4d %4d %4d 0 2\n", int(std::lround(y1)), int(std::lround(5900 - x1)),
                  int(std::lround(y2)), int(std::lround(5900 - x2)));
  };
  EXPECT_EQ(fig.substr(0, fig.find("L ", fig.find("L ") + 1)),
            "DOATU_Z0.PZK  土圧・残留水圧図[常  時]\n46 65\n"
            "Q    0 5900 3900    0 0 3\n"
            "L  300 5900  300    0 0 3\n"
            "K  225 5800  150  150 90 3\n（土圧・残留水圧図）［常　時］\n");
  EXPECT_EQ(line(x_of(0), y_of(0), x_of(0), y_of(-10)), "L  600 3046 3500 3046 0 2\n");
  EXPECT_TRUE(has(fig, line(x_of(0), y_of(0), x_of(0), y_of(-10)))) << fig;  // wall
  // The largest active pressure reaches the right edge of its room, the passive the left.
  EXPECT_EQ(int(std::lround(x_of(30))), 100 + 630 + int(u));
  EXPECT_TRUE(has(fig, line(x_of(0), y_of(-10), x_of(30), y_of(-10))));
  EXPECT_EQ(int(std::lround(x_of(-60))), 730);
  EXPECT_TRUE(has(fig, line(x_of(0), y_of(-10), x_of(-60), y_of(-10))));
  EXPECT_TRUE(has(fig, line(x_of(15), y_of(-5), x_of(30), y_of(-10))));
  // Water diagram: the front water line C-D and the bottom E-F.
  EXPECT_TRUE(has(fig, line(wx_of(0), y_of(-2), wx_of(10), y_of(-2))));
  EXPECT_TRUE(has(fig, line(wx_of(0), y_of(-10), wx_of(10), y_of(-10))));
  // Level labels at drawing x 5440 + 90, text 15 above the level: the sea bottom, the water.
  EXPECT_TRUE(has(
      fig, format("K %4d  370   60   60   90 2\n  -5.000 \n", int(std::lround(y_of(-5) - 15)))));
  EXPECT_TRUE(has(
      fig, format("K %4d  370   60   60   90 2\n  -2.000 \n", int(std::lround(y_of(-2) - 15)))));
  EXPECT_TRUE(has(fig, "\n pa=  30.000kN/m\\U2 \n"));
  EXPECT_TRUE(has(fig, "\n pp=  60.000kN/m\\U2 \n"));
  EXPECT_TRUE(has(fig, "\n pw=10.000kN/m\\U2 \n"));
  EXPECT_EQ(c.placement, "$1                  DOATU_Z0.PZK\n");
}

TEST(DrawDoatuZ, NoResidualWaterDrawsNoWaterDiagram) {
  HandCase c;
  c.header.pw0 = 0.0;
  const std::string fig = c.draw(1);
  EXPECT_TRUE(has(fig, "DOATU_Z1.PZK  土圧・残留水圧図[地震時]\n"));
  EXPECT_FALSE(has(fig, "（残留水圧図）"));
  EXPECT_FALSE(has(fig, "pw="));
}

TEST(DoatuZScale, NothingToSpanIsFatal) {
  struct Case {
    std::function<void(HandCase&)> change;
    std::string message;
  };
  const std::string where = "\n(ERROR)-DOATSU.SIK を確かめてください.";
  const std::string x = "(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました." + where;
  const std::string y = "(ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました." + where;
  const Case cases[] = {
      {[](HandCase& c) {
         c.active.rows = {row(0, -10, 5, 5)};
         c.passive.rows = {row(-5, -10, -5, -5)};
       },
       x},
      {[](HandCase& c) { c.active.s3 = c.passive.s3 = 5; }, x},  // no row drawn
      {[](HandCase& c) { c.header.slab_bottom_level = -10.0; }, y},
  };
  for (const Case& t : cases) {
    HandCase c;
    t.change(c);
    figure_scale scale;
    doatu_z_centres centres;
    try {
      doatu_z_scale(c.header, c.active, c.passive, scale, centres);
      ADD_FAILURE() << t.message;
    } catch (const FatalError& e) {
      EXPECT_EQ(e.message, t.message);
    }
  }
}

TEST(MergeLevels, TakesEachSideOnlyWhileItHasLevels) {
  struct Case {
    std::vector<level_span> active, passive;
    std::vector<double> want;
  };
  const Case cases[] = {
      {{{0, -5}, {-5, -10}}, {{-5, -10}}, {0, -5, -10}},
      {{{0, -5}, {-5, -10}}, {{-5, -12}}, {0, -5, -10, -12}},  // active used up first
      {{{0, -5}, {-5, -15}}, {{-5, -10}}, {0, -5, -10, -15}},  // passive used up first
      {{{3, -5}}, {}, {3, -5}},
      {{}, {{-5, -10}}, {-5, -10}},
      {{{0, 0}, {0, -5}}, {}, {0, 0, -5}},  // a layer of no thickness ends too
  };
  for (const Case& t : cases) EXPECT_EQ(merge_levels(t.active, t.passive), t.want);
}

TEST(InsertWaterLevel, IntoTheFirstGapThatHoldsIt) {
  std::vector<double> levels{0, -5, -10};
  insert_water_level(levels, -2);
  EXPECT_EQ(levels, (std::vector<double>{0, -2, -5, -10}));
  for (double on_or_outside : {-5.0, 1.0, -11.0}) {
    std::vector<double> same{0, -5, -10};
    insert_water_level(same, on_or_outside);
    EXPECT_EQ(same.size(), 3u) << on_or_outside;
  }
}

TEST(ActiveLevelList, SplitsAtThePositiveLevelAndStartsAtTheFirstPrintedRow) {
  EarthPressureSide active;
  active.rows = {row(2, 0, 0, 0), row(0, -5, -3, 12), row(-5, -10, 12, 20)};
  active.rows[0].r[8] = {1, 1.0};  // row 0 turns positive at 1.0
  active.s3 = 1;
  int first = -1;
  const std::vector<level_span> list = active_level_list(active, first);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].bottom, 1.0);
  EXPECT_EQ(list[1].top, 1.0);
  EXPECT_EQ(first, 2);  // the entry of row 1, not entry 1
  EXPECT_EQ(list[first].top, 0.0);
  // A wall without relieving platform (S.3 = 0) starts at the ground surface row S.2.
  active.s3 = 0;
  active.s2 = 1;
  active_level_list(active, first);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(rows_drawn(active).first, 1);
}

}  // namespace
