/*
 * Prints the results of the reaction calculation, one load case at a time, as template placements
 * followed by numbered fields. The eccentricity and reaction writers create and close a file of
 * their own; the others append a block to a writer the caller has open. Several blocks are written
 * pile by pile and put their heading out with pile 0, so the piles must come in order from 0. A
 * field belongs to the template placed last, hence the order of the calls within a block is part
 * of the format. The report state is only read here.
 */
#include "reaction_pages.h"

#include <cmath>

#include "common/rounding.h"
#include "condition_pages.h"
#include "layout_figures.h"
#include "report/page_data.h"

// Indexed by the case number c, which therefore has to be 0 or 1.
const char* const kCaseLabels[2] = {"常  時", "地震時"};

namespace {

// Depths closer than this give one row; the file's six decimals make exactly 0.0001 apart two.
constexpr double kSameDepth = 0.0001 - 1e-9;
// A row this close to the pile's protrusion is marked as the ground surface: with a protrusion of
// 0.5, a row at 0.5004 is marked and one at 0.502 is not.
constexpr double kGroundRow = 0.001;

// The name is built from the case counted from 1 and the page in three digits: c = 1 and page 2
// give KUIH2002.PDT. The title and run lines go in before anything else.
void open_case_file(TextWriter& out, const KuihanReport& state, int c, int page,
                    const char* title) {
  out.create_or_fatal(format("KUIH%d%03d.PDT", c + 1, page));
  title_line(out, format("[%s]%s", kCaseLabels[c], title));
  run_line(out, state.run_info);
}

// The layer number; the last layer, the one found by trial, is "i".
void layer_number(TextWriter& out, std::size_t k, std::size_t count) {
  // k counts from 0, so three layers read 1, 2 and i, and a table of a single layer shows just i.
  field_line(out, 0, k + 1 == count ? "   i" : format("%4d", static_cast<int>(k) + 1));
}

// The maximum-moment rows that fall here: one KU_YMS33 where both maxima lie at one depth.
void maximum_rows(TextWriter& out, const SikMomentTable& t, bool fixed, bool pinned) {
  const auto& m = t.maximum;  // xA, MA, xB, MB
  if (!fixed && !pinned) return;
  // One depth serves both moments, taken from m[0].
  if (std::fabs(m[0] - m[2]) < kSameDepth) {
    placement_line(out, kSamePage, "KU_YMS33.PFM");
    field_number(out, 0, 9, 3, m[0]);
    field_number(out, 1, 10, 3, m[1]);
    field_number(out, 2, 10, 3, m[3]);
    return;
  }
  // Two separate tests, as both maxima can fall between the same two rows at different depths;
  // they then give two rows, the fixed one first.
  if (fixed) {
    placement_line(out, kSamePage, "KU_YMS31.PFM");
    field_number(out, 0, 9, 3, m[0]);
    field_number(out, 1, 10, 3, m[1]);
  }
  if (pinned) {
    placement_line(out, kSamePage, "KU_YMS32.PFM");
    field_number(out, 0, 9, 3, m[2]);
    // The pinned moment is field 2 here as in KU_YMS33; field 1 belongs to the fixed one.
    field_number(out, 2, 10, 3, m[3]);
  }
}

// The layer table shared by the embedment and section-change blocks.
void embedment_table(TextWriter& out, const SikEmbedment& e, int pile) {
  const int n = static_cast<int>(e.rows.size());
  // Two lines for a layer and 13 for the rest of the block, so three layers ask for 19. The count
  // has to grow with any template added to the block.
  keep_lines(out, 2 * n + 13);
  placement_line(out, kSamePage, "KU_NEI1.PFM");
  field_line(out, 99, format("第%2d列  D = %6.1f mm", pile + 1, e.closing[0]));
  for (std::size_t k = 0; k < e.rows.size(); ++k) {
    const auto& r = e.rows[k];
    placement_line(out, kSamePage, "KU_NEI2.PFM");
    layer_number(out, k, e.rows.size());
    field_number(out, 1, 8, 3, r[0]);
    field_number(out, 2, 8, 3, r[1]);
    field_number(out, 3, 8, 3, r[2]);
    field_number(out, 4, 8, 1, r[3]);
    field_number(out, 5, 10, 0, r[4]);
    field_number(out, 6, 8, 6, r[5]);
    field_number(out, 7, 10, 6, r[6]);
  }
  placement_line(out, kSamePage, "KU_NEI3.PFM");
  field_number(out, 0, 8, 3, e.closing[1]);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

// Protrusion, platform-bottom level, l and L of the closing template.
void embedment_closing(TextWriter& out, const char* closing_template, const SikEmbedment& e) {
  // The slots do not follow the field order: closing[2], [3], [1] and then [4]. The callers add
  // field 5 to this same template afterwards, so nothing may be placed after it here.
  placement_line(out, kSamePage, closing_template);
  field_number(out, 0, 8, 3, e.closing[2]);
  field_number(out, 1, 8, 3, e.closing[3]);
  field_number(out, 2, 8, 3, e.closing[1]);
  field_number(out, 3, 8, 3, e.closing[4]);
}

// The embedment or section-change heading of pile 0, with the condition of the template (written
// once, into KU_NEI, the template that holds its fields).
void nei_heading(TextWriter& out, const KuihanReport& state, const char* what, double target) {
  const bool reference = state.header.pile_method == 1;
  heading_line(out, 2, format("杭の%sの算出%s", what, reference ? "(参考値)" : ""));
  placement_line(out, kNewPage, "KU_NEI.PFM", "KU_NEI.PZK");
  field_number(out, 0, 6, 1, state.young_modulus());
  // The wording is picked by comparing the text of the heading, and whatever is not 根入れ長 gets the
  // section-change label. The std::string makes it a comparison of characters, not of pointers.
  field_line(out, 97, std::string(what) == "根入れ長" ? "杭の根入れ長" : "断面変化位置");
  field_number(out, 96, 4, 2, target);
}

}  // namespace

void write_eccentricity_block(TextWriter& out, const SikEccentricity& e) {
  const auto& v = e.values;       // g, V·x, H·y, V, H, x, e, M
  constexpr int kGhenLines = 14;  // KU_GHEN
  // The heading is given the 14 lines of the template it introduces, so that the two stay together
  // on a page.
  kept_heading(out, 2, "合力の偏心量", kGhenLines);
  placement_line(out, kSamePage, "KU_GHEN.PFM");
  // Fields follow the template, not the slots: x is v[5] in field 3, g is v[0] in field 4 and e is
  // v[6] in field 5. H itself, v[4], is not printed.
  field_number(out, 0, 10, 3, v[1]);
  field_number(out, 1, 10, 3, v[2]);
  field_number(out, 2, 8, 3, v[3]);
  field_number(out, 3, 7, 3, v[5]);
  field_number(out, 4, 7, 3, v[0]);
  field_number(out, 5, 7, 3, v[6]);
  field_number(out, 6, 10, 3, v[7]);
}

void write_eccentricity_file(const KuihanReport& state, const SikEccentricity& e, int c) {
  TextWriter out;
  open_case_file(out, state, c, 0, "合力の偏心量");
  heading_line(out, 1, kCaseLabels[c]);
  placement_line(out, kNewPage, "BLANK00.PFM");
  // The superstructure is dereferenced without a test, so it must be present in the state before
  // this file is written.
  write_pile_arrangement_figure(out, *state.superstructure, e, c);
  write_eccentricity_block(out, e);
  out.close();
}

void write_element_block(TextWriter& out, const KuihanReport& state,
                         const std::vector<ElementRow>& rows, int pile, int c) {
  if (pile == 0) {
    // Without centroid mode the case heading opens the page and the spring heading follows on it.
    // With centroid mode there is no case heading, and the spring heading takes the new page
    // instead.
    if (!state.centroid_mode) {
      heading_line(out, 1, kCaseLabels[c]);
      placement_line(out, kNewPage, "BLANK00.PFM");
      heading_line(out, 2, "各杭のバネ常数");
      placement_line(out, kSamePage, "BLANK00.PFM");
    } else {
      heading_line(out, 2, "各杭のバネ常数");
      placement_line(out, kNewPage, "BLANK00.PFM");
    }
  }
  // One line for a row and 4 for the rest of the table.
  keep_lines(out, static_cast<int>(rows.size()) + 4);
  placement_line(out, kSamePage, "KU_ELM1.PFM");
  field_line(out, 99, format("第%2d列", pile + 1));
  for (std::size_t k = 0; k < rows.size(); ++k) {
    placement_line(out, kSamePage, "KU_ELM2.PFM");
    field_line(out, 0, format("%4d", static_cast<int>(k) + 1));
    field_number(out, 1, 8, 3, rows[k].l);
    field_number(out, 2, 10, 1, rows[k].kh);
    field_number(out, 3, 10, 6, rows[k].beta);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
}

// Called once ahead of write_beta_block, which writes no heading of its own. The case heading is
// left out for pile method 2 and in centroid mode.
void write_beta_heading(TextWriter& out, const KuihanReport& state, int c) {
  const bool standard = state.header.pile_method == 2;
  const bool case_heading = !standard && !state.centroid_mode;
  if (case_heading) {
    heading_line(out, 1, kCaseLabels[c]);
    placement_line(out, kNewPage, "BLANK00.PFM");
  }
  heading_line(out, 2, "地盤の特性値(β)の算出");
  // The page is broken once: if the case heading has already opened it, the template stays on that
  // page, otherwise it opens the page itself.
  placement_line(out, case_heading ? kSamePage : kNewPage, "KU_BETA.PFM", "KU_BETA.PZK");
  field_number(out, 0, 6, 1, state.young_modulus());
  if (standard) field_line(out, 99, "(2)");
}

void write_beta_block(TextWriter& out, const SikAverageBeta& a, int pile) {
  const int n = static_cast<int>(a.rows.size());
  const std::string head = format("第%2d列    D = %6.1f mm", pile + 1, a.d_mm);
  // Two lines for a layer and 7 more: three layers ask for 13.
  keep_lines(out, 2 * n + 7);
  placement_line(out, kSamePage, "KU_BETAH.PFM");
  field_line(out, 99, head);
  // The pile's head line is written twice, once for the header placed here and once for the header
  // that is repeated, since the field has to follow each of them.
  repeat_header(out, "KU_BETAH.PFM");
  field_line(out, 99, head);
  double sum = 0.0;
  for (std::size_t k = 0; k < a.rows.size(); ++k) {
    const auto& r = a.rows[k];
    placement_line(out, kSamePage, "KU_BETA2.PFM");
    layer_number(out, k, a.rows.size());
    field_number(out, 1, 8, 3, r[0]);
    field_number(out, 2, 8, 3, r[1]);
    field_number(out, 3, 8, 3, r[2]);
    field_number(out, 4, 8, 1, r[3]);
    field_number(out, 5, 10, 0, r[4]);
    field_number(out, 6, 10, 6, r[5]);
    // Added from the values as read, so the printed total can differ from the printed rows: three
    // layers of 1.0004 show 1.000 each and 3.001 below.
    sum += r[2];
  }
  placement_line(out, kSamePage, "KU_BETA3.PFM");
  field_number(out, 0, 8, 3, sum);
  // Ends the repetition with the table, so that the blocks after it do not carry this pile's
  // header.
  repeat_header_clear(out, true);
  placement_line(out, kSamePage, "BLANK00.PFM");
  placement_line(out, kSamePage, "KU_BETA4.PFM", "KU_BETA4.PZK");
  field_number(out, 0, 8, 6, a.beta);
}

void write_spring_block(TextWriter& out, const std::vector<std::array<double, 5>>& springs,
                        int pile_method) {
  const int n = static_cast<int>(springs.size());
  // Pile method 3 adds two lines for the heading and the blank under it: four piles ask for 11
  // lines there and for 9 otherwise. The request precedes the heading, which is thus kept with its
  // table.
  keep_lines(out, n + (pile_method == 3 ? 7 : 5));
  if (pile_method == 3) {
    heading_line(out, 2, "各杭のバネ常数");
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
  placement_line(out, kSamePage, "KU_BANE1.PFM");
  placement_line(out, kSamePage, "KU_BANEH.PFM");
  for (int i = 0; i < n; ++i) {
    placement_line(out, kSamePage, "KU_BANE2.PFM");
    field_line(out, 0, pile_label(i));
    for (int k = 0; k < 5; ++k) field_number(out, 1 + k, 12, 3, springs[i][k]);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void write_reaction_file(const KuihanReport& state, const SikReactions& r, int c) {
  TextWriter out;
  open_case_file(out, state, c, 2, "杭反力・作用力");
  const auto& g = r.group;  // H, V, M, δx, δy, α
  heading_line(out, 2, "杭反力及び杭頭作用力");
  placement_line(out, kNewPage, "KU_HAN.PFM");
  field_number(out, 0, 10, 3, g[0]);
  field_number(out, 1, 10, 3, g[1]);
  field_number(out, 2, 10, 3, g[2]);
  // The displacements δx, δy and α continue at field 9, not 3; α is an angle and gets six
  // decimals.
  field_number(out, 9, 9, 3, g[3]);
  field_number(out, 10, 9, 3, g[4]);
  field_number(out, 11, 10, 6, g[5]);
  placement_line(out, kSamePage, "KU_HENI1.PFM");
  placement_line(out, kSamePage, "KU_HENIH.PFM");
  // The same pile records feed two tables: values 0 and 1 here, values 2 to 7 in the table below.
  for (std::size_t i = 0; i < r.piles.size(); ++i) {
    placement_line(out, kSamePage, "KU_HENI2.PFM");
    field_line(out, 0, pile_label(static_cast<int>(i)));
    field_number(out, 1, 8, 3, r.piles[i][0]);
    field_number(out, 2, 8, 3, r.piles[i][1]);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
  placement_line(out, kSamePage, "KU_SAYO1.PFM");
  placement_line(out, kSamePage, "KU_SAYOH.PFM");
  // The third and sixth columns are two characters wider than the others.
  static const int kWidths[6] = {8, 8, 10, 8, 8, 10};
  for (std::size_t i = 0; i < r.piles.size(); ++i) {
    placement_line(out, kSamePage, "KU_SAYO2.PFM");
    field_line(out, 0, pile_label(static_cast<int>(i)));
    for (int k = 0; k < 6; ++k) field_number(out, 1 + k, kWidths[k], 3, r.piles[i][2 + k]);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
  out.close();
}

void write_moment_pages(TextWriter& out, const SikMomentTable& t, const SikPileConstants& specs,
                        int c, int pile) {
  if (pile == 0) heading_line(out, 2, "最大モーメント及び1mおきのモーメント・せん断力");
  placement_line(out, kNewPage, "BLANK00.PFM");
  const std::string head = format("第%2d列目", pile + 1);
  placement_line(out, kSamePage, "KU_YMSH.PFM");
  field_line(out, 99, head);
  repeat_header(out, "KU_YMSH.PFM");
  field_line(out, 99, head);

  const double xa = t.maximum[0];
  const double xb = t.maximum[2];
  // The pile is looked up without a range check, so the constants must cover each pile passed in.
  // The protrusion is kept per case.
  const double protrusion = specs.piles[static_cast<std::size_t>(pile)].protrusion[c];
  const std::size_t n = t.rows.size();
  // With no depth rows the maxima are still printed, straight under the header.
  if (n == 0) maximum_rows(out, t, true, true);
  // Maxima that lie above the first row come before it.
  if (n > 0) maximum_rows(out, t, t.rows[0][0] > xa, t.rows[0][0] > xb);
  for (std::size_t i = 0; i < n; ++i) {
    const auto& r = t.rows[i];
    placement_line(out, kSamePage, "KU_YMS2.PFM");
    field_number(out, 0, 9, 3, r[0]);
    field_number(out, 1, 9, 3, r[1]);
    field_number(out, 2, 10, 3, r[2]);
    field_number(out, 3, 9, 3, r[3]);
    // Field 4 takes r[5]; r[4] is passed over.
    field_number(out, 4, 10, 3, r[5]);
    if (std::fabs(protrusion - r[0]) < kGroundRow) field_line(out, 99, "地表面");
    if (i + 1 < n) {
      const double next = t.rows[i + 1][0];
      // The interval includes its upper row and excludes the next, so a maximum at a row's own
      // depth is printed once, below that row. With rows at 0, 1 and 2, a maximum at 1.0 follows
      // row 1 and not row 0. This relies on the depths rising.
      maximum_rows(out, t, r[0] <= xa && xa < next, r[0] <= xb && xb < next);
    }
  }
  // A maximum at the last depth itself comes after the last row too, so that none is lost.
  if (n > 0) maximum_rows(out, t, t.rows[n - 1][0] <= xa, t.rows[n - 1][0] <= xb);
  placement_line(out, kSamePage, "BLANK00.PFM");
  repeat_header_clear(out, true);
  placement_line(out, kSamePage, "KU_YMS5.PFM");
  field_number(out, 0, 9, 6, t.points[0]);
  field_number(out, 1, 7, 3, t.points[1]);
  field_number(out, 3, 10, 3, t.design[0]);
  field_number(out, 4, 10, 3, t.design[1]);
  field_number(out, 5, 10, 3, t.design[2]);
  // Half of design[2] is worked out here. An odd third decimal leaves a tie, such as 169.731 / 2 =
  // 84.8655, which round_dec settles before the value is printed.
  field_number(out, 6, 10, 3, round_dec(t.design[2] / 2.0, 3));
  field_number(out, 2, 7, 3, t.points[4]);
}

void write_embedment_block(TextWriter& out, const KuihanReport& state, const SikEmbedment& e,
                           int pile) {
  if (pile == 0) nei_heading(out, state, "根入れ長", state.embed_target);
  embedment_table(out, e, pile);
  embedment_closing(out, "KU_NEI4.PFM", e);
  // Goes into the KU_NEI4 that embedment_closing has just placed, so it must follow that call
  // directly.
  field_number(out, 5, 8, 3, e.closing[6]);
}

void write_section_change_block(TextWriter& out, const KuihanReport& state, const SikEmbedment& e,
                                int pile) {
  if (pile == 0) nei_heading(out, state, "断面変化位置", state.section_change_target);
  embedment_table(out, e, pile);
  embedment_closing(out, "KU_TUGI.PFM", e);
  // L runs along the pile: a battered pile's point lies L·cos θ below the head.
  const std::size_t i = static_cast<std::size_t>(pile);
  // A pile without an entry in the constants is taken as vertical, where cos 0 = 1 leaves L
  // unchanged.
  const double batter = i < state.pile_specs.piles.size() ? state.pile_specs.piles[i].batter : 0.0;
  // The batter is in degrees and is turned into radians. With a level of 2.0, L = 10.0 and 10°,
  // the point lies at 2.0 − 10.0 × 0.9848 = −7.848.
  field_number(out, 5, 8, 3, e.closing[3] - e.closing[4] * std::cos(batter * M_PI / 180.0));
}

void write_vertical_force_block(TextWriter& out, const SikVertical& v) {
  heading_line(out, 2, "各杭に作用する鉛直力");
  placement_line(out, kNewPage, "KU_VI.PFM");
  field_line(out, 0, format("%8.3f", v.v));
  field_line(out, 1, format("%8.3f", v.e_g));
  placement_line(out, kSamePage, "KU_VI1.PFM");
  double sum_n = 0.0;
  double sum_nx2 = 0.0;
  for (std::size_t i = 0; i < v.piles.size(); ++i) {
    const auto& p = v.piles[i];  // n, x, n·x², V·e·x/Σ(n·x²), V/Σn, Vi
    placement_line(out, kSamePage, "KU_VI2.PFM");
    field_line(out, 0, pile_label(static_cast<int>(i)));
    field_number(out, 1, 4, 0, p[0]);
    field_number(out, 2, 8, 3, p[1]);
    field_number(out, 3, 8, 3, p[2]);
    field_number(out, 4, 10, 3, p[3]);
    field_number(out, 5, 8, 3, p[4]);
    field_number(out, 6, 8, 3, p[5]);
    // The sums of n and n·x² are built up while the rows are printed and go into the closing row.
    sum_n += p[0];
    sum_nx2 += p[2];
  }
  placement_line(out, kSamePage, "KU_VI3.PFM");
  field_number(out, 0, 4, 0, sum_n);
  field_number(out, 1, 8, 3, sum_nx2);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void write_horizontal_force_block(TextWriter& out, const KuihanReport& state,
                                  const SikHorizontal& h) {
  heading_line(out, 2, "各杭に作用する水平力及び曲げモーメント");
  placement_line(out, kNewPage, "KU_HI.PFM");
  field_number(out, 0, 6, 1, state.young_modulus());
  field_line(out, 1, format("%8.3f", h.h));
  placement_line(out, kSamePage, "KU_HI1.PFM");
  for (std::size_t i = 0; i < h.piles.size(); ++i) {
    const auto& p = h.piles[i];  // n, β, h, K_H, H, M, I, and two more
    placement_line(out, kSamePage, "KU_HI2.PFM");
    field_line(out, 0, pile_label(static_cast<int>(i)));
    // The columns are h, β, I, K_H, H and M, which is not the order of the record; n and the last
    // two values are left out.
    field_number(out, 1, 8, 3, p[2]);
    field_number(out, 2, 8, 6, p[1]);
    field_number(out, 3, 10, 0, p[6]);
    field_number(out, 4, 10, 3, p[3]);
    field_number(out, 5, 8, 3, p[4]);
    field_number(out, 6, 10, 3, p[5]);
  }
  placement_line(out, kSamePage, "KU_HI3.PFM");
  // ΣK_H comes from the record and is not added up from the rows above.
  field_number(out, 0, 10, 3, h.sum_k);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void write_displacement_block(TextWriter& out, const SikHorizontal& h) {
  const auto& d = h.displacement;  // H, ΣK_H, Δ (m)
  heading_line(out, 2, "杭の変位量の算出");
  placement_line(out, kNewPage, "KU_HENI.PFM");
  // ΣK_H is printed ahead of H, the reverse of the record.
  field_number(out, 0, 10, 3, d[1]);
  field_number(out, 1, 8, 3, d[0]);
  field_number(out, 2, 8, 3, d[2]);
  // The same displacement in centimetres: 0.0123 m shows as 0.012 in field 2 and as 1.2 here.
  field_number(out, 3, 8, 1, d[2] * 100.0);
}
