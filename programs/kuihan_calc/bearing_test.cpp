// Bearing capacity and negative skin friction, computed again in each test from the segments.
#include "bearing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/frame.h"
#include "pile_test_numbers.h"
#include "tip_check.h"

namespace {

// Rounds expected values to one decimal as the capacities are, so that they can be compared
// exactly.
double r1(double v) {
  return std::round(v * 10.0) / 10.0;
}

Segment segment(double length, double n, double c, int flag) {
  Segment s;
  s.length = length;
  s.n = n;
  s.cohesion = c;
  s.layer_flag = flag;
  return s;
}

KuihanCal driven_cal() {
  KuihanCal cal;
  cal.driving_method = 1;
  cal.bearing_real = 10.0;  // γw
  return cal;
}

// The length of 20.5 equals the segments of `driven_record` together: 5.0 + 8.0 + 7.5.
BearingInput input(double n, int seismic = 0) {
  BearingInput in;
  in.seismic = seismic;
  in.d = 0.8;
  in.t = 0.012;
  in.t2 = 0.012;
  in.sigma_ta = 140000.0;
  in.n = n;
  in.length = 20.5;
  in.water_depth = 2.0;
  in.tip_values = {30.0, 40.0};
  return in;
}

// Sand, a flagged clay above the limit of 100, and a bearing sand. `rule_switch` is left at its
// default, so the negative friction comes from the soil values rather than from input ones.
Bearing driven_record() {
  Bearing b;
  b.segments = {segment(5.0, 10.0, 0.0, 0), segment(8.0, 0.0, 150.0, 1),
                segment(7.5, 40.0, 0.0, 2)};
  return b;
}

// Friction is (700 + 800) · 2.513 = 3769.5 and the tip 10500 · 0.503 = 5281.5, so Ru = 9051.0 and
// Ra = 3620.4 in the ordinary case. Only the safety factor differs in the seismic one.
TEST(DrivenPile, PushedBySegmentsAndTip) {
  const double u = r3(M_PI * 0.8);
  const double ap = r3(M_PI * 0.64 / 4.0);
  for (int seismic : {0, 1}) {
    Bearing b = driven_record();
    std::array<double, 15> neg{};
    uckm_bearing(input(900.0, seismic), driven_cal(), b, neg);
    EXPECT_DOUBLE_EQ(b.n_mean, 35.0);
    EXPECT_DOUBLE_EQ(b.qd, 10500.0);
    EXPECT_DOUBLE_EQ(b.segments[1].cohesion, 100.0);  // 150 counts as 100
    EXPECT_DOUBLE_EQ(b.sum_s, 2.0 * 10.0 * 5.0 + 2.0 * 40.0 * 7.5);
    EXPECT_DOUBLE_EQ(b.sum_c, 100.0 * 8.0);
    const double ru = r1((700.0 + 800.0) * u + 10500.0 * ap);
    EXPECT_DOUBLE_EQ(b.ru, ru);
    EXPECT_DOUBLE_EQ(b.ra, r1(ru / (seismic ? 1.5 : 2.5)));
    // Negative friction of the flagged clay with its cohesion as given.
    EXPECT_DOUBLE_EQ(b.pnf, r1(150.0 * 8.0 * u));
    EXPECT_DOUBLE_EQ(b.ru_layer, r1(2.0 * 40.0 * 7.5 * u + 35.0 * 300.0 * ap));
    EXPECT_DOUBLE_EQ(neg[3], r1(b.ru_layer / 1.2 - b.pnf));
  }
}

TEST(DrivenPile, PulledInTheSeismicCase) {
  Bearing b = driven_record();
  std::array<double, 15> neg{};
  uckm_bearing(input(-300.0, 1), driven_cal(), b, neg);
  const double u = r3(M_PI * 0.8);
  // 0.776 is the inner diameter, 0.8 - 2 · 0.012.
  const double a = r3(M_PI / 4.0 * (0.64 - 0.776 * 0.776));
  EXPECT_EQ(b.pull_out, 1);
  EXPECT_DOUBLE_EQ(b.fs, 2.5);
  const double w = r3((20.5 * 77.0 - 10.0 * 18.5) * a);  // submerged below the water depth 2
  EXPECT_DOUBLE_EQ(b.w, w);
  EXPECT_DOUBLE_EQ(b.resistance, r1(1500.0 * u));
  EXPECT_DOUBLE_EQ(b.ra, r1(b.resistance / 2.5 + w));
}

TEST(DrivenPile, WaterAndTwoSections) {
  const double a = r3(M_PI / 4.0 * (0.64 - 0.776 * 0.776));
  // The thinner lower section, 0.010, has an inner diameter of 0.78.
  const double a2 = r3(M_PI / 4.0 * (0.64 - 0.78 * 0.78));
  // Water above the head: the whole pile is submerged.
  BearingInput above = input(900.0);
  above.water_depth = -0.17;
  Bearing b = driven_record();
  std::array<double, 15> neg{};
  uckm_bearing(above, driven_cal(), b, neg);
  EXPECT_DOUBLE_EQ(b.submerged, 20.5);
  EXPECT_DOUBLE_EQ(b.w, r3((20.5 * 77.0 - 10.0 * 20.5) * a));
  // Two sections, the water below the connection (Lu 1.5 above d 2.0): W2 loses γw over X only.
  BearingInput two = input(900.0);
  two.two_section = 1;
  two.t2 = 0.010;
  two.lu = 1.5;
  Bearing c = driven_record();
  uckm_bearing(two, driven_cal(), c, neg);
  EXPECT_DOUBLE_EQ(c.w1, r3(1.5 * 77.0 * a));
  // The lower section is 20.5 - 1.5 = 19.0 long, but only the 18.5 below the water lose weight.
  EXPECT_DOUBLE_EQ(c.w2, r3((19.0 * 77.0 - 10.0 * 18.5) * a2));
  // The connection below the water.
  two.lu = 8.0;
  Bearing e = driven_record();
  uckm_bearing(two, driven_cal(), e, neg);
  // The upper section reaches 8.0 - 2.0 = 6.0 into the water; the remaining 12.5 of the pile are
  // wholly submerged.
  EXPECT_DOUBLE_EQ(e.w1, r3((8.0 * 77.0 - 6.0 * 10.0) * a));
  EXPECT_DOUBLE_EQ(e.w2, r3((12.5 * 77.0 - 10.0 * 12.5) * a2));
  EXPECT_DOUBLE_EQ(e.w, e.w1 + e.w2);
}

// Without a segment flagged 1 there is no negative friction, and the margin is the whole Ru / 1.2.
// The clay tip gives 8 · 60 = 480 and ignores the tip values in the input.
TEST(DrivenPile, NoFlaggedLayerAndTipInClay) {
  Bearing b;
  b.segments = {segment(5.0, 10.0, 0.0, 0), segment(15.5, 0.0, 60.0, 2)};
  std::array<double, 15> neg{};
  uckm_bearing(input(900.0), driven_cal(), b, neg);
  EXPECT_DOUBLE_EQ(b.pnf, 0.0);
  EXPECT_DOUBLE_EQ(neg[3], r1(b.ru_layer / 1.2));
  EXPECT_EQ(b.tip_in_clay, 1);
  EXPECT_DOUBLE_EQ(b.qd, 8.0 * 60.0);
  const double u = r3(M_PI * 0.8);
  const double ap = r3(M_PI * 0.64 / 4.0);
  EXPECT_DOUBLE_EQ(b.ru_layer, r1(60.0 * 15.5 * u + 60.0 * 8.0 * ap));
}

// `a` and `b` are the two tip values and `qd` the tip resistance expected from them.
struct TipResistanceCase {
  int driving;
  int sri;
  double a;
  double b;
  double qd;
};

TEST(InnerExcavation, TipResistanceByMethod) {
  const TipResistanceCase cases[] = {
      {2, 1, 8.0, 40.0, 300.0 * 40.0},  // a over 5 counts 5
      {2, 2, 60.0, 100.0, 7500.0},      // a over 50 counts 50
      {2, 3, 20.0, 100.0, 4000.0},
      {2, 4, 0.0, 100.0, 3000.0},
      {2, 5, 700.0, 100.0, 2100.0},
      {2, 6, 0.0, 100.0, 5000.0},
      {3, 0, 1.25, 40.0, 200.0 * 1.25 * 40.0},
  };
  for (const TipResistanceCase& c : cases) {
    // A new calculation setup and record for each case, since the routine adds its sums to the
    // record it is given.
    KuihanCal cal = driven_cal();
    cal.driving_method = c.driving;
    cal.nkbr_sri = c.sri;
    Bearing b;
    b.segments = {segment(5.0, 10.0, 0.0, 0), segment(15.5, 30.0, 0.0, 2)};
    BearingInput in = input(900.0);
    in.tip_values = {c.a, c.b};
    std::array<double, 15> neg{};
    stnkbrra(in, cal, b, neg);
    EXPECT_DOUBLE_EQ(b.qd, c.qd) << c.driving << " " << c.sri;
    const double u = r3(M_PI * 0.8);
    const double ap = r3(M_PI * 0.64 / 4.0);
    // Both segments are sand, so only the sand factor shows: 515 · u, doubled for the embedded
    // pile.
    const double factor = c.driving == 3 ? 2.0 : 1.0;  // friction-rule switch 0
    EXPECT_DOUBLE_EQ(b.ru, r1(factor * (10.0 * 5.0 + 30.0 * 15.5) * u + c.qd * ap));
    // The embedded pile alone loses its weight from the allowable load.
    const double ra = c.driving == 3 ? b.ru / 2.5 - b.w : b.ru / 2.5;
    EXPECT_DOUBLE_EQ(b.ra, r1(ra));
  }
}

TEST(InnerExcavation, EmbeddedPileClampsItsClayValues) {
  KuihanCal cal = driven_cal();
  cal.driving_method = 3;
  EXPECT_DOUBLE_EQ(clamp_bearing_input(0.3, cal), 0.5);
  EXPECT_DOUBLE_EQ(clamp_bearing_input(6.0, cal), 4.0);
  // With the standard switch at 1 an embedded pile falls back to the plain upper limit of 100, so
  // 6.0 passes unchanged.
  cal.standard_switch = 1;
  EXPECT_DOUBLE_EQ(clamp_bearing_input(6.0, cal), 6.0);
  EXPECT_DOUBLE_EQ(clamp_bearing_input(150.0, cal), 100.0);
  // qd 0 pushed is refused.
  cal.standard_switch = 0;
  Bearing b;
  b.segments = {segment(20.5, 30.0, 0.0, 2)};
  BearingInput in = input(900.0);
  // A first tip value of 0 makes qd = 200 · 0 · 40 = 0, which has to stop the run for a pushed
  // pile.
  in.tip_values = {0.0, 40.0};
  std::array<double, 15> neg{};
  try {
    stnkbrra(in, cal, b, neg);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("杭の極限支持力 Ru が不正です"), std::string::npos);
  }
}

