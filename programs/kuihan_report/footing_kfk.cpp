/*
 * Prints the allowable-stress form of the pile-to-footing joint chapter, under the same file name
 * as the limit-state form. One TextWriter runs through the conditions pages and then the check
 * pages case by case, so the calls fix the page order. Small accessors turn positions in the
 * record's arrays into quantities, and the direction of a pile decides whether shared positions
 * are push-in or pull-out values. Results and limits come from the records; this code selects,
 * scales lengths by 1000 and hands pairs to the verdict.
 */
#include "footing_kfk.h"

#include <algorithm>

#include "check_pages.h"
#include "report/figure.h"
#include "report/page_data.h"

namespace {

// The record's values by name: push-in piles carry P, τv and h; pull-out piles Pt, τvt and ht in
// the same places.
double axial(const SikJointAsd& j) {
  return j.forces[0];
}
double horizontal(const SikJointAsd& j) {
  return j.forces[1];
}
double moment(const SikJointAsd& j) {
  return j.forces[2];
}
double embedment(const SikJointAsd& j) {
  return j.geometry[0];
}
double diameter(const SikJointAsd& j) {
  return j.geometry[1];
}
double thickness(const SikJointAsd& j) {  // h (push-in) or ht (pull-out)
  return j.geometry[2];
}
double edge_thickness(const SikJointAsd& j) {  // h′
  return j.geometry[3];
}
// Direction 1 means push-in, and any other value is handled as pull-out. The sign of the axial
// force plays no part in this.
bool push_in(const SikJointAsd& j) {
  return j.direction == 1;
}

const char* case_name(int index) {
  return index == 0 ? "常  時" : "地震時";
}

}  // namespace

// Writes the fixed drawing, independent of the input. Smaller y is higher: the footing lies
// between y 200 and 1000 and the pile, x 1000 to 1500, reaches up into it to y 500.
void draw_kfk_zu() {
  page_figure fig;
  fig.create("KFK_ZU.PZK");
  fig.write("KFK_ZU.PZK  杭の定型図面\n");
  fig.size_line(15, Operand::padded);
  // The size is fixed at 22 and the loop runs over all of it, so a removed entry without a smaller
  // size would be drawn as a line from 0,0 to 0,0.
  static const int kOutline[22][4] = {
      {500, 200, 2000, 200},    {500, 1000, 1000, 1000}, {1030, 1000, 1470, 1000},
      {1500, 1000, 2000, 1000}, {1000, 1300, 1000, 500}, {1000, 500, 1030, 500},
      {1030, 500, 1030, 1300},  {970, 550, 1000, 550},   {970, 550, 970, 650},
      {970, 650, 1000, 650},    {970, 700, 1000, 700},   {970, 700, 970, 800},
      {970, 800, 1000, 800},    {1500, 550, 1530, 550},  {1530, 550, 1530, 650},
      {1500, 650, 1530, 650},   {1500, 700, 1530, 700},  {1530, 700, 1530, 800},
      {1500, 800, 1530, 800},   {1470, 1300, 1470, 500}, {1470, 500, 1500, 500},
      {1500, 500, 1500, 1300}};
  for (const auto& l : kOutline) fig.line(l[0], l[1], l[2], l[3], 0, 2);
  fig.line(500, 100, 500, 1100, 3, 2);
  fig.line(2000, 100, 2000, 1100, 3, 2);
  fig.line(900, 1300, 1600, 1300, 3, 2);
  const auto text = [&](int x, int y, const char* t) {
    fig.text(x, y, 80, 80, 0, 2, t, Operand::wide);
  };
  const auto arrow = [&](int x1, int y1, int x2, int y2) {
    fig.arrow(x1, y1, x2, y2, 30, 20, 2, Operand::bare);
  };
  // The extension lines run 20 past the arrow at x 2300. The pile head at y 500 divides the
  // footing height into h, 200 to 500, and l, 500 to 1000.
  fig.line(2020, 200, 2320, 200, 0, 2);
  fig.line(1520, 500, 2320, 500, 0, 2);
  arrow(2300, 200, 2300, 500);
  text(2300, 400, "ｈ");
  fig.line(2020, 1000, 2320, 1000, 0, 2);
  arrow(2300, 500, 2300, 1000);
  text(2300, 800, "ｌ");
  fig.line(680, 800, 950, 800, 0, 2);
  arrow(700, 800, 700, 1000);
  text(600, 950, "ht");
  fig.line(1000, 1320, 1000, 1420, 0, 2);
  fig.line(1500, 1320, 1500, 1420, 0, 2);
  arrow(1000, 1400, 1500, 1400);
  text(1200, 1500, "Ｄ");
  fig.close();
}

