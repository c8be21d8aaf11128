/*
 * Computes earth-pressure coefficients and the seismic coefficients that feed them. Each of the
 * three boundary methods yields k' and from it, through seismic_angle, the angle θ in degrees that
 * calc_doatsu_coef takes. Dry soil keeps the plain k without rounding; submerged soil gets an
 * increased k', rounded as the settings ask. Input outside a formula's domain ends the run instead
 * of returning a value.
 */
#include "seismic_coefficients.h"

#include <cmath>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "numeric/levels.h"

namespace {

// A divisor of the formula that vanishes, or a root of a negative number, is outside its domain.
[[noreturn]] void outside_domain(const std::string& what, const std::string& where) {
  fatal("(ERROR)-GOGAN.CAL の" + where + ": 土圧係数の式の適用範囲外です(" + what +
        "). 内部摩擦角, 壁面の傾き, 震度の組合せを確かめてください.");
}

double divisor(double v, const char* what, const std::string& where) {
  if (std::fabs(v) < 1e-12) outside_domain(std::string(what) + " が 0", where);
  return v;
}

}  // namespace

CoulombResult calc_doatsu_coef(int sw, double phi, double psi, double beta, double delta,
                               double theta, const std::string& where) {
  if (sw != 1 && sw != 2) {
    fatal_input(format("(ERROR)-主動か受動か判断できません  sw = %d", sw), {"GOGAN.CAL"});
  }
  // The sign s turns the active formula into the passive one, with δ passed negative for passive.
  // For φ 30 and δ ±15 both give R = 0.366; the active divisor is (1 + 0.605)², the passive one (1
  // - 0.605)², hence 0.301 against 4.98.
  const double s = sw == 1 ? 1.0 : -1.0;
  const double f = phi * kDegree, w = psi * kDegree, b = beta * kDegree, d = delta * kDegree,
               t = theta * kDegree;
  const double r_den = divisor(std::cos(d + w + s * t) * std::cos(w - b), "R の分母", where);
  const double r = std::sin(f + s * d) * std::sin(f - s * b - t) / r_den;
  if (r < 0.0) outside_domain(format("R = %.6f が負", r), where);
  CoulombResult out;
  double k = int_power(std::cos(f - s * w - t), 2);
  k /= divisor(std::cos(t), "cos θ", where);
  k /= divisor(int_power(std::cos(w), 2), "cos ψ の2乗", where);
  k /= divisor(std::cos(d + w + s * t), "cos(δ + ψ ± θ)", where);
  k /= divisor(int_power(s * std::sqrt(r) + 1.0, 2), "(1 ± √R) の2乗", where);
  out.k = k;
  const double a = f + s * (d + w - b);
  const double root_den =
      divisor(std::cos(w - b) * std::sin(f - s * b - t), "崩壊角の根号内の分母", where);
  const double root = std::sin(f + s * d) * std::cos(w + d + s * t) / root_den;
  if (root < 0.0) outside_domain(format("崩壊角の根号内 %.6f が負", root), where);
  const double g =
      -s * std::tan(a) + (1.0 / divisor(std::cos(a), "cos A", where)) * std::sqrt(root);
  // g is the cotangent of ζ - β, so g = 0 means 90 degrees. In the active case above g = 0.653 and
  // ζ = 56.86.
  out.zeta = (b + (g != 0.0 ? std::atan(1.0 / g) : std::atan(1.0) * 2.0)) / kDegree;
  return out;
}

double round_seismic(double kd, int rounding) {
  // Doubling before rounding to one place gives the 0.05 steps: 0.173 -> 0.346 -> 0.3 -> 0.15.
  return rounding == 0 ? round_dec(kd, 2) : round_dec(2.0 * kd, 1) / 2.0;
}

double seismic_angle(double kd) {
  return round_dec(std::atan(kd) / kDegree, 1);
}

double gamma_ratio(double gamma_sat, double k) {
  if (gamma_sat <= 10.0) {
    fatal_input("(ERROR)-震度の計算でγが 10.0 以下になっています.",
                {"GOGAN.CAL", 0, "土層の飽和単位体積重量"});
  }
  return gamma_sat / (gamma_sat - 10.0) * k;
}

SeismicValues niken_coef(const GoganSettings& s, int side, double d_first, double sum_gh,
                         double omega, double gamma_sat, double depth) {
  double d_water = s.rwl_depth;
  if (s.niken_water_top != 0 && s.rwl_depth < d_first) d_water = d_first;
  const double hw = depth - d_water;
  SeismicValues v;
  // At the water level itself hw is 0 and the branch below applies, so k is rounded there but not
  // above the water.
  if (hw < 0.0) {
    v.kd = s.kh;
  } else {
    v.wb = round_dec(hw * s.gamma_water, 3);
    // Without overburden the quotient could divide by zero, so its limit for uniform submerged
    // soil stands in. With overburden 40, hw 4, γw 10 and no surcharge it is 80/40·k.
    if (sum_gh >= 0.00001) {
      v.kd = (s.gamma_water * hw + sum_gh + omega) / (sum_gh + omega) * s.kh;
    } else if (side == 0 && s.niken_no_overburden != 0) {
      v.kd = s.kh;
    } else {
      v.kd = gamma_ratio(gamma_sat, s.kh);
    }
    v.kd = round_seismic(v.kd, s.kd_rounding);
  }
  v.theta = seismic_angle(v.kd);
  return v;
}

SeismicValues gamma_ratio_coef(const GoganSettings& s, const LayerRow& layer) {
  SeismicValues v;
  if (!layer.submerged) {
    v.kd = s.kh;
  } else {
    v.wb = -1.0;
    v.kd = round_seismic(gamma_ratio(layer.gamma_sat, s.kh), s.kd_rounding);
  }
  v.theta = seismic_angle(v.kd);
  return v;
}

SeismicValues arai_yokoi_coef(const GoganSettings& s, const LayerRow& layer, double omega) {
  SeismicValues v;
  if (!layer.submerged) {
    v.kd = s.kh;
  } else {
    v.wb = -1.0;
    // Doubling the overburden but not the layer's own weight takes both sums at the middle of the
    // layer.
    const double num = 2.0 * (layer.s1 + layer.s2 + omega) + layer.gamma_sat * layer.h;
    const double den = 2.0 * (layer.s1 + layer.s3 + omega) + layer.gamma_sub * layer.h;
    if (den <= 0.0)
      fatal_input(
          "(ERROR)-荒井・横井式の震度の分母が 0 以下です. 土層の単位体積重量を確かめてください.",
          {"GOGAN.CAL"});
    v.kd = round_seismic(num / den * s.kh, s.kd_rounding);
  }
  v.theta = seismic_angle(v.kd);
  return v;
}
