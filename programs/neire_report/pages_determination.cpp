/*
 * Writes the determination chapter: section properties, embedment and pile length, safety factor,
 * Rowe's corrections and the final stress or moment check. write_determination creates the file
 * and calls the page groups in printing order on one writer; the embedment method, the Rowe switch
 * and the kind of section decide which groups appear. The results are read from the stress and
 * Rowe records, and only comparisons, absolute values and percentages are worked out here. Fields
 * belong to the template placed last, so each placement has to come before its fields. The
 * corroded-section chart is a separate file that the section page refers to by name.
 */
#include "pages_determination.h"

#include <cmath>

#include "page_conventions.h"
#include "report/corroded_section_chart.h"
#include "report/page_data.h"
#include "template_lines.h"

namespace {

// The sign and the verdict of a check, each in its field ("OK " where the page keeps a blank).
void verdict_fields(TextWriter& out, int sign_field, int word_field, bool pass, Bound bound,
                    const char* ok_word = "OK") {
  // The sign follows the outcome as well as the bound: a lower bound prints ≧ when met and ＜ when
  // missed, an upper bound ≦ and ＞. Only the passing word can be replaced by the caller.
  const Verdict v = check_verdict(pass, bound);
  field_line(out, sign_field, " " + v.sign + " ");
  field_line(out, word_field, pass ? ok_word : v.verdict);
}

// Converts a signed case or field number for indexing std::array. Case 0 is normal and case 1
// seismic throughout.
std::size_t at(int c) {
  return static_cast<std::size_t>(c);
}

// The corrosion rates and allowances (fields 00 to 06): the rates that give t1 and t2 are the
// sea-side and land-side rates, the other way round with the side flag 1.
void allowance_fields(TextWriter& out, const SheetPileStress& l) {
  // Fields 01 and 02 keep the sea, land order; only 03 and 04 swap. With sea 0.300 and land 0.020,
  // flag 1 prints 0.020 in 03 and 0.300 in 04. The allowances in 05 and 06 are printed as stored,
  // so the record must already hold them for the right face.
  const bool swapped = l.side_flag[1] == 1;
  field_line(out, 0, format("%3d", l.service_life));
  field_number(out, 1, 5, 3, l.rate_sea);
  field_number(out, 2, 5, 3, l.rate_land);
  field_number(out, 3, 5, 3, swapped ? l.rate_land : l.rate_sea);
  field_number(out, 4, 5, 3, swapped ? l.rate_sea : l.rate_land);
  field_number(out, 5, 5, 2, l.allowance_t1[1]);
  field_number(out, 6, 5, 2, l.allowance_t2[1]);
}

void protection_fields(TextWriter& out, const NeireSikHeader& h) {
  field_line(out, 96, format("%3d", h.protection_years));
  field_number(out, 95, 4, 2, h.protection_rate);
}

// "(常  時)" or "(地震時)" in field `nn` when the job has both cases.
void case_caption(TextWriter& out, int nn, int c, int case_count) {
  // With a single case the field is not written at all.
  if (case_count == 2) field_line(out, nn, c == 0 ? "(常  時)" : "(地震時)");
}

// The coefficients a and b of one of Rowe's curves, normal and seismic.
struct RoweCurve {
  // Kept as text because they are only printed, with exactly these four decimals. Changing one
  // alters the page but not the calculated rho, omega or ratios, which come from the record.
  const char* a[2];
  const char* b[2];
};
constexpr RoweCurve kRoweEmbedment{{"4.9510", "5.0916"}, {"0.2486", "0.2591"}};
constexpr RoweCurve kRoweMoment{{"3.8625", "4.5647"}, {"0.2255", "0.1329"}};
constexpr RoweCurve kRoweTie{{"1.8259", "2.3174"}, {"0.6232", "0.5514"}};

// The first template of a Rowe group with the four coefficients in its fields.
void rowe_head(TextWriter& out, const char* name, const RoweCurve& curve, int seismic_a) {
  // The seismic pair takes `seismic_a` and the field below it: 97 gives fields 97 and 96, while 96
  // gives 96 and 95. Both pairs are printed even when the job has one case.
  placement_line(out, kSamePage, name);
  field_line(out, 99, curve.a[0]);
  field_line(out, 98, curve.b[0]);
  field_line(out, seismic_a, curve.a[1]);
  field_line(out, seismic_a - 1, curve.b[1]);
}

// Fields 99, 98, 97 and 00 to 03 of a case's Rowe page.
void rowe_case_head(TextWriter& out, const RoweCorrection& m, const RoweCurve& curve, int c,
                    int case_count) {
  // Field 01 is left to the caller, since it holds df on the embedment page and the free-support
  // value on the correction pages.
  field_line(out, 99, curve.a[c]);
  field_line(out, 98, curve.b[c]);
  case_caption(out, 97, c, case_count);
  field_number(out, 0, 7, 1, m.lh);
  field_number(out, 2, 7, 3, m.ht[at(c)]);
  field_number(out, 3, 6, 1, m.young_modulus);
}

// A correction page (ROW_MF2 or ROW_TF2): the free-support value, the factor and the corrected
// value.
void rowe_correction(TextWriter& out, const RoweCorrection& m, const RoweCurve& curve,
                     const char* name, int c, int case_count,
                     const std::array<double, 2>& free_value, const std::array<double, 2>& ratio,
                     const std::array<double, 2>& corrected, int value_width) {
  placement_line(out, kSamePage, name);
  rowe_case_head(out, m, curve, c, case_count);
  // `value_width` sets both the free-support value and the corrected one, so the two stay in the
  // same format.
  field_number(out, 1, value_width, 3, free_value[at(c)]);
  // Each case has its own moment of inertia here, unlike the embedment check, which prints i_check
  // for both.
  field_number(out, 4, 10, 0, c == 0 ? m.i_check : m.i_seismic);
  field_number(out, 5, 8, 3, m.rho[at(c)]);
  field_number(out, 6, 8, 3, m.omega[at(c)]);
  field_number(out, 8, 8, 4, ratio[at(c)]);
  field_number(out, 9, value_width, 3, corrected[at(c)]);
}

}  // namespace

