/*
 * Writes the results of the wall members from the last trial that last_trial returns for each. A
 * member's function writes a heading, places a template chosen by kind of check and number of
 * cases, and fills its fields, those of case c starting at 10c and its verdict at 20 + 10c.
 * write_member_results opens the chapter and calls them in page order, with the anchor sheet pile
 * last. The record is only read.
 */
#include "result_pages.h"

#include "report/page_data.h"
#include "result_texts.h"

namespace {

// The case index picks the label: form_text with case 1 and 123.4 gives " σ'=    123.4".
const NumberForm kResultStress{{" σ = ", " σ'= "}, 8, 1};
const NumberForm kResultStressLimit{{"σ$Sa$Z = ", "σ$Sa$Z'= "}, 6, 1};
const NumberForm kResultMoment{{" M$Smax$Z = ", " M$Smax$Z'= "}, 8, 3};
const NumberForm kResultMomentLimit{{"M$Sγ$Z = ", "M$Sγ$Z'= "}, 8, 3};
const NumberForm kResultRodStress{{" σ = ", " σ'= "}, 8, 0};
const NumberForm kResultTension{{" T = ", " T'= "}, 8, 0};
const NumberForm kResultTensionLimit{{"T$Sa$Z = ", "T$Sa$Z'= "}, 6, 1};

// The value in field 10c, the depth or length in 10c + 2, the verdict in 20 + 10c:
// " ≦ σ$Sa$Z = 180.0  OK  ".
void case_lines(TextWriter& out, int c, const NumberForm& value_form, double value,
                const NumberForm& limit_form, double limit, double depth) {
  // Case 1 fills fields 10, 12 and 30.
  field_line(out, 10 * c, form_text(value_form, c, value));
  field_number(out, 10 * c + 2, 8, 3, depth);
  field_line(out, 20 + 10 * c,
             check_text(" ", value, limit, " " + form_text(limit_form, c, limit), "  ", 4));
}

void front_sheet_pile(TextWriter& out, const TrialRecord& rec) {
  const TrialSlot* last = last_trial(rec.front_trials);
  // Without a trial there are no values to fill a template with, so the bare heading stands alone.
  if (!last) {
    section_heading(out, kSamePage, "前面矢板");
    return;
  }
  section_heading(out, kSamePage, std::string("前面矢板 : ") + last->name);
  // Kind 2 is checked by moment, value1, and other kinds by stress, value2. The limit is value3 in
  // both.
  const bool by_moment = last->section_kind == 2;
  placement_line(out, kSamePage, family_template("YKEKKA", by_moment ? 2 : 1, case_digit(rec)));
  if (by_moment) field_line(out, 98, "(kN・m/m)");
  for (int c = 0; c < rec.TRLSW; ++c) {
    if (by_moment) {
      case_lines(out, c, kResultMoment, last->value1[c], kResultMomentLimit, last->value3[c],
                 rec.zneir[c]);
    } else {
      case_lines(out, c, kResultStress, last->value2[c], kResultStressLimit, last->value3[c],
                 rec.zneir[c]);
    }
  }
  // The third depth belongs to no single case, so it is written once, outside the loop.
  field_number(out, 40, 8, 3, rec.zneir[2]);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void tie_member(TextWriter& out, const TrialRecord& rec) {
  const bool rod = rec.tie_type == 1;
  const TrialSlot* last = last_trial(rec.tie_trials);
  const std::string title = rod ? std::string("タイロッド : ") + rec.tie_title : rec.tie_title;
  // Must come before the heading below, which reads the name or diameter from `last`.
  if (!last) {
    section_heading(out, kSamePage, title);
    return;
  }
  section_heading(out, kSamePage,
                  rod ? title + " 径：" + fixed(1, 0, last->section_value) + " mm"
                      : title + " : " + last->name);
  // The relieving platform's templates (12, 13, 22, 23) carry no tie length; the others do.
  const int second = (rec.TNYSW == 1 ? 2 : 0) + case_digit(rec);
  // The first digit separates rod from other ties, the second adds 2 for the relieving platform: a
  // rod there with case digit 0 gives TKEKKA12.PFM.
  placement_line(out, kSamePage, family_template("TKEKKA", rod ? 1 : 2, second));
  for (int c = 0; c < rec.TRLSW; ++c) {
    // The adopted rod is compared with the allowable that the sizing applied, whatever its
    // diameter.
    if (rod) {
      // A rod is checked by its stress in value2, the other ties by their tension in value1.
      case_lines(out, c, kResultRodStress, last->value2[c], kResultStressLimit, last->value3[c],
                 rec.t_len[c]);
    } else {
      case_lines(out, c, kResultTension, last->value1[c], kResultTensionLimit, last->value3[c],
                 rec.t_len[c]);
    }
  }
  field_number(out, 40, 8, 3, rec.t_len[2]);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

// A wale has no depth or length, so case_lines, which would also write field 10c + 2, is not used.
void wale(TextWriter& out, const TrialRecord& rec) {
  const TrialSlot* last = last_trial(rec.wale_trials);
  if (!last) {
    section_heading(out, kSamePage, "  腹起こし");
    return;
  }
  section_heading(out, kSamePage, std::string("  腹起こし : ") + last->name);
  placement_line(out, kSamePage, family_template("HKEKKA", 1, case_digit(rec)));
  for (int c = 0; c < rec.TRLSW; ++c) {
    const double value = last->value2[c], limit = last->value3[c];
    field_line(out, 10 * c, form_text(kResultStress, c, value));
    field_line(
        out, 20 + 10 * c,
        check_text(" ", value, limit, " " + form_text(kResultStressLimit, c, limit), "  ", 4));
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
}

// The anchor sheet pile's table ends the file: its verdict takes two fields, and no blank line
// follows.
void anchor_sheet_pile(TextWriter& out, const TrialRecord& rec) {
  const TrialSlot* last = last_trial(rec.anchor_trials);
  // Unlike the other members, an anchor without trials leaves no heading either.
  if (!last) return;
  const bool by_moment = last->section_kind == 2;
  placement_line(out, kSamePage, family_template("YKEKKA", by_moment ? 2 : 1, case_digit(rec)));
  field_line(out, 99, std::string("控 え 工：") + last->name);
  // Its trial table gives the moment in kN・m (per anchor wall, not per metre).
  if (by_moment) field_line(out, 98, "(kN・m)");
  for (int c = 0; c < rec.TRLSW; ++c) {
    const double value = by_moment ? last->value1[c] : last->value2[c];
    const double limit = last->value3[c];
    // Stresses are printed without decimals, but the verdict below compares the unrounded numbers.
    field_number(out, 10 * c, by_moment ? 8 : 6, by_moment ? 3 : 0, value);
    field_number(out, 10 * c + 1, by_moment ? 8 : 4, by_moment ? 3 : 0, limit);
    field_number(out, 10 * c + 2, 8, 3, rec.hneir[c]);
    // The sign and the verdict go to separate fields, 20 and 21 for case 0, so check_text, which
    // joins them, does not fit.
    const Verdict v = check_verdict(value <= limit, Bound::upper);
    field_line(out, 20 + 10 * c, " " + v.sign + " ");
    field_line(out, 21 + 10 * c, value <= limit ? "OK " : "OUT");
  }
  field_number(out, 40, 8, 3, rec.hneir[2]);
}

}  // namespace

void write_member_results(TextWriter& out, const TrialRecord& rec, const RunInfo& run_info) {
  title_line(out, "計算結果");
  run_line(out, run_info);
  section_heading(out, kNewPage, "計算結果");
  front_sheet_pile(out, rec);
  tie_member(out, rec);
  wale(out, rec);
  // The anchor sheet pile is reported just for type 2.
  if (rec.TNYSW == 2) anchor_sheet_pile(out, rec);
}
