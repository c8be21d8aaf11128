/*
 * Finds how deep the earth pressure on the whole platform counts and what forces it gives.
 * build_passive_table makes the soil table that starts at the platform bottom, calc_balance_depth
 * compares it with the active table to find where passive pressure catches up, and
 * platform_resultants turns the active pressure down to that depth into force rows with arms about
 * the check point. Depths grow downward, and boundaries closer than 0.00001 count as the same.
 * Both tables need at least one row, since their first or last rows are read directly.
 */
#include "platform_pressure.h"

#include <algorithm>
#include <cmath>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "face_pressure.h"
#include "numeric/geometry.h"
#include "numeric/levels.h"

LayerTable layers_from_depth(const LayerTable& source, double depth) {
  LayerTable dest = source;
  // The copy keeps the table's other settings, such as case_index. Just the surcharge and the rows
  // above the depth are dropped.
  dest.rows.clear();
  dest.surcharge = 0.0;
  for (std::size_t k = 0; k < source.rows.size(); ++k) {
    if (std::fabs(source.rows[k].top - depth) < 0.00001) {
      dest.rows.assign(source.rows.begin() + static_cast<long>(k), source.rows.end());
      return dest;
    }
  }
  fatal_input(format("(ERROR)-最後まで %f に等しい高さが検索できませんでした.", depth),
              {"GOGAN.CAL"});
}

LayerTable build_passive_table(const GoganCal& cal, int j) {
  const GoganSettings& s = cal.settings;
  LayerTable table = split_soil_table(1, cal.soil, s.rwl_depth);
  table.surcharge = 0.0;
  table.case_index = j;
  // This split has to come before the cut: layers_from_depth needs a row whose top is the platform
  // bottom and stops the run if there is none.
  table = split_soil_table(0, table, s.platform_bottom_depth);
  table = layers_from_depth(table, s.platform_bottom_depth);
  table.delta = -15.0;
  table.beta = 0.0;
  calc_layer_doatsu(s, table, j == 0 ? "棚全体の受働側(常時)" : "棚全体の受働側(地震時)", 1);
  return table;
}

namespace {

// The intensity of a table at `depth`, taken from the layer below (`from_below`) or above it at a
// boundary, interpolated inside a layer. 0 outside the table.
double intensity_at(const LayerTable& table, double depth, bool from_below) {
  const std::vector<LayerRow>& rows = table.rows;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const LayerRow& r = rows[k];
    // Intensity can jump where two layers meet, so the caller chooses the side: the top of the
    // lower layer or the bottom of the upper one.
    if (from_below && std::fabs(r.top - depth) < 0.00001) return r.at[0].p;
    if (!from_below && std::fabs(r.bottom - depth) < 0.00001) return r.at[1].p;
    if (r.top < depth && depth < r.bottom) {
      double p = 0.0;
      interp_linear(r.top, r.at[0].p, r.bottom, r.at[1].p, depth, p);
      return p;
    }
  }
  return 0.0;
}

[[noreturn]] void no_balance(const std::string& where) {
  fatal("(ERROR)-GOGAN.CAL の" + where +
        ": 土層の下端まで主働土圧が受働土圧を上回り, 釣り合い深さが求まりません. 土層をさらに深く"
        "まで入力してください.");
}

}  // namespace

