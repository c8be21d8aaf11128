/*
 * Prints the earth-pressure intensity pages: the formula templates that apply, then a table of
 * soil constants and a table of coefficients and intensities. The value c picks the template set,
 * 0 for JO_ and otherwise JS_, except for the passive intensities, which use JU_ in both cases.
 * The clay rule in the header decides both the formula templates and which clay columns show
 * numbers, so the two must change together. Face tables run over merged_rows, where a split layer
 * is one line; the passive side uses plain_rows.
 */
#include "pages_pressure.h"

#include <vector>

#include "printed_rows.h"
#include "report/page_data.h"

namespace {

// Kind 1 is sandy and every other value is treated as cohesive; this decides most of the dashed
// columns below.
bool sandy(const DoatsuRow& r) {
  return r.soil_kind == 1;
}

// Lines of the templates, as the viewer counts a "$R" block.
constexpr int kTitleLines = 2;      // JO_/JS_GDTT1, JO_/JS_GDTK1, JU_GDTP1
// The keep counts are built from these constants, so a template that gains or loses a line needs
// its constant changed too.
constexpr int kSoilHeadRows = 3;    // JO_/JS_GDTTH
constexpr int kSoilRowLines = 3;    // JO_/JS_GDTT2
constexpr int kCoefHeadRows = 2;    // JO_/JS_GDTKH, JU_GDTPH
constexpr int kCoefRowLines = 2;    // JO_/JS_GDTK2, JU_GDTP2
constexpr int kBlankLines = 1;      // BLANK00
constexpr int kNoteTitleLines = 2;  // FU_DAT1
constexpr int kNoteLines = 1;       // FU_DAT2

void levels_and_h(TextWriter& out, const PrintedRow& p) {
  field_number(out, 0, 6, 2, p.row.level_top);
  field_number(out, 1, 6, 2, p.row.level_bottom);
  field_number(out, 2, 6, 2, p.row.h);
}

// The two row layouts number their fields differently. The JO_ row has psi in field 4, while the
// JS_ row has it in field 99, so cohesion, gamma and gh sit one number lower in the JS_ row.
void soil_rows(TextWriter& out, const std::vector<PrintedRow>& rows, int c, bool passive) {
  for (const PrintedRow& p : rows) {
    const DoatsuRow& r = p.row;
    if (c == 0) {
      placement_line(out, kSamePage, "JO_GDTT2.PFM");
      levels_and_h(out, p);
      // The flag after the field number asks for dashes: 3 or 4 of them, half the width of 6 or 8
      // that a number would take. A cohesive row has no phi and a sandy row no cohesion.
      field_number_or_dash(out, 3, !sandy(r), 3, 6, 1, r.phi);
      field_number(out, 4, 6, 1, r.psi);
      field_number_or_dash(out, 5, sandy(r), 4, 8, 3, r.c_top);
      field_number_or_dash(out, 6, sandy(r), 4, 8, 3, r.c_bottom);
      field_number(out, 7, 8, 3, r.gamma);
      // Taken from the printed row and not from r, so a merged pair gets the value for its full
      // height: rows of 1.0 and 0.5 with gamma 18 print 27.000.
      field_number(out, 8, 8, 3, p.gh);
      continue;
    }
    placement_line(out, kSamePage, "JS_GDTT2.PFM");
    levels_and_h(out, p);
    field_number_or_dash(out, 3, !sandy(r), 3, 6, 1, r.phi);
    field_number_or_dash(out, 4, sandy(r), 4, 8, 3, r.c_top);
    field_number_or_dash(out, 5, sandy(r), 4, 8, 3, r.c_bottom);
    field_number(out, 6, 8, 3, r.gamma);
    field_number(out, 7, 8, 3, p.gh);
    // The passive side has no seismic coefficient in its cohesive rows.
    const bool dash = passive && !sandy(r);
    field_number_or_dash(out, 8, dash, 3, 6, 2, r.k_top);
    field_number_or_dash(out, 9, dash, 3, 6, 2, r.k_bottom);
    field_number_or_dash(out, 10, dash, 3, 6, 1, r.theta_top);
    field_number_or_dash(out, 11, dash, 3, 6, 1, r.theta_bottom);
    field_number(out, 99, 6, 1, r.psi);
  }
}

void soil_table(TextWriter& out, const Doatsu& face, const std::vector<PrintedRow>& rows, int c,
                bool passive) {
  keep_lines(out, kTitleLines + kSoilHeadRows + kSoilRowLines * static_cast<int>(rows.size()) +
                      kBlankLines);
  const char* head = c == 0 ? "JO_GDTTH.PFM" : "JS_GDTTH.PFM";
  const std::string angles = c == 0 ? format("(β = %5.1lf°, δ = %5.1lf°)", face.beta, face.delta)
                                    : format("(β = %5.1lf°  δ = %5.1lf°)", face.beta, face.delta);
  placement_line(out, kSamePage, c == 0 ? "JO_GDTT1.PFM" : "JS_GDTT1.PFM");
  placement_line(out, kSamePage, head);
  field_line(out, 0, angles);
  repeat_header(out, head);
  // Written again after repeat_header so that the registered head carries the angles as well as
  // the one just placed.
  field_line(out, 0, angles);
  soil_rows(out, rows, c, passive);
  placement_line(out, kSamePage, "BLANK00.PFM");
  repeat_header_clear(out);
}

void normal_coefficient_row(TextWriter& out, const GoganSikHeader& h, const DoatsuRow& r) {
  const bool sand = sandy(r);
  field_number_or_dash(out, 6, !sand, 4, 8, 4, r.kcos_top);
  field_number_or_dash(out, 7, !sand, 4, 8, 4, r.kcos_bottom);
  // For cohesive rows rule 0 fills both p1 and p2, rule 1 only p1, and any other rule only p2.
  // Sandy rows show kcos and dash all four of these columns.
  const bool p1 = !sand && (h.normal_clay_rule == 0 || h.normal_clay_rule == 1);
  field_number_or_dash(out, 8, !p1, 4, 8, 3, r.p1_top);
  field_number_or_dash(out, 9, !p1, 4, 8, 3, r.p1_bottom);
  const bool p2 = !sand && h.normal_clay_rule != 1;
  field_number_or_dash(out, 10, !p2, 4, 8, 3, r.p2_top);
  field_number_or_dash(out, 11, !p2, 4, 8, 3, r.p2_bottom);
  field_number(out, 12, 8, 3, r.p_top);
  field_number(out, 13, 8, 3, r.p_bottom);
}

void seismic_coefficient_row(TextWriter& out, const GoganSikHeader& h, const DoatsuRow& r) {
  const bool sand = sandy(r);
  field_number_or_dash(out, 6, sand, 3, 6, 1, r.zeta_top);
  field_number_or_dash(out, 7, sand, 3, 6, 1, r.zeta_bottom);
  field_number_or_dash(out, 8, !sand, 4, 8, 4, r.kcos_top);
  field_number_or_dash(out, 9, !sand, 4, 8, 4, r.kcos_bottom);
  // The rule numbers mean something else than in the normal case: for cohesive rows 1 fills both
  // p1 and p2, 2 only p1, and anything else only p2.
  const bool p1 = !sand && (h.seismic_clay_rule == 1 || h.seismic_clay_rule == 2);
  field_number_or_dash(out, 10, !p1, 4, 8, 3, r.p1_top);
  field_number_or_dash(out, 11, !p1, 4, 8, 3, r.p1_bottom);
  const bool p2 = !sand && h.seismic_clay_rule != 2;
  field_number_or_dash(out, 12, !p2, 4, 8, 3, r.p2_top);
  field_number_or_dash(out, 13, !p2, 4, 8, 3, r.p2_bottom);
  field_number(out, 14, 8, 3, r.p_top);
  field_number(out, 15, 8, 3, r.p_bottom);
}

}  // namespace

