// Page groups of the earth-pressure and apparent-seismic pages, fed with the sample GOGAN.SIK
// records. The fixture's face: a sandy layer split at the zero-pressure level into rows of
// 1.0 m and 0.5 m (γ = 18), then a cohesive row of 1.5 m; the passive side a sandy and a
// cohesive row.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "formats/gogan_sik_fixture.h"
#include "pages_forces.h"
#include "pages_pressure.h"
#include "pages_seismic.h"
#include "pages_stability.h"
#include "pages_weights.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

std::vector<std::string> page_lines(const std::function<void(TextWriter&)>& write) {
  TempJobDir dir;
  TextWriter out;
  out.create("P.PDT");
  write(out);
  out.close();
  return lines_of(read_job_file("P.PDT"));
}

const GoganSik kSik = sample(2);
const GoganCase& face(int c) {
  return kSik.points[0].cases[static_cast<std::size_t>(c)];
}
const GoganCase& whole(int c) {
  return kSik.points[1].cases[static_cast<std::size_t>(c)];
}

}  // namespace

// The split pair prints as one row of 1.5 m with γh = 18 × 1.5; each "$R" counts the lines
// placed: title 2 + head 3 + 3 per row + blank 1, and title 2 + head 2 + 2 per row + blank 1 +
// the notes (FU_DAT1 2, one FU_DAT2 line per pair).
TEST(GoganPages, SoilAndCoefficientTablesMergeTheSplitLayer) {
  for (int c : {0, 1}) {
    const auto soil =
        page_lines([&](TextWriter& out) { pages_soil_table(out, face(c).active, c); });
    EXPECT_EQ(soil[0], "$R  12");
    const std::string row = c == 0 ? "$0  JO_GDTT2.PFM" : "$0  JS_GDTT2.PFM";
    const auto merged = fields_after(soil, row, 0);
    EXPECT_EQ(merged[0], "00    2.00");
    EXPECT_EQ(merged[1], "01    0.50");
    EXPECT_EQ(merged[2], "02    1.50");
    EXPECT_TRUE(has_line(merged, c == 0 ? "08    27.000" : "07    27.000"));
    EXPECT_TRUE(
        has_line(soil, c == 0 ? "00  (β =   0.0°, δ =  15.0°)" : "00  (β =   0.0°  δ =  15.0°)"));
    const auto clay = fields_after(soil, row, 1);
    EXPECT_TRUE(has_line(clay, "03  ───"));  // no φ for a cohesive row
    EXPECT_TRUE(has_line(clay, c == 0 ? "05    20.000" : "04    20.000"));

    const auto coef = page_lines(
        [&](TextWriter& out) { pages_coefficient_table(out, kSik.header, face(c).active, c); });
    EXPECT_EQ(coef[0], "$R  12");
    const auto note = fields_after(coef, "$0  FU_DAT2.PFM");
    EXPECT_EQ(note, (std::vector<std::string>{"00     2.00", "01     0.50", "02     0.50"}));
    EXPECT_EQ(coef.back(), "02     0.50");
  }
}

TEST(GoganPages, PassiveSideKeepsItsRowsAndDashesCohesiveCoefficients) {
  const auto lines =
      page_lines([&](TextWriter& out) { pages_passive_pressure(out, whole(1).passive, 1); });
  EXPECT_EQ(lines[0], "$M2 受働土圧強度の算定");
  EXPECT_EQ(lines[1], "$1  JS_GDTJ.PFM     JS_GDTJ.PZK");
  EXPECT_TRUE(has_line(lines, "00  (β =   0.0°  δ = -15.0°)"));
  const auto sand = fields_after(lines, "$0  JS_GDTT2.PFM", 0);
  EXPECT_TRUE(has_line(sand, "08    0.15"));
  const auto clay = fields_after(lines, "$0  JS_GDTT2.PFM", 1);
  for (const char* f : {"08  ───", "09  ───", "10  ───", "11  ───"})
    EXPECT_TRUE(has_line(clay, f)) << f;
  // Two keep counts: soil 2 + 3 + 2·3 + 1, intensities 2 + 2 + 2·2 + 1.
  EXPECT_TRUE(has_line(lines, "$R  12"));
  EXPECT_TRUE(has_line(lines, "$R  9"));
  EXPECT_TRUE(has_line(fields_after(lines, "$0  JU_GDTP2.PFM", 1), "04  ────"));
}

