// The negative-friction pages on hand-made records: the dashes of a layer and the bearing layer's
// row in its own table, the verdicts at the limits and just over, the stability block by pile
// type, and the bored variants by driving method and friction switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "formats/kuihan_sik.h"
#include "lines_after.h"
#include "nsf_pages.h"
#include "report/page_data.h"
#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/page_fields.h"
#include "tests/page_lines.h"

namespace {

// Pile `number` (1-based) on a sand and a clay layer above a sandy bearing layer.
NsfPileRecord layered_pile(int number, int flag = 1) {
  // The slots hang together by the page's formulas: the first layer has 2 × 12.0 × 3.0 = 72.0, the
  // bearing layer 2 × 40.0 × 2.0 = 160.0. Change one number and its partner has to follow.
  NsfPileRecord r;
  // The fifth entry, 2, equals the number of segments below; a layer added there needs this count
  // raised too.
  r.head = {number, 0, 1, 0, 2, flag};
  // A layer fills either slots 1 and 2 or slots 3 and 4 and leaves zeros in the other pair, which
  // the page shows as dashes.
  r.segments = {{3.0, 12.0, 72.0, 0.0, 0.0}, {5.0, 0.0, 0.0, 40.0, 100.0}};
  r.tip_segment = {2.0, 40.0, 160.0, 0.0, 0.0};
  // Slot 2 and slot 4 of the segments added up: 72.0 + 0.0 and 0.0 + 100.0. The bearing layer's
  // 160.0 stays out of both.
  r.sums = {72.0, 100.0};
  // For the diameter 0.8 the perimeter is π × 0.8 = 2.513 and the area π × 0.8² / 4 = 0.503.
  r.geometry = {0.8, 0.776, 2.513, 0.503};
  r.tip_values = {30.0, 40.0, 35.0, 0.0};
  r.neg_f1 = {433.8, 5000.0, 3000.0};
  r.neg_f2 = {140.0, 210.0, 210000.0, 0.03};
  r.neg_f3 = {3732.9, 5866.2};
  return r;
}

// The rows further down fill this by position, so {6, 1, 1, 1} sets the friction rule with its
// last number. Reordering the members would change those jobs without a compile error.
struct NsfJob {
  int driving_method = 1;
  int pile_type = 1;
  int standard_switch = 1;
  int friction_rule = 0;
};

KuihanReport nsf_report(const NsfJob& job) {
  KuihanReport state;
  state.header.driving_method = job.driving_method;
  state.header.pile_type = job.pile_type;
  state.header.standard_switch = job.standard_switch;
  state.header.friction_rule = job.friction_rule;
  state.chapter_counter = 6;
  return state;
}

std::vector<std::string> nsf_file(KuihanReport& state, const std::vector<NsfPileRecord>& piles) {
  // The pile count is taken from the records, so that a test with two piles cannot leave the
  // report saying one.
  state.counts = {1, static_cast<int>(piles.size()), 0};
  write_nsf_chapter(state, piles);
  // A chapter that writes no file gives an empty list, which the comparisons in the tests then
  // report, instead of a read of a file that is not there.
  if (!exists("KUIH5000.PDT")) return {};
  check_page_data(TemplateSource::job_and_suite);
  return lines_of(read_job_file("KUIH5000.PDT"));
}

TEST(NsfPageVariants, LayerDashes) {
  TempJobDir dir;
  KuihanReport state = nsf_report({});
  NsfPileRecord r = layered_pile(1);
  // Just under 0.0001, the value counts as zero. The untouched 72.0 beside it must vanish as well,
  // since the first slot of a pair decides for both columns.
  r.segments[0][1] = 0.00009;
  r.segments[1][3] = 0.00009;
  const auto lines = nsf_file(state, {r});
  // Fields 02 and 03 are dashed through the 0.00009, fields 04 and 05 through the layer's plain
  // zeros.
  EXPECT_EQ(after(lines, "$0  CW_SYM08.PFM", 6, 0),
            (std::vector<std::string>{"00    1", "01    3.000", "02  ───", "03  ────", "04  ───",
                                      "05  ────"}));
  // Here the second pair is the one switched off by 0.00009, although its other slot still holds
  // 100.0.
  EXPECT_EQ(after(lines, "$0  CW_SYM08.PFM", 6, 1),
            (std::vector<std::string>{"00    2", "01    5.000", "02  ───", "03  ────", "04  ───",
                                      "05  ────"}));
  // The bearing layer is row m + 1, in the table of its own.
  EXPECT_EQ(after(lines, "97     2・Ns・L", 4),
            (std::vector<std::string>{"00    3", "01    2.000", "02    40.0", "03     160.0"}));
}

TEST(NsfPageVariants, StabilityAtTheLimits) {
  TempJobDir dir;
  KuihanReport state = nsf_report({});
  NsfPileRecord equal = layered_pile(1);
  // Both values sit exactly on the 3000.0 of neg_f1, and equality has to pass.
  equal.neg_f3 = {3000.0, 3000.0};
  NsfPileRecord over = layered_pile(2);
  // The two checks are judged apart: 2999.9 is below 3000.0 and fails the first, while the second
  // still passes at equality.
  over.neg_f3 = {2999.9, 3000.0};
  const auto lines = nsf_file(state, {equal, over});
  // The fifteen lines after the placement are fields 00 to 14, so the last four are the sign and
  // verdict of the first check and then of the second.
  const auto first = after(lines, "$0  CW_SYM24.PFM", 15, 0);
  EXPECT_EQ(std::vector<std::string>(first.end() - 4, first.end()),
            (std::vector<std::string>{"11  ≦ ", "12  OK ", "13  ≦ ", "14  OK "}));
  const auto second = after(lines, "$0  CW_SYM24.PFM", 15, 1);
  EXPECT_EQ(std::vector<std::string>(second.end() - 4, second.end()),
            (std::vector<std::string>{"11  ＞ ", "12  OUT", "13  ≦ ", "14  OK "}));
  EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 3),
            (std::vector<std::string>{"00  3000.0", "01  5000.0", "02   433.8"}));
}

