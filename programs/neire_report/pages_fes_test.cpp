#include "pages_fes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/frame.h"
#include "common/rounding.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

using Lines = std::vector<std::string>;

Lines page(const std::function<void(TextWriter&)>& write) {
  TempJobDir dir;
  TextWriter out;
  out.create("T.PDT");
  write(out);
  out.close();
  return lines_of(read_job_file("T.PDT"));
}

// The field lines after the n-th placement of `name` (0-based), up to the next '$' line.
Lines fields(const Lines& lines, const std::string& name, std::size_t nth = 0) {
  Lines out;
  std::size_t seen = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "$0  " + name && lines[i] != "$1  " + name) continue;
    if (seen++ != nth) continue;
    for (++i; i < lines.size() && lines[i][0] != '$'; ++i) out.push_back(lines[i]);
    break;
  }
  return out;
}

std::string field(const Lines& f, int nn) {
  const std::string key = format("%02d  ", nn);
  for (const std::string& line : f) {
    if (line.starts_with(key)) return line.substr(4);
  }
  return "(none)";
}

// A layered pressure of layers (top, bottom, p top, p bottom) with S = p·h/2, arm and M about
// +1.0, plus the other-force S and M of each layer.
LayeredPressure layers(const std::vector<std::array<double, 6>>& rows) {
  LayeredPressure p;
  for (const auto& [top, bottom, pt, pb, fs, fm] : rows) {
    PressureLayer& l = p.layers.emplace_back();
    const double h = top - bottom;
    const double d = 1.0 - top;
    l.top = {top, pt, pt * h / 2, d + h / 3, pt * h / 2 * (d + h / 3)};
    l.bottom = {bottom, pb, pb * h / 2, d + 2 * h / 3, pb * h / 2 * (d + 2 * h / 3)};
    l.layer_value_1 = fs;
    l.layer_value_2 = fm;
    p.total_force_a += l.top.force + l.bottom.force;
    p.total_moment_a += l.top.moment + l.bottom.moment;
  }
  p.layer_count = static_cast<int>(p.layers.size());
  return p;
}

// Two active layers under a layer 0 holding a force of moment -25; two passive layers.
const LayeredPressure kActiveLayers = layers({{{3.0, 1.0, 0, 0, 10, -25}},
                                              {{1.0, -3.0, 0.0, 20.0, 0, 0}},
                                              {{-3.0, -10.0, 25.0, 40.0, 0, 0}}});
const LayeredPressure kPassiveLayers =
    layers({{{1.0, -3.0, 0, 0, 0, 0}}, {{-3.0, -10.0, 0.0, 100.0, 0, 0}}});

}  // namespace

TEST(FesEmbedmentPages, PlainTableTotalsRoundedPerLayerAndNumbersSkipTheDash) {
  rounding_rule = 0;
  const Lines l =
      page([](TextWriter& out) { pages_moment_platform_plain(out, kActiveLayers, 1, 1.5); });
  EXPECT_EQ(l[0], "$R  13");  // 2n + 7
  // Layer 1: its upper part has no intensity: a dash, and the lower part is number 1.
  const Lines row1 = fields(l, "FRE_TMO2.PFM", 0);
  EXPECT_EQ(field(row1, 0), "─");
  EXPECT_EQ(field(row1, 9), " 1");
  EXPECT_EQ(field(row1, 11), "1/2x  20.000x  4.000");
  const PressureLayer& a1 = kActiveLayers.layers[1];
  const PressureLayer& a2 = kActiveLayers.layers[2];
  const double t1 = round_dec(1.5 * a1.top.moment + 1.5 * a1.bottom.moment, 3);
  EXPECT_EQ(field(row1, 17), format("%12.3f", t1));
  const Lines row2 = fields(l, "FRE_TMO2.PFM", 1);
  EXPECT_EQ(field(row2, 0), " 2");
  EXPECT_EQ(field(row2, 9), " 3");
  // Field 17 of the last row is F·Ma of the listed layers.
  const double t2 = round_dec(t1 + 1.5 * a2.top.moment + 1.5 * a2.bottom.moment, 3);
  EXPECT_EQ(field(row2, 17), format("%12.3f", t2));
  EXPECT_EQ(field(fields(l, "FRE_TMHD.PFM"), 98), "F･M$Sa$Z");
  // The passive table: factor 1.0, its own captions.
  const Lines p =
      page([](TextWriter& out) { pages_moment_platform_plain(out, kPassiveLayers, 2, 1.0); });
  EXPECT_EQ(field(fields(p, "FRE_TMHD.PFM"), 98), "M$Sp$Z");
  EXPECT_EQ(field(fields(p, "FRE_TMO3.PFM"), 99).substr(0, 8), " M$Sp$Z ");
  EXPECT_EQ(field(fields(p, "FRE_TMO2.PFM"), 17),
            format("%12.3f", round_dec(kPassiveLayers.layers[1].bottom.moment, 3)));
}

