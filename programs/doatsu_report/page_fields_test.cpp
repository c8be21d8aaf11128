// Every number of each page group against the value it carries: the records hold a distinct value
// in every slot, so a field showing a neighbour's, the other end's or the other case's value fails.
#include "tests/page_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "pages.h"
#include "pages_shindo.h"
#include "tests/job_dir.h"

namespace {

// Runs `write` on a fresh page file in its own temporary job directory and returns that file's
// lines. The writer is closed before the file is read back, so that everything written is on disk.
// The lines are returned by value and stay usable after the directory object is gone, which lets
// one test call this several times under the same file name.
std::vector<std::string> written(const std::function<void(TextWriter&)>& write) {
  TempJobDir dir;
  TextWriter out;
  out.create_or_fatal("P.PDT");
  write(out);
  out.close();
  return lines_of(read_job_file("P.PDT"));
}

// Fixed-point text without padding, the form in which expected numbers are given: shown(136.5, 3)
// is "136.500". The number of places is part of the expectation, because "136.50" is a different
// text.
std::string shown(double v, int places) {
  char s[40];
  std::snprintf(s, sizeof s, "%.*f", places, v);
  return s;
}

// Row n: Rk.t = n·100 + 10k + t + 0.5, so that every slot shows apart; kind, levels and the
// tension mark as given.
EarthPressureRow distinct_row(int n, bool sand, double top, double bottom, bool tension = false) {
  // The loops count from 0 while the Rk.t names count from 1, hence the k + 1 and t + 1. Row 2,
  // R5.6 is stored in r[4][5] and becomes 200 + 50 + 6 + 0.5 = 256.5.
  EarthPressureRow row;
  for (std::size_t k = 0; k < row.r.size(); ++k) {
    for (std::size_t t = 0; t < row.r[k].size(); ++t) {
      row.r[k][t] =
          n * 100.0 + 10.0 * static_cast<double>(k + 1) + static_cast<double>(t + 1) + 0.5;
    }
  }
  // These slots are set after the loops because the fill has just given them generated values.
  // R1.1 is the kind (1 sandy, 2 cohesive), R1.4 and R1.5 are the levels, and R9.1 is the tension
  // mark; the page code takes decisions from them, so they need real values.
  row.r[0][0] = sand ? 1.0 : 2.0;
  row.r[0][3] = top;
  row.r[0][4] = bottom;
  row.r[8][0] = tension ? 1.0 : 0.0;
  return row;
}

// Rk.t of a row as printed with `places`.
std::string r(const EarthPressureRow& row, int k, int t, int places) {
  // Takes the 1-based numbers of the Rk.t names: k = 3, t = 6 reads r[2][5], in row 1 the value
  // 136.5. Neither may be 0, since the subtraction would turn into a huge index after the cast.
  return shown(row.r[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(t - 1)], places);
}

// A sandy row 1 above a cohesive row 2 in tension; sea bottom at -5.0, the band down to -15.0.
EarthPressureSide active_side() {
  // Row 1 holds values in the hundreds and row 2 in the two hundreds, so a wrong row shows at once
  // in a failing field. The bottom of row 1 is the top of row 2, which keeps the profile without a
  // gap.
  EarthPressureSide side;
  side.s4 = -1;
  side.rows = {distinct_row(1, true, 0.0, -5.0), distinct_row(2, false, -5.0, -8.0, true)};
  return side;
}

DoatsuSikHeader distinct_header() {
  DoatsuSikHeader h;
  h.case_count = 2;
  h.kh = 0.17;
  h.kd_input = 0.19;
  h.clay_k = 0.4;
  h.sea_bottom_level = -5.0;
  h.sea_bottom_level_minus_10 = -15.0;
  h.gamma_water = 10.1;
  h.front_water_level = 0.25;
  h.residual_water_level = 1.5;
  h.pw0 = 12.625;
  h.platform_method = 1;
  h.band_option = 2;
  h.clay_angle_normal_deg = 6.5;
  h.clay_natural_angle_normal_deg = 7.5;
  h.clay_angle_seismic_deg = 8.5;
  h.clay_natural_angle_seismic_deg = 9.5;
  return h;
}

// The number of dashes is part of the expected text and depends on the field: φ in a soil row has
// three, an earth-pressure coefficient has four.
const char kDash3[] = "───";
const char kDash4[] = "────";

}  // namespace

