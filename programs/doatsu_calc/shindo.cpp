/*
 * Computes the apparent seismic coefficient k' and its angle for the ends of soil layers, with
 * special treatment of clay in the 10 m below the sea bottom. Everything works on one shared
 * ShindoWork: shindo_init derives overburden, water depths and weight sums from the layer tables,
 * and shindo_layer then stores a row's surcharge, computes its layer and picks the values for the
 * row's two ends. shindo_init must therefore come first. A work area can also be copied, split at
 * a level into one more layer, or written out as a text block.
 */
#include "shindo.h"

#include <algorithm>
#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "formulas.h"
#include "state.h"

namespace {

// Every per-layer table of the work area, the source's beside the target's.
template <class F>
void each_layer_table(const ShindoWork& s, ShindoWork& t, F f) {
  // A per-layer table that is not listed here would keep its rows unshifted when shindo_split_at
  // inserts a layer.
  f(s.kind, t.kind);
  f(s.level_top, t.level_top);
  f(s.level_bottom, t.level_bottom);
  f(s.h, t.h);
  f(s.gamma_sat, t.gamma_sat);
  f(s.gamma, t.gamma);
  f(s.h_uniform, t.h_uniform);
  f(s.ovb, t.ovb);
  f(s.ovb_uniform, t.ovb_uniform);
  f(s.w, t.w);
  f(s.hw, t.hw);
  f(s.hw_uniform, t.hw_uniform);
  f(s.sum_dry, t.sum_dry);
  f(s.sum_sat, t.sum_sat);
  f(s.sum_sub, t.sum_sub);
  f(s.kd, t.kd);
  f(s.kd_end_kind, t.kd_end_kind);
  f(s.theta, t.theta);
  f(s.kd_sea_bottom, t.kd_sea_bottom);
  f(s.theta_sea_bottom, t.theta_sea_bottom);
  f(s.sum_sat_uniform, t.sum_sat_uniform);
  f(s.sum_sub_uniform, t.sum_sub_uniform);
}

// k' of layer i below the water by the work area's method: 二建 at the point (Σγh, hw, w),
// 荒井・横井 over the thickness h with the sums down to the layer (the layer's bottom surcharge).
double kd_by_method(const ShindoWork& work, int i, double ovb, double hw, double w, double sum_sat,
                    double sum_sub, double h) {
  const double k = work.kh;
  switch (work.shindo_method) {
    // The entered coefficient is returned as it stands, without the rounding the computed ones
    // get.
    case 0:
      return work.kd_input;
    case 1:
      return shindo_round(shindo_gamma_ratio(work.gamma_sat[i], k), work);
    case 2:
      return shindo_round(shindo_niken(ovb, hw, w, work.gamma_sat[i], work.side,
                                       work.niken_top_rule, k, work.gamma_water),
                          work);
    // This branch reads the dry sum and the bottom surcharge from the work area, so the ovb, hw
    // and w arguments have no effect on it and both ends of a layer come out equal.
    default:
      return shindo_round(shindo_arai_yokoi(work.sum_dry[i], sum_sat, sum_sub, work.w[i].bottom, h,
                                            work.gamma_sat[i], work.gamma[i], k),
                          work);
  }
}

}  // namespace

int shindo_index_of(double level, const ShindoWork& work) {
  // Only layer tops are compared. shindo_layer takes a negative result as no match and then looks
  // inside the layers.
  return index_of_level(level, work.count, [&](int i) { return work.level_top[i]; });
}

