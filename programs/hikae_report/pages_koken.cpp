/*
 * Writes the 港研 method's report pages, in a summary form and a detailed form, by placing templates
 * and filling their numbered fields. Summary values come from the anchorage block, the detailed
 * ones from a KokenCaseView, and the texts that differ by ground from one constant table. Index i
 * is the corrosion state and q the load case; both shift the column that is read. Field numbers
 * belong to the template placed last, so a placement must come before its fields. Most groups open
 * with a keep count that depends on cases, states or pile kind and must follow any change in the
 * templates.
 */
#include "pages_koken.h"

#include <cmath>

#include "report/page_data.h"
#include "verdict_fields.h"

namespace {

// The chart coefficients and exponents by ground, printed as fixed texts.
struct GroundTexts {
  // The numbers beside the arrays are the field numbers their entries go to, in that order. The
  // initialisers in texts() are positional, so a member added or moved here must be moved in both
  // tables.
  const char* moment[3];        // 99, 98, 97
  const char* length[2];        // 99, 98
  const char* displacement[4];  // 99, 98, 97, 94
  const char* head[2];          // 96, 95
  const char* koken3[4];
  const char* koken4[4];
  const char* koken2[2];    // 98, 97
  double koken2_unit;       // field 00
  const char* constant[2];  // HKEJYO1 99, 94
  // The S-type constant is small: 0.05 prints as 0.0500 with four places, where two would lose
  // digits of a value such as 0.0525.
  int constant_places;      // of K2.4 on HKEJYO1
};

// Ground 1 gives the C-type table and any other number the S-type one. The tables are static, so
// the returned reference stays valid.
const GroundTexts& texts(int g) {
  // The same digit occurs full-width, half-width and with different blanks, because each template
  // leaves a different space for it. Blanks and the $S, $U and $Z marks are part of the output
  // text.
  static const GroundTexts kC{{"0.28846", "５", "６"},
                              {"0.55205", "５"},
                              {"0.11328", " ５ ", " ２ ", " ８ "},
                              {"Ｂk$Sc$Z", "k$Sc$Z：Ｃ型地盤の横抵抗定数(kgf/cm$U2.5$Z)"},
                              {"  ５", "  ６", "  ７", "  ８"},
                              {"  5", "  6", "  7", "  8"},
                              {"Bk$Sc$Z", "$U1.5$Z"},
                              100.0,
                              {"k$Sc$Z", "$U1.5$Z"},
                              2};
  static const GroundTexts kS{{"0.05825", "７", "８"},
                              {"0.53473", "７"},
                              {"0.38958", " ７ ", " ４ ", "１０"},
                              {"Ｂk$Ss$Z", "k$Ss$Z：Ｓ型地盤の横抵抗定数(kgf/cm$U3.5$Z)"},
                              {"  ７", "  ８", "  ９", "１０"},
                              {"  7", "  8", "  9", " 10"},
                              {"Bk$Ss$Z", "$U2.5$Z"},
                              1.0,
                              {"k$Ss$Z", "$U2.5$Z"},
                              4};
  return g == 1 ? kC : kS;
}

// Any count other than 1 means two cases. The keep counts test for 1 in the same way, so loops and
// counts agree.
int cases_of(int case_count) {
  return case_count == 1 ? 1 : 2;
}

// K9.5 and K9.6 as the pages print them: × 1000000, then ÷ 10000000000.
double scaled(double v) {
  // 141120 becomes 14.112. The multiplication has to stay first: grouping the two constants would
  // divide integers and give 0.
  return v * 1000000 / 10000000000;
}

// The texts are written for the heading template and again for each case template, since a
// placement starts a new set of fields.
void moment_texts(TextWriter& out, const GroundTexts& t) {
  field_line(out, 99, t.moment[0]);
  field_line(out, 98, t.moment[1]);
  field_line(out, 97, t.moment[2]);
}

void head_texts(TextWriter& out, const GroundTexts& t) {
  field_line(out, 96, t.head[0]);
  field_line(out, 95, t.head[1]);
}

void displacement_texts(TextWriter& out, const GroundTexts& t) {
  field_line(out, 99, t.displacement[0]);
  field_line(out, 98, t.displacement[1]);
  field_line(out, 97, t.displacement[2]);
  field_line(out, 94, t.displacement[3]);
}

// The length summary of both forms.
void length_summary(TextWriter& out, const AnchorageView& b, int case_count) {
  // With one case there is nothing to compare, so another template is placed and fields 0 to 2 are
  // left out. Fields 3 and 4 have the same numbers in both templates and are written after the
  // branch.
  if (case_count == 1) {
    placement_line(out, kSamePage, "HKKKNLN4.PFM");
  } else {
    placement_line(out, kSamePage, "HKKKNLN3.PFM");
    field_number(out, 0, 7, 3, b.at(9, 1));
    field_number(out, 1, 7, 3, b.at(9, 2));
    // Equal lengths take the ＞ sign, as there is no third text.
    field_line(out, 2, b.at(9, 1) < b.at(9, 2) ? " ＜ " : " ＞ ");
  }
  field_number(out, 3, 7, 3, b.at(9, 3));
  field_number(out, 4, 7, 3, b.at(9, 4));
  placement_line(out, kSamePage, "HKKKNLN5.PFM");
  // Field numbers start again at 0 for the new template, one below the column: 10.4 goes to field
  // 3.
  for (int n = 1; n <= 4; ++n) field_number(out, n - 1, 7, 3, b.at(10, n));
  placement_line(out, kSamePage, "HKKKNLN6.PFM");
  for (int n = 1; n <= 3; ++n) field_number(out, n - 1, 7, 3, b.at(11, n));
}

// A sign field (" - " below 0, " + " otherwise) and the magnitude.
void signed_fields(TextWriter& out, int sign_field, int field, double v) {
  // The sign is printed apart, so the number must lose its own: -1.25 gives " - " and 1.250. Zero
  // counts as positive.
  field_line(out, sign_field, v < 0 ? " - " : " + ");
  field_number(out, field, 6, 3, std::fabs(v));
}

}  // namespace

