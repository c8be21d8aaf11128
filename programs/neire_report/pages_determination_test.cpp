/*
 * Checks the determination pages by writing them to a temporary job directory and comparing the
 * resulting lines. Single page groups go through page_in_current_dir, while determination runs the
 * whole chapter to test which groups appear and in what order. The fixture samples give the
 * starting records, and each test overrides just the members that drive the choice under test.
 * Expected strings include the blanks, because field widths are part of the page format. The chart
 * tests also copy in the section table that the drawing reads.
 */
#include "pages_determination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "formats/neire_sik_fixture.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

using Lines = std::vector<std::string>;

// Needs a live TempJobDir in the calling test, since the file name is relative. Each call replaces
// T.PDT, and the lines are returned by value, so earlier results stay usable.
Lines page_in_current_dir(const std::function<void(TextWriter&)>& write) {
  TextWriter out;
  out.create("T.PDT");
  write(out);
  out.close();
  return lines_of(read_job_file("T.PDT"));
}

// WBRM3000.PDT of a whole determination; the chart is left out (negative corrosion switch)
// unless the test supplies YAITA.FDM.
Lines determination(const NeireSikHeader& h, const SheetPileStress& l, const RoweCorrection& m,
                    std::array<double, 2> required = {1.5, 1.2}) {
  // Only the header and the required factors are set; the rest of the state keeps its defaults.
  NeireReport state;
  state.header = h;
  state.required_factor = required;
  write_determination(state, l, m);
  return lines_of(read_job_file("WBRM3000.PDT"));
}

}  // namespace