// Writes the normal and the seismic table from the same rows, so both templates are held against
// the same numbers and differ only in what their mode selects. The sandy row must show
// coefficients and the cohesive row P1 and P2, with dashes in the fields of the other kind.
TEST(DoatsuPageFields, CoefficientTables) {
  const EarthPressureSide side = active_side();
  const EarthPressureRow& a = side.rows[0];
  const EarthPressureRow& c = side.rows[1];
  DoatsuSikHeader h = distinct_header();
  h.normal_mode = 0;   // P1 and P2
  h.seismic_mode = 1;  // P1 and P2
  const auto lines = written([&](TextWriter& o) {
    pages_coef_table(o, 0, h, side);
    pages_coef_table(o, 1, h, side);
  });
  // A case names the template line, which of its placements is meant (counted from 0), the field
  // number and the expected text. Here the placement equals the row index, as each row places the
  // template once.
  std::vector<FieldCase> cases;
  for (const char* t : {"$0  JO_DTK2.PFM", "$0  JS_DTK2.PFM"}) {
    for (std::size_t m : {0u, 1u}) {
      const EarthPressureRow& row = side.rows[m];
      cases.insert(cases.end(), {{t, m, 0, r(row, 1, 4, 2)},
                                 {t, m, 1, r(row, 1, 5, 2)},
                                 {t, m, 2, r(row, 3, 1, 3)},
                                 {t, m, 3, r(row, 3, 2, 3)},
                                 {t, m, 4, r(row, 2, 2, 3)},
                                 {t, m, 5, r(row, 2, 3, 3)},
                                 {t, m, 6, r(row, 6, 7, 1)},
                                 {t, m, 7, r(row, 6, 8, 1)},
                                 {t, m, 14, r(row, 6, 3, 3)},
                                 {t, m, 15, r(row, 6, 4, 3)}});
    }
    // The sandy row fills fields 8 and 9 with R5.1 and R5.2 to four places, 151.5 as "151.5000",
    // and dashes field 10. The cohesive row has no such coefficient, so there 8 and 9 are dashed
    // instead.
    cases.insert(cases.end(), {{t, 0, 8, r(a, 5, 1, 4)},
                               {t, 0, 9, r(a, 5, 2, 4)},
                               {t, 0, 10, kDash4},
                               {t, 1, 8, kDash4},
                               {t, 1, 9, kDash4}});
  }
  const char* n = "$0  JO_DTK2.PFM";
  const char* s = "$0  JS_DTK2.PFM";
  // In the cohesive row fields 10 and 11 are P1 at top and bottom, 12 and 13 are P2. The first
  // FU_DAT2 placement belongs to row 2, because row 1 has no tension mark; its last field is R9.2
  // = 292.5.
  cases.insert(cases.end(), {{n, 1, 10, r(c, 5, 5, 3)},
                             {n, 1, 11, r(c, 5, 6, 3)},
                             {n, 1, 12, r(c, 6, 1, 3)},
                             {n, 1, 13, r(c, 6, 2, 3)},
                             {s, 1, 10, r(c, 5, 5, 3)},
                             {s, 1, 11, r(c, 5, 6, 3)},
                             {s, 1, 12, r(c, 6, 1, 3)},
                             {s, 1, 13, r(c, 6, 2, 3)},
                             {"$0  FU_DAT2.PFM", 0, 0, "-5.00"},
                             {"$0  FU_DAT2.PFM", 0, 1, "-8.00"},
                             {"$0  FU_DAT2.PFM", 0, 2, r(c, 9, 2, 2)}});
  expect_fields(lines, cases);

  // P1 alone in the normal case, P2 alone in the seismic one.
  h.normal_mode = 1;
  // The mode numbers do not mean the same in both cases: 1 is P1 alone in the normal case but P1
  // and P2 together in the seismic one, where 3 selects P2 alone.
  h.seismic_mode = 3;
  const auto one = written([&](TextWriter& o) {
    pages_coef_table(o, 0, h, side);
    pages_coef_table(o, 1, h, side);
  });
  // The formula that is not adopted must be dashed even though the row still holds a number for
  // it. The stored 261.5 of R6.1, for example, may appear in the seismic table but not in the
  // normal one.
  expect_fields(one, {{n, 1, 10, r(c, 5, 5, 3)},
                      {n, 1, 12, kDash4},
                      {s, 1, 10, kDash4},
                      {s, 1, 11, kDash4},
                      {s, 1, 12, r(c, 6, 1, 3)},
                      {s, 1, 13, r(c, 6, 2, 3)}});
}

