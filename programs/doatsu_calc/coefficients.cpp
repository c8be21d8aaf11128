/*
 * Works out the collapse angle and the earth pressure intensity at the top and bottom of the
 * active and passive soil rows, for the case set in DoatsuState. Active rows go by soil_kind to
 * the sand formulas (0), the cohesive formulas (1) or the modified Okabe formulas (any other
 * value); passive rows are either sand (0) or clay. Angles are stored in the layer rows in
 * radians, intensities in the matching result rows. Both tables are reused for the next case, so
 * values that a branch does not compute are reset where they could linger.
 */
#include "coefficients.h"

#include <algorithm>
#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "formulas.h"
#include "state.h"

namespace {

// What one end of an active row hands to the formulas.
struct EndValues {
  double angle;
  double theta;
  double ovb;
  double w;
  double c;
};

// Returns copies, including the angle stored in the row at that moment, so the angle must be set
// before modified_okabe_intensity asks for it.
EndValues values_at(const ActiveLayer& row, int end) {
  if (end == kTopEnd) {
    return {row.angle_top_rad, row.theta_top, row.ovb_top, row.w_top, row.c_top};
  }
  return {row.angle_bottom_rad, row.theta_bottom, row.ovb_bottom, row.w_bottom, row.c_bottom};
}

double delta_of_case(const ActiveLayer& row, int current_case) {
  return current_case == 0 ? row.delta_normal : row.delta_seismic;
}

void sandy_row(int current_case, ActiveLayer& row, ActiveResult& res) {
  const double delta = delta_of_case(row, current_case);
  row.angle_top_rad = round_angle(
      sand_collapse_angle(row.beta, row.phi, delta, row.psi, row.theta_top, kActiveSide), 1);
  // Ka is worked out from the soil angles and not from the rounded collapse angle above, so
  // rounding that angle does not alter the pressure.
  res.ka_top = ka_horizontal(row.beta, row.phi, delta, row.psi, row.theta_top);
  row.angle_bottom_rad = round_angle(
      sand_collapse_angle(row.beta, row.phi, delta, row.psi, row.theta_bottom, kActiveSide), 1);
  res.ka_bottom = ka_horizontal(row.beta, row.phi, delta, row.psi, row.theta_bottom);
  res.p_top = pressure_intensity(res.ka_top, row.ovb_top, round_dec(row.w_top, 2), delta, row.psi,
                                 row.beta);
  res.p_bottom = pressure_intensity(res.ka_bottom, row.ovb_bottom, round_dec(row.w_bottom, 2),
                                    delta, row.psi, row.beta);
  // The formula and k parts belong to the other soil kinds. They are cleared because the same
  // result row may have held such a soil in the other case.
  res.p_formula_top = res.p_k_top = 0.0;
  res.p_formula_bottom = res.p_k_bottom = 0.0;
}

// Collapse angle of a cohesive end with what the seismic fallback changes: θ = 0 for the 45°
// plane, and no cohesion term for fallback 3.
struct ClayAngle {
  double zeta;
  double theta;
  double cohesion_factor;
};

ClayAngle clay_angle(const DoatsuState& state, double level, double ovb, double w, double c,
                     double theta) {
  const DoatsuCal& cal = state.cal;
  ClayAngle a{0.0, theta, 1.0};
  // The normal case takes the angle from the input as it is; the formula and its fallbacks serve
  // the seismic case.
  if (state.current_case == 0) {
    a.zeta = deg_to_rad(cal.clay_angle_normal_deg);
    return a;
  }
  auto by = [&](int use_okabe) {
    return clay_collapse_angle_seismic(1, level, ovb, w, c, theta, use_okabe, cal.seismic_mode,
                                       cal.clay_angle_seismic_deg);
  };
  a.zeta = by(0);
  // A negative angle is the formula's sign that it found none, and sends the row to the fallback
  // chosen in the input.
  if (a.zeta >= 0) return a;
  switch (cal.clay_angle_fallback) {
    case 0:
      a.zeta = deg_to_rad(cal.clay_angle_seismic_deg);
      break;
    case 1:
      a.zeta = by(1);
      break;
    // Fallback 3 differs from the default only in dropping the cohesion term; both then use a 45°
    // plane with θ = 0, hence the fallthrough.
    case 3:
      a.cohesion_factor = 0.0;
      [[fallthrough]];
    default:
      a.zeta = deg_to_rad(45.0);
      a.theta = 0.0;
      break;
  }
  return a;
}

// Angle (0.1°) and adopted intensity of one cohesive end at `level`.
double clay_end(const DoatsuState& state, int end, double level, double ovb, double w, double c,
                double theta, double& angle, double& formula_out, double& k_out) {
  const DoatsuCal& cal = state.cal;
  const ClayAngle a = clay_angle(state, level, ovb, w, c, theta);
  angle = round_angle(a.zeta, 1);
  // The intensity uses the angle already rounded to 0.1°, so it agrees with the stored one. The
  // second argument is the depth below the sea bottom: sea bottom -10 and level -14 give 4, and a
  // level above the sea bottom gives a negative depth.
  return clay_intensity(state.current_case, cal.sea_bottom_level - level, ovb, w, c, angle, a.theta,
                        end == kBottomEnd ? 1 : 0, cal.normal_mode, cal.clay_k, cal.seismic_mode,
                        cal.band_option, a.cohesion_factor, formula_out, k_out);
}

void cohesive_row(const DoatsuState& state, ActiveLayer& row, ActiveResult& res) {
  const DoatsuCal& cal = state.cal;
  const double sb = cal.sea_bottom_level;
  const bool seismic = state.current_case != 0;
  const double top = row.top;
  // Rows store their top and thickness, so the lower level is derived: top -10.0 and thickness 2.5
  // give -12.5.
  const double bottom = round_dec(top - row.thick, 3);
  const double w_top = round_dec(row.w_top, 2);
  const double w_bottom = round_dec(row.w_bottom, 2);
  // The top counts as in the band when it lies at the sea bottom, the bottom when it lies at
  // 10 m below it; `bottom` is a rounded difference, hence the tolerance.
  const bool top_in_band = sb - kBand < top && top <= sb;
  // With the sea bottom at -10 and a 10 m band, a top at -10 counts and one at -20 does not, while
  // a bottom at -20 counts and one at -10 does not. A row that just touches the band from above or
  // below is thus left out at that end.
  const bool bottom_in_band = bottom > sb - kBand - 0.0001 && bottom < sb - 0.0001;

  // Option 4 puts the band's own surcharge and the sea bottom cohesion in place of the row's
  // values at the top end.
  const bool band_top = seismic && cal.band_option == 4 && top_in_band;
  res.p_top = clay_end(state, kTopEnd, top, band_top ? row.ovb_band_top : row.ovb_top, w_top,
                       band_top ? row.c_sea_bottom : row.c_top, row.theta_top, row.angle_top_rad,
                       res.p_formula_top, res.p_k_top);

  // An extra top intensity from the band's surcharge, the sea bottom cohesion and theta_band. It
  // goes to separate fields, so the row's own top values and angle stay as computed above.
  if (seismic && top_in_band &&
      (cal.band_option == 4 || (cal.band_option == 3 && cal.no_decrease != 0))) {
    double band_angle;  // used for the band value only
    res.band_p = clay_end(state, kTopEnd, top, row.ovb_band_top, w_top, row.c_sea_bottom,
                          row.theta_band, band_angle, res.band_p_formula, res.band_p_k);
  }

  const bool band_bottom =
      seismic && (cal.band_option == 1 || cal.band_option == 4) && bottom_in_band;
  // Records which option replaced the bottom values: 1 for option 1, 2 for option 4.
  // active_coefficients has reset it to 0 beforehand.
  if (band_bottom) row.band_mark = cal.band_option == 1 ? 1 : 2;
  res.p_bottom =
      clay_end(state, kBottomEnd, bottom, band_bottom ? row.ovb_band_bottom : row.ovb_bottom,
               w_bottom, band_bottom ? row.c_band_bottom : row.c_bottom, row.theta_bottom,
               row.angle_bottom_rad, res.p_formula_bottom, res.p_k_bottom);

  // Has to come last, as it takes the intensities of both ends together with the band value.
  band_adjust(state.current_case, top, row.thick, res.p_top, res.p_bottom, res.band_p, sb,
              cal.band_option, cal.no_decrease, cal.no_decrease_below);
}

}  // namespace

