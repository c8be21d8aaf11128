// The example job cut down to the normal case alone, run by scripts/run_job: every program runs,
// none writes a seismic page, the runner stands the normal-case failure plane in for the seismic
// one (and does not say a program wrote it), and every page-data file names only templates and
// fields that exist.
#include <gtest/gtest.h>

#include "job_dir.h"
#include "one_case_example.h"
#include "report/figure_check.h"
#include "report/page_data_check.h"

namespace {

// The normal-case lines of NEIRE.SIK: its header says one case, and the seismic blocks (from the
// seismic heading to the sheet-pile stresses, which hold both cases' values whatever the count)
// go.
std::string normal_case_neire_sik() {
  std::string text = replaced(read_job_file("NEIRE.SIK"), "\n0 1 2 1 1 ", "\n0 1 1 1 1 ");
  const std::size_t a = text.find("$ ======== 地震時 ========\n");
  const std::size_t b = text.find("$ 矢板の応力度\n");
  EXPECT_NE(a, std::string::npos);
  EXPECT_NE(b, std::string::npos);
  if (a != std::string::npos && b != std::string::npos) text.erase(a, b - a);
  return text;
}

// NEIRE.TRL with one case: the trial switch 1 and no seismic stress lines.
std::string normal_case_neire_trl() {
  std::string text = replaced(read_job_file("NEIRE.TRL"), "TRLSW,2\n", "TRLSW,1\n");
  std::string kept;
  for (const std::string& line : lines_of(text)) {
    if (line.rfind("ZSGM2,", 0) != 0) kept += line + "\n";
  }
  return kept;
}

void make_one_case_job() {
  copy_example_job();
  write_job_file("DOATSU.CAL", normal_case_doatsu_cal());
  write_job_file("HIKAE.CAL",
                 replaced(read_job_file("HIKAE.CAL"), "$  4 計算ケース (2:常時・地震時)\n2\n",
                          "$  4 計算ケース\n1\n"));
  write_job_file("NEIRE.DAT", normal_case_neire());
  write_job_file("NEIRE.SIK", normal_case_neire_sik());
  write_job_file("NEIRE.TRL", normal_case_neire_trl());
  write_job_file("GOGAN.CAL", replaced(read_job_file("GOGAN.CAL"), "\n2 0 2 1 0 1 0 0\n",
                                       "\n1 0 2 1 0 1 0 0\n"));
  write_job_file("KUIHAN.CAL", replaced(read_job_file("KUIHAN.CAL"), "\n2 0 1 0.03 50 2 24.0\n",
                                        "\n1 0 1 0.03 50 2 24.0\n"));
  write_job_file("CAL_FILE.DAT",
                 replaced(read_job_file("CAL_FILE.DAT"), "改良設計\"\n1,2\n", "改良設計\"\n1,1\n"));
}

TEST(OneCaseJob, RunsThroughWithoutSeismicPages) {
  TempJobDir dir;
  make_one_case_job();
  const RunResult r = run_command(source_dir() + "/scripts/run_job", {"."});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (const char* program : {"doatsu_calc", "doatsu_report", "hikae_calc", "hikae_report",
                              "neire_report", "gogan_calc", "gogan_report", "kuihan_calc",
                              "kuihan_report", "sekkei_report", "kekka_report", "checklist"}) {
    EXPECT_NE(r.err.find(std::string("== ") + program + "\n"), std::string::npos) << program;
  }
  EXPECT_NE(r.err.find("run_job: done."), std::string::npos) << r.err;
  // The seismic pages of the embedment, the stability of both check points and the piles go; their
  // normal-case counterparts stay.
  for (const char* seismic : {"WBRM2001.PDT", "WBRM2002.PDT", "WBRM2003.PDT", "WBRM2004.PDT",
                              "GOGN1201.PDT", "GOGN1210.PDT", "GOGN2201.PDT", "GOGN2210.PDT",
                              "KUIH2001.PDT", "KUIH2002.PDT", "KUIH2010.PDT", "KUIH2011.PDT"}) {
    EXPECT_FALSE(exists(seismic)) << seismic;
  }
  for (const char* normal : {"WBRM1001.PDT", "GOGN1101.PDT", "GOGN2110.PDT", "KUIH1011.PDT"}) {
    EXPECT_TRUE(exists(normal)) << normal;
  }
  ASSERT_TRUE(exists("JYO_TOSS.DAT"));
  EXPECT_EQ(read_bytes("JIS_TOSS.DAT"), read_bytes("JYO_TOSS.DAT"));
  // That copy is the runner's: neither program is said to have written it.
  for (const char* program : {"hikae_calc", "hikae_report"}) {
    const std::size_t at = r.err.find(std::string("run_job: ") + program + " wrote: ");
    ASSERT_NE(at, std::string::npos) << program;
    const std::string line = r.err.substr(at, r.err.find('\n', at) - at);
    EXPECT_EQ(line.find("JIS_TOSS.DAT"), std::string::npos) << line;
  }
  const PageDataCounts counts = check_page_data(TemplateSource::job_directory);
  // The example's 38 page-data files less those twelve.
  EXPECT_EQ(counts.pages, 38 - 12);
  EXPECT_GT(counts.fields, 100);
  EXPECT_GT(check_figures().figures, 10);
}

}  // namespace