// Expects at least state.counts.cases records in kfk, and in each of them at least
// state.counts.piles piles, because the dimension table indexes by these counts without checking.
void write_kfk_conditions(TextWriter& out, const KuihanReport& state,
                          const std::vector<KfkCaseRecord>& kfk) {
  heading_line(out, 1, "設計条件");
  placement_line(out, kNewPage, "BLANK00.PFM");
  for (int c = 0; c < state.counts.cases; ++c) {
    placement_line(out, kSamePage, "KFK_GAI1.PFM");
    field_line(out, 99, case_name(c));
    const auto& piles = kfk[static_cast<std::size_t>(c)].second;
    for (std::size_t i = 0; i < piles.size(); ++i) {
      const SikJointAsd& j = piles[i];
      placement_line(out, kSamePage, "KFK_GAI2.PFM");
      field_line(out, 0, format(" P%d ", static_cast<int>(i) + 1));
      // Pull-out forces are negated for this table: a stored 50.0 appears as -50.000 here, while
      // the check page prints it as 50.000.
      field_spelled(out, 1, "%12.3f", push_in(j) ? axial(j) : -axial(j));
      field_spelled(out, 2, "%12.3f", horizontal(j));
      field_spelled(out, 3, "%12.3f", moment(j));
    }
    placement_line(out, kSamePage, "KFK_GAI3.PFM");
  }
  // The drawing file is produced first and then named on the page; both use the same file name.
  draw_kfk_zu();
  figure_line(out, kSamePage, "KFK_ZU.PZK");
  placement_line(out, kSamePage, "BLANK00.PFM");

  placement_line(out, kSamePage, "KFK_SNP1.PFM");
  for (int i = 0; i < state.counts.piles; ++i) {
    // The dimensions are collected as the largest value over the cases. The start of -1.0 lies
    // below any real dimension, so the first case replaces it.
    double d = -1.0;
    double l = -1.0;
    double h = -1.0;
    double ht = -1.0;
    for (int c = 0; c < state.counts.cases; ++c) {
      const SikJointAsd& j = kfk[static_cast<std::size_t>(c)].second[static_cast<std::size_t>(i)];
      d = std::max(d, diameter(j));
      l = std::max(l, embedment(j));
      // A case record holds h for push-in and ht for pull-out, the other as 0.
      h = std::max(h, push_in(j) ? thickness(j) : 0.0);
      // The mirror of the line above: a push-in case contributes 0.0. A pile pushed in under case
      // 0 and pulled out under case 1 with 0.2 gets max(0.0, 0.2), printed as 200.
      ht = std::max(ht, push_in(j) ? 0.0 : thickness(j));
    }
    placement_line(out, kSamePage, "KFK_SNP2.PFM");
    field_line(out, 0, format(" P%d ", i + 1));
    field_spelled(out, 1, "%8.0f", d * 1000.0);
    field_spelled(out, 2, "%8.0f", l * 1000.0);
    field_spelled(out, 3, "%8.0f", h * 1000.0);
    // Zero means that the pile is pulled out in none of the cases, so there is no ht and a dash is
    // shown.
    if (ht > 0.0) {
      field_spelled(out, 4, "%8.0f", ht * 1000.0);
    } else {
      field_dash(out, 4, 4);
    }
  }
  // The allowable stresses of the first pile of the first case (the normal case's σca).
  const SikJointAsd first = kfk.front().second.empty() ? SikJointAsd{} : kfk.front().second.front();
  placement_line(out, kSamePage, "BLANK00.PFM");
  placement_line(out, kSamePage, "KFK_ORYK1.PFM");
  // The concrete strength comes from the header, the three allowable stresses from the one record
  // chosen above. If the first case has no piles, a default record supplies them.
  field_spelled(out, 0, "σ$Sck$Z = %8.2f N/mm$U2$Z", state.header.sigma_ck);
  field_spelled(out, 1, "σ$Sca$Z = %8.2f N/mm$U2$Z", first.stresses[2]);
  field_spelled(out, 2, "τ$Sa$Z  = %8.2f N/mm$U2$Z", first.shear[2]);
  field_spelled(out, 3, "τ$Sat$Z = %8.2f N/mm$U2$Z", first.shear[3]);
  placement_line(out, kSamePage, "KFK_ORYK2.PFM");
}

