// The negative-friction pages on hand-made records: no file without a flagged pile, the dashes of
// a layer, the verdicts at their bounds, the pages of flagged piles only, and the variants by
// driving method, pile type and design-standard switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "job_dir.h"
#include "kuihan_sik.h"
#include "nsf_pages.h"
#include "page_data.h"
#include "page_data_check.h"

namespace {

// Pile `number` (1-based) on a sand and a clay layer above a sandy bearing layer.
NsfPileRecord pile(int number, int flag = 1) {
  NsfPileRecord r;
  // The fifth value matches the two segments set below, and the last is the flag that decides
  // whether the pile gets pages.
  r.head = {number, 0, 1, 0, 2, flag};
  // The figures agree with each other: 2 x 12 x 3 = 72 for the sand, 40 x 5 / 2 = 100 for the
  // clay. The sums below repeat them.
  r.segments = {{3.0, 12.0, 72.0, 0.0, 0.0}, {5.0, 0.0, 0.0, 40.0, 100.0}};
  r.tip_segment = {2.0, 40.0, 160.0, 0.0, 0.0};
  r.sums = {72.0, 100.0};
  // A pipe of 0.8 outside and 0.776 inside; 2.513 is pi x 0.8 and 0.503 the full circle pi x 0.8²
  // / 4.
  r.geometry = {0.8, 0.776, 2.513, 0.503};
  r.tip_values = {30.0, 40.0, 35.0, 0.0};
  r.neg_f1 = {433.8, 5000.0, 3000.0};
  r.neg_f2 = {140.0, 210.0, 210000.0, 0.03};
  // Both follow from the values above: 5000 / 1.2 - 433.8 = 3732.9 and 210000 x 0.03 - 433.8 =
  // 5866.2. Each exceeds the 3000.0 of neg_f1, so an unchanged pile passes both checks.
  r.neg_f3 = {3732.9, 5866.2};
  return r;
}

// The tests fill this by position, so the order of the fields matters: {6, 1, 1, 1} is driving
// method 6 with friction rule 1.
struct Job {
  int driving_method = 1;
  int pile_type = 1;
  int standard_switch = 1;
  int friction_rule = 0;
};

KuihanReport report(const Job& job) {
  KuihanReport state;
  state.header.driving_method = job.driving_method;
  state.header.pile_type = job.pile_type;
  state.header.standard_switch = job.standard_switch;
  state.header.friction_rule = job.friction_rule;
  // Starts at 6 so that a written chapter becomes number 7 and a skipped one leaves 6.
  state.chapter_counter = 6;
  return state;
}

// Writes the chapter into the current job directory, so a TempJobDir must exist first. Gives an
// empty list when no file came out; otherwise the page data is checked against its templates
// before the lines are returned.
std::vector<std::string> nsf_file(KuihanReport& state, const std::vector<NsfPileRecord>& piles) {
  state.counts = {1, static_cast<int>(piles.size()), 0};
  write_nsf_chapter(state, piles);
  if (!exists("KUIH5000.PDT")) return {};
  check_page_data(TemplateSource::job_and_suite);
  return lines_of(read_job_file("KUIH5000.PDT"));
}

// Compares whole lines, blanks included, so a change of field width fails the test as well as a
// wrong value.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Up to `count` lines that follow an occurrence of `line`; `which` counts the occurrences from 0.
// Fewer come back when the file ends earlier.
std::vector<std::string> after(const std::vector<std::string>& lines, const std::string& line,
                               std::size_t count, int which = 0) {
  auto it = lines.begin();
  // From the second round on the search starts one past the last match, or it would find the same
  // line again.
  for (int k = 0; k <= which; ++k) it = std::find(it + (k > 0), lines.end(), line);
  if (it == lines.end()) return {};
  const auto left = static_cast<std::size_t>(lines.end() - it - 1);
  return std::vector<std::string>(it + 1,
                                  it + 1 + static_cast<std::ptrdiff_t>(std::min(count, left)));
}

TEST(NsfPages, NoFlaggedPileNoFileNoChapterNumber) {
  TempJobDir dir;
  KuihanReport state = report({});
  NsfPileRecord slip = pile(2, 0);
  // head[3] is set while the flag in head[5] stays 0: that alone must not bring the pile into the
  // chapter.
  slip.head[3] = 1;
  EXPECT_TRUE(nsf_file(state, {pile(1, 0), slip}).empty());
  EXPECT_FALSE(exists("KUIH5000.PDT"));
  EXPECT_EQ(state.chapter_counter, 6);
}

TEST(NsfPages, FlaggedPilesOnly) {
  TempJobDir dir;
  KuihanReport state = report({});
  // Piles 2 and 4 keep their own numbers on the pages; they are not renumbered to 1 and 2.
  const auto lines = nsf_file(state, {pile(1, 0), pile(2), pile(3, 0), pile(4)});
  EXPECT_EQ(lines[0], "負の周面摩擦の検討");
  EXPECT_FALSE(has(lines, "01  第 1列目"));
  EXPECT_TRUE(has(lines, "01  第 2列目"));
  EXPECT_FALSE(has(lines, "01  第 3列目"));
  EXPECT_TRUE(has(lines, "01  第 4列目"));
  // The stability block comes once per flagged pile, whereas the chapter counter below rises once
  // for the whole chapter.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  CW_SYM24.PFM"), 2);
  EXPECT_EQ(state.chapter_counter, 7);
  // The standard switch 1 gives the perimeter " U ".
  EXPECT_EQ(after(lines, "$0  CW_SYM00.PFM    CW_SYM00.PZK", 3),
            (std::vector<std::string>{"98  300", "97     2", "00   U "}));
}

TEST(NsfPages, LayerDashes) {
  TempJobDir dir;
  KuihanReport state = report({});
  NsfPileRecord r = pile(1);
  // Small but not zero, so the dash must come from a bound and not from a comparison with 0. The
  // 72.0 in the same segment stays, yet field 03 must be a dash too: it follows the value in field
  // 02.
  r.segments[0][1] = 0.00009;
  // The same for the clay: its 100.0 remains in the record, but fields 04 and 05 both turn to
  // dashes.
  r.segments[1][3] = 0.00009;
  const auto lines = nsf_file(state, {r});
  EXPECT_EQ(after(lines, "$0  CW_SYM08.PFM", 6, 0),
            (std::vector<std::string>{"00    1", "01    3.000", "02  ───", "03  ────", "04  ───",
                                      "05  ────"}));
  EXPECT_EQ(after(lines, "$0  CW_SYM08.PFM", 6, 1),
            (std::vector<std::string>{"00    2", "01    5.000", "02  ───", "03  ────", "04  ───",
                                      "05  ────"}));
  // The bearing layer is row m + 1, in the table of its own.
  EXPECT_EQ(after(lines, "97     2・Ns・L", 4),
            (std::vector<std::string>{"00    3", "01    2.000", "02    40.0", "03     160.0"}));
}

TEST(NsfPages, StabilityAtTheLimits) {
  TempJobDir dir;
  KuihanReport state = report({});
  NsfPileRecord equal = pile(1);
  // Both values are set against the 3000.0 of neg_f1: equality still counts as OK.
  equal.neg_f3 = {3000.0, 3000.0};
  NsfPileRecord over = pile(2);
  // A shortfall of 0.1 turns the first verdict to OUT, while the second, at equality, stays OK.
  // The two verdicts are independent.
  over.neg_f3 = {2999.9, 3000.0};
  const auto lines = nsf_file(state, {equal, over});
  // The fifteen lines are fields 00 to 14 of the block; the last four hold the two signs and their
  // verdicts.
  const auto first = after(lines, "$0  CW_SYM24.PFM", 15, 0);
  EXPECT_EQ(std::vector<std::string>(first.end() - 4, first.end()),
            (std::vector<std::string>{"11  ≦ ", "12  OK ", "13  ≦ ", "14  OK "}));
  const auto second = after(lines, "$0  CW_SYM24.PFM", 15, 1);
  EXPECT_EQ(std::vector<std::string>(second.end() - 4, second.end()),
            (std::vector<std::string>{"11  ＞ ", "12  OUT", "13  ≦ ", "14  OK "}));
  // The block prints neg_f1 from its last value to its first.
  EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 3),
            (std::vector<std::string>{"00  3000.0", "01  5000.0", "02   433.8"}));
}