TEST(FesEmbedmentPages, SummaryMatchesPassiveLayersByTheirBottom) {
  rounding_rule = 0;
  const double f = 1.5;
  const Lines l = page([&](TextWriter& out) {
    pages_moment_platform_summary(out, kActiveLayers, kPassiveLayers, f);
  });
  // Layer 0 carries a moment: FRE_TMT1 (2) + FRE_TMTH (2) + 3 rows (2 each) + BLANK00 (1).
  EXPECT_EQ(l[0], "$R  11");
  const Lines row0 = fields(l, "FRE_TMT2.PFM", 0);
  EXPECT_EQ(row0, (Lines{"01    1.00", "06   -25.000", "07       -37.500"}));
  // Layer 1 ends at -3.0, passive layer 1 at -10.0: no match, j stays; layer 2 matches it.
  const Lines row1 = fields(l, "FRE_TMT2.PFM", 1);
  EXPECT_EQ(field(row1, 2), "─");
  EXPECT_EQ(field(row1, 3), " 1");
  EXPECT_EQ(field(row1, 8), "(none)");
  EXPECT_EQ(field(row1, 12), "(none)");
  const Lines row2 = fields(l, "FRE_TMT2.PFM", 2);
  EXPECT_EQ(field(row2, 2), " 2");
  EXPECT_EQ(field(row2, 8), "─");
  EXPECT_EQ(field(row2, 9), " 1");
  const PressureLayer& b1 = kPassiveLayers.layers[1];
  EXPECT_EQ(field(row2, 12), format("%12.3f", b1.top.moment + b1.bottom.moment));
  // A passive side shorter than the active one: the rows after its end stay without passive
  // fields, and nothing is read past it.
  const LayeredPressure short_passive = layers({{{1.0, -3.0, 0, 0, 0, 0}}});
  const Lines s = page([&](TextWriter& out) {
    pages_moment_platform_summary(out, kActiveLayers, short_passive, f);
  });
  for (std::size_t r = 0; r < 3; ++r) EXPECT_EQ(field(fields(s, "FRE_TMT2.PFM", r), 8), "(none)");
  // Without an other-force moment in layer 0 the table starts at layer 1: 2n + 4.
  LayeredPressure plain = kActiveLayers;
  plain.layers[0].layer_value_2 = 0.0;
  const Lines p =
      page([&](TextWriter& out) { pages_moment_platform_summary(out, plain, kPassiveLayers, f); });
  EXPECT_EQ(p[0], "$R  9");
  EXPECT_EQ(count_line(p, "$0  FRE_TMT2.PFM"), 2);
}

