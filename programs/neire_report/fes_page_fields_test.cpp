// The free earth support pages against the values their records carry: every point of every
// layer its own value (level aside), the passive side's apart from the active side's, so that a
// field showing the other end, the other side or a neighbour fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages_fes.h"
#include "tests/job_dir.h"
#include "tests/page_fields.h"

namespace {

// The callback writes its pages into one file in a temporary job directory, and the writer is
// closed before the file is read back. The lines are returned by value, so they stay usable after
// the directory object is gone.
std::vector<std::string> fes_lines(const std::function<void(TextWriter&)>& write) {
  TempJobDir dir;
  TextWriter out;
  out.create("T.PDT");
  write(out);
  out.close();
  return lines_of(read_job_file("T.PDT"));
}

// Three layers 2 m thick from +1.0 down. Layer i: top intensity, force, arm, moment
// `top` + 10i + 1.5, 2.5, 3.5, 4.5; bottom ones `bottom` + 10i + 5.5 .. 8.5; the other force
// and its moment 10i + 9.25 and 10i + 9.75 (`top` added); the totals `top` + 101.5 .. 107.5.
LayeredPressure distinct_pressure(double top, double bottom) {
  LayeredPressure p;
  p.layer_count = 3;
  for (int i = 0; i < 3; ++i) {
    // The step of 10 per layer exceeds the spread of the offsets, 1.5 to 9.75, so no two layers
    // share a number. Passive layer 1 has t = 510 and b = 810: top intensity 511.5, bottom
    // intensity 815.5.
    const double t = top + 10.0 * i;
    const double b = bottom + 10.0 * i;
    PressureLayer& l = p.layers.emplace_back();
    l.top = {1.0 - 2.0 * i, t + 1.5, t + 2.5, t + 3.5, t + 4.5};
    // The bottom level is the next layer's top level (−1.0 between layers 0 and 1), so the layers
    // join without a gap.
    l.bottom = {-1.0 - 2.0 * i, b + 5.5, b + 6.5, b + 7.5, b + 8.5};
    l.layer_value_1 = t + 9.25;
    l.layer_value_2 = t + 9.75;
  }
  p.total_force_a = top + 101.5;
  p.total_force_b = top + 102.5;
  p.support_span = top + 103.5;
  p.total_moment_a = top + 104.5;
  p.total_moment_b = top + 105.5;
  p.tie_reaction = top + 106.5;
  p.bottom_reaction = top + 107.5;
  return p;
}

const LayeredPressure kActive = distinct_pressure(0.0, 0.0);
// Levels aside, passive values lie in 501.5 to 607.5 and 805.5 to 828.5, active ones in 1.5 to
// 107.5, so a number taken from the wrong side cannot match. The tests share both constants; one
// that needs other data changes a copy.
const LayeredPressure kPassive = distinct_pressure(500.0, 800.0);

}  // namespace

// Factor 1.5 on the active moments: layer 1 1.5·(14.5 + 18.5) = 49.5, layer 2 + 1.5·(24.5 +
// 28.5) = 129.0.
TEST(FesPageFields, MomentsAboutThePlatformBottom) {
  const auto lines = fes_lines([](TextWriter& out) {
    pages_moment_platform_plain(out, kActive, 1, 1.5);
    pages_moment_platform_layers(out, kPassive, 2);
  });
  const char* p = "$0  FRE_TMO2.PFM";
  const char* g = "$0  FRE_TMG2.PFM";
  // Each row gives the form line, the record, the field and the expected text. A record holds both
  // points of a layer under running numbers: layer 1 takes 1 and 2, so record 1 opens with 3.
  // Passive record 1 is layer 2: 500 + 20 + 2.5 = 522.5 at its top, 800 + 20 + 6.5 = 826.5 at its
  // bottom.
  expect_fields(lines, {{p, 0, 0, "1"},
                        {p, 0, 1, "-1.00"},
                        {p, 0, 5, "12.500"},
                        {p, 0, 6, "13.500"},
                        {p, 0, 7, "14.500"},
                        {p, 0, 9, "2"},
                        {p, 0, 10, "-3.00"},
                        {p, 0, 14, "16.500"},
                        {p, 0, 15, "17.500"},
                        {p, 0, 16, "18.500"},
                        {p, 0, 17, "49.500"},
                        {p, 1, 0, "3"},
                        {p, 1, 17, "129.000"},
                        {g, 1, 5, "522.500"},
                        {g, 1, 7, "524.500"},
                        {g, 1, 14, "826.500"},
                        {g, 1, 16, "828.500"},
                        {g, 1, 10, "-5.00"}});
}

