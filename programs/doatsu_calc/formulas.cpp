/*
 * Evaluates earth pressures and collapse angles from plain arguments, keeping no state between
 * calls. For sand, a coefficient goes into pressure_intensity; for cohesive soil, the collapse
 * angle goes into clay_intensity as zeta, and band_adjust may then alter a row's pair of values
 * near the sea bottom. Coefficients leave rounded to 4 places and intensities to 3, so later steps
 * work with the rounded numbers, while collapse angles leave unrounded. Divisors that can vanish
 * pass through divisor, which ends the run.
 */
#include "formulas.h"

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "state.h"

void ask_to_go_on(const std::string& text) {
  if (message_box(text, "waring", Buttons::yes_no, Icon::warning) == kIdNo) end_run();
}

double divisor(double value, const char* formula) {
  // The test is negated so that NaN, which fails every comparison, is caught as well.
  if (!(std::fabs(value) >= 1e-12)) {
    // Every divisor comes from the job's one input file.
    fatal(format("(ERROR)-%sの計算式で分母が0になりました(DOATSU.CAL の値を確かめてください).",
                 formula));
  }
  return value;
}

double round_angle(double angle_rad, int n) {
  // With n = 0 the angle is rounded in arc-seconds, with n = 1 in tenths of a degree: atan(0.15) =
  // 8.53° becomes 8.5°.
  const double scale = n == 0 ? 3600.0 : 1.0;
  return deg_to_rad(round_dec(rad_to_deg(angle_rad) * scale, n) / scale);
}

double sand_collapse_angle(double beta, double phi, double delta, double psi, double theta,
                           int side) {
  const bool active = side == kActiveSide;
  const char* name = active ? "砂質土主働崩壊角" : "砂質土受働崩壊角";
  double r;
  if (active) {
    r = std::sin(phi + delta) * std::cos(psi + delta + theta) /
        divisor(std::sin(phi - beta - theta) * std::cos(psi - beta), name);
  } else {
    r = std::sin(phi - delta) * std::cos(psi + delta - theta) /
        divisor(std::sin(phi + beta - theta) * std::cos(psi - beta), name);
  }
  if (r < 0) {
    ask_to_go_on(active ? "砂質土主働崩壊角計算式の√内が負の値になりました．\n\n"
                          "        主働崩壊角を0.0として計算を続行しますか？"
                        : "砂質土受働崩壊角計算式の√内が負の値になりました．\n\n"
                          "        受働崩壊角を0.0として計算を続行しますか？");
    return 0.0;
  }
  // With φ = 30° and the other angles 0, r is 1 and the root term 1 / cos 30° = 1.1547. The active
  // side subtracts tan 30° = 0.5774 and gives 60°, the passive side adds it and gives 30°.
  const double x = active ? phi + delta + psi - beta : phi - delta - psi + beta;
  const double root_term = std::sqrt(r) / divisor(std::cos(x), name);
  const double tan_term = active ? -std::tan(x) : std::tan(x);
  return beta + std::atan(1.0 / divisor(tan_term + root_term, name));
}

double ka_horizontal(double beta, double phi, double delta, double psi, double theta) {
  const char* name = "主働土圧係数";
  const double slope = std::cos(delta + psi + theta);
  double r = std::sin(phi + delta) * std::sin(phi - beta - theta) /
             divisor(slope * std::cos(psi - beta), name);
  if (r < 0) {
    ask_to_go_on(
        "主働土圧係数計算式の√内が負の値になりました．\n\n      0.0として計算を続行しますか？");
    // With the root at 0, s becomes 1 and the formula goes on with its remaining terms.
    r = 0.0;
  }
  const double c = std::cos(phi - psi - theta);
  const double s = 1.0 + std::sqrt(r);
  const double ka =
      c * c / divisor(std::cos(theta) * std::cos(psi) * std::cos(psi) * slope * s * s, name);
  // cos(δ + ψ) takes the horizontal part. For φ = 30° and the other angles 0, r = 0.25 and 0.75 /
  // 1.5² gives 0.3333.
  return round_dec(std::cos(delta + psi) * ka, 4);
}

