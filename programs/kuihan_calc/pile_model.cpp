/*
 * Turns each pile and its soil column into a chain of elements from the head down, each with one
 * section, one kh and one β. build_pile_elements drives the other functions: it cuts the column at
 * the section change, computes the pipe sections, lays down the free length, then walks the layers
 * for crossing length, kh and batter correction. Depths are vertical but element lengths run along
 * the pile, so the cosine of the batter converts between them. The section values are also written
 * back into the pile table.
 */
#include "pile_model.h"

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "numeric/angles.h"
#include "tip_check.h"

namespace {

const char kProtrusionText[] = "(ERROR)-突出長が支持層に届いています.";
const char kKhMethodText[] = "(ERROR)-Ｋ値の計算用SWがどれにも該当しません.";
const char kBatterText[] = "(ERROR)-杭の傾斜角が０から３０度の範囲にありません.";

// The connection depth and the running depth are sums of the same layer thicknesses.
constexpr double kSameDepth = 1e-7;

// The deepest flagged layer wins; with none flagged the result is 0, and layer_crossing then
// treats the whole column as bearing layer.
int last_bearing_layer(const SoilColumn& column) {
  int support = 0;
  for (int k = 0; k < column.count(); ++k) {
    if (column.layers[k].layer_flag == 2) support = k;
  }
  return support;
}

// The E0 rule: β of the element iterated from the mean E0 over the first 1/β of the column.
double kh_by_e0(const SoilLayer& layer, double d, double ei, const SoilColumn& column, int ki,
                const std::array<double, 2>& alpha) {
  const bool given = layer.kh_method == 4;
  const double e0 = given ? layer.e0_kh : 2800.0 * layer.n_value;
  // A zero alpha[0] selects the default: 4 for a given E0, 1 for one estimated from N.
  const double a = alpha[0] != 0.0 ? alpha[0] : (given ? 4.0 : 1.0);
  double beta = 0.2;
  for (int round = 0; round < 20; ++round) {
    const double reach = 1.0 / beta;
    double sum = 0.0;
    // Only the part of each layer above 1/β counts; the first pass, with β 0.2, averages over 5 m.
    for (int k = 0; k < column.count() && column.top(k) < reach; ++k) {
      const SoilLayer& l = column.layers[k];
      const double value = l.kh_method == 4 ? 4.0 * l.e0_kh : 2800.0 * l.n_value;
      sum += value * (std::min(column.top(k + 1), reach) - column.top(k));
    }
    const double mean = sum * beta;
    const double kh = (1.0 / 0.3) * mean * std::pow(std::sqrt(d / beta) / 0.3, -0.75);
    const double next = std::pow(kh * d / (4.0 * ei), 0.25);
    const bool settled = std::fabs(next - beta) < 0.000005;
    beta = next;
    if (settled) break;
  }
  double kh = (a / 0.3) * e0 * std::pow(std::sqrt(d / beta) / 0.3, -0.75);
  // The normal factor a is already in kh, so dividing by it swaps in the seismic one: a 4 and
  // alpha[1] 8 double kh, as the zero default does.
  if (ki == 1) kh = alpha[1] == 0.0 ? kh * 2.0 : kh * alpha[1] / a;
  return kh;
}

}  // namespace

SoilRules soil_rules(const KuihanCal& cal) {
  return {cal.e, cal.slope_deg, cal.alpha, cal.tip_condition};
}

// Returns the moment of inertia and hands the area back through a, both rounded before any later
// use.
double pipe_section(double d, double t, double& a) {
  const double inner = d - 2.0 * t;
  a = round_dec(M_PI * (d * d - inner * inner) / 4.0, 5);
  return round_dec(M_PI * (std::pow(d, 4) - std::pow(inner, 4)) / 64.0, 8);
}

