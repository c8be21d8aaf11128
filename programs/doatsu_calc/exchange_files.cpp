/*
 * Turns finished results into the two exchange texts; apart from adding up active pressures and
 * changing radians to degrees it computes no loads. A GAIRYOK block opens with the outside forces
 * and the free-earth-support segments, and calc_mode then decides between the deflection-curve
 * form and the ground-reaction form. The lists hold one entry per level, so a segment runs from
 * entry k to entry k + 1 and the last entry just closes the one before it. Net segments and their
 * triangles are matched by order alone, so both must come from the same case.
 */
#include "exchange_files.h"

#include <algorithm>
#include <cmath>

#include "common/frame.h"
#include "formulas.h"
#include "state.h"

namespace {

// The zero test comes before the subtraction, so an empty list gives 0 segments and not -1.
int segment_count(std::size_t entries) {
  return entries == 0 ? 0 : static_cast<int>(entries) - 1;
}

void write_other_forces(TextWriter& out, const OtherForceList& forces) {
  out.printf("$ その他外力\n");
  out.printf("%d\n", static_cast<int>(forces.forces.size()));
  for (const OtherForce& f : forces.forces) {
    out.printf("%lf %lf %lf %lf\n", f.force_level, f.force_arm, f.force_value, f.force_moment);
    out.printf("%s\n", f.name.c_str());
  }
}

// Earth, water and hydro pressures go out as one sum per segment end, for example 20 + 2 + 0 = 22.
// Writing the loop test as k + 1 < size keeps an empty list from wrapping the unsigned size.
void write_free_earth_support(TextWriter& out, const IntensityLists& lists) {
  const auto& al = lists.active_list;
  out.printf("$ フリーアースサポート法根入れ計算用[主働側]\n");
  out.printf("%d\n", segment_count(al.size()));
  for (std::size_t k = 0; k + 1 < al.size(); ++k) {
    out.printf("%lf %lf %lf %lf 0.0 0.0\n", al[k].level, al[k + 1].level,
               al[k].p_earth_top + al[k].p_water_top + al[k].p_hydro_top,
               al[k].p_earth_bottom + al[k].p_water_bottom + al[k].p_hydro_bottom);
  }
  const auto& pl = lists.passive_list;
  out.printf("$ フリーアースサポート法根入れ計算用[受働側]\n");
  out.printf("%d\n", segment_count(pl.size()));
  for (std::size_t k = 0; k + 1 < pl.size(); ++k) {
    out.printf("%lf %lf %lf %lf 0.0 0.0\n", pl[k].level, pl[k + 1].level, pl[k].p_top,
               pl[k].p_bottom);
  }
}

void write_diagram_segments(TextWriter& out, const std::vector<DiagramEntry>& d) {
  out.printf("%d\n", segment_count(d.size()));
  for (std::size_t k = 0; k + 1 < d.size(); ++k) {
    out.printf("%lf %lf %lf %lf 0.0 0.0\n", d[k].level, d[k + 1].level, d[k].v_top, d[k].v_bottom);
  }
}

// Reads entry k + 1 without a check, so the caller must stop one entry before the end.
void write_net_segment(TextWriter& out, const std::vector<DiagramEntry>& net, std::size_t k) {
  out.printf("%lf %lf %lf %lf\n", net[k].level, net[k + 1].level, net[k].v_top, net[k].v_bottom);
}

// The moment part: the net segments above the virtual sea bottom, each with the triangles that
// the resultants made of it, in the order they were made.
void write_moment_segments(TextWriter& out, const std::vector<DiagramEntry>& net,
                           const CaseResultants& r, double vsb_level) {
  // k counts the entries above the virtual sea bottom; a level within kSameLevel of it counts as
  // reached. Levels 0, -4, -6 with the bottom at -4 give k = 1.
  std::size_t k = 0;
  while (k < net.size() &&
         !(std::fabs(net[k].level - vsb_level) < kSameLevel || net[k].level < vsb_level)) {
    ++k;
  }
  out.printf("$ 地盤反力計算用曲げモーメントデータ\n");
  out.printf("%d\n", static_cast<int>(k));
  std::size_t next = 0;
  // Hands out the triangles one after another. Running out means the resultants were made from
  // another net diagram, and the run ends rather than pairing wrong values.
  auto take = [&]() -> const NetTriangle& {
    if (next >= r.triangles.size()) {
      fatal_input("(ERROR)-正味の土圧分布の三角形が曲げモーメントデータと合いません.",
                  {kDoatsuCal});
    }
    return r.triangles[next++];
  };
  for (std::size_t j = 0; j < k && j + 1 < net.size(); ++j) {
    write_net_segment(out, net, j);
    const bool top = triangle_present(net[j].v_top);
    const bool bottom = triangle_present(net[j].v_bottom);
    if (top && bottom) {
      // Two statements fix the order, top triangle first; two take() calls inside one argument
      // list could run in either order.
      const NetTriangle& t = take();
      const NetTriangle& u = take();
      out.printf("2 %lf %lf %lf %lf %lf %lf\n", t.force, u.force, t.arm, u.arm, t.moment, u.moment);
    } else if (top) {
      // A lone triangle fills the top or the bottom place of each pair (force, arm, moment) and
      // the other place is 0.0.
      const NetTriangle& t = take();
      out.printf("1 %lf 0.0 %lf 0.0 %lf 0.0\n", t.force, t.arm, t.moment);
    } else if (bottom) {
      const NetTriangle& t = take();
      out.printf("1 0.0 %lf 0.0 %lf 0.0 %lf\n", t.force, t.arm, t.moment);
    } else {
      out.printf("0 0.0 0.0 0.0 0.0 0.0 0.0\n");
    }
  }
}

}  // namespace

