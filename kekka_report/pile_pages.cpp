/*
 * Lays out the pile chapter of the results from the values in PileResults. write_pile_pages opens
 * a new page and runs the sections in order: head displacement, stresses, bearing, negative
 * friction and the joint checks in one of two forms. The per-pile sections share one pattern: a
 * keep count, the heading before the first pile shown, the template, its numbered fields, then the
 * closing blank. Where a table holds both cases, the normal case has an even field number and the
 * seismic case the one above it.
 */
#include "pile_pages.h"

#include "page_data.h"
#include "result_texts.h"

namespace {

constexpr int kTableDashes = 14;  // a check that does not apply
constexpr int kValueDashes = 4;   // a value that does not apply

// The number of load cases both bounds the loops over c and picks the template variant, so a
// one-case table gets no fields of a second case.
struct PileCases {
  int count;
  // The first digit of the KKEKKA templates: 1 with two cases, 2 with one.
  int digit() const { return count == 2 ? 1 : 2; }
};

// The block of one pile: its "$R" count, and before the first pile the section heading, which
// the count then covers too.
void pile_block(TextWriter& out, bool first, int table_lines, const char* heading) {
  // The count must be written before the heading it covers. The heading accounts for the 2 added
  // lines: the first stress block keeps 9 + 2 = 11 lines, later ones 9.
  keep_lines(out, first ? table_lines + 2 : table_lines);
  if (first) section_heading(out, kSamePage, heading);
}

std::string pile_title(std::size_t i) {
  return format("[第%2d列]", static_cast<int>(i + 1));
}

// "    %6.3lf ≦      %4.1lf  OK ", or the tension form "    %6.0lf ≦σta =%4.0lf  OK ".
void stress_checks(TextWriter& out, int c, const PileStressResult& s) {
  const std::string compression =
      check_text("    " + fixed(6, 3, s.compression[c]) + " ", s.compression[c],
                 s.compression_limit[c], "      " + fixed(4, 1, s.compression_limit[c]));
  const std::string tension =
      check_text("    " + fixed(6, 0, s.tension[c]) + " ", s.tension[c], s.tension_limit[c],
                 (c == 0 ? "σta =" : "σta'=") + fixed(4, 0, s.tension_limit[c]));
  // An axial force of exactly 0.0 is taken as tension.
  const bool compressed = s.axial[c] > 0.0;
  // Both fields are filled for each case, the one that does not apply with dashes. For the seismic
  // case, c = 1, compression goes to field 1 and tension to field 3.
  field_line(out, c, compressed ? compression : dash_value(kTableDashes));
  field_line(out, c + 2, compressed ? dash_value(kTableDashes) : tension);
}

void stress_pages(TextWriter& out, const PileResults& piles, PileCases cases, double embed_target) {
  // The choice rests on the method, not on the value: under the design-standard method the file
  // holds -999.9 as the displacement, which must not be printed.
  const bool displacement_method = piles.pile_method == 1 || piles.pile_method == 3;
  for (std::size_t i = 0; i < piles.stresses.size(); ++i) {
    const PileStressResult& s = piles.stresses[i];
    pile_block(out, i == 0, 9, "  杭応力");
    placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 1));
    field_line(out, 99, pile_title(i) + " ");
    field_line(out, 98, fixed(1, 1, embed_target) + "/β[深度]  (m)");
    for (int c = 0; c < cases.count; ++c) {
      stress_checks(out, c, s);
      if (displacement_method) {
        field_number(out, c + 4, 8, 3, s.ground_displacement[c]);
      } else {
        field_dash(out, c + 4, kValueDashes);
      }
      field_number(out, c + 6, 8, 3, s.embedment_level[c]);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

void head_displacement_page(TextWriter& out, const PileResults& piles, PileCases cases) {
  section_heading(out, kSamePage, "  頭部変位量");
  placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 2));
  field_number(out, 0, 8, 3, piles.head_displacement[0]);
  if (cases.count == 2) field_number(out, 1, 8, 3, piles.head_displacement[1]);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void bearing_pages(TextWriter& out, const PileResults& piles, PileCases cases) {
  for (std::size_t i = 0; i < piles.bearing.size(); ++i) {
    const PileBearingResult& b = piles.bearing[i];
    pile_block(out, i == 0, 5, "  支持力");
    placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 3));
    field_line(out, 99, pile_title(i));
    for (int c = 0; c < cases.count; ++c) {
      // One force is checked per case. With pull_out 0 and c = 1 the push-in check goes to field 1
      // and dashes to field 3; with another value the two change places.
      const bool push_in = b.pull_out[c] == 0;
      const double force = push_in ? b.push_in[c] : b.pull_out_force[c];
      const double ra = push_in ? b.push_in_ra[c] : b.pull_out_ra[c];
      const std::string check = check_text(" " + fixed(8, 3, force) + " ", force, ra,
                                           (c == 0 ? " Ra =" : " Ra'=") + fixed(6, 1, ra));
      field_line(out, c, push_in ? check : dash_value(kTableDashes));
      field_line(out, c + 2, push_in ? dash_value(kTableDashes) : check);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

void friction_pages(TextWriter& out, const PileResults& piles, PileCases cases) {
  // The heading belongs to the first pile shown, which need not be pile 0. If only the second pile
  // meets negative friction, a test on i == 0 would lose the heading.
  bool first = true;
  for (std::size_t i = 0; i < piles.friction.size(); ++i) {
    // Friction and bearing share the index, so both vectors must hold the same piles in the same
    // order; read_kuihan_kek fills each to pile_count.
    if (piles.bearing[i].negative_friction == 0) continue;
    const PileFrictionResult& f = piles.friction[i];
    pile_block(out, first, 4, "  負の周面摩擦力");
    first = false;
    placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 4));
    field_line(out, 99, pile_title(i));
    for (int k = 0; k < 2; ++k) {
      // k counts the two checks of the normal case, not load cases; they land in fields 0 and 4.
      field_line(out, 4 * k,
                 check_text(fixed(6, 1, f.ra[k]) + " ", f.ra[k], f.limit[k],
                            " " + fixed(6, 1, f.limit[k])));
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

// Allowable-stress form: "%7.2lf ≦ σca =%6.2lf  OK " and its τa and τat kin.
std::string allowable_check(double value, double limit, const char* label) {
  return check_text(fixed(7, 2, value) + " ", value, limit,
                    std::string(" ") + label + fixed(6, 2, limit));
}

void allowable_joint_cases(TextWriter& out, int c, const PileJointResult& j) {
  const char* const bearing = c == 0 ? "σca =" : "σca'=";
  const char* const punching = c == 0 ? "τa  =" : "τa' =";
  const char* const pulling = c == 0 ? "τat =" : "τat'=";
  const std::string dashes = dash_value(kTableDashes);
  // Row 1 of the values holds the vertical shear for both directions: punching when the pile is
  // pushed in, pull-out when it is pulled, where no vertical bearing applies. A switch other than
  // 1 or 2 leaves these three fields unfilled.
  if (j.axial_switch[c] == 1) {
    field_line(out, c, allowable_check(j.value[0][c], j.limit[0][c], bearing));
    field_line(out, c + 2, allowable_check(j.value[1][c], j.limit[1][c], punching));
    field_line(out, c + 4, dashes);
  } else if (j.axial_switch[c] == 2) {
    field_line(out, c, dashes);
    field_line(out, c + 2, dashes);
    field_line(out, c + 4, allowable_check(j.value[1][c], j.limit[1][c], pulling));
  }
  field_line(out, c + 6, allowable_check(j.value[2][c], j.limit[2][c], bearing));
  field_line(
      out, c + 8,
      j.shear_switch[c] == 1 ? allowable_check(j.value[3][c], j.limit[3][c], punching) : dashes);
}

void allowable_joint_pages(TextWriter& out, const PileResults& piles, PileCases cases) {
  for (std::size_t i = 0; i < piles.joints.size(); ++i) {
    pile_block(out, i == 0, 9, "  杭とフーチングの結合部の検討");
    placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 6));
    field_line(out, 99, pile_title(i));
    for (int c = 0; c < cases.count; ++c) allowable_joint_cases(out, c, piles.joints[i]);
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

struct LimitStateCheck {
  const char* label_99;
  const char* label_98;
};

// Indexed by the same k as check_switch and the rows of value and limit, so the order here must
// follow the file's.
const LimitStateCheck kLimitStateChecks[4] = {
    {" 押し抜きせん断/", "    引き抜きせん断 "},
    {" 押し込み力/", "        引き抜き力 "},
    {" 曲げモーメント", ""},
    {" 水平方向", "    押し抜きせん断 "},
};

bool shown(int check_switch) {
  return check_switch == 1;
}

// A check has two rows per case, field c for the first and c + 2 for the second. For k = 0 to 2
// the whole check stands in the first row.
void limit_state_case(TextWriter& out, int k, int c, const PileJointResult& j) {
  const double value = j.value[k][c], limit = j.limit[k][c];
  std::string check;
  if (k == 0) {
    check =
        check_text(fixed(7, 2, value) + "   ", value, limit, "   " + fixed(6, 1, limit), "    ");
  } else if (k == 1 || k == 2) {
    check = check_text(fixed(7, 3, value) + " m ", value, limit, "  " + fixed(7, 3, limit) + " m");
  } else if (j.shear_switch[c] == 1) {
    // The value stands in the check's second row, its limit and verdict in the first.
    field_line(out, c + 2, (c == 0 ? " " : "") + fixed(7, 2, value) + " kN/m$U2$Z");
    field_line(out, c,
               "        " + check_text("", value, limit, " " + fixed(6, 1, limit) + " kN/m$U2$Z"));
    // Both fields are already written; going on would write them again with an empty check.
    return;
  } else {
    check = dash_value(kTableDashes);
  }
  field_line(out, c, check + "$S$Z");
  field_line(out, c + 2, "$S$Z");
}

void limit_state_joint_pages(TextWriter& out, const PileResults& piles, PileCases cases) {
  int shown_checks = 0;
  // The switches hold for the whole job, so one count serves all piles. Each shown check adds two
  // lines to three fixed ones: with three checks a pile keeps 2 × 3 + 3 = 9 lines, the first pile
  // 11.
  for (int check_switch : piles.check_switch) shown_checks += shown(check_switch) ? 1 : 0;
  for (std::size_t i = 0; i < piles.joints.size(); ++i) {
    pile_block(out, i == 0, 2 * shown_checks + 3, "  杭とフーチングの結合部の検討");
    placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 7));
    field_line(out, 99, pile_title(i));
    for (int k = 0; k < 4; ++k) {
      if (!shown(piles.check_switch[k])) continue;
      placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 8));
      field_line(out, 99, kLimitStateChecks[k].label_99);
      field_line(out, 98, kLimitStateChecks[k].label_98);
      for (int c = 0; c < cases.count; ++c) limit_state_case(out, k, c, piles.joints[i]);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

}  // namespace

void write_pile_pages(TextWriter& out, const PileResults& piles, int case_count,
                      double embed_target) {
  const PileCases cases{case_count};
  section_heading(out, kNewPage, "  杭    材 : " + piles.pile_type_name);
  head_displacement_page(out, piles, cases);
  // Other pile types get no stress table, although the file carries stress values for them too.
  if (piles.pile_type == 1 || piles.pile_type == 2) {
    stress_pages(out, piles, cases, embed_target);
  }
  bearing_pages(out, piles, cases);
  friction_pages(out, piles, cases);
  if (piles.joint_method == 1) {
    allowable_joint_pages(out, piles, cases);
  } else {
    limit_state_joint_pages(out, piles, cases);
  }
}
