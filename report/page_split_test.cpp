// Pages cut from PFMTEMP.TMP: numbered by position, each with its own name and line count.
#include "page_split.h"

#include <gtest/gtest.h>

#include "tests/job_dir.h"

namespace {

TEST(PageSplit, PagesAreNumberedByPositionWithTheirCounts) {
  TempJobDir dir;
  write_job_file("PFMTEMP.TMP", "@-00\n\n@-07\n  a\n  b\n@-10\n@-03\nlast\n");
  EXPECT_EQ(split_pages("SEKLST", MarkerSections::parsed),
            (std::vector<ListPage>{{0, 1}, {7, 2}, {10, 0}, {3, 1}}));
  EXPECT_EQ(read_job_file("PFMCNT.TMP"), "1\n2\n0\n1\n");
  EXPECT_EQ(read_job_file("SEKLST0.PFM"), "SEKLST0.PFM\n1\n\n");
  EXPECT_EQ(read_job_file("SEKLST1.PFM"), "SEKLST1.PFM\n2\n  a\n  b\n");
  EXPECT_EQ(read_job_file("SEKLST2.PFM"), "SEKLST2.PFM\n0\n");
  EXPECT_EQ(read_job_file("SEKLST3.PFM"), "SEKLST3.PFM\n1\nlast\n");
  EXPECT_FALSE(exists("SEKLST4.PFM"));
  EXPECT_TRUE(exists("PFMTEMP.TMP"));
  EXPECT_EQ(read_bytes("SEKLST1.PFM"), "SEKLST1.PFM\r\n2\r\n  a\r\n  b\r\n");
}

// A value printed into a page's text as a negative zero shows as a zero; other minus signs stay.
TEST(PageSplit, PagesPrintNoNegativeZero) {
  TempJobDir dir;
  write_job_file("PFMTEMP.TMP", "@-01\nL.W.L.  -0.00 m  -0.50 (-0) SP-0 1-0\n");
  split_pages("CHKLST", MarkerSections::none);
  EXPECT_EQ(read_job_file("CHKLST0.PFM"), "CHKLST0.PFM\n1\nL.W.L.   0.00 m  -0.50 (0) SP-0 1-0\n");
}

TEST(PageSplit, ManyMarkersWithoutSections) {
  TempJobDir dir;
  std::string temp;
  for (int k = 0; k < 25; ++k)
    temp += "@-7-" + std::to_string(k) + "\nline " + std::to_string(k) + "\n";
  write_job_file("PFMTEMP.TMP", temp);
  EXPECT_EQ(split_pages("CHKLST", MarkerSections::none), std::vector<ListPage>(25, {0, 1}));
  EXPECT_EQ(lines_of(read_job_file("PFMCNT.TMP")).size(), 25u);
  EXPECT_EQ(read_job_file("CHKLST24.PFM"), "CHKLST24.PFM\n1\nline 24\n");
}

// Lines before the first marker belong to no page: they shift nothing.
TEST(PageSplit, LinesBeforeTheFirstMarkerAreDropped) {
  TempJobDir dir;
  write_job_file("PFMTEMP.TMP", "stray\nstray too\n@-1\nA\n@-2\nB\nC\n");
  EXPECT_EQ(split_pages("CHKLST", MarkerSections::none).size(), 2u);
  EXPECT_EQ(read_job_file("PFMCNT.TMP"), "1\n2\n");
  EXPECT_EQ(read_job_file("CHKLST0.PFM"), "CHKLST0.PFM\n1\nA\n");
  EXPECT_EQ(read_job_file("CHKLST1.PFM"), "CHKLST1.PFM\n2\nB\nC\n");
}

TEST(PageSplit, NoMarkerNoPage) {
  TempJobDir dir;
  write_job_file("PFMTEMP.TMP", "text\n");
  EXPECT_TRUE(split_pages("SEKLST", MarkerSections::parsed).empty());
  EXPECT_EQ(read_job_file("PFMCNT.TMP"), "");
}

}  // namespace
