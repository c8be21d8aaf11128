// The reaction pages on hand-made records: where the maximum-moment rows fall, the ground-surface
// row, the layer numbering and the sums the report forms.
#include "reaction_pages.h"

#include <gtest/gtest.h>

#include "tests/job_dir.h"
#include "tests/page_fields.h"

namespace {

// The page-data lines that `write` writes.
template <class Write>
std::vector<std::string> written(Write write) {
  // Declared ahead of the writer so that the directory outlives both the writing and the read that
  // forms the return value.
  TempJobDir dir;
  {
    // The writer lives in its own block and is closed there, so T.PDT is complete before it is
    // read back.
    TextWriter out;
    out.create_or_fatal("T.PDT");
    write(out);
    out.close();
  }
  return lines_of(read_job_file("T.PDT"));
}

// The templates placed among the moment rows, in order: 2 for a table row, 31, 32, 33.
std::string row_kinds(const std::vector<std::string>& lines) {
  std::string kinds;
  for (const std::string& l : lines) {
    // The dot ends the template's name, so only KU_YMS2 itself counts as a table row. Field lines
    // and other templates, such as KU_YMS5 at the foot of the table, add no letter; the string
    // therefore shows nothing but the order of the moment rows and the maximum rows.
    if (l.starts_with("$0  KU_YMS2.")) kinds += "r";
    if (l.starts_with("$0  KU_YMS31")) kinds += "A";
    if (l.starts_with("$0  KU_YMS32")) kinds += "B";
    // A single row standing for both maxima, written when their depths coincide; it replaces the A
    // and B rows.
    if (l.starts_with("$0  KU_YMS33")) kinds += "=";
  }
  return kinds;
}

// xa and xb are the depths of the two maxima, slots 0 and 2 of the table's `maximum`; in `kinds`
// the first appears as A, the second as B, and both together as "=".
struct MaximumCase {
  double xa;
  double xb;
  std::string kinds;
};

class MaximumRows : public testing::TestWithParam<MaximumCase> {};

TEST_P(MaximumRows, PlacedByTheirDepth) {
  SikMomentTable t;
  // The depths 0 to 3 are the fixed grid against which the cases place their maxima; the other
  // values are the same in each row because only the order of the rows is tested.
  for (double x : {0.0, 1.0, 2.0, 3.0}) t.rows.push_back({x, 0.1, 10.0, 1.0, 0.001, 5.0});
  t.maximum = {GetParam().xa, 40.0, GetParam().xb, 30.0};
  SikPileConstants specs;
  // The pages look the pile up by its index, so an entry for pile 0 has to exist even though its
  // values play no part in the result.
  specs.piles.push_back({});
  const auto lines = written([&](TextWriter& out) { write_moment_pages(out, t, specs, 0, 0); });
  EXPECT_EQ(row_kinds(lines), GetParam().kinds);
}

// A maximum goes before the first row that lies deeper: -0.5 comes ahead of row 0, and 1.5 between
// rows 1 and 2. At equal depth the table row comes first, so B at 1.0 follows the row at 1.0.
// Depths 0.00005 apart share one row, while 0.0001 apart they already get two. Maxima not placed
// by the last row follow it as A and then B, even when B is the shallower, as with 4.0 and 3.0.
INSTANTIATE_TEST_SUITE_P(
    Depths, MaximumRows,
    testing::Values(MaximumCase{-0.5, -0.5, "=rrrr"}, MaximumCase{-0.5, 1.5, "ArrBrr"},
                    MaximumCase{1.5, 1.50005, "rr=rr"}, MaximumCase{1.5, 1.5001, "rrABrr"},
                    MaximumCase{2.5, 1.0, "rrBrAr"}, MaximumCase{4.0, 3.0, "rrrrAB"}));

// Checks two things the report works out itself: which row is marked as the ground surface, and
// half of the design moment.
TEST(MomentPages, GroundRowAndHalfMoment) {
  SikMomentTable t;
  for (double x : {0.0, 1.0, 2.0}) t.rows.push_back({x, 0.0, 0.0, 0.0, 0.0, 0.0});
  t.maximum = {0.5, 1.0, 0.5, 1.0};
  // Half of 100.0005 is 50.00025, which prints as 50.000 in field 06.
  t.design = {0.0, 0.0, 100.0005};
  SikPileConstants specs;
  // The pair holds the protrusion for the normal and the seismic case. They differ so that a wrong
  // case index shows: the normal value 0.0 would mark the row at depth 0.
  specs.piles.push_back({20.0, {0.0, 1.0005}, 0.0, 0.0, 1, 0.0});
  const auto lines = written([&](TextWriter& out) { write_moment_pages(out, t, specs, 1, 0); });
  // Only the row at 1.0 lies within 0.001 of the seismic protrusion 1.0005.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "99  地表面"), 1);
  const auto ground = std::find(lines.begin(), lines.end(), "99  地表面");
  // The mark follows its row's fields 00 to 04, so five lines back is field 00, the depth of the
  // marked row.
  EXPECT_EQ(*(ground - 5), "00      1.000");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "06      50.000"), lines.end());
}

