// Every number of each page group against the value it carries: the records hold a distinct value
// in every slot, so a field showing a neighbour's, the other end's or the other case's value fails.
#include "tests/page_fields.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "pages_forces.h"
#include "pages_pressure.h"
#include "pages_seismic.h"
#include "pages_stability.h"
#include "pages_weights.h"
#include "tests/job_dir.h"

namespace {

// Runs one or more page writers against a fresh file in a temporary job directory and returns the
// file's lines. The writer is closed before the file is read back. The lines are returned by
// value, so they outlive the directory, and calls cannot see each other's output.
std::vector<std::string> written(const std::function<void(TextWriter&)>& write) {
  TempJobDir dir;
  TextWriter out;
  out.create("P.PDT");
  write(out);
  out.close();
  return lines_of(read_job_file("P.PDT"));
}

// Formats an expected value with the given number of decimals, so that a test states only the
// member and its precision: shown(103.5, 2) is "103.50". The places must match the page's own,
// because the fields are compared as text.
std::string shown(double v, int places) {
  char s[40];
  std::snprintf(s, sizeof s, "%.*f", places, v);
  return s;
}

// Row n: each member n·100 + its own offset (+ .5, so that every place count shows it apart).
DoatsuRow distinct_row(int n, int soil_kind, int split, double top, double bottom) {
  // The value is raised before it is stored, so the first member of row 1 is 101.5 and the last of
  // the 37 is 137.5. Row 2 then runs from 201.5 to 237.5, and no two rows share a value. A member
  // added to the list in the middle shifts the later ones, which does no harm as long as
  // expectations name members and not numbers.
  DoatsuRow r;
  double v = n * 100.0 + 0.5;
  for (double* m : {&r.k_top,
                    &r.k_bottom,
                    &r.h,
                    &r.w_top,
                    &r.w_bottom,
                    &r.gwhw_top,
                    &r.gwhw_bottom,
                    &r.sum_gh_top,
                    &r.sum_gh_bottom,
                    &r.gamma_t,
                    &r.gamma_2,
                    &r.gamma_3,
                    &r.gamma,
                    &r.phi,
                    &r.psi,
                    &r.c0,
                    &r.c1,
                    &r.c_top,
                    &r.c_bottom,
                    &r.kcos_top,
                    &r.kcos_bottom,
                    &r.theta_top,
                    &r.theta_bottom,
                    &r.p1_top,
                    &r.p1_bottom,
                    &r.p2_top,
                    &r.p2_bottom,
                    &r.p_top,
                    &r.p_bottom,
                    &r.water_top,
                    &r.water_bottom,
                    &r.zeta_top,
                    &r.zeta_bottom,
                    &r.ay_sum_gh,
                    &r.ay_sum_gt,
                    &r.ay_sum_gt10,
                    &r.positive_level}) {
    *m = (v += 1.0);
  }
  // These four are set apart from the numbered members because they steer the layout: the soil
  // kind decides which columns are dashed, the split mark joins rows, and the levels are compared
  // with R.W.L. The thickness h is not made to agree with them: row 1 spans 0.75 but has h =
  // 103.5, so a page that worked out the thickness from the levels would fail.
  r.soil_kind = soil_kind;
  r.split = split;
  r.level_top = top;
  r.level_bottom = bottom;
  return r;
}

// A sandy layer split in two (rows 1, 2) above a cohesive row 3; passive: sandy 4, cohesive 5.
struct Faces {
  // The active side, three rows whose levels join without a gap: 2.0, 1.25, 0.5 and -1.0.
  Doatsu face;
  Doatsu passive;
  GoganSikHeader h;
  Faces() {
    face.delta = 15.5;
    face.beta = 2.5;
    // Rows 1 and 2 both carry split = 1, which marks them as halves of one layer; row 3 has 0 and
    // prints alone. The printed table therefore has two rows, and the cohesive layer is the
    // second.
    face.rows = {distinct_row(1, 1, 1, 2.0, 1.25), distinct_row(2, 1, 1, 1.25, 0.5),
                 distinct_row(3, 2, 0, 0.5, -1.0)};
    passive.delta = -14.5;
    passive.rows = {distinct_row(4, 1, 0, -1.0, -3.0), distinct_row(5, 2, 0, -3.0, -5.0)};
    // The header constants differ from one another as well, so a formula page that picks the wrong
    // one shows it.
    h.kc = 0.4;
    h.kh = 0.15;
    h.kd_given = 0.13;
    h.clay_angle_fallback = 7.5;
    h.rwl = 0.5;
  }
  // Finds a row by the number it was built with: 1 to 3 on the active side, 4 and 5 on the passive
  // side, so row(4) is passive.rows[0]. There is no range check, and n must stay within 1 to 5.
  const DoatsuRow& row(int n) const {
    return n <= 3 ? face.rows[static_cast<std::size_t>(n - 1)]
                  : passive.rows[static_cast<std::size_t>(n - 4)];
  }
};

// Shared by the tests and const. A test that needs other header settings copies kF.h and changes
// the copy, which keeps the tests independent of their order.
const Faces kF;
// The normal and the seismic soil tables have different row lines, and the tests use these to find
// the rows. The passive side's soil table in the seismic case uses the seismic line too.
const char kNormalSoil[] = "$0  JO_GDTT2.PFM";
const char kSeismicSoil[] = "$0  JS_GDTT2.PFM";
// Dashes fill a field that does not apply to the row. The two lengths are not interchangeable,
// since the text of the field is compared.
const char kDash3[] = "───";
const char kDash4[] = "────";

}  // namespace

