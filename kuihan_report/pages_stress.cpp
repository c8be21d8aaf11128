/*
 * Prints the stress pages of one pile record: a table with a block of sixteen fields per load
 * case, its footnotes, and an explanation of σca for each case. The table must be written for all
 * cases before the footnotes, because it counts the welded results that they refer to. Pile 0's
 * own record has to come first in the chapter, since it alone writes the heading and raises the
 * chapter counter in the shared state.
 */
#include "pages_stress.h"

#include "check_pages.h"
#include "page_data.h"
#include "reaction_pages.h"
#include "rounding.h"

namespace {

// The slots of a stress record as the file holds them.
double axial(const SikStress& s) {
  return s.line1[0];
}
double slenderness(const SikStress& s) {
  return s.line1[4];
}
double sigma_ca(const SikStress& s) {
  return s.line1[6];
}
double lambda1(const SikStress& s) {
  return s.table[0];
}
double lambda2(const SikStress& s) {
  return s.table[3];
}

// Gathered over all cases of a record; the counts decide which welding notes appear and which
// labels get a mark.
struct Footnotes {
  int tension = 0;
  int compression = 0;
  double percentage = 0.0;  // the last one seen
};

void table_values(TextWriter& out, const SikStress& s, int p, bool connected, Footnotes& notes) {
  // Case 0 fills fields 1 to 16 and case 1 fields 17 to 32.
  const int base = 16 * p;
  static const int kWidthPlaces[7][2] = {{10, 3}, {10, 3}, {10, 1}, {10, 1},
                                         {10, 1}, {10, 0}, {10, 0}};
  for (int k = 0; k < 7; ++k) {
    field_number(out, base + k + 1, kWidthPlaces[k][0], kWidthPlaces[k][1], s.line1[k]);
  }
  field_number(out, base + 8, 10, 1, s.line2[0]);
  for (int k = 1; k < 4; ++k) field_number(out, base + 8 + k, 10, 0, s.line2[k]);
  const bool welded = s.joint_flag == 1;
  if (welded) notes.percentage = s.efficiency;
  // An axial force of 0 is handled as compression: the ratio is held against 1.000, exactly 1
  // still passes, and the two stress fields are written empty. Tension does the reverse and blanks
  // the three ratio fields.
  if (axial(s) >= 0.0) {
    const double ratio = s.line3[0];
    field_line(out, base + 12, " " + fixed(6, 3, ratio));
    field_line(out, base + 13, ratio > 1.0 ? "＞" : "≦");
    field_line(out, base + 14, "1.000 ");
    field_line(out, base + 15, "");
    field_line(out, base + 16, "");
    if (welded) ++notes.compression;
    return;
  }
  double allowable = s.line1[5];
  // Only the connected section has its allowable stress reduced for site welding: 140 at 90 %
  // becomes 126. It is rounded before the comparison, so the limit applied is the one printed.
  if (connected && welded) allowable = round_dec(allowable * s.efficiency / 100.0, 0);
  const double stress = s.line3[1];
  for (int k = 12; k <= 14; ++k) field_line(out, base + k, "");
  field_line(out, base + 15, " " + fixed(5, 0, stress));
  field_line(out, base + 16, (stress > allowable ? "＞" : "≦") + fixed(5, 0, allowable) + " ");
  if (welded) ++notes.tension;
}

// The connection note, when present, takes ※1 and moves the welding note to ※2; otherwise welding
// is ※1. The labels go to the table already placed, the note texts to CW_KORKC placed after them.
void footnotes(TextWriter& out, bool outside, const Footnotes& notes) {
  int n = 1;
  if (outside) field_line(out, 98, format("※%d", n++));
  field_line(out, 95, notes.tension == 0 ? " 軸方向が引張    " : format(" 軸方向が引張 ※%d", n));
  field_line(out, 96,
             notes.compression == 0 ? " 軸方向が圧縮    " : format(" 軸方向が圧縮 ※%d", n));
  placement_line(out, kSamePage, "CW_KORKC.PFM");
  if (outside) {
    field_line(out, 97,
               format("※%d 連結位置が座屈長の範囲外のため、許容応力度の低減は行わない", n - 1));
  }
  const std::string welding =
      format("※%d 現場溶接のため、許容応力度を工場溶接の%1.0lf%%とする", n, notes.percentage);
  if (notes.tension > 0) field_line(out, 94, welding);
  if (notes.compression > 0) field_line(out, 94, welding);
}

// The σca explanation of case p by the range of its slenderness.
void sigma_ca_explanation(TextWriter& out, const std::array<SikStress, 2>& rec, int p) {
  const SikStress& s = rec[static_cast<std::size_t>(p)];
  const double sl = slenderness(s);
  // The ranges are closed at the top: a slenderness equal to λ1 belongs here, and one equal to λ2
  // to the middle range.
  if (sl <= lambda1(s)) {
    placement_line(out, kSamePage, p == 0 ? "CW_KORK2.PFM" : "CW_KORK5.PFM");
    field_line(out, 0, kCaseLabels[p]);
    field_number(out, 1, 5, 1, sl);
    field_number(out, 2, 3, 0, lambda1(s));
    // The first case's σca is printed for either case; the second case adds its own in field 4.
    field_number(out, 3, 5, 0, sigma_ca(rec[0]));
    if (p == 1) field_number(out, 4, 5, 0, sigma_ca(s));
  } else if (sl <= lambda2(s)) {
    placement_line(out, kSamePage, p == 0 ? "CW_KORK3.PFM" : "CW_KORK6.PFM");
    field_line(out, 99, " ≦");
    field_line(out, 0, kCaseLabels[p]);
    field_number(out, 1, 3, 0, lambda1(s));
    field_number(out, 2, 5, 1, sl);
    field_number(out, 3, 3, 0, lambda2(s));
    field_number(out, 4, 3, 0, s.table[4]);
    field_number(out, 5, 4, 2, s.table[9]);
    field_line(out, 6, fixed(2, 0, lambda1(s)) + ")");
    field_number(out, 7, 5, 0, sigma_ca(s));
  } else {
    placement_line(out, kSamePage, p == 0 ? "CW_KORK4.PFM" : "CW_KORK7.PFM");
    field_line(out, 99, " ＞");
    field_line(out, 0, kCaseLabels[p]);
    field_number(out, 1, 5, 1, sl);
    field_number(out, 2, 3, 0, lambda2(s));
    field_number(out, 3, 8, 0, s.table[7]);
    field_number(out, 4, 4, 0, s.table[8]);
    field_number(out, 5, 5, 0, sigma_ca(s));
  }
}

}  // namespace

