#include "formulas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "calc_testing.h"
#include "common/frame.h"
#include "common/rounding.h"

namespace {

double to_deg(double rad) {
  return rad * 180.0 / M_PI;
}

// Runs `body` with `answer` as standard input (the scripted reply to a box).
void answering(const char* answer, const std::function<void()>& body) {
  std::FILE* f = std::tmpfile();
  std::fputs(answer, f);
  std::rewind(f);
  const int saved = dup(0);
  dup2(fileno(f), 0);
  struct Restore {
    int saved;
    std::FILE* f;
    ~Restore() {
      dup2(saved, 0);
      close(saved);
      std::fclose(f);
    }
  } restore{saved, f};
  body();
}

// The plane angle in (lo, hi) where f is largest (sign 1) or smallest (sign -1), by golden section.
double extremum(const std::function<double(double)>& f, double lo, double hi, int sign) {
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  while (hi - lo > 1e-12) {
    const double a = hi - g * (hi - lo);
    const double b = lo + g * (hi - lo);
    if (sign * f(a) > sign * f(b)) {
      hi = b;
    } else {
      lo = a;
    }
  }
  return (lo + hi) / 2.0;
}

// Trial wedges behind a vertical wall under level ground: thrust per ½γH² on a plane at
// `alpha` from the horizontal, wall friction `delta` (magnitude), seismic angle `theta`.
double active_wedge(double alpha, double phi, double delta, double theta) {
  return std::sin(alpha - phi + theta) / std::tan(alpha) /
         (std::cos(theta) * std::cos(alpha - phi - delta));
}
double passive_wedge(double alpha, double phi, double delta, double theta) {
  return std::sin(alpha + phi - theta) / std::tan(alpha) /
         (std::cos(theta) * std::cos(alpha + phi + delta));
}

TEST(SandFormulas, NormalCaseWithoutFrictionIsRankine) {
  for (double phi_deg : {20.0, 28.0, 30.0, 35.0, 40.0}) {
    SCOPED_TRACE(phi_deg);
    const double phi = deg(phi_deg);
    const double t = std::tan(deg(45.0 - phi_deg / 2.0));
    EXPECT_DOUBLE_EQ(ka_horizontal(0, phi, 0, 0, 0), round_dec(t * t, 4));
    const double tp = std::tan(deg(45.0 + phi_deg / 2.0));
    EXPECT_DOUBLE_EQ(kp_horizontal(0, phi, 0, 0, 0), round_dec(tp * tp, 4));
    EXPECT_NEAR(to_deg(sand_collapse_angle(0, phi, 0, 0, 0, kActiveSide)), 45.0 + phi_deg / 2.0,
                1e-9);
    EXPECT_NEAR(to_deg(sand_collapse_angle(0, phi, 0, 0, 0, kPassiveSide)), 45.0 - phi_deg / 2.0,
                1e-9);
  }
}

TEST(SandFormulas, CoulombWithWallFriction) {
  const double phi = deg(30.0);
  const double delta = deg(15.0);
  EXPECT_DOUBLE_EQ(ka_horizontal(0, phi, delta, 0, 0), 0.2911);
  // Passive rows hold the wall friction with the sign turned.
  EXPECT_DOUBLE_EQ(kp_horizontal(0, phi, -delta, 0, 0), 4.8069);
  const double zeta = sand_collapse_angle(0, phi, delta, 0, 0, kActiveSide);
  EXPECT_NEAR(to_deg(zeta), 56.86, 0.005);
}

// The coefficients and collapse angles are the extreme trial wedges (Coulomb, Mononobe-Okabe).
TEST(SandFormulas, AgreeWithTheCriticalTrialWedge) {
  const double phi = deg(30.0);
  const double delta = deg(15.0);
  // k' = 0.15 with θ rounded to 0.1° as the calculation uses it.
  const double theta_mo = deg(round_dec(to_deg(std::atan(0.15)), 1));
  ASSERT_NEAR(to_deg(theta_mo), 8.5, 1e-12);
  for (double theta : {0.0, theta_mo}) {
    SCOPED_TRACE(theta);
    auto active = [&](double a) { return active_wedge(a, phi, delta, theta); };
    const double a_crit = extremum(active, deg(35), deg(85), 1);
    EXPECT_NEAR(sand_collapse_angle(0, phi, delta, 0, theta, kActiveSide), a_crit, 1e-7);
    EXPECT_DOUBLE_EQ(ka_horizontal(0, phi, delta, 0, theta),
                     round_dec(std::cos(delta) * active(a_crit), 4));

    auto passive = [&](double a) { return passive_wedge(a, phi, delta, theta); };
    const double p_crit = extremum(passive, deg(5), deg(44), -1);
    EXPECT_NEAR(sand_collapse_angle(0, phi, -delta, 0, theta, kPassiveSide), p_crit, 1e-7);
    EXPECT_DOUBLE_EQ(kp_horizontal(0, phi, -delta, 0, theta),
                     round_dec(std::cos(delta) * passive(p_crit), 4));
  }
}

TEST(SandFormulas, SeismicCoefficientIsMononobeOkabe) {
  const double phi = deg(32.0);
  const double delta = deg(16.0);
  const double beta = deg(5.0);
  const double psi = deg(3.0);
  const double theta = deg(8.5);
  // Textbook form with the wall inclination ψ and the ground slope β.
  const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi - beta - theta) /
                                (std::cos(delta + psi + theta) * std::cos(psi - beta)));
  const double kae = std::pow(std::cos(phi - theta - psi), 2) /
                     (std::cos(theta) * std::pow(std::cos(psi), 2) * std::cos(delta + psi + theta) *
                      std::pow(1 + root, 2));
  EXPECT_DOUBLE_EQ(ka_horizontal(beta, phi, delta, psi, theta),
                   round_dec(kae * std::cos(delta + psi), 4));
}

