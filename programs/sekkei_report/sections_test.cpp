// The listing pages: standard allowable stresses, corrosion allowances and embedment factors where
// the input leaves them open, each checked against a value worked out here.
#include "sections.h"

#include <gtest/gtest.h>

#include "formats/cal_file_fixture.h"
#include "tests/job_dir.h"
#include "tests/page_fields.h"

namespace {

using Writer = int (*)(TextWriter&, const CalFile&);

// The page's lines, its marker first, for the fixture varied by `annotated`.
std::vector<std::string> page(Writer writer, const std::string& annotated = kCalFileFixture) {
  return written_lines(annotated, writer);
}

std::string one_case(const std::string& annotated) {
  return with_record(annotated, "R3", "1,1");
}

TEST(Sections, ConditionPages) {
  EXPECT_EQ(page(write_sec_shape)[1],
            "    地表面の天端高                                      3.00 m");
  EXPECT_EQ(page(write_sec_shape)[7],
            "    矢板前面の海底面の傾き                              0.0  度");
  EXPECT_EQ(page(write_sec_rwl),
            (std::vector<std::string>{
                "@-03", "                                                        0.67 m", ""}));
  EXPECT_EQ(page(write_sec_surcharge).size(), 4u);
  EXPECT_EQ(
      page(write_sec_surcharge, one_case(kCalFileFixture)),
      (std::vector<std::string>{
          "@-05", "                                            常  時    10.000 kN/m$U2$Z", ""}));
}

TEST(Sections, SeismicCoefficient) {
  // 0.15 x 1.20 x 1.00 = 0.180, the design value k = 0.18 as given.
  EXPECT_EQ(page(write_sec_seismic),
            (std::vector<std::string>{
                "@-07", "                      0.15 x  1.20 x  1.00 =  0.180 =  0.18", ""}));
  EXPECT_EQ(page(write_sec_seismic, with_record(kCalFileFixture, "R3", "2,2"))[1],
            "                                                        0.18");
  EXPECT_EQ(
      page(write_sec_seismic, with_record(kCalFileFixture, "R11", "0,0.15,1.20,1.00,0.20"))[1],
      "                                                        0.20");
  EXPECT_TRUE(page(write_sec_seismic, one_case(kCalFileFixture)).empty());
}

std::string sheet_pile_row(const char* name, double normal, double seismic) {
  return format("    %s              %6.1f N/mm$U2$Z  %6.1f N/mm$U2$Z", name, normal, seismic);
}

TEST(Sections, SheetPileAllowableStress) {
  const char* sy295 = " 鋼 矢 板 (SY295)     ";
  // SY295: 180, seismic 1.5 x 180 = 270; a given value counts only above 0.1.
  EXPECT_EQ(page(write_sec_allow_stress)[2], sheet_pile_row(sy295, 180.0, 270.0));
  EXPECT_EQ(page(write_sec_allow_stress, with_record(kCalFileFixture, "R20", "0.1,0.1,0.0"))[2],
            sheet_pile_row(sy295, 180.0, 270.0));
  EXPECT_EQ(
      page(write_sec_allow_stress, with_record(kCalFileFixture, "R20", "0.1001,300.0,0.0"))[2],
      sheet_pile_row(sy295, 0.1, 300.0));
  EXPECT_EQ(page(write_sec_allow_stress, with_record(kCalFileFixture, "R19", "2,1,0,0,0"))[2],
            sheet_pile_row(" 鋼 矢 板 (SY390)     ", 235.0, 352.5));
  EXPECT_EQ(page(write_sec_allow_stress, with_record(kCalFileFixture, "R18", "4,2"))[2],
            sheet_pile_row(" 鋼管矢板 (SKY400)    ", 140.0, 210.0));
  // One case: the normal value alone, in its own column.
  const auto single = page(write_sec_allow_stress, one_case(kCalFileFixture));
  EXPECT_EQ(single[1], "                                                   　   　常　時");
  EXPECT_EQ(single[2], format("    %s                            %6.1f N/mm$U2$Z", sy295, 180.0));
}

TEST(Sections, PcSheetPileHasANameAndNoCorrosion) {
  const std::string pc = with_record(kCalFileFixture, "R18", "5,2");
  EXPECT_EQ(page(write_sec_allow_stress, pc)[2], "     PC 矢 板             ");
  for (const std::string& line : page(write_sec_corrosion, pc)) {
    EXPECT_EQ(line.find("矢 板"), std::string::npos) << line;
  }
}

TEST(Sections, TieRodRows) {
  // SS400: 94 and 86, seismic 1.5 x 94 = 141 and 1.5 x 86 = 129.
  const auto lines = page(write_sec_allow_stress);
  EXPECT_EQ(lines[4], "    タイロッド(SS400)     [φ≦40mm]      94.0 N/mm$U2$Z   141.0 N/mm$U2$Z");
  EXPECT_EQ(lines[5], "                          [40mm＜φ]      86.0 N/mm$U2$Z   129.0 N/mm$U2$Z");
  // 高張力鋼590: 1.5 x 156 = 234.
  EXPECT_EQ(page(write_sec_allow_stress, with_record(kCalFileFixture, "R29", "1,4,2.0,0.0"))[4],
            "    タイロッド(高張力鋼590)              156.0 N/mm$U2$Z   234.0 N/mm$U2$Z");
  EXPECT_EQ(page(write_sec_allow_stress, with_record(kCalFileFixture, "R29", "3,1,2.0,0.0"))[4],
            "    タイケーブル                    ");
}

TEST(Sections, PipePileGrades) {
  // Pile 1: material 1 and, with its thickness change, material 2; pile 2 material 1 only.
  const char* const r72_r38[][4] = {
      {"1,1,0.1,0.3,0.3", "1,1,0.1,0.3,0.3", "3,2,2.0,1", " 杭    材 (SKK400)    "},
      {"2,2,0.1,0.3,0.3", "2,1,0.1,0.3,0.3", "3,2,2.0,1", " 杭    材 (SKK490)    "},
      {"1,2,0.1,0.3,0.3", "1,1,0.1,0.3,0.3", "3,2,2.0,1", " 杭    材1(SKK400)    "},
      // The design-standard method takes no second material.
      {"1,2,0.1,0.3,0.3", "1,1,0.1,0.3,0.3", "1,2,2.0,1", " 杭    材 (SKK400)    "},
      {"3,3,0.1,0.3,0.3", "3,3,0.1,0.3,0.3", "3,2,2.0,1", ""},
  };
  for (const auto& c : r72_r38) {
    SCOPED_TRACE(c[3]);
    std::string text = with_record(kCalFileFixture, "R72", c[0], 0);
    text = with_record(with_record(text, "R72", c[1], 0), "R30", c[2]);
    const auto lines = page(write_sec_allow_stress, text);
    if (*c[3] == '\0') {
      EXPECT_EQ(lines.size(), 7u);  // heading, sheet pile, general steel, two tie rows, empty
    } else {
      EXPECT_EQ(lines[6].substr(0, 26), std::string("    ") + c[3]);
    }
  }
  const auto both =
      page(write_sec_allow_stress, with_record(kCalFileFixture, "R72", "1,2,0.1,0.3,0.3", 0));
  EXPECT_EQ(both[7], sheet_pile_row(" 杭    材2(SKK490)    ", 185.0, 277.5));
}

TEST(Sections, HAndArbitraryPiles) {
  const std::string h = with_record(kCalFileFixture, "R31", "8,0");
  EXPECT_EQ(page(write_sec_allow_stress, h)[6],
            sheet_pile_row(" 杭    材 (SHK400)    ", 140.0, 210.0));
  // A given value above 0 counts for H-piles.
  EXPECT_EQ(page(write_sec_allow_stress, with_record(h, "R33", "0.05,0.0,0.0"))[6],
            sheet_pile_row(" 杭    材 (SHK400)    ", 0.05, 210.0));
  EXPECT_EQ(page(write_sec_allow_stress, with_record(kCalFileFixture, "R31", "9,0"))[6],
            sheet_pile_row(" 任 意 杭             ", 0.0, 0.0));
}

TEST(Sections, CorrosionAmountsAreRounded) {
  // 0.025 mm/year x 5 years = 0.125 mm: rule A keeps the even 0.12, rule B rounds up to 0.13;
  // a tie rod on both sides, 2 x 0.0125 x 5 = 0.125, likewise.
  std::string text = with_record(kCalFileFixture, "R25", "0.025,0.025,0.0,0.0,0.0");
  text = with_record(text, "R26", "5,1.0,0,0");
  text = with_record(text, "R69", "0.0125,5,0.0,5");
  text = with_record(text, "R35", "0.0,0.0,0.0,0.0,0.0");
  for (const auto& [rule, amount] : {std::pair{"0", "0.12"}, std::pair{"1", "0.13"}}) {
    SCOPED_TRACE(rule);
    const auto lines = page(write_sec_corrosion, with_record(text, "R94", rule));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "@-09",
                         std::string("     鋼 矢 板   （海側）        0.025 mm/年 x  5 年 =  ") +
                             amount + "  mm",
                         std::string("                （陸側）        0.025 mm/年 x  5 年 =  ") +
                             amount + "  mm",
                         std::string("    タイロッド             2 x  0.013 mm/年 x  5 年 =  ") +
                             amount + "  mm",
                         ""}));
  }
  // The fixture: wale 2 x 0.020 x 50 = 2.00, piles 2 x 0.020 x 50 = 2.00; no tie row for a tie
  // cable.
  const auto lines = page(write_sec_corrosion, with_record(kCalFileFixture, "R29", "3,1,2.0,0.0"));
  EXPECT_TRUE(has(lines, "     腹おこし              2 x  0.020 mm/年 x 50 年 =  2.00  mm"));
  EXPECT_TRUE(has(lines, "     杭    材              2 x  0.020 mm/年 x 50 年 =  2.00  mm"));
  EXPECT_EQ(lines.size(), 6u);
}