// The summary with the factor 1.5: layer 0 its force moment alone, 1.5 · 9.75 = 14.625; layer 1
// + 1.5·(14.5 + 18.5 + 19.75) = 93.75; layer 2 + 1.5·(24.5 + 28.5 + 29.75) = 217.875. The
// passive layers end at the same levels: 514.5 + 818.5 = 1333, + 524.5 + 828.5 = 2686.
TEST(FesPageFields, MomentSummaryAndOtherForces) {
  OtherForceList forces;
  // Four different numbers show a swap of columns: the page prints the third member, 3.25, in
  // field 2 and the second, 2.25, in field 3.
  forces.forces = {{-1.25, 2.25, 3.25, 4.25, "A"}};
  const auto lines = fes_lines([&](TextWriter& out) {
    pages_moment_platform_summary(out, kActive, kPassive, 1.5);
    pages_moment_platform_forces(out, forces);
  });
  const char* t = "$0  FRE_TMT2.PFM";
  // The factor 1.5 acts on the active moments only; the passive total is a plain sum without
  // `layer_value_2` (519.75 in layer 1). Layer 0's point moments 4.5 and 8.5 stay out of the
  // active total as well.
  expect_fields(lines, {{t, 0, 1, "-1.00"},
                        {t, 0, 6, "9.750"},
                        {t, 0, 7, "14.625"},
                        {t, 1, 0, "-1.00"},
                        {t, 1, 1, "-3.00"},
                        {t, 1, 4, "14.500"},
                        {t, 1, 5, "18.500"},
                        {t, 1, 6, "19.750"},
                        {t, 1, 7, "93.750"},
                        {t, 1, 10, "514.500"},
                        {t, 1, 11, "818.500"},
                        {t, 1, 12, "1333.000"},
                        {t, 2, 7, "217.875"},
                        {t, 2, 12, "2686.000"},
                        {"$0  FRE_TG2.PFM", 0, 1, "-1.25"},
                        {"$0  FRE_TG2.PFM", 0, 2, "3.250"},
                        {"$0  FRE_TG2.PFM", 0, 3, "2.250"},
                        {"$0  FRE_TG2.PFM", 0, 4, "4.250"}});
}

