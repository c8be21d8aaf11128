/*
 * Lays out the bearing-capacity pages from the records of one case at a time.
 * write_bearing_chapter reads all piles of a case and hands them to write_bearing_case, which
 * turns the driving method into a Group that decides the templates. Case 0 also opens the chapter
 * with the explanation of the formula, so it has to come first. Each pile then passes through
 * heading, layer table, formula, weight and verdict. The capacities are printed as the record
 * holds them; what is computed here is the load |N| + W and its comparison with Ra.
 */
#include "pages_bearing.h"

#include <cmath>

#include "allocate.h"
#include "check_pages.h"
#include "kuihan_sik_readers.h"
#include "page_data.h"
#include "reaction_pages.h"

namespace {

const char kBearingText[] = "(ERROR)-杭の支持力用のメモリーが確保できません.";

enum class Group { driven, inner, embedded, none };

// Methods 5 to 7 share the pages of 1 to 3, so 6 gives inner just as 2 does. Method 4 and any
// unlisted number give none, for which write_bearing_case writes no page.
Group group_of(int driving_method) {
  switch (driving_method) {
    case 1:
    case 5:
      return Group::driven;
    case 2:
    case 6:
      return Group::inner;
    case 3:
    case 7:
      return Group::embedded;
    default:
      return Group::none;
  }
}

// The record's switches and values by their meaning.
bool pull_out(const SikBearing& b) {
  return b.head[0] != 0;
}
// The meaning depends on the group: for driven piles 0 selects the sandy formula and any other
// value the clay one, for inner piles it selects the tip treatment, and the embedded formula does
// not look at it.
int kind(const SikBearing& b) {
  return b.head[1];
}
bool split_weight(const SikBearing& b) {
  return b.head[3] != 0;
}
bool slip(const SikBearing& b) {
  return b.head[4] != 0;
}
// Tip value t1 … t5; a value the method's tip line does not carry is 0.
double tip(const SikBearing& b, std::size_t k) {
  // k counts from 1 and must not be 0. With three tip values tip(b, 3) reads tip[2], while tip(b,
  // 4) gives 0.0 instead of reading past the end.
  return k <= b.tip.size() ? b.tip[k - 1] : 0.0;
}
double width(const SikBearing& b) {
  return b.last[0];
}
double perimeter(const SikBearing& b) {
  return b.last[1];
}
double safety(const SikBearing& b) {
  return b.last[2];
}
double ultimate(const SikBearing& b) {
  return b.last[3];
}
double allowable(const SikBearing& b) {
  return b.last[4];
}
// The W that formulas and verdict use. With head[3] equal to 1 it is the total of two weight
// blocks, otherwise the sixth value of the first block; at() throws if that block is absent.
double weight(const SikBearing& b) {
  return b.head[3] == 1 ? b.w : b.weights.at(0)[5];
}

// Shows the push-in formula first, then the pull-out one. any_slip overrides both the pile type
// and the friction rule in the choice of template. The last branch of each half serves embedded
// piles, because group none has returned before this point.
void explanation(TextWriter& out, const KuihanReport& state, Group group, bool any_slip) {
  const bool friction_rule = state.header.friction_rule != 0;
  heading_line(out, 1, "軸方向押し込み支持力");
  if (group == Group::driven) {
    if (any_slip) {
      placement_line(out, kSamePage, "CW_SIJ60.PFM");
    } else {
      placement_line(out, kSamePage, state.header.pile_type == 2 ? "CH_SIJ00.PFM" : "CW_SIJ00.PFM");
    }
    // The coefficients 300 and 2 are printed again by driven_formula_head, and the 2 also by
    // layer_table, so a change has to be made in all of these places to keep explanation and
    // calculation in agreement.
    field_number(out, 97, 3, 0, 300.0);
    field_number(out, 96, 4, 0, 2.0);
  } else if (group == Group::inner) {
    if (any_slip) {
      placement_line(out, kNewPage, "CW_SIJ63.PFM");
    } else {
      placement_line(out, kSamePage, friction_rule ? "CW_SIJ70.PFM" : "CW_SIJ11.PFM");
    }
  } else {
    placement_line(out, any_slip ? kNewPage : kSamePage,
                   any_slip ? "CW_SIJ65.PFM" : "CW_SIJ20.PFM");
  }
  heading_line(out, 1, "軸方向引き抜き支持力");
  if (group == Group::driven) {
    if (any_slip) {
      placement_line(out, kNewPage, "CW_SIJ61.PFM");
    } else {
      placement_line(out, kNewPage, state.header.pile_type == 2 ? "CH_SIJ01.PFM" : "CW_SIJ01.PFM");
    }
    // The pull-out formula has no tip term, so the 300 of field 97 is not filled here.
    field_number(out, 96, 4, 0, 2.0);
  } else if (group == Group::inner) {
    placement_line(out, kSamePage,
                   any_slip ? "CW_SIJ6H.PFM" : (friction_rule ? "CW_SIJ7H.PFM" : "CW_SIJ1H.PFM"));
  } else {
    placement_line(out, kSamePage, any_slip ? "CW_SIJ5H.PFM" : "CW_SIJ2H.PFM");
  }
}

void chapter_head(TextWriter& out, KuihanReport& state, Group group,
                  const std::vector<SikBearing>& piles) {
  ++state.chapter_counter;
  bool any_slip = false;
  // One slipping pile among those given is enough to switch the whole explanation to the slip
  // templates.
  for (const SikBearing& b : piles) any_slip = any_slip || slip(b);
  heading_line(out, 0, "支持力の検討");
  placement_line(out, kNewPage, "BLANK00.PFM");
  explanation(out, state, group, any_slip);
}

// Gives each pile exactly one new page, whichever headings come before it. For case 0, pile 0 the
// blank under the level 1 heading opens the page; for case 1, pile 0 it is the blank under the
// case heading; for any later pile CW_SIJ0M opens it itself. Marking a second placement kNewPage
// would leave a page with nothing but headings.
void pile_heading(TextWriter& out, Group group, const SikBearing& b, int c, int p) {
  if (c == 0 && p == 0) {
    heading_line(out, 1, "各杭毎の支持力の検討");
    placement_line(out, kNewPage, "BLANK00.PFM");
  }
  if (p == 0) {
    heading_line(out, 2, kCaseLabels[c]);
    placement_line(out, c == 0 ? kSamePage : kNewPage, "BLANK00.PFM");
  }
  placement_line(out, p == 0 ? kSamePage : kNewPage, "CW_SIJ0M.PFM");
  field_line(out, 0, format("第%2d列目", p + 1));
  if (pull_out(b)) {
    field_line(out, 1, "軸方向引き抜き支持力");
  } else if (group != Group::driven) {
    // The supporting layer is named for driven piles alone, since kind stands for something else
    // in the other groups.
    field_line(out, 1, "軸方向押し込み支持力");
  } else {
    field_line(out, 1,
               kind(b) == 0 ? "軸方向押し込み支持力 (支持層 : 砂質土)"
                            : "軸方向押し込み支持力 (支持層 : 粘性土)");
  }
}

void layer_table(TextWriter& out, const KuihanReport& state, Group group, const SikBearing& b) {
  if (group == Group::driven) {
    if (slip(b)) {
      placement_line(out, kSamePage, "CW_SIJ62.PFM");
    } else {
      placement_line(out, kSamePage, "CW_SIJ04.PFM");
      field_line(out, 99, fixed(4, 0, 2.0) + "・Ni・Li");
    }
  } else if (group == Group::inner) {
    placement_line(out, kSamePage,
                   slip(b)                           ? "CW_SIJ64.PFM"
                   : state.header.friction_rule != 0 ? "CW_SIJ71.PFM"
                                                     : "CW_SIJ19.PFM");
  } else {
    placement_line(out, kSamePage, slip(b) ? "CW_SIJ66.PFM" : "CW_SIJ23.PFM");
  }
  // An empty segment list still gives the table its head and its row of sums.
  for (std::size_t i = 0; i < b.segments.size(); ++i) {
    const auto& s = b.segments[i];
    placement_line(out, kSamePage, "CW_SIJ05.PFM");
    field_line(out, 0, format("%3d", static_cast<int>(i) + 1));
    field_number(out, 1, 7, 3, s[0]);
    // The first value of a pair decides for both: s[1] = 0.00005 puts dashes in fields 2 and 3,
    // whatever s[2] holds. The clay pair s[3] and s[4] works the same way.
    const bool no_sand = s[1] < 0.0001;
    field_number_or_dash(out, 2, no_sand, 3, 6, 1, s[1]);
    field_number_or_dash(out, 3, no_sand, 4, 8, 1, s[2]);
    const bool no_clay = s[3] < 0.0001;
    field_number_or_dash(out, 4, no_clay, 3, 7, 3, s[3]);
    field_number_or_dash(out, 5, no_clay, 4, 8, 1, s[4]);
  }
  placement_line(out, kSamePage, "CW_SIJ06.PFM");
  // The totals are taken from the record, not added up from the rows above.
  field_number(out, 0, 8, 1, b.sums[0]);
  field_number(out, 1, 8, 1, b.sums[1]);
}

void weight_page(TextWriter& out, const SikBearing& b) {
  placement_line(out, kSamePage, split_weight(b) ? "CW_SIJ51.PFM" : "CW_SIJ50.PFM");
  static const int kFormat[6][2] = {{6, 3}, {6, 3}, {7, 3}, {6, 3}, {7, 3}, {7, 3}};
  // The second block exists just for head[3] equal to 1; the loop is bounded by weights.size() as
  // well, so a shorter record leaves fields unfilled rather than being read past its end.
  const std::size_t blocks = b.head[3] == 1 ? 2 : 1;
  for (std::size_t w = 0; w < blocks && w < b.weights.size(); ++w) {
    for (std::size_t k = 0; k < 6; ++k) {
      // Six fields per block: block 0 fills 11 to 16 and block 1 fills 17 to 22 (11 + 6·1 + 5 =
      // 22), which leaves 23 for the total of both.
      field_number(out, static_cast<int>(11 + 6 * w + k), kFormat[k][0], kFormat[k][1],
                   b.weights[w][k]);
    }
  }
  if (blocks == 2) field_number(out, 23, 7, 3, b.w);
}

// The H-section template (with its figure, where it has one) and its two values, or the driven
// pipe's template with its coefficients and the width; the tip coefficient is the sandy formula's.
struct FormulaHead {
  const char* h_template;
  const char* h_figure;  // nullptr: none
  const char* pipe_template;
  bool tip_coefficient;
};

void driven_formula_head(TextWriter& out, const KuihanReport& state, const SikBearing& b,
                         const FormulaHead& head) {
  // Fields 99 and 98 carry different things in the two forms: the record's own two values for the
  // H-section, the fixed coefficients for the pipe. The H-section templates have no field 97 or 0,
  // hence the early return. Fields from 1 upward are common to both and are left to
  // driven_formula.
  if (state.header.pile_type == 2) {
    if (head.h_figure == nullptr) {
      placement_line(out, kSamePage, head.h_template);
    } else {
      placement_line(out, kSamePage, head.h_template, head.h_figure);
    }
    field_number(out, 99, 6, 3, b.h_values[0]);
    field_number(out, 98, 6, 3, b.h_values[1]);
    return;
  }
  placement_line(out, kSamePage, head.pipe_template);
  if (head.tip_coefficient) field_number(out, 99, 3, 0, 300.0);
  field_number(out, 98, 4, 0, 2.0);
  field_line(out, 97, "}・U");
  field_number(out, 0, 6, 3, width(b));
}

// Takes up two field numbers, so the caller goes on at nn + 2: sums at 6 fills 6 and 7, and the
// ultimate value follows in 8.
void sums(TextWriter& out, int nn, int width_, const SikBearing& b) {
  field_number(out, nn, width_, 1, b.sums[0]);
  field_number(out, nn + 1, width_, 1, b.sums[1]);
}

void driven_formula(TextWriter& out, const KuihanReport& state, const SikBearing& b) {
  // Pull-out is tested before kind, so the supporting layer has no influence on it. This branch
  // ends with the ultimate value; safety factor and allowable value follow in pull_out_capacity,
  // after the weight they depend on.
  if (pull_out(b)) {
    driven_formula_head(out, state, b, {"CH_SIJ09.PFM", "CH_SIJ09.PZK", "CW_SIJ09.PFM", false});
    field_number(out, 1, 7, 3, perimeter(b));
    sums(out, 2, 6, b);
    field_number(out, 4, 7, 1, ultimate(b));
  } else if (kind(b) == 0) {
    driven_formula_head(out, state, b, {"CH_SIJ07.PFM", nullptr, "CW_SIJ07.PFM", true});
    // Tip values go out in the order of the template's formula, not of the record: t3, t1, t2, t4.
    field_number(out, 1, 7, 3, tip(b, 3));
    field_number(out, 2, 4, 1, tip(b, 1));
    field_number(out, 3, 4, 1, tip(b, 2));
    field_number(out, 4, 5, 2, tip(b, 4));
    field_number(out, 5, 7, 3, perimeter(b));
    sums(out, 6, 6, b);
    field_number(out, 8, 7, 1, ultimate(b));
    field_number(out, 9, 3, 1, safety(b));
    field_number(out, 10, 7, 1, allowable(b));
  } else {
    driven_formula_head(out, state, b, {"CH_SIJ08.PFM", "CH_SIJ08.PZK", "CW_SIJ08.PFM", false});
    field_number(out, 1, 7, 3, tip(b, 3));
    field_number(out, 2, 7, 3, perimeter(b));
    field_number(out, 3, 7, 3, tip(b, 5));
    sums(out, 4, 6, b);
    field_number(out, 6, 7, 1, ultimate(b));
    field_number(out, 7, 3, 1, safety(b));
    field_number(out, 8, 7, 1, allowable(b));
  }
}

// Whatever the treatment, the last field is t2, the tip result that inner_formula repeats in field
// 3 of CW_SIJ13. A kind outside 1 to 5 gets the template that shows t2 alone.
void inner_tip_treatment(TextWriter& out, const SikBearing& b) {
  switch (kind(b)) {
    case 1:
      placement_line(out, kSamePage, "CW_SIJ14.PFM");
      field_number(out, 0, 4, 1, tip(b, 4));
      field_number(out, 1, 6, 2, tip(b, 3));
      field_number(out, 2, 7, 1, tip(b, 2));
      break;
    case 2:
    case 3:
      placement_line(out, kSamePage, "CW_SIJ15.PFM");
      field_line(out, 0, kind(b) == 2 ? "（先端砂層）" : "（先端砂礫層）");
      // The coefficient is fixed text tied to the layer name in field 0: 150 for sand, 200 for
      // gravelly sand. Both choices must test the same kind.
      field_line(out, 1, kind(b) == 2 ? "150" : "200");
      field_number(out, 2, 4, 1, tip(b, 3));
      field_number(out, 3, 7, 1, tip(b, 2));
      break;
    case 4:
      placement_line(out, kSamePage, "CW_SIJ16.PFM");
      field_number(out, 0, 7, 1, tip(b, 2));
      break;
    case 5:
      placement_line(out, kSamePage, "CW_SIJ17.PFM");
      field_number(out, 0, 6, 1, tip(b, 3));
      field_number(out, 1, 7, 1, tip(b, 2));
      break;
    default:
      placement_line(out, kSamePage, "CW_SIJ72.PFM");
      field_number(out, 0, 7, 1, tip(b, 2));
  }
}

void inner_formula(TextWriter& out, const KuihanReport& state, const SikBearing& b) {
  const bool friction_rule = state.header.friction_rule != 0;
  if (pull_out(b)) {
    placement_line(out, kSamePage, friction_rule ? "CW_SIJ74.PFM" : "CW_SIJ18.PFM");
    field_number(out, 0, 6, 3, width(b));
    field_number(out, 1, 7, 3, perimeter(b));
    sums(out, 2, 6, b);
    field_number(out, 4, 7, 1, ultimate(b));
    return;
  }
  // The push-in formula is put together from three templates in reading order: the general
  // formula, the tip treatment, then the numbers. The friction rule changes the first of them, not
  // the fields filled afterwards.
  placement_line(out, kSamePage, friction_rule ? "CW_SIJ73.PFM" : "CW_SIJ12.PFM");
  inner_tip_treatment(out, b);
  placement_line(out, kSamePage, "CW_SIJ13.PFM");
  field_number(out, 0, 6, 3, width(b));
  field_number(out, 1, 7, 3, tip(b, 1));
  field_number(out, 2, 7, 3, perimeter(b));
  field_number(out, 3, 7, 1, tip(b, 2));
  sums(out, 4, 6, b);
  field_number(out, 6, 7, 1, ultimate(b));
  field_number(out, 7, 3, 1, safety(b));
  field_number(out, 8, 7, 1, allowable(b));
}

// The embedded pile's formula with its weight page inside.
void embedded_formula(TextWriter& out, const SikBearing& b) {
  // W is a term of this formula, added for pull-out and subtracted for push-in. weight_page
  // therefore stands between the formula in symbols and the formula in numbers, and
  // write_bearing_pile must not call it again for this group.
  if (pull_out(b)) {
    placement_line(out, kSamePage, "CW_SIJ22.PFM");
    // Field 99 closes the bracket of the formula; a slipping pile gets the additional term Στi・Li
    // there.
    field_line(out, 99, slip(b) ? "+ Στi・Li )・ψ + W" : ")・ψ + W");
    field_number(out, 0, 6, 3, width(b));
    field_number(out, 1, 7, 3, perimeter(b));
    weight_page(out, b);
    // Has to be placed after weight_page, because the fields below belong to this template and
    // reuse numbers such as 11 that the weight template has too.
    placement_line(out, kSamePage, "CW_SIJ54.PFM");
    field_number(out, 1, 7, 3, perimeter(b));
    field_number(out, 7, 7, 3, weight(b));
    sums(out, 8, 8, b);
    field_number(out, 10, 7, 1, allowable(b));
    field_number(out, 11, 3, 1, safety(b));
    return;
  }
  placement_line(out, kSamePage, "CW_SIJ21.PFM");
  field_line(out, 99, slip(b) ? "+Στi・Li )・ψ} - W" : ")・ψ} - W");
  field_number(out, 0, 6, 3, width(b));
  field_number(out, 1, 7, 3, tip(b, 3));
  field_number(out, 2, 7, 3, perimeter(b));
  weight_page(out, b);
  placement_line(out, kSamePage, "CW_SIJ53.PFM");
  field_number(out, 1, 7, 3, tip(b, 3));
  field_number(out, 2, 7, 3, perimeter(b));
  field_number(out, 8, 7, 3, weight(b));
  field_number(out, 9, 5, 3, tip(b, 1));
  field_number(out, 10, 5, 1, tip(b, 2));
  sums(out, 11, 8, b);
  field_number(out, 13, 7, 1, allowable(b));
  field_number(out, 14, 3, 1, safety(b));
}

// Completes the pull-out pages of driven and inner piles. Embedded piles skip it, as their formula
// already shows allowable value and safety factor.
void pull_out_capacity(TextWriter& out, const SikBearing& b) {
  placement_line(out, kSamePage, "CW_SIJ52.PFM");
  field_number(out, 4, 7, 1, ultimate(b));
  field_number(out, 10, 7, 3, weight(b));
  field_number(out, 11, 3, 1, safety(b));
  field_number(out, 12, 6, 1, allowable(b));
}

// Ra against |N| (pull-out) or |N| + W (push-in).
void write_bearing_verdict(TextWriter& out, const SikBearing& b) {
  const double ra = allowable(b);
  const double n = std::fabs(b.last[5]);
  // N is compared by its size, so its sign does not matter. With Ra = 1000, N = -900 and W = 120 a
  // pull-out pile passes at 900, while a push-in pile has 900 + 120 = 1020 and fails.
  const bool pulled = b.head[0] == 1;
  placement_line(out, kSamePage, pulled ? "CW_SIJ10.PFM" : "CW_SIJ24.PFM");
  field_number(out, 0, 7, 1, ra);
  field_number(out, 1, 8, 3, n);
  // Sign and verdict take the next two free fields: 2 and 3 for pull-out, 4 and 5 for push-in,
  // where W and the sum come in between.
  int nn = 2;
  double load = n;
  if (!pulled) {
    field_number(out, 2, 7, 3, weight(b));
    load = n + weight(b);
    field_number(out, 3, 8, 3, load);
    nn = 4;
  }
  // A load equal to Ra passes. The comparison uses the unrounded values, not the printed ones.
  const bool pass = load <= ra;
  const Verdict v = check_verdict(pass, Bound::lower);
  field_line(out, nn, v.sign + " ");
  field_line(out, nn + 1, pass ? v.verdict + "    " : v.verdict + "   ");
}

void write_bearing_pile(TextWriter& out, const KuihanReport& state, Group group,
                        const SikBearing& b, int c, int p) {
  pile_heading(out, group, b, c, p);
  layer_table(out, state, group, b);
  if (group == Group::embedded) {
    embedded_formula(out, b);
  } else {
    if (group == Group::driven) {
      driven_formula(out, state, b);
    } else {
      inner_formula(out, state, b);
    }
    // The weight comes before the pull-out capacity, which uses it in its field 10.
    weight_page(out, b);
    if (pull_out(b)) pull_out_capacity(out, b);
  }
  write_bearing_verdict(out, b);
}

}  // namespace

