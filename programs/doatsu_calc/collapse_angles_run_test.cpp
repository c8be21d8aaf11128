// Whole runs of doatsu_calc: the collapse angles handed on in TNZITA.DAT, and the question when
// the sand collapse angle has no root.
#include <gtest/gtest.h>

#include <cmath>

#include "common/textfile.h"
#include "tests/doatsu_test_cal.h"
#include "tests/job_dir.h"

namespace {

TEST(DoatsuCalcRun, GroundSteeperThanFrictionAsksAboutTheCollapseAngle) {
  const std::string question = utf8(
      "waring (!)\n砂質土主働崩壊角計算式の√内が負の値になりました．\n\n"
      "        主働崩壊角を0.0として計算を続行しますか？");
  // Going on with 0.0 leaves the platform's collapse plane without an intersection with the
  // sheet pile: that run ends with its own message instead of dividing by tan 0.
  struct Case {
    const char* answer;
    const char* then;
  } const cases[] = {
      {"n\n", ""},
      {"y\n", "(ERROR)-棚版後部からの崩壊面の角度が0.0のため矢板との交点が計算できません."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TempJobDir dir;
    TestCal cal = relieving_platform_cal();
    cal.items[27] = "40.0";  // landside ground slope above φ = 30°
    write_cal_data_inf_file("QUAY");
    write_job_file("DOATSU.CAL", cal.text());
    const RunResult r = run_built("doatsu_calc", c.answer);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find(question), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(utf8(c.then)), std::string::npos) << r.err;
    EXPECT_FALSE(exists("DOATSU.SIK"));
  }
}

// Sand on both sides, both cases, no relieving-platform step: the collapse angles handed on are
// those of the critical Coulomb / Mononobe–Okabe wedge (φ 30°, δ 15°), found by a search over
// trial wedges outside this suite: 56.8598° at θ = 0, 37.8476° at θ = atan 0.30 = 16.7°
// (k' = 20/(20 − 10)·0.15 below the residual water level).
TEST(DoatsuCalcRun, CollapseAnglesOfBothCases) {
  TempJobDir dir;
  TestCal cal = relieving_platform_cal();
  cal.items[4] = "3";
  cal.items[33] = "1";
  write_cal_data_inf_file("QUAY");
  write_job_file("DOATSU.CAL", cal.text());
  const RunResult r = run_built("doatsu_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_job_file("TNZITA.DAT"),
            "2\n"
            "0.500000 -10.000000 56.900000 56.900000\n"
            "-10.000000 -30.000000 56.900000 56.900000\n"
            "2\n"
            "0.500000 -10.000000 37.800000 37.800000\n"
            "-10.000000 -30.000000 37.800000 37.800000\n");
}

// The collapse angle of soil with cohesion and friction by the modified Okabe formula, at a
// wall with a vertical back (ψ = 0) under level ground (β = 0), in degrees rounded to 0.1°.
double modified_okabe_deg(double phi_deg, double delta_deg, double theta, double ovb, double w,
                          double c) {
  const double pi = 3.141592653589793;
  const double phi = phi_deg * pi / 180.0;
  const double delta = delta_deg * pi / 180.0;
  const double a = std::sin(delta + theta);
  double cc = 0.0;
  double cs = 0.0;
  if (std::fabs(ovb + w) >= 0.0001) {
    const double weight = ovb / 2.0 + w;
    cc = 2.0 * c * std::cos(phi) * std::cos(delta) * std::cos(theta) / weight;
    cs = 2.0 * c * std::cos(phi) * std::sin(delta) * std::cos(theta) / weight;
  }
  const double b =
      std::cos(theta) * std::sin(phi + delta) - std::cos(delta) * std::sin(theta - phi) + cc;
  const double d =
      std::sin(theta) * std::sin(phi + delta) + std::sin(delta) * std::sin(theta - phi) - cs;
  const double mu = std::atan2(std::sqrt(b * b - a * a + d * d) * a + b * d, b * b - a * a);
  return std::round((phi - mu + pi / 2.0) / 2.0 * 180.0 / pi * 10.0) / 10.0;
}

// A modified-Okabe layer under the slab in the seismic case: its rows carry the angles their
// intensities use, so the method-2 plane crosses them and the trace of the tie-member sizing
// gets a real plane. The layer lies above the residual water level (k' = k = 0.15, θ = atan 0.15
// kept to 0.1°: 8.5°) and above the intersection (no platform load, no surcharge): Σγh is 0 at
// the slab and 2.5 · 18 = 45 at the layer bottom; c = 5.
TEST(DoatsuCalcRun, SeismicModifiedOkabeRowsHandTheirAnglesOn) {
  TempJobDir dir;
  TestCal cal = relieving_platform_cal();
  cal.items[4] = "3";
  cal.items[16] = "-3.0";
  cal.items[17] = "-3.0";
  cal.land = {TestLayer{.top = 3.0, .soil_kind = 2, .phi_deg = 30.0, .c0 = 5.0},
              TestLayer{.top = -2.0, .phi_deg = 30.0}};
  write_cal_data_inf_file("QUAY");
  write_job_file("DOATSU.CAL", cal.text());
  const RunResult r = run_built("doatsu_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<std::string> lines = lines_of(read_job_file("TNZITA.DAT"));
  const double theta = 8.5 * 3.141592653589793 / 180.0;
  const std::string expected =
      format("0.500000 -2.000000 %.6f %.6f", modified_okabe_deg(30.0, 15.0, theta, 0.0, 0.0, 5.0),
             modified_okabe_deg(30.0, 15.0, theta, 45.0, 0.0, 5.0));
  const int normal_rows = std::stoi(lines.at(0));
  EXPECT_EQ(lines.at(normal_rows + 2), expected);
  // In the normal case such a row takes the given angle of cohesive soil.
  EXPECT_EQ(lines.at(1), "0.500000 -2.000000 45.000000 45.000000");
}

}  // namespace
