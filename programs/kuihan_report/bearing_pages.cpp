/*
 * Writes the bearing capacity chapter as a sequence of template placements, each followed by the
 * numbered fields that fill it, so the order of the calls is the layout of the pages. The driving
 * method selects a group, and the group, the load direction and the slip flag select the
 * templates. The head explains the formulas once; after it each pile gets its layer table,
 * formula, weight and verdict from one `SikBearing` record. The figures come ready from that
 * record: apart from adding the weight to the axial force for the verdict, nothing is calculated
 * here.
 */
#include "bearing_pages.h"

#include <cmath>

#include "check_pages.h"
#include "report/page_data.h"

namespace {

// Lines of the pull-out texts that follow the push-in text on its page.
constexpr int kSij1hLines = 29;  // CW_SIJ1H
constexpr int kSij2hLines = 6;   // CW_SIJ2H
constexpr int kSij5hLines = 11;  // CW_SIJ5H
constexpr int kSij6hLines = 35;  // CW_SIJ6H
constexpr int kSij7hLines = 28;  // CW_SIJ7H

// Tip value t1 … t5 of the record; a value the method leaves off the line reads 0.
double tip(const SikBearing& b, int k) {
  return value_or_zero(b.tip, k);
}

// The integers of `head` steer the choice of pages: [0] is the load direction, [1] the tip soil or
// tip treatment code, [3] the split weight and [4] the slip variant.
bool pull_out(const SikBearing& b) {
  return b.head[0] != 0;
}

// With two weight parts the total is the record's own `w`, for example 20 + 9 = 29; a single part
// carries its total as its sixth figure. `weights` must hold at least one part, because `front()`
// on an empty vector is undefined.
double total_weight(const SikBearing& b) {
  return b.weights.size() == 2 ? b.w : b.weights.front()[5];
}

// Places a table head chosen by group and slip flag, then one row template per layer, then the
// closing template with the two sums. The slip flag is that of this pile, whereas the chapter head
// looks at all piles.
void layer_table(TextWriter& out, const KuihanReport& state, const SikBearing& b,
                 BearingGroup group) {
  const bool slip = b.head[4] != 0;
  if (group == BearingGroup::driven) {
    placement_line(out, kSamePage, slip ? "CW_SIJ62.PFM" : "CW_SIJ04.PFM");
    // The slip template gets no field 99, so the coefficient is written for the plain table alone.
    if (!slip) field_spelled(out, 99, "%4.0f・Ni・Li", 2.0);
  } else if (group == BearingGroup::inner) {
    placement_line(out, kSamePage,
                   slip                              ? "CW_SIJ64.PFM"
                   : state.header.friction_rule != 0 ? "CW_SIJ71.PFM"
                                                     : "CW_SIJ19.PFM");
  } else {
    placement_line(out, kSamePage, slip ? "CW_SIJ66.PFM" : "CW_SIJ23.PFM");
  }
  for (std::size_t i = 0; i < b.segments.size(); ++i) {
    const auto& s = b.segments[i];  // Li, Ni, sand term, Cai, clay term
    placement_line(out, kSamePage, "CW_SIJ05.PFM");
    field_line(out, 0, format("%3d", static_cast<int>(i) + 1));
    field_spelled(out, 1, "%7.3f", s[0]);
    // Ni decides for both sand columns: below `kPresent` the term is dashed along with it,
    // whatever its own value. A layer with Ni = 0.00005 shows dashes, one with Ni = 10 shows
    // figures.
    if (s[1] >= kPresent) {
      field_spelled(out, 2, "%6.1f", s[1]);
      field_spelled(out, 3, "%8.1f", s[2]);
    } else {
      field_line(out, 2, "───");
      field_line(out, 3, "────");
    }
    // Same rule for the clay columns, decided by Cai. A layer with neither value keeps its row
    // with four dashed columns.
    if (s[3] >= kPresent) {
      field_spelled(out, 4, "%7.3f", s[3]);
      field_spelled(out, 5, "%8.1f", s[4]);
    } else {
      field_line(out, 4, "───");
      field_line(out, 5, "────");
    }
  }
  placement_line(out, kSamePage, "CW_SIJ06.PFM");
  field_spelled(out, 0, "%8.1f", b.sums[0]);
  field_spelled(out, 1, "%8.1f", b.sums[1]);
}

// The fields 99, 98 (and 97, 00) that open the driven formula pages.
void driven_formula_head(TextWriter& out, const KuihanReport& state, const SikBearing& b,
                         const char* pipe_template, const char* h_template, bool tip_factor) {
  // H-section piles use their own templates and return early, so fields 97 and 00, which the pipe
  // templates need, are not written for them.
  if (state.header.pile_type == 2) {
    // The cohesive and pull-out H-section pages carry their figures (tip_factor: the sandy one).
    if (tip_factor) {
      placement_line(out, kSamePage, h_template);
    } else {
      // The first eight characters are the template's base name: CH_SIJ08.PFM is accompanied by
      // CH_SIJ08.PZK. A template name of another length would break this.
      placement_line(out, kSamePage, h_template, std::string(h_template, 8) + ".PZK");
    }
    field_spelled(out, 99, "%6.3f", 0.0);  // the H-section values the file carries as 0
    field_spelled(out, 98, "%6.3f", 0.0);
    return;
  }
  placement_line(out, kSamePage, pipe_template);
  // This 300 and the 2 below also appear in the chapter head, and the 2 in the layer table as
  // well; a change has to reach all of these places.
  if (tip_factor) field_spelled(out, 99, "%3.0f", 300.0);
  field_spelled(out, 98, "%4.0f", 2.0);
  field_line(out, 97, "}・U");
  field_spelled(out, 0, "%6.3f", b.last[0]);
}

// Chooses between three pages: pull-out, push-in on sandy soil (`head[1]` is 0) and push-in on
// cohesive soil. Direction is tested first, so the tip kind has no effect on a pull-out page.
// Field numbers belong to the template: Ru is field 4, 8 or 6 depending on the page.
void driven_formula(TextWriter& out, const KuihanReport& state, const SikBearing& b) {
  const auto& l = b.last;  // B, U, F, Ru, Ra, N
  if (pull_out(b)) {
    driven_formula_head(out, state, b, "CW_SIJ09.PFM", "CH_SIJ09.PFM", false);
    field_spelled(out, 1, "%7.3f", l[1]);
    field_spelled(out, 2, "%6.1f", b.sums[0]);
    field_spelled(out, 3, "%6.1f", b.sums[1]);
    // The pull-out page stops at Ru. F, the weight and Ra follow on CW_SIJ52, which
    // `write_bearing_pile` places after the weight page.
    field_spelled(out, 4, "%7.1f", l[3]);
  } else if (b.head[1] == 0) {
    driven_formula_head(out, state, b, "CW_SIJ07.PFM", "CH_SIJ07.PFM", true);
    field_spelled(out, 1, "%7.3f", tip(b, 3));
    field_spelled(out, 2, "%4.1f", tip(b, 1));
    field_spelled(out, 3, "%4.1f", tip(b, 2));
    field_spelled(out, 4, "%5.2f", tip(b, 4));
    field_spelled(out, 5, "%7.3f", l[1]);
    field_spelled(out, 6, "%6.1f", b.sums[0]);
    field_spelled(out, 7, "%6.1f", b.sums[1]);
    field_spelled(out, 8, "%7.1f", l[3]);
    field_spelled(out, 9, "%3.1f", l[2]);
    field_spelled(out, 10, "%7.1f", l[4]);
  } else {
    driven_formula_head(out, state, b, "CW_SIJ08.PFM", "CH_SIJ08.PFM", false);
    field_spelled(out, 1, "%7.3f", tip(b, 3));
    field_spelled(out, 2, "%7.3f", l[1]);
    // The cohesive page uses t5 for the tip, where the sandy page shows t1, t2 and t4.
    field_spelled(out, 3, "%7.3f", tip(b, 5));
    field_spelled(out, 4, "%6.1f", b.sums[0]);
    field_spelled(out, 5, "%6.1f", b.sums[1]);
    field_spelled(out, 6, "%7.1f", l[3]);
    field_spelled(out, 7, "%3.1f", l[2]);
    field_spelled(out, 8, "%7.1f", l[4]);
  }
}

// Pull-out needs a single template. Push-in is built from three in a row: the formula, the tip
// line for the treatment code, and the figures. The friction rule changes the formula template but
// not the figures template.
void inner_formula(TextWriter& out, const KuihanReport& state, const SikBearing& b) {
  const auto& l = b.last;
  const bool rule = state.header.friction_rule != 0;
  if (pull_out(b)) {
    placement_line(out, kSamePage, rule ? "CW_SIJ74.PFM" : "CW_SIJ18.PFM");
    field_spelled(out, 0, "%6.3f", l[0]);
    field_spelled(out, 1, "%7.3f", l[1]);
    field_spelled(out, 2, "%6.1f", b.sums[0]);
    field_spelled(out, 3, "%6.1f", b.sums[1]);
    field_spelled(out, 4, "%7.1f", l[3]);
    return;
  }
  // The tip line has to come between this template and CW_SIJ13. Code 2 leads to CW_SIJ15, for
  // example, and code 5 to CW_SIJ17.
  placement_line(out, kSamePage, rule ? "CW_SIJ73.PFM" : "CW_SIJ12.PFM");
  // The tip line: Ap, qd, then a and b or the tip parameter by the treatment code.
  tip_treatment_page(
      out, b.head[1],
      {"CW_SIJ14.PFM", "CW_SIJ15.PFM", "CW_SIJ16.PFM", "CW_SIJ17.PFM", "CW_SIJ72.PFM"},
      {tip(b, 2), tip(b, 3), tip(b, 4), tip(b, 3)});
  placement_line(out, kSamePage, "CW_SIJ13.PFM");
  field_spelled(out, 0, "%6.3f", l[0]);
  field_spelled(out, 1, "%7.3f", tip(b, 1));
  field_spelled(out, 2, "%7.3f", l[1]);
  field_spelled(out, 3, "%7.1f", tip(b, 2));
  field_spelled(out, 4, "%6.1f", b.sums[0]);
  field_spelled(out, 5, "%6.1f", b.sums[1]);
  field_spelled(out, 6, "%7.1f", l[3]);
  field_spelled(out, 7, "%3.1f", l[2]);
  field_spelled(out, 8, "%7.1f", l[4]);
}

// Prints one part or two. The split page requires both the flag in `head[3]` and two parts, so a
// flag without its second part falls back to the single page instead of reading past the vector.
void weight_page(TextWriter& out, const SikBearing& b) {
  const bool split = b.head[3] != 0 && b.weights.size() == 2;
  placement_line(out, kSamePage, split ? "CW_SIJ51.PFM" : "CW_SIJ50.PFM");
  static const char* const kSpellings[6] = {"%6.3f", "%6.3f", "%7.3f", "%6.3f", "%7.3f", "%7.3f"};
  for (std::size_t part = 0; part < (split ? 2u : 1u); ++part) {
    for (int k = 0; k < 6; ++k) {
      // Six fields per part: the first fills 11 to 16, the second 17 to 22 (11 + 6 · 1 + 5 = 22).
      field_spelled(out, 11 + 6 * static_cast<int>(part) + k, kSpellings[k], b.weights[part][k]);
    }
  }
  // Field 23 is the sum of both parts; on the single page field 16 already is the total.
  if (split) field_spelled(out, 23, "%7.3f", b.w);
}

// Here the weight is a term of the formula itself, added for pull-out and subtracted for push-in.
// The weight page therefore stands between the formula and its figures, and the caller must not
// place it again.
void embedded_formula(TextWriter& out, const SikBearing& b) {
  const auto& l = b.last;
  const bool slip = b.head[4] != 0;
  if (pull_out(b)) {
    placement_line(out, kSamePage, "CW_SIJ22.PFM");
    // The template leaves the end of the formula open; this field closes the bracket, with the
    // slip term in front of it if the pile has one.
    field_line(out, 99, slip ? "+ Στi・Li )・ψ + W" : ")・ψ + W");
    field_spelled(out, 0, "%6.3f", l[0]);
    field_spelled(out, 1, "%7.3f", l[1]);
    weight_page(out, b);
    placement_line(out, kSamePage, "CW_SIJ54.PFM");
    field_spelled(out, 1, "%7.3f", l[1]);
    field_spelled(out, 7, "%7.3f", total_weight(b));
    field_spelled(out, 8, "%8.1f", b.sums[0]);
    field_spelled(out, 9, "%8.1f", b.sums[1]);
    field_spelled(out, 10, "%7.1f", l[4]);
    field_spelled(out, 11, "%3.1f", l[2]);
    return;
  }
  placement_line(out, kSamePage, "CW_SIJ21.PFM");
  field_line(out, 99, slip ? "+Στi・Li )・ψ} - W" : ")・ψ} - W");
  field_spelled(out, 0, "%6.3f", l[0]);
  field_spelled(out, 1, "%7.3f", tip(b, 3));
  field_spelled(out, 2, "%7.3f", l[1]);
  weight_page(out, b);
  placement_line(out, kSamePage, "CW_SIJ53.PFM");
  field_spelled(out, 1, "%7.3f", tip(b, 3));
  field_spelled(out, 2, "%7.3f", l[1]);
  field_spelled(out, 8, "%7.3f", total_weight(b));
  field_spelled(out, 9, "%5.3f", tip(b, 1));
  field_spelled(out, 10, "%5.1f", tip(b, 2));
  field_spelled(out, 11, "%8.1f", b.sums[0]);
  field_spelled(out, 12, "%8.1f", b.sums[1]);
  field_spelled(out, 13, "%7.1f", l[4]);
  field_spelled(out, 14, "%3.1f", l[2]);
}

void write_bearing_verdict(TextWriter& out, const SikBearing& b) {
  const double ra = b.last[4];
  const double n = std::fabs(b.last[5]);
  if (pull_out(b)) {
    placement_line(out, kSamePage, "CW_SIJ10.PFM");
    field_spelled(out, 0, "%7.1f", ra);
    field_spelled(out, 1, "%8.3f", n);
    field_line(out, 2, n > ra ? "＜ " : "≧ ");
    field_line(out, 3, n > ra ? "OUT   " : "OK    ");
    return;
  }
  const double w = total_weight(b);
  placement_line(out, kSamePage, "CW_SIJ24.PFM");
  field_spelled(out, 0, "%7.1f", ra);
  field_spelled(out, 1, "%8.3f", n);
  field_spelled(out, 2, "%7.3f", w);
  field_spelled(out, 3, "%8.3f", n + w);
  field_line(out, 4, n + w > ra ? "＜ " : "≧ ");
  field_line(out, 5, n + w > ra ? "OUT   " : "OK    ");
}

}  // namespace