TEST(BetaBlock, LastLayerAndSum) {
  SikAverageBeta a;
  // Two layers are the least that show both kinds of numbering: the first gets its number and the
  // last gets the letter i.
  a.rows = {{0.0, -1.0, 1.25, 3000.0, 1.0e5, 0.3}, {-1.0, -2.5, 1.5, 6000.0, 1.0e5, 0.35}};
  a.d_mm = 800.0;
  a.beta = 0.325;
  const auto lines = written([&](TextWriter& out) { write_beta_block(out, a, 1); });
  // With two layers the count is 2 · 2 + 7 = 11.
  EXPECT_EQ(lines[0], "$R  11");  // 2n + 7
  EXPECT_NE(std::find(lines.begin(), lines.end(), "00     1"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "00     i"), lines.end());
  const auto sum = std::find(lines.begin(), lines.end(), "$0  KU_BETA3.PFM");
  ASSERT_NE(sum, lines.end());
  EXPECT_EQ(*(sum + 1), "00     2.750");  // 1.25 + 1.5
  // The sum is the only field of its group; the next line already belongs to something else.
  EXPECT_EQ(*(sum + 2), "$H  ");
}

// EL = 0.5 - 7.0 cos θ: a battered pile's point 7.0 m along its axis lies higher.
TEST(SectionChangeBlock, TipLevelFormedByTheReport) {
  // The cosine is even, so a batter of -10 and one of 10 degrees give the same level: 0.5 - 7.0 ·
  // 0.98481 = -6.394. An upright pile gives 0.5 - 7.0 = -6.5.
  const struct {
    double batter;
    const char* level;
  } cases[] = {{0.0, "05    -6.500"}, {-10.0, "05    -6.394"}, {10.0, "05    -6.394"}};
  for (const auto& c : cases) {
    KuihanReport state;
    state.header.pile_method = 1;
    state.pile_specs.piles.resize(1);
    state.pile_specs.piles[0].batter = c.batter;
    SikEmbedment e;
    e.rows = {{0.0, -2.0, 2.0, 3000.0, 1.0e5, 0.3, 0.6}};
    // The last slot is the record's own level. It is set to -99.0, far from any expected result,
    // so that printing it instead of the computed level fails the test.
    e.closing = {800.0, 2.0, 5.0, 0.5, 7.0, 7.0, -99.0};
    const auto lines =
        written([&](TextWriter& out) { write_section_change_block(out, state, e, 0); });
    const auto tugi = std::find(lines.begin(), lines.end(), "$0  KU_TUGI.PFM");
    ASSERT_NE(tugi, lines.end());
    // Comparing from the template to the end of the page also proves that field 04 is left out and
    // that nothing follows the level.
    EXPECT_EQ(std::vector<std::string>(tugi + 1, lines.end()),
              (std::vector<std::string>{"00     5.000", "01     0.500", "02     2.000",
                                        "03     7.000", c.level}))
        << c.batter;
  }
}