void write_determination(const NeireReport& state, const SheetPileStress& l,
                         const RoweCorrection& m) {
  const NeireSikHeader& h = state.header;
  const bool free_earth_support = h.embedment_method == 1;
  // Rowe's switch counts only with method 1; under another method a switch of 1 is ignored and no
  // Rowe page is written.
  const bool rowe = free_earth_support && h.rowe_switch == 1;
  TextWriter out;
  out.create_or_fatal("WBRM3000.PDT");
  title_line(out, "矢板の決定");
  run_line(out, state.run_info);
  heading_line(out, 1, "矢板の決定");
  placement_line(out, kNewPage, "BLANK00.PFM");
  pages_section(out, l, h);
  // Writes its own file and leaves `out` untouched; it takes the same stress record as the section
  // page, which names that file.
  write_section_table_figure(l);
  pages_embedment_length(out, l, h);
  // Has to follow the embedment length directly: that group leaves out its comparison of the two
  // cases when Rowe's pages are due, and this one supplies it.
  if (rowe) pages_rowe_embedment(out, m, h.case_count);
  pages_pile_length(out, l);
  if (free_earth_support) pages_safety_factor(out, l, state.required_factor, h.case_count);
  if (rowe) {
    pages_rowe_moment(out, m, h.case_count);
    pages_rowe_tie(out, m, h.case_count);
  }
  // For kind 2 the record's sigma_a holds an allowable moment instead of a stress, so the two
  // checks are not interchangeable.
  if (l.section_kind == 2) {
    pages_cracking_moment(out, l, h.case_count);
  } else {
    pages_stress(out, l, h.case_count);
  }
  out.close();
}

bool section_chart_drawn(const SheetPileStress& l) {
  // Must stay in step with the conditions under which the drawing routine produces a file, because
  // the section page places the figure on the strength of this answer.
  return l.section_kind == 0 && l.residual_mode != 1 && l.corrosion_switch >= 0;
}