// Methods pair up four apart, 1 with 5, 2 with 6 and 3 with 7. Other numbers, 4 among them, give
// `none`.
BearingGroup bearing_group(int driving_method) {
  switch (driving_method) {
    case 1:
    case 5:
      return BearingGroup::driven;
    case 2:
    case 6:
      return BearingGroup::inner;
    case 3:
    case 7:
      return BearingGroup::embedded;
    default:
      return BearingGroup::none;
  }
}

void write_bearing_head(TextWriter& out, KuihanReport& state, const std::vector<SikBearing>& b) {
  const BearingGroup group = bearing_group(state.header.driving_method);
  bool slip = false;
  // One pile with a slip flag switches the explanation of the whole chapter to the slip texts.
  for (const SikBearing& p : b) slip = slip || p.head[4] != 0;
  ++state.chapter_counter;
  heading_line(out, 0, "支持力の検討");
  placement_line(out, kNewPage, "BLANK00.PFM");
  heading_line(out, 1, "軸方向押し込み支持力");
  const bool h_pile = state.header.pile_type == 2;
  const bool rule = state.header.friction_rule != 0;
  // Slip is tested before the pile type, so H-section piles with slip get the CW text too.
  if (group == BearingGroup::driven) {
    placement_line(out, kSamePage,
                   slip     ? "CW_SIJ60.PFM"
                   : h_pile ? "CH_SIJ00.PFM"
                            : "CW_SIJ00.PFM");
    field_spelled(out, 97, "%3.0f", 300.0);
    field_spelled(out, 96, "%4.0f", 2.0);
  } else if (group == BearingGroup::inner) {
    // The slip texts of the inner and embedded groups begin a page of their own; the plain ones
    // stay under the heading.
    placement_line(out, slip ? kNewPage : kSamePage,
                   slip   ? "CW_SIJ63.PFM"
                   : rule ? "CW_SIJ70.PFM"
                          : "CW_SIJ11.PFM");
  } else {
    placement_line(out, slip ? kNewPage : kSamePage, slip ? "CW_SIJ65.PFM" : "CW_SIJ20.PFM");
  }
  // The pull-out text of the driven piles begins a page; the others follow on the same page,
  // kept with their heading.
  const char* pull_out_heading = "軸方向引き抜き支持力";
  if (group == BearingGroup::driven) {
    heading_line(out, 1, pull_out_heading);
    placement_line(out, kNewPage, slip ? "CW_SIJ61.PFM" : h_pile ? "CH_SIJ01.PFM" : "CW_SIJ01.PFM");
    field_spelled(out, 96, "%4.0f", 2.0);
  } else if (group == BearingGroup::inner) {
    // The line count and the template below are picked by the same conditions in the same order;
    // change them together, or the heading is kept with the wrong number of lines.
    kept_heading(out, 1, pull_out_heading, slip ? kSij6hLines : rule ? kSij7hLines : kSij1hLines);
    placement_line(out, kSamePage, slip ? "CW_SIJ6H.PFM" : rule ? "CW_SIJ7H.PFM" : "CW_SIJ1H.PFM");
  } else {
    kept_heading(out, 1, pull_out_heading, slip ? kSij5hLines : kSij2hLines);
    placement_line(out, kSamePage, slip ? "CW_SIJ5H.PFM" : "CW_SIJ2H.PFM");
  }
}