// The stability block by pile type: the diameters of a pipe, B alone for type 3, dim1-dim4 as
// read for the others.
TEST(NsfPages, StabilityByPileType) {
  struct Row {
    int pile_type;
    const char* template_line;
    std::vector<std::string> fields;  // after 06
  };
  // For types 2 and 4, fields 99 to 95 take dims[2], dims[0], dims[3], dims[1] and dims[3] again,
  // so 0.400 appears twice.
  for (const Row& row :
       {Row{1, "$0  CW_SYM24.PFM", {"07   0.800", "08   0.776", "09"}},
        Row{2,
            "$0  CH_SYM24.PFM",
            {"99   0.300", "98   0.100", "97   0.400", "96   0.200", "95   0.400", "09"}},
        Row{3, "$0  CC_SYM24.PFM", {"07   0.800", "09"}},
        Row{4,
            "$0  CC_SYM24.PFM",
            {"99   0.300", "98   0.100", "97   0.400", "96   0.200", "95   0.400", "09"}}}) {
    TempJobDir dir;
    KuihanReport state = report({1, row.pile_type, 1, 0});
    NsfPileRecord r = pile(1);
    // Four different values, so that a swapped dimension shows up in the expected lines.
    r.dims = {0.1, 0.2, 0.3, 0.4};  // the calculation writes 0.0
    const auto lines = nsf_file(state, {r});
    // Seven lines for fields 00 to 06, which are the same for each type and are cut off below,
    // then the fields that depend on the type.
    auto block = after(lines, row.template_line, 7 + row.fields.size());
    // Must stop the test here: erasing seven lines from an empty block would run past its end.
    ASSERT_FALSE(block.empty()) << row.pile_type;
    block.erase(block.begin(), block.begin() + 7);
    // Only the number of field 09 is compared, as proof that the block goes on there; its value is
    // dropped.
    block.back() = block.back().substr(0, 2);
    EXPECT_EQ(block, row.fields) << row.pile_type;
    EXPECT_EQ(has(lines, "$0  CH_SYM00.PFM"), row.pile_type == 2);
  }
}

