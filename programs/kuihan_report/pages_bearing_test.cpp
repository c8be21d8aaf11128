// The bearing pages on hand-made records: the templates by group and switches (H sections with
// their figures), the layer row and the tip values of the formula page, and the verdicts of both
// directions at equality and just over.
#include <gtest/gtest.h>

#include <algorithm>

#include "bearing_pages.h"
#include "formats/kuihan_sik.h"
#include "report/page_data.h"
#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/page_fields.h"
#include "tests/page_lines.h"

namespace {

// A push-in pile on two layers (clay, then sand) with tip values 1 … 5.
SikBearing bearing_pile(int axial = 0, int kind = 0, int slip = 0) {
  SikBearing b;
  // axial 0 is push-in and 1 pull-out. The meaning of kind depends on the group: for driven piles
  // 0 is a sandy and 1 a cohesive bearing layer, for inner-type piles it is the tip treatment
  // code.
  b.head = {axial, kind, 2, 0, slip};
  // The friction values agree with the inputs: 50 · 4.0 = 200 for the clay and 2 · 40 · 7.5 = 600
  // for the sand. The sums below repeat them, since there is one layer of each kind.
  b.segments = {{4.0, 0.0, 0.0, 50.0, 200.0}, {7.5, 40.0, 600.0, 0.0, 0.0}};
  b.sums = {600.0, 200.0};
  // Five different values, so that a formula field reading the wrong slot shows up in the expected
  // text.
  b.tip = {1.0, 2.0, 3.0, 4.0, 5.0};
  b.weights = {{0.03, 77.0, 20.0, 10.0, 12.0, 42.6}};
  // In order B, U, F, Ru, Ra and N. They fit together: 0.8π = 2.513 and 7543.8 / 2.5 = 3017.5. The
  // verdict test overwrites the last two.
  b.last = {0.8, 2.513, 2.5, 7543.8, 3017.5, 812.994};
  return b;
}

// The table below fills this by position, so {2, 1, 0} means driving method 2, pile type 1 and no
// friction rule; reordering the members would silently change the cases. The defaults describe a
// driven pile of type 1.
struct BearingJob {
  int driving_method = 1;
  int pile_type = 1;
  int friction_rule = 0;
};

// Writes a whole bearing file and returns its lines. The outer vector holds the load cases and the
// inner one the piles of a case. A TempJobDir has to be alive in the caller, because the file goes
// into the job directory. Every test that uses this also runs the template check.
std::vector<std::string> bearing_file(const BearingJob& job,
                                      const std::vector<std::vector<SikBearing>>& cases) {
  KuihanReport state;
  state.header.driving_method = job.driving_method;
  state.header.pile_type = job.pile_type;
  state.header.friction_rule = job.friction_rule;
  // The pile count is taken from the first case, so there must be at least one case, and the
  // others should hold as many piles.
  state.counts = {static_cast<int>(cases.size()), static_cast<int>(cases[0].size()), 0};
  TextWriter out;
  out.create_or_fatal("KUIH4000.PDT");
  title_line(out, "支持力の検討");
  run_line(out, state.run_info);
  for (std::size_t c = 0; c < cases.size(); ++c) {
    // The head is written once, ahead of the first pile, and sees only the first case.
    if (c == 0) write_bearing_head(out, state, cases[c]);
    for (std::size_t p = 0; p < cases[c].size(); ++p) {
      write_bearing_pile(out, state, cases[c][p], static_cast<int>(c), static_cast<int>(p));
    }
  }
  // Closed before the check and the read, which both work on the finished file.
  out.close();
  check_page_data(TemplateSource::job_and_suite);
  return lines_of(read_job_file("KUIH4000.PDT"));
}

// The templates placed, in order, without the blank pages.
std::vector<std::string> placed(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    // $0 places a template on the current page and $1 starts a new one. The marker stays in the
    // returned line, so the expected lists fix the page breaks as well as the template names.
    // Field lines start with their number and drop out.
    if ((l.starts_with("$0  ") || l.starts_with("$1  ")) && l.find("BLANK00") == std::string::npos)
      out.push_back(l);
  }
  return out;
}

