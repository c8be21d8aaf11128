/*
 * Computes water forces with their moments about a check point, and the water intensities of a
 * layer table. The settings and check points come in as depths, which grow downward, while stored
 * positions are levels. Values are rounded before they enter the next product or sum, so
 * reordering the steps can change the last digit.
 */
#include "water_pressure.h"

#include <cmath>

#include "common/rounding.h"
#include "numeric/levels.h"

ZanSuiT calc_zan_sui(const GoganSettings& s, double depth_cp) {
  const auto lv = [&s](double depth) { return depth_to_level(s.reference_level, depth); };
  const double d_r = s.rwl_depth, d_l = s.lwl_depth, d = depth_cp;
  const bool triangle_only = d < d_l;
  // A check point less than 0.00001 above L.W.L. still ends the triangle on L.W.L. itself.
  const double triangle_bottom = !triangle_only || std::fabs(d - d_l) < 0.00001 ? lv(d_l) : lv(d);
  // With R.W.L. +0.6, L.W.L. 0.0, unit weight 10.1 and the check point at -0.5, pw is 6.06; the
  // triangle gives 1.818 at arm 0.7, the rectangle 3.03 at arm 0.25.
  const double pw = round_dec3((lv(d_r) - triangle_bottom) * s.gamma_water);
  ZanSuiT z;
  z.points = {{lv(d_r), 0.0}, {triangle_bottom, pw}};
  ZanSuiPart triangle;
  triangle.length_1 = pw / s.gamma_water;
  triangle.length_2 = lv(d_r) - triangle_bottom;
  triangle.pw = round_dec3(triangle.length_1 * triangle.length_2 * s.gamma_water / 2.0);
  triangle.y = round_dec3(triangle_bottom + triangle.length_2 / 3.0 - lv(d));
  triangle.m = round_dec3(triangle.pw * triangle.y);
  z.parts.push_back(triangle);
  if (!triangle_only) {
    z.points.push_back({lv(d), pw});
    ZanSuiPart rectangle;
    rectangle.length_1 = pw / s.gamma_water;
    rectangle.length_2 = lv(d_l) - lv(d);
    rectangle.pw = round_dec3(rectangle.length_1 * rectangle.length_2 * s.gamma_water);
    rectangle.y = round_dec3(lv(d) + rectangle.length_2 / 2.0 - lv(d));
    rectangle.m = round_dec3(rectangle.pw * rectangle.y);
    z.parts.push_back(rectangle);
  }
  for (const ZanSuiPart& part : z.parts) {
    z.sum_pw += part.pw;
    z.sum_m += part.m;
  }
  return z;
}

Dosui calc_dosui(const GoganSettings& s, double depth_cp) {
  const double d_s = level_to_depth(s.reference_level, s.sea_bottom_level);
  const double d_l = s.lwl_depth, d_0 = 0.0, d = depth_cp;
  const double h = d_s - d_l, big_d = d_s - d_0, y = d - d_l;
  const double k = s.kh, gw = s.gamma_water;
  Dosui w;
  w.acts = 1;
  // 7/12 comes from integrating the 7/8 of the intensity p from L.W.L. down to y. A negative y
  // would give NaN. With k 0.15, unit weight 10.1, h 8 and y 0.5, pdw is 0.884 and p 2.651.
  w.whole.pdw = round_dec3(0.5833333333333334 * k * gw * std::sqrt(h) * std::pow(y, 1.5));
  w.whole.hdw = round_dec3(0.4 * y);
  w.whole.m = round_dec3(w.whole.pdw * w.whole.hdw);
  w.whole.p = round_dec3(0.875 * k * gw * std::sqrt(h * y));
  w.ground_top_level = depth_to_level(s.reference_level, d_l);
  // True when L.W.L. is at or above depth 0; u is then the water height above depth 0. That share
  // is kept apart, and `whole` is not reduced by it.
  if (h >= big_d) {
    const double u = h - big_d;
    w.above_removed = 1;
    w.above.pdw = round_dec3(0.5833333333333334 * k * gw * std::sqrt(h) * std::pow(u, 1.5));
    w.above.hdw = round_dec3(0.4 * u);
    w.above.m = round_dec3((d - d_0 + w.above.hdw) * w.above.pdw);
    w.above.p = round_dec3(0.875 * k * gw * std::sqrt(h * u));
    w.ground_top_level = depth_to_level(s.reference_level, d_0);
  }
  return w;
}

void residual_water_intensities(const GoganSettings& s, LayerTable& table) {
  const double d_r = s.rwl_depth, d_l = s.lwl_depth;
  const double pw = round_dec3((d_l - d_r) * s.gamma_water);
  const auto scaled = [&](double depth) {
    // Equal water levels would divide by zero here; pw is 0 then.
    return depth <= d_l && d_l != d_r ? pw * (depth - d_r) / (d_l - d_r) : pw;
  };
  for (LayerRow& r : table.rows) {
    // A row starting above R.W.L. keeps its water values, even if its bottom lies deeper.
    if (r.top < d_r && std::fabs(r.top - d_r) >= 0.0001) continue;
    r.at[0].water = std::fabs(r.top - d_r) < 0.0001 ? 0.0 : round_dec3(scaled(r.top));
    r.at[1].water = round_dec3(scaled(r.bottom));
  }
}