TEST(NsfPages, BoredVariants) {
  struct Row {
    Job job;
    std::vector<std::string> templates;
  };
  // Methods 6 and 2 run through ten templates each. Method 7 has eight, without CW_SYM16 and
  // CW_SYM20.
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
    KuihanReport state = report(row.job);
    const auto lines = nsf_file(state, {pile(1)});
    std::vector<std::string> templates;
    for (const std::string& l : lines) {
      // Keeps the template lines in file order. CW_SYM08 comes once per layer, so leaving it out
      // keeps the list free of the layer count.
      if ((l.starts_with("$0  ") || l.starts_with("$1  ")) &&
          l.find("BLANK00") == std::string::npos && l.find("CW_SYM08") == std::string::npos &&
          l.find("CW_SYM09") == std::string::npos)
        templates.push_back(l);
    }
    EXPECT_EQ(templates, row.templates) << row.job.driving_method;
  }
}

// Cast in place (driving method 4) in both forms of the design-standard switch.
TEST(NsfPages, CastInPlace) {
  for (const int standard : {1, 0}) {
    TempJobDir dir;
    KuihanReport state = report({4, 1, standard, 0});
    NsfPileRecord cohesive = pile(1);
    // The two records differ only in head[1]; together they must bring both tip templates into one
    // file, CW_SYM35 and CW_SYM36 or, with the switch at 0, CW_SYM43 and CW_SYM44.
    cohesive.head[1] = 1;
    const auto lines = nsf_file(state, {pile(1), cohesive});
    const bool u = standard == 1;
    EXPECT_EQ(lines[2], u ? "$1  CW_SYM30.PFM" : "$1  CW_SYM40.PFM    CW_SYM40.PZK");
    // Cast-in-place pages carry the heading as field 99 with the raised chapter number, 6 + 1 = 7,
    // in place of the "$M0" heading line that is ruled out below.
    EXPECT_EQ(lines[3], "99  7.負の周面摩擦の検討");
    EXPECT_EQ(lines[4], u ? "$0  CW_SYM01.PFM" : "$0  CW_SYM02.PFM");
    EXPECT_FALSE(has(lines, "$M0 負の周面摩擦の検討"));
    EXPECT_TRUE(has(lines, u ? "$1  CW_SYM31.PFM" : "$1  CW_SYM41.PFM    CW_SYM41.PZK"));
    // The strength column by the switch, and its dash with a leading blank.
    EXPECT_EQ(after(lines, "$0  CW_SYM08.PFM", 6, 1)[4], u ? "04   40.000" : "04       40");
    EXPECT_EQ(after(lines, "$0  CW_SYM08.PFM", 6, 0)[4], "04   ───");
    // The sand's 12.0 loses its decimals here under both switch values.
    EXPECT_EQ(after(lines, "$0  CW_SYM08.PFM", 6, 0)[2], "02      12");
    const std::string row_template = u ? "$0  CW_SYM32.PFM" : "$0  CW_SYM42.PFM    CW_SYM10.PZK";
    // Index 10 is field 10, which holds neg_f1[0].
    EXPECT_EQ(after(lines, row_template, 11)[10], "10  433.8");
    if (u) {
      EXPECT_EQ(after(lines, "$0  CW_SYM35.PFM", 1), (std::vector<std::string>{"00   30.0"}));
      EXPECT_EQ(after(lines, "$0  CW_SYM36.PFM", 2),
                (std::vector<std::string>{"00   40.0", "01   30.0"}));
    } else {
      EXPECT_TRUE(has(lines, "$0  CW_SYM43.PFM    CW_SYM43.PZK"));
      EXPECT_TRUE(has(lines, "$0  CW_SYM44.PFM    CW_SYM44.PZK"));
    }
  }
}

}  // namespace