void pages_koken_basis(TextWriter& out, const AnchorageView& b, int g, bool detailed) {
  // Either branch starts a new page; the detailed form puts its title template above and the basis
  // template on the same page.
  if (detailed) {
    placement_line(out, kNewPage, "KOKEN.PFM");
    placement_line(out, kSamePage, "HKEJYOT.PFM");
  } else {
    placement_line(out, kNewPage, "HKEJYO.PFM");
  }
  const GroundTexts& t = texts(g);
  for (int i = 0; i < b.states(); ++i) {
    placement_line(out, kSamePage, "HKEJYO1.PFM");
    field_line(out, 95, state_name(i));
    modulus_fields(out, b);
    field_number(out, 0, 10, 0, b.at(5, 4 + 4 * i));
    // State 0 reads 9.5 and state 1 reads 9.6, in step with 6.2 and 6.3 below. The later pages
    // pick one of these pairs by a fixed column.
    field_number(out, 1, 8, 3, scaled(b.at(9, 5 + i)));
    field_line(out, 99, t.constant[0]);
    field_line(out, 94, t.constant[1]);
    field_number(out, 96, 8, 2, 100 * b.tail(12, 1 + i));
    field_number(out, 4, 8, t.constant_places, b.at(2, 4));
    field_number(out, 5, 8, 3, b.at(6, 2 + i));
  }
}

void pages_koken_moment(TextWriter& out, const AnchorageView& b, int g, int case_count) {
  const bool two = case_count != 1;
  const bool widths = b.pile_kind() == kPcSheetPile && !b.unit_width();
  // The width template appears in each case, so it adds two lines for one case and four for two:
  // 32 becomes 34 and 50 becomes 54.
  keep_lines(out, (two ? 50 : 32) + (widths ? (two ? 4 : 2) : 0));
  const GroundTexts& t = texts(g);
  placement_line(out, kSamePage, "HKKKNMO1.PFM");
  moment_texts(out, t);
  head_texts(out, t);
  static const MomentCheckTemplates kChecks{
      "HKKKNMO8.PFM", {"HKKKNMO6.PFM", "HKKKNMO7.PFM"}, {"HKKKNMO4.PFM", "HKKKNMO5.PFM"}};
  for (int q = 0; q < cases_of(case_count); ++q) {
    placement_line(out, kSamePage, q == 0 ? "HKKKNMO2.PFM" : "HKKKNMO3.PFM");
    moment_texts(out, t);
    field_line(out, 96, case_name(q));
    field_number(out, 0, 6, 3, b.at(3, 5 + q));
    // The moment uses 9.6 and 6.3, the values of state 1, whatever the case; the displacement
    // pages do the same, while the length pages use 9.5 and 6.2 of state 0.
    field_number(out, 1, 8, 3, scaled(b.at(9, 6)));
    field_number(out, 2, 8, 3, b.at(6, 3));
    field_number(out, 4, 8, 3, b.at(6, 4 + q));
    moment_check(out, b, q, kChecks);
  }
}

