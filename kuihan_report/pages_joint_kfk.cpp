/*
 * Writes the footing joint chapter as template placements followed by the numbered fields that
 * fill them, so every field line depends on the placement before it. The chapter writer opens the
 * file, puts the shared conditions first and then one block of checks per case. Nothing is
 * calculated beyond maxima, signs, scaling and the pass tests; stresses and limits come ready in
 * the records. The conditions step also creates the drawing file that its page names.
 */
#include "pages_joint_kfk.h"

#include <algorithm>

#include "check_pages.h"
#include "figure.h"
#include "page_data.h"
#include "reaction_pages.h"

namespace {

// A pile's values by their meaning: the section holds the push-in or the pull-out values in the
// same slots, by the pile's direction.
bool pushed(const SikJointAsd& j) {
  // Any direction other than 1 counts as pull-out, which changes the meaning of the force,
  // thickness and vertical shear slots.
  return j.direction == 1;
}
double force(const SikJointAsd& j) {
  return j.forces[0];
}  // P or Pt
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
double thickness(const SikJointAsd& j) {
  return j.geometry[2];
}  // h or ht
double edge_thickness(const SikJointAsd& j) {
  return j.geometry[3];
}
double sigma_cv(const SikJointAsd& j) {
  return j.stresses[0];
}
double sigma_ch(const SikJointAsd& j) {
  return j.stresses[1];
}
double sigma_ca(const SikJointAsd& j) {
  return j.stresses[2];
}
double tau_v(const SikJointAsd& j) {
  return j.shear[0];
}  // τv or τvt
double tau_h(const SikJointAsd& j) {
  return j.shear[1];
}
double tau_a(const SikJointAsd& j) {
  return j.shear[2];
}
double tau_at(const SikJointAsd& j) {
  return j.shear[3];
}

std::string pile_name(std::size_t i) {
  return format(" P%d ", static_cast<int>(i) + 1);
}

// Case labels are chosen by position here, so record 0 must be the normal case and record 1 the
// seismic one.
void head_forces(TextWriter& out, const KuihanReport& state,
                 const std::vector<KfkCaseRecord>& kfk) {
  for (int c = 0; c < state.counts.cases; ++c) {
    placement_line(out, kSamePage, "KFK_GAI1.PFM");
    field_line(out, 99, kCaseLabels[c]);
    const std::vector<SikJointAsd>& piles = kfk[static_cast<std::size_t>(c)].second;
    for (std::size_t i = 0; i < piles.size(); ++i) {
      const SikJointAsd& j = piles[i];
      placement_line(out, kSamePage, "KFK_GAI2.PFM");
      field_line(out, 0, pile_name(i));
      // Pull-out is marked by the sign only in this table: a stored 250 is shown as -250.000. The
      // check pages print the stored value unchanged.
      field_number(out, 1, 12, 3, pushed(j) ? force(j) : -force(j));
      field_number(out, 2, 12, 3, horizontal(j));
      field_number(out, 3, 12, 3, moment(j));
    }
    placement_line(out, kSamePage, "KFK_GAI3.PFM");
  }
}

// The largest D, l, h and ht of each pile over the cases.
void dimensions(TextWriter& out, const KuihanReport& state, const std::vector<KfkCaseRecord>& kfk) {
  placement_line(out, kSamePage, "KFK_SNP1.PFM");
  // The pile count is taken from the first case, so kfk must not be empty and the other cases must
  // hold at least as many piles in the same order.
  const std::size_t piles = kfk[0].second.size();
  for (std::size_t i = 0; i < piles; ++i) {
    // Starting below zero lets a stored 0 replace the start value, so after one case both h and ht
    // are at least 0.
    double d = -1.0, l = -1.0, h = -1.0, ht = -1.0;
    for (int c = 0; c < state.counts.cases; ++c) {
      const SikJointAsd& j = kfk[static_cast<std::size_t>(c)].second[i];
      d = std::max(d, diameter(j));
      l = std::max(l, embedment(j));
      // A record holds h for push-in and ht for pull-out, the other as 0.
      h = std::max(h, pushed(j) ? thickness(j) : 0.0);
      ht = std::max(ht, pushed(j) ? 0.0 : thickness(j));
    }
    placement_line(out, kSamePage, "KFK_SNP2.PFM");
    field_line(out, 0, pile_name(i));
    // Lengths are scaled by 1000 and shown without decimals, so 0.6 appears as 600.
    field_number(out, 1, 8, 0, d * 1000.0);
    field_number(out, 2, 8, 0, l * 1000.0);
    field_number(out, 3, 8, 0, h * 1000.0);
    // ht stays 0 when the pile is pulled in no case, and the table then shows a dash. A pile
    // pushed in one case and pulled in the other gets both h and ht.
    field_number_or_dash(out, 4, !(ht > 0.0), 4, 8, 0, ht * 1000.0);
  }
}

void allowable_stresses(TextWriter& out, const KuihanReport& state,
                        const std::vector<KfkCaseRecord>& kfk) {
  placement_line(out, kSamePage, "BLANK00.PFM");
  placement_line(out, kSamePage, "KFK_ORYK1.PFM");
  field_line(out, 0, format("σ$Sck$Z = %8.2lf N/mm$U2$Z", state.header.sigma_ck));
  if (kfk[0].second.empty()) return;  // no pile: nothing of it to show
  // The first pile of the first case stands for the whole footing, so the limits shown here hold
  // for the others only if their records carry the same ones.
  const SikJointAsd& first = kfk[0].second[0];
  field_line(out, 1, format("σ$Sca$Z = %8.2lf N/mm$U2$Z", sigma_ca(first)));
  field_line(out, 2, format("τ$Sa$Z  = %8.2lf N/mm$U2$Z", tau_a(first)));
  field_line(out, 3, format("τ$Sat$Z = %8.2lf N/mm$U2$Z", tau_at(first)));
}

void write_kfk_conditions(TextWriter& out, const KuihanReport& state,
                          const std::vector<KfkCaseRecord>& kfk) {
  heading_line(out, 1, "設計条件");
  placement_line(out, kNewPage, "BLANK00.PFM");
  head_forces(out, state, kfk);
  // The drawing is written before the page refers to it by name, and both places must use the same
  // file name.
  draw_kfk_zu();
  figure_line(out, kSamePage, "KFK_ZU.PZK");
  placement_line(out, kSamePage, "BLANK00.PFM");
  dimensions(out, state, kfk);
  allowable_stresses(out, state, kfk);
  placement_line(out, kSamePage, "KFK_ORYK2.PFM");
}

void write_kfk_checks(TextWriter& out, const KfkCaseRecord& record) {
  const std::vector<SikJointAsd>& piles = record.second;
  for (std::size_t i = 0; i < piles.size(); ++i) {
    const SikJointAsd& j = piles[i];
    // The case heading opens the page for the first pile, whose template then stays on that page;
    // later piles each start a new one. Because this sits inside the loop, a case without piles
    // writes no heading.
    if (i == 0) {
      heading_line(out, 1, kCaseLabels[record.first == 1 ? 1 : 0]);
      placement_line(out, kNewPage, "BLANK00.PFM");
    }
    const PagePlace place = i == 0 ? kSamePage : kNewPage;
    const std::string row = format("第%2d列", static_cast<int>(i) + 1);
    if (pushed(j)) {
      placement_line(out, place, "CW_KFK02.PFM");
      field_line(out, 0, row);
      field_number(out, 1, 8, 3, force(j));
      field_number(out, 2, 5, 0, diameter(j) * 1000.0);
      field_number(out, 3, 6, 2, sigma_cv(j));
      field_number(out, 4, 6, 2, sigma_ca(j));
      // The negated comparison lets a stress equal to its limit pass: 8.00 against 8.00 is good,
      // 8.01 is not. The check starts at field 5 and the next value goes to 7, so field 6 must
      // stay free for it.
      upper_check_fields(out, 5, !(sigma_cv(j) > sigma_ca(j)));
      field_number(out, 7, 6, 0, thickness(j) * 1000.0);
      field_number(out, 8, 6, 2, tau_v(j));
      field_number(out, 9, 6, 2, tau_a(j));
      upper_check_fields(out, 10, !(tau_v(j) > tau_a(j)));
    } else {
      // A pulled pile has no vertical bearing check. Its thickness slot now means ht, and its
      // shear is compared with the pull-out limit instead of the general one.
      placement_line(out, place, "CW_KFK03.PFM");
      field_line(out, 0, row);
      field_number(out, 1, 8, 3, force(j));
      field_number(out, 2, 5, 0, diameter(j) * 1000.0);
      field_number(out, 3, 6, 0, thickness(j) * 1000.0);
      field_number(out, 4, 6, 2, tau_v(j));
      field_number(out, 5, 6, 2, tau_at(j));
      upper_check_fields(out, 6, !(tau_v(j) > tau_at(j)));
    }
    // The horizontal bearing check applies to both directions, so it follows either branch on the
    // same page.
    placement_line(out, kSamePage, "CW_KFK04.PFM");
    field_number(out, 0, 8, 3, horizontal(j));
    field_number(out, 1, 5, 0, diameter(j) * 1000.0);
    field_number(out, 2, 6, 0, embedment(j) * 1000.0);
    field_number(out, 3, 10, 3, moment(j));
    field_number(out, 4, 6, 2, sigma_ch(j));
    field_number(out, 5, 6, 2, sigma_ca(j));
    upper_check_fields(out, 6, !(sigma_ch(j) > sigma_ca(j)));
    // Horizontal punching is shown only for piles flagged with exactly 1; for others the pile's
    // page ends here.
    if (j.edge_flag != 1) continue;
    placement_line(out, kSamePage, "CW_KFK05.PFM");
    field_number(out, 0, 8, 3, horizontal(j));
    field_number(out, 1, 5, 0, edge_thickness(j) * 1000.0);
    field_number(out, 2, 6, 0, embedment(j) * 1000.0);
    field_number(out, 3, 5, 0, diameter(j) * 1000.0);
    field_number(out, 4, 6, 2, tau_h(j));
    field_number(out, 5, 6, 2, tau_a(j));
    upper_check_fields(out, 6, !(tau_h(j) > tau_a(j)));
  }
}

}  // namespace