TEST(FesEmbedmentPages, BalancePositionSignsAndFields) {
  EmbedmentResult r;
  r.safety_factor = 1.5;
  r.balance_x = 0.502;
  r.layer_top_level = -12.0;
  r.fma_top = 100.0;
  r.mp_top = 50.0;
  r.fma_bottom = 100.0;
  r.mp_bottom = 200.0;
  r.balance_coef = {-19.9, -12.5, 3.0, -0.0};
  r.line13 = {0.0, -12.0, 0.0, 0.0};
  const Lines l = page([&](TextWriter& out) { pages_balance_position(out, r, 1); });
  // The heading and FRE_NE1 (23), FRE_NE2 (37), FRE_NE3 (9), two FRE_NE4 (32) and FRE_NE5 (16).
  EXPECT_EQ(l[0], "$R  150");
  EXPECT_NE(std::find(l.begin(), l.end(), "$0  FRE_NE1.PFM     FRE_NEI.PZK"), l.end());
  const Lines ne3 = fields(l, "FRE_NE3.PFM");
  EXPECT_EQ(field(ne3, 5), " ＞ ");
  EXPECT_EQ(field(ne3, 9), " ＜ ");
  const Lines ne5 = fields(l, "FRE_NE5.PFM");
  EXPECT_EQ(field(ne5, 99), " - ");
  EXPECT_EQ(field(ne5, 10), "    12.500");
  EXPECT_EQ(field(ne5, 98), " + ");
  EXPECT_EQ(field(ne5, 97), " + ");
  EXPECT_EQ(field(ne5, 16), "-12.502");
  EXPECT_EQ(field(ne5, 17), "地震時");
  EXPECT_EQ(field(fields(l, "FRE_NE4.PFM     FRE_NE4.PZK", 1), 94), "受働");
}

TEST(FesMomentPages, ActingPressureAndVirtualBottom) {
  const Lines l =
      page([](TextWriter& out) { pages_acting_pressure(out, kActiveLayers, kPassiveLayers); });
  EXPECT_EQ(l[0], "$R  8");  // 2n + 2
  // Active layer 1 (+1.0 to -3.0) has no passive layer of its levels; layer 2 has passive
  // layer 1 (-3.0 to -10.0): A − B.
  EXPECT_EQ(field(fields(l, "D_TUKI2.PFM", 0), 4), "─────");
  EXPECT_EQ(field(fields(l, "D_TUKI2.PFM", 0), 7), "    20.000");
  EXPECT_EQ(field(fields(l, "D_TUKI2.PFM", 1), 5), "   100.000");
  EXPECT_EQ(field(fields(l, "D_TUKI2.PFM", 1), 7), "   -60.000");

  p_ksktm e{0, -8.977, -7.5, -12.0, 66.587, 80.087, 0.0, 216.31};
  const struct {
    int bottom_rule, bottom_given, flag;
    std::string keep, name, field00;
  } cases[] = {{2, 0, 0, "$R  5", "KASOU3.PFM", "-10.000"},
               {0, 1, 0, "$R  5", "KASOU4.PFM", " -8.977"},
               {0, 0, 1, "$R  18", "KASOU1.PFM", " -8.977"},
               {0, 0, 0, "$R  34", "KASOU2.PFM", " -7.500"}};
  for (const auto& c : cases) {
    NeireSikHeader h;
    h.sea_bottom_level = -10.0;
    h.bottom_rule = c.bottom_rule;
    h.bottom_given = c.bottom_given;
    e.ksktm_flag = c.flag;
    const Lines v = page([&](TextWriter& out) { pages_virtual_bottom(out, e, h); });
    EXPECT_EQ(v[0], c.keep) << c.name;
    const Lines f = fields(v, c.name);
    EXPECT_EQ(field(f, 0), c.field00);
    if (c.name == "KASOU2.PFM") {
      EXPECT_EQ(field(f, 1), "-12.000");
      EXPECT_EQ(field(f, 2), " ＞ ");
      EXPECT_EQ(field(f, 3), " ＜ ");
      EXPECT_EQ(field(f, 9), "  4.50");
      EXPECT_EQ(field(f, 10), " -8.977");
    }
  }
}

