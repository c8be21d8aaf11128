/*
 * Writes the anchorage pages as page data: a placement line names a template and the numbered
 * fields after it carry its values, so the order of the calls matters. Values are read by position
 * through AnchorageView, which hides where the two block layouts differ. The pile kind and the
 * switches in the block decide which templates appear. Nothing is kept here between calls, so the
 * item number from pages_effective_width has to reach the lateral-constant page through the
 * caller.
 */
#include "pages_anchorage.h"

#include "formats/prt_no.h"
#include "report/corroded_section_chart.h"
#include "report/page_data.h"
#include "verdict_fields.h"

namespace {

const char* kind_text(int pile_kind) {
  switch (pile_kind) {
    case 0:
      return "鋼矢板";
    case 1:
      return "鋼管杭";
    case kPcSheetPile:
      return "PC矢板";
    default:
      return "Ｈ形鋼";
  }
}

// Sheet piles form a wall, so their section values are per metre and take "/m"; pipe and H piles
// are counted singly.
bool per_metre_section(int pile_kind) {
  return pile_kind == 0 || pile_kind == kPcSheetPile;
}

// Prints the same ratio twice, as a percentage and as a fraction: 0.85 gives 85 and 0.85.
void residual_ratio_fields(TextWriter& out, const AnchorageView& b) {
  field_number(out, 98, 3, 0, 100 * b.at(6, 1));
  field_number(out, 97, 4, 2, b.at(6, 1));
  field_number(out, 5, 10, 0, b.at(5, 3));
  field_number(out, 6, 10, 0, b.at(5, 1));
}

void effective_width_page(TextWriter& out, const AnchorageView& b, int i) {
  placement_line(out, kSamePage, "HKE_YK.PFM");
  field_line(out, 99, state_name(i));
  field_number(out, 98, 4, 1, b.tail(12, 3 + i));
  field_number(out, 3, 10, 0, b.at(5, 3 + 4 * i));
  field_number(out, 4, 10, 0, b.at(5, 1 + 4 * i));
  field_number(out, 5, 10, 0, b.at(5, 4 + 4 * i));
  field_number(out, 6, 10, 0, b.at(5, 2 + 4 * i));
}

}  // namespace

const char* case_name(int q) {
  return q == 0 ? "常  時" : "地震時";
}

const char* state_name(int i) {
  return i == 0 ? "腐食前" : "腐食後";
}

void page_anchor_conditions(TextWriter& out, const AnchorageView& b) {
  placement_line(out, kSamePage, "HKEJKN.PFM");
  for (int n = 1; n <= 3; ++n) field_number(out, n - 1, 7, 2, b.at(2, n));
}

void pages_anchor_section(TextWriter& out, const AnchorageView& b, int item_5) {
  placement_line(out, kSamePage, "HKEKOU.PFM");
  field_line(out, 99, kind_text(b.pile_kind()));
  if (per_metre_section(b.pile_kind())) field_line(out, 3, "/m");
  field_line(out, 0, b.block.section_name);
  field_number(out, 1, 10, 0, b.at(5, 3));
  field_number(out, 2, 10, 0, b.at(5, 1));
  field_number(out, 4, 10, 0, b.tail(11, 3));
  // Included here, so a caller of this function must not write the corrosion page again.
  pages_anchor_corrosion(out, b, item_5);
}

// A negative state switch means no results after corrosion, hence no page. Otherwise a nonzero
// chart switch selects HKE_FT.PFM whatever the pile kind; with zero, a steel sheet pile with
// item_5 = 2 gets HKE_FZ.PFM and the rest get HKE_FS.PFM.
void pages_anchor_corrosion(TextWriter& out, const AnchorageView& b, int item_5) {
  if (b.state_switch() < 0) return;
  if (b.chart_switch() != 0) {
    placement_line(out, kSamePage, "HKE_FT.PFM");
    residual_ratio_fields(out, b);
    field_number(out, 3, 10, 0, b.at(5, 7));
    field_number(out, 4, 10, 0, b.at(5, 5));
    return;
  }
  if (b.pile_kind() != 0 || item_5 != 2) {
    placement_line(out, kSamePage, "HKE_FS.PFM");
    if (per_metre_section(b.pile_kind())) field_line(out, 99, "/m");
  } else {
    placement_line(out, kSamePage, "HKE_FZ.PFM");
    residual_ratio_fields(out, b);
  }
  field_line(out, 0, format("%3d", b.block.integer(3, 2)));
  field_number(out, 1, 5, 3, b.at(3, 1));
  field_number(out, 2, 5, 3, b.at(3, 3));
  field_number(out, 3, 10, 0, b.at(5, 7));
  field_number(out, 4, 10, 0, b.at(5, 5));
  field_number(out, 7, 4, 1, b.reduction());
}

// Pipe and H piles, and widths given as 1 m, have no effective-width page; the item number then
// stays at 3 so that the numbering has no gap.
int pages_effective_width(TextWriter& out, const AnchorageView& b) {
  const int kind = b.pile_kind();
  if (kind == 1 || kind == 3 || b.unit_width()) return 3;
  keep_lines(out, b.state_switch() < 0 ? 9 : 16);
  placement_line(out, kSamePage, "HKEYKOU.PFM");
  for (int i = 0; i < b.states(); ++i) effective_width_page(out, b, i);
  return 4;
}