TEST(VerticalForceBlock, SumsOverThePrintedRows) {
  // The third column of each row is n · x²: 1 · 1.5² = 2.25 and 2 · 1.5² = 4.5. The sums expected
  // below are therefore 1 + 2 = 3 and 2.25 + 4.5 = 6.75, which the block has to add up from the
  // rows.
  SikVertical v{
      1000.0, 0.4, 0.0, {{1, -1.5, 2.25, -80.0, 500.0, 420.0}, {2, 1.5, 4.5, 80.0, 500.0, 580.0}}};
  const auto lines = written([&](TextWriter& out) { write_vertical_force_block(out, v); });
  const auto sums = std::find(lines.begin(), lines.end(), "$0  KU_VI3.PFM");
  ASSERT_NE(sums, lines.end());
  EXPECT_EQ(*(sums + 1), "00     3");
  EXPECT_EQ(*(sums + 2), "01     6.750");
}

// The per-case page groups field by field: no two slots of the records hold one value, so a
// field showing a neighbour's slot, the other case's or another pile's shows.
TEST(CasePageFields, EccentricityAndSprings) {
  SikEccentricity e;
  // The values also agree with each other: e = g - x = 4.125 - 2.345 = 1.78, and M = V · e =
  // 1520.25 · 1.78 = 2706.045. The page prints them in another order than the record holds them.
  e.values = {4.125, 812.5, 233.75, 1520.25,
              310.5, 2.345, 1.78,   2706.045};  // g, V·x, H·y, V, H, x, e, M
  const std::vector<std::array<double, 5>> springs = {{1.111, 2.222, 3.333, 4.444, 5.555},
                                                      {6.666, 7.777, 8.888, 9.999, 10.101}};
  const auto lines = written([&](TextWriter& out) {
    write_eccentricity_block(out, e);
    write_spring_block(out, springs, 1);
  });
  // Each expectation names the template, which of its groups on the page is meant (from 0), the
  // field number and the text without its padding.
  expect_fields(lines, {{"KU_GHEN.PFM", 0, 0, "812.500"},
                        {"KU_GHEN.PFM", 0, 1, "233.750"},
                        {"KU_GHEN.PFM", 0, 2, "1520.250"},
                        {"KU_GHEN.PFM", 0, 3, "2.345"},
                        {"KU_GHEN.PFM", 0, 4, "4.125"},
                        {"KU_GHEN.PFM", 0, 5, "1.780"},
                        {"KU_GHEN.PFM", 0, 6, "2706.045"},
                        {"KU_BANE2.PFM", 0, 0, "P1"},
                        {"KU_BANE2.PFM", 0, 1, "1.111"},
                        {"KU_BANE2.PFM", 0, 2, "2.222"},
                        {"KU_BANE2.PFM", 0, 3, "3.333"},
                        {"KU_BANE2.PFM", 0, 4, "4.444"},
                        {"KU_BANE2.PFM", 0, 5, "5.555"},
                        {"KU_BANE2.PFM", 1, 0, "P2"},
                        {"KU_BANE2.PFM", 1, 1, "6.666"},
                        {"KU_BANE2.PFM", 1, 5, "10.101"}});
}

TEST(CasePageFields, ReactionsAndHeadForces) {
  // This function creates its file itself, so the test holds the directory instead of going
  // through `written`.
  TempJobDir dir;
  KuihanReport state;
  SikReactions r;
  r.group = {301.5, 1402.25, -55.125, 1.234, 0.567, 0.001234};  // H, V, M, δx, δy, α
  // The first two slots of a pile go to the displacement table KU_HENI2, the other six to the
  // head-force table KU_SAYO2.
  r.piles = {{0.101, 0.202, 11.5, 22.5, 33.5, 44.5, 55.5, 66.5},
             {0.303, 0.404, 77.5, 88.5, 99.5, 110.5, 121.5, 132.5}};
  // Case index 1 decides both the file name, KUIH2002.PDT, and the seismic heading on its first
  // line.
  write_reaction_file(state, r, 1);
  const auto lines = lines_of(read_job_file("KUIH2002.PDT"));
  EXPECT_EQ(lines[0], "[地震時]杭反力・作用力");
  expect_fields(lines, {{"KU_HAN.PFM", 0, 0, "301.500"},  {"KU_HAN.PFM", 0, 1, "1402.250"},
                        {"KU_HAN.PFM", 0, 2, "-55.125"},  {"KU_HAN.PFM", 0, 9, "1.234"},
                        {"KU_HAN.PFM", 0, 10, "0.567"},   {"KU_HAN.PFM", 0, 11, "0.001234"},
                        {"KU_HENI2.PFM", 0, 1, "0.101"},  {"KU_HENI2.PFM", 0, 2, "0.202"},
                        {"KU_HENI2.PFM", 1, 0, "P2"},     {"KU_HENI2.PFM", 1, 1, "0.303"},
                        {"KU_HENI2.PFM", 1, 2, "0.404"},  {"KU_SAYO2.PFM", 0, 1, "11.500"},
                        {"KU_SAYO2.PFM", 0, 2, "22.500"}, {"KU_SAYO2.PFM", 0, 3, "33.500"},
                        {"KU_SAYO2.PFM", 0, 4, "44.500"}, {"KU_SAYO2.PFM", 0, 5, "55.500"},
                        {"KU_SAYO2.PFM", 0, 6, "66.500"}, {"KU_SAYO2.PFM", 1, 0, "P2"},
                        {"KU_SAYO2.PFM", 1, 1, "77.500"}, {"KU_SAYO2.PFM", 1, 6, "132.500"}});
}