void active_coefficients(DoatsuState& state) {
  const int count = state.active_count;
  // A negative start index is raised to 0, and the last row is not computed: with a count of 5 and
  // a start of 1, rows 1 to 3 are handled.
  for (int i = std::max(state.idx.active_start, 0); i < count - 1; ++i) {
    ActiveLayer& row = state.active_rows[i];
    ActiveResult& res = state.active_results[i];
    row.band_mark = 0;
    if (row.soil_kind == 0) {
      sandy_row(state.current_case, row, res);
      continue;
    }
    // Ka belongs to sandy rows; the results table lives through both cases, so a row index
    // that was sandy in the other case must not keep its Ka.
    res.ka_top = res.ka_bottom = 0.0;
    if (row.soil_kind == 1) {
      cohesive_row(state, row, res);
      continue;
    }
    // The angle of an end must be stored before its intensity is computed, because
    // modified_okabe_intensity reads it back from the row.
    for (int end : {kTopEnd, kBottomEnd}) {
      double& angle = end == kTopEnd ? row.angle_top_rad : row.angle_bottom_rad;
      angle = modified_okabe_angle(row, state.current_case, end);
      modified_okabe_intensity(row, res, state.current_case, end);
    }
  }
}

void passive_coefficients(DoatsuState& state, double normal_angle_deg, double seismic_angle_deg) {
  const int c = state.current_case;
  // Clay on the passive side uses one given angle per case for all its rows;
  // clay_passive_intensity does not depend on it.
  const double clay_angle =
      round_angle(deg_to_rad(c == 0 ? normal_angle_deg : seismic_angle_deg), 1);
  for (int i = std::max(state.idx.passive_start, 0); i < state.passive_count - 1; ++i) {
    PassiveLayer& row = state.passive_rows[i];
    PassiveResult& res = state.passive_results[i];
    // Any kind other than 0 counts as clay here, whereas the active side treats 1 and the
    // remaining kinds differently.
    if (row.soil_kind != 0) {
      row.angle_top_rad = row.angle_bottom_rad = clay_angle;
      res.p_top = clay_passive_intensity(row.ovb_top, row.w_top, row.c_top);
      res.p_bottom = clay_passive_intensity(row.ovb_bottom, row.w_bottom, row.c_bottom);
      continue;
    }
    const double delta = c == 0 ? row.delta_normal : row.delta_seismic;
    row.angle_top_rad = round_angle(
        sand_collapse_angle(row.beta, row.phi, delta, row.psi, row.theta_top, kPassiveSide), 1);
    row.angle_bottom_rad = round_angle(
        sand_collapse_angle(row.beta, row.phi, delta, row.psi, row.theta_bottom, kPassiveSide), 1);
    res.kp_top = kp_horizontal(row.beta, row.phi, delta, row.psi, row.theta_top);
    res.kp_bottom = kp_horizontal(row.beta, row.phi, delta, row.psi, row.theta_bottom);
    res.p_top = pressure_intensity(res.kp_top, row.ovb_top, row.w_top, delta, row.psi, row.beta);
    res.p_bottom =
        pressure_intensity(res.kp_bottom, row.ovb_bottom, row.w_bottom, delta, row.psi, row.beta);
  }
}

