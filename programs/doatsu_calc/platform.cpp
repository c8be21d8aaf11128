#include "platform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "collapse_angles.h"
#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "formulas.h"
#include "shindo.h"
#include "state.h"

namespace {

constexpr int kMaxPasses = 10;

enum class Plane { mean_angle, aux_angle };

// Slope of the plane through a row. Method 2 takes the mean of the end angles; a seismic
// cohesive end without a root keeps its negative marker in the row, so such a row takes the
// mean in which the default angle stands for that end (a negative slope would carry the plane
// away from the wall).
double plane_tan(const ActiveLayer& row, Plane plane) {
  double angle;
  if (plane == Plane::aux_angle) {
    angle = row.angle_aux_rad;
  } else if (row.angle_mean_kind >= 0 && row.angle_mean_kind <= 2) {
    angle = row.angle_mean_rad;
  } else {
    angle = (row.angle_top_rad + row.angle_bottom_rad) / 2.0;
  }
  const double t = std::tan(angle);
  if (std::fabs(t) < 0.0001) {
    fatal_input(
        format("(ERROR)-棚版後部からの崩壊面の角度が0.0のため矢板との交点が計算できません.\n\n"
               "【土層 %1.3lfm】",
               row.top),
        {kDoatsuCal});
  }
  return t;
}

// Where the walk from the slab stops: the source row, the horizontal distance left at its top
// and the first depth of the intersection below that top.
struct Walk {
  int row;
  double d;
  double depth;
};

Walk walk_from_slab(const DoatsuState& state, int count, const ActiveRows& rows, Plane plane) {
  double d = state.platform_span;
  for (int i = std::max(state.idx.row_slab, 0); i < count - 1; ++i) {
    const double thick = rows[i].thick;
    const double next = thick == 0.0 ? d : d - thick / plane_tan(rows[i], plane);
    if (next < 0) {
      if (thick == 0.0) fatal_input("(ERROR) 層の厚さが０で計算できない", {kDoatsuCal});
      return {i, d, d * thick / (d - next)};
    }
    d = next;
  }
  // Passed the last row: the plane meets the wall only below the calculation bottom, which the
  // user moves down or the platform narrows.
  fatal_input(format("(ERROR)-棚版後部からの崩壊面が計算下端(%.2fm)より下で矢板と交わるため"
                     "計算できません.\n計算下端で崩壊面は矢板の背後 %.2fm にあります"
                     "(棚幅 a－b = %.2fm).\n計算下端を下げるか、棚幅を見直してください.",
                     state.cal.calc_bottom_level, d, state.platform_span),
              {kDoatsuCal});
}

// The rows and work area rebuilt with the intersection at `level`.
struct Rebuild {
  DoatsuState& state;
  Plane plane;
  int source_count;
  const ActiveRows& source;
  const ShindoWork& work_copy;
  int& out_count;
  ActiveRows& out;
  ShindoWork& work;
  double m3_level;

  void at(double level) {
    const DoatsuCal& cal = state.cal;
    RowIndices& idx = state.idx;
    out = ActiveRows{};
    out_count = split_row_at(cal.c_ref_level, source_count, source, out, level);
    find_active_row_indices(state, out_count, out);
    if (plane == Plane::aux_angle) {
      idx.row_m3 = active_index_of(level, out_count, out);
    } else {
      idx.row_m3 = active_index_of(m3_level, out_count, out);
      idx.row_surcharge = active_index_of(level, out_count, out);
    }
    active_overburden(state, out_count, out);
    shindo_split_at(work_copy, work, level);
    work.water_row = shindo_index_of(cal.residual_water_level, work);
    work.top_row = shindo_index_of(active_soil_top_level(cal), work);
    shindo_init(work, cal.hw_from_top_active, cal.residual_water_level);
    if (plane == Plane::mean_angle) {
      platform_overburden(state, out_count, out, shindo_index_of(level, work), work);
    }
    collapse_angles(state, out_count, out, work);
  }
};

// The walk, at most ten passes that move the intersection with the angles of the rebuilt
// rows, and the last rebuild at the level rounded to 2 places, which is returned.
double iterate(Rebuild& rebuild) {
  const Walk walk =
      walk_from_slab(rebuild.state, rebuild.source_count, rebuild.source, rebuild.plane);
  const double top = rebuild.source[walk.row].top;
  double depth = walk.depth;
  for (int pass = 1;; ++pass) {
    rebuild.at(top - depth);
    // The upper piece of the row keeps the row's index.
    const double next = walk.d * plane_tan(rebuild.out[walk.row], rebuild.plane);
    if (std::fabs(next - depth) <= 0.0001 || pass == kMaxPasses) break;
    depth = next;
  }
  // Split again from the source rather than round the boundary in place: the cohesion at the
  // boundary then belongs to the rounded level, and a level that rounds onto a row boundary
  // leaves no row of zero thickness.
  const double level = round_dec(top - depth, 2);
  rebuild.at(level);
  return level;
}

}  // namespace

