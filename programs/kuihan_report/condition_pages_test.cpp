// KUIH0000.PDT on hand-made records: the "$R" counts against the formulas the pages state (and
// against the lines placed where the two differ), the templates by method, case count and
// corrosion, and the cross-reference of every template and field.
#include "condition_pages.h"

#include <gtest/gtest.h>

#include "report/page_data.h"
#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/page_fields.h"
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

// KUIH0000.PDT field by field on records whose slots all differ: before and after corrosion,
// pile and connected-pile sections, the two cases' collapse angles and protrusions.
TEST(ConditionPages, EveryFieldCarriesItsSlot) {
  TempJobDir dir;
  KuihanReport s = report({"", 1, 1, 1, 2, 1, 0, true});
  s.header.tip_condition = 3;
  s.header.driving_method = 4;
  s.header.e_mantissa = 2.05;
  s.header.service_life = 47;
  s.header.corrosion_rate = 0.023;
  s.header.corrosion = 1.08;
  // mark, D, t, A, I, Z, grade; after corrosion the grade of the first set holds.
  s.sections[0] = {{0, 800.0, 12.0, 297.1, 230632.0, 5766.0, 1},
                   {0, 900.0, 14.0, 389.7, 380001.0, 8441.0, 2}};
  s.sections[1] = {{0, 798.0, 10.0, 247.5, 192400.0, 4822.0, 2},
                   {0, 898.0, 12.5, 335.2, 327000.0, 7280.0, 1}};
  s.connected_sections[0] = {{1, -7.5, 9.0, 223.6, 174940.0, 4374.0, 2},
                             {1, -8.25, 11.0, 279.3, 265000.0, 5890.0, 1}};
  s.connected_sections[1] = {{1, -7.625, 7.0, 173.9, 136900.0, 3422.0, 1},
                             {1, -8.375, 9.5, 224.4, 213000.0, 4730.0, 2}};
  s.counts.piles = 2;
  s.collapse[0].rows = {{3.0, -4.0, 30.5, 31.5, 31.0}, {-4.0, -12.5, 32.5, 33.5, 33.3}};
  s.collapse[1].rows = {{2.9, -4.1, 25.5, 26.5, 26.0}};
  // length, protrusion (normal, seismic), position, batter, piles in the row, distance L
  s.pile_specs.piles = {{20.5, {9.875, 4.125}, 0.0, -10.0, 1, 1.25},
                        {21.75, {8.625, 3.375}, 0.0, 5.0, 3, 3.75}};
  s.pile_specs.sum = 11.5;
  s.pile_specs.centre = 3.8;
  write_condition_file(s);
  const std::vector<std::string> lines = lines_of(read_job_file("KUIH0000.PDT"));
  const std::vector<FieldCase> conditions = {
      {"KU_JKN1.PFM", 0, 1, "固  定"}, {"KU_JKN1.PFM", 0, 2, "場所打ち"},
      {"KU_JKN1.PFM", 0, 3, "205.0"},  {"KU_FSK.PFM", 0, 0, "47"},
      {"KU_FSK.PFM", 0, 1, "0.023"},   {"KU_FSK.PFM", 0, 2, "1.08"},
  };
  const std::vector<FieldCase> angles = {
      {"AV_ZITA2.PFM", 0, 0, "3.00"},   {"AV_ZITA2.PFM", 0, 1, "-4.00"},
      {"AV_ZITA2.PFM", 0, 2, "30.5"},   {"AV_ZITA2.PFM", 0, 3, "31.5"},
      {"AV_ZITA2.PFM", 0, 4, "31.0"},   {"AV_ZITA2.PFM", 1, 0, "-4.00"},
      {"AV_ZITA2.PFM", 1, 1, "-12.50"}, {"AV_ZITA2.PFM", 1, 4, "33.3"},
      {"AV_ZITA2.PFM", 2, 0, "2.90"},   {"AV_ZITA2.PFM", 2, 1, "-4.10"},
      {"AV_ZITA2.PFM", 2, 2, "25.5"},   {"AV_ZITA2.PFM", 2, 3, "26.5"},
      {"AV_ZITA2.PFM", 2, 4, "26.0"},
  };
  const std::vector<FieldCase> sections = {
      {"KU_DMN2.PFM", 0, 1, "800.0"},   {"KU_DMN2.PFM", 0, 2, "12.0"},
      {"KU_DMN2.PFM", 0, 3, "297.1"},   {"KU_DMN2.PFM", 0, 4, "230632"},
      {"KU_DMN2.PFM", 0, 5, "5766"},    {"KU_DMN2.PFM", 0, 6, "SKK400"},
      {"KU_DMN2.PFM", 1, 0, "P2"},      {"KU_DMN2.PFM", 1, 1, "900.0"},
      {"KU_DMN2.PFM", 1, 4, "380001"},  {"KU_DMN2.PFM", 1, 6, "SKK490"},
      {"KU_DMN2.PFM", 2, 1, "798.0"},   {"KU_DMN2.PFM", 2, 2, "10.0"},
      {"KU_DMN2.PFM", 2, 3, "247.5"},   {"KU_DMN2.PFM", 2, 4, "192400"},
      {"KU_DMN2.PFM", 2, 5, "4822"},    {"KU_DMN2.PFM", 2, 6, "SKK400"},
      {"KU_DMN2.PFM", 3, 2, "12.5"},    {"KU_DMN2.PFM", 3, 6, "SKK490"},
      {"KU_RDMN2.PFM", 0, 1, "-7.500"}, {"KU_RDMN2.PFM", 0, 2, "9.0"},
      {"KU_RDMN2.PFM", 0, 3, "223.6"},  {"KU_RDMN2.PFM", 0, 4, "174940"},
      {"KU_RDMN2.PFM", 0, 5, "4374"},   {"KU_RDMN2.PFM", 0, 6, "SKK490"},
      {"KU_RDMN2.PFM", 1, 1, "-8.250"}, {"KU_RDMN2.PFM", 1, 6, "SKK400"},
      {"KU_RDMN2.PFM", 2, 1, "-7.625"}, {"KU_RDMN2.PFM", 2, 3, "173.9"},
      {"KU_RDMN2.PFM", 2, 6, "SKK490"}, {"KU_RDMN2.PFM", 3, 5, "4730"},
  };
  // KUIHAN.SIK's batter is the opposite of the inclination printed; x = g − L.
  const std::vector<FieldCase> constants = {
      {"KU_STEI2.PFM", 0, 0, "P1"},    {"KU_STEI2.PFM", 0, 1, "9.875"},
      {"KU_STEI2.PFM", 0, 2, "4.125"}, {"KU_STEI2.PFM", 0, 3, "20.500"},
      {"KU_STEI2.PFM", 0, 4, "10.0"},  {"KU_STEI2.PFM", 0, 5, "1"},
      {"KU_STEI2.PFM", 0, 6, "1.250"}, {"KU_STEI2.PFM", 1, 1, "8.625"},
      {"KU_STEI2.PFM", 1, 2, "3.375"}, {"KU_STEI2.PFM", 1, 3, "21.750"},
      {"KU_STEI2.PFM", 1, 4, "-5.0"},  {"KU_STEI2.PFM", 1, 5, "3"},
      {"KU_STEI2.PFM", 1, 6, "3.750"}, {"KU_STEI3.PFM", 0, 0, "∑L =   11.500"},
      {"KU_JUSN.PFM", 0, 0, "11.500"}, {"KU_JUSN.PFM", 0, 1, "2"},
      {"KU_JUSN.PFM", 0, 2, "3.800"},  {"KU_X.PFM", 0, 0, "3.800"},
      {"KU_X.PFM", 0, 1, "1.250"},     {"KU_X.PFM", 0, 2, "2.550"},
      {"KU_X.PFM", 1, 1, "3.750"},     {"KU_X.PFM", 1, 2, "0.050"},
  };
  for (const auto* group : {&conditions, &angles, &sections, &constants})
    expect_fields(lines, *group);

  // One case: the normal protrusion alone, no length for the design-standard method.
  s = report({"", 1, 2, 2, 1, 0, 0, false});
  s.pile_specs.piles = {{20.5, {9.875, 4.125}, 0.0, -10.0, 1, 1.25}};
  write_condition_file(s);
  expect_fields(lines_of(read_job_file("KUIH0000.PDT")), {{"KU_STEI6.PFM", 0, 1, "9.875"},
                                                          {"KU_STEI6.PFM", 0, 2, "(none)"},
                                                          {"KU_STEI6.PFM", 0, 3, "────"}});

  // H sections: H, B, t1, t2, A, I, Z before and after corrosion.
  s = report({"", 2, 1, 1, 2, 0, 0, false});
  s.counts.piles = 1;
  s.h_sections[0] = {{{400.0, 408.0, 13.0, 21.0}, 218.7, 66600.0, 3330.0}};
  s.h_sections[1] = {{{396.0, 404.0, 11.0, 19.0}, 180.2, 54900.0, 2770.0}};
  write_condition_file(s);
  expect_fields(lines_of(read_job_file("KUIH0000.PDT")), {{"KU_HDMN2.PFM", 0, 1, "400"},
                                                          {"KU_HDMN2.PFM", 0, 2, "408"},
                                                          {"KU_HDMN2.PFM", 0, 3, "13"},
                                                          {"KU_HDMN2.PFM", 0, 4, "21"},
                                                          {"KU_HDMN2.PFM", 0, 5, "218.7"},
                                                          {"KU_HDMN2.PFM", 0, 6, "66600"},
                                                          {"KU_HDMN2.PFM", 0, 7, "3330"},
                                                          {"KU_HDMN2.PFM", 1, 1, "396"},
                                                          {"KU_HDMN2.PFM", 1, 4, "19"},
                                                          {"KU_HDMN2.PFM", 1, 7, "2770"}});
}

}  // namespace