// One row of the table: the name becomes the test's suffix, so gtest needs it unique and made of
// letters, digits or underscores.
struct ChoiceCase {
  const char* name;
  BearingJob job;
  SikBearing pile;
  std::vector<std::string> templates;  // placed, after the layer rows' CW_SIJ05 and CW_SIJ06
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ChoiceCase.
// Without it a failure would print the raw bytes of the parameter.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class BearingTemplates : public testing::TestWithParam<ChoiceCase> {};

TEST_P(BearingTemplates, ByGroupAndSwitches) {
  TempJobDir dir;
  std::vector<std::string> templates = placed(bearing_file(GetParam().job, {{GetParam().pile}}));
  // Removes the row and sum templates, whose number follows the layers and not the switches under
  // test. Whole lines are compared, so one of them placed on a new page, or with a second file
  // name, would remain and fail the test.
  std::erase_if(templates, [](const std::string& l) {
    return l == "$0  CW_SIJ05.PFM" || l == "$0  CW_SIJ06.PFM" || l == "$0  CW_SIJ0M.PFM";
  });
  EXPECT_EQ(templates, GetParam().templates);
}

// The arguments of bearing_pile are axial, kind and slip. Each expected list contains CW_SIJ50 and
// ends with CW_SIJ24 for push-in or CW_SIJ10 for pull-out. InnerSlipTreatment6 sets slip and the
// friction rule together: slip decides the first three templates, while the rule still shows in
// CW_SIJ73, which InnerFrictionRuleTreatment3 also expects.
INSTANTIATE_TEST_SUITE_P(
    Table, BearingTemplates,
    testing::Values(
        ChoiceCase{"DrivenSandy",
                   {1, 1, 0},
                   bearing_pile(0, 0),
                   {"$0  CW_SIJ00.PFM", "$1  CW_SIJ01.PFM", "$0  CW_SIJ04.PFM", "$0  CW_SIJ07.PFM",
                    "$0  CW_SIJ50.PFM", "$0  CW_SIJ24.PFM"}},
        ChoiceCase{"DrivenPcCohesiveSlip",
                   {5, 1, 0},
                   bearing_pile(0, 1, 1),
                   {"$0  CW_SIJ60.PFM", "$1  CW_SIJ61.PFM", "$0  CW_SIJ62.PFM", "$0  CW_SIJ08.PFM",
                    "$0  CW_SIJ50.PFM", "$0  CW_SIJ24.PFM"}},
        ChoiceCase{"DrivenHSectionCohesive",
                   {1, 2, 0},
                   bearing_pile(0, 1),
                   {"$0  CH_SIJ00.PFM", "$1  CH_SIJ01.PFM", "$0  CW_SIJ04.PFM",
                    "$0  CH_SIJ08.PFM    CH_SIJ08.PZK", "$0  CW_SIJ50.PFM", "$0  CW_SIJ24.PFM"}},
        ChoiceCase{"DrivenHSectionSandy",
                   {1, 2, 0},
                   bearing_pile(0, 0),
                   {"$0  CH_SIJ00.PFM", "$1  CH_SIJ01.PFM", "$0  CW_SIJ04.PFM", "$0  CH_SIJ07.PFM",
                    "$0  CW_SIJ50.PFM", "$0  CW_SIJ24.PFM"}},
        ChoiceCase{"DrivenHSectionPullOut",
                   {1, 2, 0},
                   bearing_pile(1, 0),
                   {"$0  CH_SIJ00.PFM", "$1  CH_SIJ01.PFM", "$0  CW_SIJ04.PFM",
                    "$0  CH_SIJ09.PFM    CH_SIJ09.PZK", "$0  CW_SIJ50.PFM", "$0  CW_SIJ52.PFM",
                    "$0  CW_SIJ10.PFM"}},
        ChoiceCase{
            "InnerTreatment1",
            {2, 1, 0},
            bearing_pile(0, 1),
            {"$0  CW_SIJ11.PFM", "$0  CW_SIJ1H.PFM", "$0  CW_SIJ19.PFM", "$0  CW_SIJ12.PFM",
             "$0  CW_SIJ14.PFM", "$0  CW_SIJ13.PFM", "$0  CW_SIJ50.PFM", "$0  CW_SIJ24.PFM"}},
        ChoiceCase{
            "InnerFrictionRuleTreatment3",
            {6, 1, 1},
            bearing_pile(0, 3),
            {"$0  CW_SIJ70.PFM", "$0  CW_SIJ7H.PFM", "$0  CW_SIJ71.PFM", "$0  CW_SIJ73.PFM",
             "$0  CW_SIJ15.PFM", "$0  CW_SIJ13.PFM", "$0  CW_SIJ50.PFM", "$0  CW_SIJ24.PFM"}},
        ChoiceCase{
            "InnerSlipTreatment6",
            {2, 1, 1},
            bearing_pile(0, 6, 1),
            {"$1  CW_SIJ63.PFM", "$0  CW_SIJ6H.PFM", "$0  CW_SIJ64.PFM", "$0  CW_SIJ73.PFM",
             "$0  CW_SIJ72.PFM", "$0  CW_SIJ13.PFM", "$0  CW_SIJ50.PFM", "$0  CW_SIJ24.PFM"}},
        ChoiceCase{"InnerPullOut",
                   {2, 1, 0},
                   bearing_pile(1, 4),
                   {"$0  CW_SIJ11.PFM", "$0  CW_SIJ1H.PFM", "$0  CW_SIJ19.PFM", "$0  CW_SIJ18.PFM",
                    "$0  CW_SIJ50.PFM", "$0  CW_SIJ52.PFM", "$0  CW_SIJ10.PFM"}},
        ChoiceCase{"EmbeddedPushIn",
                   {3, 1, 0},
                   bearing_pile(0, 0),
                   {"$0  CW_SIJ20.PFM", "$0  CW_SIJ2H.PFM", "$0  CW_SIJ23.PFM", "$0  CW_SIJ21.PFM",
                    "$0  CW_SIJ50.PFM", "$0  CW_SIJ53.PFM", "$0  CW_SIJ24.PFM"}},
        ChoiceCase{"EmbeddedSlipPullOut",
                   {7, 3, 0},
                   bearing_pile(1, 0, 1),
                   {"$1  CW_SIJ65.PFM", "$0  CW_SIJ5H.PFM", "$0  CW_SIJ66.PFM", "$0  CW_SIJ22.PFM",
                    "$0  CW_SIJ50.PFM", "$0  CW_SIJ54.PFM", "$0  CW_SIJ10.PFM"}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST(BearingPageChoices, LayerRowsAndFormulaFields) {
  TempJobDir dir;
  const auto lines = bearing_file({}, {{bearing_pile()}});
  // Finds the first row, the clay layer: N is 0, so fields 02 and 03 are dashes and the strength
  // columns carry 50.000 and 200.0.
  const auto row = std::find(lines.begin(), lines.end(), "$0  CW_SIJ05.PFM");
  // Stops the test here if the template was not placed, because the iterator arithmetic below
  // would otherwise run past the end.
  ASSERT_NE(row, lines.end());
  EXPECT_EQ(std::vector<std::string>(row + 1, row + 7),
            (std::vector<std::string>{"00    1", "01    4.000", "02  ───", "03  ────",
                                      "04   50.000", "05     200.0"}));
  EXPECT_TRUE(has_line(lines, "99     2・Ni・Li"));
  const auto formula = std::find(lines.begin(), lines.end(), "$0  CW_SIJ07.PFM");
  ASSERT_NE(formula, lines.end());
  // Ap = t3, N1 = t1, N2 = t2, N = t4.
  EXPECT_EQ(std::vector<std::string>(formula + 1, formula + 9),
            (std::vector<std::string>{"99  300", "98     2", "97  }・U", "00   0.800",
                                      "01    3.000", "02   1.0", "03   2.0", "04   4.00"}));
}

TEST(BearingPageChoices, VerdictsAtTheirBounds) {
  TempJobDir dir;
  SikBearing pulled = bearing_pile(1);
  // The axial force is negative for pull-out. Its magnitude equals Ra, and the page shows it
  // without the sign.
  pulled.last[4] = 500.0;
  pulled.last[5] = -500.0;  // |N| = Ra
  SikBearing pushed = bearing_pile();
  // Exactly the load plus the pile weight, so the verdict must still be OK; the next pile's 855.5
  // lies 0.094 below that sum and must fail.
  pushed.last[4] = 855.594;  // |N| + W = 812.994 + 42.6
  SikBearing failing = bearing_pile();
  failing.last[4] = 855.5;
  // Three piles in one load case: the pull-out template appears once and the push-in template
  // twice, first for pushed and then for failing.
  const auto lines = bearing_file({}, {{pulled, pushed, failing}});
  // Returns the fields after occurrence number `which`, counted from 0; each further search starts
  // one line past the last hit. The pull-out verdict has four fields and the push-in verdict six.
  // The template must occur more than `which` times.
  const auto verdict = [&](const char* template_name, int which) {
    auto it = lines.begin();
    for (int k = 0; k <= which; ++k) it = std::find(it + (k > 0), lines.end(), template_name);
    return std::vector<std::string>(
        it + 1, it + (std::string(template_name) == "$0  CW_SIJ10.PFM" ? 5 : 7));
  };
  EXPECT_EQ(verdict("$0  CW_SIJ10.PFM", 0),
            (std::vector<std::string>{"00    500.0", "01   500.000", "02  ≧ ", "03  OK    "}));
  EXPECT_EQ(verdict("$0  CW_SIJ24.PFM", 0),
            (std::vector<std::string>{"00    855.6", "01   812.994", "02   42.600", "03   855.594",
                                      "04  ≧ ", "05  OK    "}));
  // Only the sign and the verdict matter for the failing pile, so its last two fields are enough.
  const auto out = verdict("$0  CW_SIJ24.PFM", 1);
  EXPECT_EQ(std::vector<std::string>(out.end() - 2, out.end()),
            (std::vector<std::string>{"04  ＜ ", "05  OUT   "}));
}

// The formula pages field by field, per group and direction: the record's values (B 0.8,
// U 2.513, F 2.5, Ru 7543.8, Ra 3017.5; ΣS 600, ΣC 200; tip 1 … 5; W 42.6) each in its field.
TEST(BearingPageChoices, FormulaFieldsCarryTheirSlots) {
  // A field entry holds the template, its occurrence counted from 0, the field number and the
  // expected text without padding. {"CW_SIJ05.PFM", 1, 1, "7.500"} is therefore field 1 of the
  // second layer row. The groups read different tip slots: CW_SIJ13 shows 1.000 in field 1 where
  // CW_SIJ21 shows 3.000.
  const struct {
    const char* name;
    int driving_method;
    int axial;
    std::vector<FieldCase> fields;
  } cases[] = {
      {"DrivenPushIn",
       1,
       0,
       {{"CW_SIJ05.PFM", 1, 1, "7.500"},
        {"CW_SIJ05.PFM", 1, 2, "40.0"},
        {"CW_SIJ05.PFM", 1, 3, "600.0"},
        {"CW_SIJ05.PFM", 1, 4, "───"},
        {"CW_SIJ06.PFM", 0, 0, "600.0"},
        {"CW_SIJ06.PFM", 0, 1, "200.0"},
        {"CW_SIJ07.PFM", 0, 5, "2.513"},
        {"CW_SIJ07.PFM", 0, 6, "600.0"},
        {"CW_SIJ07.PFM", 0, 7, "200.0"},
        {"CW_SIJ07.PFM", 0, 8, "7543.8"},
        {"CW_SIJ07.PFM", 0, 9, "2.5"},
        {"CW_SIJ07.PFM", 0, 10, "3017.5"}}},
      {"DrivenPullOut",
       1,
       1,
       {{"CW_SIJ09.PFM", 0, 0, "0.800"},
        {"CW_SIJ09.PFM", 0, 1, "2.513"},
        {"CW_SIJ09.PFM", 0, 2, "600.0"},
        {"CW_SIJ09.PFM", 0, 3, "200.0"},
        {"CW_SIJ09.PFM", 0, 4, "7543.8"}}},
      {"InnerPushIn",
       2,
       0,
       {{"CW_SIJ13.PFM", 0, 0, "0.800"},
        {"CW_SIJ13.PFM", 0, 1, "1.000"},
        {"CW_SIJ13.PFM", 0, 2, "2.513"},
        {"CW_SIJ13.PFM", 0, 3, "2.0"},
        {"CW_SIJ13.PFM", 0, 4, "600.0"},
        {"CW_SIJ13.PFM", 0, 5, "200.0"},
        {"CW_SIJ13.PFM", 0, 6, "7543.8"},
        {"CW_SIJ13.PFM", 0, 7, "2.5"},
        {"CW_SIJ13.PFM", 0, 8, "3017.5"}}},
      {"InnerPullOut",
       2,
       1,
       {{"CW_SIJ18.PFM", 0, 0, "0.800"},
        {"CW_SIJ18.PFM", 0, 1, "2.513"},
        {"CW_SIJ18.PFM", 0, 2, "600.0"},
        {"CW_SIJ18.PFM", 0, 3, "200.0"},
        {"CW_SIJ18.PFM", 0, 4, "7543.8"}}},
      {"EmbeddedPushIn",
       3,
       0,
       {{"CW_SIJ21.PFM", 0, 0, "0.800"},
        {"CW_SIJ21.PFM", 0, 1, "3.000"},
        {"CW_SIJ21.PFM", 0, 2, "2.513"},
        {"CW_SIJ50.PFM", 0, 11, "0.030"},
        {"CW_SIJ50.PFM", 0, 12, "77.000"},
        {"CW_SIJ50.PFM", 0, 13, "20.000"},
        {"CW_SIJ50.PFM", 0, 14, "10.000"},
        {"CW_SIJ50.PFM", 0, 15, "12.000"},
        {"CW_SIJ50.PFM", 0, 16, "42.600"},
        {"CW_SIJ53.PFM", 0, 1, "3.000"},
        {"CW_SIJ53.PFM", 0, 2, "2.513"},
        {"CW_SIJ53.PFM", 0, 8, "42.600"},
        {"CW_SIJ53.PFM", 0, 9, "1.000"},
        {"CW_SIJ53.PFM", 0, 10, "2.0"},
        {"CW_SIJ53.PFM", 0, 11, "600.0"},
        {"CW_SIJ53.PFM", 0, 12, "200.0"},
        {"CW_SIJ53.PFM", 0, 13, "3017.5"},
        {"CW_SIJ53.PFM", 0, 14, "2.5"}}},
      {"EmbeddedPullOut",
       3,
       1,
       {{"CW_SIJ22.PFM", 0, 0, "0.800"},
        {"CW_SIJ22.PFM", 0, 1, "2.513"},
        {"CW_SIJ54.PFM", 0, 1, "2.513"},
        {"CW_SIJ54.PFM", 0, 7, "42.600"},
        {"CW_SIJ54.PFM", 0, 8, "600.0"},
        {"CW_SIJ54.PFM", 0, 9, "200.0"},
        {"CW_SIJ54.PFM", 0, 10, "3017.5"},
        {"CW_SIJ54.PFM", 0, 11, "2.5"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh directory for each case, so no case can read the file of the one before it.
    TempJobDir dir;
    BearingJob job;
    job.driving_method = c.driving_method;
    // Only the direction varies; kind and slip stay 0, and the pile type and friction rule keep
    // the defaults of BearingJob.
    expect_fields(bearing_file(job, {{bearing_pile(c.axial)}}), c.fields);
  }
}

}  // namespace