// Band option 4: the cohesive row (-5.0 .. -8.0) lies in the band; each end its own values, the
// larger of P1 and P2 last: P1 at the top (raised above P2), P2 at the bottom.
TEST(DoatsuPageFields, ClayOfTheSeaBottomBand) {
  EarthPressureSide side = active_side();
  EarthPressureRow& c = side.rows[1];
  // The generated P1 would be 275.5, below the 277.5 of P2 (R7.7), and P2 would then be the larger
  // at both ends. With 900.5 the top must choose P1, while the bottom still chooses P2: 278.5
  // (R7.8) against 276.5 (R7.6). A page that always took the same formula would fail.
  c.r[6][4] = 900.5;  // R7.5, P1 at the top
  DoatsuSikHeader h = distinct_header();
  h.band_option = 4;
  h.seismic_mode = 1;
  const auto lines = written([&](TextWriter& o) { pages_coef_table(o, 1, h, side); });
  const char* t = "$0  JS_TOK5.PFM";
  // The main table gives only dashes and the mark in fields 98 and 99; the numbers stand in
  // JS_TOK5. Its fields 0 to 6 belong to the top and 7 to 13 to the bottom. Field 7 is -15.00 from
  // the header, not the row's own bottom of -8.0.
  expect_fields(lines, {{"$0  JS_DTK2.PFM", 1, 10, kDash4},
                        {"$0  JS_DTK2.PFM", 1, 98, "※"},
                        {"$0  JS_DTK2.PFM", 1, 11, kDash4},
                        {"$0  JS_DTK2.PFM", 1, 99, "※"},
                        {t, 0, 0, "-5.00"},
                        {t, 0, 1, r(c, 7, 1, 3)},
                        {t, 0, 2, r(c, 2, 2, 3)},
                        {t, 0, 3, r(c, 7, 3, 3)},
                        {t, 0, 4, "900.500"},
                        {t, 0, 5, r(c, 7, 7, 3)},
                        {t, 0, 6, "900.500"},
                        {t, 0, 7, "-15.00"},  // the band's foot, where its values belong
                        {t, 0, 8, r(c, 7, 2, 3)},
                        {t, 0, 9, r(c, 2, 3, 3)},
                        {t, 0, 10, r(c, 7, 4, 3)},
                        {t, 0, 11, r(c, 7, 6, 3)},
                        {t, 0, 12, r(c, 7, 8, 3)},
                        {t, 0, 13, r(c, 7, 8, 3)}});
}