// The design point stands at Z after corrosion, the modulus its label, the section page and the
// stress check state; the record's chart value (Z read off the chart at t1 alone) would put the
// point where the printed value is not.
void write_section_table_figure(const SheetPileStress& l) {
  const CorrodedSection section{l.section_kind, l.corrosion_switch, l.residual_mode,
                                l.section_id,   l.z_before,         l.z_after,
                                l.slopes,       l.allowance_t1[1]};
  draw_corroded_section_chart(section, CorrodedChartVariant::front_sheet_pile);
}

void pages_section(TextWriter& out, const SheetPileStress& l, const NeireSikHeader& h) {
  heading_line(out, 2, "矢板の断面性能");
  placement_line(out, kSamePage, "YAITA.PFM");
  field_line(out, 0, l.section_name);
  field_number(out, 4, 10, 1, l.young_modulus);
  // A negative switch means that the section is printed without corrosion pages.
  const bool corrosion_pages = l.corrosion_switch >= 0;
  // For a pipe, fields 01 and 02 show the values of the pipe itself, and the i_before and z_before
  // used for the wall go on the second template. Pipes get neither the "/m" unit nor a chart,
  // hence the early return.
  if (l.section_kind == 1) {
    field_number(out, 1, 10, 0, l.pipe_i);
    field_number(out, 2, 10, 0, l.pipe_z);
    placement_line(out, kSamePage, "KOKAN_FM.PFM");
    field_number(out, 7, 8, 3, l.pipe_b_plus_d);
    field_number(out, 8, 10, 0, l.i_before);
    field_number(out, 9, 10, 0, l.z_before);
    if (corrosion_pages) pages_corrosion_pipe(out, l, h);
    return;
  }
  field_number(out, 1, 10, 0, l.i_before);
  field_number(out, 2, 10, 0, l.z_before);
  field_line(out, 3, "/m");
  if (!corrosion_pages) return;
  pages_corrosion_sheet_pile(out, l, h);
  // Only a chart this run draws is placed: another kind of pile would name an older file.
  if (l.residual_mode == 0 && section_chart_drawn(l)) {
    // Reserves the room for the figure, so that it is not split from its place on the page.
    keep_lines(out, 28);
    figure_line(out, kSamePage, "FYAITA.PZK");
  }
}

void pages_corrosion_sheet_pile(TextWriter& out, const SheetPileStress& l,
                                const NeireSikHeader& h) {
  const bool side_flag = l.side_flag[1] == 1;
  const bool protected_ = h.corrosion_protection != 1;
  // The default stands for every residual mode other than 0. In mode 0 the residual chart picks
  // the family (FS, ES, EH for 0, otherwise FZ, EZ, EY), then protection 1 picks the first of the
  // three and the side flag decides between the other two.
  const char* name = "YAITA_FT.PFM";
  if (l.residual_mode == 0 && h.residual_chart == 0) {
    name = !protected_ ? "YAITA_FS.PFM" : (side_flag ? "YAITA_EH.PFM" : "YAITA_ES.PFM");
  } else if (l.residual_mode == 0) {
    name = !protected_ ? "YAITA_FZ.PFM" : (side_flag ? "YAITA_EY.PFM" : "YAITA_EZ.PFM");
  }
  keep_lines(out, template_lines(name));
  placement_line(out, kSamePage, name);
  // Chart value 1 adds the ratio and the values before corrosion to a mode 0 page; value 2 uses
  // the same templates without them. A ratio of 0.8 prints as 80 in field 98 and 0.80 in field 97.
  const bool ratio_fields = h.residual_chart == 1 || l.residual_mode == 1;
  if (ratio_fields) {
    field_number(out, 98, 3, 0, l.residual_ratio[1] * 100.0);
    field_number(out, 97, 4, 2, l.residual_ratio[1]);
  }
  if (l.residual_mode == 0) {
    // Narrower than `protected_`: protection 3 takes a protected template but gets no years or
    // rate. The pipe page writes them for every value except 1.
    if (h.corrosion_protection == 2) protection_fields(out, h);
    allowance_fields(out, l);
    field_number(out, 7, 4, 2, l.alpha[1]);
  }
  field_number(out, 8, 10, 0, l.i_after);
  field_number(out, 9, 10, 0, l.z_after);
  if (ratio_fields) {
    field_number(out, 10, 10, 0, l.i_before);
    field_number(out, 11, 10, 0, l.z_before);
  }
}

