/*
 * Formats the finished negative-friction records as page data; nothing is calculated here except
 * the two comparisons of the stability check. Each placement_line puts a template on a new or the
 * current page, and the field lines after it fill that template, so the order of calls is the
 * layout. write_nsf_chapter picks a writer by driving method, and each writer prints an opening
 * and then the pages of the flagged piles. The pile functions share the row, sum and Rnf helpers
 * and end with write_nsf_stability. The writers also raise the chapter counter in the shared
 * report state, once per chapter and before the first template.
 */
#include "nsf_pages.h"

#include "check_pages.h"
#include "report/page_data.h"

namespace {

// Selects the number formats in row_fields. Only cast changes them; driven and bored rows come out
// alike.
enum class Variant { driven, bored, cast };

// Gates both the chapter and the single pile: with no flagged record no file is created, and the
// writers skip the unflagged ones.
bool flagged(const NsfPileRecord& p) {
  return p.head[5] != 0;
}
// Picks the slip templates and the two-decimal layer formats of driven and bored piles. Cast pages
// do not change with it, because row_fields tests the cast variant first.
bool slip(const NsfPileRecord& p) {
  return p.head[3] != 0;
}
// Describes the bearing layer only. The layers above it show their kind through their own values
// in row_fields.
bool cohesive(const NsfPileRecord& p) {
  return p.head[1] != 0;
}
// Callers pass k from 1 to 4, and a slot's meaning depends on the page: a driven pile prints slots
// 1 to 3 for a sandy tip but slot 4 alone for a cohesive one.
double tip(const NsfPileRecord& p, int k) {
  return value_or_zero(p.tip_values, k);
}
// In the test record the geometry starts with 0.8; its third entry is 0.8π = 2.513 and its fourth
// 0.8²π/4 = 0.503, the perimeter and area of that circle. The second entry is read only by the
// stability check.
double b_of(const NsfPileRecord& p) {
  return p.geometry[0];
}
double u_of(const NsfPileRecord& p) {
  return p.geometry[2];
}
double ap_of(const NsfPileRecord& p) {
  return p.geometry[3];
}
double rnf(const NsfPileRecord& p) {
  return p.neg_f1[0];
}
double rp(const NsfPileRecord& p) {
  return p.neg_f1[1];
}

// The leading blank belongs to the field text. The test is the same as in standard(), so both have
// to change together.
std::string perimeter_symbol(const KuihanReport& state) {
  return state.header.standard_switch == 1 ? " U " : " ψ";
}

bool standard(const KuihanReport& state) {
  return state.header.standard_switch == 1;
}

// The fields 00-05 of a layer row or of the bearing-layer row (`with_slip` false).
void row_fields(TextWriter& out, const KuihanReport& state, Variant v, int number_shown,
                const std::array<double, 5>& r, bool with_slip) {
  field_line(out, 0, format("%3d", number_shown));
  field_spelled(out, 1, "%7.3f", r[0]);
  const bool cast = v == Variant::cast;
  // Each pair of columns depends on its first value. The test's clay layer {4.0, 0.0, 0.0, 30.0,
  // 120.0} has N = 0, so fields 2 and 3 become dashes while 4 and 5 print 30.000 and 120.0. The
  // dashes keep the fields filled, and the two pairs are tested independently.
  if (r[1] >= kPresent) {
    // The cast variant is tested before the slip flag. N = 40 prints as 40 for cast, 40.00 with
    // slip and 40.0 otherwise, always six characters wide.
    field_spelled(out, 2, cast ? "%6.0f" : with_slip ? "%6.2f" : "%6.1f", r[1]);
    field_spelled(out, 3, "%8.1f", r[2]);
  } else {
    field_line(out, 2, "───");
    field_line(out, 3, "────");
  }
  if (r[3] >= kPresent) {
    field_spelled(out, 4,
                  cast        ? (standard(state) ? "%7.3f" : "%7.0f")
                  : with_slip ? "%7.2f"
                              : "%7.3f",
                  r[3]);
    field_spelled(out, 5, "%8.1f", r[4]);
  } else {
    // The cast dash carries one more leading blank than the others, and a test counts it in
    // exactly this form.
    field_line(out, 4, cast ? " ───" : "───");
    field_line(out, 5, "────");
  }
}

// Places one row template per layer, numbered from 1, and then the template of the two sums. A
// pile without layers still gets its sums, which come from the record and are not added up here.
void layer_rows(TextWriter& out, const KuihanReport& state, Variant v, const NsfPileRecord& p) {
  for (std::size_t j = 0; j < p.segments.size(); ++j) {
    placement_line(out, kSamePage, "CW_SYM08.PFM");
    row_fields(out, state, v, static_cast<int>(j) + 1, p.segments[j], slip(p));
  }
  placement_line(out, kSamePage, "CW_SYM09.PFM");
  field_spelled(out, 0, "%8.1f", p.sums[0]);
  field_spelled(out, 1, "%8.1f", p.sums[1]);
}

// Continues the numbering of layer_rows, so one layer above makes this row 2. It places no
// template itself: the caller has to place the bearing-layer template first. The slip formats are
// switched off here even for a slip pile.
void bearing_row(TextWriter& out, const KuihanReport& state, Variant v, const NsfPileRecord& p) {
  row_fields(out, state, v, static_cast<int>(p.segments.size()) + 1, p.tip_segment, false);
}

// Fills fields 6 to 10, following on from the 0 to 5 of row_fields. Cast pages rely on this and
// put both on one template, while driven and bored pages place another template in between. The
// spellings are parameters because the cast columns differ in width.
void rnf_fields(TextWriter& out, const NsfPileRecord& p, const char* sums_spelling,
                const char* rnf_spelling) {
  field_spelled(out, 6, "%6.3f", b_of(p));
  field_spelled(out, 7, "%7.3f", u_of(p));
  field_spelled(out, 8, sums_spelling, p.sums[0]);
  field_spelled(out, 9, sums_spelling, p.sums[1]);
  field_spelled(out, 10, rnf_spelling, rnf(p));
}

// The bearing-layer friction term of the tip block: the sand term, or the clay term.
double tip_term(const NsfPileRecord& p) {
  return cohesive(p) ? p.tip_segment[4] : p.tip_segment[2];
}

// Leaves a blank page current, so an opening template placed with kSamePage lands on it.
void opening(TextWriter& out, KuihanReport& state) {
  ++state.chapter_counter;
  heading_line(out, 0, "負の周面摩擦の検討");
  placement_line(out, kNewPage, "BLANK00.PFM");
}

// One slip pile is enough to switch the chapter's opening template; each pile's own pages still
// follow that pile's flag. An empty list gives false.
bool any_slip(const std::vector<NsfPileRecord>& piles) {
  for (const NsfPileRecord& p : piles) {
    if (slip(p)) return true;
  }
  return false;
}

void driven_pile(TextWriter& out, const KuihanReport& state, const NsfPileRecord& p) {
  const std::string symbol = perimeter_symbol(state);
  if (slip(p)) {
    placement_line(out, kNewPage, "CW_SYM5N.PFM");
  } else {
    placement_line(out, kNewPage, "CW_SYM5M.PFM", "CW_SYM5M.PZK");
    field_spelled(out, 97, "%4.0f・Nsi・Li", 2.0);
  }
  field_line(out, 0, symbol);
  field_line(out, 1, format("第%2d列目", p.head[0]));
  if (slip(p)) {
    placement_line(out, kSamePage, "CW_SYM55.PFM");
  } else {
    placement_line(out, kSamePage, "CW_SYM05.PFM");
    // Repeated although field 97 was written above: a field belongs to the template placed last,
    // and another one has been placed since.
    field_spelled(out, 97, "%4.0f・Nsi・Li", 2.0);
  }
  layer_rows(out, state, Variant::driven, p);
  placement_line(out, kSamePage, "CW_SYM10.PFM");
  field_spelled(out, 97, "%4.0f・Ns・L", 2.0);
  bearing_row(out, state, Variant::driven, p);
  placement_line(out, kSamePage, "CW_SYM1U.PFM");
  rnf_fields(out, p, "%6.1f", "%6.1f");
  field_line(out, 11, symbol);
  // The two tip templates number their fields differently, so each branch lists its own and reads
  // its friction term directly: slot 2 of the bearing layer for sand, slot 4 for clay.
  if (!cohesive(p)) {
    placement_line(out, kSamePage, "CW_SYM13.PFM");
    field_spelled(out, 98, "%3.0f", 300.0);
    field_spelled(out, 97, "%4.0f", 2.0);
    field_line(out, 0, symbol);
    field_spelled(out, 1, "%4.1f", tip(p, 1));
    field_spelled(out, 2, "%4.1f", tip(p, 2));
    field_spelled(out, 3, "%4.1f", tip(p, 3));
    field_spelled(out, 4, "%6.3f", b_of(p));
    field_spelled(out, 5, "%7.3f", ap_of(p));
    field_spelled(out, 6, "%6.1f", p.tip_segment[2]);
    field_spelled(out, 7, "%7.3f", u_of(p));
    field_spelled(out, 8, "%6.1f", rp(p));
  } else {
    placement_line(out, kSamePage, "CW_SYM14.PFM");
    field_line(out, 0, symbol);
    field_spelled(out, 1, "%6.3f", b_of(p));
    field_spelled(out, 2, "%7.3f", ap_of(p));
    field_spelled(out, 3, "%7.3f", tip(p, 4));
    field_spelled(out, 4, "%6.1f", p.tip_segment[4]);
    field_spelled(out, 5, "%7.3f", u_of(p));
    field_spelled(out, 6, "%6.1f", rp(p));
  }
  write_nsf_stability(out, state, p);
}

void inner_tip(TextWriter& out, const KuihanReport& state, const NsfPileRecord& p) {
  const bool rule = state.header.friction_rule != 0;
  placement_line(out, kSamePage,
                 cohesive(p) ? (rule ? "CW_SYM65.PFM" : "CW_SYM21.PFM")
                             : (rule ? "CW_SYM64.PFM" : "CW_SYM15.PFM"));
  // The tip values: qd, then b and a (code 1), a (codes 2, 3) or the tip parameter (code 5).
  const int code = p.head[2];
  // Code 1 sends slots 1, 3, 2, 2 and any other code sends 1, 2, 2, 2, so the second position
  // holds b for code 1 and the single parameter for the rest.
  tip_treatment_page(
      out, code, {"CW_SYM16.PFM", "CW_SYM17.PFM", "CW_SYM18.PFM", "CW_SYM19.PFM", "CW_SYM63.PFM"},
      {tip(p, 1), code == 1 ? tip(p, 3) : tip(p, 2), tip(p, 2), tip(p, 2)});
  placement_line(out, kSamePage, "CW_SYM20.PFM");
  field_spelled(out, 0, "%6.3f", b_of(p));
  field_spelled(out, 1, "%7.3f", ap_of(p));
  field_spelled(out, 2, "%7.1f", tip(p, 1));
  field_spelled(out, 3, "%6.1f", tip_term(p));
  field_spelled(out, 4, "%7.3f", u_of(p));
  field_spelled(out, 5, "%7.1f", rp(p));
}

void bored_pile(TextWriter& out, const KuihanReport& state, const NsfPileRecord& p) {
  const int d = state.header.driving_method;
  // write_nsf_bored makes the same test for the opening template; the two must agree, or the
  // opening and the pile pages would describe different methods.
  const bool inner = d == 2 || d == 6;
  const bool rule = state.header.friction_rule != 0;
  const std::string row = format("第%2d列目", p.head[0]);
  if (slip(p)) {
    placement_line(out, kNewPage, "CW_SYM5N.PFM");
    // Here the symbol follows the driving method, not the standard switch as on driven pages. The
    // slip template takes the symbol in field 0 and the row title in field 1; the other templates
    // have the title in field 0.
    field_line(out, 0, inner ? "Ｕ" : "ψ");
    field_line(out, 1, row);
    placement_line(out, kSamePage, "CW_SYM55.PFM");
  } else {
    placement_line(out, kNewPage, !inner ? "CW_SYM7M.PFM" : rule ? "CW_SYM6N.PFM" : "CW_SYM6M.PFM");
    field_line(out, 0, row);
    placement_line(out, kSamePage,
                   !inner ? "CW_SYM07.PFM"
                   : rule ? "CW_SYM61.PFM"
                          : "CW_SYM06.PFM");
  }
  layer_rows(out, state, Variant::bored, p);
  placement_line(out, kSamePage, !inner ? "CW_SYM12.PFM" : rule ? "CW_SYM62.PFM" : "CW_SYM11.PFM");
  bearing_row(out, state, Variant::bored, p);
  placement_line(out, kSamePage, inner ? "CW_SYM1N.PFM" : "CW_SYM1G.PFM");
  rnf_fields(out, p, "%6.1f", "%6.1f");
  if (inner) {
    inner_tip(out, state, p);
  } else {
    // Both templates take the same fields, and tip_term supplies the sand or clay value to match.
    placement_line(out, kSamePage, cohesive(p) ? "CW_SYM23.PFM" : "CW_SYM22.PFM");
    field_spelled(out, 0, "%6.3f", b_of(p));
    field_spelled(out, 1, "%7.3f", ap_of(p));
    field_spelled(out, 2, "%5.3f", tip(p, 1));
    field_spelled(out, 3, "%5.1f", tip(p, 2));
    field_spelled(out, 4, "%5.1f", tip_term(p));
    field_spelled(out, 5, "%7.3f", u_of(p));
    field_spelled(out, 6, "%6.1f", rp(p));
  }
  write_nsf_stability(out, state, p);
}

// The standard switch selects one of two template families, and every template choice below has to
// stay within the same family.
void cast_pile(TextWriter& out, const KuihanReport& state, const NsfPileRecord& p) {
  const bool u = standard(state);
  if (u) {
    placement_line(out, kNewPage, "CW_SYM31.PFM");
  } else {
    placement_line(out, kNewPage, "CW_SYM41.PFM", "CW_SYM41.PZK");
  }
  field_line(out, 0, format("第%2d列目", p.head[0]));
  layer_rows(out, state, Variant::cast, p);
  if (u) {
    placement_line(out, kSamePage, "CW_SYM32.PFM");
  } else {
    placement_line(out, kSamePage, "CW_SYM42.PFM", "CW_SYM10.PZK");
  }
  bearing_row(out, state, Variant::cast, p);
  rnf_fields(out, p, "%7.1f", "%5.1f");
  if (u) {
    placement_line(out, kSamePage, cohesive(p) ? "CW_SYM34.PFM" : "CW_SYM33.PFM");
    // Two templates follow each other directly, so the fields below belong to this second one.
    placement_line(out, kSamePage, cohesive(p) ? "CW_SYM36.PFM" : "CW_SYM35.PFM");
    if (cohesive(p)) {
      field_spelled(out, 0, "%5.1f", tip(p, 2));
      field_spelled(out, 1, "%5.1f", tip(p, 1));
    } else {
      field_spelled(out, 0, "%5.1f", tip(p, 1));
    }
    placement_line(out, kSamePage, "CW_SYM20.PFM");
    field_spelled(out, 0, "%6.3f", b_of(p));
    field_spelled(out, 1, "%7.3f", ap_of(p));
    field_spelled(out, 2, "%5.1f", tip(p, 1));
    field_spelled(out, 3, "%5.1f", tip_term(p));
    field_spelled(out, 4, "%7.3f", u_of(p));
    field_spelled(out, 5, "%5.1f", rp(p));
  } else {
    if (cohesive(p)) {
      placement_line(out, kSamePage, "CW_SYM44.PFM", "CW_SYM44.PZK");
    } else {
      placement_line(out, kSamePage, "CW_SYM43.PFM", "CW_SYM43.PZK");
    }
    field_spelled(out, 0, "%6.3f", b_of(p));
    field_spelled(out, 1, "%7.3f", ap_of(p));
    field_spelled(out, 3, "%5.1f", tip(p, 2));
    field_spelled(out, 4, "%8.1f", tip_term(p));
    field_spelled(out, 5, "%7.3f", u_of(p));
    field_spelled(out, 6, "%5.1f", rp(p));
  }
  write_nsf_stability(out, state, p);
}

}  // namespace