TEST(CasePageFields, MomentTable) {
  SikMomentTable t;
  // Slot 4 of a row (0.0444, 0.0994) is not among the five printed columns: field 04 takes slot 5.
  // The small values there would stand out if the columns slipped by one.
  t.rows = {{0.0, 1.11, 2.22, 3.33, 0.0444, 5.55}, {1.0, 6.61, 7.72, 8.83, 0.0994, 10.05}};
  t.maximum = {0.5, 40.4, 0.7, 30.3};  // both between the rows, at different depths
  // Only the first two slots and the last are expected on the page, in fields 00, 01 and 02; the
  // design values follow from field 03.
  t.points = {0.001234, 2.345, 3.456, 4.567, 5.678};
  t.design = {60.6, 70.7, 81.5};
  SikPileConstants specs;
  specs.piles.push_back({20.0, {0.0, 1.0}, 0.0, 0.0, 1, 0.0});
  const auto lines = written([&](TextWriter& out) { write_moment_pages(out, t, specs, 1, 0); });
  // Fixed-head M in 02, pinned-head M in 04; Mmax/2 = 81.5 / 2 = 40.75.
  expect_fields(lines, {{"KU_YMS2.PFM", 0, 0, "0.000"},
                        {"KU_YMS2.PFM", 0, 1, "1.110"},
                        {"KU_YMS2.PFM", 0, 2, "2.220"},
                        {"KU_YMS2.PFM", 0, 3, "3.330"},
                        {"KU_YMS2.PFM", 0, 4, "5.550"},
                        {"KU_YMS2.PFM", 1, 0, "1.000"},
                        {"KU_YMS2.PFM", 1, 1, "6.610"},
                        {"KU_YMS2.PFM", 1, 4, "10.050"},
                        {"KU_YMS31.PFM", 0, 0, "0.500"},
                        {"KU_YMS31.PFM", 0, 1, "40.400"},
                        {"KU_YMS32.PFM", 0, 0, "0.700"},
                        {"KU_YMS32.PFM", 0, 2, "30.300"},
                        {"KU_YMS5.PFM", 0, 0, "0.001234"},
                        {"KU_YMS5.PFM", 0, 1, "2.345"},
                        {"KU_YMS5.PFM", 0, 2, "5.678"},
                        {"KU_YMS5.PFM", 0, 3, "60.600"},
                        {"KU_YMS5.PFM", 0, 4, "70.700"},
                        {"KU_YMS5.PFM", 0, 5, "81.500"},
                        {"KU_YMS5.PFM", 0, 6, "40.750"}});
  // Field 99 after the second row's columns is the ground mark; it belongs there because the
  // protrusion of case 1 equals that row's depth.
  EXPECT_EQ(field_value(lines, "KU_YMS2.PFM", 1, 99), "地表面");  // the seismic protrusion 1.0
}