void pages_pressure_formula(TextWriter& out, const GoganSikHeader& h, int c, bool whole) {
  heading_line(out, 2, whole ? "主働土圧強度の算定" : "土圧強度の算定");
  if (c == 0) {
    placement_line(out, kSamePage, "JO_GDTS1.PFM", "JO_GDTS1.PZK");
    // Rule 1 leaves the p2 columns of the coefficient table dashed, and it is also the rule whose
    // formula page takes no kc. On the seismic side rule 2 plays that part.
    if (h.normal_clay_rule == 1) {
      placement_line(out, kSamePage, "JO_GDTS3.PFM");
    } else {
      placement_line(out, kSamePage, h.normal_clay_rule == 0 ? "JO_GDTS2.PFM" : "JO_GDTS4.PFM");
      field_number(out, 98, 4, 1, h.kc);
    }
  } else {
    placement_line(out, kNewPage, "JS_GDTS1.PFM", "JS_GDTS1.PZK");
    if (h.seismic_clay_rule == 1) {
      placement_line(out, kSamePage, "JS_GDTS2.PFM", "JS_GDTS2.PZK");
    } else if (h.seismic_clay_rule == 2) {
      placement_line(out, kSamePage, "JS_GDTS3.PFM", "JS_GDTS3.PZK");
      field_number(out, 99, 5, 1, h.clay_angle_fallback);
    } else {
      placement_line(out, kSamePage, "JS_GDTS6.PFM");
    }
    // Two independent choices: clay_rule_a and clay_rule_b each add one template, whatever the
    // seismic clay rule is.
    placement_line(out, kSamePage, h.clay_rule_a == 1 ? "JS_DTS4.PFM" : "JS_DTS17.PFM");
    placement_line(out, kSamePage, h.clay_rule_b == 1 ? "JS_DTS15.PFM" : "JS_DTS16.PFM");
    if (h.seismic_clay_rule == 2) {
      placement_line(out, kSamePage, "JS_GDTS5.PFM");
    } else {
      placement_line(out, kSamePage, "JS_GDTS4.PFM");
      field_number(out, 98, 4, 1, h.kc);
    }
  }
  // These two fields go to whichever template was placed last on the path taken, so they must stay
  // after the branches.
  field_line(out, 96, whole ? "主働土圧係数" : "土圧係数");
  field_line(out, 95, whole ? "主働土圧強度(kN/m$U2$Z)" : "土圧強度(kN/m$U2$Z)");
}

