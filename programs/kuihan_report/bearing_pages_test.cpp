// The bearing pages on hand-made records: the layer dashes, the split weight, the checks at
// equality and the templates by group and direction.
#include "bearing_pages.h"

#include <gtest/gtest.h>

#include "lines_after.h"
#include "tests/job_dir.h"

namespace {

// A driven pile pushed in: two layers (the second with neither N nor c), Ra = 500, N = 480,
// W = 20, so |N| + W equals Ra.
SikBearing driven_pile() {
  SikBearing b;
  // All switches off: push-in, sandy tip, one weight part, no slip.
  b.head = {0, 0, 2, 0, 0};
  // The second layer carries 0.00005 instead of 0, so the test also covers tiny values that must
  // count as absent.
  b.segments = {{2.0, 10.0, 40.0, 0.0, 0.0}, {3.0, 0.00005, 0.0, 0.00005, 0.0}};
  b.sums = {40.0, 0.0};
  b.tip = {40.0, 35.0, 0.503, 37.5, 0.0};
  b.weights = {{0.0297, 77.0, 20.0, 10.0, 12.0, 20.0}};
  // N is negative to show that the check works on its magnitude.
  b.last = {0.8, 2.513, 3.0, 1500.0, 500.0, -480.0};
  return b;
}

// Writes the pages of one pile and returns them as lines. Pile type 1 keeps to the pipe templates,
// and the defaults of case 0 and pile 0 bring in all headings.
std::vector<std::string> written_bearing(const SikBearing& b, int driving, int c = 0,
                                         int pile = 0) {
  TempJobDir dir;
  KuihanReport state;
  state.header.driving_method = driving;
  state.header.pile_type = 1;
  {
    // The inner scope ends the writer's life, after an explicit close, before the file is read
    // back.
    TextWriter out;
    out.create_or_fatal("T.PDT");
    write_bearing_pile(out, state, b, c, pile);
    out.close();
  }
  return lines_of(read_job_file("T.PDT"));
}

TEST(BearingPages, DashesAndThePushInCheckAtEquality) {
  const auto lines = written_bearing(driven_pile(), 1);
  EXPECT_EQ(lines[0], "$M1 各杭毎の支持力の検討");
  EXPECT_EQ(
      after(lines, "$0  CW_SIJ0M.PFM", 2),
      (std::vector<std::string>{"00  第 1列目", "01  軸方向押し込み支持力 (支持層 : 砂質土)"}));
  // The first layer fills fields 02 and 05 or dashes them by soil, so the dashes of field 02 can
  // come from the second layer alone.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "02  ───"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "05  ────"), lines.end());
  EXPECT_TRUE(after(lines, "$0  CW_SIJ07.PFM", 1) == std::vector<std::string>{"99  300"});
  // 480 + 20 = 500 equals Ra, which must read as OK; a strict comparison the other way round would
  // turn it into OUT.
  EXPECT_EQ(after(lines, "$0  CW_SIJ24.PFM", 6),
            (std::vector<std::string>{"00    500.0", "01   480.000", "02   20.000", "03   500.000",
                                      "04  ≧ ", "05  OK    "}));
}

TEST(BearingPages, PullOutSplitWeightAndTheSeismicPage) {
  SikBearing b = driven_pile();
  // Pull-out with the split flag set; the second part pushed below is needed as well for the split
  // page.
  b.head = {1, 0, 2, 1, 0};
  b.weights.push_back({0.0223, 77.0, 8.0, 10.0, 8.0, 9.0});
  // The total of both parts, 20 + 9.
  b.w = 29.0;
  b.last[4] = 480.0;  // |N| = Ra
  // Method 2 is the inner group, and case 1 with pile 0 gives the seismic heading without the
  // section heading.
  const auto lines = written_bearing(b, 2, 1, 0);
  EXPECT_EQ(lines[0], "$M2 地震時");
  EXPECT_EQ(lines[1], "$1  BLANK00.PFM");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "01  軸方向引き抜き支持力"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "$0  CW_SIJ18.PFM"), lines.end());
  // Twelve figures in fields 11 to 22 plus the total in field 23.
  const auto weight = after(lines, "$0  CW_SIJ51.PFM", 13);
  ASSERT_EQ(weight.size(), 13u);
  EXPECT_EQ(weight.front(), "11   0.030");
  EXPECT_EQ(weight.back(), "23   29.000");
  EXPECT_EQ(after(lines, "$0  CW_SIJ52.PFM", 4),
            (std::vector<std::string>{"04   1500.0", "10   29.000", "11  3.0", "12   480.0"}));
  // Pull-out leaves the weight out of the comparison: 480 against 480 passes, while adding 29
  // would fail.
  EXPECT_EQ(after(lines, "$0  CW_SIJ10.PFM", 4),
            (std::vector<std::string>{"00    480.0", "01   480.000", "02  ≧ ", "03  OK    "}));
}