void platform_iteration(DoatsuState& state, int source_count, const ActiveRows& source,
                        const ShindoWork& work_copy, int& out_count, ActiveRows& out,
                        ShindoWork& work, double m3_level) {
  Rebuild rebuild{state, Plane::mean_angle, source_count, source, work_copy, out_count, out,
                  work,  m3_level};
  iterate(rebuild);
}

double platform_iteration_m3(DoatsuState& state, int source_count, const ActiveRows& source,
                             const ShindoWork& work_copy, int& out_count, ActiveRows& out,
                             ShindoWork& work) {
  Rebuild rebuild{state, Plane::aux_angle, source_count, source, work_copy, out_count, out,
                  work,  kNoMethod3Level};
  return iterate(rebuild);
}

int split_row_at(double c_ref_level, int count, const ActiveRows& source, ActiveRows& out,
                 double level) {
  int i = 0;
  while (i + 1 < count && !(source[i].top >= level && level > source[i + 1].top)) ++i;
  if (i + 1 >= count) {
    fatal_input("(ERROR)-棚版後部からの崩壊面と矢板との交点が検索できません.", {kDoatsuCal});
  }
  for (int k = 0; k <= i; ++k) copy_row(source, k, out, k);
  if (std::fabs(source[i].top - level) < 0.0001) {
    for (int k = i + 1; k < count; ++k) copy_row(source, k, out, k);
    return count;
  }
  if (count >= kMaxLayerRows) {
    fatal_input(
        format("(ERROR)-主働側の土層が棚版後部からの崩壊面での分割で %d 行の表に収まりません.",
               kMaxLayerRows),
        {kDoatsuCal});
  }
  out[i].thick = source[i].top - level;
  copy_row(source, i, out, i + 1);
  out[i + 1].top = level;
  out[i + 1].thick = level - source[i + 1].top;
  for (int k = i + 1; k < count; ++k) copy_row(source, k, out, k + 1);
  if (source[i].soil_kind != 0) {
    const double c = cohesion_at_level(source[i].c0, source[i].c_grad, c_ref_level, level);
    out[i].c_bottom = c;
    out[i + 1].c_top = c;
  }
  return count + 1;
}

void copy_row(const ActiveRows& source, int source_index, ActiveRows& out, int out_index) {
  ActiveLayer& row = out[out_index];
  row = source[source_index];
  row.theta_band = 0.0;
  row.kd_band = 0.0;
  row.kd_kind[0] = row.kd_kind[1] = 0;
  row.band_mark = 0;
}