TEST(DoatsuPageFields, PassiveAndSoilTables) {
  EarthPressureSide side = active_side();
  side.s6 = -14.5;
  side.s7 = 2.5;
  const EarthPressureRow& a = side.rows[0];
  const EarthPressureRow& c = side.rows[1];
  // All three page groups go into one file. Their templates differ (JU_DTP2, JS_SDTT2, JS_DTT2),
  // so the placements of each are still counted from 0.
  const auto lines = written([&](TextWriter& o) {
    pages_passive(o, side);
    pages_soil_table(o, 1, band_levels(distinct_header()), side, 0);
    pages_passive_soil_table(o, 1, side);
  });
  const char* p = "$0  JU_DTP2.PFM";
  const char* s = "$0  JS_SDTT2.PFM";
  const char* q = "$0  JS_DTT2.PFM";
  // Field 7 of the soil row is worked out by the page, not stored, so it is given as a literal
  // product. The φ field 3 is dashed for clay and the cohesion field 4 for sand.
  expect_fields(lines, {{p, 0, 0, "0.00"},         {p, 0, 1, "-5.00"},
                        {p, 0, 2, r(a, 3, 1, 3)},  {p, 0, 3, r(a, 3, 2, 3)},
                        {p, 0, 4, r(a, 5, 1, 4)},  {p, 0, 5, r(a, 5, 2, 4)},
                        {p, 0, 6, r(a, 6, 3, 3)},  {p, 0, 7, r(a, 6, 4, 3)},
                        {p, 1, 4, kDash4},         {p, 1, 6, r(c, 6, 3, 3)},
                        {s, 0, 2, r(a, 2, 1, 2)},  {s, 0, 3, r(a, 4, 1, 1)},
                        {s, 0, 4, kDash3},         {s, 0, 6, r(a, 3, 6, 3)},
                        {s, 0, 7, "16584.750"},  // γ R3.6 × h R2.1: 136.5 × 121.5
                        {s, 0, 8, r(a, 1, 2, 2)},  {s, 0, 9, r(a, 1, 3, 2)},
                        {s, 0, 10, r(a, 5, 3, 1)}, {s, 0, 11, r(a, 5, 4, 1)},
                        {s, 0, 12, r(a, 8, 4, 1)}, {s, 1, 3, kDash3},
                        {s, 1, 4, r(c, 4, 5, 3)},  {s, 1, 5, r(c, 4, 6, 3)},
                        {q, 0, 8, r(a, 1, 2, 2)},  {q, 0, 9, r(a, 1, 3, 2)},
                        {q, 0, 10, r(a, 5, 3, 1)}, {q, 0, 11, r(a, 5, 4, 1)},
                        {q, 1, 8, kDash3}});
  // s7 = 2.5 is printed with its sign turned, as β = -2.5, while s6 = -14.5 appears as δ
  // unchanged.
  EXPECT_TRUE(has_line(lines, "99  (β =  -2.5°, δ = -14.5°)"));
}

// Two active segments beside one passive one: the passive value stands beside the lower.
TEST(DoatsuPageFields, LoadsAndOtherForces) {
  // A row is top level, bottom level and then three pairs of top and bottom values. The normal
  // summary adds the first two pairs; the seismic one adds the third as well. Both calls get the
  // same table, so the normal pages must leave out 15.5 and 16.5 although they are there.
  LoadIntensityTable active;
  active.rows = {{1.5, 0.5, 11.5, 12.5, 13.5, 14.5, 15.5, 16.5},
                 {0.5, -2.5, 21.5, 22.5, 23.5, 24.5, 25.5, 26.5}};
  LoadIntensityTable passive;
  passive.rows = {{-1.0, -2.5, 31.5, 32.5, -9999.9, -9999.9, -9999.9, -9999.9}};
  const auto lines = written([&](TextWriter& o) {
    pages_loads(o, 0, 1, active, passive);
    pages_loads(o, 1, 1, active, passive);
  });
  const char* k = "$0  KAJYU2.PFM";
  const char* d = "$0  KAJYUD2.PFM";
  // The spaces inside the sums count too: the total is eight characters wide in KAJYU2 and nine in
  // KAJYUD2. In the lower row 21.5 + 23.5 + 25.5 gives 70.5. The passive segment ends at -2.5 like
  // the lower active one, so the upper row shows dashes in field 4.
  expect_fields(lines, {{k, 0, 0, "1.50"},
                        {k, 0, 1, "0.50"},
                        {k, 0, 2, "11.500+  13.500=  25.000"},
                        {k, 0, 3, "12.500+  14.500=  27.000"},
                        {k, 0, 4, "──────"},
                        {k, 1, 4, "31.500"},
                        {k, 1, 5, "32.500"},
                        {d, 1, 2, "21.500+  23.500+  25.500=   70.500"},
                        {d, 1, 3, "22.500+  24.500+  26.500=   73.500"}});
  OtherForceList list;
  list.forces = {{2.5, 3.5, 4.5, 5.5, "A"}, {6.5, 7.5, 8.5, 9.5, "B"}};
  const auto forces = written([&](TextWriter& o) { pages_external_forces(o, list); });
  // The second force is checked because its number, 2, comes from its place in the list. The page
  // does not follow the order of the record: field 2 is the third member (8.5) and field 3 the
  // first (6.5).
  expect_fields(forces, {{"$0  GAI_MTM2.PFM", 1, 0, "2"},
                         {"$0  GAI_MTM2.PFM", 1, 1, "B"},
                         {"$0  GAI_MTM2.PFM", 1, 2, "8.500"},
                         {"$0  GAI_MTM2.PFM", 1, 3, "6.500"}});
}