void shindo_init(ShindoWork& work, int hw_from_top, double water_level) {
  const int first = std::max(work.top_row, 0);  // -1: every layer counts from the top
  // The first layer that is both under water and within the counted rows; the saturated and
  // submerged sums start here.
  const int m = std::max({work.water_row, work.top_row, 0});
  // Submerged depths are measured from the top layer when the water stands at or above it.
  const bool from_top = work.water_row <= work.top_row && hw_from_top == 1;
  const double hw_origin = from_top ? work.level_top[first] : water_level;
  double sum = 0.0;
  for (int i = 0; i < work.count; ++i) {
    work.ovb[i] = {0.0, 0.0};
    if (i >= work.top_row) {
      // Each layer's top value is the bottom value of the one above. With 1.5 m at 18 and then
      // 0.17 m at 18 the bottoms are 27 and 30.06. Layers above top_row stay at 0 and add nothing.
      work.ovb[i] = {sum, sum + round_dec3(work.h[i] * work.gamma[i])};
      sum = work.ovb[i].bottom;
    }
    work.hw[i] = {0.0, 0.0};
    work.sum_dry[i] = work.sum_sat[i] = work.sum_sub[i] = 0.0;
    // Layers above the water keep zero depths and sums, since they take k directly.
    if (i < work.water_row || i < work.top_row) continue;
    // Levels fall downwards, so these differences grow with depth.
    work.hw[i] = {hw_origin - work.level_top[i], hw_origin - work.level_bottom[i]};
    // The dry sum ends at the water row and is thus the same for each submerged layer.
    for (int j = first; j < work.water_row; ++j)
      work.sum_dry[i] += round_dec3(work.h[j] * work.gamma[j]);
    // Layer i itself is left out, because shindo_arai_yokoi adds its weight through the h terms.
    for (int j = m; j < i; ++j) {
      work.sum_sat[i] += round_dec3(work.h[j] * work.gamma_sat[j]);
      work.sum_sub[i] += round_dec3(work.h[j] * work.gamma[j]);
    }
  }

  const double sea_bottom = work.sea_bottom_level;
  const double band_bottom = sea_bottom - 10.0;
  int il = 0;
  // Finds the first layer that reaches below the sea bottom. The 0.001 margin keeps a layer that
  // ends right at the sea bottom from being taken.
  for (int i = 0; i < work.count; ++i) {
    if (work.level_bottom[i] < sea_bottom - 0.001) {
      il = i;
      break;
    }
  }
  // The part of that layer above the sea bottom, 0 if it starts there. A top at -8 with the sea
  // bottom at -10 and γ = 10 adds 20 to the overburden at the layer top.
  const double d = work.level_top[il] - sea_bottom;
  const double ovb_l = round_dec3(d * work.gamma[il]) + work.ovb[il].top;
  const double sat_l = round_dec3(d * work.gamma_sat[il]) + work.sum_sat[il];
  const double sub_l = round_dec3(d * work.gamma[il]) + work.sum_sub[il];
  for (int i = 0; i < work.count; ++i) {
    work.h_uniform[i] = 0.0;
    work.ovb_uniform[i] = {0.0, 0.0};
    work.hw_uniform[i] = {0.0, 0.0};
    work.sum_sat_uniform[i] = work.sum_sub_uniform[i] = 0.0;
    // Only layers that overlap the 10 m band get uniform values; the others keep the zeros set
    // above.
    if (!(work.level_bottom[i] < sea_bottom - 0.001 && work.level_top[i] > band_bottom + 0.001)) {
      continue;
    }
    if (work.level_top[i] > sea_bottom) {
      work.h_uniform[i] = work.level_top[i] - work.level_bottom[i];
      work.sum_sat_uniform[i] = work.sum_sat[i];
      work.sum_sub_uniform[i] = work.sum_sub[i];
    } else {
      work.h_uniform[i] =
          work.level_bottom[i] < band_bottom ? sea_bottom - work.level_bottom[i] : 10.0;
      // Layers starting at or below the sea bottom share the sums taken at the sea bottom, as if
      // no layer boundary lay between.
      work.sum_sat_uniform[i] = sat_l;
      work.sum_sub_uniform[i] = sub_l;
    }
    work.ovb_uniform[i] = {ovb_l, ovb_l + round_dec3(work.h_uniform[i] * work.gamma[i])};
    work.hw_uniform[i] = {hw_origin - sea_bottom, hw_origin - band_bottom};
  }
}

