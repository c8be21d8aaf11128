/*
 * Writes the limit-state check of the joint between piles and footing, together with the fixed
 * drawing it shows. write_footing_chapter_gkt returns at once when no check is switched on;
 * otherwise it writes the design conditions for all cases and then, case by case, the checks of
 * each pile. The conditions run from loads through factored design values and their summary to the
 * dimensions, where draw_gkt_zu makes the figure file. Blocks that must stay together announce
 * their line count through keep_lines before their first line, so a change to what they place has
 * to change the count too.
 */
#include "pages_joint_gkt.h"

#include <cmath>

#include "check_pages.h"
#include "figure.h"
#include "page_data.h"

namespace {

constexpr double kShown = 0.0001;  // a smaller value is no load

// Indexed by load component, both for the footing loads and for the loads at a pile head, so the
// order has to follow the record's.
const char* const kComponentLabels[10] = {
    "土圧(H)・水圧,矢板反力", "土圧(V),棚重量",         "上載荷重",
    "地震時慣性力・動水圧",   "その他外力(H) 偶発荷重", "その他外力(V) 偶発荷重",
    "その他外力(H) 変動荷重", "その他外力(V) 変動荷重", "その他外力(H) 永久荷重",
    "その他外力(V) 永久荷重"};

// Two names, so the case index must stay below 2.
const char* const kCaseNames[2] = {"常  時", "地震時"};

// Page lines of the templates the counted blocks place.
constexpr int kSummaryHeadLines = 4;  // GKT_SYO1

// Works on the size of the value: -0.5 is a load, 0.00005 is not, and exactly 0.0001 still is.
bool shown(double v) {
  return std::fabs(v) >= kShown;
}

// A load row's value, or the dashes of no load.
void load_value(TextWriter& out, int nn, int width, double v) {
  // Needed because a row appears as soon as one of its four values counts; the others may be zero.
  field_number_or_dash(out, nn, !shown(v), 5, width, 3, v);
}

// Decides both the line count and the rows written in write_gkt_loads. If the two used different
// tests, the count would no longer match the page.
bool row_shown(const std::array<double, 4>& load) {
  for (double v : load) {
    if (shown(v)) return true;
  }
  return false;
}

int cases(const KuihanReport& state) {
  return state.counts.cases;
}

const SikJointLsdCase& case_of(const SikJointLsd& kkg, int c) {
  // at() throws when the report counts more cases than the joint record holds.
  return kkg.cases.at(static_cast<std::size_t>(c));
}

void write_gkt_loads(TextWriter& out, const KuihanReport& state, const SikJointLsd& kkg) {
  int keep = 0;
  for (int c = 0; c < cases(state); ++c) {
    for (const auto& load : case_of(kkg, c).loads) keep += row_shown(load) ? 1 : 0;
    // Case 0 has four lines besides its rows: heading, blank, table head and closing blank. A
    // later case has just the last two. Nine rows in one case give 9 + 4 = 13; a second case with
    // nine more brings it to 13 + 9 + 2 = 24.
    keep += c == 0 ? 4 : 2;
  }
  keep_lines(out, keep);
  heading_line(out, 2, "フーチングに作用する各荷重及びモーメント");
  placement_line(out, kSamePage, "BLANK00.PFM");
  for (int c = 0; c < cases(state); ++c) {
    placement_line(out, kSamePage, "GKT_VHM1.PFM");
    field_line(out, 99, format(" [%s]", kCaseNames[c]));
    const auto& loads = case_of(kkg, c).loads;
    for (std::size_t k = 0; k < loads.size(); ++k) {
      if (!row_shown(loads[k])) continue;
      placement_line(out, kSamePage, "GKT_VHM2.PFM");
      field_line(out, 0, kComponentLabels[k]);
      load_value(out, 1, 10, loads[k][0]);
      load_value(out, 2, 10, loads[k][1]);
      load_value(out, 3, 12, loads[k][2]);
      load_value(out, 4, 12, loads[k][3]);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

// kind 0 V, 1 H, 2 M.
void write_gkt_design_values(TextWriter& out, const KuihanReport& state, const SikJointLsd& kkg,
                             int kind) {
  static const char* const kHeadings[3] = {"軸方向力の設計用値", "水平力の設計用値",
                                           "モーメントの設計用値"};
  static const char* const kValue[3] = {"   Vi (kN)", "   Hi (kN)", "   Mi (kN･m)"};
  static const char* const kFactored[3] = {"Vi x γ$Sf$Z", "Hi x γ$Sf$Z", "Mi x γ$Sf$Z"};
  const auto k = static_cast<std::size_t>(kind);
  for (int c = 0; c < cases(state); ++c) {
    const auto& piles = case_of(kkg, c).piles;
    int rows = 0;
    for (const JointCheckRow& p : piles) {
      // Must be the same test as the one that skips rows below. Two piles with nine loads each
      // give 18 + 3·2 + 2 = 26 lines in case 0; without any load the sums still remain, 0 + 6 + 2
      // = 8.
      for (const auto& head : p.head) rows += shown(head[k]) ? 1 : 0;
    }
    // Per pile its head, rows, sum and blank; case 0 also the heading and its blank.
    keep_lines(out, rows + 3 * static_cast<int>(piles.size()) + (c == 0 ? 2 : 0));
    if (c == 0) {
      heading_line(out, 2, kHeadings[k]);
      placement_line(out, kSamePage, "BLANK00.PFM");
    }
    for (std::size_t i = 0; i < piles.size(); ++i) {
      const JointCheckRow& p = piles[i];
      placement_line(out, kSamePage, "GKT_VHMA.PFM");
      field_line(out, 99, format(" [%s]", kCaseNames[c]));
      field_line(out, 0, kValue[k]);
      field_line(out, 1, kFactored[k]);
      for (std::size_t m = 0; m < p.head.size(); ++m) {
        const double value = p.head[m][k];
        if (!shown(value)) continue;
        const double factor = p.factors[m][k];
        placement_line(out, kSamePage, "GKT_VHMB.PFM");
        field_line(out, 0, kComponentLabels[m]);
        field_number(out, 1, 12, 3, value);
        field_number(out, 2, 10, 2, factor);
        // The product is formed from the unrounded values, so it can differ in the last digit from
        // the product of the printed ones.
        field_number(out, 3, 12, 3, value * factor);
      }
      placement_line(out, kSamePage, "GKT_VHMC.PFM");
      field_line(out, 0, format("  杭No.P%d  ( 合  計 )", static_cast<int>(i) + 1));
      // The design value comes from the record and is not summed from the rows above, so loads too
      // small to be shown do not get lost by being skipped here.
      field_number(out, 1, 12, 3, p.design[k]);
      placement_line(out, kSamePage, "BLANK00.PFM");
    }
  }
}

void write_gkt_summary(TextWriter& out, const KuihanReport& state, const SikJointLsd& kkg) {
  const int n = state.counts.piles;
  // Heading and blank, then per case its head, the piles and the blank.
  keep_lines(out, 2 + cases(state) * (kSummaryHeadLines + n + 1));
  heading_line(out, 2, "設計用値のまとめ");
  placement_line(out, kSamePage, "BLANK00.PFM");
  for (int c = 0; c < cases(state); ++c) {
    placement_line(out, kSamePage, "GKT_SYO1.PFM");
    field_line(out, 99, kCaseNames[c]);
    const auto& piles = case_of(kkg, c).piles;
    for (std::size_t i = 0; i < piles.size(); ++i) {
      const JointCheckRow& p = piles[i];
      placement_line(out, kSamePage, "GKT_SYO2.PFM");
      field_line(out, 0, format("P%d", static_cast<int>(i) + 1));
      // The columns run H, V, M while the record runs V, H, M, hence index 1 before 0. The forces
      // in fields 4 to 6 follow the same order.
      field_number(out, 1, 8, 3, p.design[1]);
      field_number(out, 2, 8, 3, p.design[0]);
      field_number(out, 3, 10, 3, p.design[2]);
      field_number(out, 4, 8, 3, p.forces[1]);
      field_number(out, 5, 8, 3, p.forces[0]);
      field_number(out, 6, 10, 3, p.forces[2]);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

void write_gkt_dimensions(TextWriter& out, const SikJointLsd& kkg) {
  // Heading, blank, head, the piles and the blank: the drawing between them places no line.
  keep_lines(out, static_cast<int>(kkg.piles.size()) + 4);
  heading_line(out, 2, "各種寸法");
  placement_line(out, kSamePage, "BLANK00.PFM");
  // Creates the file that the next line names. The drawing is the same for every job; the actual
  // dimensions stand in the table below it.
  draw_gkt_zu();
  figure_line(out, kSamePage, "GKT_ZU.PZK");
  placement_line(out, kSamePage, "GKT_SNP1.PFM");
  for (std::size_t i = 0; i < kkg.piles.size(); ++i) {
    const auto& ksp = kkg.piles[i];  // D, l, d, p, d', p'
    placement_line(out, kSamePage, "GKT_SNP2.PFM");
    field_line(out, 0, format(" P%d ", static_cast<int>(i) + 1));
    // Lengths are multiplied by 1000, so a D of 0.8 prints as 800. The values p and p' are printed
    // unscaled with six decimals.
    field_number(out, 1, 8, 0, ksp[0] * 1000.0);
    field_number(out, 2, 8, 0, ksp[1] * 1000.0);
    field_number(out, 3, 8, 0, ksp[2] * 1000.0);
    field_number(out, 4, 8, 6, ksp[3]);
    field_number(out, 5, 8, 0, ksp[4] * 1000.0);
    field_number(out, 6, 8, 6, ksp[5]);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void write_gkt_conditions(TextWriter& out, const KuihanReport& state, const SikJointLsd& kkg) {
  heading_line(out, 1, "設計条件");
  placement_line(out, kNewPage, "BLANK00.PFM");
  write_gkt_loads(out, state, kkg);
  // Three passes give all cases of V, then of H, then of M.
  for (int kind = 0; kind < 3; ++kind) write_gkt_design_values(out, state, kkg, kind);
  write_gkt_summary(out, state, kkg);
  write_gkt_dimensions(out, kkg);
}

// The check's number n, which every check shown advances.
void check_number(TextWriter& out, int& n) {
  // Switched-off checks leave no gap: with switches 1, 0, 1, 0 the two checks shown are numbered 1
  // and 2.
  field_line(out, 99, format("  %d)", n++));
}

// Prints the results held in the record; what is decided here is which checks appear and whether
// they pass. Each check uses its own member factor, gb[0] to gb[3], and puts sign and verdict in
// fields 20 and 21.
void write_gkt_checks(TextWriter& out, const KuihanReport& state, const SikJointLsd& kkg, int c) {
  const SikJointLsdCase& lc = case_of(kkg, c);
  const double fck = state.header.sigma_ck;
  const auto& gb = kkg.member_factors;
  for (std::size_t i = 0; i < lc.piles.size(); ++i) {
    const JointCheckRow& p = lc.piles[i];
    if (i == 0) {
      heading_line(out, 1, kCaseNames[c]);
      placement_line(out, kNewPage, "BLANK00.PFM");
    }
    // The first pile continues on the page that the blank under the case heading opened; each
    // later one starts its own.
    placement_line(out, i == 0 ? kSamePage : kNewPage, "CW_GKT02.PFM");
    field_line(out, 0, format("   [第%2d列]", static_cast<int>(i) + 1));
    const double d = p.geometry[0], edge = p.geometry[1], l = p.geometry[2], dia = p.geometry[3];
    // Starts again for every pile, so a check can have different numbers on different piles.
    int n = 1;
    if (kkg.switches[0] == 1) {
      placement_line(out, kSamePage, "CW_GKT03.PFM");
      check_number(out, n);
      field_number(out, 1, 5, 2, d);
      field_number(out, 2, 5, 2, p.betas[0]);
      field_number(out, 3, 8, 6, p.geometry[4]);
      field_number(out, 4, 5, 2, p.betas[1]);
      field_number(out, 5, 5, 2, dia);
      field_number(out, 6, 8, 4, p.strengths[0]);
      field_number(out, 7, 5, 2, p.betas[2]);
      field_number(out, 8, 5, 1, fck);
      field_number(out, 9, 5, 2, kkg.gamma_c);
      field_number(out, 10, 6, 1, p.strengths[2]);
      field_number(out, 11, 6, 1, p.strengths[3]);
      field_number(out, 12, 8, 4, p.strengths[1]);
      field_number(out, 13, 5, 2, gb[0]);
      field_number(out, 14, 8, 1, p.punching[0]);
      field_number(out, 15, 5, 2, lc.gamma_i);
      field_number(out, 16, 8, 3, p.forces[0]);
      field_number(out, 17, 5, 2, p.punching[1]);
      // The verdict takes the unrounded ratio: 1.004 prints as 1.00 and is still OUT.
      verdict(out, 20, p.punching[1], 1.0);
    }
    if (kkg.switches[1] == 1) {
      placement_line(out, kSamePage, "CW_GKT04.PFM");
      check_number(out, n);
      field_number(out, 1, 5, 2, dia);
      field_number(out, 2, 8, 4, p.strengths[0]);
      field_number(out, 3, 5, 1, fck);
      // Written between fields 3 and 4 although it is number 9; a line carries its own field
      // number, so the order of writing does not place it.
      field_number(out, 9, 5, 2, kkg.gamma_c);
      field_number(out, 4, 6, 1, p.anchorage[0]);
      field_number(out, 5, 8, 3, p.forces[0]);
      field_number(out, 6, 5, 2, gb[1]);
      field_number(out, 7, 6, 3, p.anchorage[1]);
      field_number(out, 8, 6, 3, l);
      // Required length against the length l that is there: a requirement of 0.1 with l = 0.1
      // passes.
      verdict(out, 20, p.anchorage[1], l);
    }
    if (kkg.switches[2] == 1) {
      placement_line(out, kSamePage, "CW_GKT05.PFM", "CW_GKT05.PZK");
      check_number(out, n);
      field_number(out, 0, 5, 1, fck);
      field_number(out, 1, 5, 2, kkg.gamma_c);
      // Scaled by 0.001 for print, so 9000 appears as 9.0.
      field_number(out, 2, 6, 1, p.moment[0] * 0.001);
      field_number(out, 3, 10, 3, p.forces[2]);
      field_number(out, 4, 5, 2, dia);
      field_number(out, 5, 5, 2, gb[2]);
      field_number(out, 6, 5, 2, lc.gamma_i);
      field_number(out, 7, 6, 3, p.moment[1]);
      field_number(out, 8, 6, 3, l);
      verdict(out, 20, p.moment[1], l);
    }
    // Besides the switch the pile itself must be marked as standing at the footing edge. When this
    // is the one check switched on, the remaining piles still get their page, with the pile's
    // heading and no check.
    if (kkg.switches[3] == 1 && p.condition[1] == 1) {
      placement_line(out, kSamePage, "CW_GKT06.PFM");
      check_number(out, n);
      field_number(out, 0, 5, 1, fck);
      field_number(out, 1, 5, 2, kkg.gamma_c);
      field_number(out, 2, 6, 1, p.strengths[2]);
      field_number(out, 3, 6, 1, p.strengths[3]);
      field_number(out, 4, 8, 3, p.forces[1]);
      field_number(out, 5, 5, 2, edge);
      field_number(out, 6, 6, 2, l);
      field_number(out, 7, 5, 2, dia);
      field_number(out, 8, 6, 2, p.horizontal[0]);
      field_number(out, 9, 5, 2, gb[3]);
      field_number(out, 10, 6, 1, p.horizontal[1]);
      verdict(out, 20, p.horizontal[0], p.horizontal[1]);
    }
  }
}

}  // namespace

void write_footing_chapter_gkt(KuihanReport& state, const SikJointLsd& kkg) {
  bool any = false;
  // Tests for exactly 1, as the checks themselves do. Without a switch the return comes before
  // anything is created, so there is no page file, no drawing and no chapter number used.
  for (int s : kkg.switches) any = any || s == 1;
  if (!any) return;
  TextWriter out;
  out.create_or_fatal("KUIH6000.PDT");
  title_line(out, "杭とﾌｰﾁﾝｸﾞの結合計算");
  run_line(out, state.run_info);
  heading_line(out, 0, "杭とフーチングの結合計算");
  placement_line(out, kNewPage, "CW_GKT00.PFM", "CW_GKT00.PZK");
  ++state.chapter_counter;
  placement_line(out, kSamePage, "CW_GKT01.PFM");
  write_gkt_conditions(out, state, kkg);
  for (int c = 0; c < cases(state); ++c) write_gkt_checks(out, state, kkg, c);
  // Has to be the last line of the file, after the checks of all cases.
  end_marker(out);
  out.close();
}

// Draws with constants. y grows downward, and the figure is symmetric about x = 1900, so the two x
// values of a mirrored pair add up to 3800, as 1400 and 2400 do. A point moved on one side needs
// its partner moved as well.
void draw_gkt_zu() {
  page_figure fig;
  fig.create("GKT_ZU.PZK");
  // The title and the line after it must precede all drawing commands.
  fig.write("GKT_ZU.PZK  杭の定型図面\n");
  fig.write("46  25\n");
  const auto lines = [&](std::initializer_list<std::array<int, 4>> list, int type, int pen) {
    for (const auto& l : list) fig.line(l[0], l[1], l[2], l[3], type, pen);
  };
  const auto arrow = [&](int x1, int y1, int x2, int y2) {
    fig.arrow(x1, y1, x2, y2, 30, 20, 2, Operand::bare);
  };
  const auto text = [&](int x, int y, const char* t) {
    fig.text(x, y, 80, 80, 0, 2, t, Operand::wide);
  };
  // The edges of the footing and the pile in it. The lower edge at y = 1750 is broken at 1400 to
  // 1430 and 2370 to 2400, where the pile's two walls pass through.
  lines({{900, 750, 2900, 750},    {900, 1750, 1400, 1750},  {1430, 1750, 2370, 1750},
         {2400, 1750, 2900, 1750}, {1400, 1850, 1400, 1050}, {1400, 1050, 1430, 1050},
         {1430, 1050, 1430, 1850}, {1400, 1150, 1370, 1150}, {1370, 1150, 1370, 1250},
         {1370, 1250, 1400, 1250}, {1400, 1350, 1370, 1350}, {1370, 1350, 1370, 1450},
         {1370, 1450, 1400, 1450}, {2400, 1150, 2430, 1150}, {2430, 1150, 2430, 1250},
         {2430, 1250, 2400, 1250}, {2400, 1350, 2430, 1350}, {2430, 1350, 2430, 1450},
         {2430, 1450, 2400, 1450}, {2400, 1850, 2400, 1050}, {2400, 1050, 2370, 1050},
         {2370, 1050, 2370, 1850}},
        0, 2);
  lines({{900, 700, 900, 1800}, {2900, 700, 2900, 1800}, {1350, 1850, 2450, 1850}}, 3, 2);
  // The slanted lines run 300 across and 300 down, which makes them 45°. At half depth, y = 900,
  // the left one is at x = 1250, and that is where the design section drawn next begins.
  lines({{1100, 750, 1400, 1050},
         {1400, 1050, 1100, 1050},
         {2700, 750, 2400, 1050},
         {2400, 1050, 2700, 1050}},
        1, 2);
  lines({{1250, 900, 2550, 900}}, 0, 4);
  // The same construction below: from (1400, 1450) the line reaches x = 1250 at y = 1600, the
  // level of the lower design section.
  lines({{1400, 1450, 1100, 1750},
         {1400, 1450, 1100, 1450},
         {2400, 1450, 2700, 1750},
         {2400, 1450, 2700, 1450}},
        1, 2);
  lines({{1250, 1600, 2550, 1600}}, 0, 4);
  // The upper design section.
  lines({{1250, 300, 1250, 850}, {2550, 300, 2550, 850}}, 0, 2);
  arrow(1250, 350, 2550, 350);
  text(1750, 350, "設計断面");
  lines({{1400, 1000, 1400, 500}, {2400, 1000, 2400, 500}}, 0, 2);
  // The three arrows split the section from 1250 to 2550 into 150 + 1000 + 150, that is d/2, D and
  // d/2, with d drawn as 300.
  arrow(1250, 550, 1400, 550);
  arrow(1400, 550, 2400, 550);
  arrow(2400, 550, 2550, 550);
  text(1275, 550, "d/2");
  text(1900, 550, "D");
  text(2425, 550, "d/2");
  // The lower design section.
  lines({{1250, 1650, 1250, 2200}, {2550, 1650, 2550, 2200}}, 0, 2);
  arrow(1250, 2150, 2550, 2150);
  text(1750, 2250, "設計断面");
  lines({{1400, 1900, 1400, 2000}, {2400, 1900, 2400, 2000}}, 0, 2);
  arrow(1250, 1950, 1400, 1950);
  arrow(1400, 1950, 2400, 1950);
  arrow(2400, 1950, 2550, 1950);
  text(1275, 2100, "d'/2");
  text(1900, 2100, "D");
  text(2400, 2100, "d'/2");
  // The dimensions on the right.
  lines({{2950, 750, 3350, 750}, {2750, 1050, 3350, 1050}, {2950, 1750, 3350, 1750}}, 0, 2);
  // d and l share the end at y = 1050, the pile head, so both arrows have to move with it.
  arrow(3300, 750, 3300, 1050);
  arrow(3300, 1050, 3300, 1750);
  text(3325, 950, "d");
  text(3325, 1450, "l");
  lines({{2600, 900, 3150, 900}}, 0, 2);
  arrow(3100, 750, 3100, 900);
  text(3125, 875, "d/2");
  // The dimensions on the left.
  lines({{450, 1450, 1050, 1450}, {450, 1750, 850, 1750}}, 0, 2);
  arrow(500, 1450, 500, 1750);
  text(400, 1650, "d'");
  lines({{750, 1600, 1200, 1600}}, 0, 2);
  // d'/2 is half of the d' arrow beside it: 150 of the 300 between 1450 and 1750.
  arrow(800, 1600, 800, 1750);
  text(600, 1725, "d'/2");
  // The four 45° arcs.
  static const int kArcs[4][8] = {{1300, 950, 1400, 1050, 1250, 1050, 1100, 1050},
                                  {1250, 1450, 1400, 1450, 1300, 1550, 1100, 1550},
                                  {2550, 1050, 2400, 1050, 2500, 950, 2600, 1050},
                                  {2500, 1550, 2400, 1450, 2550, 1450, 2600, 1550}};
  for (const auto& a : kArcs) {
    // The second point is the corner of the angle, the first and third lie on its two sides. All
    // four rows turn counterclockwise on the page, which is why the slanted side comes first in
    // some and second in others. The last two numbers of a row place the label.
    fig.arc(a[0], a[1], a[2], a[3], a[4], a[5], 2);
    text(a[6], a[7], "45°");
  }
  fig.close();
}
