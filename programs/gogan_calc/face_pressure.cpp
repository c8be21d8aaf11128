/*
 * Turns a table of soil layers into earth pressure at the top and bottom of each layer, and that
 * pressure into forces and moments about a check point. calc_face_doatsu drives the first half: it
 * cuts a copy of the table at the water level and at the face's points, sets wall angles, computes
 * pressures downward, cuts clay layers where pressure passes zero, then clears small values and
 * adds residual water. Each step reads what earlier ones left in the same LayerTable, so their
 * order matters. face_resultants then reduces a finished table to summed rows.
 */
#include "face_pressure.h"

#include <cmath>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "numeric/geometry.h"
#include "numeric/levels.h"
#include "seismic_coefficients.h"
#include "water_pressure.h"

// Cuts the layer that contains `depth` in two; other layers are copied whole. Mode 1 also sets the
// submerged flag and the weight in use on each row, taking `depth` as the water level; mode 0
// leaves both as they were. `lower` receives the index of the lower half, or 0 for no cut, which
// is unambiguous because an upper half always precedes it.
LayerTable split_soil_table(int mode, const LayerTable& source, double depth, int* lower) {
  LayerTable dest = source;
  dest.rows.clear();
  int divided = 0;
  for (const LayerRow& layer : source.rows) {
    // A depth within 0.00001 of the layer's bottom counts as the bottom, so no sliver is cut off
    // there.
    const double d = std::fabs(layer.bottom - depth) < 0.00001 ? layer.bottom : depth;
    LayerRow copy = layer;
    if (layer.bottom <= d || layer.top >= d) {
      if (mode == 1) {
        copy.submerged = layer.top >= d;
        copy.gamma_used = copy.submerged ? layer.gamma_sub : layer.gamma_t;
      }
      dest.rows.push_back(copy);
      continue;
    }
    double p = 0.0;
    interp_linear(layer.top, layer.at[0].p, layer.bottom, layer.at[1].p, d, p);
    // Both halves start as full copies, so they keep the layer's number and soil constants; only
    // the cut boundary, the heights and p change. A layer from 2 to 5 cut at 3 gives heights 1 and
    // 2.
    LayerRow upper = layer, below = layer;
    upper.bottom = d;
    upper.h = d - layer.top;
    upper.at[1].p = p;
    below.top = d;
    below.h = layer.bottom - d;
    below.at[0].p = p;
    if (mode == 1) {
      upper.submerged = false;
      upper.gamma_used = layer.gamma_t;
      below.submerged = true;
      below.gamma_used = layer.gamma_sub;
    }
    dest.rows.push_back(upper);
    divided = static_cast<int>(dest.rows.size());
    dest.rows.push_back(below);
  }
  if (lower != nullptr) *lower = divided;
  return dest;
}

// Gives each row between two successive face points the slope of that face segment and the face's
// x at the row's top. The table must already be split at the points, and the points must run
// downward, because the search for a matching row top never goes back.
void face_wall_angles(const GoganCal& cal, const CheckPoint& cp, LayerTable& table) {
  const double ref = cal.settings.reference_level;
  std::size_t match = 0, previous_match = 0;
  double previous_x = 0.0, previous_depth = 0.0;
  for (std::size_t k = 0; k < cp.face_points.size(); ++k) {
    const ZhyPoint& p = cal.zhy[static_cast<std::size_t>(cp.face_points[k])];
    const double depth = level_to_depth(ref, p.level);
    while (match < table.rows.size() && std::fabs(table.rows[match].top - depth) >= 0.00001) {
      ++match;
    }
    if (match >= table.rows.size()) {
      fatal_input("(ERROR)-土層の数を越えても土圧作用面の最下端と一致しません.", {"GOGAN.CAL"});
    }
    // A level segment of the face covers no layer.
    if (k > 0 && match > previous_match) {
      // The angle is rounded to 0.1 degree first and face_x follows from the rounded value. A
      // segment going 1 across and 2 down gives 26.6 degrees, so at depth 1 the face is about
      // 0.501 across, not 0.5.
      const double psi =
          round_dec1(std::atan((p.x - previous_x) / (depth - previous_depth)) / kDegree);
      for (std::size_t l = previous_match; l < match; ++l) {
        table.rows[l].psi = psi;
        table.rows[l].face_x =
            previous_x + std::tan(psi * kDegree) * (table.rows[l].top - previous_depth);
      }
    }
    previous_match = match;
    previous_x = p.x;
    previous_depth = depth;
  }
}