TEST(CasePageFields, EmbedmentAndBeta) {
  KuihanReport state;
  state.header.pile_method = 3;
  // Young's modulus prints as 2.05 · 10² = 205.0.
  state.header.e_mantissa = 2.05;
  state.header.e_exponent = 2.0;
  state.embed_target = 2.5;
  SikEmbedment e;
  // The last column runs on from layer to layer: 0.412345 · 4.75 = 1.958639, and adding 0.387654 ·
  // 5.25 gives 3.993822.
  e.rows = {{3.5, -1.25, 4.75, 3100.5, 230632.0, 0.412345, 1.958639},
            {-1.25, -6.5, 5.25, 4200.5, 191000.0, 0.387654, 3.993822}};
  // The second slot, 10.125, deliberately differs from the sum of the thicknesses, 4.75 + 5.25 =
  // 10, so the page must show the record's value. The last slot, -11.75, is likewise printed as it
  // stands, unlike the level of the section-change block.
  e.closing = {812.5, 10.125, 2.875, 1.625, 12.375, 13.5, -11.75};
  SikAverageBeta a;
  // The β block does form its sum from the rows: 2.75 + 5.25 = 8.000. The moduli 250000 and 250001
  // differ by one so that a mix-up of the two layers still shows in a column without decimals.
  a.rows = {{0.5, -2.25, 2.75, 3300.5, 250000.0, 0.312345},
            {-2.25, -7.5, 5.25, 5400.5, 250001.0, 0.298765}};
  a.d_mm = 914.4;
  a.beta = 0.301234;
  // Both blocks can share one page because their template names differ, so the group counts do not
  // interfere.
  const auto lines = written([&](TextWriter& out) {
    write_embedment_block(out, state, e, 0);
    write_beta_block(out, a, 1);
  });
  expect_fields(lines, {{"KU_NEI.PFM", 0, 0, "205.0"},
                        {"KU_NEI.PFM", 0, 96, "2.50"},
                        {"KU_NEI1.PFM", 0, 99, "第 1列  D =  812.5 mm"},
                        {"KU_NEI2.PFM", 0, 0, "1"},
                        {"KU_NEI2.PFM", 0, 1, "3.500"},
                        {"KU_NEI2.PFM", 0, 2, "-1.250"},
                        {"KU_NEI2.PFM", 0, 3, "4.750"},
                        {"KU_NEI2.PFM", 0, 4, "3100.5"},
                        {"KU_NEI2.PFM", 0, 5, "230632"},
                        {"KU_NEI2.PFM", 0, 6, "0.412345"},
                        {"KU_NEI2.PFM", 0, 7, "1.958639"},
                        {"KU_NEI2.PFM", 1, 0, "i"},
                        {"KU_NEI2.PFM", 1, 1, "-1.250"},
                        {"KU_NEI2.PFM", 1, 2, "-6.500"},
                        {"KU_NEI3.PFM", 0, 0, "10.125"},
                        {"KU_NEI4.PFM", 0, 0, "2.875"},
                        {"KU_NEI4.PFM", 0, 1, "1.625"},
                        {"KU_NEI4.PFM", 0, 2, "10.125"},
                        {"KU_NEI4.PFM", 0, 3, "12.375"},
                        {"KU_NEI4.PFM", 0, 5, "-11.750"},
                        {"KU_BETAH.PFM", 0, 99, "第 2列    D =  914.4 mm"},
                        {"KU_BETA2.PFM", 0, 1, "0.500"},
                        {"KU_BETA2.PFM", 0, 2, "-2.250"},
                        {"KU_BETA2.PFM", 0, 3, "2.750"},
                        {"KU_BETA2.PFM", 0, 4, "3300.5"},
                        {"KU_BETA2.PFM", 0, 5, "250000"},
                        {"KU_BETA2.PFM", 0, 6, "0.312345"},
                        {"KU_BETA2.PFM", 1, 5, "250001"},
                        {"KU_BETA3.PFM", 0, 0, "8.000"},
                        {"KU_BETA4.PFM", 0, 0, "0.301234"}});
}