TEST(Sections, EmbedmentFactors) {
  // Free earth support, sandy soil: default 1.5; a factor counts from 0.001 on.
  EXPECT_EQ(page(write_sec_embed_factor),
            (std::vector<std::string>{
                "@-10", "                            （常　時）                1.5倍",
                "                            （地震時）                1.2倍"}));
  const auto given = [](const char* r91) {
    return page(write_sec_embed_factor,
                with_record(kCalFileFixture, "R91", std::string(r91) + ",0.0,0.0,0.0,0.0,0.0"))[1];
  };
  EXPECT_EQ(given("0.0009"), "                            （常　時）                1.5倍");
  EXPECT_EQ(given("0.001"), "                            （常　時）                0.0倍");
  EXPECT_EQ(given("1.8"), "                            （常　時）                1.8倍");
  // Deflection curve method, one case.
  EXPECT_EQ(
      page(write_sec_embed_factor, one_case(with_record(kCalFileFixture, "R17", "2,1,1,0,2,1.00"))),
      (std::vector<std::string>{"@-10",
                                "                            （常　時）  計算根入れ長の1.2倍"}));
}

// Every value of the listing pages on the fixture whose values all differ: the text after each
// label (or, on a page of one value, its line), a table per page.
TEST(Sections, EveryValueFromItsOwnRecord) {
  const std::string distinct = distinct_cal_fixture();
  expect_page_texts({
      {"shape",
       write_sec_shape,
       distinct,
       {{"地表面の天端高", 0, "3.10 m"},
        {"棚天端高", 0, "3.30 m"},
        {"棚版の底面高", 0, "0.40 m"},
        {"棚版の底面幅", 0, "6.50 m"},
        {"矢板の天端高", 0, "3.20 m"},
        {"矢板前面の海底面の高さ", 0, "-7.60 m"},
        {"矢板前面の海底面の傾き", 0, "2.5  度"}}},
      {"tide",
       write_sec_tide,
       distinct,
       {{"(H. W. O. S. T)", 0, "2.10 m"}, {"(L. W. O. S. T)", 0, "0.05 m"}}},
      {"rwl", write_sec_rwl, distinct, {{"", 1, "0.70 m"}}},
      {"cdl", write_sec_cdl, distinct, {{"", 1, "-4.20 m"}}},
      {"water", write_sec_water_weight, distinct, {{"", 1, "10.05 kN/m$U3$Z"}}},
      {"surcharge",
       write_sec_surcharge,
       distinct,
       {{"常  時", 0, "10.500 kN/m$U2$Z"}, {"地震時", 0, "5.250 kN/m$U2$Z"}}},
      // 0.15 x 1.20 x 0.90 = 0.162; the design value as given.
      {"seismic", write_sec_seismic, distinct, {{"", 1, "0.15 x  1.20 x  0.90 =  0.162 =  0.17"}}},
      {"allowable",
       write_sec_allow_stress,
       distinct,
       {{"鋼 矢 板 (SY295)", 0, "150.5 N/mm$U2$Z   260.5 N/mm$U2$Z"}}},
      // 0.031 x 47 = 1.457, 0.022 x 47 = 1.034, 2 x 0.013 x 43 = 1.118, 2 x 0.024 x 41 = 1.968,
      // 2 x 0.017 x 39 = 1.326.
      {"corrosion",
       write_sec_corrosion,
       distinct,
       {{"（海側）", 0, "0.031 mm/年 x 47 年 =  1.46  mm"},
        {"（陸側）", 0, "0.022 mm/年 x 47 年 =  1.03  mm"},
        {"タイロッド", 0, "2 x  0.013 mm/年 x 43 年 =  1.12  mm"},
        {"腹おこし", 0, "2 x  0.024 mm/年 x 41 年 =  1.97  mm"},
        {"杭    材", 0, "2 x  0.017 mm/年 x 39 年 =  1.33  mm"}}},
      {"embedment, free earth support",
       write_sec_embed_factor,
       distinct,
       {{"（常　時）", 0, "1.6倍"}, {"（地震時）", 0, "1.3倍"}}},
      {"embedment, deflection curve",
       write_sec_embed_factor,
       with_record(distinct, "R17", "2,1,1,0,2,1.00"),
       {{"（常　時）", 0, "計算根入れ長の1.4倍"}, {"（地震時）", 0, "計算根入れ長の1.1倍"}}},
  });
}

}  // namespace