// The stability block by pile type: the diameters of a pipe, B alone for type 3, dim1-dim4 as
// read for the others.
TEST(NsfPageVariants, StabilityByPileType) {
  // The fields 00 to 06 are common to the pile types; a row lists just what follows them.
  struct Row {
    int pile_type;
    const char* template_line;
    std::vector<std::string> fields;  // after 06
  };
  // Types 3 and 4 share the template CC_SYM24, so the template line alone cannot tell them apart;
  // the field list does.
  for (const Row& row :
       {Row{1, "$0  CW_SYM24.PFM", {"07   0.800", "08   0.776", "09"}},
        Row{2,
            "$0  CH_SYM24.PFM",
            {"99   0.300", "98   0.100", "97   0.400", "96   0.200", "95   0.400", "09"}},
        Row{3, "$0  CC_SYM24.PFM", {"07   0.800", "09"}},
        Row{4,
            "$0  CC_SYM24.PFM",
            {"99   0.300", "98   0.100", "97   0.400", "96   0.200", "95   0.400", "09"}}}) {
    // A directory per row keeps the KUIH5000.PDT of one pile type from being read as the result of
    // the next.
    TempJobDir dir;
    KuihanReport state = nsf_report({1, row.pile_type, 1, 0});
    NsfPileRecord r = layered_pile(1);
    // Four different values make the order visible: fields 99, 98, 97 and 96 take dims[2],
    // dims[0], dims[3] and dims[1], and 95 shows dims[3] again.
    r.dims = {0.1, 0.2, 0.3, 0.4};  // the calculation writes 0.0
    const auto lines = nsf_file(state, {r});
    auto block = after(lines, row.template_line, 7 + row.fields.size());
    // Stops here when the template was not placed, because the erase and back() below are
    // undefined on an empty block.
    ASSERT_FALSE(block.empty()) << row.pile_type;
    block.erase(block.begin(), block.begin() + 7);
    // The last line is field 09, whose value is tested elsewhere; cutting it to its two-digit code
    // checks its place alone.
    block.back() = block.back().substr(0, 2);
    EXPECT_EQ(block, row.fields) << row.pile_type;
    EXPECT_EQ(has_line(lines, "$0  CH_SYM00.PFM"), row.pile_type == 2);
  }
}