// The split pair prints as one row: its top values from the first half, bottom values and γ from
// the second, h the sum (101.5... + 201.5...), γh = γ₂ × (h₁ + h₂).
TEST(GoganPageFields, SoilTables) {
  // Rows a and b are the two halves of the split layer and c is the cohesive row below them.
  const DoatsuRow& a = kF.row(1);
  const DoatsuRow& b = kF.row(2);
  const DoatsuRow& c = kF.row(3);
  // 103.5 + 203.5 = 307.0, which the table shows as "307.00"; either half alone would give a
  // different text.
  const double h = a.h + b.h;
  const auto normal = written([](TextWriter& out) { pages_soil_table(out, kF.face, 0); });
  // Each entry gives the row's line, which occurrence of it, the field and the expected text.
  // Occurrence 0 is the joined pair and 1 the cohesive row. The pair's product is 213.5 × 307.0 =
  // 65544.5, with γ taken from the second half. The sandy row dashes its cohesion fields and the
  // cohesive row its angle, so a mistaken soil kind shows in both.
  expect_fields(normal, {{kNormalSoil, 0, 0, "2.00"},
                         {kNormalSoil, 0, 1, "0.50"},
                         {kNormalSoil, 0, 2, shown(h, 2)},
                         {kNormalSoil, 0, 3, shown(b.phi, 1)},
                         {kNormalSoil, 0, 4, shown(b.psi, 1)},
                         {kNormalSoil, 0, 5, kDash4},
                         {kNormalSoil, 0, 6, kDash4},
                         {kNormalSoil, 0, 7, shown(b.gamma, 3)},
                         {kNormalSoil, 0, 8, shown(b.gamma * h, 3)},
                         {kNormalSoil, 1, 3, kDash3},
                         {kNormalSoil, 1, 5, shown(c.c_top, 3)},
                         {kNormalSoil, 1, 6, shown(c.c_bottom, 3)},
                         {kNormalSoil, 1, 8, shown(c.gamma * c.h, 3)}});
  // β and δ belong to the whole face and stand on a line of their own. Both are padded to the same
  // width, so 2.5 has one more leading space than 15.5.
  EXPECT_TRUE(has_line(normal, "00  (β =   2.5°, δ =  15.5°)"));
  const auto seismic = written([](TextWriter& out) { pages_soil_table(out, kF.face, 1); });
  // The seismic layout moves the columns: cohesion is in fields 4 and 5 where the normal table has
  // 5 and 6, and γ is in field 6 instead of 7. It adds k and θ at both ends, where the pair's top
  // comes from the first half (k 101.5) and its bottom from the second (k 202.5).
  expect_fields(seismic, {{kSeismicSoil, 0, 2, shown(h, 2)},
                          {kSeismicSoil, 0, 3, shown(b.phi, 1)},
                          {kSeismicSoil, 0, 4, kDash4},
                          {kSeismicSoil, 0, 6, shown(b.gamma, 3)},
                          {kSeismicSoil, 0, 7, shown(b.gamma * h, 3)},
                          {kSeismicSoil, 0, 8, shown(a.k_top, 2)},
                          {kSeismicSoil, 0, 9, shown(b.k_bottom, 2)},
                          {kSeismicSoil, 0, 10, shown(a.theta_top, 1)},
                          {kSeismicSoil, 0, 11, shown(b.theta_bottom, 1)},
                          {kSeismicSoil, 0, 99, shown(b.psi, 1)},
                          {kSeismicSoil, 1, 4, shown(c.c_top, 3)},
                          {kSeismicSoil, 1, 5, shown(c.c_bottom, 3)},
                          {kSeismicSoil, 1, 8, shown(c.k_top, 2)}});
}