TEST(FesPageFields, BalancePosition) {
  EmbedmentResult r;
  r.safety_factor = 1.2;
  r.balance_x = 2.75;
  r.layer_top_level = -6.5;
  r.layer_bottom_level = -9.5;
  // The top pair has Fma below Mp and the bottom pair Fma above it, so the page must print both ＜
  // and ＞, as it does when the balance lies between the two levels.
  r.fma_top = 11.5;
  r.mp_top = 12.5;
  r.fma_bottom = 14.5;
  r.mp_bottom = 13.5;
  for (std::size_t s = 0; s < 2; ++s) {
    // Side and term can be read off the number: 209.5 is side 1, term 9. The last four terms of
    // each side, 14 to 17, are expected again on FRE_NE5, 114.5 to 117.5 and 214.5 to 217.5.
    for (std::size_t f = 0; f < 18; ++f) r.side_terms[s][f] = 100.0 * (s + 1) + f + 0.5;
  }
  // The first coefficient keeps its sign in its own field. The other three are split into a sign
  // (fields 99, 98, 97) and a magnitude (fields 10, 11, 12), so both signs occur among them.
  r.balance_coef = {-21.5, -22.5, 23.5, -24.5};
  // Only the second entry is set: field 15 shows it, and field 16 is that level less `balance_x`,
  // −8.0 − 2.75 = −10.75.
  r.line13 = {0.0, -8.0, 0.0, 0.0};
  const auto lines = fes_lines([&](TextWriter& out) { pages_balance_position(out, r, 0); });
  const char* n3 = "$0  FRE_NE3.PFM";
  const char* n4 = "$0  FRE_NE4.PFM     FRE_NE4.PZK";
  const char* n5 = "$0  FRE_NE5.PFM";
  expect_fields(
      lines,
      {{n3, 0, 0, "-6.500"},  {n3, 0, 1, "-9.500"},   {n3, 0, 4, "11.500"},   {n3, 0, 5, "＜"},
       {n3, 0, 6, "12.500"},  {n3, 0, 8, "14.500"},   {n3, 0, 9, "＞"},       {n3, 0, 10, "13.500"},
       {n4, 0, 0, "100.500"}, {n4, 0, 7, "107.500"},  {n4, 0, 17, "117.500"}, {n4, 1, 0, "200.500"},
       {n4, 1, 9, "209.500"}, {n4, 1, 17, "217.500"}, {n5, 0, 0, "1.2"},      {n5, 0, 1, "114.500"},
       {n5, 0, 4, "117.500"}, {n5, 0, 5, "214.500"},  {n5, 0, 8, "217.500"},  {n5, 0, 9, "-21.500"},
       {n5, 0, 99, "-"},      {n5, 0, 10, "22.500"},  {n5, 0, 98, "+"},       {n5, 0, 11, "23.500"},
       {n5, 0, 97, "-"},      {n5, 0, 12, "24.500"},  {n5, 0, 13, "2.750"},   {n5, 0, 15, "-8.000"},
       {n5, 0, 16, "-10.750"}});
}

// Acting pressure: active minus the passive layer of the same levels, top −500, bottom −800.
TEST(FesPageFields, ActingPressureLayerAndForceMoments) {
  OtherForceList forces;
  forces.forces = {{-1.25, 2.25, 3.25, 4.25, "A"}};
  const auto lines = fes_lines([&](TextWriter& out) {
    pages_acting_pressure(out, kActive, kPassive);
    pages_layer_moments(out, kActive, p_ksktm{}, 2, 2, 0);
    pages_all_force_moments(out, kActive, forces, 1, 0);
  });
  const char* d = "$0  D_TUKI2.PFM";
  const char* m = "$0  FRE_NMO2.PFM";
  const char* g = "$0  FRE_MG2.PFM";
  // The acting pressure's record 1 is layer 2, 21.5 − 521.5 = −500. The layer moments take one
  // record per point instead, so records 0 and 1 are layer 1 and record 3 is the bottom of layer
  // 2. On FRE_MG2 the single other force comes first and the totals follow it.
  expect_fields(lines, {{d, 1, 0, "-3.00"},
                        {d, 1, 1, "-5.00"},
                        {d, 1, 2, "21.500"},
                        {d, 1, 3, "25.500"},
                        {d, 1, 4, "521.500"},
                        {d, 1, 5, "825.500"},
                        {d, 1, 6, "-500.000"},
                        {d, 1, 7, "-800.000"},
                        {m, 0, 4, "12.500"},
                        {m, 0, 5, "13.500"},
                        {m, 0, 6, "14.500"},
                        {m, 1, 4, "16.500"},
                        {m, 1, 5, "17.500"},
                        {m, 1, 6, "18.500"},
                        {m, 3, 6, "28.500"},
                        {"$0  FRE_NM99.PFM", 0, 1, "104.500"},
                        {g, 0, 2, "3.250"},
                        {g, 0, 3, "2.250"},
                        {g, 0, 4, "4.250"},
                        {g, 1, 2, "101.500"},
                        {g, 1, 4, "104.500"},
                        {"$0  FRE_MG9.PFM", 0, 0, "102.500"},
                        {"$0  FRE_MG9.PFM", 0, 1, "105.500"}});
}

