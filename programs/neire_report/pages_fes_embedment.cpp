/*
 * Writes the embedment calculation of one load case: the moments about the platform bottom on the
 * active and passive sides, then the balance position and the level derived from it.
 * write_fes_embedment opens the case file, chooses between two sets of moment tables by the
 * other-force class, and closes the file after the diagrams. The page functions share one
 * TextWriter, and a field belongs to the placement written just before it, so placements and
 * fields must stay in order. Each moment table announces its line count through keep_lines before
 * its first placement and clears its repeated header at the end.
 */
#include <cmath>

#include "case_file.h"
#include "common/rounding.h"
#include "fre_nei.h"
#include "load_diagrams.h"
#include "page_conventions.h"
#include "pages_fes.h"
#include "report/page_data.h"
#include "template_lines.h"

namespace {

const char* side_caption(int side) {
  return side == 1 ? "1) 主働土圧および残留水圧による棚底面位置に関するモーメント"
                   : "2) 受働土圧による棚底面位置に関するモーメント";
}

// Fields b .. b + 7 of a part (j 0 upper, 1 lower) of layer `l` in the tables of the moments
// about the platform bottom; `k` counts the parts with a positive intensity.
void part_fields(TextWriter& out, const PressureLayer& l, int j, int& k) {
  // The upper part fills fields from 0 and the lower part from 9, which leaves field 17 free for a
  // running total. With intensity 20.000 in the lower part of a 4.000 thick layer, field 11 reads
  // "1/2x  20.000x  4.000".
  const int b = 9 * j;
  const PressurePoint& pt = j == 0 ? l.top : l.bottom;
  // The caller keeps k across layers, so the numbers run on without gaps. A part without a
  // positive intensity gets a dash but still prints its level, load, force, arm and moment.
  if (pt.intensity > 0.0) {
    field_line(out, b, format("%2d", k++));
  } else {
    field_dash(out, b, 1);
  }
  field_number(out, b + 1, 6, 2, pt.level);
  // Both parts use the full layer thickness, because the layer's trapezoid is split into two
  // triangles of p·h/2 each.
  field_line(out, b + 2, half_load(pt.intensity, l.top.level - l.bottom.level));
  field_number(out, b + 5, 10, 3, pt.force);
  field_number(out, b + 6, 6, 3, pt.arm);
  field_number(out, b + 7, 12, 3, pt.moment);
}

// A part number where the part's moment is not zero, else a dash.
void moment_part_number(TextWriter& out, int nn, double moment, int& k) {
  // The caller holds one counter per side, and it rises only when a number is printed.
  if (moment != 0.0) {
    field_line(out, nn, format("%2d", k++));
  } else {
    field_dash(out, nn, 1);
  }
}

}  // namespace

void write_fes_embedment(const NeireReport& state, int case_index, double required_factor,
                         const LayeredPressure& active, const LayeredPressure& passive,
                         const EmbedmentResult& result, const OtherForceList& forces) {
  TextWriter out;
  open_case_file(out, CaseFile::embedment, case_index, "根入れの計算", state.run_info);
  heading_line(out, 2, "根入れの計算");
  placement_line(out, kNewPage, "FRE_NEI.PFM");
  field_number(out, 98, 4, 1, required_factor);
  // Class 1 lists the layers unfactored, then the other forces, and applies the factor in the
  // summary. The other classes have no summary, so the plain tables carry the factor and the
  // running total themselves.
  if (state.other_force_class == 1) {
    pages_moment_platform_layers(out, active, 1);
    pages_moment_platform_layers(out, passive, 2);
    pages_moment_platform_forces(out, forces);
    pages_moment_platform_summary(out, active, passive, required_factor);
  } else {
    pages_moment_platform_plain(out, active, 1, required_factor);
    // The required factor raises the active moments only; the passive side is totalled with 1.0.
    pages_moment_platform_plain(out, passive, 2, 1.0);
  }
  pages_balance_position(out, result, case_index);
  draw_fre_nei();
  // This drawing goes through the same writer, so it has to come before the close.
  draw_fre_nmz(out, case_index, active, passive, state.header);
  out.close();
}