TEST(SandFormulas, IntensityIsHorizontalAndTakesTheSurchargeAlongTheSlope) {
  EXPECT_DOUBLE_EQ(pressure_intensity(0.2911, 100.0, 10.0, deg(15), 0, 0), 32.021);
  const double psi = deg(5);
  const double beta = deg(10);
  EXPECT_DOUBLE_EQ(pressure_intensity(0.3, 50.0, 20.0, 0, psi, beta),
                   round_dec(0.3 * (50.0 + 20.0 * std::cos(psi) / std::cos(psi - beta)), 3));
}

TEST(SandFormulas, NegativeRootArgumentAsksAndYesTakesTheSubstitute) {
  const double phi = deg(30.0);
  const double steep = deg(40.0);  // ground steeper than φ: no real root
  answering("y\n", [&] { EXPECT_EQ(sand_collapse_angle(steep, phi, 0, 0, 0, kActiveSide), 0.0); });
  answering("yes\n",
            [&] { EXPECT_EQ(sand_collapse_angle(-steep, phi, 0, 0, 0, kPassiveSide), 0.0); });
  // Coefficients go on with the root taken as 0: cos²φ / cos 0.
  const double cos2 = std::pow(std::cos(phi), 2);
  answering("y\n",
            [&] { EXPECT_DOUBLE_EQ(ka_horizontal(steep, phi, 0, 0, 0), round_dec(cos2, 4)); });
  answering("y\n",
            [&] { EXPECT_DOUBLE_EQ(kp_horizontal(-steep, phi, 0, 0, 0), round_dec(cos2, 4)); });
}

TEST(SandFormulas, NegativeRootArgumentAnsweredNoEndsTheRun) {
  const double phi = deg(30.0);
  const double steep = deg(40.0);
  const std::function<void()> calls[] = {
      [&] { sand_collapse_angle(steep, phi, 0, 0, 0, kActiveSide); },
      [&] { sand_collapse_angle(-steep, phi, 0, 0, 0, kPassiveSide); },
      [&] { ka_horizontal(steep, phi, 0, 0, 0); },
      [&] { kp_horizontal(-steep, phi, 0, 0, 0); },
  };
  for (const auto& call : calls) {
    answering("n\n", [&] {
      try {
        call();
        ADD_FAILURE() << "the run went on";
      } catch (const FatalError& e) {
        EXPECT_EQ(e.show, FatalError::Show::none);
      }
    });
  }
}

