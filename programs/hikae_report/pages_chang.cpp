/*
 * Writes the Chang calculation's report pages as template placements, each followed by the
 * numbered fields that fill it. Values are read from the result block by row and column, and the
 * code here does no arithmetic on them beyond a factor of 100. State loops add i to the column and
 * load-case loops add q. The moment and displacement groups first emit a keep count, which has to
 * match the templates placed after it.
 */
#include "pages_chang.h"

#include "report/page_data.h"

namespace {}  // namespace

void pages_chang_stiffness(TextWriter& out, const AnchorageView& b) {
  placement_line(out, kNewPage, "CYAN1.PFM", "CYAN1.PZK");
  for (int i = 0; i < b.states(); ++i) {
    placement_line(out, kSamePage, "CYAN2.PFM", "CYAN2.PZK");
    field_line(out, 99, state_name(i));
    modulus_fields(out, b);
    field_number(out, 96, 8, 2, 100 * b.tail(12, 1 + i));
    field_number(out, 0, 6, 2, b.at(2, 4));
    // Row 5 has four columns for a state: i = 0 reads 5.4 and i = 1 reads 5.8, while 2.4 above is
    // common to both.
    field_number(out, 1, 10, 0, b.at(5, 4 + 4 * i));
    field_number(out, 2, 6, 3, b.at(6, 2 + i));
  }
}

// A PC sheet pile not reckoned per metre takes one more template in each case, worth two lines:
// form 2 goes from 30 to 32 with one case and from 48 to 52 with two. Adding a template to
// pages_chang_moment means changing these counts.
int chang_moment_keep(const AnchorageView& b, int form, int case_count) {
  const bool two = case_count != 1;
  if (b.pile_kind() == kPcSheetPile && !b.unit_width())
    return form == 1 ? (two ? 39 : 25) : (two ? 52 : 32);
  return form == 1 ? (two ? 35 : 23) : (two ? 48 : 30);
}

void pages_chang_moment(TextWriter& out, const AnchorageView& b, int form, int case_count) {
  keep_lines(out, chang_moment_keep(b, form, case_count));
  if (form == 1)
    placement_line(out, kSamePage, "CYANMO1.PFM");
  else
    placement_line(out, kSamePage, "CYANMO3.PFM", "CYANMO3.PZK");
  static const MomentCheckTemplates kChecks{
      "CYANMO7.PFM", {"CYANMO61.PFM", "CYANMO62.PFM"}, {"CYANMO51.PFM", "CYANMO52.PFM"}};
  for (int q = 0; q < (case_count == 1 ? 1 : 2); ++q) {
    if (form == 1) {
      placement_line(out, kSamePage, q == 0 ? "CYANMO21.PFM" : "CYANMO22.PFM");
      field_line(out, 96, case_name(q));
      field_number(out, 0, 6, 3, b.at(3, 5 + q));
      field_number(out, 2, 6, 3, b.at(6, 3));
      field_number(out, 3, 8, 3, b.at(6, 4 + q));
    } else {
      // Form 2 also prints 2.3, so 6.3 moves to field 1 and the moment to field 4.
      placement_line(out, kSamePage, q == 0 ? "CYANMO41.PFM" : "CYANMO42.PFM", "CYANMO4.PZK");
      field_line(out, 96, case_name(q));
      field_number(out, 0, 6, 3, b.at(3, 5 + q));
      field_number(out, 1, 6, 3, b.at(6, 3));
      field_number(out, 2, 6, 3, b.at(2, 3));
      field_number(out, 4, 8, 3, b.at(6, 4 + q));
    }
    moment_check(out, b, q, kChecks);
  }
}

void page_chang_length(TextWriter& out, const AnchorageView& b) {
  placement_line(out, kSamePage, "CYANLEN.PFM");
  field_number(out, 0, 6, 3, b.at(6, 2));
  // Pairs are listed because the field numbers skip 1 and 4 and row 9 is not read in column order.
  const struct {
    int field, m, n;
  } lengths[] = {{2, 9, 3}, {3, 9, 2}, {5, 9, 4}, {6, 9, 5}, {7, 10, 1}, {8, 10, 2}, {9, 10, 3}};
  for (const auto& l : lengths) field_number(out, l.field, 7, 3, b.at(l.m, l.n));
}

int chang_displacement_keep(int form, int case_count) {
  return (form == 1 ? 21 : 22) + (case_count == 1 ? 0 : 8);
}

void pages_chang_displacement(TextWriter& out, const AnchorageView& b, int form, int case_count) {
  keep_lines(out, chang_displacement_keep(form, case_count));
  placement_line(out, kSamePage, form == 1 ? "CYANY01.PFM" : "CYANY03.PFM");
  // The first index is the form and the second the case, so form 2 with q = 1 gives CYANY042.
  static const char* const kCases[2][2] = {{"CYANY021.PFM", "CYANY022.PFM"},
                                           {"CYANY041.PFM", "CYANY042.PFM"}};
  for (int q = 0; q < (case_count == 1 ? 1 : 2); ++q) {
    placement_line(out, kSamePage, kCases[form == 1 ? 0 : 1][q]);
    field_line(out, 96, case_name(q));
    modulus_fields(out, b);
    field_number(out, 0, 6, 3, b.at(3, 5 + q));
    field_number(out, 2, 10, 0, b.at(5, 8));
    field_number(out, 3, 6, 3, b.at(6, 3));
    field_number(out, 4, 8, 3, b.at(10, 4 + q));
    if (form == 2) field_number(out, 5, 6, 3, b.at(2, 3));
  }
}