void pages_moment_platform_plain(TextWriter& out, const LayeredPressure& p, int side,
                                 double factor) {
  const int n = p.layer_count;
  // Layer 0 is not listed, hence n - 1 rows. With n = 3 the block is 13 lines, two of them for
  // each row.
  keep_lines(out, template_lines("FRE_TMO1.PFM") + template_lines("FRE_TMHD.PFM") +
                      (n - 1) * template_lines("FRE_TMO2.PFM") + template_lines("FRE_TMO3.PFM"));
  placement_line(out, kSamePage, "FRE_TMO1.PFM");
  field_line(out, 99, side_caption(side));
  const char* moment_name = side == 1 ? "F･M$Sa$Z" : "M$Sp$Z";
  placement_line(out, kSamePage, "FRE_TMHD.PFM");
  field_line(out, 98, moment_name);
  repeat_header(out, "FRE_TMHD.PFM");
  // The caption is given twice: once for the header placed here and once for the header registered
  // for repetition.
  field_line(out, 98, moment_name);
  double total = 0.0;
  int k = 1;
  for (int i = 1; i < n; ++i) {
    const PressureLayer& l = layer(p, i);
    placement_line(out, kSamePage, "FRE_TMO2.PFM");
    for (int j = 0; j < 2; ++j) {
      part_fields(out, l, j, k);
      total += factor * (j == 0 ? l.top.moment : l.bottom.moment);
    }
    // Rounding once per layer makes the next row start from the figure that was printed. With
    // factor 1.5, a layer moment of 106.667 gives 160.000, and a following 1767.500 brings the
    // total to 2811.250.
    total = round_dec(total, 3);
    field_number(out, 17, 12, 3, total);
  }
  placement_line(out, kSamePage, "FRE_TMO3.PFM");
  field_line(out, 99,
             side == 1 ? " M$Sa$Z : 棚底面位置まわりのモーメント(kN・m/m)"
                       : " M$Sp$Z : 棚底面位置まわりのモーメント(kN・m/m)");
  repeat_header_clear(out);
}

// Lists the same part fields as the plain table but has no factor and no total; those appear in
// the summary.
void pages_moment_platform_layers(TextWriter& out, const LayeredPressure& p, int side) {
  const int n = p.layer_count;
  keep_lines(out, template_lines("FRE_TMG1.PFM") + template_lines("FRE_TMHG.PFM") +
                      (n - 1) * template_lines("FRE_TMG2.PFM") + template_lines("FRE_TMG3.PFM"));
  placement_line(out, kSamePage, "FRE_TMG1.PFM");
  field_line(out, 99, side_caption(side));
  placement_line(out, kSamePage, "FRE_TMHG.PFM");
  repeat_header(out, "FRE_TMHG.PFM");
  // k lives outside the layer loop so that part numbers continue from one layer to the next.
  int k = 1;
  for (int i = 1; i < n; ++i) {
    placement_line(out, kSamePage, "FRE_TMG2.PFM");
    for (int j = 0; j < 2; ++j) part_fields(out, layer(p, i), j, k);
  }
  placement_line(out, kSamePage, "FRE_TMG3.PFM");
  repeat_header_clear(out);
}