void write_stress_pages(TextWriter& out, KuihanReport& state, const std::array<SikStress, 2>& rec,
                        int pile, bool connected) {
  const bool first = pile == 0 && !connected;
  // BLANK00 has already opened the page, so the first table stays on it, while later records open
  // a new one.
  if (first) {
    heading_line(out, 0, "杭応力の検討");
    placement_line(out, kNewPage, "BLANK00.PFM");
    ++state.chapter_counter;
  }
  const int cases = state.counts.cases;
  placement_line(out, first ? kSamePage : kNewPage, cases == 1 ? "CW_KORKJ.PFM" : "CW_KORK1.PFM");
  field_line(out, 99,
             connected ? format("連結杭[%2d列目]", pile + 1) : format("第%2d列目", pile + 1));
  bool outside = false;
  // One case with this value near zero is enough to bring the note, and only for a connected pile.
  if (connected) {
    for (int p = 0; p < cases; ++p)
      outside = outside || rec[static_cast<std::size_t>(p)].line1[2] < 0.00001;
  }
  placement_line(out, kSamePage, cases == 1 ? "CW_KORKQ.PFM" : "CW_KORKP.PFM");
  Footnotes notes;
  for (int p = 0; p < cases; ++p)
    table_values(out, rec[static_cast<std::size_t>(p)], p, connected, notes);
  footnotes(out, outside, notes);
  for (int p = 0; p < cases; ++p) sigma_ca_explanation(out, rec, p);
}
