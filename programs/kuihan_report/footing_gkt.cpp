/*
 * Prints the limit-state pile-to-footing joint chapter as template placements and numbered fields
 * in KUIH6000.PDT, from results already held in SikJointLsd. The chapter writer tests the check
 * switches, opens the file and passes one TextWriter down through the conditions pages and then
 * the check pages, so call order is page order. Cases and piles are matched by position, and
 * state.counts has to agree with the sizes of the record's vectors. Sections reserve their height
 * with keep_lines before writing, so a reserved count and the lines written after it must change
 * together. The fixed drawing goes to its own file, which the dimensions section refers to by
 * name.
 */
#include "footing_gkt.h"

#include <cmath>

#include "check_pages.h"
#include "report/figure.h"
#include "report/page_data.h"

namespace {

// One threshold decides both which rows are counted for keep_lines and which are written. It lies
// below the printed precision: 0.0003 passes and still appears as 0.000 in a %10.3f field, while
// 0.00005 counts as absent.
constexpr double kShown = 0.0001;

// The index is the component's position in the loads, head and factors arrays of the record, so
// reordering the labels without the record would put values under the wrong name.
const char* const kComponentLabels[10] = {
    "土圧(H)・水圧,矢板反力", "土圧(V),棚重量",         "上載荷重",
    "地震時慣性力・動水圧",   "その他外力(H) 偶発荷重", "その他外力(V) 偶発荷重",
    "その他外力(H) 変動荷重", "その他外力(V) 変動荷重", "その他外力(H) 永久荷重",
    "その他外力(V) 永久荷重"};

// The name depends on position alone: case 0 is the normal case and any other index is printed as
// the seismic one.
const char* case_label(int c) {
  return c == 0 ? "常  時" : "地震時";
}

// The magnitude is compared, so negative loads count as well. A NaN fails the comparison and is
// treated as absent.
bool shown(double v) {
  return std::fabs(v) >= kShown;
}

// A value of the load table, or the dash where it is below 0.0001.
void load_value(TextWriter& out, int nn, const char* spelling, double v) {
  if (shown(v)) {
    field_spelled(out, nn, spelling, v);
  } else {
    field_dash(out, nn, 5);
  }
}

// Works in two passes. The first collects, per case, the indices of the components that have
// something to show; the second writes exactly those, because the height must be known before the
// heading goes out.
void write_gkt_loads(TextWriter& out, const KuihanReport& state, const SikJointLsd& j) {
  std::vector<std::vector<int>> rows(static_cast<std::size_t>(state.counts.cases));
  for (int c = 0; c < state.counts.cases; ++c) {
    const auto& loads = j.cases[static_cast<std::size_t>(c)].loads;
    for (int k = 0; k < 10; ++k) {
      const auto& l = loads[static_cast<std::size_t>(k)];
      // One value at the threshold is enough to keep the component; its other values then appear
      // as dashes through load_value.
      if (shown(l[0]) || shown(l[1]) || shown(l[2]) || shown(l[3])) {
        rows[static_cast<std::size_t>(c)].push_back(k);
      }
    }
  }
  // The 4 is two lines for the heading and its blank plus two for the first case's table head and
  // closing blank. Nine components give 9 + 4 = 13. Reading rows[0] requires at least one case.
  int keep = static_cast<int>(rows[0].size()) + 4;
  // A second case adds its rows, a table head and a closing blank but no heading: nine rows in
  // both cases make 13 + 9 + 2 = 24.
  if (rows.size() == 2) keep += static_cast<int>(rows[1].size()) + 2;
  keep_lines(out, keep);
  heading_line(out, 2, "フーチングに作用する各荷重及びモーメント");
  placement_line(out, kSamePage, "BLANK00.PFM");
  for (std::size_t c = 0; c < rows.size(); ++c) {
    placement_line(out, kSamePage, "GKT_VHM1.PFM");
    field_line(out, 99, format(" [%s]", case_label(static_cast<int>(c))));
    for (int k : rows[c]) {
      const auto& l = j.cases[c].loads[static_cast<std::size_t>(k)];
      placement_line(out, kSamePage, "GKT_VHM2.PFM");
      field_line(out, 0, kComponentLabels[k]);
      load_value(out, 1, "%10.3f", l[0]);
      load_value(out, 2, "%10.3f", l[1]);
      load_value(out, 3, "%12.3f", l[2]);
      load_value(out, 4, "%12.3f", l[3]);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

// kind 0: V, 1: H, 2: M.
void write_gkt_design_values(TextWriter& out, const KuihanReport& state, const SikJointLsd& j,
                             int kind) {
  // Both tables are indexed by kind, so their order has to stay V, H, M like the values in the
  // record.
  static const char* const kHeadings[3] = {"軸方向力の設計用値", "水平力の設計用値",
                                           "モーメントの設計用値"};
  static const char* const kColumns[3][2] = {
      {"  Vi (kN)", "Vi x γ$Sf$Z"}, {"  Hi (kN)", "Hi x γ$Sf$Z"}, {"  Mi (kN･m)", "Mi x γ$Sf$Z"}};
  // The same index picks the force in head, factors and design; those three arrays share one
  // order.
  const auto k = static_cast<std::size_t>(kind);
  for (int c = 0; c < state.counts.cases; ++c) {
    const auto& piles = j.cases[static_cast<std::size_t>(c)].piles;
    // Counts the component rows of the whole case over its piles, with the same test that later
    // skips rows.
    int values = 0;
    for (const SikJointLsdPile& p : piles) {
      for (const auto& h : p.head) values += shown(h[k]) ? 1 : 0;
    }
    // Each pile places its head, its rows, its total and a blank line.
    const int lines = values + 3 * static_cast<int>(piles.size());
    // The first case reserves two more lines for the heading and its blank. Two piles with nine
    // rows each need 18 + 3 * 2 + 2 = 26 lines; a second case of the same size needs 24.
    keep_lines(out, c == 0 ? lines + 2 : lines);
    if (c == 0) {
      heading_line(out, 2, kHeadings[kind]);
      placement_line(out, kSamePage, "BLANK00.PFM");
    }
    for (std::size_t i = 0; i < piles.size(); ++i) {
      const SikJointLsdPile& p = piles[i];
      placement_line(out, kSamePage, "GKT_VHMA.PFM");
      field_line(out, 99, format(" [%s]", case_label(c)));
      field_line(out, 0, kColumns[kind][0]);
      field_line(out, 1, kColumns[kind][1]);
      for (std::size_t m = 0; m < p.head.size(); ++m) {
        const double v = p.head[m][k];
        // Must stay the same test as in the count above, otherwise the block would be longer or
        // shorter than the height reserved for it.
        if (!shown(v)) continue;
        placement_line(out, kSamePage, "GKT_VHMB.PFM");
        field_line(out, 0, kComponentLabels[m]);
        field_spelled(out, 1, "%12.3f", v);
        field_spelled(out, 2, "%10.2f", p.factors[m][k]);
        // The factored value is formed here from the unrounded numbers: 12.5 with factor 1.1
        // prints as 13.750.
        field_spelled(out, 3, "%12.3f", v * p.factors[m][k]);
      }
      placement_line(out, kSamePage, "GKT_VHMC.PFM");
      field_line(out, 0, format("  杭No.P%d  ( 合  計 )", static_cast<int>(i) + 1));
      // The total is the record's design value, not a sum of the rows above. Components skipped as
      // too small therefore do not alter it, and a record whose total differs from its rows is
      // printed as it stands.
      field_spelled(out, 1, "%12.3f", p.design[k]);
      placement_line(out, kSamePage, "BLANK00.PFM");
    }
  }
}

// Puts the design values and the forces of the record side by side, one row per pile, so they can
// be compared without going back to the component tables.
void write_gkt_summary(TextWriter& out, const KuihanReport& state, const SikJointLsd& j) {
  constexpr int kHeadLines = 4;  // GKT_SYO1
  const int n = state.counts.piles;
  // Two lines for heading and blank, then per case the four-line head, one row per pile and a
  // closing blank. One case with two piles gives 2 + 1 * (4 + 2 + 1) = 9. The height uses
  // counts.piles while the rows follow the record, so the two must match.
  keep_lines(out, 2 + state.counts.cases * (kHeadLines + n + 1));
  heading_line(out, 2, "設計用値のまとめ");
  placement_line(out, kSamePage, "BLANK00.PFM");
  for (int c = 0; c < state.counts.cases; ++c) {
    placement_line(out, kSamePage, "GKT_SYO1.PFM");
    field_line(out, 99, case_label(c));
    const auto& piles = j.cases[static_cast<std::size_t>(c)].piles;
    for (std::size_t i = 0; i < piles.size(); ++i) {
      const SikJointLsdPile& p = piles[i];
      placement_line(out, kSamePage, "GKT_SYO2.PFM");
      field_line(out, 0, format("P%d", static_cast<int>(i) + 1));
      // The columns run H, V, M although the record stores V, H, M, hence the index order 1, 0, 2
      // here and again for the forces below.
      field_spelled(out, 1, "%8.3f", p.design[1]);
      field_spelled(out, 2, "%8.3f", p.design[0]);
      field_spelled(out, 3, "%10.3f", p.design[2]);
      field_spelled(out, 4, "%8.3f", p.forces[1]);
      field_spelled(out, 5, "%8.3f", p.forces[0]);
      field_spelled(out, 6, "%10.3f", p.forces[2]);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

// Takes its piles from the joint record itself rather than from a case, since these dimensions are
// held once per pile.
void write_gkt_dimensions(TextWriter& out, const SikJointLsd& j) {
  const int n = static_cast<int>(j.piles.size());
  // The drawing is placed alone and takes no template line.
  keep_lines(out, n + 4);
  heading_line(out, 2, "各種寸法");
  placement_line(out, kSamePage, "BLANK00.PFM");
  // The drawing file is written just before the page names it; the name below has to match the one
  // used in draw_gkt_zu.
  draw_gkt_zu();
  figure_line(out, kSamePage, "GKT_ZU.PZK");
  placement_line(out, kSamePage, "GKT_SNP1.PFM");
  for (int i = 0; i < n; ++i) {
    const auto& p = j.piles[static_cast<std::size_t>(i)];  // D, l, d, p, d′, p′
    placement_line(out, kSamePage, "GKT_SNP2.PFM");
    field_line(out, 0, format(" P%d ", i + 1));
    // Lengths are scaled by 1000 and shown without decimals, so 0.812 becomes 812. The two ratios,
    // p[3] and p[5], are printed unscaled with six decimals.
    field_spelled(out, 1, "%8.0f", p[0] * 1000.0);
    field_spelled(out, 2, "%8.0f", p[1] * 1000.0);
    field_spelled(out, 3, "%8.0f", p[2] * 1000.0);
    field_spelled(out, 4, "%8.6f", p[3]);
    field_spelled(out, 5, "%8.0f", p[4] * 1000.0);
    field_spelled(out, 6, "%8.6f", p[5]);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
}

}  // namespace

// Writes a drawing that depends on no input. Smaller y is higher on the sheet. The coordinates are
// consistent with each other: the pile spans x 1400 to 2400, its head is at y 1050 and the footing
// faces are at y 750 and 1750, so moving one part means moving its dimension lines too.
void draw_gkt_zu() {
  page_figure fig;
  fig.create("GKT_ZU.PZK");
  fig.write("GKT_ZU.PZK  杭の定型図面\n");
  fig.size_line(25, Operand::padded);
  // Writes a group of lines that share type and pen, in list order; the order of the commands in
  // the file follows the order of these calls.
  const auto lines = [&](std::initializer_list<std::array<int, 4>> list, int type, int pen) {
    for (const auto& l : list) fig.line(l[0], l[1], l[2], l[3], type, pen);
  };
  const auto arrow = [&](int x1, int y1, int x2, int y2) {
    fig.arrow(x1, y1, x2, y2, 30, 20, 2, Operand::bare);
  };
  const auto text = [&](int x, int y, const char* t) {
    fig.text(x, y, 80, 80, 0, 2, t, Operand::wide);
  };
  // Footing faces, pile walls and the small projections on the walls. The lower face at y 1750 is
  // broken into three parts so that it does not cross the pile walls.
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
  // The sloping lines leave the pile head corners at 45°: from (1400, 1050) to (1100, 750) both
  // coordinates change by 300, the drawn depth d.
  lines({{1100, 750, 1400, 1050},
         {1400, 1050, 1100, 1050},
         {2700, 750, 2400, 1050},
         {2400, 1050, 2700, 1050}},
        1, 2);
  // The upper design section lies halfway up d, at y (750 + 1050) / 2 = 900. There the 45° line
  // has moved 150 outwards, which gives the ends 1400 - 150 = 1250 and 2400 + 150 = 2550.
  lines({{1250, 900, 2550, 900}}, 0, 4);
  lines({{1400, 1450, 1100, 1750},
         {1400, 1450, 1100, 1450},
         {2400, 1450, 2700, 1750},
         {2400, 1450, 2700, 1450}},
        1, 2);
  // The lower section is built the same way from d', drawn from y 1450 to 1750. Its middle is 1600
  // and the 45° lines again meet it at x 1250 and 2550.
  lines({{1250, 1600, 2550, 1600}}, 0, 4);
  // The upper design section.
  lines({{1250, 300, 1250, 850}, {2550, 300, 2550, 850}}, 0, 2);
  arrow(1250, 350, 2550, 350);
  text(1750, 350, "設計断面");
  lines({{1400, 1000, 1400, 500}, {2400, 1000, 2400, 500}}, 0, 2);
  // The three arrows share their end points, so d/2, D and d/2 add up to the design section above:
  // 150 + 1000 + 150 = 1300.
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
  // The dimensions at the right and at the left.
  lines({{2950, 750, 3350, 750}, {2750, 1050, 3350, 1050}, {2950, 1750, 3350, 1750}}, 0, 2);
  arrow(3300, 750, 3300, 1050);
  arrow(3300, 1050, 3300, 1750);
  text(3325, 950, "d");
  text(3325, 1450, "l");
  lines({{2600, 900, 3150, 900}}, 0, 2);
  arrow(3100, 750, 3100, 900);
  text(3125, 875, "d/2");
  lines({{450, 1450, 1050, 1450}, {450, 1750, 850, 1750}}, 0, 2);
  arrow(500, 1450, 500, 1750);
  text(400, 1650, "d'");
  lines({{750, 1600, 1200, 1600}}, 0, 2);
  arrow(800, 1600, 800, 1750);
  text(600, 1725, "d'/2");
  // The 45° arcs.
  static const int kArcs[4][8] = {{1300, 950, 1400, 1050, 1250, 1050, 1100, 1050},
                                  {1250, 1450, 1400, 1450, 1300, 1550, 1100, 1550},
                                  {2550, 1050, 2400, 1050, 2500, 950, 2600, 1050},
                                  {2500, 1550, 2400, 1450, 2550, 1450, 2600, 1550}};
  // In each row the middle point is the corner at the pile wall, the first and third lie on the
  // two legs of the angle, and the last pair places the label. The four arcs run in the same
  // sense, counterclockwise on the sheet, which is why the sloping leg comes first in some rows
  // and second in others.
  for (const auto& a : kArcs) {
    fig.arc(a[0], a[1], a[2], a[3], a[4], a[5], 2);
    text(a[6], a[7], "45°");
  }
  fig.close();
}

// Starts a new page and lets the sections follow on from it; they place themselves on the same
// page and depend on their own keep_lines calls for breaks.
void write_gkt_conditions(TextWriter& out, const KuihanReport& state, const SikJointLsd& j) {
  heading_line(out, 1, "設計条件");
  placement_line(out, kNewPage, "BLANK00.PFM");
  write_gkt_loads(out, state, j);
  // Force kind is the outer loop, so the pages give V for the cases in turn, then H, then M.
  for (int kind = 0; kind < 3; ++kind) write_gkt_design_values(out, state, j, kind);
  write_gkt_summary(out, state, j);
  write_gkt_dimensions(out, j);
}

// Writes the check pages of one case. A pile gets its own page, and a check appears when its
// switch is 1; the figures and limits come from the record, nothing is recomputed.
void write_gkt_checks(TextWriter& out, const KuihanReport& state, const SikJointLsd& j, int c) {
  const SikJointLsdCase& lc = j.cases[static_cast<std::size_t>(c)];
  const double fck = state.header.sigma_ck;
  const double gamma_m = j.gamma_c;
  const auto& gb = j.member_factors;
  for (std::size_t i = 0; i < lc.piles.size(); ++i) {
    const SikJointLsdPile& p = lc.piles[i];
    // The case heading and the page start belong to the first pile, so a case without piles leaves
    // no heading behind. The first pile then continues on that page while later ones open a new
    // page.
    if (i == 0) {
      heading_line(out, 1, case_label(c));
      placement_line(out, kNewPage, "BLANK00.PFM");
    }
    placement_line(out, i == 0 ? kSamePage : kNewPage, "CW_GKT02.PFM");
    field_line(out, 0, format("  [第%2d列]", static_cast<int>(i) + 1));
    const auto& g = p.geometry;  // d, B, l, D, p
    int n = 1;
    // The number advances only when a check is printed, so the checks stay numbered without gaps.
    // With switches 0, 1, 0, 1 an edge pile shows 1) and 2).
    const auto number_check = [&] { field_line(out, 99, format(" %d)", n++)); };
    if (j.switches[0] == 1) {
      placement_line(out, kSamePage, "CW_GKT03.PFM");
      number_check();
      // Values and spellings are parallel arrays, and entry k goes to field k + 1 of the template.
      // An insertion in one needs the same insertion in the other and in the template's numbering.
      const double values[17] = {
          g[0],       p.betas[0],    g[4],       p.betas[1],     g[3],           p.strengths[0],
          p.betas[2], fck,           gamma_m,    p.strengths[2], p.strengths[3], p.strengths[1],
          gb[0],      p.punching[0], lc.gamma_i, p.forces[0],    p.punching[1]};
      static const char* const kSpellings[17] = {
          "%5.2f", "%5.2f", "%8.6f", "%5.2f", "%5.2f", "%8.4f", "%5.2f", "%5.1f", "%5.2f",
          "%6.1f", "%6.1f", "%8.4f", "%5.2f", "%8.1f", "%5.2f", "%8.3f", "%5.2f"};
      for (int k = 0; k < 17; ++k) field_spelled(out, k + 1, kSpellings[k], values[k]);
      // The ratio is held against 1.0, and exactly 1.0 still passes.
      verdict(out, 20, p.punching[1], 1.0);
    }
    if (j.switches[1] == 1) {
      placement_line(out, kSamePage, "CW_GKT04.PFM");
      number_check();
      field_spelled(out, 1, "%5.2f", g[3]);
      field_spelled(out, 2, "%8.4f", p.strengths[0]);
      field_spelled(out, 3, "%5.1f", fck);
      // Field numbers follow the template, not the order of the calls, which is why 9 stands
      // between 3 and 4.
      field_spelled(out, 9, "%5.2f", gamma_m);
      field_spelled(out, 4, "%6.1f", p.anchorage[0]);
      field_spelled(out, 5, "%8.3f", p.forces[0]);
      field_spelled(out, 6, "%5.2f", gb[1]);
      field_spelled(out, 7, "%6.3f", p.anchorage[1]);
      field_spelled(out, 8, "%6.3f", g[2]);
      // Compares the required length with the actual embedment g[2]; equal lengths pass.
      verdict(out, 20, p.anchorage[1], g[2]);
    }
    if (j.switches[2] == 1) {
      placement_line(out, kSamePage, "CW_GKT05.PFM", "CW_GKT05.PZK");
      number_check();
      field_spelled(out, 0, "%5.1f", fck);
      field_spelled(out, 1, "%5.2f", gamma_m);
      // Scaled by 0.001 to the size of the strengths on the other check pages: 19300.0 is printed
      // as 19.3.
      field_spelled(out, 2, "%6.1f", p.moment[0] * 0.001);
      field_spelled(out, 3, "%10.3f", p.forces[2]);
      field_spelled(out, 4, "%5.2f", g[3]);
      field_spelled(out, 5, "%5.2f", gb[2]);
      field_spelled(out, 6, "%5.2f", lc.gamma_i);
      field_spelled(out, 7, "%6.3f", p.moment[1]);
      field_spelled(out, 8, "%6.3f", g[2]);
      verdict(out, 20, p.moment[1], g[2]);
    }
    // Besides the switch this check needs the pile's own edge flag, so piles in one case can have
    // different numbers of checks.
    if (j.switches[3] == 1 && p.condition[1] == 1) {
      placement_line(out, kSamePage, "CW_GKT06.PFM");
      number_check();
      field_spelled(out, 0, "%5.1f", fck);
      field_spelled(out, 1, "%5.2f", gamma_m);
      field_spelled(out, 2, "%6.1f", p.strengths[2]);
      field_spelled(out, 3, "%6.1f", p.strengths[3]);
      field_spelled(out, 4, "%8.3f", p.forces[1]);
      field_spelled(out, 5, "%5.2f", g[1]);
      field_spelled(out, 6, "%6.2f", g[2]);
      field_spelled(out, 7, "%5.2f", g[3]);
      field_spelled(out, 8, "%6.2f", p.horizontal[0]);
      field_spelled(out, 9, "%5.2f", gb[3]);
      field_spelled(out, 10, "%6.1f", p.horizontal[1]);
      verdict(out, 20, p.horizontal[0], p.horizontal[1]);
    }
  }
}

// Writes the whole chapter. The order of the calls is the order in the file, from the title lines
// to the end marker.
void write_footing_chapter_gkt(KuihanReport& state, const SikJointLsd& j) {
  bool any = false;
  for (int s : j.switches) any = any || s == 1;
  // Returning before the file is created leaves neither a chapter file nor a drawing, and the
  // chapter counter keeps its value.
  if (!any) return;
  TextWriter out;
  out.create_or_fatal("KUIH6000.PDT");
  title_line(out, "杭とﾌｰﾁﾝｸﾞの結合計算");
  run_line(out, state.run_info);
  heading_line(out, 0, "杭とフーチングの結合計算");
  placement_line(out, kNewPage, "CW_GKT00.PFM", "CW_GKT00.PZK");
  // The state is changed here alone; the functions below it receive it as const.
  ++state.chapter_counter;
  placement_line(out, kSamePage, "CW_GKT01.PFM");
  write_gkt_conditions(out, state, j);
  for (int c = 0; c < state.counts.cases; ++c) write_gkt_checks(out, state, j, c);
  end_marker(out);
  out.close();
}