namespace {

// The layer as GOGAN.CAL numbers it and the level: the table's rows are split at the water level,
// the face's points and the zero-pressure depths, so a row's own number means nothing to the user.
std::string boundary_name(const GoganSettings& s, const std::string& where, const LayerRow& layer,
                          int b) {
  return where + format("の土層%d(%+.3fm)", layer.input_layer,
                        depth_to_level(s.reference_level, b == 0 ? layer.top : layer.bottom));
}

}  // namespace

// Seismic coefficient and angle for one boundary (b 0 top, 1 bottom). The method gives a first
// value, then two overrides follow; the clay one comes last and therefore wins.
SeismicValues boundary_seismic(const GoganSettings& s, const LayerTable& table, std::size_t i,
                               int b, double sum_gh, int side) {
  const LayerRow& layer = table.rows[i];
  const double depth = b == 0 ? layer.top : layer.bottom;
  const bool sandy = layer.soil_kind == 1;
  const bool top_at_rwl = b == 0 && std::fabs(layer.top - s.rwl_depth) < 0.00001;
  SeismicValues v;
  switch (s.seismic_method) {
    case 0:
      // At the water level the two sides of the boundary differ: the layer ending there takes kh,
      // the layer starting there takes kd_given.
      v.kd = depth > s.rwl_depth || top_at_rwl ? s.kd_given : s.kh;
      v.theta = seismic_angle(v.kd);
      break;
    case 1:
      v = niken_coef(s, side, table.rows.front().top, sum_gh, table.surcharge, layer.gamma_sat,
                     depth);
      break;
    case 2:
      v = gamma_ratio_coef(s, layer);
      break;
    default:
      v = arai_yokoi_coef(s, layer, table.surcharge);
  }
  const int m = s.seismic_method;
  const bool rule_applies = sandy ? (m == 0 || m == 2 || m == 3) : (m == 0 || m == 2);
  if (s.rwl_top_code == 2 && top_at_rwl && rule_applies) {
    v.kd = s.kh;
    v.theta = seismic_angle(s.kh);
  }
  // Clay on side 0 has no seismic effect from clay_bound_depth down, whichever method ran; wb is
  // left alone.
  if (!sandy && side == 0 && depth >= s.clay_bound_depth) {
    v.kd = 0.0;
    v.theta = 0.0;
  }
  return v;
}