// The apparent coefficient at a layer top lying at R.W.L. prints unless header code 2.
TEST(GoganPages, SeismicTablesByMethod) {
  GoganSikHeader h = kSik.header;
  h.seismic_method = 0;
  h.kd_given = 0.12;
  h.rwl = 0.5;  // the cohesive row's top
  for (int code : {0, 2}) {
    h.rwl_top_code = code;
    const auto lines = page_lines([&](TextWriter& out) {
      pages_seismic_formula(out, h);
      pages_seismic_active(out, h, face(1).active, false);
    });
    EXPECT_TRUE(has_line(lines, "$0  SHINDO3.PFM"));
    EXPECT_TRUE(has_line(lines, "98    0.12"));
    EXPECT_TRUE(has_line(lines, "$R  13"));  // HYOJN1 3 + HYOJN_HD 3 + 2 rows · 3 + blank 1
    const auto first = fields_after(lines, "$0  HYOJN1.PFM");
    EXPECT_TRUE(first.empty());  // no side text at an intermediate check point
    const auto above = fields_after(lines, "$0  HYOJN2.PFM", 0);  // 2.0 .. 0.5: above R.W.L.
    EXPECT_TRUE(has_line(above, "04  ───"));
    EXPECT_TRUE(has_line(above, "05  ───"));  // bottom at R.W.L. counts as above
    const auto at = fields_after(lines, "$0  HYOJN2.PFM", 1);
    EXPECT_TRUE(has_line(at, code == 2 ? "04  ───" : "04    0.15")) << code;
    EXPECT_TRUE(has_line(at, "05    0.25"));
  }
  h.seismic_method = 3;
  h.rwl = 0.6;
  const auto lines = page_lines([&](TextWriter& out) {
    pages_seismic_active(out, h, whole(1).active, true);
    pages_seismic_passive(out, h, whole(1).passive);
  });
  EXPECT_EQ(lines[0], "$R  15");  // ARAYOKO1 3 + H 3 + 2 · 3 + ARAYOKO3 2 + blank 1
  EXPECT_EQ(lines[2], "99  1) 主働側");
  EXPECT_TRUE(has_line(lines, "99  2) 受働側"));
  EXPECT_TRUE(has_line(lines, "$R  15"));
  const auto clay = fields_after(lines, "$0  ARAYOKO2.PFM", 3);  // the passive cohesive row
  for (const char* f : {"07  ────", "08  ───", "09  ───", "10  ───", "11  ───"}) {
    EXPECT_TRUE(has_line(clay, f)) << f;
  }
}

// Rows whose intensity term is 0 or below are skipped without using a number; the keep counts
// are the lines placed: heading 1 + PG_DATS 10 + PG_DATHD 2 + rows + blank 1, and heading 1 +
// blank 1 + head 3 + rows + totals 1 + blank 1.
TEST(GoganPages, EarthForcesPrintPositiveRowsOnly) {
  Doahvm t;
  for (double p : {3.5, 0.0, -1.0, 2.0}) {
    DoahvmRow r;
    r.p = p;
    r.h = 0.5;
    r.pa = p * 0.25;
    t.rows.push_back(r);
  }
  const auto lines = page_lines([&](TextWriter& out) { pages_earth_forces(out, t); });
  EXPECT_EQ(lines[0], "$R  16");
  EXPECT_TRUE(has_line(lines, "$R   9"));
  const auto second = fields_after(lines, "$0  PG_DAT2.PFM", 1);
  EXPECT_EQ(second[0], "00     2");
  EXPECT_EQ(second[1], "01   1/2   x    2.000   x    0.500");
  EXPECT_TRUE(fields_after(lines, "$0  PG_DAT2.PFM", 2).empty());
}

TEST(GoganPages, ResidualWaterAndHydrodynamicPressure) {
  const GoganCheckPoint& w = kSik.points[1];
  const auto none = page_lines(
      [&](TextWriter& out) { pages_residual_water(out, kSik.header, kSik.points[0].zan_sui); });
  EXPECT_EQ(none,
            (std::vector<std::string>{"$R  4", "$M2 残留水圧及びモーメント", "$0  PG_ZSUIN.PFM"}));
  const auto water =
      page_lines([&](TextWriter& out) { pages_residual_water(out, kSik.header, w.zan_sui); });
  // The heading 1 + PG_ZSUI 14 + head 1 + 2 parts + totals 1 + blank 1.
  EXPECT_EQ(water[0], "$R  20");
  EXPECT_EQ(fields_after(water, "$0  PG_ZSUI2.PFM", 0)[1], "01  1/2x  0.600x  0.600x 10.10");
  EXPECT_EQ(fields_after(water, "$0  PG_ZSUI2.PFM", 1)[1], "01        0.600x  1.000x 10.10");

  Dosui d = w.dosui;  // full part: Pdw 1.0 at 2.0 m, moment 2.0, intensity 3.0
  const auto plain =
      page_lines([&](TextWriter& out) { pages_hydrodynamic(out, kSik.header, d, -1.0); });
  EXPECT_TRUE(has_line(plain, "$0  PG_DSUI1.PFM    PG_DSUI1.PZK"));
  EXPECT_TRUE(has_line(plain, "13     2.000"));
  d.above_removed = 1;
  d.above = {0.25, 0.5, 0.125, 1.5};
  const auto cut =
      page_lines([&](TextWriter& out) { pages_hydrodynamic(out, kSik.header, d, -1.0); });
  EXPECT_TRUE(has_line(cut, "$0  PG_DSUI2.PFM    PG_DSUI2.PZK"));
  EXPECT_TRUE(has_line(cut, "13     1.875"));  // 2.0 - 0.125
  EXPECT_TRUE(has_line(cut, "11     3.000"));  // ground top 2.0 above the point at -1.0
  EXPECT_TRUE(has_line(cut, "12     3.500"));
  EXPECT_TRUE(has_line(cut, "14     0.750"));
}