ShindoEnds shindo_layer(double row_top, double row_bottom, ShindoWork& work, EndPair w) {
  int i = shindo_index_of(row_top, work);
  // A row may start inside a layer, for instance where the sea bottom cuts it, so the layer that
  // strictly contains the row top is accepted too.
  for (int j = 0; i < 0 && j < work.count; ++j) {
    if (work.level_bottom[j] < row_top && row_top < work.level_top[j]) i = j;
  }
  if (i < 0) fatal_input("見かけの震度構造体に該当する土層がありません。", {kDoatsuCal}, "error");
  // The surcharge has to be stored before the next call, which reads it from the work area.
  work.w[i] = w;
  shindo_layer_coefficients(i, work);

  const double sea_bottom = work.sea_bottom_level;
  const bool arai_yokoi = work.shindo_method == 3;
  const bool band_at_water = i == work.water_row && work.water_level_rule == 2;
  ShindoEnds e{};
  // Under rule 2 the top of the water layer holds plain k. That suits the water level but not a
  // row starting deeper at the sea bottom, so such a row takes the sea-bottom value instead.
  if (std::fabs(row_top - sea_bottom) < 0.001 && arai_yokoi && work.band_option != 2 &&
      band_at_water) {
    e.kind.top = 2;
    e.kd.top = e.kd_band.top = work.kd_sea_bottom[i].top;
    e.theta.top = e.theta_band.top = work.theta_sea_bottom[i].top;
  } else if (std::fabs(row_top - (sea_bottom - 10.0)) < 0.001 && arai_yokoi && work.kind[i] == 1) {
    // At the lower edge of the band in clay only the kind is set; coefficient and angle keep their
    // initial values.
    e.kind.top = work.kd_end_kind[i].top;
  } else {
    e.kind.top = work.kd_end_kind[i].top;
    e.kd.top = work.kd[i].top;
    e.theta.top = work.theta[i].top;
    e.kd_band.top = work.kd_sea_bottom[i].top;
    e.theta_band.top = work.theta_sea_bottom[i].top;
  }

  // A row that ends at the sea bottom inside the layer keeps the top end's values.
  if (work.level_bottom[i] < sea_bottom && sea_bottom < work.level_top[i] &&
      std::fabs(row_bottom - sea_bottom) < 0.001 && arai_yokoi && work.band_option != 2) {
    e.kd_band.bottom = e.kd_band.top;
    e.theta_band.bottom = e.theta_band.top;
    // As at the top end, rule 2 makes the layer's own top value k, so the sea-bottom value stands
    // in for it. Otherwise the row's top value is carried down unchanged.
    if (band_at_water) {
      e.kind.bottom = 2;
      e.kd.bottom = e.kd_band.top;
      e.theta.bottom = e.theta_band.top;
    } else {
      e.kind.bottom = work.kd_end_kind[i].bottom;
      e.kd.bottom = e.kd.top;
      e.theta.bottom = e.theta.top;
    }
  } else {
    e.kind.bottom = work.kd_end_kind[i].bottom;
    e.kd.bottom = work.kd[i].bottom;
    e.theta.bottom = work.theta[i].bottom;
    e.kd_band.bottom = work.kd_sea_bottom[i].bottom;
    e.theta_band.bottom = work.theta_sea_bottom[i].bottom;
  }
  return e;
}

void shindo_layer_coefficients(int i, ShindoWork& work) {
  const double k = work.kh;
  // The band adjustment may return without writing, so values from an earlier call are cleared
  // first.
  work.kd_sea_bottom[i] = {0.0, 0.0};
  // Above the water the coefficient is k itself, marked as kind 1; computed ends are marked 2.
  if (i < work.water_row) {
    work.kd_end_kind[i] = {1, 1};
    work.kd[i] = {k, k};
  } else {
    work.kd_end_kind[i] = {2, 2};
    work.kd[i] = {kd_by_method(work, i, work.ovb[i].top, work.hw[i].top, work.w[i].top,
                               work.sum_sat[i], work.sum_sub[i], work.h[i]),
                  kd_by_method(work, i, work.ovb[i].bottom, work.hw[i].bottom, work.w[i].bottom,
                               work.sum_sat[i], work.sum_sub[i], work.h[i])};
    // This has to run before the rule 2 override below, since it takes kd.top as the starting
    // value of the band. In the other order k would be spread into the clay.
    shindo_band_adjust(i, work);
    if (i == work.water_row && work.water_level_rule == 2) {
      work.kd[i].top = k;
      work.kd_end_kind[i].top = 1;
    }
  }
  // The angles come last so that they follow the adjusted coefficients.
  work.theta[i] = {shindo_theta(work.kd[i].top), shindo_theta(work.kd[i].bottom)};
  work.theta_sea_bottom[i] = {shindo_theta(work.kd_sea_bottom[i].top),
                              shindo_theta(work.kd_sea_bottom[i].bottom)};
}