TEST(FesMomentPages, LayerMomentsKeepCountsAndLeftOutParts) {
  p_ksktm e{};
  for (const auto& [flag, pass, keep, rows] :
       {std::tuple{1, 1, "$R  13", 3}, std::tuple{0, 1, "$R  12", 2},
        std::tuple{0, 2, "$R  13", 3}}) {
    e.ksktm_flag = flag;
    const Lines l =
        page([&](TextWriter& out) { pages_layer_moments(out, kActiveLayers, e, pass, 2, 0); });
    EXPECT_EQ(l[0], keep);
    // Parts with a positive intensity only: 20 (layer 1 bottom), 25 and 40 (layer 2); pass 1
    // with the virtual sea bottom inside the last layer leaves out its lower part. The block:
    // FRE_NMO1 (2), FRE_NMHD (2), a line per part, FRE_NM99 (1), FRE_NMO3 (5).
    EXPECT_EQ(count_line(l, "$0  FRE_NMO2.PFM"), rows);
    EXPECT_EQ(field(fields(l, "FRE_NMO1.PFM"), 99).substr(0, 2), pass == 1 ? "3)" : "6)");
  }
}

TEST(FesMomentPages, ZeroShearTableAndItsSolution) {
  // G: layer 0 above the support (+1.0) with a force of 10, then two loaded layers.
  const LayeredPressure g = layers({{{3.0, 1.0, 0, 0, 10, -20}},
                                    {{1.0, -3.0, 0.0, 20.0, 0, 0}},
                                    {{-3.0, -10.0, 25.0, 40.0, 0, 0}}});
  ZeroShearPoint z;
  z.support_reaction = 100.0;
  z.rows = {{1.0, 0, 0, 0}, {-3.0, 0, 0, 0}, {-10.0, 0, 0, 0}};
  // Q = 50 − [25 + (25 + 2.143·X)]·X/2 = c0 + c1·X + c2·X²: c0, c1, c2 = 50, −25, −1.071.
  z.shear_terms = {50.0, 25.0, 25.0, 2.143, 50.0, -25.0, -1.071};
  z.x = 1.9;
  z.zero_shear_level = -4.9;
  z.intensity = 29.07;
  const Lines l = page([&](TextWriter& out) { pages_zero_shear_forces(out, g, z, 1.0, 1); });
  EXPECT_EQ(field(fields(l, "FRE_GS01.PFM"), 99), "6) ");
  const Lines row0 = fields(l, "FRE_GS02.PFM", 0);
  EXPECT_EQ(row0,
            (Lines{"02    1.00", "04    10.000", "05    10.000", "06   100.000", "07    90.000"}));
  // Shear = R − ΣP from the support down.
  const Lines row1 = fields(l, "FRE_GS02.PFM", 1);
  EXPECT_EQ(field(row1, 5), "  50.000");  // 10 + 20·4/2
  EXPECT_EQ(field(row1, 7), "  50.000");
  const Lines s = fields(l, "FRE_S0E1.PFM");
  EXPECT_EQ(field(s, 0), " -3.000");
  EXPECT_EQ(field(s, 1), "-10.000");
  EXPECT_EQ(field(s, 6), "  50.000");
  EXPECT_EQ(field(s, 7), " - ");
  EXPECT_EQ(field(s, 8), "  25.000");
  EXPECT_EQ(field(s, 9), " - ");
  EXPECT_EQ(field(s, 10), "   1.071");
  EXPECT_EQ(field(s, 13), " - ");
  EXPECT_EQ(field(s, 15), " -4.900");
  // DL on a layer bottom (within 0.001): FRE_S0E2.
  z.zero_shear_level = -3.0004;
  const Lines exact = page([&](TextWriter& out) { pages_zero_shear_forces(out, g, z, 1.0, 1); });
  EXPECT_EQ(fields(exact, "FRE_S0E2.PFM"), (Lines{"00   -3.000", "01    29.070"}));
  EXPECT_EQ(count_line(exact, "$0  FRE_S0E1.PFM"), 0);
  // Without forces: rows above the support show no reaction and a negative shear; a table of
  // one row has no interval: dashes.
  LayeredPressure above = layers(
      {{{4.0, 3.0, 0, 0, 0, 0}}, {{3.0, 2.0, 10.0, 10.0, 0, 0}}, {{2.0, 1.0, 10.0, 10.0, 0, 0}}});
  z.rows.resize(1);
  const Lines plain = page([&](TextWriter& out) { pages_zero_shear_plain(out, above, z, 1.0, 2); });
  EXPECT_EQ(field(fields(plain, "FRE_S01.PFM"), 99), "5) ");
  EXPECT_EQ(fields(plain, "FRE_S02.PFM", 0),
            (Lines{"00    3.00", "01     5.000", "02    2.00", "03     5.000", "04    10.000",
                   "06   -10.000"}));
  EXPECT_EQ(field(fields(plain, "FRE_S02.PFM", 1), 5), " 100.000");
  EXPECT_EQ(field(fields(plain, "FRE_S02.PFM", 1), 6), "  80.000");
  const Lines s1 = fields(plain, "FRE_S0E1.PFM");
  EXPECT_EQ(field(s1, 0), "───");
  EXPECT_EQ(field(s1, 1), "───");
  EXPECT_EQ(field(s1, 12), "───");
}