// Writes one case, one page per pile. Axial check, horizontal check and, for edge piles, the edge
// check follow each other on that page.
void write_kfk_checks(TextWriter& out, const KfkCaseRecord& record) {
  for (std::size_t i = 0; i < record.second.size(); ++i) {
    const SikJointAsd& j = record.second[i];
    if (i == 0) {
      // The case name comes from the index stored in the record, not from the caller's loop.
      heading_line(out, 1, case_name(record.first));
      placement_line(out, kNewPage, "BLANK00.PFM");
    }
    // The first pile continues on the page opened for the case heading, later piles start their
    // own.
    const PagePlace place = i == 0 ? kSamePage : kNewPage;
    const std::string row = format("第%2d列", static_cast<int>(i) + 1);
    const double d = diameter(j) * 1000.0;
    const double sigma_ca = j.stresses[2];
    if (push_in(j)) {
      placement_line(out, place, "CW_KFK02.PFM");
      field_line(out, 0, row);
      field_spelled(out, 1, "%8.3f", axial(j));
      field_spelled(out, 2, "%5.0f", d);
      field_spelled(out, 3, "%6.2f", j.stresses[0]);
      field_spelled(out, 4, "%6.2f", sigma_ca);
      // A verdict fills two fields, the given number and the next, so 5 and 6 are taken here and
      // the values go on at 7.
      verdict(out, 5, j.stresses[0], sigma_ca);
      field_spelled(out, 7, "%6.0f", thickness(j) * 1000.0);
      field_spelled(out, 8, "%6.2f", j.shear[0]);
      field_spelled(out, 9, "%6.2f", j.shear[2]);
      // Push-in piles get a second verdict on the same template: shear[0] against the limit in
      // shear[2].
      verdict(out, 10, j.shear[0], j.shear[2]);
    } else {
      placement_line(out, place, "CW_KFK03.PFM");
      field_line(out, 0, row);
      field_spelled(out, 1, "%8.3f", axial(j));
      field_spelled(out, 2, "%5.0f", d);
      field_spelled(out, 3, "%6.0f", thickness(j) * 1000.0);
      field_spelled(out, 4, "%6.2f", j.shear[0]);
      field_spelled(out, 5, "%6.2f", j.shear[3]);
      // For pull-out the same shear[0] is held against shear[3] instead, and there is no bearing
      // verdict.
      verdict(out, 6, j.shear[0], j.shear[3]);
    }
    // Follows for both directions, with the same limit sigma_ca as the push-in bearing check.
    placement_line(out, kSamePage, "CW_KFK04.PFM");
    field_spelled(out, 0, "%8.3f", horizontal(j));
    field_spelled(out, 1, "%5.0f", d);
    field_spelled(out, 2, "%6.0f", embedment(j) * 1000.0);
    field_spelled(out, 3, "%10.3f", moment(j));
    field_spelled(out, 4, "%6.2f", j.stresses[1]);
    field_spelled(out, 5, "%6.2f", sigma_ca);
    verdict(out, 6, j.stresses[1], sigma_ca);
    // Printed for edge piles alone. It uses the push-in limit shear[2] whatever the direction of
    // the pile.
    if (j.edge_flag == 1) {
      placement_line(out, kSamePage, "CW_KFK05.PFM");
      field_spelled(out, 0, "%8.3f", horizontal(j));
      field_spelled(out, 1, "%5.0f", edge_thickness(j) * 1000.0);
      field_spelled(out, 2, "%6.0f", embedment(j) * 1000.0);
      field_spelled(out, 3, "%5.0f", d);
      field_spelled(out, 4, "%6.2f", j.shear[1]);
      field_spelled(out, 5, "%6.2f", j.shear[2]);
      verdict(out, 6, j.shear[1], j.shear[2]);
    }
  }
}

// Writes the chapter from title to end marker. Unlike the limit-state writer it has no switches to
// test, so the file is created on each call and the chapter counter goes up.
void write_footing_chapter_kfk(KuihanReport& state, const std::vector<KfkCaseRecord>& kfk) {
  TextWriter out;
  out.create_or_fatal("KUIH6000.PDT");
  title_line(out, "杭とﾌｰﾁﾝｸﾞの結合計算");
  run_line(out, state.run_info);
  heading_line(out, 0, "杭とフーチングの結合計算");
  placement_line(out, kNewPage, "CW_KFK00.PFM");
  ++state.chapter_counter;
  write_kfk_conditions(out, state, kfk);
  // The counts give the number of cases, so kfk must hold at least that many records; further ones
  // would not be printed.
  for (int c = 0; c < state.counts.cases; ++c) {
    write_kfk_checks(out, kfk[static_cast<std::size_t>(c)]);
  }
  end_marker(out);
  out.close();
}