void shindo_band_adjust(int i, ShindoWork& work) {
  const double sea_bottom = work.sea_bottom_level;
  const double band_bottom = sea_bottom - 10.0;
  const double top = work.level_top[i];
  const double bottom = work.level_bottom[i];
  // Only clay on the active side that reaches below the sea bottom is adjusted.
  if (work.side != 0 || work.kind[i] != 1 || !(bottom < sea_bottom)) return;
  EndPair& kd = work.kd[i];
  EndPair& band = work.kd_sea_bottom[i];
  // A layer wholly at or below the 10 m limit has no seismic coefficient, and its band values stay
  // 0.
  if (top <= band_bottom) {
    kd = {0.0, 0.0};
    return;
  }
  // A layer that crosses the limit ends at 0 whatever the option; the options below decide the
  // rest.
  if (bottom < band_bottom) {
    band.bottom = 0.0;
    kd.bottom = 0.0;
  }
  const int option = work.band_option;
  // Option 2 acts only on a layer that ends at the limit. One that ends higher keeps its computed
  // values.
  if (option == 1 || (option == 2 && std::fabs(bottom - band_bottom) < 0.001)) {
    band = {kd.top, 0.0};
    kd.bottom = 0.0;
  } else if (option == 3) {
    // Straight line from the value at the sea bottom to 0 at 10 m below it.
    band = {kd.top, 0.0};
    if (top < sea_bottom) kd.top = round_dec((top - band_bottom) * band.top / 10.0, work.digits);
    // With the sea bottom at -10, a layer from -10 to -15 and a top value of 0.30, the bottom gets
    // 5 * 0.30 / 10 = 0.15.
    kd.bottom = bottom > band_bottom
                    ? round_dec((bottom - band_bottom) * band.top / 10.0, work.digits)
                    : 0.0;
  } else if (option == 4) {
    // The clay from the sea bottom down taken as one uniform layer.
    const double uniform =
        kd_by_method(work, i, work.ovb_uniform[i].top, work.hw_uniform[i].top, work.w[i].top,
                     work.sum_sat_uniform[i], work.sum_sub_uniform[i], work.h_uniform[i]);
    // The layer's own values are replaced as well, so both pairs run from the uniform value to 0.
    band = {uniform, 0.0};
    kd = band;
  }
}

double shindo_gamma_ratio(double gamma_sat, double k) {
  // At 10 or less the divisor below would be zero or negative. The negated test also stops a NaN.
  // A weight of 20 with k = 0.15 gives 20 / 10 * 0.15 = 0.30.
  if (!(gamma_sat > 10.0))
    fatal_input("(ERROR)-震度の計算でγが 10.0 以下になっています.",
                {kDoatsuCal, 0, "土層の飽和単位体積重量"}, "error");
  return gamma_sat / (gamma_sat - 10.0) * k;
}

double shindo_niken(double ovb, double hw, double w, double gamma_sat, int side, int niken_top_rule,
                    double k, double gamma_water) {
  // With ovb = 143.36, hw = 11.33, water at 10.1 and no surcharge this is 257.793 / 143.36 * 0.15
  // = 0.2697. Without overburden the ratio could become 0 / 0, so the lines below give a value for
  // that point.
  if (ovb >= 0.00001) return (ovb + gamma_water * hw + w) / divisor(ovb + w, "見かけの震度") * k;
  // The passive side and rule 0 use the ratio of unit weights; the active side under another rule
  // takes k.
  if (side != 0 || niken_top_rule == 0) return shindo_gamma_ratio(gamma_sat, k);
  return k;
}

double shindo_arai_yokoi(double sum_dry, double sum_sat, double sum_sub, double w, double h,
                         double gamma_sat, double gamma, double k) {
  // Both parts are doubled so that the layer counts with half its weight, as at mid-height. For a
  // dry sum of 27, w = 10, h = 2 and weights 20 and 10, k = 0.15 becomes 114 / 94 * 0.15 = 0.182.
  return (2.0 * (sum_dry + sum_sat + w) + gamma_sat * h) /
         divisor(2.0 * (sum_dry + sum_sub + w) + gamma * h, "見かけの震度") * k;
}

double shindo_round(double kd, const ShindoWork& work) {
  // Rounding the doubled value one place coarser and halving it gives steps of 0.05 for two
  // digits: 0.27 becomes 0.54, then 0.5, then 0.25.
  if (work.kd_round_005 != 0) return round_dec(2.0 * kd, work.digits - 1) / 2.0;
  return round_dec(kd, work.digits);
}