// An empty list still produces the heading, the column header and the closing template, with no
// rows between them.
void pages_moment_platform_forces(TextWriter& out, const OtherForceList& forces) {
  keep_lines(out, template_lines("FRE_TG1.PFM") + template_lines("FRE_TGH.PFM") +
                      static_cast<int>(forces.forces.size()) * template_lines("FRE_TG2.PFM") +
                      template_lines("FRE_TG3.PFM"));
  placement_line(out, kSamePage, "FRE_TG1.PFM");
  placement_line(out, kSamePage, "FRE_TGH.PFM");
  repeat_header(out, "FRE_TGH.PFM");
  int r = 1;
  for (const OtherForce& f : forces.forces) {
    placement_line(out, kSamePage, "FRE_TG2.PFM");
    field_line(out, 0, format("%2d", r++));
    field_number(out, 1, 6, 2, f.force_level);
    field_number(out, 2, 10, 3, f.force_value);
    field_number(out, 3, 6, 3, f.force_arm);
    field_number(out, 4, 12, 3, f.force_moment);
  }
  placement_line(out, kSamePage, "FRE_TG3.PFM");
  repeat_header_clear(out);
}

// Puts both sides in one row per active layer and keeps a running total for each. The active
// layers drive the loop; a passive layer appears only where its bottom level matches.
void pages_moment_platform_summary(TextWriter& out, const LayeredPressure& active,
                                   const LayeredPressure& passive, double factor) {
  const int n = active.layer_count;
  // Layer 0 gets a row only when it carries a moment of other forces. The test on n comes first so
  // that an empty record is not read.
  const int start = n > 0 && layer(active, 0).layer_value_2 != 0.0 ? 0 : 1;
  keep_lines(out, template_lines("FRE_TMT1.PFM") + template_lines("FRE_TMTH.PFM") +
                      (n - start) * template_lines("FRE_TMT2.PFM") + template_lines("BLANK00.PFM"));
  placement_line(out, kSamePage, "FRE_TMT1.PFM");
  placement_line(out, kSamePage, "FRE_TMTH.PFM");
  repeat_header(out, "FRE_TMTH.PFM");
  double ta = 0.0;
  double tp = 0.0;
  int ka = 1;
  int kp = 1;
  // Starts at 1 because the passive side's layer 0 takes no part in the matching.
  int j = 1;
  for (int i = start; i < n; ++i) {
    const PressureLayer& a = layer(active, i);
    placement_line(out, kSamePage, "FRE_TMT2.PFM");
    // Layer 0 has no pressure parts to show, only its force moment. A moment of -25.000 with
    // factor 1.5 starts the total at -37.500.
    if (i == 0) {
      field_number(out, 1, 6, 2, a.bottom.level);
      field_number(out, 6, 8, 3, a.layer_value_2);
      ta += round_dec(factor * a.layer_value_2, 3);
      field_number(out, 7, 12, 3, ta);
      continue;
    }
    field_number(out, 0, 6, 2, a.top.level);
    field_number(out, 1, 6, 2, a.bottom.level);
    moment_part_number(out, 2, a.top.moment, ka);
    moment_part_number(out, 3, a.bottom.moment, ka);
    field_number(out, 4, 12, 3, a.top.moment);
    field_number(out, 5, 12, 3, a.bottom.moment);
    ta += factor * a.top.moment + factor * a.bottom.moment;
    if (a.layer_value_2 != 0.0) {
      field_number(out, 6, 8, 3, a.layer_value_2);
      ta += factor * a.layer_value_2;
    }
    // Pressure and force moments are added before the single rounding of the row. After -37.500, a
    // factored layer moment of 160.000 gives 122.500.
    ta = round_dec(ta, 3);
    field_number(out, 7, 12, 3, ta);
    // The passive layer ending at the same level; matching stops at the passive side's end.
    if (j < passive.layer_count &&
        std::fabs(a.bottom.level - layer(passive, j).bottom.level) < 0.001) {
      // j advances only on a match, so both sides must be ordered downwards. If active layers end
      // at -3.0 and -10.0 and passive layer 1 ends at -10.0, the first row has no passive fields
      // and the second takes layer 1.
      const PressureLayer& b = layer(passive, j);
      moment_part_number(out, 8, b.top.moment, kp);
      moment_part_number(out, 9, b.bottom.moment, kp);
      field_number(out, 10, 12, 3, b.top.moment);
      field_number(out, 11, 12, 3, b.bottom.moment);
      tp += b.top.moment + b.bottom.moment;
      field_number(out, 12, 12, 3, tp);
      ++j;
    }
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
  repeat_header_clear(out);
}

void pages_balance_position(TextWriter& out, const EmbedmentResult& r, int case_index) {
  // The heading, the formula pages and the two sides' terms.
  keep_lines(out, 1 + template_lines("FRE_NE1.PFM") + template_lines("FRE_NE2.PFM") +
                      template_lines("FRE_NE3.PFM") + 2 * template_lines("FRE_NE4.PFM") +
                      template_lines("FRE_NE5.PFM"));
  heading_line(out, 2, "根入れ長の計算");
  placement_line(out, kSamePage, "FRE_NE1.PFM", "FRE_NEI.PZK");
  placement_line(out, kSamePage, "FRE_NE2.PFM", "FRE_NE2.PZK");
  placement_line(out, kSamePage, "FRE_NE3.PFM");
  field_number(out, 0, 7, 3, r.layer_top_level);
  field_number(out, 1, 7, 3, r.layer_bottom_level);
  const double fma[] = {r.fma_top, r.fma_bottom};
  const double mp[] = {r.mp_top, r.mp_bottom};
  // The top level fills fields 4 to 6 and the bottom level 8 to 10. A ＞ at the top and a ＜ at the
  // bottom show that the balance lies between the two levels.
  for (int t = 0; t < 2; ++t) {
    field_number(out, 4 * t + 4, 12, 3, fma[t]);
    relation_field(out, 4 * t + 5, fma[t], mp[t]);
    field_number(out, 4 * t + 6, 12, 3, mp[t]);
  }
  const char* const labels[2][6] = {{"a1 ", "a1'", "a2 ", "a2'", "a  ", "主働"},
                                    {"p1 ", "p1'", "p2 ", "p2'", "p  ", "受働"}};
  // Widths and places of fields 00 to 17 of FRE_NE4.
  const int widths[18] = {8, 8, 7, 8, 8, 8, 8, 7, 8, 8, 7, 8, 8, 8, 10, 10, 10, 10};
  for (int side = 0; side < 2; ++side) {
    placement_line(out, kSamePage, "FRE_NE4.PFM", "FRE_NE4.PZK");
    // The labels run backwards from field 99 to 94, clear of the numeric fields 0 to 17.
    for (int k = 0; k < 6; ++k) field_line(out, 99 - k, labels[side][k]);
    for (int f = 0; f < 18; ++f) {
      field_number(out, f, widths[f], 3,
                   r.side_terms[static_cast<std::size_t>(side)][static_cast<std::size_t>(f)]);
    }
  }
  placement_line(out, kSamePage, "FRE_NE5.PFM");
  field_number(out, 0, 3, 1, r.safety_factor);
  for (std::size_t i = 0; i < 4; ++i) {
    // The last four terms of each side, 14 to 17, are repeated here: active in fields 1 to 4,
    // passive in 5 to 8.
    field_number(out, 1 + static_cast<int>(i), 10, 3, r.side_terms[0][14 + i]);
    field_number(out, 5 + static_cast<int>(i), 10, 3, r.side_terms[1][14 + i]);
  }
  field_number(out, 9, 10, 3, r.balance_coef[0]);
  for (int i = 1; i < 4; ++i) {
    // Sign and size go to separate fields: a coefficient of -12.5 at i = 1 puts " - " in field 99
    // and 12.500 in field 10.
    added_term(out, 100 - i, 9 + i, 10, 3, r.balance_coef[static_cast<std::size_t>(i)]);
  }
  field_number(out, 13, 7, 3, r.balance_x);
  field_number(out, 15, 7, 3, r.depth_origin_level());
  // balance_x is a depth below the origin level, so it is subtracted: -12.000 and 0.502 give
  // -12.502.
  field_number(out, 16, 7, 3, r.depth_origin_level() - r.balance_x);
  field_line(out, 17, case_name(case_index));
}