// Call it for the piles of a case in order from 0, and case 0 first: the section heading is
// written with the very first pile and the case heading with pile 0 of each case.
void write_bearing_pile(TextWriter& out, const KuihanReport& state, const SikBearing& b, int c,
                        int pile) {
  const BearingGroup group = bearing_group(state.header.driving_method);
  if (c == 0 && pile == 0) {
    heading_line(out, 1, "各杭毎の支持力の検討");
    placement_line(out, kNewPage, "BLANK00.PFM");
  }
  if (pile == 0) {
    heading_line(out, 2, c == 0 ? "常  時" : "地震時");
    placement_line(out, c == 0 ? kSamePage : kNewPage, "BLANK00.PFM");
  }
  // Pile 0 shares the page with the headings just written; every later pile starts a new one.
  placement_line(out, pile == 0 ? kSamePage : kNewPage, "CW_SIJ0M.PFM");
  field_line(out, 0, format("第%2d列目", pile + 1));
  std::string title = pull_out(b) ? "軸方向引き抜き支持力" : "軸方向押し込み支持力";
  // The soil of the bearing layer is named for driven push-in alone, since `head[1]` is a
  // treatment code for the inner group.
  if (group == BearingGroup::driven && !pull_out(b)) {
    title += b.head[1] == 0 ? " (支持層 : 砂質土)" : " (支持層 : 粘性土)";
  }
  field_line(out, 1, title);
  layer_table(out, state, b, group);
  if (group == BearingGroup::embedded) {
    embedded_formula(out, b);
  } else {
    if (group == BearingGroup::driven) {
      driven_formula(out, state, b);
    } else {
      inner_formula(out, state, b);
    }
    weight_page(out, b);
    // Closes the pull-out calculation with Ru, the weight, F and Ra, now that the weight page has
    // shown where the weight comes from.
    if (pull_out(b)) {
      placement_line(out, kSamePage, "CW_SIJ52.PFM");
      field_spelled(out, 4, "%7.1f", b.last[3]);
      field_spelled(out, 10, "%7.3f", total_weight(b));
      field_spelled(out, 11, "%3.1f", b.last[2]);
      field_spelled(out, 12, "%6.1f", b.last[4]);
    }
  }
  write_bearing_verdict(out, b);
}
