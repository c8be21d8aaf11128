/*
 * Lays out the stress check of one pile record as numbered fields on print forms. The record's
 * cases go to the table first, and that pass also counts the site-welded ones into a Footnotes
 * value; the footnotes come next because their marks and numbering depend on those counts. Last,
 * each case gets the form that matches its slenderness range. Of the report state, only the
 * chapter counter is changed.
 */
#include "stress_pages.h"

#include "formats/kuihan_sik.h"
#include "reaction_pages.h"
#include "report/page_data.h"

namespace {

// What the stress tables of one record leave for its footnotes.
struct Footnotes {
  bool outside = false;     // the connection or checked point lies outside the buckling length
  int tension = 0;          // site-welded cases in tension
  int compression = 0;      // site-welded cases in compression
  double percentage = 0.0;  // the last one seen
};

// Case p owns fields 16p + 1 to 16p + 16, so the second case runs from 17 to 32. The sign of N
// picks the compression or the tension check, and the fields of the other check are written blank.
void case_fields(TextWriter& out, const SikStress& s, int p, StressRow row, Footnotes& notes) {
  const int base = 16 * p;
  const auto& a = s.line1;  // N, M, l, r, λ, σba, σca
  const auto& b = s.line2;  // A, Z, σc, σb
  const double values[11] = {a[0], a[1], a[2], a[3], a[4], a[5], a[6], b[0], b[1], b[2], b[3]};
  static const int kPlaces[11] = {3, 3, 1, 1, 1, 0, 0, 1, 0, 0, 0};
  for (int k = 1; k <= 11; ++k) field_number(out, base + k, 10, kPlaces[k - 1], values[k - 1]);
  const bool welded = s.joint_flag == 1;
  if (a[0] >= 0.0) {
    const double ratio = s.line3[0];
    // The verdict compares the unrounded ratio, so 1.0004 prints as 1.000 and still gets ＞.
    field_line(out, base + 12, " " + fixed(6, 3, ratio));
    field_line(out, base + 13, ratio > 1.0 ? "＞" : "≦");
    field_line(out, base + 14, "1.000 ");
    field_line(out, base + 15, "");
    field_line(out, base + 16, "");
    if (welded) {
      ++notes.compression;
      notes.percentage = s.efficiency;
    }
    return;
  }
  // Only the connection row takes the site-welding reduction, 140 at 90 % giving 126; field 6 has
  // already shown the unreduced 140.
  const double allowable = row == StressRow::connection
                               ? connection_tension_allowable(a[5], s.joint_flag, s.efficiency)
                               : a[5];
  const double stress = s.line3[1];  // |σt − σbt|
  for (int k = 12; k <= 14; ++k) field_line(out, base + k, "");
  field_line(out, base + 15, " " + fixed(5, 0, stress));
  field_line(out, base + 16, (stress > allowable ? "＞" : "≦") + fixed(5, 0, allowable) + " ");
  if (welded) {
    ++notes.tension;
    // A later welded case overwrites this, so both notes quote the last one's percentage.
    notes.percentage = s.efficiency;
  }
}

void footnotes(TextWriter& out, const Footnotes& notes, StressRow row) {
  int n = 1;
  // The buckling note takes ※1 when present and pushes the welding note to ※2; otherwise welding
  // is ※1.
  if (notes.outside) field_line(out, 98, format("※%d", n++));
  field_line(out, 95, notes.tension == 0 ? " 軸方向が引張    " : format(" 軸方向が引張 ※%d", n));
  field_line(out, 96,
             notes.compression == 0 ? " 軸方向が圧縮    " : format(" 軸方向が圧縮 ※%d", n));
  placement_line(out, kSamePage, "CW_KORKC.PFM");
  if (notes.outside) {
    // The lower section's row is checked at its largest moment, not at the connection.
    const char* where = row == StressRow::connection ? "連結位置" : "照査位置";
    field_line(out, 97,
               format("※%d %sが座屈長の範囲外のため、許容応力度の低減は行わない", n - 1, where));
  }
  const std::string welding =
      format("※%d 現場溶接のため、許容応力度を工場溶接の%1.0f%%とする", n, notes.percentage);
  // One welded case in tension and one in compression write the same text twice under 94, which
  // the test counts.
  if (notes.tension > 0) field_line(out, 94, welding);
  if (notes.compression > 0) field_line(out, 94, welding);
}

std::string row_title(StressRow row, int pile) {
  switch (row) {
    case StressRow::connection:
      return format("連結杭[%2d列目]", pile + 1);
    case StressRow::lower_section:
      return format("下杭[%2d列目]", pile + 1);
    default:
      return format("第%2d列目", pile + 1);
  }
}

// How σca follows from the slenderness s of case p: up to λ1, up to λ2, beyond.
void sigma_ca_explanation(TextWriter& out, const std::array<SikStress, 2>& stress, int p) {
  const SikStress& s = stress[static_cast<std::size_t>(p)];
  const double slenderness = s.line1[4];
  const double sigma_ca = s.line1[6];
  const auto& t = s.table;  // λ1, σ0, λ1, λ2, σ0, λ1, λ2, A', B', k
  const double lambda1 = t[0];
  const double lambda2 = t[3];
  // Each limit belongs to the lower range: with λ1 = 18 and λ2 = 92, a slenderness of 92 is still
  // in the middle one.
  if (slenderness <= lambda1) {
    placement_line(out, kSamePage, p == 0 ? "CW_KORK2.PFM" : "CW_KORK5.PFM");
    field_line(out, 0, kCaseLabels[p]);
    field_number(out, 1, 5, 1, slenderness);
    field_number(out, 2, 3, 0, lambda1);
    // Field 3 holds the first case's σca on either form; the second case adds its own in field 4,
    // which is why both records are passed in.
    field_number(out, 3, 5, 0, stress[0].line1[6]);
    if (p == 1) field_number(out, 4, 5, 0, sigma_ca);
  } else if (slenderness <= lambda2) {
    placement_line(out, kSamePage, p == 0 ? "CW_KORK3.PFM" : "CW_KORK6.PFM");
    field_line(out, 99, " ≦");
    field_line(out, 0, kCaseLabels[p]);
    field_number(out, 1, 3, 0, lambda1);
    field_number(out, 2, 5, 1, slenderness);
    field_number(out, 3, 3, 0, lambda2);
    field_number(out, 4, 3, 0, t[4]);
    field_number(out, 5, 4, 2, t[9]);
    field_line(out, 6, fixed(2, 0, lambda1) + ")");
    field_number(out, 7, 5, 0, sigma_ca);
  } else {
    placement_line(out, kSamePage, p == 0 ? "CW_KORK4.PFM" : "CW_KORK7.PFM");
    field_line(out, 99, " ＞");
    field_line(out, 0, kCaseLabels[p]);
    field_number(out, 1, 5, 1, slenderness);
    field_number(out, 2, 3, 0, lambda2);
    field_number(out, 3, 8, 0, t[7]);
    field_number(out, 4, 4, 0, t[8]);
    field_number(out, 5, 5, 0, sigma_ca);
  }
}

}  // namespace