TEST(DoatsuPageFields, MethodWaterAndHydrodynamicConstants) {
  // With shindo_method 0 the page shows the k' given in the header, kd_input = 0.19. It differs
  // from kh = 0.17, which belongs in the hydrodynamic rows, so one cannot pass for the other.
  DoatsuSikHeader h = distinct_header();
  h.seismic_mode = 1;
  h.shindo_method = 0;
  HydrodynamicPoints points;
  points.points = {{1.25, 2.375}, {3.25, 4.375}};
  const auto lines = written([&](TextWriter& o) {
    pages_method(o, 0, h);
    pages_method(o, 1, h);
    pages_residual_water(o, h);
    pages_hydrodynamic(o, h, points);
    pages_shindo_method(o, h);
  });
  // The second hydrodynamic row is used, so a page repeating its first point would fail. Its field
  // 1 is a depth worked out from two levels, 0.25 - (-5.0) = 5.25, and the same for each point.
  expect_fields(lines, {{"$0  JO_DTS2.PFM", 0, 98, "0.4"},
                        {"$0  JO_DTS2.PFM", 0, 99, "6.5"},
                        {"$0  JO_DTS2.PFM", 0, 97, "7.5"},
                        {"$0  JS_DTS21.PFM", 0, 97, "9.5"},
                        {"$0  RWL_KYO1.PFM", 0, 0, "10.100"},
                        {"$0  RWL_KYO1.PFM", 0, 1, "1.250"},  // R.W.L. − front water level
                        {"$0  RWL_KYO1.PFM", 0, 2, "12.625"},
                        {"$0  DOSUI_B2.PFM", 1, 0, "3.25"},
                        {"$0  DOSUI_B2.PFM", 1, 1, "5.25"},  // water level − sea bottom
                        {"$0  DOSUI_B2.PFM", 1, 2, "0.17"},
                        {"$0  DOSUI_B2.PFM", 1, 3, "10.10"},
                        {"$0  DOSUI_B2.PFM", 1, 4, "4.375"},
                        {"$0  JS_DTS10.PFM", 0, 99, "8.5"},
                        {"$0  JS_DTS6.PFM", 0, 98, "0.4"},
                        {"$0  SHINDO3.PFM", 0, 98, "0.19"}});
}

namespace {

// ShindoWork keeps θ in radians while the pages print degrees, so the degrees chosen below are
// converted here and must come back as the same text, such as "21.5".
double rad(double degrees) {
  return degrees * 3.141592653589793 / 180.0;
}

// Layer 0 above the water (water row 1), layer 1 sandy down to the sea bottom -5.0, layer 2 a
// cohesive one in the band below it. Each value its own: member base + layer + 0.5 (tops), + 5.5
// (bottoms); θ in degrees 20.5 + layer at the top, 30.5 + layer at the bottom.
ShindoWork distinct_work(int method, int band_option) {
  // Members not set below are zero through the empty braces, water_level_rule among them. The
  // kinds are 0 for sandy and 1 for cohesive, unlike the 1 and 2 of an EarthPressureRow. The water
  // weight is 10.0 against 10.1 in distinct_header, so the pages show which of the two they used.
  ShindoWork w{};
  w.count = 3;
  w.top_row = 0;
  w.water_row = 1;
  w.band_option = band_option;
  w.kh = 0.17;
  w.shindo_method = method;
  w.sea_bottom_level = -5.0;
  w.gamma_water = 10.0;
  w.kind = {0, 0, 1};
  const double tops[] = {2.0, 0.5, -5.0};
  const double bottoms[] = {0.5, -5.0, -8.0};
  // The base runs on through both loops, so a member's place in the lists fixes its numbers: h
  // starts at 100, gamma_sat at 200, sum_dry at 500, ovb at 1000 and kd at 1500. PlatformLoadNotes
  // has results worked out from these as literals, so putting a member in between means changing
  // them.
  double base = 0.0;
  for (auto* a : {&w.h, &w.gamma_sat, &w.gamma, &w.h_uniform, &w.sum_dry, &w.sum_sat, &w.sum_sub,
                  &w.sum_sat_uniform, &w.sum_sub_uniform}) {
    base += 100.0;
    for (std::size_t j = 0; j < 3; ++j) (*a)[j] = base + static_cast<double>(j) + 0.5;
  }
  // Bottoms lie 5 above the tops of the same layer: kd of layer 1 is 1501.5 and 1506.5. With three
  // layers no top equals a bottom; from a sixth layer on they would start to coincide.
  for (auto* a : {&w.ovb, &w.ovb_uniform, &w.w, &w.hw, &w.hw_uniform, &w.kd, &w.kd_sea_bottom}) {
    base += 100.0;
    for (std::size_t j = 0; j < 3; ++j) {
      (*a)[j] = {base + static_cast<double>(j) + 0.5, base + static_cast<double>(j) + 5.5};
    }
  }
  for (std::size_t j = 0; j < 3; ++j) {
    w.level_top[j] = tops[j];
    w.level_bottom[j] = bottoms[j];
    w.theta[j] = {rad(20.5 + static_cast<double>(j)), rad(30.5 + static_cast<double>(j))};
    w.theta_sea_bottom[j] = {rad(40.5 + static_cast<double>(j)), 0.0};
  }
  return w;
}

}  // namespace