// Checks the pressure coefficient tables of both cases and how the header's clay rules choose
// between P1 and P2 for a cohesive row. The rules are numbered differently in the two cases, so
// each is set on its own.
TEST(GoganPageFields, CoefficientTables) {
  const DoatsuRow& a = kF.row(1);
  const DoatsuRow& b = kF.row(2);
  const DoatsuRow& c = kF.row(3);
  // A copy, because the clay rules are changed twice below while the shared fixture must stay as
  // it is.
  GoganSikHeader h = kF.h;
  h.normal_clay_rule = 0;   // P1 and P2 both shown for the cohesive row
  h.seismic_clay_rule = 0;  // P2 only
  const auto normal =
      written([&](TextWriter& out) { pages_coefficient_table(out, h, kF.face, 0); });
  const char* n = "$0  JO_GDTK2.PFM";
  // For the joined pair the top values come from row 1 and the bottom ones from row 2: the
  // pressure runs from 128.5 to 229.5. The sandy row dashes the cohesive columns and the cohesive
  // row dashes K cos. With rule 0 the cohesive row shows P1 (324.5, 325.5), P2 (326.5, 327.5) and
  // the adopted pressure (328.5, 329.5), six different numbers, so swapped columns are caught. The
  // FU_DAT2 line takes its positive level from the second half, 237.5.
  expect_fields(normal, {{n, 0, 0, "2.00"},
                         {n, 0, 1, "0.50"},
                         {n, 0, 2, shown(a.sum_gh_top, 3)},
                         {n, 0, 3, shown(b.sum_gh_bottom, 3)},
                         {n, 0, 4, shown(a.w_top, 3)},
                         {n, 0, 5, shown(b.w_bottom, 3)},
                         {n, 0, 6, shown(a.kcos_top, 4)},
                         {n, 0, 7, shown(b.kcos_bottom, 4)},
                         {n, 0, 8, kDash4},
                         {n, 0, 12, shown(a.p_top, 3)},
                         {n, 0, 13, shown(b.p_bottom, 3)},
                         {n, 1, 6, kDash4},
                         {n, 1, 8, shown(c.p1_top, 3)},
                         {n, 1, 9, shown(c.p1_bottom, 3)},
                         {n, 1, 10, shown(c.p2_top, 3)},
                         {n, 1, 11, shown(c.p2_bottom, 3)},
                         {n, 1, 12, shown(c.p_top, 3)},
                         {n, 1, 13, shown(c.p_bottom, 3)},
                         {"$0  FU_DAT2.PFM", 0, 0, "2.00"},
                         {"$0  FU_DAT2.PFM", 0, 1, "0.50"},
                         {"$0  FU_DAT2.PFM", 0, 2, shown(b.positive_level, 2)}});
  const auto seismic =
      written([&](TextWriter& out) { pages_coefficient_table(out, h, kF.face, 1); });
  const char* s = "$0  JS_GDTK2.PFM";
  // The same rows in the seismic layout, where ζ is in fields 6 and 7 and the later columns move
  // up by two. ζ is dashed for sandy soil and shown for cohesive. Under seismic rule 0 the P1
  // field is dashed and P2 stands in fields 12 and 13, unlike rule 0 of the normal case, which
  // shows both.
  expect_fields(seismic, {{s, 0, 2, shown(a.sum_gh_top, 3)},
                          {s, 0, 5, shown(b.w_bottom, 3)},
                          {s, 0, 6, kDash3},
                          {s, 0, 8, shown(a.kcos_top, 4)},
                          {s, 0, 9, shown(b.kcos_bottom, 4)},
                          {s, 0, 14, shown(a.p_top, 3)},
                          {s, 0, 15, shown(b.p_bottom, 3)},
                          {s, 1, 6, shown(c.zeta_top, 1)},
                          {s, 1, 7, shown(c.zeta_bottom, 1)},
                          {s, 1, 10, kDash4},
                          {s, 1, 12, shown(c.p2_top, 3)},
                          {s, 1, 13, shown(c.p2_bottom, 3)},
                          {s, 1, 14, shown(c.p_top, 3)},
                          {s, 1, 15, shown(c.p_bottom, 3)}});
  // Rule 1 in the normal case and rule 2 in the seismic case have the same effect: P1 is shown and
  // P2 dashed.
  h.normal_clay_rule = 1;  // P1 alone
  h.seismic_clay_rule = 2;
  // Both cases go into one output. Their row lines differ, so the occurrence count starts at 0 for
  // each.
  const auto other = written([&](TextWriter& out) {
    pages_coefficient_table(out, h, kF.face, 0);
    pages_coefficient_table(out, h, kF.face, 1);
  });
  // Only the cohesive row, occurrence 1, is looked at again, because the clay rule is what
  // changed. The seismic P1 now fills the fields that were dashed under rule 0.
  expect_fields(other, {{n, 1, 8, shown(c.p1_top, 3)},
                        {n, 1, 10, kDash4},
                        {s, 1, 10, shown(c.p1_top, 3)},
                        {s, 1, 11, shown(c.p1_bottom, 3)},
                        {s, 1, 12, kDash4}});
}