void pages_corrosion_pipe(TextWriter& out, const SheetPileStress& l, const NeireSikHeader& h) {
  // Protection 1 is tested first, so the side flag has no effect on the template then, though it
  // still swaps the rates in fields 03 and 04.
  const char* name = h.corrosion_protection == 1
                         ? "KOKAN_FS.PFM"
                         : (l.side_flag[1] == 1 ? "KOKAN_EH.PFM" : "KOKAN_ES.PFM");
  keep_lines(out, template_lines(name));
  placement_line(out, kSamePage, name);
  if (h.corrosion_protection != 1) protection_fields(out, h);
  allowance_fields(out, l);
  field_number(out, 7, 8, 3, l.pipe_b_plus_d);
  field_number(out, 8, 10, 0, l.i_after);
  field_number(out, 9, 10, 0, l.z_after);
}

void pages_embedment_length(TextWriter& out, const SheetPileStress& l, const NeireSikHeader& h) {
  heading_line(out, 2, "矢板の根入れ長");
  placement_line(out, kNewPage, "BLANK00.PFM");
  const bool free_earth_support = h.embedment_method == 1;
  if (h.case_count == 1) {
    // Only the free earth support method shows the length as a difference of two terms; the other
    // methods print just the result, on templates of their own.
    if (free_earth_support) {
      placement_line(out, kSamePage, "YIT_NEF2.PFM");
      field_number(out, 0, 7, 3, l.length_terms[0][0]);
      subtracted_term(out, 3, 1, 7, 3, l.length_terms[0][1]);
    } else {
      placement_line(out, kSamePage, "YIT_NET2.PFM");
    }
    field_number(out, 2, 7, 3, l.embed_length[0]);
    // With one case there is nothing to compare, so the page ends here.
    return;
  }
  if (free_earth_support) {
    placement_line(out, kSamePage, "YIT_NEF1.PFM");
    field_number(out, 0, 7, 3, l.length_terms[0][0]);
    subtracted_term(out, 3, 1, 7, 3, l.length_terms[0][1]);
    field_number(out, 4, 7, 3, l.length_terms[1][0]);
    subtracted_term(out, 7, 5, 7, 3, l.length_terms[1][1]);
  } else {
    placement_line(out, kSamePage, "YIT_NET1.PFM");
  }
  field_number(out, 2, 7, 3, l.embed_length[0]);
  field_number(out, 6, 7, 3, l.embed_length[1]);
  // The comparison of the two cases, unless Rowe's pages compare their own lengths.
  if (!(free_earth_support && h.rowe_switch == 1)) {
    pages_adopt_longer(out, l.embed_length[0], l.embed_length[1]);
  }
}

void pages_adopt_longer(TextWriter& out, double a, double b) {
  placement_line(out, kSamePage, "YIT_NEI2.PFM");
  field_number(out, 0, 7, 3, a);
  field_number(out, 1, 7, 3, b);
  relation_field(out, 2, a, b);
  // Equal lengths fall to `a`, which is the same value: 5.0 and 5.5 adopt 5.5, and 5.5 twice
  // adopts 5.5.
  field_number(out, 3, 7, 3, a < b ? b : a);
}

void pages_pile_length(TextWriter& out, const SheetPileStress& l) {
  keep_lines(out, template_lines("YIT_NEI3.PFM"));
  placement_line(out, kSamePage, "YIT_NEI3.PFM");
  for (int i = 0; i < 5; ++i) field_number(out, i, 7, 3, l.pile_length_terms[at(i)]);
  // Reserved separately from the first table, so a page break may fall between the two but not
  // inside either.
  keep_lines(out, template_lines("YIT_NEI4.PFM"));
  placement_line(out, kSamePage, "YIT_NEI4.PFM");
  for (int i = 0; i < 3; ++i) field_number(out, i, 7, 3, l.toe_terms[at(i)]);
}

