/*
 * Turns the figures of a kuihan_kek into page-data lines: a placement line names a template, and
 * the numbered field lines after it fill that template. write_pile_pages sets the order: material
 * heading, head displacement, stresses, bearing capacity, negative friction, then one of two joint
 * sections. PileCases goes along to pick the template digit and bound the case loops. The
 * functions share no state but the writer, so the order of calls is the order on the page.
 */
#include "pile_pages.h"

#include "report/page_data.h"
#include "result_texts.h"

namespace {

constexpr int kTableDashes = 14;  // a check that does not apply
constexpr int kValueDashes = 4;   // a value that does not apply

// A count other than 2 gives digit 2, so one case with template 1 names KKEKKA21.PFM.
struct PileCases {
  int count;
  // The first digit of the KKEKKA templates: 1 with two cases, 2 with one.
  int digit() const { return count == 2 ? 1 : 2; }
};

// The block of one pile: its "$R" count, and before the first pile the section heading, which
// the count then covers too.
void pile_block(TextWriter& out, bool first, int table_lines, const char* heading) {
  // The count must stand before the lines it covers. The heading adds two, KEKKA.PFM and its
  // blank: a stress table of 9 lines gives "$R  11" for the first pile and "$R  9" for the next.
  keep_lines(out, first ? table_lines + 2 : table_lines);
  if (first) section_heading(out, kSamePage, heading);
}

// A line of two cases: case `c`'s value and its limit.
double value_of(const std::array<double, 4>& line, int c) {
  // Lines are laid out as value, limit, value, limit, so case 1 reads elements 2 and 3.
  return line[2 * c];
}
double limit_of(const std::array<double, 4>& line, int c) {
  return line[2 * c + 1];
}

// The index counts from 0 and the print from 1, padded to two places: index 0 gives "[第 1列]".
std::string pile_title(std::size_t i) {
  return format("[第%2d列]", static_cast<int>(i + 1));
}

// "    %6.3lf ≦      %4.1lf  OK ", or the tension form "    %6.0lf ≦σta =%4.0lf  OK ".
void stress_checks(TextWriter& out, int c, const KekStress& s) {
  const double ratio = value_of(s.compression, c), ratio_limit = limit_of(s.compression, c);
  // The comparison uses the unrounded ratio: 1.0004 against 1.0 prints as 1.000 but is OUT.
  const std::string compression = check_text("    " + fixed(6, 3, ratio) + " ", ratio, ratio_limit,
                                             "      " + fixed(4, 1, ratio_limit));
  const double sigma_t = value_of(s.tension, c), sigma_ta = limit_of(s.tension, c);
  const std::string tension = check_text("    " + fixed(6, 0, sigma_t) + " ", sigma_t, sigma_ta,
                                         (c == 0 ? "σta =" : "σta'=") + fixed(4, 0, sigma_ta));
  // An axial force of exactly 0.0 is taken as tension.
  const bool compressed = s.n[c] > 0.0;
  // Compression goes to field c and tension to c + 2. One of them holds the check and the other
  // dashes, so neither stays unfilled.
  field_line(out, c, compressed ? compression : dash_value(kTableDashes));
  field_line(out, c + 2, compressed ? dash_value(kTableDashes) : tension);
}

void stress_pages(TextWriter& out, const kuihan_kek& piles, PileCases cases, double embed_target) {
  // Other methods have no ground-surface displacement to show, and fields 04 and 05 get dashes.
  const bool displacement_method = piles.pile_method == 1 || piles.pile_method == 3;
  for (std::size_t i = 0; i < piles.stresses.size(); ++i) {
    const KekStress& s = piles.stresses[i];
    pile_block(out, i == 0, 9, "  杭応力");
    placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 1));
    field_line(out, 99, pile_title(i) + " ");
    field_line(out, 98, fixed(1, 1, embed_target) + "/β[深度]  (m)");
    for (int c = 0; c < cases.count; ++c) {
      stress_checks(out, c, s);
      if (displacement_method) {
        // `ground` is grouped by quantity, not by case: elements 0 and 1 are the displacements of
        // the two cases, 2 and 3 the values for fields 06 and 07.
        field_number(out, c + 4, 8, 3, s.ground[c]);
      } else {
        field_dash(out, c + 4, kValueDashes);
      }
      field_number(out, c + 6, 8, 3, s.ground[2 + c]);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

void head_displacement_page(TextWriter& out, const kuihan_kek& piles, PileCases cases) {
  section_heading(out, kSamePage, "  頭部変位量");
  placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 2));
  field_number(out, 0, 8, 3, piles.head_displacement[0]);
  // The one-case template has no field 01, so the second value may be written just with two cases.
  if (cases.count == 2) field_number(out, 1, 8, 3, piles.head_displacement[1]);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void bearing_pages(TextWriter& out, const kuihan_kek& piles, PileCases cases) {
  for (std::size_t i = 0; i < piles.bearing.size(); ++i) {
    const KekBearing& b = piles.bearing[i];
    pile_block(out, i == 0, 5, "  支持力");
    placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 3));
    field_line(out, 99, pile_title(i));
    for (int c = 0; c < cases.count; ++c) {
      // Flags 0 and 1 give the load direction of the two cases. Flag 2 belongs to negative
      // friction and is read in friction_pages.
      const bool push_in = b.flags[c] == 0;
      const std::array<double, 4>& line = push_in ? b.push : b.pull;
      const double force = value_of(line, c), ra = limit_of(line, c);
      const std::string check = check_text(" " + fixed(8, 3, force) + " ", force, ra,
                                           (c == 0 ? " Ra =" : " Ra'=") + fixed(6, 1, ra));
      // The check goes to field c when pushed in and to c + 2 when pulled, with dashes in the
      // other.
      field_line(out, c, push_in ? check : dash_value(kTableDashes));
      field_line(out, c + 2, push_in ? dash_value(kTableDashes) : check);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

void friction_pages(TextWriter& out, const kuihan_kek& piles, PileCases cases) {
  // The heading belongs to the first flagged pile, which need not be pile 1, so the index cannot
  // decide it as in the other sections. With no flagged pile nothing is written.
  bool first = true;
  for (std::size_t i = 0; i < piles.negative_friction.size(); ++i) {
    // The flag comes from the bearing record of the same index, so `bearing` must hold at least as
    // many piles as `negative_friction`.
    if (piles.bearing[i].flags[2] == 0) continue;
    const KekNegativeFriction& f = piles.negative_friction[i];
    pile_block(out, first, 4, "  負の周面摩擦力");
    first = false;
    placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 4));
    field_line(out, 99, pile_title(i));
    // These lines hold one value and one limit with no case, and go to fields 00 and 04.
    for (int k = 0; k < 2; ++k) {
      const std::array<double, 2>& check = k == 0 ? f.bearing : f.steel;
      field_line(
          out, 4 * k,
          check_text(fixed(6, 1, check[0]) + " ", check[0], check[1], " " + fixed(6, 1, check[1])));
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

// Allowable-stress form: "%7.2lf ≦ σca =%6.2lf  OK " and its τa and τat kin.
std::string allowable_check(double value, double limit, const char* label) {
  return check_text(fixed(7, 2, value) + " ", value, limit,
                    std::string(" ") + label + fixed(6, 2, limit));
}

// `condition` holds two numbers per case: the load direction, then the switch of the horizontal
// punching check. Case 1 reads elements 2 and 3.
void allowable_joint_cases(TextWriter& out, int c, const KekJoint& j) {
  const char* const bearing = c == 0 ? "σca =" : "σca'=";
  const char* const punching = c == 0 ? "τa  =" : "τa' =";
  const char* const pulling = c == 0 ? "τat =" : "τat'=";
  const std::string dashes = dash_value(kTableDashes);
  const auto check = [&](int l, const char* label) {
    return allowable_check(value_of(j.lines[l], c), limit_of(j.lines[l], c), label);
  };
  const int direction = j.condition[2 * c];
  if (direction == 1) {
    field_line(out, c, check(0, bearing));
    field_line(out, c + 2, check(1, punching));
    field_line(out, c + 4, dashes);
  } else if (direction == 2) {
    field_line(out, c, dashes);
    field_line(out, c + 2, dashes);
    field_line(out, c + 4, check(1, pulling));
  }
  // The horizontal bearing check does not depend on the direction, so it stands outside the
  // branches.
  field_line(out, c + 6, check(2, bearing));
  const bool edge = j.condition[2 * c + 1] == 1;
  field_line(out, c + 8, edge ? check(3, punching) : dashes);
}

void allowable_joint_pages(TextWriter& out, const kuihan_kek& piles, PileCases cases) {
  for (std::size_t i = 0; i < piles.joints.size(); ++i) {
    pile_block(out, i == 0, 9, "  杭とフーチングの結合部の検討");
    placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 6));
    field_line(out, 99, pile_title(i));
    for (int c = 0; c < cases.count; ++c) allowable_joint_cases(out, c, piles.joints[i]);
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

// Labels for fields 99 and 98 of the one template that the four limit-state checks share.
struct LimitStateCheck {
  const char* label_99;
  const char* label_98;
};

// The index is also that of the switch and of the joint line, so the order here must match both.
const LimitStateCheck kLimitStateChecks[4] = {
    {" 押し抜きせん断/", "    引き抜きせん断 "},
    {" 押し込み力/", "        引き抜き力 "},
    {" 曲げモーメント", ""},
    {" 水平方向", "    押し抜きせん断 "},
};

bool shown(int check_switch) {
  return check_switch == 1;
}

void limit_state_case(TextWriter& out, int k, int c, const KekJoint& j) {
  const double value = value_of(j.lines[k], c), limit = limit_of(j.lines[k], c);
  std::string check;
  // The wider gap makes up for the missing unit: checks 0 to 2 all take 25 columns before the
  // verdict, which keeps the verdicts aligned.
  if (k == 0) {
    check =
        check_text(fixed(7, 2, value) + "   ", value, limit, "   " + fixed(6, 1, limit), "    ");
  } else if (k == 1 || k == 2) {
    check = check_text(fixed(7, 3, value) + " m ", value, limit, "  " + fixed(7, 3, limit) + " m");
  } else if (j.condition[2 * c + 1] == 1) {
    // The value stands in the check's second row, its limit and verdict in the first.
    field_line(out, c + 2, (c == 0 ? " " : "") + fixed(7, 2, value) + " kN/m$U2$Z");
    // The text before the sign is empty because the value has its own row, but the value is still
    // passed for the comparison.
    field_line(out, c,
               "        " + check_text("", value, limit, " " + fixed(6, 1, limit) + " kN/m$U2$Z"));
    // Both fields are filled by now; going on would write them a second time.
    return;
  } else {
    check = dash_value(kTableDashes);
  }
  field_line(out, c, check + "$S$Z");
  field_line(out, c + 2, "$S$Z");
}

void limit_state_joint_pages(TextWriter& out, const kuihan_kek& piles, PileCases cases) {
  int shown_checks = 0;
  // Counted ahead because the keep count precedes the tables. The switches hold for all piles, so
  // one count serves them: two checks shown give 2 * 2 + 3 = 7 lines, or 9 with the heading.
  for (int check_switch : piles.switches) shown_checks += shown(check_switch) ? 1 : 0;
  for (std::size_t i = 0; i < piles.joints.size(); ++i) {
    pile_block(out, i == 0, 2 * shown_checks + 3, "  杭とフーチングの結合部の検討");
    placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 7));
    field_line(out, 99, pile_title(i));
    for (int k = 0; k < 4; ++k) {
      if (!shown(piles.switches[k])) continue;
      // Fields belong to the template placed last, so 99 and 98 can be filled anew for each check
      // shown.
      placement_line(out, kSamePage, family_template("KKEKKA", cases.digit(), 8));
      field_line(out, 99, kLimitStateChecks[k].label_99);
      field_line(out, 98, kLimitStateChecks[k].label_98);
      for (int c = 0; c < cases.count; ++c) limit_state_case(out, k, c, piles.joints[i]);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

}  // namespace

void write_pile_pages(TextWriter& out, const kuihan_kek& piles, int case_count,
                      double embed_target) {
  const PileCases cases{case_count};
  section_heading(out, kNewPage, "  杭    材 : " + piles.type_name);
  head_displacement_page(out, piles, cases);
  // Other pile types, such as type 3, get no stress section.
  if (piles.pile_type == 1 || piles.pile_type == 2) {
    stress_pages(out, piles, cases, embed_target);
  }
  bearing_pages(out, piles, cases);
  friction_pages(out, piles, cases);
  // Method 1 uses the allowable-stress tables; any other value takes the limit-state form.
  if (piles.joint_method == 1) {
    allowable_joint_pages(out, piles, cases);
  } else {
    limit_state_joint_pages(out, piles, cases);
  }
}