// Checks that the formula pages print the header's constants, and that the passive side's soil and
// pressure tables carry the passive rows.
TEST(GoganPageFields, FormulaConstantsAndPassiveSide) {
  GoganSikHeader h = kF.h;
  // Rule 2 in both cases leads to the formula pages that print a constant: kc = 0.4 in the normal
  // case and the fallback clay angle of 7.5 in the seismic one.
  h.normal_clay_rule = 2;
  h.seismic_clay_rule = 2;
  const auto formula = written([&](TextWriter& out) {
    pages_pressure_formula(out, h, 0, true);
    pages_pressure_formula(out, h, 1, true);
  });
  expect_fields(formula, {{"$0  JO_GDTS4.PFM", 0, 98, "0.4"},
                          {"$0  JS_GDTS3.PFM    JS_GDTS3.PZK", 0, 99, "7.5"}});
  // Row 4 is the sandy passive row and row 5 the cohesive one. Neither is split, so each prints
  // alone and top and bottom come from the same row.
  const DoatsuRow& d = kF.row(4);
  const DoatsuRow& e = kF.row(5);
  // One call writes two tables, the soil table and the pressure table, and the expectations below
  // cover both.
  const auto passive = written([](TextWriter& out) { pages_passive_pressure(out, kF.passive, 1); });
  const char* p = "$0  JU_GDTP2.PFM";
  // The sandy row shows k and θ while the cohesive row dashes them, and dashes K cos in the
  // pressure table as well. The product γh is 413.5 × 403.5 = 166847.25 for row 4. The negative
  // levels check the sign.
  expect_fields(passive, {{kSeismicSoil, 0, 0, "-1.00"},
                          {kSeismicSoil, 0, 1, "-3.00"},
                          {kSeismicSoil, 0, 2, shown(d.h, 2)},
                          {kSeismicSoil, 0, 7, shown(d.gamma * d.h, 3)},
                          {kSeismicSoil, 0, 8, shown(d.k_top, 2)},
                          {kSeismicSoil, 0, 11, shown(d.theta_bottom, 1)},
                          {kSeismicSoil, 1, 8, kDash3},
                          {kSeismicSoil, 1, 11, kDash3},
                          {p, 0, 0, "-1.00"},
                          {p, 0, 1, "-3.00"},
                          {p, 0, 2, shown(d.sum_gh_top, 3)},
                          {p, 0, 3, shown(d.sum_gh_bottom, 3)},
                          {p, 0, 4, shown(d.kcos_top, 4)},
                          {p, 0, 5, shown(d.kcos_bottom, 4)},
                          {p, 0, 6, shown(d.p_top, 3)},
                          {p, 0, 7, shown(d.p_bottom, 3)},
                          {p, 1, 4, kDash4},
                          {p, 1, 6, shown(e.p_top, 3)},
                          {p, 1, 7, shown(e.p_bottom, 3)}});
}