void pages_safety_factor(TextWriter& out, const SheetPileStress& l,
                         const std::array<double, 2>& required_factor, int case_count) {
  // The whole group is reserved before its heading: one line for the heading, the first template,
  // then two templates per case. With 14, 4 and 5 lines that makes 24 for one case and 33 for two.
  keep_lines(out,
             1 + template_lines("Y_FRE_F1.PFM") +
                 case_count * (template_lines("Y_FRE_F2.PFM") + template_lines("Y_FRE_F3.PFM")));
  heading_line(out, 2, "根入れ安全率の算定");
  placement_line(out, kSamePage, "Y_FRE_F1.PFM");
  for (int c = 0; c < case_count; ++c) {
    const SheetPileStress::Balance& b = l.balance[at(c)];
    placement_line(out, kSamePage, "Y_FRE_F2.PFM");
    case_caption(out, 99, c, case_count);
    field_number(out, 0, 6, 2, b.level);
    field_number(out, 1, 12, 3, b.ma);
    field_number(out, 2, 12, 3, b.mp);
    placement_line(out, kSamePage, "Y_FRE_F3.PFM");
    // The second template has its own fields, so both moments are written again. The factor beside
    // them is the stored one, not a quotient formed here.
    field_number(out, 1, 12, 3, b.ma);
    field_number(out, 2, 12, 3, b.mp);
    field_number(out, 3, 6, 2, b.factor);
    field_number(out, 4, 5, 1, required_factor[at(c)]);
    // Equality passes: a factor of 1.5 against a required 1.5 is OK.
    verdict_fields(out, 5, 6, b.factor >= required_factor[at(c)], Bound::lower);
  }
}

namespace {

// The heading of the stress pages, kept with the blank line and the first case's table.
void stress_heading(TextWriter& out, const char* first_table) {
  // The first table's lines are counted in with the heading, which is why the loops below reserve
  // space only from the second case on.
  kept_heading(out, 2, "矢板の応力度", template_lines("BLANK00.PFM") + template_lines(first_table));
  placement_line(out, kSamePage, "BLANK00.PFM");
}

}  // namespace

void pages_stress(TextWriter& out, const SheetPileStress& l, int case_count) {
  stress_heading(out, "Y_ORYK2.PFM");
  for (int c = 0; c < case_count; ++c) {
    const char* name = c == 0 ? "Y_ORYK2.PFM" : "Y_ORYK3.PFM";
    if (c > 0) keep_lines(out, template_lines(name));
    placement_line(out, kSamePage, name);
    field_line(out, 99, case_name(c));
    // The moment is stored with its sign, and the page shows its magnitude.
    field_number(out, 0, 10, 3, std::fabs(l.max_moment[at(c)]));
    field_number(out, 1, 10, 0, l.z_after);
    field_number(out, 2, 7, 1, l.sigma[at(c)]);
    field_number(out, 3, 6, 1, l.sigma_a[at(c)]);
    // Compares the stored stress with the allowable one; the moment and modulus above are printed
    // for the reader and do not enter the check.
    verdict_fields(out, 4, 5, l.sigma[at(c)] <= l.sigma_a[at(c)], Bound::upper);
  }
}

void pages_cracking_moment(TextWriter& out, const SheetPileStress& l, int case_count) {
  stress_heading(out, "Y_MMAX2.PFM");
  for (int c = 0; c < case_count; ++c) {
    // Holds a moment in kN・m/m for this kind of section. The seismic value must already be twice
    // the cracking moment, since the caption says 2・Mγ and nothing is doubled here.
    const double allowable = l.sigma_a[at(c)];
    const double moment = std::fabs(l.max_moment[at(c)]);
    if (c > 0) keep_lines(out, template_lines("Y_MMAX2.PFM"));
    placement_line(out, kSamePage, "Y_MMAX2.PFM");
    field_line(out, 99, case_name(c));
    if (c == 0) {
      field_line(out, 0, format("ひび割れモーメント Mγ = %8.3f kN・m/m", allowable));
      field_line(out, 1, "Mγ");
    } else {
      field_line(out, 0, format("破壊規定モーメント Mγ'= 2・Mγ = %8.3f kN・m/m", allowable));
      field_line(out, 1, "Mγ'");
    }
    field_number(out, 2, 8, 3, allowable);
    field_number(out, 3, 10, 3, moment);
    // The magnitude is what is checked, so -180 against 180 passes. The trailing blank in the word
    // fills the width this template keeps.
    verdict_fields(out, 4, 5, moment <= allowable, Bound::upper, "OK ");
  }
}