// Band option 1: the cohesive layer's bottom lies in the band, its k' and θ there dashed.
TEST(DoatsuPageFields, ApparentSeismicTables) {
  DoatsuSikHeader h = distinct_header();
  const ShindoWork ay = distinct_work(3, 1);
  // No layer has its top at -1000.0, so no layer is picked out for the platform-load note. The
  // active side is written first; placements 0 to 2 are therefore its layers and 3 to 5 the same
  // layers on the passive side.
  const auto arai = written([&](TextWriter& o) {
    pages_shindo_active(o, h, ay, -1000.0);
    pages_shindo_passive(o, ay);
  });
  const char* a = "$0  ARAYOKO2.PFM";
  // Layer 0 lies above the water and has no k'. The top of layer 2 is at the sea bottom and still
  // shows its k', 1502.50, but its bottom at -8.0 lies in the band and is dashed. The passive side
  // knows no band and prints that bottom as 1507.50.
  expect_fields(arai, {{a, 0, 5, kDash4},
                       {a, 0, 8, kDash3},
                       {a, 0, 9, kDash3},
                       {a, 0, 10, "20.5"},
                       {a, 1, 0, "0.50"},
                       {a, 1, 1, "-5.00"},
                       {a, 1, 2, shown(ay.h[1], 2)},
                       {a, 1, 3, shown(ay.gamma_sat[1], 3)},
                       {a, 1, 4, shown(ay.gamma[1], 3)},
                       {a, 1, 5, shown(ay.sum_sat[1], 3)},
                       {a, 1, 6, shown(ay.sum_sub[1], 3)},
                       {a, 1, 7, shown(ay.w[1].bottom, 3)},
                       {a, 1, 8, shown(ay.kd[1].top, 2)},
                       {a, 1, 9, shown(ay.kd[1].bottom, 2)},
                       {a, 1, 10, "21.5"},
                       {a, 1, 11, "31.5"},
                       {a, 2, 8, shown(ay.kd[2].top, 2)},
                       {a, 2, 9, kDash3},
                       {a, 2, 11, kDash3},
                       // the passive side: no band, no w
                       {a, 3, 7, kDash4},
                       {a, 3, 8, kDash3},
                       {a, 4, 8, shown(ay.kd[1].top, 2)},
                       {a, 5, 9, shown(ay.kd[2].bottom, 2)},
                       {a, 5, 11, "32.5"}});
  // The caption is a sentence with the number in it, so the test looks for 501.500 within the
  // field and does not compare the whole text.
  const std::string sum = shown(ay.sum_dry[1], 3);  // Σγh of the water row in the caption
  EXPECT_NE(field_value(arai, "$0  ARAYOKOH.PFM", 0, 98).find(sum), std::string::npos);

  // Water-level rule 2: the water row's top counts as above the water on the passive side, its
  // bottom not.
  ShindoWork rule2 = ay;
  rule2.water_level_rule = 2;
  // The rule must hold for both row layouts. ARAYOKO2 has k' in fields 8 and 9 and HYOJN2 in 4 and
  // 5, so the top field is chosen per method and the bottom is the next one. Placement 1 is the
  // water row: top dashed, bottom 1506.50.
  for (int method : {3, 1}) {
    rule2.shindo_method = method;
    const auto passive = written([&](TextWriter& o) { pages_shindo_passive(o, rule2); });
    const bool arai_yokoi = method == 3;
    const std::string row = arai_yokoi ? "$0  ARAYOKO2.PFM" : "$0  HYOJN2.PFM";
    const int kd_top = arai_yokoi ? 8 : 4;
    expect_fields(passive,
                  {{row, 1, kd_top, kDash3}, {row, 1, kd_top + 1, shown(rule2.kd[1].bottom, 2)}});
  }

  const ShindoWork nk = distinct_work(2, 1);
  const auto niken = written([&](TextWriter& o) {
    pages_shindo_active(o, h, nk, -1000.0);
    pages_shindo_passive(o, nk);
  });
  const char* n = "$0  NIKEN2.PFM";
  // Fields 8 and 9 are the water head times the water weight of the work data: 10.0 · 1301.5 =
  // 13015.000 at the top of layer 1. Overburden and w have separate top and bottom fields here, so
  // each pair is checked at both ends.
  expect_fields(niken, {{n, 0, 8, kDash4},
                        {n, 0, 10, kDash3},
                        {n, 1, 3, shown(nk.gamma[1], 3)},
                        {n, 1, 4, shown(nk.ovb[1].top, 3)},
                        {n, 1, 5, shown(nk.ovb[1].bottom, 3)},
                        {n, 1, 6, shown(nk.w[1].top, 3)},
                        {n, 1, 7, shown(nk.w[1].bottom, 3)},
                        {n, 1, 8, shown(10.0 * nk.hw[1].top, 3)},
                        {n, 1, 9, shown(10.0 * nk.hw[1].bottom, 3)},
                        {n, 1, 10, shown(nk.kd[1].top, 2)},
                        {n, 1, 11, shown(nk.kd[1].bottom, 2)},
                        {n, 1, 12, "21.5"},
                        {n, 2, 11, kDash3},
                        {n, 2, 13, kDash3},
                        {n, 3, 6, kDash4},
                        {n, 5, 11, shown(nk.kd[2].bottom, 2)},  // no band on the passive side
                        {n, 5, 12, "22.5"},
                        {n, 5, 13, "32.5"}});

  const ShindoWork hy = distinct_work(1, 1);
  const auto hyojun = written([&](TextWriter& o) {
    pages_shindo_active(o, h, hy, -1000.0);
    pages_shindo_passive(o, hy);
  });
  const char* y = "$0  HYOJN2.PFM";
  // This layout has only γsat, k' and θ. The dashes follow the same rules as in the other two
  // methods: k' above the water, and k' and θ at the active bottom in the band.
  expect_fields(hyojun, {{y, 1, 3, shown(hy.gamma_sat[1], 3)},
                         {y, 1, 4, shown(hy.kd[1].top, 2)},
                         {y, 1, 5, shown(hy.kd[1].bottom, 2)},
                         {y, 1, 6, "21.5"},
                         {y, 1, 7, "31.5"},
                         {y, 2, 5, kDash3},
                         {y, 2, 7, kDash3},
                         {y, 3, 4, kDash3},
                         {y, 5, 5, shown(hy.kd[2].bottom, 2)},
                         {"$0  HYOJN1.PFM", 1, 98, "0.17"}});
}