// R.W.L. at +0.50: the split pair (2.00 .. 0.50) lies above it, the cohesive row below.
TEST(GoganPageFields, SeismicCoefficientTables) {
  // Runs each seismic method in turn on one copy of the header; every value of the method selects
  // a different page layout.
  const DoatsuRow& a = kF.row(1);
  const DoatsuRow& b = kF.row(2);
  const DoatsuRow& c = kF.row(3);
  const DoatsuRow& d = kF.row(4);
  GoganSikHeader h = kF.h;
  h.seismic_method = 3;
  // The active and passive sides are written one after the other with the same row line.
  // Occurrence 0 is therefore the joined pair, 1 the cohesive row and 2 the first passive row.
  const auto ay = written([&](TextWriter& out) {
    pages_seismic_active(out, h, kF.face, true);
    pages_seismic_passive(out, h, kF.passive);
  });
  const char* r = "$0  ARAYOKO2.PFM";
  // The pair lies above R.W.L., so its submerged sums and its k are dashed while θ is shown. The
  // cohesive row starts exactly at R.W.L., 0.50, and counts as below it: its top k appears as
  // 308.5 does for its top sum, a number and not dashes. The passive row shows k but dashes field
  // 7.
  expect_fields(ay, {{r, 0, 0, "2.00"},
                     {r, 0, 2, shown(a.h + b.h, 2)},
                     {r, 0, 3, shown(b.gamma_t, 3)},
                     {r, 0, 4, shown(b.gamma, 3)},
                     {r, 0, 5, kDash4},
                     {r, 0, 9, kDash3},
                     {r, 0, 10, shown(a.theta_top, 1)},
                     {r, 0, 11, shown(b.theta_bottom, 1)},
                     {r, 1, 5, shown(c.ay_sum_gt, 3)},
                     {r, 1, 6, shown(c.ay_sum_gt10, 3)},
                     {r, 1, 7, shown(c.w_bottom, 3)},
                     {r, 1, 8, shown(c.k_top, 2)},
                     {r, 1, 9, shown(c.k_bottom, 2)},
                     {r, 2, 7, kDash4},
                     {r, 2, 8, shown(d.k_top, 2)},
                     {r, 2, 9, shown(d.k_bottom, 2)}});
  // Method 1 prints the same rows in another layout, so the occurrences keep their meaning.
  h.seismic_method = 1;
  const auto niken = written([&](TextWriter& out) {
    pages_seismic_active(out, h, kF.face, true);
    pages_seismic_passive(out, h, kF.passive);
  });
  const char* k = "$0  NIKEN2.PFM";
  // Field 3 holds γ here, 213.5 for the pair, and not γt. The γw·hw fields 8 and 9 are dashed
  // above R.W.L. and shown from it downwards, for the cohesive row and for the passive row alike.
  expect_fields(niken, {{k, 0, 3, shown(b.gamma, 3)},
                        {k, 0, 4, shown(a.sum_gh_top, 3)},
                        {k, 0, 5, shown(b.sum_gh_bottom, 3)},
                        {k, 0, 6, shown(a.w_top, 3)},
                        {k, 0, 7, shown(b.w_bottom, 3)},
                        {k, 0, 8, kDash4},
                        {k, 0, 12, shown(a.theta_top, 1)},
                        {k, 0, 13, shown(b.theta_bottom, 1)},
                        {k, 1, 8, shown(c.gwhw_top, 3)},
                        {k, 1, 9, shown(c.gwhw_bottom, 3)},
                        {k, 1, 10, shown(c.k_top, 2)},
                        {k, 1, 11, shown(c.k_bottom, 2)},
                        {k, 2, 6, kDash4},
                        {k, 2, 8, shown(d.gwhw_top, 3)}});
  // R.W.L. inside the split pair: its top above (dashed), its bottom below (shown).
  h.rwl = 1.0;
  // R.W.L. at 1.0 falls within the second half, which runs from 1.25 to 0.5. Each end of the
  // joined row is judged by its own level: the top at 2.00 is dashed, while the bottom at 0.50
  // shows 207.5 and a k of 202.5.
  const auto straddling =
      written([&](TextWriter& out) { pages_seismic_active(out, h, kF.face, true); });
  expect_fields(straddling, {{k, 0, 8, kDash4},
                             {k, 0, 9, shown(b.gwhw_bottom, 3)},
                             {k, 0, 10, kDash3},
                             {k, 0, 11, shown(b.k_bottom, 2)}});
  // Puts R.W.L. back to 0.5, so that the whole pair is above it again for the next method.
  h.rwl = kF.h.rwl;
  h.seismic_method = 2;
  const auto hyojun =
      written([&](TextWriter& out) { pages_seismic_active(out, h, kF.face, false); });
  const char* y = "$0  HYOJN2.PFM";
  // Method 2 has γt in field 3, 210.5 for the pair, where method 1 has γ. The call passes false as
  // its last argument, as the driver does for an intermediate face.
  expect_fields(hyojun, {{y, 0, 3, shown(b.gamma_t, 3)},
                         {y, 0, 4, kDash3},
                         {y, 0, 6, shown(a.theta_top, 1)},
                         {y, 1, 3, shown(c.gamma_t, 3)},
                         {y, 1, 4, shown(c.k_top, 2)},
                         {y, 1, 5, shown(c.k_bottom, 2)},
                         {y, 1, 6, shown(c.theta_top, 1)},
                         {y, 1, 7, shown(c.theta_bottom, 1)}});
  // Method 0 takes the coefficient as given, and its formula page prints kd_given, 0.13, which
  // differs from the 0.15 of kh.
  h.seismic_method = 0;
  const auto given = written([&](TextWriter& out) { pages_seismic_formula(out, h); });
  expect_fields(given, {{"$0  SHINDO3.PFM", 0, 98, "0.13"}});
}