TEST(FesMomentPages, SupportReactionAndMaximumMoment) {
  LayeredPressure f = kActiveLayers;
  f.support_span = 11.0;
  f.total_force_b = 300.0;
  f.total_moment_b = 1650.0;
  f.bottom_reaction = 150.0;
  f.tie_reaction = 150.0;
  const Lines r = page([&](TextWriter& out) { pages_support_reaction(out, f, -10.0, 1.0, 1); });
  EXPECT_EQ(fields(r, "FRE_SHNR.PFM"),
            (Lines{"99  5) ", "00    1.000", "01  -10.000", "02   11.000", "03  1650.000",
                   "04   150.000", "05   300.000", "06   150.000"}));

  LayeredPressure i = kActiveLayers;
  i.tie_reaction = 100.0;
  i.total_moment_b = -200.0;
  PressureLayer& extra = i.layers.emplace_back();
  extra.top = {-4.9, 29.07, 0.0, 5.9, 390.0};
  i.extra_layer = 1;
  const Lines m = page([&](TextWriter& out) { pages_max_moment(out, i, 1.0, 2, "I"); });
  EXPECT_EQ(fields(m, "FRE_NMO4.PFM"),
            (Lines{"99  7) ", "00    1.000", "01   -4.900", "02    5.900", "03   100.000",
                   "98   - ", "04   200.000", "05   390.000"}));
  i.extra_layer = 0;
  std::string message;
  try {
    page([&](TextWriter& out) { pages_max_moment(out, i, 1.0, 2, "ブロックI[常  時]"); });
  } catch (const FatalError& e) {
    message = e.message;
  }
  EXPECT_NE(message.find("NEIRE.SIK"), std::string::npos);
  EXPECT_NE(message.find("ブロックI[常  時]"), std::string::npos);
}

TEST(FesEmbedmentPages, TheOtherForcesClassChoosesTheTables) {
  for (int item_class : {1, 2, 3}) {
    TempJobDir dir;
    NeireReport state;
    state.header.support_level = 1.0;
    state.other_force_class = item_class;
    EmbedmentResult r;
    write_fes_embedment(state, 0, 1.5, kActiveLayers, kPassiveLayers, r, OtherForceList{});
    const Lines l = lines_of(read_job_file("WBRM1003.PDT"));
    EXPECT_EQ(l[0], "[常  時]根入れの計算");
    EXPECT_EQ(l[4], "98   1.5");
    const bool listed = item_class == 1;
    EXPECT_EQ(count_line(l, "$0  FRE_TMG1.PFM"), listed ? 2 : 0);
    EXPECT_EQ(count_line(l, "$0  FRE_TG1.PFM"), listed ? 1 : 0);
    EXPECT_EQ(count_line(l, "$0  FRE_TMT1.PFM"), listed ? 1 : 0);
    EXPECT_EQ(count_line(l, "$0  FRE_TMO1.PFM"), listed ? 0 : 2);
    EXPECT_EQ(l.back(), "$1                  FRE_NMZ0.PZK");
    EXPECT_TRUE(exists("FRE_NEI.PZK"));
  }
}