// The platform-load notes name the layer whose top is the level handed in (layer 2 at -5.0),
// the rows from the water row to the top row summed by hand.
TEST(DoatsuPageFields, PlatformLoadNotes) {
  DoatsuSikHeader h = distinct_header();
  h.platform_method = 2;
  h.slab_bottom_level = 1.0;  // below R.W.L. 1.5: the full note
  ShindoWork ay = distinct_work(3, 2);
  // With top_row at 2 the sum from water row 1 stops before layer 2 and takes in layer 1 alone.
  // That gives 201.5 · 101.5 = 20452.25 with γsat and 301.5 · 101.5 = 30602.25 with γ. The Niken
  // data keep top_row at 0, since their note is a difference of overburdens.
  ay.top_row = 2;
  ShindoWork nk = distinct_work(2, 2);
  const auto lines = written([&](TextWriter& o) {
    pages_shindo_active(o, h, ay, -5.0);
    pages_shindo_active(o, h, nk, -5.0);
  });
  // Σγh: layer 1 alone (water row 1 .. top row 2): γsat 201.5 and γ 301.5 times h 101.5.
  expect_fields(lines,
                {{"$0  ARAYOKO4.PFM", 0, 0, "-5.00"},
                 {"$0  ARAYOKO4.PFM", 0, 1, "1.000"},  // Σdry 502.5 − 501.5
                 {"$0  ARAYOKO4.PFM", 0, 2, "20452.250"},
                 {"$0  ARAYOKO4.PFM", 0, 3, "30602.250"},
                 {"$0  ARAYOKO4.PFM", 0, 4, "501.500"},
                 {"$0  ARAYOKO4.PFM", 0, 5, "502.500"},
                 {"$0  SND_MSG.PFM", 0, 0, "-5.00"},
                 {"$0  SND_MSG.PFM", 0, 1, "-4.000"}});  // ovb top 1002.5 − bottom above 1006.5
}