// Checks the force pages for earth pressure, residual water and hydrodynamic pressure, including
// the lines that spell out a product and the fields worked out from levels.
TEST(GoganPageFields, EarthWaterAndHydrodynamicForces) {
  Doahvm t;
  // The twelve members run from 1.5 to 12.5 in order of declaration, and the totals set below are
  // not the sums of this row. The pages must therefore print the stored results: ½ × 1.5 × 2.5
  // would be 1.875, yet the force field is expected to show 3.500.
  DoahvmRow r{1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5};
  t.rows = {r};
  t.sum_ph = 21.5;
  t.sum_phy = 22.5;
  t.sum_pv = 23.5;
  t.sum_pvx = 24.5;
  const auto earth = written([&](TextWriter& out) { pages_earth_forces(out, t); });
  // One row feeds three tables. The same force, 3.5, appears in the first table and again in the
  // vertical one, while the horizontal table starts from 5.5.
  expect_fields(earth, {{"$0  PG_DAT2.PFM", 0, 4, "3.500"},
                        {"$0  PG_HDAT2.PFM", 0, 1, "5.500"},
                        {"$0  PG_HDAT2.PFM", 0, 4, "6.500"},
                        {"$0  PG_HDAT2.PFM", 0, 5, "7.500"},
                        {"$0  PG_HDAT3.PFM", 0, 0, "21.500"},
                        {"$0  PG_HDAT3.PFM", 0, 1, "22.500"},
                        {"$0  PG_VDAT2.PFM", 0, 1, "3.500"},
                        {"$0  PG_VDAT2.PFM", 0, 2, "12.500"},
                        {"$0  PG_VDAT2.PFM", 0, 3, "9.500"},
                        {"$0  PG_VDAT2.PFM", 0, 4, "10.500"},
                        {"$0  PG_VDAT2.PFM", 0, 5, "11.500"},
                        {"$0  PG_VDAT3.PFM", 0, 0, "23.500"},
                        {"$0  PG_VDAT3.PFM", 0, 1, "24.500"}});
  // The product is a single field of text, so its inner spacing is compared as well.
  EXPECT_EQ(field_value(earth, "$0  PG_DAT2.PFM", 0, 1), "1/2   x    1.500   x    2.500");

  GoganSikHeader h = kF.h;
  h.gamma_water = 10.1;
  h.lwl = 0.25;
  h.ground_top_level = 3.5;
  h.water_bottom_level = -8.0;
  ZanSuiT z;
  // Each part holds its two factors, then the force, arm and moment. The totals are the true sums
  // here: 1.1 + 2.1 = 3.2 and 1.3 + 2.3 = 3.6.
  z.parts = {{0.6, 0.7, 1.1, 1.2, 1.3}, {0.8, 0.9, 2.1, 2.2, 2.3}};
  z.sum_pw = 3.2;
  z.sum_m = 3.6;
  const auto water = written([&](TextWriter& out) { pages_residual_water(out, h, z); });
  expect_fields(water, {{"$0  PG_ZSUI2.PFM", 0, 5, "1.100"},
                        {"$0  PG_ZSUI2.PFM", 0, 6, "1.200"},
                        {"$0  PG_ZSUI2.PFM", 0, 7, "1.300"},
                        {"$0  PG_ZSUI2.PFM", 1, 5, "2.100"},
                        {"$0  PG_ZSUI2.PFM", 1, 7, "2.300"},
                        {"$0  PG_ZSUI3.PFM", 0, 0, "3.200"},
                        {"$0  PG_ZSUI3.PFM", 0, 1, "3.600"}});
  // The unit weight in the product comes from the header, 10.1 printed to two places, and the two
  // factors from the second part.
  EXPECT_EQ(field_value(water, "$0  PG_ZSUI2.PFM", 1, 1), "0.800x  0.900x 10.10");

  // The last two groups hold the result down to the check level and the part above, each in the
  // order Pdw, hdw, M, p. The page shows differences of the two: 4.1 − 0.1 = 4.0 for the force and
  // 4.3 − 0.3 = 4.0 for the moment.
  Dosui d{1, 1, 2.75, {4.1, 4.2, 4.3, 4.4}, {0.1, 0.2, 0.3, 0.4}};
  // The check level of -1.5 comes in as an argument. With the record's 2.75 it gives 2.75 + 1.5 =
  // 4.25 in field 11, and adding the upper hdw of 0.2 gives 4.45 in field 12. The header's own
  // ground top, 3.5, goes into field 7 instead: 0.25 − 3.5 = -3.25.
  const auto dosui = written([&](TextWriter& out) { pages_hydrodynamic(out, h, d, -1.5); });
  const char* q = "$0  PG_DSUI2.PFM    PG_DSUI2.PZK";
  // The fields follow the second placement; its own and the first's are one group.
  expect_fields(dosui, {{q, 0, 7, "-3.25"},   // L.W.L. − ground top
                        {q, 0, 8, "0.400"},   // above: p
                        {q, 0, 9, "0.100"},   // above: Pdw
                        {q, 0, 10, "0.200"},  // above: hdw
                        {q, 0, 11, "4.250"},  // ground top − level
                        {q, 0, 12, "4.450"},  // + above hdw
                        {q, 0, 14, "4.000"},  // Pdw − above Pdw
                        {q, 0, 99, "-1.50"},
                        {q, 0, 0, "0.15"},
                        {q, 0, 1, "10.10"},
                        {q, 0, 2, "8.25"},  // L.W.L. − sea bottom
                        {q, 0, 3, "1.75"},  // L.W.L. − level
                        {q, 0, 4, "4.400"},
                        {q, 0, 5, "4.100"},
                        {q, 0, 6, "4.200"},
                        {q, 0, 13, "4.000"}});  // M − above M
}