// Geometries where a divisor of the formulas vanishes end the run instead of giving inf/NaN.
TEST(SandFormulas, VanishingDivisorIsFatal) {
  const std::function<void()> calls[] = {
      // φ = β + θ: the slope term of the root argument vanishes.
      [] { sand_collapse_angle(0, 0, 0, 0, 0, kActiveSide); },
      // φ + δ + ψ − β = 90°.
      [] { sand_collapse_angle(0, deg(45), deg(45), 0, 0, kActiveSide); },
      // Passive root argument 1: (1 − √R)² = 0.
      [] { kp_horizontal(0, deg(45), deg(-45), 0, 0); },
      // Wall back at 90°.
      [] { ka_horizontal(0, deg(30), 0, deg(90), 0); },
      [] { pressure_intensity(0.3, 10, 10, 0, deg(90), 0); },
  };
  for (const auto& call : calls) {
    EXPECT_THROW(call(), FatalError);
  }
}

// Total thrust per H on a cohesive wedge at ζ (standard method): (Σγh/2 + w)(1 + tanθ cotζ) −
// c/(sinζ cosζ).
double clay_wedge(double zeta, double ovb, double w, double c, double theta) {
  return (ovb / 2 + w) * (1 + std::tan(theta) / std::tan(zeta)) -
         c / (std::sin(zeta) * std::cos(zeta));
}

TEST(ClayCollapseAngle, StandardMethodIsTheCriticalWedge) {
  const double theta = deg(11.3);
  const double zeta = clay_collapse_angle_seismic(0, -3, 60.0, 10.0, 40.0, theta, 0, 1, 0.0);
  const double crit = extremum([&](double z) { return clay_wedge(z, 60.0, 10.0, 40.0, theta); },
                               deg(1), deg(89), 1);
  EXPECT_NEAR(zeta, crit, 1e-7);
  EXPECT_NEAR(to_deg(clay_collapse_angle_seismic(0, 0, 60.0, 10.0, 40.0, 0, 0, 1, 0.0)), 45.0,
              1e-12);
}

TEST(ClayCollapseAngle, OkabeFormula) {
  const double theta = deg(11.3);
  const double q = 70.0;
  const double c = 20.0;
  // 2ζ = 90° − atan(s/√(t² − s²)) means cos 2ζ = s / t.
  const double s = std::sin(theta);
  const double t = s + 2 * c * std::cos(theta) / q;
  EXPECT_NEAR(clay_collapse_angle_seismic(0, 0, 60.0, 10.0, c, theta, 1, 0, 0.0),
              std::acos(s / t) / 2, 1e-12);
  EXPECT_NEAR(to_deg(clay_collapse_angle_seismic(0, 0, 60.0, 10.0, c, 0, 1, 0, 0.0)), 45.0, 1e-12);
}

TEST(ClayCollapseAngle, SpecialCases) {
  // No cohesion: −1.0 by either method, no division by zero.
  EXPECT_EQ(clay_collapse_angle_seismic(0, 0, 50.0, 0.0, 0.0, deg(8.5), 0, 1, 30.0), -1.0);
  EXPECT_EQ(clay_collapse_angle_seismic(0, 0, 0.0, 0.0, 0.0, deg(8.5), 1, 1, 30.0), -1.0);
  // Mode 3 takes the given angle whatever c and θ are.
  EXPECT_DOUBLE_EQ(clay_collapse_angle_seismic(0, 0, 50.0, 0.0, 0.0, deg(8.5), 0, 3, 30.0),
                   deg(30.0));
  // No root: the negative root argument itself.
  const double theta = deg(20);
  EXPECT_DOUBLE_EQ(clay_collapse_angle_seismic(0, 0, 200.0, 10.0, 5.0, theta, 0, 1, 0.0),
                   1.0 - std::tan(theta) * 220.0 / 10.0);
  // Okabe with nothing above the point divides by zero: fatal.
  EXPECT_THROW(clay_collapse_angle_seismic(0, 0, 0.0, 0.0, 5.0, theta, 1, 1, 0.0), FatalError);
}

TEST(ClayCollapseAngle, NegativeRootShowsTheInformationBoxWhenAsked) {
  testing::internal::CaptureStderr();
  clay_collapse_angle_seismic(1, -4.5, 200.0, 10.0, 5.0, deg(20), 0, 1, 0.0);
  clay_collapse_angle_seismic(0, -4.5, 200.0, 10.0, 5.0, deg(20), 0, 1, 0.0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(to_utf8("（地震時）粘性土崩壊角計算")), std::string::npos);
  EXPECT_NE(err.find(to_utf8("【土層 -4.500m】")), std::string::npos);
  EXPECT_EQ(err.find(to_utf8("【土層"), err.find(to_utf8("【土層")) + 1), std::string::npos);
}