double kp_horizontal(double beta, double phi, double delta, double psi, double theta) {
  const char* name = "受働土圧係数";
  const double slope = std::cos(delta + psi - theta);
  double r = std::sin(phi - delta) * std::sin(phi + beta - theta) /
             divisor(slope * std::cos(psi - beta), name);
  if (r < 0) {
    ask_to_go_on(
        "受働土圧係数計算式の√内が負の値になりました．\n\n      0.0として計算を続行しますか？");
    r = 0.0;
  }
  const double c = std::cos(phi + psi - theta);
  // The minus sign sets this apart from the active form: r = 0.25 gives 0.75 / 0.5² = 3. As r
  // nears 1, s goes to 0 and divisor ends the run.
  const double s = 1.0 - std::sqrt(r);
  const double kp =
      c * c / divisor(std::cos(theta) * std::cos(psi) * std::cos(psi) * slope * s * s, name);
  return round_dec(std::cos(delta + psi) * kp, 4);
}

double pressure_intensity(double k_h, double ovb, double w, double /*delta*/, double psi,
                          double beta) {
  return round_dec(k_h * (ovb + w * std::cos(psi) / divisor(std::cos(psi - beta), "土圧強度")), 3);
}

double clay_collapse_angle_seismic(int show_message, double level, double ovb, double w, double c,
                                   double theta, int use_okabe, int seismic_mode,
                                   double given_angle_deg) {
  // Must precede the cohesion test, so that a given angle holds for soil without cohesion too.
  // Okabe's formula, when chosen, takes precedence over mode 3.
  if (use_okabe == 0 && seismic_mode == 3) return deg_to_rad(given_angle_deg);
  if (c < 0.00001) return -1.0;
  const double s = std::sin(theta);
  double r;
  if (use_okabe == 0) {
    // θ = 0 gives r = 1 and so 45°. With θ = 20°, ovb = 200, w = 10 and c = 5, r is 1 - 0.364 x 22
    // = -7.007 and there is no angle.
    r = 1.0 - std::tan(theta) * (ovb + 2.0 * w) / (2.0 * c);
  } else {
    const double t = s + 2.0 * c * std::cos(theta) / divisor(ovb + w, "岡部の式による粘性土崩壊角");
    r = t * t - s * s;
  }
  if (r < 0) {
    if (show_message == 1) {
      const char* text =
          use_okabe == 0
              ? "【土層 %1.3lfm】\n\n基準の方法による計算式の√内が負の値になりました．\n\n"
                "指定の崩壊角計算方法で処理を続行します．"
              : "【土層 %1.3lfm】\n\n岡部の式による計算式の√内が負の値になりました．\n\n"
                "      指定の崩壊角計算方法で処理を続行します．";
      message_box(format(text, level), "（地震時）粘性土崩壊角計算", Buttons::ok, Icon::warning);
    }
    // Goes back as it is; its sign tells the caller that no angle was found.
    return r;
  }
  if (use_okabe == 0) return std::atan(std::sqrt(r));
  // atan2 keeps the root argument 0 (s over a zero root) finite: the plane lies at 0.
  return (kPi / 2.0 - std::atan2(s, std::sqrt(r))) / 2.0;
}

namespace {

// The candidate that `mode` adopts: 0 the larger (F when equal), 1 F only, else K·q only; the
// one not evaluated holds the marker.
double adopt(int mode, double& formula, double& k_value) {
  // Both candidates stay as computed here; the other modes overwrite the unused one through its
  // reference, so the caller's outs show the marker.
  if (mode == 0) return formula >= k_value ? formula : k_value;
  if (mode == 1) {
    k_value = kNotEvaluated;
    return formula;
  }
  formula = kNotEvaluated;
  return k_value;
}

// The exact comparison works because the marker is assigned, never calculated; skipping the
// rounding keeps it exact for later comparisons.
double r3_unless_marker(double v) {
  return v == kNotEvaluated ? v : round_dec(v, 3);
}

}  // namespace