void platform_overburden(const DoatsuState& state, int count, ActiveRows& rows, int work_index,
                         ShindoWork& work) {
  const DoatsuCal& cal = state.cal;
  const RowIndices& idx = state.idx;
  if (idx.row_surcharge < 0 || (cal.platform_method != 2 && cal.platform_method != 3)) return;
  const int start = std::max(idx.active_start, 0);
  const int slab = idx.row_slab;
  auto sum = [&](int from, int to, double ActiveLayer::*gamma) {
    double s = 0.0;
    for (int i = std::max(from, 0); i < to; ++i) s += round_dec3(rows[i].thick * (rows[i].*gamma));
    return s;
  };
  const double above_slab = sum(start, slab, &ActiveLayer::gamma);
  const double dry = sum(start, std::min(slab, idx.row_rwl), &ActiveLayer::gamma);
  const int wet_from = std::max(idx.row_rwl, start);
  const double sat = sum(wet_from, slab, &ActiveLayer::gamma_sat);
  const double sub = sum(wet_from, slab, &ActiveLayer::gamma);

  const double sb = cal.sea_bottom_level;
  for (int i = idx.row_surcharge; i < count - 1; ++i) {
    ActiveLayer& r = rows[i];
    r.ovb_top += above_slab;
    r.ovb_bottom += above_slab;
    if (r.soil_kind == 1 && sb - kBand < r.top && r.top <= sb) {
      r.ovb_band_top += above_slab;
      r.ovb_band_bottom += above_slab;
    }
  }

  // Submerged depths measured from the top row start at the ground instead of the slab.
  double shift = 0.0;
  const bool from_top = cal.hw_from_top_active == 1;
  if (from_top && idx.row_rwl <= slab && slab >= 0) {
    shift = idx.row_rwl > start ? cal.residual_water_level - rows[slab].top
                                : rows[start].top - rows[slab].top;
  }
  const bool shift_hw = from_top && work.water_row <= work.top_row;
  // The same load on the layer's own values and on those of the uniform clay at the sea bottom.
  auto load = [&](EndPair& ovb, EndPair& hw, double& sum_sat, double& sum_sub) {
    ovb.top += above_slab;
    ovb.bottom += above_slab;
    if (shift_hw) {
      hw.top += shift;
      hw.bottom += shift;
    }
    sum_sat += sat;
    sum_sub += sub;
  };
  for (int k = std::max(work_index, 0); k < work.count; ++k) {
    load(work.ovb[k], work.hw[k], work.sum_sat[k], work.sum_sub[k]);
    work.sum_dry[k] += dry;
    if (work.level_bottom[k] < sb - 0.001 && work.level_top[k] > sb - kBand + 0.001) {
      load(work.ovb_uniform[k], work.hw_uniform[k], work.sum_sat_uniform[k],
           work.sum_sub_uniform[k]);
    }
  }
}

namespace {

// The three intensities of one row end.
struct EndIntensities {
  double p;
  double formula;
  double k;
};

bool not_evaluated(double v) {
  return v < -99999.0;
}

}  // namespace

void platform_m3_adjust(DoatsuState& state) {
  if (state.cal.platform_method != 3) return;
  const int s = state.idx.row_m3;
  const int t = state.idx.row_surcharge;
  if (s <= 0 || t <= 0 || s >= state.active_count || t >= state.active_count) {
    fatal_input(format("(ERROR)-棚版後部からの崩壊面と矢板との交点の土層が見つからないため"
                       "土圧を直線補間できません.(方法3の交点 %d, 方法2の交点 %d)",
                       s, t),
                {kDoatsuCal});
  }
  ActiveRows& rows = state.active_rows;
  ActiveResults& res = state.active_results;

  ActiveResult& at_s = res[s];
  const ActiveResult& above_s = res[s - 1];
  at_s.p_top = above_s.p_bottom;
  at_s.p_formula_top = rows[s - 1].band_mark == 1 && not_evaluated(above_s.p_k_bottom)
                           ? above_s.p_bottom
                           : above_s.p_formula_bottom;
  at_s.p_k_top = above_s.p_k_bottom;
  rows[s].band_mark = 0;

  ActiveResult& above_t = res[t - 1];
  above_t.p_bottom = res[t].p_top;
  above_t.p_formula_bottom = res[t].p_formula_top;
  above_t.p_k_bottom = res[t].p_k_top;
  rows[t - 1].band_mark = 0;

  const EndIntensities from{at_s.p_top, at_s.p_formula_top, at_s.p_k_top};
  const EndIntensities to{res[t].p_top, res[t].p_formula_top, res[t].p_k_top};
  const double z_s = rows[s].top;
  const double z_t = rows[t].top;
  const bool k_not_evaluated = not_evaluated(from.k) && not_evaluated(to.k);
  for (int j = s + 1; j < t; ++j) {
    const double f = (z_s - rows[j].top) / (z_s - z_t);
    auto along = [f](double a, double b) { return round_dec3(a + (b - a) * f); };
    const EndIntensities v{along(from.p, to.p), along(from.formula, to.formula),
                           k_not_evaluated ? kNotEvaluated : along(from.k, to.k)};
    res[j].p_top = res[j - 1].p_bottom = v.p;
    res[j].p_formula_top = res[j - 1].p_formula_bottom = v.formula;
    res[j].p_k_top = res[j - 1].p_k_bottom = v.k;
    rows[j].band_mark = rows[j - 1].band_mark = 0;
  }
}