// Adds to the current page, so it is called last for each pile. The limits arrive finished in
// neg_f3 and are only printed and compared.
void write_nsf_stability(TextWriter& out, const KuihanReport& state, const NsfPileRecord& p) {
  const int type = state.header.pile_type;
  placement_line(out, kSamePage,
                 type == 1   ? "CW_SYM24.PFM"
                 : type == 2 ? "CH_SYM24.PFM"
                             : "CC_SYM24.PFM");
  const double ra = p.neg_f1[2];
  field_spelled(out, 0, "%6.1f", ra);
  field_spelled(out, 1, "%6.1f", rp(p));
  field_spelled(out, 2, "%6.1f", rnf(p));
  field_spelled(out, 3, "%7.1f", p.neg_f3[0]);
  field_spelled(out, 4, "%4.0f", p.neg_f2[0]);
  field_spelled(out, 5, "%4.0f", p.neg_f2[1]);
  field_spelled(out, 6, "%7.0f", p.neg_f2[2]);
  // Type 1 prints the outer and the inner diameter, 0.800 and 0.776 in the test record; type 3
  // prints only the first.
  if (type == 1 || type == 3) {
    field_spelled(out, 7, "%6.3f", b_of(p));
    if (type == 1) field_spelled(out, 8, "%6.3f", p.geometry[1]);
  } else {
    const auto& d = p.dims;
    field_spelled(out, 99, "%6.3f", d[2]);
    field_spelled(out, 98, "%6.3f", d[0]);
    field_spelled(out, 97, "%6.3f", d[3]);
    field_spelled(out, 96, "%6.3f", d[1]);
    field_spelled(out, 95, "%6.3f", d[3]);
  }
  field_spelled(out, 9, "%7.3f", p.neg_f2[3]);
  field_spelled(out, 10, "%7.1f", p.neg_f3[1]);
  // Equality passes: Ra 4880 against a limit of 4880 gives OK. The comparison uses the unrounded
  // values, so 4880.04 against 4880.00 gives OUT although both print as 4880.0.
  const bool first = ra <= p.neg_f3[0];
  field_line(out, 11, first ? "≦ " : "＞ ");
  field_line(out, 12, first ? "OK " : "OUT");
  const bool second = ra <= p.neg_f3[1];
  field_line(out, 13, second ? "≦ " : "＞ ");
  field_line(out, 14, second ? "OK " : "OUT");
}