void page_lateral_constant(TextWriter& out, double k, int item, int anchorage_method,
                           double n_value) {
  placement_line(out, kSamePage, "KHKSKC.PFM", "KHKSKC.PZK");
  field_line(out, 98, format("(%d)", item));
  // Chooses the same decimals as the point label of the koken_s chart: two for N and four for k,
  // against one and two for the other methods.
  const bool s_type = anchorage_method == 2;
  if (anchorage_method == 1) {
    field_line(out, 99, "横抵抗定数の算出(ｋ$Sc$Z)");
    field_line(out, 0, "  Ｎ    値  ");
    field_line(out, 1, "ｋ$Sc$Z(kgf/cm$U2.5$Z)");
  } else if (s_type) {
    field_line(out, 99, "横抵抗定数の算出(ｋ$Ss$Z)");
    field_line(out, 0, "Ｎ値の増加率");
    field_line(out, 1, "ｋ$Ss$Z(kgf/cm$U3.5$Z)");
  } else {
    field_line(out, 99, "横方向地盤反力係数の算出(ｋ$Sh$Z)");
    field_line(out, 0, "  Ｎ    値  ");
    field_line(out, 1, "ｋ$Sh$Z(kgf/cm$U3$Z)");
  }
  if (n_value >= 0.001)
    field_number(out, 2, 12, s_type ? 2 : 1, n_value);
  else
    field_dash(out, 2, 6);
  field_number(out, 3, 14, s_type ? 4 : 2, k);
}

void corroded_section_figure(TextWriter& out, const AnchorageView& b) {
  if (b.pile_kind() == 0 && b.state_switch() >= 0 && b.chart_switch() == 0)
    figure_line(out, kSamePage, "FHKE.PZK");
  // The α slopes: C8.1 to C8.5, or K8.2 to K8.6 after the reduction K8.1.
  const int first_slope = b.koken ? 2 : 1;
  // The slopes are filled by the loop below, which must run before the drawing call. The last
  // value is the product of the two numbers that the corrosion page prints in fields 0 and 1.
  CorrodedSection s{b.pile_kind(),
                    b.state_switch(),
                    b.chart_switch(),
                    b.section_id(),
                    b.at(5, 1),
                    b.at(5, 5),
                    {},
                    b.at(3, 2) * b.at(3, 1)};
  for (int k = 0; k < 5; ++k) s.slopes[static_cast<std::size_t>(k)] = b.at(8, first_slope + k);
  draw_corroded_section_chart(s, CorrodedChartVariant::anchor_sheet_pile);
}

void modulus_fields(TextWriter& out, const AnchorageView& b) {
  field_number(out, 98, 1, 1, b.tail(11, 4));
  field_line(out, 97, format("10$U%1.0lf$Z", b.tail(11, 5)));
}

std::string section_modulus_text(const AnchorageView& b) {
  return centre_text(format("%-1.0lf", b.at(5, 6)), 12);
}

// The allowable moment is read from the block, not multiplied out here; the text only shows its
// factors. A crack moment of 5 over a width of 1.6 m stands for 8 in the normal case and, doubled,
// 16 in the seismic one.
void crack_moment_fields(TextWriter& out, const AnchorageView& b, int q, int unit_field) {
  const double crack = b.tail(12, 5), width = b.tail(12, 3 + q), allowable = b.at(7, 3 + q);
  if (b.unit_width()) {
    field_line(out, 6,
               q == 0 ? format("ひび割れモーメント Ｍγ = %7.3lf tf･m/m", allowable)
                      : format("破壊規定モーメント Ｍγ'= 2･Ｍγ = %7.3lf tf･m/m", allowable));
    field_line(out, unit_field, "/m");
  } else {
    field_line(out, 6,
               q == 0 ? format("ひび割れモーメント Ｍγ =%7.3lftf･m/m x %4.1lfm=%8.3lftf･m", crack,
                               width, allowable)
                      : format("破壊規定モーメント Ｍγ'=2x%7.3lftf･m/m x %4.1lfm=%8.3lftf･m", crack,
                               width, allowable));
  }
}

void moment_check(TextWriter& out, const AnchorageView& b, int q, const MomentCheckTemplates& t) {
  const bool pc = b.pile_kind() == kPcSheetPile;
  if (pc) {
    if (!b.unit_width()) {
      placement_line(out, kSamePage, t.pc_width);
      field_number(out, 5, 4, 1, b.tail(12, 3 + q));
    }
    placement_line(out, kSamePage, t.pc[q]);
    field_number(out, 4, 8, 3, b.at(6, 4 + q));
    crack_moment_fields(out, b, q, 99);
    field_line(out, 7, q == 0 ? "Ｍγ" : "Ｍγ'");
  } else {
    placement_line(out, kSamePage, t.steel[q]);
    field_number(out, 4, 8, 3, b.at(6, 4 + q));
    field_line(out, 6, section_modulus_text(b));
    field_number(out, 7, 5, 0, b.at(7, 1 + q));
  }
  // The verdict gets the unrounded values, while a steel stress is printed without decimals: 140.3
  // against 140 appears as two equal numbers.
  const double value = b.at(7, 1 + q), allowable = b.at(7, 3 + q);
  if (pc)
    field_number(out, 8, 8, 3, allowable);
  else
    field_number(out, 8, 4, 0, allowable);
  verdict_fields(out, 9, 10, value, allowable);
}