void pages_rowe_embedment(TextWriter& out, const RoweCorrection& m, int case_count) {
  rowe_head(out, "ROW_NE1.PFM", kRoweEmbedment, 97);
  for (int c = 0; c < case_count; ++c) {
    // Only the value 1 counts as satisfied; anything else adds the page with Rowe's length.
    const bool satisfied = m.check_verdict[at(c)] == 1;
    // Rowe's length when the check fails, and the comparison after the last case.
    keep_lines(out, template_lines("ROW_NE3.PFM") +
                        (satisfied ? 0 : template_lines("ROW_NE2.PFM")) +
                        (case_count == 2 && c == 1 ? template_lines("YIT_NEI2.PFM") : 0));
    placement_line(out, kSamePage, "ROW_NE3.PFM");
    rowe_case_head(out, m, kRoweEmbedment, c, case_count);
    field_number(out, 1, 7, 3, m.df[at(c)]);
    // The check uses i_check in both cases, so the case does not select the value as it does on
    // the correction pages.
    field_number(out, 4, 10, 0, m.i_check);
    field_number(out, 5, 8, 3, m.check_rho[at(c)]);
    field_number(out, 6, 8, 3, m.check_omega[at(c)]);
    field_number(out, 7, 8, 4, m.df_ht[at(c)]);
    field_number(out, 8, 8, 4, m.df_ht_bound[at(c)]);
    verdict_fields(out, 9, 10, satisfied, Bound::lower);
    field_line(out, 11, satisfied ? "でも根入れ長は満足する" : "では根入れ長は満足しない");
    // This condition has to match the one in the reservation above, or the extra template would
    // not be covered by it.
    if (!satisfied) {
      placement_line(out, kSamePage, "ROW_NE2.PFM");
      field_number(out, 0, 8, 4, m.df_ht_bound[at(c)]);
      field_number(out, 1, 7, 3, m.ht[at(c)]);
      field_number(out, 2, 7, 3, m.rowe_length[at(c)]);
    }
  }
  // Compares rowe_length of both cases even where a check was satisfied, so the record must hold a
  // length for such a case too.
  if (case_count == 2) pages_adopt_longer(out, m.rowe_length[0], m.rowe_length[1]);
}

void pages_rowe_moment(TextWriter& out, const RoweCorrection& m, int case_count) {
  heading_line(out, 2, "ロウの方法による最大曲げモーメントの修正");
  rowe_head(out, "ROW_MF1.PFM", kRoweMoment, 96);
  for (int c = 0; c < case_count; ++c) {
    // Passes the free moment, the ratio and the corrected moment in that order; all three are
    // pairs of the same type, so a mix-up would still compile.
    rowe_correction(out, m, kRoweMoment, "ROW_MF2.PFM", c, case_count, m.mt, m.mf_mt, m.mf, 10);
  }
}

void pages_rowe_tie(TextWriter& out, const RoweCorrection& m, int case_count) {
  heading_line(out, 2, "ロウの方法によるタイ材取付点反力の修正");
  rowe_head(out, "ROW_TF1.PFM", kRoweTie, 96);
  for (int c = 0; c < case_count; ++c) {
    // The same page layout as for the moment, with the reaction values two characters narrower.
    rowe_correction(out, m, kRoweTie, "ROW_TF2.PFM", c, case_count, m.tt, m.tf_tt, m.tf, 8);
  }
}
