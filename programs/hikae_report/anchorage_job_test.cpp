// The anchored-wall test job (tests/jobs/anchorage): hikae_calc runs on the example's inputs with
// structure type 2 in a temporary copy, the blocks of the outside anchorage calculation are
// appended to its HIKAE.SIK, and hikae_report writes the anchorage and tie-length files.
#include <gtest/gtest.h>

#include "common/textfile.h"
#include "page_testing.h"
#include "report/figure_check.h"
#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/test_hikae_cal.h"

namespace {

std::string job_file(const std::string& name) {
  return read_bytes(source_dir() + "/tests/jobs/anchorage/" + name);
}

struct JobCase {
  const char* name;
  const char* method;                  // HIKAE.CAL item 36
  const char* form;                    // item 55: the height of the tie above the ground
  std::vector<const char*> anchorage;  // appended block files, before the cases
  std::vector<std::string> lines;      // in WBRM3030.PDT
};

RunResult run_job_case(const JobCase& c) {
  copy_example_job();
  keep_only_inputs({"HIKAE.CAL"});  // an anchored wall: HIKAE.CAL alone says so
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[1] = "2";
  cal.items[36] = c.method;
  cal.items[50] = "10.0";  // N; the blocks' k is 2.0 (Chang) and 0.05 (港研)
  cal.items[55] = c.form;
  write_job_file("HIKAE.CAL", cal.text());
  const RunResult calc = run_built("hikae_calc");
  if (calc.exit_code != 0) return calc;
  std::string sik = read_bytes("HIKAE.SIK");
  for (const char* f : c.anchorage) sik += job_file(f);
  write_bytes("HIKAE.SIK", sik + job_file("CASES.SIK"));
  write_bytes("PRT_NO.DAT", job_file("PRT_NO.DAT"));
  return run_built("hikae_report");
}

TEST(AnchorageJob, EveryMethodAndForm) {
  const JobCase cases[] = {
      {"Chang, tie at the ground",
       "0",
       "0.0",
       {"CHANG.SIK"},
       {"$0  CYANMO1.PFM", "$0                  FHKE.PZK", "$R  35"}},
      {"Chang, tie above the ground",
       "0",
       "1.5",
       {"CHANG.SIK"},
       {"$0  CYANMO3.PFM     CYANMO3.PZK", "$R  48", "$R  30"}},
      {"Chang, before corrosion only", "0", "0.0", {"CHANG_BEFORE.SIK"}, {"$R  9", "99  腐食前"}},
      {"Chang, steel pipe pile", "0", "0.0", {"CHANG_PIPE.SIK"}, {"99  鋼管杭", "98  (3)"}},
      {"Chang, PC sheet pile", "0", "0.0", {"CHANG_PC.SIK"}, {"$0  CYANMO7.PFM", "$R  39"}},
      {"Chang, PC sheet pile per metre",
       "0",
       "0.0",
       {"CHANG_PC_METRE.SIK"},
       {"99  /m", "$R  35", "98  (3)"}},
      {"港研 C-type, summary",
       "1",
       "0.0",
       {"KOKEN.SIK"},
       {"99  控え工（港研方式 Ｃ型地盤）の検討", "$0  HKKKNMO3.PFM", "99  0.28846"}},
      {"港研 S-type, detailed",
       "2",
       "1.5",
       {"KOKEN.SIK", "KOKEN_DETAIL.SIK", "KOKEN_DETAIL.SIK"},
       {"99  控え工（港研方式 Ｓ型地盤）の検討", "$1  KOKEN.PFM", "$0  K_HENI3.PFM"}},
  };
  for (const JobCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempJobDir dir;
    const RunResult r = run_job_case(c);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::string> anchorage = lines_of(read_job_file("WBRM3030.PDT"));
    for (const std::string& line : c.lines) EXPECT_TRUE(has_line(anchorage, line)) << line;
    for (const char* file : {"WBRM3040.PDT", "WBRM3050.PDT", "WBRM3060.PDT", "KHKSKC.PZK"})
      EXPECT_TRUE(exists(file)) << file;
    EXPECT_EQ(read_bytes("PRT_NO.DAT"), job_file("PRT_NO.DAT"));
    // The tie lengths of the decision are the job's V1 to V4.
    EXPECT_EQ(starting(lines_of(read_job_file("WBRM3060.PDT")), "0"),
              (std::vector<std::string>{"00    14.675", "01    15.875", "02   ＜ ", "03    15.875",
                                        "04    16.000"}));
    check_page_data(TemplateSource::job_and_suite);
    EXPECT_GE(check_figures().figures, 1);  // the lateral-constant chart, the corroded section
  }
}

// One case: hikae_calc on a normal-case NEIRE.DAT, the normal case's blocks appended; no seismic
// file, the decision alone on TAI_LEN2.
TEST(AnchorageJob, OneCase) {
  TempJobDir dir;
  copy_example_job();
  keep_only_inputs({"HIKAE.CAL"});
  write_bytes("NEIRE.DAT", job_file("one_case/NEIRE.DAT"));
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[1] = "2";
  cal.items[4] = "1";
  cal.items[36] = "0";
  cal.items[50] = "10.0";
  write_job_file("HIKAE.CAL", cal.text());
  ASSERT_EQ(run_built("hikae_calc").exit_code, 0);
  write_bytes("HIKAE.SIK",
              read_bytes("HIKAE.SIK") + job_file("CHANG.SIK") + job_file("one_case/CASES.SIK"));
  const RunResult r = run_built("hikae_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(exists("WBRM3050.PDT"));
  EXPECT_EQ(
      lines_of(read_job_file("WBRM3060.PDT")),
      (std::vector<std::string>{"タイ材長さの決定", lines_of(read_job_file("WBRM3040.PDT"))[1],
                                "$1  TAI_LEN2.PFM", "03    14.675", "04    15.000"}));
  const std::vector<std::string> anchorage = lines_of(read_job_file("WBRM3030.PDT"));
  for (const char* seismic : {"$0  CYANMO22.PFM", "$0  CYANMO52.PFM", "$0  CYANY022.PFM"})
    EXPECT_FALSE(has_line(anchorage, seismic)) << seismic;
  check_page_data(TemplateSource::job_and_suite);
  check_figures();
}

// The design point of the lateral-constant chart (the end of its level line) stands where the
// log-log mapping puts N = 10 and k = 2.0: X = 500 + 1250, Y = 2700 - 1250 (log 2 + 1).
TEST(AnchorageJob, ChartPointOfTheJob) {
  TempJobDir dir;
  ASSERT_EQ(run_job_case({"Chang", "0", "0.0", {"CHANG.SIK"}, {}}).exit_code, 0);
  EXPECT_NE(read_job_file("KHKSKC.PZK").find("L  500 1073 1750 1073 0 3\n"), std::string::npos);
}

}  // namespace