// Returns the collapse angle in radians, unrounded, and not μ itself, which is an intermediate
// angle. With φ = 30° and ψ, β, δ, θ and c all 0, a is 0, b is 0.5 + 0.5 = 1 and d is 0; μ becomes
// 0 and the result is (30° + 90°) / 2 = 60°.
double modified_okabe_mu(const ActiveLayer& row, int current_case, int end) {
  const EndValues v = values_at(row, end);
  const double delta = delta_of_case(row, current_case);
  const double beta = row.beta;
  const double phi = row.phi;
  const double psi = row.psi;
  const double theta = v.theta;
  const double a = std::sin(delta + beta + theta);
  const double w = std::cos(psi - beta) * v.ovb / (2.0 * std::cos(psi)) + v.w;
  double cc = 0.0;
  double cs = 0.0;
  // Without load the cohesion terms vanish; a surcharge that cancels the weight half (only a
  // negative one can) is no load either.
  if (std::fabs(v.ovb + v.w) >= 0.0001 && std::fabs(w) >= 0.0001) {
    const double common = 2.0 * v.c * std::cos(psi - beta) * std::cos(phi) * std::cos(theta) / w;
    cc = common * std::cos(delta + beta);
    cs = common * std::sin(delta + beta);
  }
  const double s1 = std::sin(psi + phi + delta - beta);
  const double s2 = std::sin(psi - phi + theta);
  const double b = std::cos(theta) * s1 - std::cos(delta + beta) * s2 + cc;
  const double d = std::sin(theta) * s1 + std::sin(delta + beta) * s2 - cs;
  const double r = b * b - a * a + d * d;
  // A negative value has no real root and so no collapse plane; the run stops with an input error
  // instead of passing NaN on to the pressures.
  if (r < 0)
    fatal_input("(ERROR)-修正岡部式μの計算でルートの中がマイナス値になりました.", {kDoatsuCal});
  const double den = b * b - a * a;
  // atan2 keeps the quadrant when `den` is negative, which a plain quotient would lose. Close to
  // zero `den` makes the tangent unbounded, and μ is set to 90°.
  const double mu = std::fabs(den) < 0.0001 ? kPi / 2.0 : std::atan2(std::sqrt(r) * a + b * d, den);
  return (psi + phi - mu + kPi / 2.0) / 2.0;
}

