// Whole runs of gogan_report on GOGAN.SIK files written by the shared writer.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "formats/gogan_sik_fixture.h"
#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/page_fields.h"

namespace {

void write_inputs() {
  write_cal_data_inf_file("GOGAN TEST");
  write_job_file("T_PROGSW.DAT", "STD\n3.0\n1.5\n");
  write_job_file("PRT_NO.DAT", "4\n");
}

}  // namespace

TEST(GoganReportRun, OneFilePerCheckPointAndCase) {
  for (int cases : {1, 2}) {
    TempJobDir dir;
    write_inputs();
    write_sample(sample(cases));
    const std::string counter = read_bytes("PRT_NO.DAT");
    const RunResult r = run_built("gogan_report");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto first = lines_of(read_job_file("GOGN1101.PDT"));
    EXPECT_EQ(first[0], "[常  時]安定計算( -0.500m)");
    EXPECT_EQ(first[1].substr(32), "GOGAN TEST");
    EXPECT_EQ(first[2], "$M0 上部工の安定計算( -0.500m面)");
    EXPECT_EQ(lines_of(read_job_file("GOGN2101.PDT"))[0], "[常  時]安定計算( -1.000m)");
    EXPECT_EQ(exists("GOGN1201.PDT"), cases == 2);
    EXPECT_EQ(exists("GOGN2201.PDT"), cases == 2);
    if (cases == 2) {
      EXPECT_EQ(lines_of(read_job_file("GOGN2201.PDT"))[0], "[地震時]安定計算( -1.000m)");
      // Each case's factors on its own page: the seismic case requires 1.0 and 1.1.
      for (const auto& [file, fs, required, turn_required] :
           {std::tuple{"GOGN1101.PDT", "1.650", "1.200", "1.200"},
            std::tuple{"GOGN1201.PDT", "1.300", "1.000", "1.100"}}) {
        expect_fields(lines_of(read_job_file(file)), {{"$0  PG_KTTN.PFM", 0, 2, fs},
                                                      {"$0  PG_KTTN.PFM", 0, 3, required},
                                                      {"$0  PG_KTTN.PFM", 0, 9, turn_required}});
      }
    }
    EXPECT_EQ(read_bytes("PRT_NO.DAT"), counter);
    // Per check point a file per case, a summary per case and the block division.
    EXPECT_EQ(check_page_data(TemplateSource::job_and_suite).pages, 2 * (2 * cases + 1));
  }
}

// A damaged GOGAN.SIK, or more check points than the header carries, stops before any page.
TEST(GoganReportRun, RefusedBeforeAnyPage) {
  TempJobDir dir;
  write_inputs();
  const std::string good = write_sample(sample(2));
  GoganSik five = sample(1);
  five.header.intermediate_count = 5;
  const std::string cases[] = {good.substr(0, good.size() - 40), write_sample(five)};
  for (const std::string& text : cases) {
    write_bytes("GOGAN.SIK", text);
    const RunResult r = run_built("gogan_report");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("GOGAN.SIK"), std::string::npos) << r.err;
    EXPECT_FALSE(exists("GOGN1101.PDT"));
  }
}

// The whole platform's moment lines stand only for another mode word than "USR"/"usr" and a
// pile method other than 2.
TEST(GoganReportRun, MomentLinesByModeWordAndPileMethod) {
  for (const char* word : {"USR", "usr", "Usr", "STD"}) {
    for (int method : {1, 2}) {
      TempJobDir dir;
      write_inputs();
      write_job_file("T_PROGSW.DAT", std::string(word) + "\n3.0\n1.5\n");
      GoganSik sik = sample(1);
      sik.header.pile_method = method;
      write_sample(sik);
      ASSERT_EQ(run_built("gogan_report").exit_code, 0);
      const auto lines = lines_of(read_job_file("GOGN2101.PDT"));
      const bool expected = std::string(word) != "USR" && std::string(word) != "usr" && method != 2;
      EXPECT_EQ(count_line(lines, "$0  PG_SAYO4.PFM"), expected ? 1 : 0) << word << method;
      EXPECT_EQ(count_line(lines, "$0  PG_KUIG1.PFM"), expected ? 1 : 0) << word << method;
    }
  }
}