// Only the forces, resultants and virtual sea bottom are picked by c. The lists and diagrams exist
// once in p, so p must still hold the pass of case c.
void write_gairyok_block(TextWriter& out, int c, int calc_mode, const PassPressures& p) {
  out.printf("$ ************\n");
  out.write(c == 0 ? "$ *  常  時  *\n" : "$ *  地震時  *\n");
  out.printf("$ ************\n");
  write_other_forces(out, p.other_forces[c]);
  write_free_earth_support(out, p.lists);
  const auto& net = p.diagrams.net_diagram;
  if (calc_mode != 6) {
    out.printf("$ たわみ曲線法荷重強度データ\n");
    // The 999.9 line counts as a row, so three levels give 1 + 2 = 3 rows.
    out.printf("%d\n", static_cast<int>(net.size()));
    out.printf("999.9 %lf 0.0 0.0\n", net.empty() ? 0.0 : net.front().level);
    for (std::size_t k = 0; k + 1 < net.size(); ++k) write_net_segment(out, net, k);
    return;
  }
  out.printf("$ 地盤反力計算用[主働側]\n");
  write_diagram_segments(out, p.diagrams.active_diagram);
  out.printf("$ 地盤反力計算用[受働側]\n");
  write_diagram_segments(out, p.diagrams.passive_diagram);
  const CaseResultants& r = p.resultants[c];
  const VirtualSeaBottom& v = p.vsb[c];
  write_moment_segments(out, net, r, v.vsb_level);
  out.printf("%lf %lf %lf %lf\n", r.net_force, r.total_force, r.net_moment, r.total_moment);
  out.printf("$ 仮想海底面データ\n");
  // The leading 1 says that the segment top and bottom coincide within kSameLevel; otherwise it is
  // 0.
  out.printf("%d %lf %lf %lf %lf %lf %lf %lf\n",
             std::fabs(v.vsb_seg_top - v.vsb_seg_bottom) < kSameLevel ? 1 : 0, v.vsb_seg_top,
             v.vsb_seg_bottom, v.vsb_a_above, v.vsb_a_below, v.vsb_p_above, v.vsb_p_below,
             v.vsb_level);
}

void write_tnzita_block(TextWriter& out, const DoatsuState& state) {
  const DoatsuCal& cal = state.cal;
  const double fallback =
      state.current_case == 0 ? cal.clay_angle_normal_deg : cal.clay_angle_seismic_deg;
  // Any negative angle counts as missing, not just -1.0, while an angle of 0 is written as it is.
  auto deg = [&](double rad) { return rad < 0.0 ? fallback : rad_to_deg(rad); };
  const int first = active_soil_top_row(state.idx);
  // The last active row supplies just the lower level of the row before it, hence the - 1: 4 rows
  // starting at index 1 give 2 lines.
  out.printf("%d\n", state.active_count - first - 1);
  for (int i = first; i < state.active_count - 1; ++i) {
    const ActiveLayer& row = state.active_rows[i];
    out.printf("%lf %lf %lf %lf\n", row.top, state.active_rows[i + 1].top, deg(row.angle_top_rad),
               deg(row.angle_bottom_rad));
  }
}