void write_nsf_driven(TextWriter& out, KuihanReport& state,
                      const std::vector<NsfPileRecord>& piles) {
  opening(out, state);
  // A slip pile takes precedence over the pile type. Its template opens a page of its own, while
  // the other two join the blank page from opening.
  if (any_slip(piles)) {
    placement_line(out, kNewPage, "CW_SYM50.PFM");
  } else if (state.header.pile_type == 2) {
    placement_line(out, kSamePage, "CH_SYM00.PFM");
  } else {
    placement_line(out, kSamePage, "CW_SYM00.PFM", "CW_SYM00.PZK");
  }
  // These three fields go to whichever opening template was chosen, so they must come before
  // CW_SYM01 is placed.
  field_spelled(out, 98, "%3.0f", 300.0);
  field_spelled(out, 97, "%4.0f", 2.0);
  field_line(out, 0, perimeter_symbol(state));
  placement_line(out, kSamePage, "CW_SYM01.PFM");
  for (const NsfPileRecord& p : piles) {
    if (flagged(p)) driven_pile(out, state, p);
  }
}

void write_nsf_bored(TextWriter& out, KuihanReport& state,
                     const std::vector<NsfPileRecord>& piles) {
  opening(out, state);
  const int d = state.header.driving_method;
  const bool s = any_slip(piles);
  // Slip takes precedence over the friction rule, which matters only for methods 2 and 6.
  if (d == 2 || d == 6) {
    placement_line(out, kSamePage,
                   s                                 ? "CW_SYM53.PFM"
                   : state.header.friction_rule != 0 ? "CW_SYM60.PFM"
                                                     : "CW_SYM03.PFM");
  } else {
    placement_line(out, kSamePage, s ? "CW_SYM54.PFM" : "CW_SYM04.PFM");
  }
  placement_line(out, kSamePage, "CW_SYM01.PFM");
  for (const NsfPileRecord& p : piles) {
    if (flagged(p)) bored_pile(out, state, p);
  }
}