BalanceDepth calc_balance_depth(const LayerTable& active, const LayerTable& passive,
                                const std::string& where) {
  BalanceDepth out;
  const double d_b = passive.rows.front().top;
  const double end = active.rows.back().bottom;
  // The boundaries of both tables are gathered from the platform bottom to the end of the active
  // table. Between neighbours both pressures are then straight lines, which the slopes below rely
  // on.
  std::vector<double> bounds = {d_b};
  for (const LayerTable* table : {&active, &passive}) {
    for (const LayerRow& r : table->rows) {
      for (double d : {r.top, r.bottom}) {
        if (d > d_b && d <= end + 0.00001) bounds.push_back(std::min(d, end));
      }
    }
  }
  std::sort(bounds.begin(), bounds.end());
  std::vector<double> merged;
  for (double d : bounds) {
    // Merging near-equal depths keeps each interval at least 0.00001 high, so the division by h
    // cannot meet zero.
    if (merged.empty() || d - merged.back() >= 0.00001) merged.push_back(d);
  }
  for (std::size_t k = 0; k + 1 < merged.size(); ++k) {
    BalanceInterval in;
    in.top = merged[k];
    in.bottom = merged[k + 1];
    in.active_top = intensity_at(active, in.top, true);
    in.active_bottom = intensity_at(active, in.bottom, false);
    in.passive_top = intensity_at(passive, in.top, true);
    in.passive_bottom = intensity_at(passive, in.bottom, false);
    out.intervals.push_back(in);
  }
  out.active_above = intensity_at(active, d_b, false);
  if (out.intervals.empty()) no_balance(where);
  const BalanceInterval& first = out.intervals.front();
  // Passive pressure already leads at the platform bottom, so no crossing is searched for.
  if (first.passive_top > first.active_top) {
    out.flag = 1;
    return out;
  }
  for (std::size_t m = 0; m < out.intervals.size(); ++m) {
    const BalanceInterval& in = out.intervals[m];
    if (in.active_bottom < in.passive_bottom) {
      out.n = m;
      const double h = in.bottom - in.top;
      out.slope_active = (in.active_bottom - in.active_top) / h;
      out.slope_passive = (in.passive_bottom - in.passive_top) / h;
      // The two lines meet where the active lead at the top is used up by the difference in slope.
      // With active 20 to 30 and passive 10 to 60 over 2 m, the slopes are 5 and 25 and t = 10 /
      // 20 = 0.5, where both are 22.5.
      out.t = (in.active_top - in.passive_top) / (out.slope_passive - out.slope_active);
      out.flag = 0;
      // A negative t places the crossing above this interval: passive took the lead in a jump at
      // the boundary. The balance is then put at the interval's top.
      if (out.t < 0.0) {
        out.flag = 1;
        out.t = 0.0;
      }
      return out;
    }
    // Passive leads at the top but not at the bottom, so the interval's top is again taken as the
    // balance.
    if (in.active_top < in.passive_top) {
      out.n = m;
      out.flag = 1;
      out.t = 0.0;
      return out;
    }
  }
  no_balance(where);
}

namespace {

struct Angles {
  double sin_a = 0.0, cos_a = 1.0, tan_a = 0.0;
};

// For soil that is not sandy the angle is ignored and the defaults for zero degrees stand. Sandy
// soil at 15 degrees, rounded to nearest, gives 0.259, 0.966 and 0.268.
Angles angles_of(bool sandy, double degrees) {
  Angles a;
  if (sandy) {
    a.sin_a = round_dec3(std::sin(degrees * kDegree));
    a.cos_a = round_dec3(std::cos(degrees * kDegree));
    a.tan_a = round_dec3(std::tan(degrees * kDegree));
  }
  return a;
}

// A row of the whole platform: p and h rounded first; a zero intensity leaves only the height.
DoahvmRow platform_row(double p, double h, const Angles& a, double arm_x, double arm_y) {
  if (round_dec3(p) == 0.0) {
    DoahvmRow row;
    row.h = round_dec3(h);
    row.cos_dp = 0.0;
    return row;
  }
  return resultant_row(round_dec3(p), round_dec3(h), a.sin_a, a.cos_a, a.tan_a, arm_x, arm_y);
}

}  // namespace