TEST(DeterminationPages, CorrosionTemplateByModeChartProtectionAndSideFlag) {
  TempJobDir dir;
  // The first two rows show that residual mode 1 overrides chart, protection and flag. The two FS
  // rows show that the flag does not change the template under protection 1. `ratio` is true for
  // mode 1 or chart 1, so the row with chart 2 expects none of the ratio fields.
  const struct {
    int residual_mode, residual_chart, protection, flag;
    const char* keep;
    const char* name;
    bool ratio;
  } cases[] = {
      {1, 0, 1, 0, "$R  8", "YAITA_FT.PFM", true},   {1, 1, 2, 1, "$R  8", "YAITA_FT.PFM", true},
      {0, 0, 1, 0, "$R  17", "YAITA_FS.PFM", false}, {0, 0, 1, 1, "$R  17", "YAITA_FS.PFM", false},
      {0, 0, 2, 0, "$R  23", "YAITA_ES.PFM", false}, {0, 0, 2, 1, "$R  23", "YAITA_EH.PFM", false},
      {0, 2, 1, 0, "$R  20", "YAITA_FZ.PFM", false}, {0, 1, 3, 0, "$R  26", "YAITA_EZ.PFM", true},
      {0, 1, 2, 1, "$R  26", "YAITA_EY.PFM", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NeireSikHeader h = sample_header(2, 1);
    h.residual_chart = c.residual_chart;
    h.corrosion_protection = c.protection;
    SheetPileStress l = sample_stress();
    l.residual_mode = c.residual_mode;
    l.side_flag = {0, c.flag};
    const Lines p =
        page_in_current_dir([&](TextWriter& out) { pages_corrosion_sheet_pile(out, l, h); });
    EXPECT_EQ(p[0], c.keep);
    EXPECT_EQ(p[1], std::string("$0  ") + c.name);
    const Lines f = fields_after(p, std::string("$0  ") + c.name);
    // Fields 98, 97, 10 and 11 must appear or stay away together, hence the same expectation for
    // all four.
    EXPECT_EQ(has_line(f, "98   80"), c.ratio);
    EXPECT_EQ(has_line(f, "97  0.80"), c.ratio);
    EXPECT_EQ(has_line(f, "10       38600"), c.ratio);
    EXPECT_EQ(has_line(f, "11        2270"), c.ratio);
    EXPECT_TRUE(has_line(f, "09        1820"));
    if (c.residual_mode == 0) {
      // The rates of t1 and t2: sea side then land side, swapped with the side flag.
      EXPECT_TRUE(has_line(f, c.flag == 1 ? "03  0.020" : "03  0.300"));
      EXPECT_TRUE(has_line(f, c.flag == 1 ? "04  0.300" : "04  0.020"));
      EXPECT_TRUE(has_line(f, "05   1.50"));
      // Years of protection are printed for value 2 only; the row with protection 3 has a
      // protected template without them.
      EXPECT_EQ(has_line(f, " 96   30") || has_line(f, "96   30"), c.protection == 2);
    } else {
      // In mode 1 the service life is missing, and it stands for the whole block of rates and
      // allowances.
      EXPECT_FALSE(has_line(f, "00   50"));
    }
  }
}

TEST(DeterminationPages, SectionPageForPipesSheetPilesAndNoCorrosionPages) {
  TempJobDir dir;
  const NeireSikHeader h = sample_header(2, 1);
  SheetPileStress l = sample_stress();
  l.section_kind = 1;
  // A value unlike the wall's i_before, so that field 01 proves it was taken from the pipe.
  l.pipe_i = 12345.0;
  Lines p = page_in_current_dir([&](TextWriter& out) { pages_section(out, l, h); });
  EXPECT_TRUE(has_line(p, "01       12345"));
  EXPECT_FALSE(has_line(p, "03  /m"));
  EXPECT_TRUE(has_line(p, "$0  KOKAN_FM.PFM"));
  EXPECT_TRUE(has_line(p, "$0  KOKAN_ES.PFM"));
  EXPECT_EQ(count_line(p, "$0                  FYAITA.PZK"), 0);
  // The steel sheet pile with the chart: the figure follows its corrosion page.
  l.section_kind = 0;
  p = page_in_current_dir([&](TextWriter& out) { pages_section(out, l, h); });
  EXPECT_TRUE(has_line(p, "03  /m"));
  EXPECT_EQ(p.back(), "$0                  FYAITA.PZK");
  // The reservation must come directly before the figure line, so its position is checked and not
  // just its presence.
  EXPECT_EQ(p[p.size() - 2], "$R  28");
  // A sheet pile judged by its cracking moment gets no chart, so no figure line either.
  l.section_kind = 2;
  p = page_in_current_dir([&](TextWriter& out) { pages_section(out, l, h); });
  EXPECT_EQ(count_line(p, "$0                  FYAITA.PZK"), 0);
  EXPECT_TRUE(has_line(p, "$0  YAITA_ES.PFM"));
  // A negative switch: the section only.
  l.section_kind = 0;
  l.corrosion_switch = -1;
  p = page_in_current_dir([&](TextWriter& out) { pages_section(out, l, h); });
  // With the unit as the last line, neither a corrosion page nor a figure can have followed.
  EXPECT_EQ(p.back(), "03  /m");
}

TEST(DeterminationPages, ComparisonPageOverMethodAndRowe) {
  TempJobDir dir;
  SheetPileStress l = sample_stress();
  // Leaves out the corrosion pages and the chart, so no section table is needed in the directory.
  l.corrosion_switch = -1;
  // With two cases exactly one YIT_NEI2; Rowe's group writes it (with Rowe's lengths) only for
  // method 1 with Rowe's method.
  const struct {
    int method, rowe;
    const char* first_length;
  } cases[] = {{1, 0, "00    6.500"}, {1, 1, "00    6.400"}, {1, 2, "00    6.500"},
               {2, 0, "00    6.500"}, {2, 1, "00    6.500"}, {3, 0, "00    6.500"}};
  for (const auto& c : cases) {
    // Reads as method and switch in one number: 12 is method 1 with switch 2.
    SCOPED_TRACE(c.method * 10 + c.rowe);
    NeireSikHeader h = sample_header(2, c.method);
    h.rowe_switch = c.rowe;
    const Lines w = determination(h, l, sample_rowe());
    EXPECT_EQ(count_line(w, "$0  YIT_NEI2.PFM"), 1);
    // The first length tells which group wrote the comparison: 6.500 is the calculated embedment
    // length and 6.400 is Rowe's.
    EXPECT_EQ(fields_after(w, "$0  YIT_NEI2.PFM")[0], c.first_length);
    if (c.method == 1 && c.rowe == 1) {
      const auto nei2 = std::find(w.begin(), w.end(), "$0  YIT_NEI2.PFM");
      // Also fails when Rowe's page is missing, because find then returns the end, which is not
      // before the comparison.
      EXPECT_LT(std::find(w.begin(), w.end(), "$0  ROW_NE1.PFM"), nei2);
    }
  }
  // One case: no comparison, no case captions, one stress block, no field 97 on Rowe's pages.
  NeireSikHeader one = sample_header(1, 1);
  one.rowe_switch = 1;
  const Lines w = determination(one, l, sample_rowe());
  EXPECT_EQ(count_line(w, "$0  YIT_NEI2.PFM"), 0);
  EXPECT_TRUE(has_line(w, "$0  YIT_NEF2.PFM"));
  EXPECT_FALSE(has_line(w, "99  (常  時)"));
  // The safety factor: the heading, Y_FRE_F1 (14), one Y_FRE_F2 (4) and Y_FRE_F3 (5).
  EXPECT_TRUE(has_line(w, "$R  24"));
  EXPECT_EQ(count_line(w, "$0  Y_ORYK3.PFM"), 0);
  // The bracket matters: field 97 of ROW_NE1 carries a seismic coefficient even with one case, so
  // only a caption in that field counts as an error.
  for (const std::string& line : w) EXPECT_FALSE(line.starts_with("97  (")) << line;
}

TEST(DeterminationPages, ChecksPassOnEquality) {
  TempJobDir dir;
  SheetPileStress l = sample_stress();
  // Case 0 sits exactly on its required 1.5 and passes; case 1 has 1.1 against 1.2 and fails.
  l.balance[0].factor = 1.5;
  l.balance[1].factor = 1.1;
  // The normal stress equals its allowable value and the seismic one lies above, which gives one
  // result of each kind under an upper bound.
  l.sigma = {180.0, 270.5};
  const Lines f = page_in_current_dir([&](TextWriter& out) {
    pages_safety_factor(out, l, {1.5, 1.2}, 2);
  });
  EXPECT_TRUE(has_line(fields_after(f, "$0  Y_FRE_F3.PFM", 0), "05   ≧ "));
  EXPECT_TRUE(has_line(fields_after(f, "$0  Y_FRE_F3.PFM", 0), "06  OK"));
  EXPECT_TRUE(has_line(fields_after(f, "$0  Y_FRE_F3.PFM", 1), "05   ＜ "));
  EXPECT_TRUE(has_line(fields_after(f, "$0  Y_FRE_F3.PFM", 1), "06  OUT"));
  const Lines s = page_in_current_dir([&](TextWriter& out) { pages_stress(out, l, 2); });
  EXPECT_TRUE(has_line(fields_after(s, "$0  Y_ORYK2.PFM"), "04   ≦ "));
  EXPECT_TRUE(has_line(fields_after(s, "$0  Y_ORYK2.PFM"), "05  OK"));
  EXPECT_TRUE(has_line(fields_after(s, "$0  Y_ORYK3.PFM"), "04   ＞ "));
  // The negative moment equals the allowable 180 only as a magnitude, so this covers the sign
  // handling along with equality.
  l.max_moment = {-180.0, 600.0};
  const Lines m = page_in_current_dir([&](TextWriter& out) { pages_cracking_moment(out, l, 2); });
  const Lines normal = fields_after(m, "$0  Y_MMAX2.PFM", 0);
  EXPECT_TRUE(has_line(normal, "05  OK "));
  EXPECT_TRUE(has_line(normal, "00  ひび割れモーメント Mγ =  180.000 kN・m/m"));
  EXPECT_TRUE(has_line(fields_after(m, "$0  Y_MMAX2.PFM", 1), "05  OUT"));
}

TEST(DeterminationPages, AdoptTheLongerLength) {
  TempJobDir dir;
  // Whole pages are compared, which fixes the order of the fields and shows that nothing else is
  // written.
  EXPECT_EQ(page_in_current_dir([](TextWriter& out) { pages_adopt_longer(out, 5.0, 5.5); }),
            (Lines{"$0  YIT_NEI2.PFM", "00    5.000", "01    5.500", "02   ＜ ", "03    5.500"}));
  // Equal lengths print the ＞ sign and adopt the common value.
  EXPECT_EQ(page_in_current_dir([](TextWriter& out) { pages_adopt_longer(out, 5.5, 5.5); }),
            (Lines{"$0  YIT_NEI2.PFM", "00    5.500", "01    5.500", "02   ＞ ", "03    5.500"}));
}

// The design point stands where its label says, at Z after corrosion (the modulus the section page
// and the stresses use), not at the record's chart value: row 401 maps t 0..10 mm onto
// x 500..3800 and Z 1500..3500 onto y 2500..300, so (1.5, 2942) lies at
// x = 500 + 3300 × 1.5/10 = 995, y = 2500 - 2200 × (2942 - 1500)/2000 = 913.8.
TEST(DeterminationPages, ChartPointAtZAfterCorrosion) {
  TempJobDir dir;
  write_bytes("YAITA.FDM", read_bytes(source_dir() + "/examples/harbour/YAITA.FDM"));
  SheetPileStress l = sample_stress();
  l.section_id = 401;
  l.z_before = 3150.0;
  l.z_after = 2942.0;
  // Set apart from z_after on purpose: plotted from 2961 the point would lie at y = 2500 - 2200 ×
  // 1461/2000 = 892.9, and the lines expected below would not be found.
  l.z_chart = 2961.0;
  write_section_table_figure(l);
  const std::string chart = read_job_file("FYAITA.PZK");
  // Two guide lines meet at the point, one up from the t axis and one across from the Z axis. The
  // y of 913.8 appears as 913, so coordinates are cut to whole numbers, not rounded.
  EXPECT_NE(chart.find("\nL  995 2500  995  913 0 3\nL  500  913  995  913 0 3\n"),
            std::string::npos);
  EXPECT_NE(chart.find("\n(1.5,2942)\n"), std::string::npos);
}

TEST(DeterminationPages, ChartOnlyForASteelSheetPileWithItsCorrosionPages) {
  // Every row after the first changes one member of the drawn case, so each condition is shown to
  // be enough to suppress the chart.
  const struct {
    int kind, mode, corrosion_switch;
    bool drawn;
  } cases[] = {
      {0, 0, 0, true}, {1, 0, 0, false}, {2, 0, 0, false}, {0, 1, 0, false}, {0, 0, -1, false}};
  for (const auto& c : cases) {
    // A new directory for each row, so a chart drawn for an earlier one cannot be mistaken for
    // this one's.
    TempJobDir dir;
    // Supplied for all rows, so that a missing chart is due to the conditions and not to a missing
    // table.
    write_bytes("YAITA.FDM", read_bytes(source_dir() + "/examples/harbour/YAITA.FDM"));
    SheetPileStress l = sample_stress();
    l.section_id = 401;
    l.section_kind = c.kind;
    l.residual_mode = c.mode;
    l.corrosion_switch = c.corrosion_switch;
    EXPECT_EQ(section_chart_drawn(l), c.drawn);
    write_section_table_figure(l);
    // The file must agree with section_chart_drawn, because the section page relies on that answer
    // when it places the figure.
    EXPECT_EQ(exists("FYAITA.PZK"), c.drawn) << c.kind << c.mode << c.corrosion_switch;
  }
}
