// The negative-friction pages on hand-made records: which piles get pages, the dashes, the
// stability check at equality and the cast-in-place forms.
#include "nsf_pages.h"

#include <gtest/gtest.h>

#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

// Pile `number`: one clay layer (N below 0.0001) over the bearing layer; Ra equal to limit 1.
NsfPileRecord pile(int number, bool flag) {
  NsfPileRecord p;
  p.head = {number, 0, 0, 0, 1, flag ? 1 : 0};
  p.segments = {{4.0, 0.0, 0.0, 30.0, 120.0}};
  p.tip_segment = {2.0, 40.0, 160.0, 0.0, 0.0};
  p.sums = {0.0, 120.0};
  p.geometry = {0.8, 0.776, 2.513, 0.503};
  p.tip_values = {40.0, 35.0, 37.5, 0.0};
  p.neg_f1 = {120.0, 6000.0, 4880.0};
  p.neg_f2 = {140.0, 210.0, 210000.0, 0.0297};
  p.neg_f3 = {4880.0, 6117.0};
  return p;
}

KuihanReport state_with(int driving, int standard_switch) {
  KuihanReport s;
  s.header.driving_method = driving;
  s.header.pile_type = 1;
  s.header.standard_switch = standard_switch;
  s.chapter_counter = 7;
  return s;
}

std::vector<std::string> lines() {
  return lines_of(read_job_file("KUIH5000.PDT"));
}

TEST(NsfPages, NoFlaggedPileNoChapter) {
  TempJobDir dir;
  KuihanReport s = state_with(1, 0);
  write_nsf_chapter(s, {pile(1, false), pile(2, false)});
  EXPECT_FALSE(exists("KUIH5000.PDT"));
  EXPECT_EQ(s.chapter_counter, 7);
}

TEST(NsfPages, FlaggedPilesOnly) {
  TempJobDir dir;
  KuihanReport s = state_with(1, 0);
  write_nsf_chapter(s, {pile(1, false), pile(2, true), pile(3, false), pile(4, true)});
  EXPECT_EQ(s.chapter_counter, 8);
  const auto l = lines();
  EXPECT_EQ(l[0], "負の周面摩擦の検討");
  EXPECT_EQ(count_line(l, "01  第 2列目") + count_line(l, "01  第 4列目"), 2);
  EXPECT_EQ(count_line(l, "01  第 1列目") + count_line(l, "01  第 3列目"), 0);
  // The clay layer dashes its N columns; the sandy bearing layer its strength columns.
  EXPECT_EQ(count_line(l, "02  ───"), 2);
  EXPECT_EQ(count_line(l, "04  ───"), 2);
  EXPECT_EQ(count_line(l, "04   30.000"), 2);
  // Ra equal to limit 1 passes; below limit 2 too.
  EXPECT_EQ(count_line(l, "11  ≦ "), 2);
  EXPECT_EQ(count_line(l, "12  OK "), 2);
  EXPECT_EQ(count_line(l, "08   0.776"), 2);  // the inner diameter of a steel pipe
}

TEST(NsfPages, CastInPlaceForms) {
  for (int switch_value : {0, 1}) {
    TempJobDir dir;
    KuihanReport s = state_with(4, switch_value);
    write_nsf_chapter(s, {pile(1, true)});
    const auto l = lines();
    // No chapter heading: the template's field 99 is the chapter's title.
    EXPECT_EQ(l[2], switch_value == 1 ? "$1  CW_SYM30.PFM" : "$1  CW_SYM40.PFM    CW_SYM40.PZK");
    EXPECT_EQ(l[3], "99  8.負の周面摩擦の検討");
    EXPECT_EQ(count_line(l, "04    ───"), 0);
    EXPECT_EQ(count_line(l, "04   ───"), 1);  // the cast-in-place dash of column 04
    EXPECT_EQ(count_line(l, switch_value == 1 ? "04   30.000" : "04       30"), 1);
    check_page_data(TemplateSource::job_and_suite);
  }
}

// The H-section and other piles take the outside stability templates: the dims for type 2, B for
// type 3.
TEST(NsfPages, OtherPileTypes) {
  for (int type : {2, 3}) {
    TempJobDir dir;
    KuihanReport s = state_with(1, 1);
    s.header.pile_type = type;
    write_nsf_chapter(s, {pile(1, true)});
    const auto l = lines();
    EXPECT_EQ(count_line(l, type == 2 ? "$0  CH_SYM24.PFM" : "$0  CC_SYM24.PFM"), 1);
    EXPECT_EQ(count_line(l, "$0  CH_SYM00.PFM"), type == 2 ? 1 : 0);
    EXPECT_EQ(count_line(l, "07   0.800"), type == 3 ? 1 : 0);
    EXPECT_EQ(count_line(l, "95   0.000"), type == 2 ? 1 : 0);  // type 3 prints B instead
    check_page_data(TemplateSource::job_and_suite);
  }
}

}  // namespace
