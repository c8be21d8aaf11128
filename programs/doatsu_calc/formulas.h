// Closed-form earth-pressure formulas of the seismic-coefficient method (θ = 0 in the normal
// case). Angles in radians; the passive rows hand in their angles with the sign turned.
#pragma once

#include <string>

constexpr double kPi = 3.141592653589793;
// A cohesive candidate intensity that was not evaluated.
constexpr double kNotEvaluated = -99999.9;

inline double deg_to_rad(double deg) {
  return deg * kPi / 180.0;
}
inline double rad_to_deg(double rad) {
  return rad * 180.0 / kPi;
}
// An angle rounded to 0.1° (n = 1) or to whole arc-seconds (n = 0), in radians.
double round_angle(double angle_rad, int n);

// A "waring" Yes/No question: No ends the run at once (exit code 1), Yes returns.
void ask_to_go_on(const std::string& text);
// `value` as a divisor: one that is (nearly) zero ends the run naming `formula`, so that no
// inf or NaN reaches a result.
double divisor(double value, const char* formula);

enum SandSide { kActiveSide = 0, kPassiveSide = 1 };

// Collapse angle ζ of sandy soil; `side` 0 active, non-zero passive. A negative root argument
// asks "waring" (No ends the run, Yes gives 0.0).
double sand_collapse_angle(double beta, double phi, double delta, double psi, double theta,
                           int side);
// Horizontal earth-pressure coefficients, 4 places.
double ka_horizontal(double beta, double phi, double delta, double psi, double theta);
double kp_horizontal(double beta, double phi, double delta, double psi, double theta);
// Horizontal intensity of sandy soil, 3 places (δ is not used by the formula).
double pressure_intensity(double k_h, double ovb, double w, double delta, double psi, double beta);

// Seismic collapse angle of cohesive soil by the standard method or Okabe's formula; -1.0 when
// there is no cohesion, a negative root argument (the caller's fallback) when there is no root.
double clay_collapse_angle_seismic(int show_message, double level, double ovb, double w, double c,
                                   double theta, int use_okabe, int seismic_mode,
                                   double given_angle_deg);

// Active intensity of cohesive soil (3 places); both candidates go to the outs (or the marker).
double clay_intensity(int current_case, double depth, double ovb, double w, double c, double zeta,
                      double theta, int at_bottom, int normal_mode, double k, int seismic_mode,
                      int band_option, double cohesion_factor, double& formula_out, double& k_out);
// Passive intensity of cohesive soil, 3 places.
double clay_passive_intensity(double ovb, double w, double c);

// The 10 m band below the sea bottom: may change the row's top and bottom values in place.
void band_adjust(int current_case, double top, double thick, double& value_top,
                 double& value_bottom, double floor, double sea_bottom, int option, int no_decrease,
                 int no_decrease_below);