namespace {

// Guards the divisors of the seismic clay formula: a value within 1e-12 of 0 ends the run with a
// message naming the term and the layer.
double checked(double v, const char* what, const std::string& where) {
  if (std::fabs(v) < 1e-12) {
    fatal("(ERROR)-GOGAN.CAL の" + where + ": 粘性土の土圧の式の適用範囲外です(" + what +
          " が 0). 崩壊角と震度を確かめてください.");
  }
  return v;
}

// The intensity of boundary b of layer i, from its σ (already recorded).
void boundary_intensity(const GoganSettings& s, LayerTable& table, std::size_t i, int b,
                        double sum_gh, int side, const std::string& where) {
  const LayerRow& layer = table.rows[i];
  Boundary& at = table.rows[i].at[static_cast<std::size_t>(b)];
  const bool seismic = table.case_index == 1;
  const double depth = b == 0 ? layer.top : layer.bottom;
  // Passive clay is left out because its branch below uses only σ and c.
  if (seismic && (layer.soil_kind == 1 || side == 0)) {
    const SeismicValues v = boundary_seismic(s, table, i, b, sum_gh, side);
    at.kd = v.kd;
    at.theta = v.theta;
    at.wb = v.wb;
  }
  if (layer.soil_kind == 1) {
    // The passive side has no wall angle.
    const double psi = side == 0 ? layer.psi : 0.0;
    const CoulombResult c = calc_doatsu_coef(side == 0 ? 1 : 2, layer.phi, psi, table.beta,
                                             table.delta, at.theta, where);
    // kcos already holds the cosine of δ + ψ, so p is the horizontal part of the pressure;
    // resultant_row relies on this.
    at.kcos = round_dec(std::cos((table.delta + psi) * kDegree) * c.k, 4);
    at.p = round_dec3(at.sigma * at.kcos);
    at.zeta = round_dec1(c.zeta);
    return;
  }
  at.c = round_dec3(linear_property(layer.c0, layer.c1, depth, s.z_ref_depth));
  if (side == 1) {
    at.zeta = 45.0;
    at.p = round_dec3(at.sigma + 2.0 * at.c);
    return;
  }
  // Marks a formula that the rule switches off. It is far below real pressures, so the
  // larger-of-two choice at the end passes over it.
  constexpr double kOff = -99999.9;
  if (seismic) {
    const int t6 = s.seismic_clay_rule;
    const double theta = at.theta * kDegree;
    at.zeta = s.clay_angle_fallback;
    if (t6 == 1 || t6 == 2) {
      // With almost no cohesion, -1 avoids the division and keeps the fall-back angle. For σ 30,
      // surcharge 10, c 50 and tan θ 0.2, x is 1 - 0.2 * 20 / 50 = 0.92 and ζ becomes 43.8
      // degrees.
      const double x = at.c <= 0.001
                           ? -1.0
                           : 1.0 - std::tan(theta) * ((at.sigma + table.surcharge) / 2.0) / at.c;
      // A negative root argument keeps the fall-back angle.
      if (x >= 0.0) at.zeta = round_dec1(std::atan(std::sqrt(x)) / kDegree);
    }
    const double zeta = at.zeta * kDegree;
    at.p1 = kOff;
    if (t6 == 1 || t6 == 2) {
      at.p1 = round_dec3(
          std::sin(zeta + theta) * at.sigma /
              (checked(std::cos(theta), "cos θ", where) * checked(std::sin(zeta), "sin ζ", where)) -
          2.0 * at.c / checked(std::sin(2.0 * zeta), "sin 2ζ", where));
    }
    at.p2 = t6 == 1 || t6 == 3 ? round_dec3(kKc * at.sigma) : kOff;
    // Above this depth, rules 2 and 3 copy their one active formula over the marker, since
    // zero_pressure_depths reads p1 and p2 separately.
    if (depth < s.clay_bound_depth) {
      if (t6 == 2) at.p2 = at.p1;
      if (t6 == 3) at.p1 = at.p2;
    }
  } else {
    const int t8 = s.normal_clay_rule;
    at.zeta = s.clay_angle_normal;
    at.p1 = t8 == 0 || t8 == 1 ? round_dec3(at.sigma - 2.0 * at.c) : kOff;
    at.p2 = t8 == 0 || t8 == 2 ? round_dec3(kKc * at.sigma) : kOff;
  }
  at.p = at.p1 < at.p2 ? at.p2 : at.p1;
}

}  // namespace