double batter_factor(double angle, double kh) {
  double factor = 0.0;
  if (angle >= 0.0) {
    if (angle <= 10.0) {
      factor = 1.0 - 0.026 * angle;
    } else if (angle <= 20.0) {
      factor = 0.98 - 0.024 * angle;
    } else if (angle <= 30.0) {
      factor = 0.84 - 0.017 * angle;
    } else {
      fatal_input(kBatterText, {kKuihanCal, 0, "杭の傾斜角"});
    }
  } else {
    const double a = -angle;
    if (a <= 10.0) {
      factor = 1.0 + 0.034 * a;
    } else if (a <= 20.0) {
      factor = 0.95 + 0.039 * a;
    } else if (a <= 30.0) {
      factor = 0.71 + 0.051 * a;
    } else {
      fatal_input(kBatterText, {kKuihanCal, 0, "杭の傾斜角"});
    }
  }
  return round_dec(factor * kh, 3);
}

double kh_by_method_b(const SoilLayer& layer, double d, double ei, const SoilColumn& column, int ki,
                      const std::array<double, 2>& alpha) {
  switch (layer.kh_method) {
    case 0:
      return layer.e0_kh;
    case 1:
    case 5:
      return 1.5 * layer.n_value * 1000.0;
    case 2: {
      // The straight line on log-log scales through N 1, kh 2000 and N 50, kh 100000.
      const double slope = (std::log10(100000.0) - std::log10(2000.0)) / (std::log10(50.0) - 0.0);
      // Both logarithm differences are log10(50), so the slope is 1 and kh comes to 2000 N, for
      // example 20000 for N 10.
      return std::pow(10.0, std::log10(2000.0) + (std::log10(layer.n_value) - 0.0) * slope);
    }
    case 3:
    case 4:
      return kh_by_e0(layer, d, ei, column, ki, alpha);
    default:
      fatal_input(kKhMethodText, {kKuihanCal, 0, "土層のＫ値の計算法"});
  }
}

// Cuts the layer containing depth in two, so that no layer spans both pile sections: a layer from
// 6 to 10 m cut at 8 becomes 6–8 and 8–10, with equal soil values. lower receives the index of the
// second piece, or stays 0 when depth falls on a layer bottom or outside the column.
SoilColumn split_layers(const SoilColumn& source, double depth, int& lower) {
  SoilColumn target;
  target.bottom = source.bottom;
  lower = 0;
  for (int k = 0; k < source.count(); ++k) {
    const double top = source.top(k);
    const double bottom = source.top(k + 1);
    SoilLayer l = source.layers[k];
    if (std::fabs(depth - bottom) < 0.00001 || !(top < depth && depth < bottom)) {
      target.layers.push_back(l);
      continue;
    }
    l.thickness = depth - top;
    target.layers.push_back(l);
    l.top = depth;
    l.thickness = bottom - depth;
    lower = target.count();
    target.layers.push_back(l);
  }
  return target;
}

// Vertical depth the pile spends in layer k. The layer just above the bearing layer ends at the
// sloping bearing line instead of its tabulated bottom. From the bearing layer down, or where the
// axis misses that line, 100 stands for "no lower limit" and the caller trims it to the pile
// length.
double layer_crossing(int k, const SoilColumn& column, int support, const PileRow& pile,
                      double bearing_top, double slope_deg) {
  if (k < support - 1) return column.layers[k].thickness;
  if (k >= support) return 100.0;
  double s = 0.0;
  if (!distance_to_bearing_line(pile, bearing_top, slope_deg, s)) return 100.0;
  const double thickness = s * std::cos(pile.batter * kRadPerDegree) - column.top(k);
  // A bearing layer rising through the layer above it would give that layer a negative length.
  if (thickness < 0.0) {
    fatal_input(
        format("(ERROR)-杭位置 x=%.3fm で傾斜した支持層の上端が上の層の上端より %.3fm 浅くなり"
               "ます.",
               pile.input_x, -thickness),
        {kKuihanCal, 0, "項目9(杭の計算方法) 支持層の傾斜角"});
  }
  return thickness;
}

