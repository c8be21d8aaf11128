// The check chapters on the KUIHAN.SIK that kuihan_calc writes: the stress, bearing,
// negative-friction and joint files in both joint forms, and every template, figure, field and
// "$R" count they hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "job_dir.h"
#include "page_data_check.h"
#include "test_kuihan_cal.h"
#include "textfile.h"

namespace {

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// kuihan_calc and kuihan_report on `cal` (with `kajyuu` for KAJYUU.DAT when given); the pile
// reaction files are checked with their own pages, so only the check chapters stay.
void run_chain(const TestKuihanCal& cal, const std::string& kajyuu = "") {
  write_pile_job(cal);
  if (!kajyuu.empty()) write_job_file("KAJYUU.DAT", kajyuu);
  write_job_file("PRT_NO.DAT", "7\n");
  RunResult r = run_built("kuihan_calc");
  ASSERT_EQ(r.exit_code, 0) << utf8(r.err);
  r = run_built("kuihan_report");
  ASSERT_EQ(r.exit_code, 0) << utf8(r.err);
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("KUIH") && name[4] < '3') std::filesystem::remove(entry.path());
  }
  forget_file_names();
  const PageDataCounts checked = check_page_data(TemplateSource::job_and_suite);
  EXPECT_EQ(checked.pages, 4);
}

TEST(CheckChaptersRun, AllowableStressJoint) {
  TempJobDir dir;
  run_chain(small_kuihan_cal());
  EXPECT_TRUE(has(lines_of(read_job_file("KUIH3000.PDT")), "$0  CW_KORK1.PFM"));
  EXPECT_TRUE(has(lines_of(read_job_file("KUIH4000.PDT")), "$M2 地震時"));
  EXPECT_TRUE(exists("KUIH5000.PDT"));  // the flagged clay layer
  const std::vector<std::string> joint = lines_of(read_job_file("KUIH6000.PDT"));
  EXPECT_TRUE(has(joint, "$1  CW_KFK00.PFM"));
  EXPECT_EQ(joint.back(), "$E");
  EXPECT_TRUE(exists("KFK_ZU.PZK"));
  EXPECT_FALSE(exists("GKT_ZU.PZK"));
}

TEST(CheckChaptersRun, LimitStateJoint) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("8") = "2 0 2 0.0 50 0 24.0";
  cal.add_limit_state_block();
  // The two totals, then the ten load components of both cases.
  std::string kajyuu = "$\n2\n$\n0  0\n1  0\n$\n22\n$\n";
  kajyuu += "0  1000.0  200.0  3000.0  400.0\n1  1000.0  350.0  3000.0  700.0\n";
  for (int j = 2; j < 22; ++j) kajyuu += format("%d  100.0  20.0  300.0  40.0\n", j % 2);
  run_chain(cal, kajyuu);
  const std::vector<std::string> joint = lines_of(read_job_file("KUIH6000.PDT"));
  EXPECT_TRUE(has(joint, "$1  CW_GKT00.PFM    CW_GKT00.PZK"));
  EXPECT_EQ(joint.back(), "$E");
  EXPECT_TRUE(exists("GKT_ZU.PZK"));
  EXPECT_FALSE(exists("KFK_ZU.PZK"));
}

}  // namespace
