// KUIH0000.PDT on hand-made records: the "$R" counts against the formulas the pages state (and
// against the lines placed where the two differ), the templates by method, case count and
// corrosion, and the cross-reference of every template and field.
#include "condition_pages.h"

#include <gtest/gtest.h>

#include "report/page_data.h"
#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

struct PageCase {
  const char* name;
  int pile_type;
  int pile_method;
  int corrosion_sets;
  int cases;
  int connected;       // the count line's flag
  int flagged;         // connected piles flagged (of the first ones)
  bool centroid_mode;  // T_PROGSW.DAT's word
};

constexpr int kPiles = 5;

KuihanReport report(const PageCase& pc) {
  KuihanReport s;
  s.centroid_mode = pc.centroid_mode;
  s.header.pile_type = pc.pile_type;
  s.header.pile_method = pc.pile_method;
  s.header.corrosion_mark = pc.corrosion_sets;
  s.header.type_name = "鋼管杭";
  // E = 2.0 · 10² kN/mm², as KUIHAN.CAL gives steel's modulus: the pages print 200.0.
  s.header.e_mantissa = 2.0;
  s.header.e_exponent = 2.0;
  s.counts = {pc.cases, kPiles, pc.connected};
  for (int set = 0; set < 2; ++set) {
    for (int i = 0; i < kPiles; ++i) {
      s.sections[set].push_back({0, 800.0, 12.0, 297.1, 230632.0, 5766.0, i == 0 ? 1 : 2});
      s.connected_sections[set].push_back(
          {i < pc.flagged ? 1 : 0, -7.5, 9.0, 223.6, 174940.0, 4374.0, 2});
      s.h_sections[set].push_back({{400.0, 400.0, 13.0, 21.0}, 218.7, 66600.0, 3330.0});
    }
  }
  for (int c = 0; c < pc.cases; ++c) {
    SikCollapse collapse;
    for (int layer = 0; layer < 3 + c; ++layer) collapse.rows.push_back({0.5, -4.0, 45, 45, 45});
    s.collapse.push_back(collapse);
  }
  for (int i = 0; i < kPiles; ++i) {
    s.pile_specs.piles.push_back({20.0, {9.9, 4.0}, 1.5 * i, 0.0, 1, 1.5 * i});
  }
  s.pile_specs.sum = 15.0;
  s.pile_specs.centre = 3.0;
  return s;
}

void write_condition_file(const KuihanReport& s) {
  TextWriter out;
  out.create_or_fatal("KUIH0000.PDT");
  title_line(out, "杭条件");
  run_line(out, s.run_info);
  const int k =
      s.header.pile_type == 2 ? write_pile_chapter_head_h(out, s) : write_pile_chapter_head(out, s);
  write_pile_constants(out, s, k);
  out.close();
  // The condition figures come with the reaction pages; here they need only exist.
  for (int c = 0; c < s.counts.cases; ++c) write_job_file(format("KU_ZIT%02d.PZK", c), "");
  write_job_file("KUITEI.PZK", "");
  forget_file_names();
}

std::vector<int> keep_counts(const std::vector<std::string>& lines) {
  std::vector<int> out;
  for (const std::string& l : lines) {
    if (l.starts_with("$R")) out.push_back(std::atoi(l.c_str() + 2));
  }
  return out;
}

class ConditionPages : public testing::TestWithParam<PageCase> {};