void write_bearing_case(TextWriter& out, KuihanReport& state, const std::vector<SikBearing>& piles,
                        int c) {
  const Group group = group_of(state.header.driving_method);
  // Returns before the chapter head, so neither a page nor a chapter number is used up.
  if (group == Group::none) return;
  if (c == 0) chapter_head(out, state, group, piles);
  for (std::size_t p = 0; p < piles.size(); ++p) {
    write_bearing_pile(out, state, group, piles[p], c, static_cast<int>(p));
  }
}

void write_bearing_chapter(TextReader& in, KuihanReport& state) {
  TextWriter out;
  out.create_or_fatal("KUIH4000.PDT");
  title_line(out, "支持力の検討");
  run_line(out, state.run_info);
  const bool driven = state.header.driving_method == 1;
  for (int c = 0; c < state.counts.cases; ++c) {
    auto piles = allocate_record<std::vector<SikBearing>>(kBearingText);
    piles->resize(static_cast<std::size_t>(state.counts.piles));
    // The whole case is read before a page is written, because the chapter head needs to know
    // whether any pile slips. Reading also goes on when the method has no pages, which moves the
    // reader past the bearing section.
    for (SikBearing& b : *piles) read_bearing_data(in, driven, b);
    write_bearing_case(out, state, *piles, c);
  }
  out.close();
}