TEST(CasePageFields, DesignStandardForces) {
  KuihanReport state;
  state.header.e_mantissa = 2.05;
  state.header.e_exponent = 2.0;
  const SikVertical v{
      1520.25,
      0.875,
      0.0,
      {{1, -1.5, 2.25, -80.125, 506.75, 426.625}, {2, 1.75, 6.125, 93.5, 507.25, 600.75}}};
  SikHorizontal h;
  h.h = 310.5;
  h.sum_k = 4321.125;
  // n, β, h, K_H, H, M, I, and two more
  h.piles = {{1, 0.312345, 2.125, 1500.5, 100.25, 210.75, 230632.0, 0, 0},
             {2, 0.298765, 2.375, 2820.625, 210.25, 330.5, 191000.0, 0, 0}};
  // H and ΣK_H differ slightly from 310.5 and 4321.125 above, so the displacement block is seen to
  // use its own record and not the totals of the horizontal forces. Δ appears twice, as 0.072 m
  // and as 7.2 cm.
  h.displacement = {311.5, 4322.5, 0.072};  // H, ΣK_H, Δ (m)
  const auto lines = written([&](TextWriter& out) {
    write_vertical_force_block(out, v);
    write_horizontal_force_block(out, state, h);
    write_displacement_block(out, h);
  });
  // The sums over the rows: Σn = 3, Σn·x² = 2.25 + 6.125 = 8.375.
  expect_fields(lines, {{"KU_VI.PFM", 0, 0, "1520.250"},   {"KU_VI.PFM", 0, 1, "0.875"},
                        {"KU_VI2.PFM", 0, 1, "1"},         {"KU_VI2.PFM", 0, 2, "-1.500"},
                        {"KU_VI2.PFM", 0, 3, "2.250"},     {"KU_VI2.PFM", 0, 4, "-80.125"},
                        {"KU_VI2.PFM", 0, 5, "506.750"},   {"KU_VI2.PFM", 0, 6, "426.625"},
                        {"KU_VI2.PFM", 1, 0, "P2"},        {"KU_VI2.PFM", 1, 1, "2"},
                        {"KU_VI2.PFM", 1, 6, "600.750"},   {"KU_VI3.PFM", 0, 0, "3"},
                        {"KU_VI3.PFM", 0, 1, "8.375"},     {"KU_HI.PFM", 0, 0, "205.0"},
                        {"KU_HI.PFM", 0, 1, "310.500"},    {"KU_HI2.PFM", 0, 1, "2.125"},
                        {"KU_HI2.PFM", 0, 2, "0.312345"},  {"KU_HI2.PFM", 0, 3, "230632"},
                        {"KU_HI2.PFM", 0, 4, "1500.500"},  {"KU_HI2.PFM", 0, 5, "100.250"},
                        {"KU_HI2.PFM", 0, 6, "210.750"},   {"KU_HI2.PFM", 1, 1, "2.375"},
                        {"KU_HI2.PFM", 1, 6, "330.500"},   {"KU_HI3.PFM", 0, 0, "4321.125"},
                        {"KU_HENI.PFM", 0, 0, "4322.500"}, {"KU_HENI.PFM", 0, 1, "311.500"},
                        {"KU_HENI.PFM", 0, 2, "0.072"},    {"KU_HENI.PFM", 0, 3, "7.2"}});
}

TEST(CasePageFields, ElementRows) {
  KuihanReport state;
  state.centroid_mode = true;
  const std::vector<ElementRow> rows = {{1.125, 3100.5, 0.412345}, {2.375, 4200.5, 0.387654}};
  // Pile index 1 skips the headings that pile 0 writes, and its own line reads 第 2列 because the
  // page counts piles from 1. Elements are numbered to the end; the last one shows 2, not the
  // letter i of the layer tables.
  const auto lines = written([&](TextWriter& out) { write_element_block(out, state, rows, 1, 0); });
  expect_fields(lines, {{"KU_ELM1.PFM", 0, 99, "第 2列"},
                        {"KU_ELM2.PFM", 0, 0, "1"},
                        {"KU_ELM2.PFM", 0, 1, "1.125"},
                        {"KU_ELM2.PFM", 0, 2, "3100.5"},
                        {"KU_ELM2.PFM", 0, 3, "0.412345"},
                        {"KU_ELM2.PFM", 1, 0, "2"},
                        {"KU_ELM2.PFM", 1, 1, "2.375"},
                        {"KU_ELM2.PFM", 1, 3, "0.387654"}});
}

}  // namespace