TEST_P(ConditionPages, KeepCountsAndTemplates) {
  const PageCase& pc = GetParam();
  TempJobDir dir;
  const KuihanReport s = report(pc);
  write_condition_file(s);
  const PageDataCounts checked = check_page_data(TemplateSource::job_and_suite);
  EXPECT_EQ(checked.pages, 1);

  // The counts as the pages state them: b + 6·[corrosion] + 1; 3n + 5 (+2 for case 0);
  // (n + 5)·s + 2, (n + 6)·s + 2 for H sections; n + 21; 2n + 10.
  const int b[3] = {11, 5, 9};
  const int sets = pc.corrosion_sets == 1 ? 2 : 1;
  std::vector<int> stated = {b[pc.pile_method - 1] + (pc.corrosion_sets == 1 ? 6 : 0) + 1};
  for (int c = 0; c < pc.cases; ++c) stated.push_back(3 * (3 + c) + 5 + (c == 0 ? 2 : 0));
  stated.push_back((kPiles + (pc.pile_type == 2 ? 6 : 5)) * sets + 2);
  if (pc.pile_type != 2 && pc.connected == 1) stated.push_back((kPiles + 5) * sets + 2);
  stated.push_back(kPiles + 21);
  if (pc.pile_method == 2 || pc.centroid_mode) stated.push_back(2 * kPiles + 10);
  // Where they differ the lines placed hold: the layout figure takes no template line, and the
  // connected-pile block places rows for the flagged piles only.
  std::vector<int> placed = stated;
  const std::size_t constants = placed.size() - (pc.pile_method == 2 || pc.centroid_mode ? 2 : 1);
  placed[constants] = kPiles + 6;
  if (pc.pile_type != 2 && pc.connected == 1) {
    placed[constants - 1] = (pc.flagged + 5) * sets + 2;
  }
  const std::vector<std::string> lines = lines_of(read_job_file("KUIH0000.PDT"));
  EXPECT_EQ(keep_counts(lines), placed);

  EXPECT_TRUE(has_line(lines, format("$0  KU_JKN%d.PFM", pc.pile_method)));
  EXPECT_EQ(has_line(lines, "$0  KU_FSK.PFM"), pc.corrosion_sets == 1);
  EXPECT_EQ(has_line(lines, "00  (腐食後)"), pc.corrosion_sets == 1);
  EXPECT_EQ(has_line(lines, "$0  KU_STEI5.PFM"), pc.cases == 1);
  EXPECT_EQ(has_line(lines, "$0  KU_STEI1.PFM"), pc.cases == 2);
  EXPECT_EQ(has_line(lines, "03  ────"), pc.pile_method != 1);
  EXPECT_EQ(has_line(lines, "$1                  KU_ZIT01.PZK"), pc.cases == 2);
  EXPECT_EQ(has_line(lines, "$M2 杭の重心及び重心から各杭までの距離"),
            pc.pile_method == 2 || pc.centroid_mode);
  EXPECT_EQ(has_line(lines, "$0  KU_HDMN1.PFM"), pc.pile_type == 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionPages,
    testing::Values(PageCase{"FiniteCorrodedConnected", 1, 1, 1, 2, 1, 2, false},
                    PageCase{"StandardOneCase", 1, 2, 2, 1, 0, 0, false},
                    PageCase{"SemiInfiniteConnectedNoneFlagged", 1, 3, 1, 2, 1, 0, true},
                    PageCase{"HSectionCorroded", 2, 1, 1, 2, 0, 0, false}),
    [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// The inclination in the sense of the input (and of CAL_FILE.DAT): KUIHAN.SIK's -10.0 is a pile
// given as +10.0, its toe landward.
TEST(ConditionPages, InclinationAsGiven) {
  TempJobDir dir;
  KuihanReport s = report(PageCase{"Battered", 1, 1, 1, 2, 0, 0, false});
  s.pile_specs.piles[0].batter = -10.0;
  s.pile_specs.piles[1].batter = 5.0;
  write_condition_file(s);
  const std::vector<std::string> lines = lines_of(read_job_file("KUIH0000.PDT"));
  EXPECT_TRUE(has_line(lines, "04      10.0"));
  EXPECT_TRUE(has_line(lines, "04      -5.0"));
}

// The method-dependent fields of the design conditions and the material names.
TEST(ConditionPages, DesignConditionFields) {
  TempJobDir dir;
  KuihanReport s = report({"", 1, 2, 2, 1, 0, 0, false});
  write_condition_file(s);
  const std::vector<std::string> lines = lines_of(read_job_file("KUIH0000.PDT"));
  const auto at = std::find(lines.begin(), lines.end(), "$0  KU_JKN2.PFM");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(std::vector<std::string>(at + 1, at + 3),
            (std::vector<std::string>{"00  鋼管杭", "03   200.0"}));
  EXPECT_TRUE(has_line(lines, "06    SKK400"));  // material code 1
  EXPECT_TRUE(has_line(lines, "06    SKK490"));

  s = report({"", 1, 1, 1, 2, 0, 0, false});
  s.header.tip_condition = 2;
  s.header.driving_method = 3;
  s.header.service_life = 50;
  s.header.corrosion_rate = 0.02;
  s.header.corrosion = 1.0;
  write_condition_file(s);
  const std::vector<std::string> finite = lines_of(read_job_file("KUIH0000.PDT"));
  const auto jkn = std::find(finite.begin(), finite.end(), "$0  KU_JKN1.PFM");
  ASSERT_NE(jkn, finite.end());
  EXPECT_EQ(
      std::vector<std::string>(jkn + 1, jkn + 10),
      (std::vector<std::string>{"00  鋼管杭", "01  ヒンジ", "02  中堀鋼管", "03   200.0",
                                "$0  KU_FSK.PFM", "00   50", "01  0.020", "02   1.00", "$R  16"}));
}

}  // namespace