// The templates of the formula page and of the layer-table head by group, direction, tip kind,
// slip flag, friction-rule switch and pile type.
struct TemplateCase {
  // The first six members are the inputs and the last two the templates expected; `kind` goes into
  // `head[1]`, so it means tip soil for driven piles and treatment code for the inner group.
  int driving;
  int pull_out;
  int kind;
  int slip;
  int friction_rule;
  int pile_type;
  const char* table_head;
  const char* formula;
};

class BearingFormulaTemplates : public testing::TestWithParam<TemplateCase> {};

TEST_P(BearingFormulaTemplates, Chosen) {
  const TemplateCase& tc = GetParam();
  TempJobDir dir;
  KuihanReport state;
  state.header.driving_method = tc.driving;
  state.header.pile_type = tc.pile_type;
  state.header.friction_rule = tc.friction_rule;
  SikBearing b = driven_pile();
  b.head = {tc.pull_out, tc.kind, 2, 0, tc.slip};
  {
    TextWriter out;
    out.create_or_fatal("T.PDT");
    // Pile 1 avoids the headings, which play no part in the choice of templates.
    write_bearing_pile(out, state, b, 0, 1);
    out.close();
  }
  const auto lines = lines_of(read_job_file("T.PDT"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("$0  ") + tc.table_head),
            lines.end());
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& l) {
                           // A prefix is enough here because the H-section line for CH_SIJ08.PFM
                           // goes on with a second file name.
                           return l.starts_with(std::string("$0  ") + tc.formula);
                         }),
            lines.end());
}

// Both method numbers of each group occur. The pull-out rows with slip show that slip changes the
// table head but not the formula template, and code 9 shows the last tip template, CW_SIJ72.
INSTANTIATE_TEST_SUITE_P(
    Choices, BearingFormulaTemplates,
    testing::Values(TemplateCase{1, 0, 0, 0, 0, 1, "CW_SIJ04.PFM", "CW_SIJ07.PFM"},
                    TemplateCase{5, 0, 1, 0, 0, 1, "CW_SIJ04.PFM", "CW_SIJ08.PFM"},
                    TemplateCase{1, 1, 0, 1, 0, 1, "CW_SIJ62.PFM", "CW_SIJ09.PFM"},
                    TemplateCase{1, 0, 1, 0, 0, 2, "CW_SIJ04.PFM", "CH_SIJ08.PFM"},
                    TemplateCase{2, 0, 2, 0, 0, 1, "CW_SIJ19.PFM", "CW_SIJ15.PFM"},
                    TemplateCase{6, 0, 5, 0, 1, 1, "CW_SIJ71.PFM", "CW_SIJ17.PFM"},
                    TemplateCase{2, 1, 1, 1, 1, 1, "CW_SIJ64.PFM", "CW_SIJ74.PFM"},
                    TemplateCase{2, 0, 9, 0, 0, 1, "CW_SIJ19.PFM", "CW_SIJ72.PFM"},
                    TemplateCase{3, 0, 0, 0, 0, 1, "CW_SIJ23.PFM", "CW_SIJ21.PFM"},
                    TemplateCase{7, 1, 0, 1, 0, 1, "CW_SIJ66.PFM", "CW_SIJ22.PFM"}));

TEST(BearingPages, GroupsByDrivingMethod) {
  EXPECT_EQ(bearing_group(5), BearingGroup::driven);
  EXPECT_EQ(bearing_group(6), BearingGroup::inner);
  EXPECT_EQ(bearing_group(7), BearingGroup::embedded);
  EXPECT_EQ(bearing_group(4), BearingGroup::none);
  // The embedded pile puts its weight page inside the formula page and has no CW_SIJ52.
  const auto lines = written_bearing(driven_pile(), 3);
  const auto formula = std::find(lines.begin(), lines.end(), "$0  CW_SIJ21.PFM");
  const auto weight = std::find(lines.begin(), lines.end(), "$0  CW_SIJ50.PFM");
  const auto rest = std::find(lines.begin(), lines.end(), "$0  CW_SIJ53.PFM");
  // Checking `rest` against the end is enough: the two comparisons before it place the other
  // iterators ahead of it, so they were found too.
  EXPECT_TRUE(formula < weight && weight < rest && rest != lines.end());
}

}  // namespace
