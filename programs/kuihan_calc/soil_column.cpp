#include "soil_column.h"

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "numeric/geometry.h"

namespace {

const char kLastNText[] = "(ERROR)-最終土層のＮ値が０になっています.";
const char kNoBearingText[] = "(ERROR)-支持層をしめすフラグがありません.";
const char kQuXText[] = "(ERROR)-qu=N/Xの分母値が0.0のため粘着力からＮ値が計算できません.";

constexpr int kClayChart = 5;  // input 6: clay qu to N to K
constexpr int k1500N = 1;      // input 2

// Replaces N by the N of the cohesion at the layer's mid-depth; returns whether it did. The
// chain: an input-6 layer always starts one unless it follows a derived layer and has an N of
// its own; a layer of input 2 to 4 without N continues one.
bool derive_layer_n(SoilColumn& column, int k, bool above_derived, const KuihanCal& cal) {
  SoilLayer& l = column.layers[k];
  bool derive = false;
  if (l.kh_method == kClayChart) {
    l.kh_method = k1500N;
    derive = !above_derived || l.n_value == 0.0;
  } else if (l.kh_method >= 1 && l.kh_method <= 3) {
    derive = above_derived && l.n_value == 0.0;
  }
  if (derive) {
    const double mid = (column.top(k) + column.top(k + 1)) / 2.0;
    const double c = linear_property(l.c0, l.c_grad, mid, cal.c_ref_depth);
    l.n_value = round_dec(n_from_cohesion(c, cal.qu_x), 3);
  }
  return derive;
}

// The layers below the pile head; a top above it, or within 0.00001 of it, becomes 0.
SoilColumn kept_column(const SoilColumn& column) {
  SoilColumn kept;
  kept.bottom = column.bottom;
  for (int k = 0; k < column.count(); ++k) {
    if (column.top(k + 1) < 0.0001) continue;
    SoilLayer l = column.layers[k];
    if (l.top < 0.00001) l.top = 0.0;
    kept.layers.push_back(l);
  }
  for (int k = 0; k < kept.count(); ++k) {
    kept.layers[k].thickness = kept.top(k + 1) - kept.top(k);
  }
  return kept;
}

}  // namespace

double n_from_cohesion(double c, double qu_x) {
  if (qu_x < 0.001) fatal_input(kQuXText, {kKuihanCal, 0, "項目6(qu=N/X) X"});
  return qu_x * 0.001 * 2.0 * c;
}

PileSoil derive_soil_column(SoilColumn column, const KuihanCal& cal) {
  bool derived = false;
  for (int k = 0; k < column.count(); ++k) derived = derive_layer_n(column, k, derived, cal);
  if (column.count() > 0 && !derived && column.layers.back().n_value == 0.0) {
    fatal_input(kLastNText, {kKuihanCal, column.layers.back().line, "最下層のＮ値"});
  }

  PileSoil soil;
  soil.column = kept_column(column);
  const SoilColumn& kept = soil.column;
  for (const SoilLayer& l : kept.layers) {
    if (l.layer_flag == 1) soil.negative_friction = 1;
  }
  const double rise = std::tan(cal.slope_deg * M_PI / 180.0) * cal.offset;
  for (int k = 0; k < kept.count(); ++k) {
    if (kept.layers[k].layer_flag != 2) continue;
    soil.bearing_layer = k;
    soil.bearing_top = kept.top(k) + rise;
    soil.bearing_bottom = kept.top(k + 1) + rise;
    return soil;
  }
  fatal_input(kNoBearingText, {kKuihanCal, 0, "土層フラグ"});
}