double modified_okabe_angle(const ActiveLayer& row, int current_case, int end) {
  return round_angle(modified_okabe_mu(row, current_case, end), 1);
}

void modified_okabe_intensity(const ActiveLayer& row, ActiveResult& result, int current_case,
                              int end) {
  const bool top = end == kTopEnd;
  double& formula = top ? result.p_formula_top : result.p_formula_bottom;
  double& k_slot = top ? result.p_k_top : result.p_k_bottom;
  double& p = top ? result.p_top : result.p_bottom;
  // Cleared before the early return below, so that an end without a usable angle reports zero and
  // not the figures of the other case.
  formula = k_slot = p = 0.0;
  const EndValues v = values_at(row, end);
  const double zeta = v.angle;
  if (zeta < 0.0001) return;
  const double delta = delta_of_case(row, current_case);
  const double beta = row.beta;
  const double phi = row.phi;
  const double psi = row.psi;
  const double theta = v.theta;
  // A plane as steep as the ground surface (or one that turns the wall reaction at right angles)
  // bears no wedge: the intensity has no value there.
  const char* name = "修正岡部式の土圧強度";
  const double den = divisor(std::cos(psi - zeta + phi + delta) * std::sin(zeta - beta), name);
  // The surcharge counts in full here, but by half in modified_okabe_mu: with ψ = β = 0, ovb = 10
  // and w = 18 this gives 28, there 23.
  const double w2 = std::cos(psi - beta) * v.ovb / std::cos(psi) + v.w;
  const double p1 =
      w2 * std::sin(zeta - phi + theta) * std::cos(psi - zeta) / (std::cos(theta) * den);
  const double p2 = std::cos(psi - beta) * v.c * std::cos(phi) / den;
  // Both parts are rounded before they are subtracted, so the result can be retraced from the
  // stored figures. Parts of 25.000 and 5.000 with δ = 15° and ψ = 0 give 0.9659 × 20 = 19.319.
  // Where cohesion outweighs the soil weight the result is negative and is stored like that.
  formula = round_dec(p1, 3);
  k_slot = round_dec(p2, 3);
  p = round_dec(std::cos(delta + psi) * (formula - k_slot), 3);
}
