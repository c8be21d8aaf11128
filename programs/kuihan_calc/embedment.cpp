#include "embedment.h"

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "kuihan_state.h"

namespace {

const char kAllZeroText[] = "(ERROR)-全部の層のｂｅｔが０になっています.";

// The window from element j to element i: the products and lengths of the elements before i.
struct Window {
  int last = 0;           // element i
  double s_before = 0.0;  // S'
  double z_before = 0.0;  // Z'
  double z = 0.0;         // Z
  double b = 0.0;         // B = 1/β̄ of the whole window, 3 places
};

Window grow_window(const elm& pile, int j, int pile_number) {
  double s = 0.0;
  double z = 0.0;
  for (int k = j + 1; k <= pile.count(); ++k) {
    const PileElement& e = pile.elements[k - 1];
    const double s_before = s;
    const double z_before = z;
    s += round_dec(e.beta * e.l, 6);
    z += e.l;
    const double mean = round_dec(s / z, 6);
    const double b = round_dec(1.0 / mean, 3);
    if (z >= b) return {k - 1, s_before, z_before, z, b};
  }
  // The original read past the last element here.
  fatal_input(
      format("(ERROR)-杭%d の地中部の長さ %.3fm が 1/β に届かないため平均βが計算できません.",
             pile_number, z),
      {kKuihanCal});
}

// β̄ of the window ending at distance z (from the window's start) within element i.
double mean_beta_at(const Window& w, double beta_i, double z) {
  return round_dec((w.s_before + round_dec(beta_i * (z - w.z_before), 6)) / z, 6);
}

}  // namespace

double average_beta(elm& pile, int pile_number) {
  double mean = 0.0;
  if (pile.count() > 1 && pile.elements[0].l == 0.0) {
    mean = pile.elements[1].beta;
  } else {
    int j = 0;
    while (j < pile.count() && pile.elements[j].beta == 0.0) ++j;
    if (j == pile.count()) fatal_input(kAllZeroText, {kKuihanCal});
    const Window w = grow_window(pile, j, pile_number);
    const double beta_i = pile.elements[w.last].beta;
    // f(z) = 1/β̄(z) - z; at the window's start (z = 0) it is taken as positive.
    auto f = [&](double z) { return z <= 1e-12 ? 1.0 : 1.0 / mean_beta_at(w, beta_i, z) - z; };
    const int parts = static_cast<int>(std::ceil((w.z - w.z_before) / 0.5));
    const double u = (w.z - w.z_before) / parts;
    double hi = w.z;
    double lo = w.b;
    const double f_hi = f(hi);
    for (int p = parts - 1; p >= 0; --p) {
      const double z = w.z_before + p * u;
      if (f_hi * f(z) < 0.0) {
        lo = z;
        break;
      }
      hi = z;
    }
    double d = 0.0;
    for (int step = 0; step < 20; ++step) {
      d = (lo - w.z_before) + (hi - lo) / 2.0;
      const double z = w.z_before + d;
      mean = mean_beta_at(w, beta_i, z);
      const double reach = round_dec(1.0 / mean, 3);
      if (std::fabs(z - reach) < 0.0001) break;
      (z > reach ? hi : lo) = z;
    }
    // d runs along the pile, the element's top is a depth.
    pile.beta_depth = round_dec(d * pile.cos_batter + pile.elements[w.last].top, 3);
  }
  pile.average_beta = mean;
  const PileElement& first = pile.elements[0];
  return round_dec(12.0 * first.e * first.i / std::pow(1.0 / mean + pile.protrusion, 3), 3);
}

kjn_neire embed_length(const elm& pile, double target) {
  kjn_neire record;
  record.protrusion = pile.protrusion;
  double s = 0.0;
  double sum = 0.0;
  for (int i = pile.first_embedded; i < pile.count(); ++i) {
    const PileElement& e = pile.elements[i];
    EmbedRow row{e.top, 0.0, e.kh, e.i, e.beta, 0.0};
    // The last element counts as long enough to reach any target.
    const double d = i == pile.count() - 1 ? 999.9 : e.l;
    const double next = s + round_dec(d * e.beta, 6);
    if (next > target) {
      row.used = round_dec((target + 0.001 - s) / e.beta, 3);
      row.cumulative = s + round_dec(row.used * e.beta, 6);
      record.rows.push_back(row);
      record.embed = sum + row.used;
      break;
    }
    row.used = d;
    row.cumulative = next;
    record.rows.push_back(row);
    s = next;
    sum += d;
  }
  record.total = record.protrusion + record.embed;
  return record;
}