// The band rows: option 3 the coefficients at the sea bottom and L − 10, option 4 the uniform
// clay of each method.
TEST(DoatsuPageFields, InterpolationOfTheBand) {
  // Layer 2 is the only one in the band, so placement 0 is its row. Field 2 is the k' at the sea
  // bottom (1602.50) and field 3 the k' at the layer's own top (1502.50), two values that could
  // easily be swapped.
  ShindoWork w = distinct_work(3, 3);
  w.level_bottom[2] = -15.0;  // reaches L − 10: its bottom k' dashed
  const auto three = written([&](TextWriter& o) { pages_interpolation(o, 1, w); });
  expect_fields(three, {{"$0  HOKAN02.PFM", 0, 0, "-5.00～-15.00"},
                        {"$0  HOKAN02.PFM", 0, 2, shown(w.kd_sea_bottom[2].top, 2)},
                        {"$0  HOKAN02.PFM", 0, 3, shown(w.kd[2].top, 2)},
                        {"$0  HOKAN02.PFM", 0, 4, kDash4}});
  // Joining the three outputs keeps the placement numbers simple, because each method has its own
  // row template: HOKAN12, HOKAN22 and HOKAN32. A template shared by two methods would shift the
  // count.
  std::vector<std::string> four;
  for (int method : {3, 2, 1}) {
    const ShindoWork u = distinct_work(method, 4);
    const auto lines = written([&](TextWriter& o) { pages_interpolation(o, 1, u); });
    four.insert(four.end(), lines.begin(), lines.end());
  }
  // Expected values may come from w although u was printed: distinct_work gives the same numbers
  // for every method and option, and only level_bottom was altered in w. The θ of 42.5 is
  // theta_sea_bottom of layer 2, 40.5 + 2.
  expect_fields(four, {{"$0  HOKAN12.PFM", 0, 2, shown(w.h_uniform[2], 2)},
                       {"$0  HOKAN12.PFM", 0, 3, shown(w.sum_sat_uniform[2], 3)},
                       {"$0  HOKAN12.PFM", 0, 4, shown(w.sum_sub_uniform[2], 3)},
                       {"$0  HOKAN12.PFM", 0, 5, shown(w.kd_sea_bottom[2].top, 2)},
                       {"$0  HOKAN12.PFM", 0, 6, "42.5"},
                       {"$0  HOKAN22.PFM", 0, 2, shown(w.ovb_uniform[2].top, 3)},
                       {"$0  HOKAN22.PFM", 0, 3, shown(10.0 * w.hw_uniform[2].top, 3)},
                       {"$0  HOKAN22.PFM", 0, 4, shown(w.kd_sea_bottom[2].top, 2)},
                       {"$0  HOKAN22.PFM", 0, 5, "42.5"},
                       {"$0  HOKAN32.PFM", 0, 2, shown(w.gamma_sat[2], 3)},
                       {"$0  HOKAN32.PFM", 0, 3, shown(w.kd_sea_bottom[2].top, 2)},
                       {"$0  HOKAN32.PFM", 0, 4, "42.5"}});
}