struct ClayCase {
  const char* what;
  int current_case;
  double depth;
  int at_bottom;
  int mode;  // normal_mode in the normal case, seismic_mode in the seismic case
  int band_option;
  double zeta_deg;
  double cohesion_factor;
  double adopted, formula, k_value;
};

TEST(ClayIntensity, AdoptionAndFormulaChoice) {
  // q = Σγh + w = 80 + 20 = 100, c = 30, K = 0.5: q − 2c = 40, K·q = 50; θ = 0 below.
  const double m = kNotEvaluated;
  const ClayCase cases[] = {
      {"normal: larger", 0, 5.0, 0, 0, 1, 45, 1, 50, 40, 50},
      {"normal: formula only", 0, 5.0, 0, 1, 1, 45, 1, 40, 40, m},
      {"normal: K only", 0, 5.0, 0, 2, 1, 45, 1, 50, m, 50},
      {"seismic 45°, θ 0: q − 2c", 1, 5.0, 0, 2, 2, 45, 1, 40, 40, m},
      {"seismic without cohesion term: q", 1, 5.0, 0, 2, 2, 45, 0, 100, 100, m},
      {"seismic 60°: q − c/(sin cos)", 1, 5.0, 0, 2, 2, 60, 1,
       round_dec(100 - 30 / (std::sin(deg(60)) * std::cos(deg(60))), 3),
       round_dec(100 - 30 / (std::sin(deg(60)) * std::cos(deg(60))), 3), m},
      {"seismic larger", 1, 5.0, 0, 1, 2, 60, 1, 50,
       round_dec(100 - 30 / (std::sin(deg(60)) * std::cos(deg(60))), 3), 50},
      {"seismic K only", 1, 5.0, 0, 3, 2, 60, 1, 50, m, 50},
      // The normal formula from 10 m below the sea bottom, and at a row bottom inside the band
      // with band options 1 and 4.
      {"seismic 10 m down", 1, 10.0, 0, 2, 2, 60, 1, 40, 40, m},
      {"seismic bottom, option 1", 1, 9.9999, 1, 2, 1, 60, 1, 40, 40, m},
      {"seismic bottom, option 4", 1, 9.9999, 1, 2, 4, 60, 1, 40, 40, m},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.what);
    double formula = 0, k_value = 0;
    const double p = clay_intensity(cs.current_case, cs.depth, 80.0, 20.0, 30.0, deg(cs.zeta_deg),
                                    0.0, cs.at_bottom, cs.mode, 0.5, cs.mode, cs.band_option,
                                    cs.cohesion_factor, formula, k_value);
    EXPECT_DOUBLE_EQ(p, cs.adopted);
    EXPECT_DOUBLE_EQ(formula, cs.formula);
    EXPECT_DOUBLE_EQ(k_value, cs.k_value);
  }
}

TEST(ClayIntensity, EqualCandidatesAdoptTheFormula) {
  // q = 100, c = 25, K = 0.5: both 50; the formula slot holds it, the adopted value equals it.
  double formula = 0, k_value = 0;
  EXPECT_DOUBLE_EQ(
      clay_intensity(0, 0, 100.0, 0.0, 25.0, 0, 0, 0, 0, 0.5, 0, 0, 1, formula, k_value), 50.0);
  EXPECT_DOUBLE_EQ(formula, 50.0);
  EXPECT_DOUBLE_EQ(k_value, 50.0);
}

TEST(ClayIntensity, SeismicFormulaWithTheta) {
  const double theta = deg(8.5);
  const double zeta = deg(50.3);
  double formula = 0, k_value = 0;
  const double p = clay_intensity(1, 9.9999, 80.0, 20.0, 30.0, zeta, theta, 0, 0, 0.5, 2, 1, 1,
                                  formula, k_value);
  const double expected = 100 * std::sin(zeta + theta) / (std::cos(theta) * std::sin(zeta)) -
                          30 / (std::sin(zeta) * std::cos(zeta));
  EXPECT_DOUBLE_EQ(p, round_dec(expected, 3));
}