// The segments meet a sloped bearing layer where the tip check does, from the protrusion down.
TEST(PileLayerSegments, FromTheProtrusionToTheTip) {
  KuihanCal cal = driven_cal();
  cal.slope_deg = 5.0;
  cal.qu_x = 80.0;
  PileSoil soil;
  SoilLayer sand;
  sand.n_value = 10.0;
  // Copied from the sand with its N of 10, so the check for N = 0 at the end shows that a clay
  // segment does not take it over.
  SoilLayer clay = sand;
  clay.top = 4.5;
  clay.c0 = 30.0;
  clay.c_grad = 2.0;
  clay.layer_flag = 1;
  SoilLayer bearing = sand;
  bearing.top = 12.5;
  bearing.n_value = 50.0;
  bearing.layer_flag = 2;
  soil.column.layers = {sand, clay, bearing};
  soil.column.bottom = 30.0;
  soil.column.layers[0].thickness = 4.5;
  soil.column.layers[1].thickness = 8.0;
  soil.column.layers[2].thickness = 17.5;
  // Agrees with the top of the third layer, 12.5, which the sloped bearing line is measured from.
  soil.bearing_top = 12.5;
  PileRow pile;
  pile.input_x = 4.0;
  pile.x = -7.0;        // the arm: not the bearing layer's reference
  pile.batter = -10.0;  // input +10: the toe lies landward
  pile.length = 21.0;
  const std::vector<Segment> s = pile_layer_segments(pile, 3.0, soil, cal);
  ASSERT_EQ(s.size(), 3u);
  const double c = std::cos(10.0 * M_PI / 180.0);
  // The first layer is 4.5 / cos 10° ≈ 4.569 along the pile, less the 3.0 that stand free.
  EXPECT_NEAR(s[0].length, 4.5 / c - 3.0, 1e-9);
  double along = 0.0;
  ASSERT_TRUE(distance_to_bearing_line(pile, 12.5, 5.0, along));
  // The two upper segments together have to end where the tip check puts the bearing line.
  EXPECT_NEAR(3.0 + s[0].length + s[1].length, along, 1e-9);
  // The bearing layer goes on below the tip, so its segment is cut at the pile length of 21.0.
  EXPECT_NEAR(3.0 + s[0].length + s[1].length + s[2].length, 21.0, 1e-9);
  // The clay's mean cohesion between its ends (depths along the pile times cos θ).
  const double top = 4.5, bottom = along * c;
  // The final 0.0 is the reference depth of the cohesion, left at its default in the setup.
  EXPECT_NEAR(s[1].cohesion, 30.0 + 2.0 * ((top + bottom) / 2.0 - 0.0), 1e-9);
  EXPECT_DOUBLE_EQ(s[1].n, 0.0);
  EXPECT_EQ(s[1].layer_flag, 1);
}

}  // namespace