double shindo_theta(double kd) {
  return round_angle(std::atan(kd), 1);
}

void shindo_copy(const ShindoWork& source, ShindoWork& target) {
  // The number of digits is copied too, unlike in shindo_split_at.
  target = source;
}

void shindo_split_at(const ShindoWork& source, ShindoWork& target, double level) {
  int i = -1;
  for (int j = 0; j < source.count; ++j) {
    // A level on a boundary belongs to the layer below it, so it meets that layer's top and needs
    // no new row.
    if (source.level_top[j] >= level && level > source.level_bottom[j]) {
      i = j;
      break;
    }
  }
  if (i < 0) {
    fatal_input("見かけの震度データで棚版後部からの崩壊面と矢板との交点が検索できません.",
                {kDoatsuCal}, "error");
  }
  const int digits = target.digits;  // the target keeps its own places
  target = source;
  target.digits = digits;
  // On an existing top the target is already complete. Returning before the capacity test lets a
  // full table pass when no row is added.
  if (std::fabs(source.level_top[i] - level) < 0.0001) return;
  if (source.count + 1 > kMaxLayerRows) {
    fatal_input(format("(ERROR)-見かけの震度データの土層数が%d層を超えます.", kMaxLayerRows),
                {kDoatsuCal}, "error");
  }
  // Rows from i down move one place lower, which leaves the split layer in both i and i + 1.
  // Source and target must be different objects, because the copy would otherwise overwrite rows
  // it has yet to read.
  each_layer_table(source, target, [&](const auto& s, auto& t) {
    std::copy(s.begin() + i, s.begin() + source.count, t.begin() + i + 1);
  });
  // Only levels and thicknesses are set anew: a layer from 0 to -4 split at -1.5 gives 1.5 and
  // 2.5. The remaining tables of both halves are copies, and overburden, depths and sums follow
  // the new layers only after shindo_init.
  target.level_bottom[i] = level;
  target.h[i] = source.level_top[i] - level;
  target.level_top[i + 1] = level;
  target.h[i + 1] = level - source.level_bottom[i];
  target.count = source.count + 1;
}

void write_shindo_block(TextWriter& out, const ShindoWork& work) {
  out.write(work.side == 0 ? "$ 見かけの震度[主働側]\n" : "$ 見かけの震度[受働側]\n");
  // Values are told apart only by their position, so a reader has to follow this exact order. A
  // block is the title, two lines of settings and then five lines for each layer.
  out.printf("%d %d %d %d %d %d %d\n", work.side, work.count, work.top_row, work.water_row,
             work.water_level_rule, work.band_option, work.niken_top_rule);
  out.printf("%lf %lf %d %d %lf %lf %d\n", work.kh, work.kd_input, work.shindo_method,
             work.kd_round_005, work.sea_bottom_level, work.gamma_water, work.digits);
  for (int i = 0; i < work.count; ++i) {
    out.printf("%d %lf %lf %lf %lf %lf %lf\n", work.kind[i], work.level_top[i],
               work.level_bottom[i], work.h[i], work.h_uniform[i], work.gamma_sat[i],
               work.gamma[i]);
    out.printf("%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", work.ovb[i].top, work.ovb[i].bottom,
               work.ovb_uniform[i].top, work.ovb_uniform[i].bottom, work.w[i].top, work.w[i].bottom,
               work.hw[i].top, work.hw[i].bottom, work.hw_uniform[i].top,
               work.hw_uniform[i].bottom);
    out.printf("%lf %lf %lf\n", work.sum_dry[i], work.sum_sat[i], work.sum_sub[i]);
    out.printf("%lf %lf %d %d %lf %lf\n", work.kd[i].top, work.kd[i].bottom,
               work.kd_end_kind[i].top, work.kd_end_kind[i].bottom, work.theta[i].top,
               work.theta[i].bottom);
    out.printf("%lf %lf %lf %lf %lf %lf\n", work.kd_sea_bottom[i].top, work.kd_sea_bottom[i].bottom,
               work.theta_sea_bottom[i].top, work.theta_sea_bottom[i].bottom,
               work.sum_sat_uniform[i], work.sum_sub_uniform[i]);
  }
}