void pages_soil_table(TextWriter& out, const Doatsu& face, int c) {
  soil_table(out, face, merged_rows(face), c, false);
}

void pages_coefficient_table(TextWriter& out, const GoganSikHeader& h, const Doatsu& face, int c) {
  const std::vector<PrintedRow> rows = merged_rows(face);
  int pairs = 0;
  // Each merged pair costs one note line, and all pairs share a two-line title. One pair adds 2 +
  // 1 = 3 lines; with no pair nothing is added or placed.
  for (const PrintedRow& p : rows) pairs += p.merged ? 1 : 0;
  const int notes = pairs > 0 ? kNoteTitleLines + kNoteLines * pairs : 0;
  keep_lines(out, kTitleLines + kCoefHeadRows + kCoefRowLines * static_cast<int>(rows.size()) +
                      kBlankLines + notes);
  const char* head = c == 0 ? "JO_GDTKH.PFM" : "JS_GDTKH.PFM";
  placement_line(out, kSamePage, c == 0 ? "JO_GDTK1.PFM" : "JS_GDTK1.PFM");
  placement_line(out, kSamePage, head);
  repeat_header(out, head);
  for (const PrintedRow& p : rows) {
    const DoatsuRow& r = p.row;
    placement_line(out, kSamePage, c == 0 ? "JO_GDTK2.PFM" : "JS_GDTK2.PFM");
    field_number(out, 0, 6, 2, r.level_top);
    field_number(out, 1, 6, 2, r.level_bottom);
    field_number(out, 2, 8, 3, r.sum_gh_top);
    field_number(out, 3, 8, 3, r.sum_gh_bottom);
    field_number(out, 4, 8, 3, r.w_top);
    field_number(out, 5, 8, 3, r.w_bottom);
    if (c == 0) {
      normal_coefficient_row(out, h, r);
    } else {
      seismic_coefficient_row(out, h, r);
    }
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
  // The head is cleared before the notes, which are counted in the same keep block but are not
  // rows of the table.
  repeat_header_clear(out);
  if (pairs == 0) return;
  placement_line(out, kSamePage, "FU_DAT1.PFM");
  for (const PrintedRow& p : rows) {
    if (!p.merged) continue;
    placement_line(out, kSamePage, "FU_DAT2.PFM");
    field_number(out, 0, 7, 2, p.first_top);
    field_number(out, 1, 7, 2, p.row.level_bottom);
    field_number(out, 2, 7, 2, p.row.positive_level);
  }
}

void pages_passive_pressure(TextWriter& out, const Doatsu& passive, int c) {
  heading_line(out, 2, "受働土圧強度の算定");
  if (c == 0) {
    placement_line(out, kNewPage, "JO_GDTJ.PFM", "JO_GDTJ.PZK");
  } else {
    placement_line(out, kNewPage, "JS_GDTJ.PFM", "JS_GDTJ.PZK");
  }
  // One list feeds both tables, so their rows correspond one to one.
  const std::vector<PrintedRow> rows = plain_rows(passive);
  soil_table(out, passive, rows, c, true);
  keep_lines(out, kTitleLines + kCoefHeadRows + kCoefRowLines * static_cast<int>(rows.size()) +
                      kBlankLines);
  placement_line(out, kSamePage, "JU_GDTP1.PFM");
  placement_line(out, kSamePage, "JU_GDTPH.PFM");
  repeat_header(out, "JU_GDTPH.PFM");
  for (const PrintedRow& p : rows) {
    const DoatsuRow& r = p.row;
    placement_line(out, kSamePage, "JU_GDTP2.PFM");
    field_number(out, 0, 6, 2, r.level_top);
    field_number(out, 1, 6, 2, r.level_bottom);
    field_number(out, 2, 8, 3, r.sum_gh_top);
    field_number(out, 3, 8, 3, r.sum_gh_bottom);
    // Cohesive rows dash the coefficient but still print their intensities.
    field_number_or_dash(out, 4, !sandy(r), 4, 8, 4, r.kcos_top);
    field_number_or_dash(out, 5, !sandy(r), 4, 8, 4, r.kcos_bottom);
    field_number(out, 6, 8, 3, r.p_top);
    field_number(out, 7, 8, 3, r.p_bottom);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
  repeat_header_clear(out);
}