TEST(NsfPageVariants, BoredVariants) {
  // The expected templates stand in the order of the page, with "$1" where a template opens a new
  // page.
  struct Row {
    NsfJob job;
    std::vector<std::string> templates;
  };
  for (const Row& row :
       {Row{{6, 1, 1, 1},
            {"$0  CW_SYM60.PFM", "$0  CW_SYM01.PFM", "$1  CW_SYM6N.PFM", "$0  CW_SYM61.PFM",
             "$0  CW_SYM62.PFM", "$0  CW_SYM1N.PFM", "$0  CW_SYM64.PFM", "$0  CW_SYM16.PFM",
             "$0  CW_SYM20.PFM", "$0  CW_SYM24.PFM"}},
        Row{{2, 1, 1, 0},
            {"$0  CW_SYM03.PFM", "$0  CW_SYM01.PFM", "$1  CW_SYM6M.PFM", "$0  CW_SYM06.PFM",
             "$0  CW_SYM11.PFM", "$0  CW_SYM1N.PFM", "$0  CW_SYM15.PFM", "$0  CW_SYM16.PFM",
             "$0  CW_SYM20.PFM", "$0  CW_SYM24.PFM"}},
        Row{{7, 1, 1, 0},
            {"$0  CW_SYM04.PFM", "$0  CW_SYM01.PFM", "$1  CW_SYM7M.PFM", "$0  CW_SYM07.PFM",
             "$0  CW_SYM12.PFM", "$0  CW_SYM1G.PFM", "$0  CW_SYM22.PFM", "$0  CW_SYM24.PFM"}}}) {
    TempJobDir dir;
    KuihanReport state = nsf_report(row.job);
    const auto lines = nsf_file(state, {layered_pile(1)});
    std::vector<std::string> templates;
    for (const std::string& l : lines) {
      // The layer rows, their sum row and the blanks are skipped, as the rows repeat with the
      // number of layers and say nothing about the variant.
      if ((l.starts_with("$0  ") || l.starts_with("$1  ")) &&
          l.find("BLANK00") == std::string::npos && l.find("CW_SYM08") == std::string::npos &&
          l.find("CW_SYM09") == std::string::npos)
        templates.push_back(l);
    }
    EXPECT_EQ(templates, row.templates) << row.job.driving_method;
  }
}