// Support +1.0 at the bottom of layer 0: shear from the support reaction 60.25 down, minus the
// loads of each layer (layer 1 12.5 + 16.5, layer 2 22.5 + 26.5).
TEST(FesPageFields, SupportReactionZeroShearAndMaximumMoment) {
  LayeredPressure beam = kActive;
  // Top and bottom of layer 0 now coincide, so it has no thickness, and with `layer_value_2` at
  // zero it brings no moment of its own. The totals of `kActive` stay in the copy and feed the
  // support reaction page.
  beam.layers[0].bottom.level = 1.0;
  beam.layers[0].layer_value_2 = 0.0;
  ZeroShearPoint z;
  z.support_reaction = 60.25;
  z.rows = {{1.5, 0, 0, 0}, {-2.5, 0, 0, 0}, {-4.75, 0, 0, 0}};
  // The last two terms differ in sign because the page prints them as a sign and a magnitude:
  // −36.5 becomes "-" and "36.500", 37.5 becomes "+" and "37.500".
  z.shear_terms = {31.5, 32.5, 33.5, 34.5, 35.5, -36.5, 37.5};
  z.x = 0.625;
  z.zero_shear_level = -5.375;
  z.intensity = 38.5;
  LayeredPressure max = kActive;
  // The extra layer is appended behind the three counted ones, and `layer_count` stays 3. Its top
  // point carries the level, the arm 1.0 − (−5.375) = 6.375 and the moment 41.5.
  max.extra_layer = 1;
  max.layers.push_back(PressureLayer{});
  max.layers.back().top = {-5.375, 0.0, 0.0, 6.375, 41.5};
  const auto lines = fes_lines([&](TextWriter& out) {
    pages_support_reaction(out, beam, -9.0, 1.0, 2);
    pages_zero_shear_plain(out, beam, z, 1.0, 2);
    pages_max_moment(out, max, 1.0, 2, "I");
  });
  const char* s = "$0  FRE_SHNR.PFM";
  const char* q = "$0  FRE_S02.PFM";
  const char* e = "$0  FRE_S0E1.PFM";
  const char* n = "$0  FRE_NMO4.PFM";
  // Field 4 of FRE_S02 sums the loads and field 6 is what remains of the reaction: 60.25 − 29.0 =
  // 31.25, then 60.25 − (29.0 + 49.0) = −17.75. The sign changes within layer 2, between −3.0 and
  // −5.0.
  expect_fields(
      lines,
      {{s, 0, 0, "1.000"},   {s, 0, 1, "-9.000"},  {s, 0, 2, "103.500"}, {s, 0, 3, "105.500"},
       {s, 0, 4, "107.500"}, {s, 0, 5, "102.500"}, {s, 0, 6, "106.500"}, {q, 0, 2, "1.00"},
       {q, 0, 5, "60.250"},  {q, 0, 6, "60.250"},  {q, 1, 0, "-1.00"},   {q, 1, 1, "12.500"},
       {q, 1, 2, "-3.00"},   {q, 1, 3, "16.500"},  {q, 1, 4, "29.000"},  {q, 1, 6, "31.250"},
       {q, 2, 4, "78.000"},  {q, 2, 6, "-17.750"}, {e, 0, 0, "-2.500"},  {e, 0, 1, "-4.750"},
       {e, 0, 2, "31.500"},  {e, 0, 6, "35.500"},  {e, 0, 7, "-"},       {e, 0, 8, "36.500"},
       {e, 0, 9, "+"},       {e, 0, 10, "37.500"}, {e, 0, 11, "0.625"},  {e, 0, 12, "-2.500"},
       {e, 0, 14, "0.625"},  {e, 0, 15, "-5.375"}, {e, 0, 16, "38.500"}, {n, 0, 0, "1.000"},
       {n, 0, 1, "-5.375"},  {n, 0, 2, "6.375"},   {n, 0, 3, "106.500"}, {n, 0, 4, "105.500"},
       {n, 0, 5, "41.500"}});
}