std::vector<elm> build_pile_elements(PileTable& table, const std::vector<double>& protrusion,
                                     const std::vector<PileSoil>& soil, int direction, int ki,
                                     const SoilRules& rules, std::vector<int>& support_index) {
  // The load direction flips the sign of the batter, so the same pile gets a reduced kh one way
  // and a raised one the other.
  const double sign = direction == 0 ? 1.0 : -1.0;
  support_index.assign(table.count(), 0);
  std::vector<elm> models;
  for (int i = 0; i < table.count(); ++i) {
    PileRow& pile = table.piles[i];
    const double c = std::cos(pile.batter * kRadPerDegree);
    const double connection = pile.lu * c;
    int lower = 0;
    const SoilColumn w =
        pile.two_section == 1 ? split_layers(soil[i].column, connection, lower) : soil[i].column;
    const int support = last_bearing_layer(w);
    support_index[i] = support;
    pile.i = pipe_section(pile.d, pile.t, pile.a);
    pile.i2 = pile.i;
    if (pile.two_section == 1) pile.i2 = pipe_section(pile.d, pile.t2, pile.a2);
    pile.e = rules.e;

    elm model;
    const double p = protrusion[i];
    model.protrusion = p;
    model.tip_condition = rules.tip_condition;
    model.area = pile.a;
    model.diameter = pile.d;
    model.cos_batter = c;
    bool pending = p != 0.0;
    if (pending) {
      // The free length keeps to one section as well: a connection above the ground splits it.
      const bool split_free =
          pile.two_section == 1 && pile.lu > kSameDepth && pile.lu < p - kSameDepth;
      // Free-length elements carry zero kh and β, since no soil holds them.
      model.elements.push_back(
          {rules.e, pile.d, pile.i, split_free ? pile.lu : p, 0.0, 0.0, w.top(0)});
      if (split_free) {
        model.elements.push_back({rules.e, pile.d, pile.i2, p - pile.lu, 0.0, 0.0, connection});
      }
    }
    // h is the vertical depth reached and s the length used along the pile; both start at the
    // head.
    double h = 0.0;
    double s = pending ? p : 0.0;
    for (int k = 0; k < w.count(); ++k) {
      PileElement el;
      if (pending) {
        if (k >= support) fatal_input(kProtrusionText, {kKuihanCal});
        h += layer_crossing(k, w, support, pile, soil[i].bearing_top, rules.slope_deg);
        // Layers ending at or above the ground are skipped. With a vertical pile, p 9.9 and layer
        // bottoms at 5 and 12, the first gives no element and the second gives 2.1 m starting at
        // 9.9.
        if (!(p * c < h)) continue;
        el.l = h / c - p;
        el.top = p * c;
        // Taken before the push, so it is 1 after a single free element and 2 after a split one.
        model.first_embedded = model.count();
        pending = false;
      } else {
        const double delta =
            layer_crossing(k, w, support, pile, soil[i].bearing_top, rules.slope_deg);
        h += delta;
        el.l = delta / c;
        el.top = w.top(k);
      }
      el.e = rules.e;
      el.d = pile.d;
      // The column was split at the connection, so a layer whose bottom lies below it belongs
      // wholly to the lower section. The tolerance keeps a layer ending at the connection in the
      // upper one.
      el.i = pile.two_section == 1 && connection < h - kSameDepth ? pile.i2 : pile.i;
      const double kh = kh_by_method_b(w.layers[k], el.d, el.e * el.i, w, ki, rules.alpha);
      el.kh = batter_factor(sign * pile.batter, kh);
      // Below the first embedded element a zero kh is raised to a tiny value, which keeps its β
      // from being computed from zero.
      if (model.count() > model.first_embedded && el.kh == 0.0) el.kh = 0.0001;
      el.beta = round_dec(std::pow(el.kh * el.d / (4.0 * el.e * el.i), 0.25), 6);
      // The element that would pass the toe is cut to the remaining length and ends the walk,
      // which also disposes of the 100 m placeholder.
      const bool last = s + el.l > pile.length;
      if (last) el.l = pile.length - s;
      s += el.l;
      model.elements.push_back(el);
      if (last) break;
    }
    model.total_length = s;
    models.push_back(model);
  }
  return models;
}