// Each variant field by field, on one pile over a sandy bearing layer: the layer rows and their
// sums, the bearing row, the friction and tip blocks and the stability block, each value from its
// own slot.
TEST(NsfPageVariants, FieldsCarryTheirSlots) {
  // A field case names the template, which placement of it counting from 0, the field code and the
  // text: {"CW_SYM08.PFM", 1, 1, "5.000"} is field 01 of the second layer's row.
  const struct {
    const char* name;
    NsfJob job;
    std::vector<FieldCase> fields;
  } cases[] = {
      {"Driven", {}, {{"CW_SYM08.PFM", 0, 0, "1"},      {"CW_SYM08.PFM", 0, 1, "3.000"},
                      {"CW_SYM08.PFM", 0, 2, "12.0"},   {"CW_SYM08.PFM", 0, 3, "72.0"},
                      {"CW_SYM08.PFM", 1, 1, "5.000"},  {"CW_SYM08.PFM", 1, 4, "40.000"},
                      {"CW_SYM08.PFM", 1, 5, "100.0"},  {"CW_SYM09.PFM", 0, 0, "72.0"},
                      {"CW_SYM09.PFM", 0, 1, "100.0"},  {"CW_SYM10.PFM", 0, 0, "3"},
                      {"CW_SYM10.PFM", 0, 1, "2.000"},  {"CW_SYM10.PFM", 0, 2, "40.0"},
                      {"CW_SYM10.PFM", 0, 3, "160.0"},  {"CW_SYM1U.PFM", 0, 6, "0.800"},
                      {"CW_SYM1U.PFM", 0, 7, "2.513"},  {"CW_SYM1U.PFM", 0, 8, "72.0"},
                      {"CW_SYM1U.PFM", 0, 9, "100.0"},  {"CW_SYM1U.PFM", 0, 10, "433.8"},
                      {"CW_SYM13.PFM", 0, 1, "30.5"},   {"CW_SYM13.PFM", 0, 2, "41.5"},
                      {"CW_SYM13.PFM", 0, 3, "35.5"},   {"CW_SYM13.PFM", 0, 4, "0.800"},
                      {"CW_SYM13.PFM", 0, 5, "0.503"},  {"CW_SYM13.PFM", 0, 6, "160.0"},
                      {"CW_SYM13.PFM", 0, 7, "2.513"},  {"CW_SYM13.PFM", 0, 8, "5000.0"},
                      {"CW_SYM24.PFM", 0, 0, "3000.0"}, {"CW_SYM24.PFM", 0, 1, "5000.0"},
                      {"CW_SYM24.PFM", 0, 2, "433.8"},  {"CW_SYM24.PFM", 0, 3, "3732.9"},
                      {"CW_SYM24.PFM", 0, 4, "140"},    {"CW_SYM24.PFM", 0, 5, "210"},
                      {"CW_SYM24.PFM", 0, 6, "210000"}, {"CW_SYM24.PFM", 0, 7, "0.800"},
                      {"CW_SYM24.PFM", 0, 8, "0.776"},  {"CW_SYM24.PFM", 0, 9, "0.030"},
                      {"CW_SYM24.PFM", 0, 10, "5866.2"}}},
      {"Inner",
       {2, 1, 1, 0},
       {{"CW_SYM11.PFM", 0, 1, "2.000"},
        {"CW_SYM11.PFM", 0, 2, "40.0"},
        {"CW_SYM11.PFM", 0, 3, "160.0"},
        {"CW_SYM1N.PFM", 0, 6, "0.800"},
        {"CW_SYM1N.PFM", 0, 7, "2.513"},
        {"CW_SYM1N.PFM", 0, 10, "433.8"},
        {"CW_SYM20.PFM", 0, 0, "0.800"},
        {"CW_SYM20.PFM", 0, 1, "0.503"},
        {"CW_SYM20.PFM", 0, 2, "30.5"},
        {"CW_SYM20.PFM", 0, 3, "160.0"},
        {"CW_SYM20.PFM", 0, 4, "2.513"},
        {"CW_SYM20.PFM", 0, 5, "5000.0"}}},
      {"Embedded",
       {7, 1, 1, 0},
       {{"CW_SYM1G.PFM", 0, 8, "72.0"},
        {"CW_SYM1G.PFM", 0, 9, "100.0"},
        {"CW_SYM22.PFM", 0, 0, "0.800"},
        {"CW_SYM22.PFM", 0, 1, "0.503"},
        {"CW_SYM22.PFM", 0, 2, "30.500"},
        {"CW_SYM22.PFM", 0, 3, "41.5"},
        {"CW_SYM22.PFM", 0, 4, "160.0"},
        {"CW_SYM22.PFM", 0, 5, "2.513"},
        {"CW_SYM22.PFM", 0, 6, "5000.0"}}},
      {"CastStandard",
       {4, 1, 1, 0},
       {{"CW_SYM32.PFM", 0, 1, "2.000"},
        {"CW_SYM32.PFM", 0, 8, "72.0"},
        {"CW_SYM32.PFM", 0, 10, "433.8"},
        {"CW_SYM35.PFM", 0, 0, "30.5"},
        {"CW_SYM20.PFM", 0, 0, "0.800"},
        {"CW_SYM20.PFM", 0, 1, "0.503"},
        {"CW_SYM20.PFM", 0, 2, "30.5"},
        {"CW_SYM20.PFM", 0, 3, "160.0"},
        {"CW_SYM20.PFM", 0, 4, "2.513"},
        {"CW_SYM20.PFM", 0, 5, "5000.0"}}},
      {"Cast",
       {4, 1, 0, 0},
       {{"CW_SYM43.PFM", 0, 0, "0.800"},
        {"CW_SYM43.PFM", 0, 1, "0.503"},
        {"CW_SYM43.PFM", 0, 3, "41.5"},
        {"CW_SYM43.PFM", 0, 4, "160.0"},
        {"CW_SYM43.PFM", 0, 5, "2.513"},
        {"CW_SYM43.PFM", 0, 6, "5000.0"}}},
  };
  for (const auto& c : cases) {
    // The comparison sits in a helper shared by the variants, so the trace is what names the
    // failing one.
    SCOPED_TRACE(c.name);
    TempJobDir dir;
    KuihanReport state = nsf_report(c.job);
    NsfPileRecord p = layered_pile(1);
    // The default 40.0 also occurs as a segment value and in the bearing layer. With 41.5, and
    // 30.5 and 35.5 beside it, a field fed from the wrong slot shows up.
    p.tip_values = {30.5, 41.5, 35.5, 0.0};
    expect_fields(nsf_file(state, {p}), c.fields);
  }
}

}  // namespace