void write_stress_pages(TextWriter& out, KuihanReport& state,
                        const std::array<SikStress, 2>& stress, int pile, StressRow row) {
  const bool first = pile == 0 && row == StressRow::pile;
  if (first) {
    heading_line(out, 0, "杭応力の検討");
    placement_line(out, kNewPage, "BLANK00.PFM");
    ++state.chapter_counter;
  }
  // Must not exceed 2, the number of records in stress.
  const int cases = state.counts.cases;
  // The chapter opening has already started a page, so the first table joins it; later records
  // start their own.
  placement_line(out, first ? kSamePage : kNewPage, cases == 1 ? "CW_KORKJ.PFM" : "CW_KORK1.PFM");
  field_line(out, 99, row_title(row, pile));
  Footnotes notes;
  constexpr double kNoBuckling = 0.00001;
  // The second record counts only when two cases are printed, and a plain pile row never gets this
  // note.
  notes.outside = row != StressRow::pile && (stress[0].line1[2] < kNoBuckling ||
                                             (cases == 2 && stress[1].line1[2] < kNoBuckling));
  placement_line(out, kSamePage, cases == 1 ? "CW_KORKQ.PFM" : "CW_KORKP.PFM");
  for (int p = 0; p < cases; ++p) {
    case_fields(out, stress[static_cast<std::size_t>(p)], p, row, notes);
  }
  footnotes(out, notes, row);
  for (int p = 0; p < cases; ++p) sigma_ca_explanation(out, stress, p);
}