void write_nsf_cast(TextWriter& out, KuihanReport& state, const std::vector<NsfPileRecord>& piles) {
  // No chapter heading: the opening template prints the chapter's title with its number.
  ++state.chapter_counter;
  const bool u = standard(state);
  if (u) {
    placement_line(out, kNewPage, "CW_SYM30.PFM");
  } else {
    placement_line(out, kNewPage, "CW_SYM40.PFM", "CW_SYM40.PZK");
  }
  // Uses the counter after it was raised: a state that enters with 7 prints 8 in the title.
  field_line(out, 99, format("%d.負の周面摩擦の検討", state.chapter_counter));
  placement_line(out, kSamePage, u ? "CW_SYM01.PFM" : "CW_SYM02.PFM");
  for (const NsfPileRecord& p : piles) {
    if (flagged(p)) cast_pile(out, state, p);
  }
}

void write_nsf_chapter(KuihanReport& state, const std::vector<NsfPileRecord>& piles) {
  bool any = false;
  // Checked before the file is created, so a job without flagged piles leaves neither a file nor a
  // raised counter.
  for (const NsfPileRecord& p : piles) any = any || flagged(p);
  if (!any) return;
  TextWriter out;
  out.create_or_fatal("KUIH5000.PDT");
  title_line(out, "負の周面摩擦の検討");
  run_line(out, state.run_info);
  const int d = state.header.driving_method;
  // Methods 1 and 5 go to the driven pages and 2, 3, 6 and 7 to the bored ones; any other value, 4
  // among them, ends in the cast pages.
  if (d == 1 || d == 5) {
    write_nsf_driven(out, state, piles);
  } else if (d == 2 || d == 3 || d == 6 || d == 7) {
    write_nsf_bored(out, state, piles);
  } else {
    write_nsf_cast(out, state, piles);
  }
  out.close();
}
