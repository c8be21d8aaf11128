// The 港研 pages on a block read from a hand-made HIKAE.SIK fragment.
#include "pages_koken.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/textfile.h"
#include "formats/hikae_sik_readers.h"
#include "page_testing.h"
#include "tests/hikae_sik_fixture.h"
#include "tests/job_dir.h"

namespace {

// Builds the block and detail records through the real readers, so the pages are tested on the
// layout the file gives. The text passed in is the first line of the block: state, 102, kind and
// chart.
struct Koken {
  KokenResult block{};
  KokenDetailLines first{}, second{};
  explicit Koken(const std::string& line1) {
    // The directory lasts just for the constructor. The reader is declared after it and so is
    // destroyed first, before the directory goes; the data is by then in the members.
    TempJobDir dir;
    write_job_file("K.SIK", koken_block_text(line1) + koken_detail_text());
    TextReader in;
    in.open_or_fatal("K.SIK", "");
    // The block and the case detail are read from one stream, so the calls must keep the order in
    // which the two texts were joined.
    read_sik_koken(in, block);
    read_sik_koken_case(in, 0, first, second);
  }
  // The true flag selects the 港研 layout, where the tests set the width in row 13 and not in row 12
  // as for Chang.
  AnchorageView view() const { return {block, true}; }
  // The view holds references to first and second, so this object has to outlive it.
  KokenCaseView detail() const { return {first, second}; }
};

TEST(KokenPages, STypeTextsAndScaledRigidity) {
  const Koken k("0 102 0 0");
  const AnchorageView b = k.view();
  // All pages go into one output, because the test looks for single lines and not for their order.
  // Ground 2 and two cases give the S-type texts and the larger keep counts.
  const std::vector<std::string> lines = written([&](TextWriter& out) {
    pages_koken_basis(out, b, 2, false);
    pages_koken_moment(out, b, 2, 2);
    pages_koken_length(out, b, 2, 2);
    pages_koken_displacement(out, b, 2, 2);
    page_koken2(out, b, k.detail(), 0, 2);
  });
  for (const char* line : {"99  k$Ss$Z", "94  $U2.5$Z", "04    0.0500", "99  0.05825", "98  ７",
                           "97  ８", "96  Ｂk$Ss$Z", "99  0.53473", "99  0.38958", "94  １０",
                           "97   ４ ", "00         1.0", "98  Bk$Ss$Z", "97  $U2.5$Z"})
    EXPECT_TRUE(has_line(lines, line)) << line;
  // K9.5 = 141120 and K9.6 = 127008 print as 10^-4 of themselves.
  EXPECT_TRUE(has_line(lines, format("01  %8.3lf", 141120 * 1e-4)));
  // 127008 gives 12.7008, printed as 12.701; it comes from the moment and displacement pages as
  // well as from state 1 of the basis page.
  EXPECT_TRUE(has_line(lines, format("01  %8.3lf", 127008 * 1e-4)));
  // Two cases and K9.1 < K9.2: "＜".
  EXPECT_TRUE(has_line(lines, "02   ＜ "));
  EXPECT_TRUE(has_line(lines, "$R  50"));
  EXPECT_TRUE(has_line(lines, "$R  60"));
  EXPECT_TRUE(has_line(lines, "$R  42"));
}

TEST(KokenPages, LengthSummaryByCases) {
  Koken k("0 102 0 0");
  // Making the two lengths equal tests the border of the comparison, where the page falls to ＞.
  k.block.v[9][2] = k.block.v[9][1];
  const AnchorageView b = k.view();
  const std::vector<std::string> two =
      written([&](TextWriter& out) { pages_koken_length_detail(out, b, 2); });
  EXPECT_TRUE(has_line(two, "$0  HKKKNLN3.PFM"));
  EXPECT_TRUE(has_line(two, "02   ＞ "));  // equal lengths
  EXPECT_TRUE(has_line(two, "$R  26"));
  const std::vector<std::string> one =
      written([&](TextWriter& out) { pages_koken_length_detail(out, b, 1); });
  // The two lines right after the template must be fields 03 and 04, which proves that the
  // comparison fields 00 to 02 are absent. The ASSERT stops the test before an end iterator is
  // advanced.
  const auto at = std::find(one.begin(), one.end(), "$0  HKKKNLN4.PFM");
  ASSERT_NE(at, one.end());
  EXPECT_EQ(std::vector<std::string>(at, at + 3),
            (std::vector<std::string>{"$0  HKKKNLN4.PFM", "03    4.200", "04    4.500"}));
  EXPECT_TRUE(has_line(one, "$R  22"));
}

// D m.n = m + n/100 shows which value each field of KOKEN6 takes.
TEST(KokenPages, Koken6IndexArithmetic) {
  const Koken k("0 102 0 0");
  for (const int i : {0, 1}) {
    SCOPED_TRACE(i);
    // Case index 1 shows in field 00 alone, as the load 18.000 from 3.6; the remaining fields
    // depend on i.
    const std::vector<std::string> lines =
        written([&](TextWriter& out) { page_koken6(out, k.view(), k.detail(), i, 1); });
    std::vector<std::string> expected = {"$0  KOKEN6.PFM", i == 0 ? "99  腐食前" : "99  腐食後",
                                         "00   18.000", format("01  %8.3lf", 7 + (5 + i) / 100.0),
                                         format("02  %6.3lf", 1 + (1 + i) / 100.0)};
    // For i = 1 and j = 1 field 09 takes D2.8 and prints 2.0800, while field 08 takes D2.4 and
    // prints 2.0.
    for (int j = 0; j < 2; ++j) {
      expected.push_back(format("%02d  %5.1lf", 5 * j + 3, 2 + (1 + 2 * i + j) / 100.0));
      expected.push_back(format("%02d  %8.4lf", 5 * j + 4, 2 + (5 + 2 * i + j) / 100.0));
      expected.push_back(format("%02d  %8.4lf", 5 * j + 5, 3 + (1 + 2 * i + j) / 100.0));
      expected.push_back(format("%02d  %8.4lf", 5 * j + 6, 4 + (5 + 2 * i + j) / 100.0));
      expected.push_back(format("%02d  %8.4lf", 5 * j + 7, 5 + (1 + 2 * i + j) / 100.0));
    }
    // Point 0 minus point 1: always -0.01, which "%5.1lf" shows as a zero: "  0.0", never "-0.0".
    expected.push_back("13    0.0");
    // Neighbouring columns differ by 0.01 in this data, for example 2.05 - 2.06, so the four-place
    // differences all read -0.0100.
    for (int f = 14; f <= 17; ++f) expected.push_back(format("%02d  %8.4lf", f, -0.01));
    expected.push_back(format("18  %6.3lf", 8 + (5 + i) / 100.0));
    expected.push_back(format("19  %6.3lf", 8 + (7 + i) / 100.0));
    expected.push_back(format("20  %6.3lf", 9 + (5 + i) / 100.0));
    expected.push_back(format("21  %6.3lf", 9 + (7 + i) / 100.0));
    EXPECT_EQ(lines, expected);
  }
}

TEST(KokenPages, Koken8SignLines) {
  Koken k("0 102 0 0");
  k.first.d[0][0] = 0;
  // State 0 is printed below, so columns 7.7 and 8.1 are the ones read; D6.2 serves either state.
  k.second.d[7][7] = -1.25;  // D7.7: negative
  k.second.d[6][2] = 0.0;    // D6.2: zero takes the plus sign
  k.second.d[8][1] = 2.5;    // D8.1: positive
  const std::vector<std::string> lines =
      written([&](TextWriter& out) { page_koken8(out, k.detail(), 0); });
  for (const char* line : {"98   - ", "01   1.250", "97   + ", "05   0.000", "96   + ",
                           "09   2.500", "07  1203.0"})  // 07: 100 × D12.3
    EXPECT_TRUE(has_line(lines, line)) << line;
}

TEST(KokenPages, StressAbsoluteForSteelSignedForPc) {
  Koken k("0 102 0 0");  // M of the seismic case K6.5 = -16.5
  const std::vector<std::string> steel =
      written([&](TextWriter& out) { pages_koken_stress(out, k.view(), 2); });
  EXPECT_TRUE(has_line(steel, "00    16.500"));
  EXPECT_TRUE(has_line(steel, "$R  14"));
  EXPECT_TRUE(has_line(steel, "$0  K_ORYK3.PFM"));
  // Just the kind changes and the moment stays, so the sign in the next output is due to the PC
  // branch.
  k.block.v[1][3] = 2;  // PC sheet pile
  const std::vector<std::string> pc =
      written([&](TextWriter& out) { pages_koken_stress(out, k.view(), 2); });
  EXPECT_TRUE(has_line(pc, "00   -16.500"));
  EXPECT_TRUE(has_line(pc, "$R  16"));
  EXPECT_EQ(starting(pc, "$0  K_MMAX4.PFM").size(), 1u);  // once, before the normal case
  // In this layout 13.3 = 1.0 means per metre: the width template and its two lines go, leaving 8
  // for one case where 10 would stand.
  k.block.v[13][3] = 1.0;
  const std::vector<std::string> per_metre =
      written([&](TextWriter& out) { pages_koken_stress(out, k.view(), 1); });
  EXPECT_TRUE(has_line(per_metre, "$R  8"));
  EXPECT_TRUE(has_line(per_metre, "98  /m"));
  EXPECT_TRUE(starting(per_metre, "$0  K_MMAX4").empty());
}

TEST(KokenPages, KeepCounts) {
  struct Case {
    const char* line1;
    double width;
    int cases;
    std::vector<std::string> keeps;
  };
  // The expected counts are in call order: moment, length, displacement. Kind and width affect the
  // first alone, 32 to 34 with one case and 50 to 54 with two.
  const Case cases[] = {
      {"0 102 2 0", 0.4, 1, {"$R  34", "$R  42", "$R  28"}},
      {"0 102 2 0", 0.4, 2, {"$R  54", "$R  60", "$R  42"}},
      {"0 102 2 0", 1.0, 2, {"$R  50", "$R  60", "$R  42"}},
      {"0 102 0 0", 0.4, 1, {"$R  32", "$R  42", "$R  28"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line1);
    Koken k(c.line1);
    k.block.v[13][3] = c.width;
    const AnchorageView b = k.view();
    const std::vector<std::string> lines = written([&](TextWriter& out) {
      pages_koken_moment(out, b, 1, c.cases);
      pages_koken_length(out, b, 1, c.cases);
      pages_koken_displacement(out, b, 1, c.cases);
    });
    EXPECT_EQ(starting(lines, "$R"), c.keeps);
  }
  // Before corrosion only: every per-state loop once, the detail counts 14, 29, 16.
  const Koken before("-1 102 0 0");
  // A single view means a single case, so the per-case keep counts appear once and the list below
  // has three entries.
  const std::vector<KokenCaseView> details = {before.detail()};
  const std::vector<std::string> lines =
      written([&](TextWriter& out) { pages_koken_detail(out, before.view(), details, 1); });
  EXPECT_EQ(starting(lines, "$R"), (std::vector<std::string>{"$R  14", "$R  29", "$R  16"}));
  EXPECT_EQ(starting(lines, "$0  KOKEN2.PFM").size(), 1u);
}

}  // namespace