// Needs at least counts.cases records, since both the tables and the check loop index by that
// count and not by the vector's size.
void write_footing_chapter_kfk(KuihanReport& state, const std::vector<KfkCaseRecord>& kfk) {
  TextWriter out;
  out.create_or_fatal("KUIH6000.PDT");
  title_line(out, "杭とﾌｰﾁﾝｸﾞの結合計算");
  run_line(out, state.run_info);
  heading_line(out, 0, "杭とフーチングの結合計算");
  placement_line(out, kNewPage, "CW_KFK00.PFM");
  ++state.chapter_counter;
  write_kfk_conditions(out, state, kfk);
  for (int c = 0; c < state.counts.cases; ++c) {
    write_kfk_checks(out, kfk[static_cast<std::size_t>(c)]);
  }
  end_marker(out);
  out.close();
}

void draw_kfk_zu() {
  page_figure fig;
  fig.create("KFK_ZU.PZK");
  fig.write("KFK_ZU.PZK  杭の定型図面\n");
  fig.write("46  15\n");
  const auto line = [&](int x1, int y1, int x2, int y2, int type = 0) {
    fig.line(x1, y1, x2, y2, type, 2);
  };
  const auto arrow = [&](int x1, int y1, int x2, int y2) {
    fig.arrow(x1, y1, x2, y2, 30, 20, 2, Operand::bare);
  };
  const auto text = [&](int x, int y, const char* t) {
    fig.text(x, y, 80, 80, 0, 2, t, Operand::wide);
  };
  // Each entry is x1, y1, x2, y2. The footing's edge at y 1000 is left open from 1000 to 1030 and
  // from 1470 to 1500, where the two pile walls pass through it.
  static const int kOutline[][4] = {
      {500, 200, 2000, 200},    {500, 1000, 1000, 1000}, {1030, 1000, 1470, 1000},
      {1500, 1000, 2000, 1000}, {1000, 1300, 1000, 500}, {1000, 500, 1030, 500},
      {1030, 500, 1030, 1300},  {970, 550, 1000, 550},   {970, 550, 970, 650},
      {970, 650, 1000, 650},    {970, 700, 1000, 700},   {970, 700, 970, 800},
      {970, 800, 1000, 800},    {1500, 550, 1530, 550},  {1530, 550, 1530, 650},
      {1500, 650, 1530, 650},   {1500, 700, 1530, 700},  {1530, 700, 1530, 800},
      {1500, 800, 1530, 800},   {1470, 1300, 1470, 500}, {1470, 500, 1500, 500},
      {1500, 500, 1500, 1300}};
  for (const auto& l : kOutline) line(l[0], l[1], l[2], l[3]);
  // Line type 3 marks the three places where the outline is cut off: x 500, x 2000 and y 1300.
  line(500, 100, 500, 1100, 3);
  line(2000, 100, 2000, 1100, 3);
  line(900, 1300, 1600, 1300, 3);
  line(2020, 200, 2320, 200);
  line(1520, 500, 2320, 500);
  // The arrows must match the outline: h runs from 200 to the pile head at 500, and l from there
  // to the footing's edge at 1000.
  arrow(2300, 200, 2300, 500);
  text(2300, 400, "ｈ");
  line(2020, 1000, 2320, 1000);
  arrow(2300, 500, 2300, 1000);
  text(2300, 800, "ｌ");
  // ht is measured from y 800, the end of the second pair of lugs on the pile walls, to the edge
  // at 1000.
  line(680, 800, 950, 800);
  arrow(700, 800, 700, 1000);
  text(600, 950, "ht");
  line(1000, 1320, 1000, 1420);
  line(1500, 1320, 1500, 1420);
  arrow(1000, 1400, 1500, 1400);
  text(1200, 1500, "Ｄ");
  fig.close();
}