// A force at the check-point level takes part only at the whole platform; H = 0 keeps a force
// out of the horizontal table.
TEST(GoganPages, ExternalForcesTakePartAboveThePoint) {
  std::vector<GaiForce> forces = {{"A", 5.0, 0.0, 1.0, 3.0, 1.0, 0.0, 5.0, 0.0},
                                  {"B", 2.0, 4.0, 1.0, 3.0, 1.0, 2.0, 2.0, 8.0}};
  for (bool whole : {false, true}) {
    const auto lines =
        page_lines([&](TextWriter& out) { pages_external_forces(out, forces, whole); });
    // The heading 1, PG_EGAI 1 and the first table (head 2 + forces + blank 1) one block, the
    // second table its own.
    EXPECT_EQ(lines[0], "$R  6");
    EXPECT_EQ(lines[1], "$M2 その他の外力");
    EXPECT_TRUE(has_line(lines, whole ? "$R   5" : "$R   4"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("$R"); }),
              2);
    EXPECT_EQ(fields_after(lines, "$0  PG_EGAI1.PFM", 0)[0],
              "00  B                   ");  // H only B
    EXPECT_EQ(has_line(lines, "00  A                   "), whole);
  }
  forces.pop_back();
  const auto none = page_lines([&](TextWriter& out) { pages_external_forces(out, forces, false); });
  EXPECT_EQ(none.back(), "$0  PG_EGAIN.PFM");
}

TEST(GoganPages, ActingForcesAndStability) {
  SyrknGki t;
  t.rows = {{"X", -9999.0, -9998.9, 1.0, -10000.0}};
  const auto lines = page_lines([&](TextWriter& out) { pages_acting_forces(out, t, true); });
  EXPECT_EQ(lines[0],
            "$R  8");  // heading 1 + blank 1 + head 1 + 1 row + totals 1 + SAYO4 2 + blank 1
  EXPECT_EQ(fields_after(lines, "$0  PG_SAYO2.PFM"),
            (std::vector<std::string>{"00  X                   ", "01  ─────", "02   -9998.900",
                                      "03         1.000", "04  ──────"}));

  KatuTn k = {0.6, 110.0, 40.0, 1.2, 1.2, 1, 1234567.89, 100.0, 12345.678, 1.2, 2};
  const auto check = page_lines([&](TextWriter& out) { pages_stability(out, k); });
  const auto f = fields_after(check, "$0  PG_KTTN.PFM");
  EXPECT_EQ(f[0], "00     0.600 x 110.000");                 // 15 bytes in 20: three blanks lead
  EXPECT_EQ(f[1], "01  " + std::string(7, ' ') + "40.000");  // 6 bytes in 20: seven lead
  EXPECT_EQ(f[4], "04   ≧ ");
  EXPECT_EQ(f[5], "05  OK");
  EXPECT_EQ(f[6], "06  1234567.890");  // wider than its 10 columns: as it stands
  EXPECT_EQ(f[7], "07  " + std::string(2, ' ') + "100.000");
  EXPECT_EQ(f[10], "10   ＜ ");
  EXPECT_EQ(f[11], "11  OUT");
}

TEST(GoganPages, BalanceDepthAtABoundaryOrInsideALayer) {
  p_ksktm b{1, -8.0, -6.0, -8.0, 30.0, 45.0, 20.0, 50.0};
  const auto boundary = page_lines([&](TextWriter& out) { pages_balance_depth(out, b); });
  EXPECT_EQ(fields_after(boundary, "$0  PG_KSOU1.PFM"),
            (std::vector<std::string>{"00   -8.000", "02   ＞ ", "03   ＜ ", "04    30.000",
                                      "05    20.000", "06    45.000", "07    50.000"}));
  b.ksktm_flag = 0;
  b.bottom_level = -7.25;
  const auto inside = page_lines([&](TextWriter& out) { pages_balance_depth(out, b); });
  const auto f = fields_after(inside, "$0  PG_KSOU2.PFM");
  EXPECT_EQ(f[0], "00   -6.000");
  EXPECT_EQ(f[1], "01   -8.000");
  EXPECT_EQ(f.back(), "10   -7.250");
  EXPECT_TRUE(has_line(f, "09    2.00"));
}