// Walks the rows downward, carrying σ from one to the next. With surcharge 10, a first layer of
// height 2 and weight 18 has σ 10 at its top and 46 at its bottom, where the next layer begins.
// sum_gh is the same sum without the surcharge.
void calc_layer_doatsu(const GoganSettings& s, LayerTable& table, const std::string& where,
                       int side) {
  std::vector<LayerRow>& rows = table.rows;
  const double d_r = s.rwl_depth;
  std::size_t start = rows.size();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (std::fabs(rows[k].top - d_r) < 0.0001) {
      start = k;
      break;
    }
  }
  // R.W.L. above the table's first layer (the reference level, or the platform bottom).
  if (!rows.empty() && d_r < rows.front().top) start = 0;
  double s1 = 0.0;
  for (std::size_t k = 0; k < start && k < rows.size(); ++k)
    s1 += round_dec3(rows[k].h * rows[k].gamma_used);
  double sigma = table.surcharge, sum_gh = 0.0, s2 = 0.0, s3 = 0.0;
  const double sea_bottom_depth = s.clay_bound_depth - 10.0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    LayerRow& layer = rows[i];
    // s2 and s3 are stored before this layer is added, so they hold the sums from the water level
    // to the layer's top. They must be in the row before boundary_intensity hands it to the
    // seismic methods.
    if (i >= start) {
      layer.s1 = s1;
      layer.s2 = s2;
      layer.s3 = s3;
      s2 += round_dec3(layer.h * layer.gamma_sat);
      s3 += round_dec3(layer.h * layer.gamma_used);
    }
    for (int b = 0; b < 2; ++b) {
      if (b == 1) {
        sigma += round_dec3(layer.h * layer.gamma_used);
        sum_gh += round_dec3(layer.h * layer.gamma_used);
      }
      layer.at[static_cast<std::size_t>(b)].sigma = sigma;
      boundary_intensity(s, table, i, b, sum_gh, side, boundary_name(s, where, layer, b));
    }
    if (layer.soil_kind != 1 && side == 0) {
      const bool band = layer.bottom > sea_bottom_depth && layer.bottom <= s.clay_bound_depth;
      const bool below = layer.bottom > s.clay_bound_depth;
      // Where the rule is on, pressure may not fall within a clay layer: 30 at the top and 25 at
      // the bottom becomes 30 at both. Only p is raised; p1 and p2 keep their values.
      if (((band && s.clay_rule_a == 1) || (below && s.clay_rule_b == 1)) &&
          layer.at[1].p < layer.at[0].p) {
        layer.at[1].p = layer.at[0].p;
      }
    }
  }
}

// Finds where p1 turns positive inside clay layers. zero_split ends as 0 when the test does not
// apply, -1 when p1 is not positive at the top but no crossing is taken, and 1 when positive_depth
// holds a crossing.
std::vector<double> zero_pressure_depths(LayerTable& table) {
  std::vector<double> depths;
  for (LayerRow& layer : table.rows) {
    if (layer.soil_kind == 1) continue;
    layer.zero_split = 0;
    const Boundary &top = layer.at[0], &bottom = layer.at[1];
    if ((top.p2 <= 0.0 || bottom.p2 <= 0.0) && top.p1 <= 0.0) {
      layer.zero_split = -1;
      if (bottom.p1 > 0.0 && (top.p > 0.0 || bottom.p > 0.0)) {
        layer.zero_split = 1;
        // The divisor cannot be 0, as p1 is at most 0 at the top and above 0 at the bottom.
        // Between depths 2 and 4 with p1 of -10 and 30, the crossing is at 2.5.
        layer.positive_depth =
            layer.bottom - (layer.top - layer.bottom) * bottom.p1 / (top.p1 - bottom.p1);
        depths.push_back(layer.positive_depth);
      }
    }
  }
  return depths;
}

// Sets negative and tiny pressures to 0. This must follow the cuts at zero depths, which
// interpolate p: with -10 and 30 the cut gets 0, but with the -10 already cleared it would get
// 7.5.
void clear_small_intensities(LayerTable& table) {
  for (LayerRow& layer : table.rows) {
    for (Boundary& at : layer.at) {
      if (at.p < 0.0001) at.p = 0.0;
    }
  }
}

LayerTable calc_face_doatsu(const GoganCal& cal, int j, std::size_t i) {
  const GoganSettings& s = cal.settings;
  const CheckPoint& cp = cal.check_points[i];
  LayerTable table = split_soil_table(1, cal.soil, s.rwl_depth);
  table.case_index = j;
  table.surcharge = s.surcharge[static_cast<std::size_t>(j)];
  for (int point : cp.face_points) {
    table = split_soil_table(
        0, table,
        level_to_depth(s.reference_level, cal.zhy[static_cast<std::size_t>(point)].level));
  }
  // Except for the last check point, the table ends with the first row starting at or below the
  // check point. That row stays because face_wall_angles needs a row top at every face point, the
  // lowest included.
  if (i + 1 < cal.check_points.size()) {
    const double d_cp =
        level_to_depth(s.reference_level, cal.zhy[static_cast<std::size_t>(cp.point)].level);
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
      if (table.rows[k].top >= d_cp) {
        table.rows.resize(k + 1);
        break;
      }
    }
  }
  face_wall_angles(cal, cp, table);
  const std::string where = check_point_name(cal, i) + (j == 0 ? "(常時)" : "(地震時)");
  calc_layer_doatsu(s, table, where, 0);
  // A zero depth on a boundary of its layer (P1 exactly 0 at the top) divides nothing: that layer
  // is not a split pair and is not counted, or the report would look for its second half.
  table.zero_split_count = 0;
  // The depths are collected once, before the first cut, so replacing the table inside the loop
  // does not disturb them.
  for (double depth : zero_pressure_depths(table)) {
    int lower = 0;
    table = split_soil_table(0, table, depth, &lower);
    if (lower != 0) {
      ++table.zero_split_count;
      continue;
    }
    for (LayerRow& layer : table.rows) {
      // Exact comparison works here because the depth is a copy of this very field.
      if (layer.zero_split == 1 && layer.positive_depth == depth) layer.zero_split = 0;
    }
  }
  clear_small_intensities(table);
  residual_water_intensities(s, table);
  return table;
}