void pages_koken_length(TextWriter& out, const AnchorageView& b, int g, int case_count) {
  keep_lines(out, case_count == 1 ? 42 : 60);
  const GroundTexts& t = texts(g);
  placement_line(out, kSamePage, "HKKKNLN1.PFM");
  field_line(out, 99, t.length[0]);
  field_line(out, 98, t.length[1]);
  head_texts(out, t);
  for (int q = 0; q < cases_of(case_count); ++q) {
    placement_line(out, kSamePage, q == 0 ? "HKKKNLNA.PFM" : "HKKKNLNB.PFM");
    field_line(out, 99, t.length[0]);
    field_line(out, 98, t.length[1]);
    field_line(out, 96, case_name(q));
    field_number(out, 0, 6, 3, b.at(3, 5 + q));
    field_number(out, 1, 8, 3, scaled(b.at(9, 5)));
    field_number(out, 2, 8, 3, b.at(6, 2));
    // The same length is shown twice, first times 100 and then as stored: 4.2 gives 420.0 and
    // 4.200.
    field_number(out, 4, 7, 1, 100 * b.at(9, 1 + q));
    field_number(out, 5, 7, 3, b.at(9, 1 + q));
  }
  // The summary compares the lengths of both cases, so it follows the loop.
  length_summary(out, b, case_count);
}

void pages_koken_displacement(TextWriter& out, const AnchorageView& b, int g, int case_count) {
  keep_lines(out, case_count == 1 ? 28 : 42);
  const GroundTexts& t = texts(g);
  placement_line(out, kSamePage, "HKKKNY01.PFM");
  displacement_texts(out, t);
  head_texts(out, t);
  for (int q = 0; q < cases_of(case_count); ++q) {
    placement_line(out, kSamePage, q == 0 ? "HKKKNY02.PFM" : "HKKKNY03.PFM");
    displacement_texts(out, t);
    field_line(out, 96, case_name(q));
    field_number(out, 0, 6, 3, b.at(3, 5 + q));
    field_number(out, 1, 8, 3, scaled(b.at(9, 6)));
    field_number(out, 2, 8, 3, b.at(6, 3));
    field_number(out, 4, 8, 3, b.at(11, 4 + q));
  }
}

// Prints the inputs and first results of one state. D6.1 and D6.2 have a single column for both
// states and so take no i; the other D values come in pairs with state 1 one column further on.
void page_koken2(TextWriter& out, const AnchorageView& b, const KokenCaseView& d, int i, int g) {
  const GroundTexts& t = texts(g);
  placement_line(out, kSamePage, "KOKEN2.PFM");
  field_line(out, 99, state_name(i));
  field_line(out, 98, t.koken2[0]);
  field_line(out, 97, t.koken2[1]);
  field_number(out, 0, 10, 1, t.koken2_unit);
  field_number(out, 1, 10, 1, 100 * b.at(2, 3));
  field_number(out, 2, 6, 3, scaled(b.at(9, 5 + i)));
  field_number(out, 3, 10, 3, b.at(6, 2 + i));
  field_number(out, 4, 6, 3, d.d(6, 1));
  field_number(out, 5, 8, 3, d.d(6, 3 + i));
  field_number(out, 6, 8, 3, d.d(7, 1 + i));
  field_number(out, 7, 6, 3, d.d(6, 2));
  field_number(out, 8, 6, 3, d.d(6, 5 + i));
  field_number(out, 9, 6, 3, d.d(7, 3 + i));
}

void page_koken4(TextWriter& out, const KokenCaseView& d, int i, int g) {
  const GroundTexts& t = texts(g);
  placement_line(out, kSamePage, "KOKEN4.PFM");
  field_line(out, 99, state_name(i));
  for (int n = 0; n < 4; ++n) field_line(out, n, t.koken4[n]);
  const struct {
    // The order of this list is the field order, from field 4 to field 10. 8.3 stands before 8.1
    // because field 9 takes the former and field 10 the latter; sorting the list would swap them.
    int m, n;
  } values[] = {{6, 2}, {6, 5 + i}, {7, 3 + i}, {7, 5 + i}, {7, 7 + i}, {8, 3 + i}, {8, 1 + i}};
  int field = 4;
  for (const auto& v : values) field_number(out, field++, 8, 3, d.d(v.m, v.n));
}

