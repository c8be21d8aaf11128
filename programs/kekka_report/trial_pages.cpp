/*
 * Turns a filled TrialRecord into the trial-result page, as a sequence of template placements and
 * numbered field lines on a TextWriter. write_trial_pages goes through front sheet pile, tie, wale
 * and, for TNYSW 2, anchor sheet pile; each counted trial becomes one table closed by a blank
 * template. Within a table, case c owns the fields from 10c on, and 97 to 99 carry captions. Sheet
 * piles and wales share section_trial and differ by a SectionMember, while ties have their own
 * tie_trial.
 */
#include "trial_pages.h"

#include "report/page_data.h"
#include "result_texts.h"

namespace {

// Each form holds the label of case 0 and the primed label of case 1, then the width and the
// decimal places: 123.4 in width 8 with 1 place gives "   123.4".
const NumberForm kStress{{"σ =", "σ'="}, 8, 1};
const NumberForm kStressLimit{{"σ$Sa$Z =", "σ$Sa$Z'="}, 6, 1};
const NumberForm kMoment{{"M$Smax$Z =", "M$Smax$Z'="}, 10, 3};
const NumberForm kMomentLimit{{"M$Sγ$Z =", "M$Sγ$Z'="}, 8, 3};
const NumberForm kRodStress{{"σ =", "σ'="}, 8, 0};
const NumberForm kRodLimit{{"σ$Sa$Z =", "σ$Sa$Z'="}, 6, 0};
const NumberForm kTension{{"T =", "T'="}, 10, 3};
const NumberForm kTensionLimit{{"T$Sa$Z =", "T$Sa$Z'="}, 8, 3};
const NumberForm kAnchorStress{{"σ =", "σ'="}, 6, 0};
const NumberForm kAnchorLimit{{"σ$Sa$Z =", "σ$Sa$Z'="}, 4, 0};
const NumberForm kAnchorMoment{{"M$Smax$Z =", "M$Smax$Z'="}, 8, 3};

// Holds the forms by reference, so they must outlive the check; the ones used here are constants
// of this namespace.
struct Check {
  const NumberForm& value_form;
  double value;
  const NumberForm& limit_form;
  double limit;
};

// The check of case c in field 10c + 2: "σ =   123.4 ≦ σ$Sa$Z = 180.0  OK ".
void check_line(TextWriter& out, int c, const Check& k) {
  // check_text gets the bare numbers besides the formatted text, so case 0 fills field 2 and case
  // 1 field 12.
  field_line(out, 10 * c + 2,
             check_text(form_text(k.value_form, c, k.value) + " ", k.value, k.limit,
                        " " + form_text(k.limit_form, c, k.limit)));
}

// How the tables of a sheet pile or a wale differ.
struct SectionMember {
  bool keep;  // "$R" before each table
  const char* moment_caption;
  const char* z_caption;
  int z_places;
  const NumberForm& stress;
  const NumberForm& stress_limit;
  const NumberForm& moment;
};

// The front wall is figured per metre of wall, hence the "/m" in its captions; the wale and anchor
// captions have none.
const SectionMember kFrontMember{true,    "M$Smax$Z (kN・m/m)", "Z (cm$U3$Z/m)", 0,
                                 kStress, kStressLimit,         kMoment};
const SectionMember kWaleMember{true,    "M$Smax$Z (kN・m)", "Z (cm$U3$Z)", 1,
                                kStress, kStressLimit,       kMoment};
// No "$R" for each table: the count given with the anchor heading already covers the first one.
const SectionMember kAnchorMember{false,         "M$Smax$Z (kN・m)", "Z (cm$U3$Z)", 0,
                                  kAnchorStress, kAnchorLimit,       kAnchorMoment};

// The "$R" count: the table's rows (two heading rows and one per case) and the closing blank.
int table_lines(const TrialRecord& rec) {
  return two_cases(rec) ? 5 : 4;
}
void keep_table(TextWriter& out, const TrialRecord& rec) {
  keep_lines(out, table_lines(rec));
}

// Section kind 2 is checked by moment, value1 against value3, and needs no separate moment field.
// Other kinds print the moment in field 10c + 1 and check the stress value2 against value3: 250.0,
// 186.6, 180.0 gives M 250.000 and σ 186.6 against 180.0.
void section_trial(TextWriter& out, const TrialRecord& rec, const TrialSlot& slot,
                   const SectionMember& member) {
  const bool by_moment = slot.section_kind == 2;
  if (member.keep) keep_table(out, rec);
  placement_line(out, kSamePage, family_template("ZTRIAL", by_moment ? 2 : 1, case_digit(rec)));
  field_line(out, 99, slot.name);
  field_line(out, 98, member.moment_caption);
  field_line(out, 97, member.z_caption);
  // The slot arrays have two entries, so TRLSW must not exceed 2.
  for (int c = 0; c < rec.TRLSW; ++c) {
    field_number(out, 10 * c, 10, member.z_places, slot.section_value);
    if (by_moment) {
      check_line(out, c, {member.moment, slot.value1[c], kMomentLimit, slot.value3[c]});
    } else {
      field_number(out, 10 * c + 1, 14, 3, slot.value1[c]);
      check_line(out, c, {member.stress, slot.value2[c], member.stress_limit, slot.value3[c]});
    }
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void section_trials(TextWriter& out, const TrialRecord& rec, const MemberTrials& trials,
                    const SectionMember& member) {
  for (int i = 0; i < trials.trial_count; ++i) section_trial(out, rec, trials.slots[i], member);
}

// A rod is captioned by its diameter and checked by stress; another tie is captioned by its name
// and checked by tension, value1 against value3.
void tie_trial(TextWriter& out, const TrialRecord& rec, const TrialSlot& slot) {
  const bool rod = rec.tie_type == 1;
  keep_table(out, rec);
  placement_line(out, kSamePage, family_template("TTRIAL", rod ? 1 : 2, case_digit(rec)));
  field_line(out, 99, rod ? "径 : " + fixed(1, 0, slot.section_value) + " mm" : slot.name);
  for (int c = 0; c < rec.TRLSW; ++c) {
    if (rod) {
      field_number(out, 10 * c, 10, 2, slot.area);
      field_number(out, 10 * c + 1, 10, 3, slot.value1[c]);
      check_line(out, c,
                 {kRodStress, slot.value2[c], kRodLimit, tie_rod_trial_limit(rec, slot, c)});
    } else {
      check_line(out, c, {kTension, slot.value1[c], kTensionLimit, slot.value3[c]});
    }
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
}

}  // namespace

// Exactly 40 mm still takes allowable4. A 38 mm rod of material 1 with allowables 94 and 0 is
// checked against 94; material 3 takes value3 whatever the diameter.
double tie_rod_trial_limit(const TrialRecord& rec, const TrialSlot& slot, int c) {
  if (rec.tie_material != 1 && rec.tie_material != 2) return slot.value3[c];
  return slot.section_value > 40.0 ? slot.allowable5[c] : slot.allowable4[c];
}

void write_trial_pages(TextWriter& out, const TrialRecord& rec, const RunInfo& run_info) {
  title_line(out, "トライアル結果");
  run_line(out, run_info);
  section_heading(out, kSamePage, "トライアル結果");

  section_heading(out, kSamePage, "  前面矢板");
  section_trials(out, rec, rec.front_trials, kFrontMember);

  section_heading(out, kSamePage, "  タイ材");
  placement_line(out, kSamePage, "TRI_TIZI.PFM");
  // Both branches are made std::string so that the conditional has one type.
  field_line(out, 99,
             rec.tie_type == 1 ? std::string("タイロッド : ") + rec.tie_title
                               : std::string(rec.tie_title));
  for (int i = 0; i < rec.tie_trials.trial_count; ++i) tie_trial(out, rec, rec.tie_trials.slots[i]);

  section_heading(out, kSamePage, "  腹起こし");
  section_trials(out, rec, rec.wale_trials, kWaleMember);

  if (rec.TNYSW == 2) {
    // The heading kept with its blank line and the first anchor table.
    kept_heading(out, 1, "控え矢板計算トライアル結果表",
                 kOneRow + (rec.anchor_trials.trial_count > 0 ? table_lines(rec) : 0));
    placement_line(out, kSamePage, "BLANK00.PFM");
    section_trials(out, rec, rec.anchor_trials, kAnchorMember);
  }
}
