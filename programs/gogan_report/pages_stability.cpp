/*
 * Prints the closing sections of a check point: the acting forces with their totals, the sliding
 * and turning check, the depth where the two earth pressures balance, and the pile loads. The four
 * page functions are independent of one another, and each reserves its lines before placing
 * templates. Safety factors, verdict codes and force totals arrive finished in the records; only a
 * few differences, one rounded product and the comparison signs are worked out here.
 */
#include "pages_stability.h"

#include "common/rounding.h"
#include "formats/prt_no.h"
#include "report/page_data.h"

namespace {

constexpr int kSayo4Lines = 2;   // PG_SAYO4
constexpr int kKttnLines = 25;   // PG_KTTN
constexpr int kKsou1Lines = 13;  // PG_KSOU1
constexpr int kKsou2Lines = 29;  // PG_KSOU2
constexpr int kKuigLines = 9;    // PG_KUIG
constexpr int kKuig1Lines = 2;   // PG_KUIG1
// A stored value at or below this marks a column that does not apply to the row.
constexpr double kNoValue = -9999.0;

// The limit itself counts as no value: -9999.0 and -10000.0 give dashes, while -9998.9 prints as
// -9998.900. Callers pass half the field width as the dash count.
void value_or_dashes(TextWriter& out, int nn, int width, double value, int dashes) {
  field_number_or_dash(out, nn, value <= kNoValue, dashes, width, 3, value);
}

// The relation sign and verdict the calculation decided (1 met, else not).
void verdict_fields(TextWriter& out, int sign_nn, int ok) {
  // Code 1 gives ≧ and OK, code 2 gives ＜ and OUT. The verdict goes to the field after the sign,
  // so callers must leave sign_nn + 1 free.
  const Verdict v = check_verdict(ok == 1, Bound::lower);
  field_line(out, sign_nn, " " + v.sign + " ");
  field_line(out, sign_nn + 1, v.verdict);
}

// There are only two signs, so equal values take ＞ as well.
std::string compared(double active, double passive) {
  return active >= passive ? " ＞ " : " ＜ ";
}

}  // namespace

void pages_acting_forces(TextWriter& out, const SyrknGki& t, bool moment_lines) {
  const int n = static_cast<int>(t.rows.size());
  keep_lines(out, kHeadingLines + kOneRow + kOneRow + n + kOneRow +
                      (moment_lines ? kSayo4Lines : 0) + kOneRow);
  heading_line(out, 2, "作用力の合計");
  placement_line(out, kSamePage, "BLANK00.PFM");
  placement_line(out, kSamePage, "PG_SAYO1.PFM");
  for (const SyrknRow& r : t.rows) {
    placement_line(out, kSamePage, "PG_SAYO2.PFM");
    // The name is padded to 20 bytes, but a longer one is not cut.
    field_line(out, 0, format("%-20s", r.name.c_str()));
    value_or_dashes(out, 1, 10, r.v, 5);
    value_or_dashes(out, 2, 10, r.h, 5);
    value_or_dashes(out, 3, 12, r.mr, 6);
    value_or_dashes(out, 4, 12, r.md, 6);
  }
  placement_line(out, kSamePage, "PG_SAYO3.PFM");
  field_number(out, 0, 10, 3, t.sum_v);
  field_number(out, 1, 10, 3, t.sum_h);
  field_number(out, 2, 12, 3, t.sum_mr);
  field_number(out, 3, 12, 3, t.sum_md);
  if (moment_lines) {
    placement_line(out, kSamePage, "PG_SAYO4.PFM");
    field_number(out, 0, 8, 3, t.sum_mr - t.sum_md);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void pages_stability(TextWriter& out, const KatuTn& k) {
  kept_heading(out, 2, "棚の安定検討", kKttnLines);
  placement_line(out, kSamePage, "PG_KTTN.PFM");
  // The format adds no padding of its own, so centre_text sees only the text: 0.600 x 110.000 is
  // 15 bytes and gets 3 leading blanks in 20. Text wider than its field, such as 1234567.890 in
  // 10, comes out whole.
  field_line(out, 0, centre_text(format("%-1.3lf x %-1.3lf", k.mu, k.slide_v), 20));
  field_line(out, 1, centre_text(format("%-1.3lf", k.slide_h), 20));
  field_number(out, 2, 6, 3, k.slide_fs);
  field_number(out, 3, 6, 3, k.slide_required);
  verdict_fields(out, 4, k.slide_ok);
  field_line(out, 6, centre_text(format("%-1.3lf", k.sum_mr), 10));
  field_line(out, 7, centre_text(format("%-1.3lf", k.sum_md), 10));
  field_number(out, 8, 6, 3, k.turn_fs);
  field_number(out, 9, 6, 3, k.turn_required);
  verdict_fields(out, 10, k.turn_ok);
}

void pages_balance_depth(TextWriter& out, const p_ksktm& b) {
  // With the flag at 1 a single level, bottom_level, describes the result; otherwise the layer's
  // level_a and level_b are printed too.
  const bool on_boundary = b.ksktm_flag == 1;
  kept_heading(out, 2, "主働土圧と受働土圧がつりあう深さ", on_boundary ? kKsou1Lines : kKsou2Lines);
  if (on_boundary) {
    placement_line(out, kSamePage, "PG_KSOU1.PFM");
    field_number(out, 0, 7, 3, b.bottom_level);
  } else {
    placement_line(out, kSamePage, "PG_KSOU2.PFM");
    field_number(out, 0, 7, 3, b.level_a);
    field_number(out, 1, 7, 3, b.level_b);
  }
  // Fields 2 to 7 are numbered alike in both templates. Pairs of 30 against 20 and 45 against 50
  // print ＞ and then ＜.
  field_line(out, 2, compared(b.value_3, b.value_5));
  field_line(out, 3, compared(b.value_4, b.value_6));
  field_number(out, 4, 8, 3, b.value_3);
  field_number(out, 5, 8, 3, b.value_5);
  field_number(out, 6, 8, 3, b.value_4);
  field_number(out, 7, 8, 3, b.value_6);
  if (on_boundary) return;
  // Only PG_KSOU2 has these fields: levels -6.0 and -8.0 show a difference of 2.00 ahead of
  // bottom_level.
  field_number(out, 8, 6, 2, b.level_a);
  field_number(out, 9, 6, 2, b.level_a - b.level_b);
  field_number(out, 10, 7, 3, b.bottom_level);
}

void pages_pile_loads(TextWriter& out, const KuiMovVh& k, bool moment_lines) {
  kept_heading(out, 2, "杭の負担幅あたりの合力", kKuigLines + (moment_lines ? kKuig1Lines : 0));
  placement_line(out, kSamePage, "PG_KUIG.PFM");
  field_number(out, 0, 7, 3, k.b);
  field_number(out, 1, 8, 3, k.v);
  field_number(out, 2, 10, 3, k.vb);
  field_number(out, 3, 8, 3, k.h);
  field_number(out, 4, 10, 3, k.hb);
  field_number(out, 5, 8, 3, k.vx);
  field_number(out, 6, 10, 3, k.vxb);
  field_number(out, 7, 8, 3, k.hy);
  field_number(out, 8, 10, 3, k.hyb);
  if (!moment_lines) return;
  placement_line(out, kSamePage, "PG_KUIG1.PFM");
  field_number(out, 0, 7, 3, k.b);
  field_number(out, 1, 8, 3, k.vx - k.hy);
  // Worked out from vx, hy and b, not from the stored vxb and hyb, and rounded to the 3 decimals
  // printed.
  field_number(out, 2, 10, 3, round_dec((k.vx - k.hy) * k.b, 3));
}