// The view d already belongs to the case, so q serves just to pick the load from row 3, while i
// picks the columns.
void page_koken6(TextWriter& out, const AnchorageView& b, const KokenCaseView& d, int i, int q) {
  placement_line(out, kSamePage, "KOKEN6.PFM");
  field_line(out, 99, state_name(i));
  field_number(out, 0, 7, 3, b.at(3, 5 + q));
  field_number(out, 1, 8, 3, d.d(7, 5 + i));
  field_number(out, 2, 6, 3, d.d(1, 1 + i));
  // Two points are printed, five fields each: j = 0 fills 3 to 7 and j = 1 fills 8 to 12. A state
  // owns two neighbouring columns, so for i = 1 and j = 1 the columns are 4 and 8.
  for (int j = 0; j < 2; ++j) {
    field_number(out, 5 * j + 3, 5, 1, d.d(2, 1 + 2 * i + j));
    field_number(out, 5 * j + 4, 8, 4, d.d(2, 5 + 2 * i + j));
    field_number(out, 5 * j + 5, 8, 4, d.d(3, 1 + 2 * i + j));
    field_number(out, 5 * j + 6, 8, 4, d.d(4, 5 + 2 * i + j));
    field_number(out, 5 * j + 7, 8, 4, d.d(5, 1 + 2 * i + j));
  }
  // Point 0 minus point 1, taken from the stored values and rounded afterwards. The printed
  // difference can therefore differ in the last digit from that of the two printed numbers.
  field_number(out, 13, 5, 1, d.d(2, 1 + 2 * i) - d.d(2, 2 + 2 * i));
  field_number(out, 14, 8, 4, d.d(2, 5 + 2 * i) - d.d(2, 6 + 2 * i));
  field_number(out, 15, 8, 4, d.d(3, 1 + 2 * i) - d.d(3, 2 + 2 * i));
  field_number(out, 16, 8, 4, d.d(4, 5 + 2 * i) - d.d(4, 6 + 2 * i));
  field_number(out, 17, 8, 4, d.d(5, 1 + 2 * i) - d.d(5, 2 + 2 * i));
  field_number(out, 18, 6, 3, d.d(8, 5 + i));
  field_number(out, 19, 6, 3, d.d(8, 7 + i));
  field_number(out, 20, 6, 3, d.d(9, 5 + i));
  field_number(out, 21, 6, 3, d.d(9, 7 + i));
}

// Three groups of four fields: a value from fields 18 to 20 of KOKEN6, a signed value already
// shown on KOKEN4, a further factor and the result. Sign fields count down from 98 while the
// numbers run upwards.
void page_koken8(TextWriter& out, const KokenCaseView& d, int i) {
  placement_line(out, kSamePage, "KOKEN8.PFM");
  field_line(out, 99, state_name(i));
  field_number(out, 0, 6, 3, d.d(8, 5 + i));
  signed_fields(out, 98, 1, d.d(7, 7 + i));
  field_number(out, 2, 6, 3, d.d(10, 1 + i));
  field_number(out, 3, 7, 3, d.d(12, 1 + i));
  field_number(out, 4, 6, 3, d.d(8, 7 + i));
  signed_fields(out, 97, 5, d.d(6, 2));
  field_number(out, 6, 6, 3, d.d(10, 3 + i));
  // This result is printed times 100 with one decimal, unlike the other two: 12.03 reads 1203.0.
  field_number(out, 7, 6, 1, 100 * d.d(12, 3 + i));
  field_number(out, 8, 6, 3, d.d(9, 5 + i));
  signed_fields(out, 96, 9, d.d(8, 1 + i));
  field_number(out, 10, 6, 3, d.d(11, 1 + i));
  field_number(out, 11, 6, 3, d.d(13, 1 + i));
}

