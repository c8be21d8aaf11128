// Whole runs of sekkei_report: one page per section written, each under its own heading, each a
// valid text template; a broken design input ends the run naming the record.
#include <gtest/gtest.h>

#include "formats/cal_file_fixture.h"
#include "report/catalogue.h"
#include "report/template_check.h"
#include "tests/job_dir.h"

namespace {

struct SekkeiRun {
  RunResult result;
  std::vector<std::string> page_data;
};

// Needs a live TempJobDir, since inputs and results go through the current directory. The exit
// code is left to the caller, so a failing run can be examined too.
SekkeiRun run_sekkei(const std::string& annotated) {
  write_cal_data_inf_file();
  write_job_file("T_PROGSW.DAT", "MODE\n3.0\n1.5\n");
  write_cal_file(annotated);
  SekkeiRun run;
  run.result = run_built("sekkei_report");
  run.page_data = lines_of(read_job_file("WBRM1000.PDT"));
  return run;
}

// Page k's keep, heading and placement lines of WBRM1000.PDT: the heading kept with the page's
// lines, which its template states.
std::vector<std::string> placed(int level, const std::string& heading, int k) {
  const std::string name = "SEKLST" + std::to_string(k) + ".PFM";
  // The template's second line is its line count, and the heading adds one: SEKLST0.PFM states 1,
  // so its keep line ends in 2.
  return {"$R  " + std::to_string(1 + std::stoi(lines_of(read_job_file(name)).at(1))),
          "$M" + std::to_string(level) + " " + heading, "$0  " + name};
}

// Fails on a surplus page too: with count 10, SEKLST10.PFM must not exist.
void expect_valid_pages(int count) {
  for (int k = 0; k < count; ++k) {
    const std::string name = "SEKLST" + std::to_string(k) + ".PFM";
    const std::string text = read_job_file(name);
    EXPECT_EQ(check_entry({name, text}), "") << name;
  }
  EXPECT_FALSE(exists("SEKLST" + std::to_string(count) + ".PFM"));
}

TEST(SekkeiReportRun, TwoCasesWriteElevenPages) {
  TempJobDir dir;
  const SekkeiRun run = run_sekkei(kCalFileFixture);
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  expect_valid_pages(11);
  const char* const headings[] = {"設計条件",           "形状寸法",           "設計潮位",
                                  "残留水位   (R.W.L)", "粘着基準線 (C.D.L)", "上載荷重",
                                  "水の単位体積重量",   "設計震度",           "許容応力度",
                                  "腐食しろ",           "矢板の根入れ安全率"};
  // Title and run line, three lines per page, then the figure: 2 + 11 x 3 + 1 = 36 lines.
  std::vector<std::string> expected = {"設計条件", "   0   0   0   0   0   0        TEST"};
  for (int k = 0; k < 11; ++k) {
    for (const std::string& line : placed(k == 0 ? 0 : 1, headings[k], k)) expected.push_back(line);
  }
  expected.push_back("$1                  SJOKEN.PZK");
  EXPECT_EQ(run.page_data, expected);
  // Section 0 has a marker but no text, so its page holds one empty line.
  EXPECT_EQ(read_bytes("SEKLST0.PFM"), "SEKLST0.PFM\r\n1\r\n\r\n");
  EXPECT_TRUE(exists("PFMTEMP.TMP"));
  EXPECT_EQ(lines_of(read_job_file("PFMCNT.TMP")).size(), 11u);
  const std::vector<std::string> figure = lines_of(read_job_file("SJOKEN.PZK"));
  ASSERT_GE(figure.size(), 3u);
  EXPECT_EQ(figure[0], "SJOKEN.PZK  設計条件図");
  EXPECT_EQ(figure[1], "46 65");
}

TEST(SekkeiReportRun, OneCaseSkipsTheSeismicPage) {
  TempJobDir dir;
  // Record 3 as "1,1" gives one case, which drops the seismic page; record 17 starting with 2
  // picks the other last heading.
  const SekkeiRun run =
      run_sekkei(with_record(with_record(kCalFileFixture, "R3", "1,1"), "R17", "2,1,1,0,2,1.00"));
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  expect_valid_pages(10);
  // Index of the first matching line, or the size when there is none, which is how the last check
  // states absence. Were both lines of a pair missing, size would be compared with size + 1, so
  // that check would still fail.
  const auto at = [&](const std::string& line) {
    return std::find(run.page_data.begin(), run.page_data.end(), line) - run.page_data.begin();
  };
  EXPECT_EQ(at("$0  SEKLST7.PFM"), at("$M1 許容応力度") + 1);
  EXPECT_EQ(at("$0  SEKLST8.PFM"), at("$M1 腐食しろ") + 1);
  EXPECT_EQ(at("$0  SEKLST9.PFM"), at("$M1 矢板の根入れ長 (たわみ曲線法)") + 1);
  EXPECT_EQ(at("$M1 設計震度"), static_cast<long>(run.page_data.size()));
}

TEST(SekkeiReportRun, BrokenDesignInputEndsTheRun) {
  TempJobDir dir;
  const SekkeiRun run = run_sekkei(with_record(kCalFileFixture, "R58", "21"));
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_NE(run.result.err.find(utf8("レコード58")), std::string::npos) << run.result.err;
  // The input is read before the listing is created, so a rejected record leaves no PFMTEMP.TMP.
  EXPECT_FALSE(exists("PFMTEMP.TMP"));
}

}  // namespace
