#include "pages.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/frame.h"
#include "formats/doatsu_sik_fixture.h"
#include "pages_shindo.h"
#include "tests/job_dir.h"

namespace {

// The lines a page group writes, "\n"-separated.
std::string pages(const std::function<void(TextWriter&)>& write) {
  TempJobDir dir;
  TextWriter out;
  out.create_or_fatal("P.PDT");
  write(out);
  out.close();
  return read_job_file("P.PDT");
}

// The lines from the n-th (0-based) placement of `tmpl` up to the next placement.
std::string placed(const std::string& text, const std::string& tmpl, int n = 0) {
  std::size_t at = 0;
  for (int i = 0; i <= n; ++i) {
    at = text.find("$0  " + tmpl + "\n", i == 0 ? 0 : at + 1);
    if (at == std::string::npos) return "<none>";
  }
  const std::size_t end = text.find("\n$", at + 1);
  return text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

DoatsuSikHeader header() {
  DoatsuSikHeader h;
  h.case_count = 2;
  h.kh = 0.15;
  h.sea_bottom_level = -10.0;
  h.sea_bottom_level_minus_10 = -20.0;
  h.gamma_water = 10.1;
  h.residual_water_level = 1.0;
  h.slab_bottom_level = 2.0;
  h.platform_method = 2;
  return h;
}

TEST(Pages, CoefficientTableWithPlatformBandAndNotes) {
  DoatsuSikHeader h = header();
  h.platform_method = 3;
  h.normal_mode = 1;  // P1 = Σγh + ω - 2c alone
  EarthPressureSide side = two_row_side();
  side.rows.push_back(clay_row(-10.0, -20.0, 40.0, 30.0, 35.0));
  side.s2 = 0;
  side.s3 = 1;
  side.s5 = 1;
  side.s4 = 2;
  const std::string text = pages([&](TextWriter& o) { pages_coef_table(o, 0, h, side); });
  // 2 rows: 2r + 3 + 3, the interpolation note 5 and the platform note 5.
  EXPECT_EQ(text.substr(0, 7), "$R  20\n");
  // Row 1 lies in the platform band: no coefficients, no P values, its Pa still printed.
  EXPECT_EQ(placed(text, "JO_DTK2.PFM", 0),
            "$0  JO_DTK2.PFM\n00    0.00\n01  -10.00\n02    18.000\n03    36.000\n"
            "04    10.000\n05    10.000\n06    45.0\n07    45.0\n08  ────\n09  ────\n"
            "10  ────\n11  ────\n12  ────\n13  ────\n14    20.000\n15    25.000\n");
  const std::string below = placed(text, "JO_DTK2.PFM", 1);
  EXPECT_NE(below.find("10     1.500\n11     2.500\n12  ────\n13  ────\n"), std::string::npos)
      << below;
  EXPECT_EQ(placed(text, "ALF_MSG.PFM"),
            "$0  ALF_MSG.PFM\n00     0.00\n01   -10.00\n02    20.000\n03    30.000\n");
  // Σγh from the ground surface to the platform bottom: round(18.0 · 3.0) of row 0.
  EXPECT_EQ(placed(text, "DAT_MSG.PFM"), "$0  DAT_MSG.PFM\n00   -10.00\n01    54.000\n");
}

TEST(Pages, HeadValueOutsideTheRowsIsFatal) {
  DoatsuSikHeader h = header();
  h.platform_method = 3;
  EarthPressureSide side = two_row_side();
  side.s4 = 5;
  EXPECT_THROW(pages([&](TextWriter& o) { pages_coef_table(o, 0, h, side); }), FatalError);
}

TEST(Pages, SeismicSoilTableMarksTheClayOfTheBand) {
  DoatsuSikHeader h = header();
  h.band_option = 4;
  EarthPressureSide side;
  // Bottom strictly inside the band, then a bottom exactly on L - 10.
  side.rows = {clay_row(-5.0, -15.0, 30.0, 1.0, 2.0), clay_row(-15.0, -20.0, 30.0, 1.0, 2.0)};
  const std::string text =
      pages([&](TextWriter& o) { pages_soil_table(o, 1, band_levels(h), side, 0); });
  EXPECT_EQ(text.substr(0, 7), "$R  14\n");
  const std::string inside = placed(text, "JS_SDTT2.PFM", 0);
  EXPECT_NE(inside.find("09  ───\n11  ───\n99  ※\n"), std::string::npos) << inside;
  const std::string on_edge = placed(text, "JS_SDTT2.PFM", 1);
  EXPECT_NE(on_edge.find("09    0.15\n11     8.5\n99  ※\n"), std::string::npos) << on_edge;
  EXPECT_NE(text.find("$H\n$0  BLANK00.PFM\n$0  JS_DLMSG.PFM\n"), std::string::npos);
  // The tie-length pages ask for no marks.
  const std::string plain =
      pages([&](TextWriter& o) { pages_soil_table(o, 1, band_levels(h), side, 1); });
  EXPECT_EQ(plain.find("※"), std::string::npos);
  EXPECT_EQ(plain.find("JS_DLMSG"), std::string::npos);
  EXPECT_EQ(plain.substr(0, 7), "$R  12\n");
}

// A clay layer from -12 to -15 in the band below the sea bottom -10: its Σγh, c, P1 and P2 are
// carried to the sea bottom and to -20, and each row is labelled with the level its values hold,
// not with the layer's own top or bottom.
TEST(Pages, ClayBandRowsAreLabelledWithTheLevelsOfTheirValues) {
  DoatsuSikHeader h = header();
  h.seismic_mode = 1;
  EarthPressureSide side;
  side.rows = {clay_row(-12.0, -15.0, 30.0, 1.0, 2.0)};
  side.rows[0].r[6] = {150.0, 240.0, 20.0, 40.0, 90.0, 160.0, 80.0, 150.0};
  const std::string below =
      pages([&](TextWriter& o) { pages_clay_band(o, h, side, 1); });  // 10 m below
  EXPECT_EQ(placed(below, "JS_TOK2.PFM"),
            "$0  JS_TOK2.PFM\n00  -20.00\n01   240.000\n02    10.000\n03    40.000\n"
            "04   160.000\n05   150.000\n06   160.000\n");
  const std::string at = pages([&](TextWriter& o) { pages_clay_band(o, h, side, 0); });
  EXPECT_NE(placed(at, "JS_TOK2.PFM").find("00  -10.00\n01   150.000\n"), std::string::npos);
  const std::string both = pages([&](TextWriter& o) { pages_clay_band(o, h, side, 2); });
  const std::string row = placed(both, "JS_TOK5.PFM");
  EXPECT_NE(row.find("00  -10.00\n01   150.000\n"), std::string::npos) << row;
  EXPECT_NE(row.find("07  -20.00\n08   240.000\n"), std::string::npos) << row;
}

// A wall without relieving platform: S.3 is 0, the row above the ground surface (S.2).
TEST(Pages, WallWithoutPlatformPrintsFromTheGroundSurface) {
  const DoatsuSikHeader h = header();
  EarthPressureSide side = two_row_side();
  side.rows.insert(side.rows.begin(), sand_row(999.99, 3.0, 0.2946, 0.0, 0.0));
  side.s2 = 1;
  side.s3 = 0;
  const std::string soil =
      pages([&](TextWriter& o) { pages_soil_table(o, 0, band_levels(h), side, 0); });
  EXPECT_EQ(soil.substr(0, 7), "$R  12\n");  // 3r + 6, two rows
  const std::string first_row = "$0  JO_SDTT2.PFM\n00    3.00\n01    0.00\n";
  EXPECT_EQ(placed(soil, "JO_SDTT2.PFM", 0).substr(0, first_row.size()), first_row);
  EXPECT_EQ(soil.find("999.99"), std::string::npos);
  const std::string coef = pages([&](TextWriter& o) { pages_coef_table(o, 0, h, side); });
  EXPECT_EQ(coef.substr(0, 7), "$R  10\n");  // 2r + 3 + 3
  EXPECT_EQ(coef.find("999.99"), std::string::npos);
}

TEST(Pages, ResidualWaterThatDoesNotAct) {
  DoatsuSikHeader h = header();
  h.pw0 = 0.0;
  int result = -1;
  const std::string text = pages([&](TextWriter& o) { result = pages_residual_water(o, h); });
  // The heading kept with the three lines of its note.
  EXPECT_EQ(text, "$R  4\n$M2 残留水圧強度\n$0  RWL_KYO2.PFM\n");
  EXPECT_EQ(result, 1);
}

// A two-layer work area of the 二建 method: layer 0 above the water, layer 1 below it.
ShindoWork niken_work() {
  ShindoWork w{};
  w.count = 2;
  w.water_row = 1;
  w.band_option = 2;
  w.shindo_method = 2;
  w.kh = 0.15;
  w.gamma_water = 10.1;
  w.sea_bottom_level = -10.0;
  w.level_top = {3.0, 1.0};
  w.level_bottom = {1.0, -10.0};
  w.h = {2.0, 11.0};
  w.gamma = {18.0, 10.0};
  w.ovb[0] = {0.0, 36.0};
  w.ovb[1] = {40.0, 150.0};
  w.hw[1] = {0.0, 11.0};
  w.kd[0] = {0.15, 0.15};
  w.kd[1] = {0.2, 0.25};
  return w;
}

TEST(Pages, ApparentSeismicNoteNeedsTheLevelsLayer) {
  const DoatsuSikHeader h = header();
  const ShindoWork w = niken_work();
  const std::string with_level = pages([&](TextWriter& o) { pages_shindo_active(o, h, w, 1.0); });
  // 3r + 7, and the 5 lines of the note SND_MSG.
  EXPECT_EQ(with_level.substr(0, 7), "$R  18\n");
  // The surcharge of the platform: the overburden at the layer's top less that above it.
  EXPECT_EQ(placed(with_level, "SND_MSG.PFM"), "$0  SND_MSG.PFM\n00    1.00\n01     4.000\n");
  // The layer above the water prints no water terms.
  EXPECT_NE(placed(with_level, "NIKEN2.PFM", 0).find("08  ────\n10  ───\n09  ────\n11  ───\n"),
            std::string::npos);
  EXPECT_NE(placed(with_level, "NIKEN2.PFM", 1).find("08     0.000\n09   111.100\n"),
            std::string::npos);
  for (double level : {-1000.0, 7.0}) {  // none, and a level that is no layer's top
    const std::string text = pages([&](TextWriter& o) { pages_shindo_active(o, h, w, level); });
    EXPECT_EQ(text.substr(0, 7), "$R  13\n");
    EXPECT_EQ(text.find("SND_MSG"), std::string::npos);
  }
}

TEST(Pages, AraiYokoiTableAndTheInterpolationOfTheBand) {
  DoatsuSikHeader h = header();
  h.platform_method = 1;
  ShindoWork w{};
  w.count = 3;
  w.water_row = 1;
  w.water_level_rule = 2;  // k in air at the top of the layer at the water level
  w.band_option = 3;
  w.shindo_method = 3;
  w.kh = 0.15;
  w.sea_bottom_level = -10.0;
  w.kind = {0, 1, 1};
  w.level_top = {3.0, 1.0, -12.0};
  w.level_bottom = {1.0, -12.0, -20.0};
  w.sum_dry = {0.0, 36.0, 36.0};
  w.kd[1] = {0.15, 0.05};
  w.kd[2] = {0.04, 0.0};
  w.theta[1] = {0.1, 0.2};
  w.kd_sea_bottom[1] = {0.25, 0.0};
  w.kd_sea_bottom[2] = {0.25, 0.0};
  const std::string text = pages([&](TextWriter& o) { pages_shindo_active(o, h, w, -1000.0); });
  EXPECT_EQ(text.substr(0, 7), "$R  17\n");  // 3r + 8
  EXPECT_NE(text.find("98  (設計震度 k =   0.15 , ∑γh$Si$Z =   36.000 kN/m$U2$Z)\n"),
            std::string::npos);
  // At the water level with rule 2: no k' at the top, its θ (0.1 rad) still printed.
  const std::string water = placed(text, "ARAYOKO2.PFM", 1);
  EXPECT_NE(water.find("08  ───\n10     5.7\n09    0.05\n11    11.5\n"), std::string::npos)
      << water;
  // Two band layers: the one that straddles the sea bottom has no interpolated top, the one
  // that ends 10 m below it no interpolated bottom.
  EXPECT_NE(text.find("$R  5\n$0  HOKAN01.PFM\n$H  HOKAN01.PFM\n"), std::string::npos);
  EXPECT_EQ(placed(text, "HOKAN02.PFM", 0),
            "$0  HOKAN02.PFM\n00    1.00～-12.00\n02      0.25\n03  ────\n04        0.05\n");
  EXPECT_EQ(placed(text, "HOKAN02.PFM", 1),
            "$0  HOKAN02.PFM\n00  -12.00～-20.00\n02      0.25\n03        0.04\n04  ────\n");
  // Without a layer at the water level the caption has no Σγh_i to show.
  w.water_row = -1;
  const std::string no_water = pages([&](TextWriter& o) { pages_shindo_active(o, h, w, -1000.0); });
  EXPECT_NE(no_water.find("∑γh$Si$Z = ──── kN/m$U2$Z)\n"), std::string::npos);
}

}  // namespace