double clay_intensity(int current_case, double depth, double ovb, double w, double c, double zeta,
                      double theta, int at_bottom, int normal_mode, double k, int seismic_mode,
                      int band_option, double cohesion_factor, double& formula_out, double& k_out) {
  const double q = ovb + w;
  double formula = q - 2.0 * c;
  double k_value = k * q;
  double adopted;
  if (current_case == 0) {
    adopted = adopt(normal_mode, formula, k_value);
  } else {
    // Options 1 and 4 of band_adjust read the bottom value as the one at 10 m below the sea
    // bottom, so a row bottom inside the band already takes the formula valid there.
    const bool normal_formula =
        depth >= 10.0 || (depth > 0.0001 && depth < 10.0 && at_bottom == 1 &&
                          (band_option == 1 || band_option == 4));
    // Seismic modes 1 and 2 use the formula; the K·q-only mode never needs the angle.
    if (!normal_formula && (seismic_mode == 1 || seismic_mode == 2)) {
      // Also catches the negative results that clay_collapse_angle_seismic gives when it finds no
      // angle.
      if (zeta < 0.0001) {
        fatal_input(
            "地震時粘性土の崩壊角が0.0のため土圧が計算できません.\n\n"
            "崩壊角既定値が0.0の可能性があります.",
            {kDoatsuCal, 0, "地震時粘性土崩壊角"}, "error");
      }
      const char* name = "地震時粘性土の土圧";
      // At ζ = 45° and θ = 0 this equals q - 2c when the factor is 1: q = 100 and c = 30 give 40.
      // A factor of 0 drops the cohesion term and leaves 100.
      formula = q * std::sin(zeta + theta) / divisor(std::cos(theta) * std::sin(zeta), name) -
                cohesion_factor * c / divisor(std::sin(zeta) * std::cos(zeta), name);
    }
    // The seismic adoption codes are one up on the normal ones: 1 larger, 2 F, else K·q.
    adopted = adopt(seismic_mode == 1 ? 0 : seismic_mode == 2 ? 1 : 2, formula, k_value);
  }
  // Rounding comes after the adoption, so the larger candidate is chosen on unrounded values.
  formula_out = r3_unless_marker(formula);
  k_out = r3_unless_marker(k_value);
  return r3_unless_marker(adopted);
}

double clay_passive_intensity(double ovb, double w, double c) {
  return round_dec(ovb + w + 2.0 * c, 3);
}

void band_adjust(int current_case, double top, double thick, double& value_top,
                 double& value_bottom, double floor, double sea_bottom, int option, int no_decrease,
                 int no_decrease_below) {
  if (current_case == 0) return;
  const double bottom = top - thick;
  const double band_bottom = sea_bottom - 10.0;
  // Rows that end at or above the sea bottom keep their values.
  if (std::fabs(bottom - sea_bottom) < 0.0001 || bottom >= sea_bottom) return;
  // A row from -15 with thickness 4.99995 still counts as ending at -20.
  const bool at_band_bottom = std::fabs(bottom - band_bottom) < 0.0001;
  auto raise_to_floor = [&] {
    if (no_decrease != 1) return;
    if (value_top < floor) value_top = floor;
    if (value_bottom < floor) value_bottom = floor;
  };
  if (at_band_bottom || bottom >= band_bottom) {
    switch (option) {
      case 1:
        // value_bottom comes in as the value at the band bottom and is scaled back to the row's
        // own bottom. From -10 to -14 with 10 and 30 and the band ending at -20, it becomes 10 +
        // 20 x 4 / 10 = 18.
        value_bottom = round_dec(value_top + (value_bottom - value_top) * thick /
                                                 divisor(top - band_bottom, "海底面下10mの土圧"),
                                 3);
        if (no_decrease == 1 && value_bottom < value_top) value_bottom = value_top;
        break;
      case 2:
        if (at_band_bottom && no_decrease == 1 && value_bottom < value_top) {
          value_bottom = value_top;
        }
        break;
      case 3:
        raise_to_floor();
        break;
      case 4: {
        // The pair comes in as the values at the sea bottom and 10 m below it. Both are saved
        // first, because value_top is overwritten before the bottom is worked out. With 20 and 40
        // and the sea bottom at -10, a row from -12 to -15 gets 24 and 30.
        const double at_sea_bottom = value_top;
        const double d = value_bottom - value_top;
        value_top = round_dec(at_sea_bottom + (sea_bottom - top) * d / 10.0, 3);
        value_bottom = round_dec(at_sea_bottom + (sea_bottom - bottom) * d / 10.0, 3);
        // Follows the interpolation so that the floor acts on the row's own values: a floor of 25
        // lifts 24 to 25 and leaves 30.
        raise_to_floor();
        break;
      }
      default:
        break;
    }
    return;
  }
  // Below the band a separate flag applies, and the bottom is held to the row's own top value, not
  // to floor: 30 and 10 become 30 and 30.
  if (no_decrease_below == 1 && value_bottom < value_top) value_bottom = value_top;
}