// Checks the self-weight tables, vertical and horizontal, the buoyancy table and the external
// forces.
TEST(GoganPageFields, WeightsAndExternalForces) {
  Jijyu t;
  t.k = 0.17;
  // The second number selects the shape: 2 prints the plain product and 1 puts "1/2x" in front of
  // it, as the first two vertical rows show.
  JijyuElement e{1, 2, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5};
  JijyuElement f{1, 1, 11.5, 12.5, 13.5, 14.5, 15.5, 16.5, 17.5, 18.5, 19.5};
  t.elements = {e, f};
  // The four totals do not follow from the two elements, so a page that added up its rows instead
  // of printing the stored totals would fail.
  t.sum_v = 21.5;
  t.sum_h = 22.5;
  t.sum_vx = 23.5;
  t.sum_hy = 24.5;
  // The three writers get the same record. Their row lines differ, so each table is found on its
  // own in the shared output.
  const auto lines = written([&](TextWriter& out) {
    pages_platform_vertical(out, t);
    pages_platform_horizontal(out, t);
    pages_buoyancy(out, t);
  });
  // The vertical and horizontal tables both start from the element's weight, 14.5 for the second
  // one, and part after it. The horizontal force is the stored 17.5, although 14.5 × 0.17 would be
  // 2.465.
  expect_fields(lines, {{"$0  PG_VTNA2.PFM", 0, 1, "1.500x 2.500x 3.500"},
                        {"$0  PG_VTNA2.PFM", 0, 5, "4.500"},
                        {"$0  PG_VTNA2.PFM", 0, 6, "5.500"},
                        {"$0  PG_VTNA2.PFM", 0, 7, "6.500"},
                        {"$0  PG_VTNA2.PFM", 1, 1, "1/2x11.500x12.500x13.500"},
                        {"$0  PG_VTNA3.PFM", 0, 0, "21.500"},
                        {"$0  PG_VTNA3.PFM", 0, 1, "23.500"},
                        {"$0  PG_HTNA2.PFM", 1, 1, "14.500"},
                        {"$0  PG_HTNA2.PFM", 1, 2, "0.170"},
                        {"$0  PG_HTNA2.PFM", 1, 3, "17.500"},
                        {"$0  PG_HTNA2.PFM", 1, 4, "18.500"},
                        {"$0  PG_HTNA2.PFM", 1, 5, "19.500"},
                        {"$0  PG_HTNA3.PFM", 0, 0, "22.500"},
                        {"$0  PG_HTNA3.PFM", 0, 1, "24.500"},
                        {"$0  PG_VFRK2.PFM", 1, 5, "14.500"},
                        {"$0  PG_VFRK3.PFM", 0, 1, "23.500"}});
  // One force with eight different numbers. Both of its components are non-zero, so it appears in
  // the horizontal and in the vertical table.
  const std::vector<GaiForce> forces = {{"A", 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5}};
  const auto gai = written([&](TextWriter& out) { pages_external_forces(out, forces, false); });
  // The horizontal table, then the vertical: each its force's own value, arm and moment.
  expect_fields(gai, {{"$0  PG_EGAI1.PFM", 0, 1, "2.500"},
                      {"$0  PG_EGAI1.PFM", 0, 2, "6.500"},
                      {"$0  PG_EGAI1.PFM", 0, 3, "8.500"},
                      {"$0  PG_EGAI1.PFM", 1, 1, "1.500"},
                      {"$0  PG_EGAI1.PFM", 1, 2, "5.500"},
                      {"$0  PG_EGAI1.PFM", 1, 3, "7.500"}});
}

