// The head page groups and the Chang pages as a table of cases: the templates placed in order,
// with the keep counts, for the pile kinds, corrosion states and forms.
#include "pages_chang.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/textfile.h"
#include "page_testing.h"
#include "pages_anchorage.h"
#include "report/page_data.h"
#include "tests/job_dir.h"

namespace {

// A Chang block: an anchor sheet pile with results after corrosion, widths 0.4 m.
AnchorageResult block(int state, int kind, int chart) {
  // Column 0 of the rows is a filler, so v[m][n] can be read with the same numbers as the pages'
  // at(m, n).
  AnchorageResult r{};
  // State 0 makes the pages print before and after corrosion; -1 leaves just the state before it.
  r.v[1] = {0, static_cast<double>(state), 102, static_cast<double>(kind),
            static_cast<double>(chart)};
  r.v[2] = {0, 1.5, 0.0, 1.5, 2.0};
  r.v[3] = {0, 0.03, 50, 1.5, 0, 12.0, 18.0};
  // Four values before corrosion, then four after it at 0.9 of them. Within a group the second and
  // fourth are the first and third times the 0.4 m width: 16800 × 0.4 = 6720, then 15120 × 0.4 =
  // 6048.
  r.v[5] = {0, 1340, 536, 16800, 6720, 1206, 482, 15120, 6048};
  r.v[6] = {0, 0.9, 0.35, 0.36, 11.0, 16.5};
  // The stresses follow from the other rows: 11.0 tf･m is 1100000 kgf･cm, and over the modulus 482
  // that gives 2282. Both stresses exceed their limits 1800 and 2700, so a test that wants OK must
  // lower them.
  r.v[7] = {0, 2282, 3423, 1800, 2700, 10.0};
  r.v[8] = {0, 26.8, 40.2, 53.6, 67.0, 80.4};
  r.v[11] = {0, 0, 0, 76.4, 2.1, 6};
  // The last value is the crack moment per metre; times the width it gives 3.5 × 0.4 = 1.4.
  r.v[12] = {0, 0.4, 0.4, 0.4, 0.4, 3.5};
  return r;
}

// Placement and keep lines only, with the figure name where one stands.
std::vector<std::string> placements(const std::vector<std::string>& lines) {
  std::vector<std::string> p;
  // Field lines start with their two-digit number, as in "98  (4)", so they drop out here and the
  // expected lists hold just the page structure.
  for (const std::string& l : lines)
    if (l.starts_with("$0") || l.starts_with("$1") || l.starts_with("$R")) p.push_back(l);
  return p;
}

TEST(AnchorageHead, TemplatesByKindStateAndForm) {
  // State, kind and chart go into row 1 of the block, width into 12.3, and item_5 is handed to
  // pages_anchor_section.
  struct Case {
    const char* name;
    int state, kind, chart, item_5;
    double width;
    std::vector<std::string> expected;
  };
  // The first row is the reference and the others change one or two inputs. One state halves the
  // HKE_YK pages and lowers the keep count from 16 to 9; chart 1 drops the FHKE figure; the pipe,
  // H-shaped and per-metre rows have no effective width pages.
  const Case cases[] = {
      {"steel sheet pile, H1.4 2",
       0,
       0,
       0,
       2,
       0.4,
       {"$0  HKEJKN.PFM", "$0  HKEKOU.PFM", "$0  HKE_FZ.PFM", "$R  16", "$0  HKEYKOU.PFM",
        "$0  HKE_YK.PFM", "$0  HKE_YK.PFM", "$0                  FHKE.PZK",
        "$0  KHKSKC.PFM      KHKSKC.PZK"}},
      {"before corrosion only",
       -1,
       0,
       0,
       2,
       0.4,
       {"$0  HKEJKN.PFM", "$0  HKEKOU.PFM", "$R  9", "$0  HKEYKOU.PFM", "$0  HKE_YK.PFM",
        "$0  KHKSKC.PFM      KHKSKC.PZK"}},
      {"steel sheet pile, other H1.4",
       0,
       0,
       0,
       1,
       0.4,
       {"$0  HKEJKN.PFM", "$0  HKEKOU.PFM", "$0  HKE_FS.PFM", "$R  16", "$0  HKEYKOU.PFM",
        "$0  HKE_YK.PFM", "$0  HKE_YK.PFM", "$0                  FHKE.PZK",
        "$0  KHKSKC.PFM      KHKSKC.PZK"}},
      {"residual-ratio page, no chart",
       0,
       0,
       1,
       2,
       0.4,
       {"$0  HKEJKN.PFM", "$0  HKEKOU.PFM", "$0  HKE_FT.PFM", "$R  16", "$0  HKEYKOU.PFM",
        "$0  HKE_YK.PFM", "$0  HKE_YK.PFM", "$0  KHKSKC.PFM      KHKSKC.PZK"}},
      {"steel pipe pile",
       0,
       1,
       0,
       2,
       0.4,
       {"$0  HKEJKN.PFM", "$0  HKEKOU.PFM", "$0  HKE_FS.PFM", "$0  KHKSKC.PFM      KHKSKC.PZK"}},
      {"H-shaped steel",
       0,
       3,
       0,
       2,
       0.4,
       {"$0  HKEJKN.PFM", "$0  HKEKOU.PFM", "$0  HKE_FS.PFM", "$0  KHKSKC.PFM      KHKSKC.PZK"}},
      {"PC sheet pile per metre",
       0,
       2,
       0,
       2,
       1.0,
       {"$0  HKEJKN.PFM", "$0  HKEKOU.PFM", "$0  HKE_FS.PFM", "$0  KHKSKC.PFM      KHKSKC.PZK"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnchorageResult r = block(c.state, c.kind, c.chart);
    r.v[12][3] = c.width;
    const AnchorageView b{r, false};
    // Declared outside the lambda so that the number returned by pages_effective_width can be
    // checked afterwards. That call has to come before page_lateral_constant, which prints the
    // number as its heading.
    int item = 0;
    const std::vector<std::string> lines = written([&](TextWriter& out) {
      page_anchor_conditions(out, b);
      pages_anchor_section(out, b, c.item_5);
      item = pages_effective_width(out, b);
      corroded_section_figure(out, b);
      page_lateral_constant(out, 2.0, item, 3, 10.0);
    });
    EXPECT_EQ(placements(lines), c.expected);
    const bool width_page = has_line(lines, "$0  HKEYKOU.PFM");
    // The effective width page uses up item 3, so the lateral constant becomes (4) when the page
    // is there and stays (3) when it is not.
    EXPECT_EQ(item, width_page ? 4 : 3);
    EXPECT_TRUE(has_line(lines, width_page ? "98  (4)" : "98  (3)"));
    // The "/m" mark depends on the kind alone: steel and PC sheet piles carry it, pipe piles and
    // H-shaped steel do not.
    EXPECT_EQ(has_line(lines, "03  /m"), c.kind == 0 || c.kind == 2);
  }
}

TEST(AnchorageHead, FieldsOfTheSectionAndLateralConstantPages) {
  const AnchorageResult r = block(0, 3, 0);
  const AnchorageView b{r, false};
  const std::vector<std::string> lines = written([&](TextWriter& out) {
    pages_anchor_section(out, b, 2);
    // The fourth argument picks the ground: 3 prints N and a constant with two places, 2 prints
    // the rate and a constant with four, so 2.0 reads 2.00 but 0.05 reads 0.0500.
    page_lateral_constant(out, 2.0, 3, 3, 0.0009);
    page_lateral_constant(out, 0.05, 3, 2, 0.5);
  });
  EXPECT_TRUE(has_line(lines, "99  Ｈ形鋼"));
  EXPECT_TRUE(has_line(lines, "02  ──────"));  // an N below 0.001
  EXPECT_TRUE(has_line(lines, "03            2.00"));
  EXPECT_TRUE(has_line(lines, "02          0.50"));  // the S-type rate "%12.2lf"
  EXPECT_TRUE(has_line(lines, "03          0.0500"));
}

TEST(ChangPages, KeepCountsAndCaseTemplates) {
  struct Case {
    int kind;
    double width;
    int form, cases, moment_keep, displacement_keep;
  };
  // Columns are kind, width, form, cases and the two expected keep counts. The rows with kind 2
  // and width 0.4 show the extra two lines a case, 48 + 4 = 52; the kind 1 row at the same width
  // stays at 48, so the width alone does not add them.
  const Case cases[] = {
      {0, 0.4, 1, 1, 23, 21}, {0, 0.4, 1, 2, 35, 29}, {0, 0.4, 2, 1, 30, 22},
      {0, 0.4, 2, 2, 48, 30}, {2, 0.4, 1, 1, 25, 21}, {2, 0.4, 1, 2, 39, 29},
      {2, 1.0, 1, 1, 23, 21}, {2, 1.0, 1, 2, 35, 29}, {2, 0.4, 2, 1, 32, 22},
      {2, 0.4, 2, 2, 52, 30}, {2, 1.0, 2, 2, 48, 30}, {1, 0.4, 2, 2, 48, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(format("kind %d width %.1f form %d cases %d", c.kind, c.width, c.form, c.cases));
    AnchorageResult r = block(0, c.kind, 0);
    r.v[12][3] = c.width;
    const AnchorageView b{r, false};
    // The moment pages must be written first, because the check on p.front() expects their keep
    // count there.
    const std::vector<std::string> p = placements(written([&](TextWriter& out) {
      pages_chang_moment(out, b, c.form, c.cases);
      pages_chang_displacement(out, b, c.form, c.cases);
    }));
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front(), format("$R  %d", c.moment_keep));
    EXPECT_TRUE(has_line(p, format("$R  %d", c.displacement_keep)));
    // This repeats the condition of chang_moment_keep on purpose in terms of the inputs, so the
    // count and the placed templates are tested against each other.
    const bool pc = c.kind == 2, per_width = pc && c.width != 1.0;
    std::vector<std::string> expected = {
        format("$R  %d", c.moment_keep),
        c.form == 1 ? "$0  CYANMO1.PFM" : "$0  CYANMO3.PFM     CYANMO3.PZK"};
    for (int q = 0; q < c.cases; ++q) {
      expected.push_back(c.form == 1 ? (q == 0 ? "$0  CYANMO21.PFM" : "$0  CYANMO22.PFM")
                                     : (q == 0 ? "$0  CYANMO41.PFM    CYANMO4.PZK"
                                               : "$0  CYANMO42.PFM    CYANMO4.PZK"));
      // The width template stands ahead of the check template and is repeated for the second case.
      if (per_width) expected.push_back("$0  CYANMO7.PFM");
      expected.push_back(pc ? (q == 0 ? "$0  CYANMO61.PFM" : "$0  CYANMO62.PFM")
                            : (q == 0 ? "$0  CYANMO51.PFM" : "$0  CYANMO52.PFM"));
    }
    expected.push_back(format("$R  %d", c.displacement_keep));
    expected.push_back(c.form == 1 ? "$0  CYANY01.PFM" : "$0  CYANY03.PFM");
    for (int q = 0; q < c.cases; ++q)
      expected.push_back(format("$0  CYANY0%d%d.PFM", c.form == 1 ? 2 : 4, q + 1));
    // Comparing the whole list also catches an extra template or a wrong order, which the has_line
    // checks would miss.
    EXPECT_EQ(p, expected);
  }
}

TEST(ChangPages, MomentCheckFields) {
  // Steel: Z after corrosion centred in 12 columns; a stress equal to the allowable one is OK.
  AnchorageResult r = block(0, 0, 0);
  // 7.3 is 1800 as well, which puts the stress exactly on the limit.
  r.v[7][1] = 1800;
  const AnchorageView steel{r, false};
  std::vector<std::string> lines =
      written([&](TextWriter& out) { pages_chang_moment(out, steel, 1, 1); });
  EXPECT_TRUE(has_line(lines, "06       482"));  // padding 9: five blanks in front
  EXPECT_TRUE(has_line(lines, "07   1800"));
  EXPECT_TRUE(has_line(lines, "08  1800"));
  EXPECT_TRUE(has_line(lines, "09   ≦ "));
  EXPECT_TRUE(has_line(lines, "10  OK"));
  // PC sheet pile: the crack moment times the width, or per metre followed by "/m".
  r = block(0, 2, 0);
  // 7.1 and 7.2 are set above their limits 7.3 and 7.4 (2.0 over 1.4, 9.0 over 2.8) to reach the
  // OUT verdict. The limits agree with the printed products: 3.5 × 0.4 = 1.4, and twice that is
  // 2.8.
  r.v[7][1] = 2.0;
  r.v[7][2] = 9.0;
  r.v[7][3] = 1.4;
  r.v[7][4] = 2.8;
  const AnchorageView pc{r, false};
  // Two cases are needed, since the text with the factor 2 belongs to the second one.
  lines = written([&](TextWriter& out) { pages_chang_moment(out, pc, 1, 2); });
  EXPECT_TRUE(has_line(lines, "05   0.4"));
  EXPECT_TRUE(has_line(lines, "06  ひび割れモーメント Ｍγ =  3.500tf･m/m x  0.4m=   1.400tf･m"));
  EXPECT_TRUE(has_line(lines, "06  破壊規定モーメント Ｍγ'=2x  3.500tf･m/m x  0.4m=   2.800tf･m"));
  EXPECT_TRUE(has_line(lines, "07  Ｍγ'"));
  EXPECT_TRUE(has_line(lines, "08     2.800"));
  EXPECT_TRUE(has_line(lines, "09   ＞ "));
  EXPECT_TRUE(has_line(lines, "10  OUT"));
  EXPECT_FALSE(has_line(lines, "99  /m"));
  r.v[12][4] = 1.0;
  const AnchorageView per_metre{r, false};
  lines = written([&](TextWriter& out) { pages_chang_moment(out, per_metre, 1, 1); });
  EXPECT_TRUE(has_line(lines, "06  ひび割れモーメント Ｍγ =   1.400 tf･m/m"));
  EXPECT_TRUE(has_line(lines, "99  /m"));
  // Per metre there is no width to multiply by, so the width template must be gone.
  EXPECT_FALSE(has_line(lines, "$0  CYANMO7.PFM"));
}

}  // namespace
