// The check chapters on the KUIHAN.SIK that kuihan_calc writes: the stress, bearing and
// negative-friction files, and every template, figure and field they name.
#include <gtest/gtest.h>

#include <filesystem>

#include "job_dir.h"
#include "page_data_check.h"
#include "test_kuihan_cal.h"
#include "textfile.h"

namespace {

bool has_line(const std::string& file, const std::string& line) {
  for (const std::string& l : lines_of(read_job_file(file))) {
    if (l == line) return true;
  }
  return false;
}

TEST(CheckChaptersRun, PagesOfTheCalculatedJob) {
  TempJobDir dir;
  write_pile_job(small_kuihan_cal());
  write_job_file("PRT_NO.DAT", "7\n");
  RunResult r = run_built("kuihan_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  r = run_built("kuihan_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (const char* name : {"KUIH3000.PDT", "KUIH4000.PDT"}) EXPECT_TRUE(exists(name)) << name;
  EXPECT_TRUE(has_line("KUIH3000.PDT", "$0  CW_KORK1.PFM"));
  EXPECT_TRUE(has_line("KUIH4000.PDT", "$M2 地震時"));
  // The pile reaction files are checked with their own pages.
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("KUIH") && name[4] < '3') std::filesystem::remove(entry.path());
  }
  forget_file_names();
  const PageDataCounts checked = check_page_data(TemplateSource::job_and_suite);
  EXPECT_GT(checked.fields, 0);
}

}  // namespace