Doahvm platform_resultants(const GoganCal& cal, const LayerTable& active, const LayerTable& passive,
                           const BalanceDepth& balance, int cp_point) {
  const GoganSettings& s = cal.settings;
  const ZhyPoint& cp = cal.zhy[static_cast<std::size_t>(cp_point)];
  const double x_cp = cp.x, d_cp = level_to_depth(s.reference_level, cp.level);
  const double d_b = passive.rows.front().top, d_e = balance.depth();
  const double delta = active.delta;
  // The rules below hold when the platform bottom bounds a layer of the active table or lies
  // inside the layer that reaches the balance depth.
  bool arranged = false;
  for (const LayerRow& r : active.rows) {
    const bool reaches = r.bottom >= d_e - 0.00001;
    if (std::fabs(r.top - d_b) < 0.00001 || std::fabs(r.bottom - d_b) < 0.00001 ||
        (reaches && r.top < d_b && d_b < r.bottom)) {
      arranged = true;
    }
    // Layers below the one that reaches the balance depth give no rows, so they are not checked.
    if (reaches) break;
  }
  if (!arranged) {
    fatal_input(
        "(ERROR)-棚全体の土圧作用面の最下端が棚底面と一致しないため, 棚全体の土圧の合力が求まり"
        "ません. 土圧作用面を棚底面まで入力してください.",
        {"GOGAN.CAL"});
  }
  Doahvm out;
  double previous_arm_x = 0.0;
  bool have_previous = false;
  const auto add = [&](const DoahvmRow& row, double arm_x) {
    add_row(out, row);
    previous_arm_x = arm_x;
    have_previous = true;
  };
  for (const LayerRow& layer : active.rows) {
    const double face_x = layer.face_x == 0.0 ? s.rear_corner_x : layer.face_x;
    const bool sandy = layer.soil_kind == 1;
    const Angles face_angles = angles_of(sandy, layer.psi + delta);
    const Angles delta_angles = angles_of(sandy, delta);
    const double tan_psi = std::tan(layer.psi * kDegree);
    // Splits the pressure over h into two triangles, acting one third and two thirds of h below
    // the layer's top, with the x arm following the slope of the face. With the check point 2.5 m
    // below that top and h 1.5, the vertical arms are 2.0 and 1.5. The piece must begin at the
    // layer's top.
    const auto two_rows = [&](double top_p, double bottom_p, double h) {
      const double arm_x1 = round_dec3(tan_psi * h / 3.0 + face_x - x_cp);
      const double arm_x2 = round_dec3(tan_psi * 2.0 * h / 3.0 + face_x - x_cp);
      add(platform_row(top_p, h, face_angles, arm_x1, round_dec3((d_cp - layer.top) - h / 3.0)),
          arm_x1);
      add(platform_row(bottom_p, h, face_angles, arm_x2,
                       round_dec3((d_cp - layer.top) - 2.0 * h / 3.0)),
          arm_x2);
    };
    if (layer.bottom < d_e - 0.00001) {
      two_rows(layer.at[0].p, layer.at[1].p, layer.h);
      continue;
    }
    const bool passive_started = layer.top >= d_b - 0.00001;
    // With flag 1, a layer that begins above the platform bottom is entered whole and ends the
    // table, with no separate triangle below the platform.
    if (balance.flag == 1 && !passive_started) {
      two_rows(layer.at[0].p, layer.at[1].p, layer.h);
      break;
    }
    // The layer straddles the platform bottom, so its upper part ends there with an interpolated
    // intensity.
    if (d_b - layer.top > 0.001) {
      double p_b = 0.0;
      interp_linear(layer.top, layer.at[0].p, layer.bottom, layer.at[1].p, d_b, p_b);
      two_rows(layer.at[0].p, p_b, d_b - layer.top);
    }
    const double top = passive_started ? layer.top : d_b;
    double p_top = layer.at[0].p;
    if (!passive_started)
      interp_linear(layer.top, layer.at[0].p, layer.bottom, layer.at[1].p, d_b, p_top);
    const double h = d_e - top;
    // Without a row above, the layer's own upper-row arm.
    const double arm_x =
        have_previous ? previous_arm_x : round_dec3(tan_psi * h / 3.0 + face_x - x_cp);
    // Below the platform bottom delta acts without psi, and the x arm stays that of the last row.
    // If the check point lies at top and h is 1.2, the vertical arm is -0.4, negative because the
    // force acts below the point.
    add(platform_row(p_top, h, delta_angles, arm_x, round_dec3((d_cp - top) - round_dec3(h) / 3.0)),
        arm_x);
    // Flag 1 gets this far only for a layer that starts at or below the platform bottom, and its
    // lower triangle is added over the full layer height.
    if (balance.flag == 1) {
      add(platform_row(layer.at[1].p, layer.h, delta_angles, arm_x,
                       round_dec3((d_cp - layer.top) - 2.0 * layer.h / 3.0)),
          arm_x);
    }
    break;
  }
  return out;
}