void pages_koken_detail(TextWriter& out, const AnchorageView& b,
                        const std::vector<KokenCaseView>& cases, int g) {
  const GroundTexts& t = texts(g);
  const bool two_states = b.states() == 2;
  placement_line(out, kSamePage, "KOKEN1.PFM");
  // The KOKEN2 and KOKEN4 pages are printed once, from the first case, so `cases` must not be
  // empty.
  for (int i = 0; i < b.states(); ++i) page_koken2(out, b, cases[0], i, g);
  keep_lines(out, two_states ? 21 : 14);
  placement_line(out, kSamePage, "KOKEN3.PFM");
  for (int n = 0; n < 4; ++n) field_line(out, n, t.koken3[n]);
  for (int i = 0; i < b.states(); ++i) page_koken4(out, cases[0], i, g);
  placement_line(out, kNewPage, "KOKEN5.PFM");
  for (std::size_t q = 0; q < cases.size(); ++q) {
    // The count is emitted inside the loop so that one case stays together and the next may move
    // to another page. A second state adds 25 lines here and 14 in the KOKEN8 loop.
    keep_lines(out, two_states ? 54 : 29);
    placement_line(out, kSamePage, "KOKEN99.PFM");
    field_line(out, 99, q == 0 ? "1) 常  時" : "2) 地震時");
    placement_line(out, kSamePage, "KOKEN98.PFM");
    field_number(out, 0, 6, 3, b.at(3, 5 + static_cast<int>(q)));
    for (int i = 0; i < b.states(); ++i) page_koken6(out, b, cases[q], i, static_cast<int>(q));
  }
  placement_line(out, kNewPage, "KOKEN7.PFM");
  for (std::size_t q = 0; q < cases.size(); ++q) {
    keep_lines(out, two_states ? 30 : 16);
    placement_line(out, kSamePage, "KOKEN99.PFM");
    field_line(out, 99, q == 0 ? "1) 常  時" : "2) 地震時");
    for (int i = 0; i < b.states(); ++i) page_koken8(out, cases[q], i);
  }
}

void pages_koken_stress(TextWriter& out, const AnchorageView& b, int case_count) {
  const bool two = case_count != 1;
  const bool pc = b.pile_kind() == kPcSheetPile;
  if (pc) {
    // The width template is placed once, before the first case, so it adds two lines in total and
    // not two a case as on the moment pages: 14 becomes 16.
    keep_lines(out, (two ? 14 : 8) + (b.unit_width() ? 0 : 2));
    placement_line(out, kSamePage, "K_MMAX1.PFM");
  } else {
    keep_lines(out, two ? 14 : 8);
    placement_line(out, kSamePage, "K_ORYK1.PFM");
  }
  for (int q = 0; q < cases_of(case_count); ++q) {
    if (pc) {
      if (q == 0 && !b.unit_width()) {
        placement_line(out, kSamePage, "K_MMAX4.PFM");
        field_number(out, 5, 4, 1, b.tail(12, 3));
      }
      placement_line(out, kSamePage, q == 0 ? "K_MMAX2.PFM" : "K_MMAX3.PFM");
      field_line(out, 99, case_name(q));
      field_number(out, 0, 8, 3, b.at(6, 4 + q));
      crack_moment_fields(out, b, q, 98);
      field_line(out, 1, q == 0 ? "Ｍγ" : "Ｍγ'");
      field_number(out, 3, 8, 3, b.at(7, 3 + q));
    } else {
      placement_line(out, kSamePage, q == 0 ? "K_ORYK2.PFM" : "K_ORYK3.PFM");
      field_line(out, 99, case_name(q));
      // Steel shows the magnitude of the moment, so -16.5 prints as 16.500; the PC branch above
      // keeps the sign.
      field_number(out, 0, 8, 3, std::fabs(b.at(6, 4 + q)));
      field_line(out, 1, section_modulus_text(b));
      field_number(out, 2, 5, 0, b.at(7, 1 + q));
      field_number(out, 3, 4, 0, b.at(7, 3 + q));
    }
    // Both kinds store the compared values in row 7, the actual one in 7.1 or 7.2 and its limit
    // two columns on, so one call serves both branches.
    verdict_fields(out, 4, 5, b.at(7, 1 + q), b.at(7, 3 + q));
  }
}

void pages_koken_length_detail(TextWriter& out, const AnchorageView& b, int case_count) {
  keep_lines(out, case_count == 1 ? 22 : 26);
  placement_line(out, kSamePage, "KOKENLN.PFM");
  length_summary(out, b, case_count);
}

void pages_koken_displacement_detail(TextWriter& out, const AnchorageView& b, int case_count) {
  // The second case adds four lines to the six of heading and first case.
  keep_lines(out, case_count == 1 ? 6 : 10);
  placement_line(out, kSamePage, "K_HENI1.PFM");
  for (int q = 0; q < cases_of(case_count); ++q) {
    placement_line(out, kSamePage, q == 0 ? "K_HENI2.PFM" : "K_HENI3.PFM");
    field_line(out, 99, case_name(q));
    field_number(out, 1, 8, 3, b.at(11, 4 + q));
  }
}