// One triangular load, its force p * h / 2. ph equals pa because p is already horizontal, and the
// vertical force follows from the tangent.
DoahvmRow resultant_row(double p, double h, double sin_a, double cos_a, double tan_a, double arm_x,
                        double arm_y) {
  DoahvmRow row;
  row.p = p;
  row.h = h;
  row.pa = round_dec3(p * h / 2.0);
  row.ph = row.pa;
  row.sin_dp = sin_a;
  row.cos_dp = cos_a;
  row.tan_dp = tan_a;
  row.pv = round_dec3(row.pa * tan_a);
  row.arm_h = arm_y;
  row.arm_v = arm_x;
  row.phy = round_dec3(row.ph * arm_y);
  row.pvx = round_dec3(row.pv * arm_x);
  return row;
}

void add_row(Doahvm& table, const DoahvmRow& row) {
  table.rows.push_back(row);
  table.sum_ph += row.ph;
  table.sum_phy += row.phy;
  table.sum_pv += row.pv;
  table.sum_pvx += row.pvx;
}

// Splits each layer's trapezoid of pressure into two triangles with centroids h/3 and 2h/3 below
// its top. Pressures 10 and 40 over height 3 give forces 15 and 60. Vertical arms are heights
// above the check point; horizontal arms are the face's x at the centroid minus the check point's
// x.
Doahvm face_resultants(const GoganCal& cal, const LayerTable& table, double face_bottom_depth,
                       int cp_point) {
  const ZhyPoint& cp = cal.zhy[static_cast<std::size_t>(cp_point)];
  const double x_cp = cp.x, d_cp = level_to_depth(cal.settings.reference_level, cp.level);
  Doahvm out;
  for (const LayerRow& layer : table.rows) {
    // A row starting at the face's bottom carries no load on the face, such as the extra one
    // calc_face_doatsu keeps.
    if (std::fabs(layer.top - face_bottom_depth) < 0.00001) break;
    const double h = layer.bottom > face_bottom_depth ? face_bottom_depth - layer.top : layer.h;
    const bool sandy = layer.soil_kind == 1;
    const double angle = (layer.psi + table.delta) * kDegree;
    // Clay gets a tangent of 0, hence no vertical force.
    const double sin_a = sandy ? round_dec3(std::sin(angle)) : 0.0;
    const double cos_a = sandy ? round_dec3(std::cos(angle)) : 1.0;
    const double tan_a = sandy ? round_dec3(std::tan(angle)) : 0.0;
    const double tan_psi = std::tan(layer.psi * kDegree);
    add_row(out, resultant_row(layer.at[0].p, h, sin_a, cos_a, tan_a,
                               round_dec3(tan_psi * h / 3.0 + layer.face_x - x_cp),
                               round_dec3((d_cp - layer.top) - h / 3.0)));
    add_row(out, resultant_row(layer.at[1].p, h, sin_a, cos_a, tan_a,
                               round_dec3(tan_psi * 2.0 * h / 3.0 + layer.face_x - x_cp),
                               round_dec3((d_cp - layer.top) - 2.0 * h / 3.0)));
    if (layer.bottom >= face_bottom_depth) break;
  }
  return out;
}