// The seismic case's required factors, 1.0 against sliding and 1.1 against overturning, each in
// its own field.
TEST(GoganPageFields, ActingForcesStabilityBalanceAndPileLoads) {
  SyrknGki s;
  // A single named row, with totals that differ from its values so that the row and the total line
  // cannot be confused. The resisting and driving moments are chosen to give an exact difference,
  // 13.5 − 10.25 = 3.25.
  s.rows = {{"X", 1.5, 2.5, 3.5, 4.5}};
  s.sum_v = 11.5;
  s.sum_h = 12.5;
  s.sum_mr = 13.5;
  s.sum_md = 10.25;
  // The sliding factor agrees with its parts, 0.6 × 110 / 40 = 1.65, and carries verdict 1. The
  // overturning factor of 5.0 exceeds the required 1.1 but carries verdict 2, and the page must
  // still print "＜" and "OUT". This shows that the sign and the word follow the stored verdict,
  // not a new comparison.
  KatuTn k = {0.6, 110.0, 40.0, 1.65, 1.0, 1, 500.0, 100.0, 5.0, 1.1, 2};
  // The balance level, -6.0, lies between the two levels compared, -4.5 and -6.25. Their distance
  // of 1.75 is worked out for the page, and the active pressure is the larger at the top and the
  // smaller at the bottom.
  p_ksktm b{0, -6.0, -4.5, -6.25, 30.5, 45.5, 20.5, 50.5};
  // After the first two numbers the record runs in pairs with the width b = 2.5: 1.5 gives 3.75,
  // 4.5 gives 11.25, 6.5 gives 16.25 and 2.0 gives 5.0.
  KuiMovVh p{2.5, 1.5, 3.75, 4.5, 11.25, 6.5, 16.25, 2.0, 5.0};
  // The acting-force and pile-load writers both get true for the moment lines; with false the
  // SAYO4 and KUIG1 lines checked below would not be written.
  const auto lines = written([&](TextWriter& out) {
    pages_acting_forces(out, s, true);
    pages_stability(out, k);
    pages_balance_depth(out, b);
    pages_pile_loads(out, p, true);
  });
  const char* kt = "$0  PG_KTTN.PFM";
  const char* ks = "$0  PG_KSOU2.PFM";
  const char* kg = "$0  PG_KUIG.PFM";
  // The four pages are checked in the order they are written. The moment lines at the end of the
  // first and the last page repeat or combine numbers from the same page, such as 4.500 and 11.250
  // for the piles.
  expect_fields(lines, {{"$0  PG_SAYO2.PFM", 0, 1, "1.500"},
                        {"$0  PG_SAYO2.PFM", 0, 2, "2.500"},
                        {"$0  PG_SAYO2.PFM", 0, 3, "3.500"},
                        {"$0  PG_SAYO2.PFM", 0, 4, "4.500"},
                        {"$0  PG_SAYO3.PFM", 0, 0, "11.500"},
                        {"$0  PG_SAYO3.PFM", 0, 1, "12.500"},
                        {"$0  PG_SAYO3.PFM", 0, 2, "13.500"},
                        {"$0  PG_SAYO3.PFM", 0, 3, "10.250"},
                        {"$0  PG_SAYO4.PFM", 0, 0, "3.250"},  // ΣMR − ΣMD
                        {kt, 0, 0, "0.600 x 110.000"},
                        {kt, 0, 1, "40.000"},
                        {kt, 0, 2, "1.650"},
                        {kt, 0, 3, "1.000"},
                        {kt, 0, 4, "≧"},
                        {kt, 0, 5, "OK"},
                        {kt, 0, 6, "500.000"},
                        {kt, 0, 7, "100.000"},
                        {kt, 0, 8, "5.000"},
                        {kt, 0, 9, "1.100"},
                        {kt, 0, 10, "＜"},
                        {kt, 0, 11, "OUT"},
                        {ks, 0, 0, "-4.500"},
                        {ks, 0, 1, "-6.250"},
                        {ks, 0, 2, "＞"},  // active 30.5 against passive 20.5 at the top
                        {ks, 0, 3, "＜"},  // 45.5 against 50.5 at the bottom
                        {ks, 0, 4, "30.500"},
                        {ks, 0, 5, "20.500"},
                        {ks, 0, 6, "45.500"},
                        {ks, 0, 7, "50.500"},
                        {ks, 0, 8, "-4.50"},
                        {ks, 0, 9, "1.75"},
                        {ks, 0, 10, "-6.000"},
                        {kg, 0, 0, "2.500"},
                        {kg, 0, 1, "1.500"},
                        {kg, 0, 2, "3.750"},
                        {kg, 0, 3, "4.500"},
                        {kg, 0, 4, "11.250"},
                        {kg, 0, 5, "6.500"},
                        {kg, 0, 6, "16.250"},
                        {kg, 0, 7, "2.000"},
                        {kg, 0, 8, "5.000"},
                        {"$0  PG_KUIG1.PFM", 0, 0, "2.500"},
                        {"$0  PG_KUIG1.PFM", 0, 1, "4.500"},     // Vx − Hy
                        {"$0  PG_KUIG1.PFM", 0, 2, "11.250"}});  // × b
}