TEST(ClayIntensity, ZeroSeismicAngleIsFatalWhenTheFormulaIsUsed) {
  double formula = 0, k_value = 0;
  try {
    clay_intensity(1, 2.0, 80.0, 20.0, 30.0, 0.0, 0.1, 0, 0, 0.5, 1, 2, 1, formula, k_value);
    ADD_FAILURE() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.caption, "error");
    EXPECT_NE(e.message.find("地震時粘性土の崩壊角が0.0のため土圧が計算できません."),
              std::string::npos);
  }
  // At 90° the cohesion term divides by cos ζ = 0.
  EXPECT_THROW(
      clay_intensity(1, 2.0, 80.0, 20.0, 30.0, deg(90), 0.1, 0, 0, 0.5, 1, 2, 1, formula, k_value),
      FatalError);
  // The K·q-only mode never evaluates the formula, so the angle does not matter.
  EXPECT_DOUBLE_EQ(
      clay_intensity(1, 2.0, 80.0, 20.0, 30.0, 0.0, 0.1, 0, 0, 0.5, 3, 2, 1, formula, k_value),
      50.0);
}

TEST(ClayIntensity, Passive) {
  EXPECT_DOUBLE_EQ(clay_passive_intensity(40.0, 0.0, 12.5), 65.0);
}

struct BandCase {
  const char* what;
  int current_case;
  double top, thick;
  int option, no_decrease, no_decrease_below;
  double in_top, in_bottom, floor;
  double out_top, out_bottom;
};

TEST(BandAdjust, Options) {
  // Sea bottom L = −10, so the band reaches down to −20.
  const BandCase cases[] = {
      {"normal case: untouched", 0, -10, 5, 1, 1, 1, 10, 30, 0, 10, 30},
      {"ends at L: untouched", 1, -5, 5, 1, 1, 1, 10, 30, 0, 10, 30},
      {"ends above L: untouched", 1, -3, 5, 4, 1, 1, 10, 30, 0, 10, 30},
      // Option 1: bottom value read on the line from the top value to the given one at L − 10.
      {"option 1", 1, -10, 4, 1, 0, 0, 10, 30, 0, 10, 18},
      {"option 1 at L − 10", 1, -12, 8, 1, 0, 0, 10, 30, 0, 10, 30},
      {"option 1 no decrease", 1, -10, 4, 1, 1, 0, 30, 10, 0, 30, 30},
      {"option 2 at L − 10", 1, -15, 4.99995, 2, 1, 0, 30, 10, 0, 30, 30},
      {"option 2 inside", 1, -15, 3, 2, 1, 0, 30, 10, 0, 30, 10},
      {"option 3 floor", 1, -12, 3, 3, 1, 0, 5, 8, 7, 7, 8},
      {"option 3 without flag", 1, -12, 3, 3, 0, 0, 5, 8, 7, 5, 8},
      // Option 4: the pair is the value at L and at L − 10; a row from L to L − 10 gets it.
      {"option 4 whole band", 1, -10, 10, 4, 0, 0, 20, 40, 0, 20, 40},
      {"option 4 part", 1, -12, 3, 4, 0, 0, 20, 40, 0, 24, 30},
      {"option 4 floor", 1, -12, 3, 4, 1, 0, 20, 40, 25, 25, 30},
      {"below the band", 1, -20, 5, 1, 0, 1, 30, 10, 0, 30, 30},
      {"below the band without flag", 1, -20, 5, 1, 0, 0, 30, 10, 0, 30, 10},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.what);
    double top = cs.in_top, bottom = cs.in_bottom;
    band_adjust(cs.current_case, cs.top, cs.thick, top, bottom, cs.floor, -10.0, cs.option,
                cs.no_decrease, cs.no_decrease_below);
    EXPECT_DOUBLE_EQ(top, cs.out_top);
    EXPECT_DOUBLE_EQ(bottom, cs.out_bottom);
  }
}

TEST(BandAdjust, ZeroThickRowAtTheBandBottomIsFatal) {
  double top = 1, bottom = 2;
  EXPECT_THROW(band_adjust(1, -20, 0, top, bottom, 0, -10.0, 1, 0, 0), FatalError);
}

}  // namespace
