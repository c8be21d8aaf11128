// The example job run by scripts/run_job: every template and figure that a page-data file names is
// in the job directory afterwards (the catalogue written by checklist, the outside templates
// delivered by the runner), and every field that the page data fills exists in the template placed
// last. The runner never overwrites a template that the job holds.
#include <gtest/gtest.h>

#include <filesystem>

#include "job_dir.h"
#include "page_data_check.h"
#include "textfile.h"

namespace {

namespace fs = std::filesystem;

RunResult run_job() {
  return run_command(source_dir() + "/scripts/run_job", {"."});
}

TEST(ExampleJob, PageDataNamesOnlyTemplatesAndFieldsThatExist) {
  TempJobDir dir;
  copy_example_job();
  const RunResult r = run_job();
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const PageDataCounts counts = check_page_data(TemplateSource::job_directory);
  // The page-data files of the earth-pressure and tie-member reports, with content.
  EXPECT_EQ(counts.pages, 4);
  EXPECT_GT(counts.placements, 20);
  EXPECT_GT(counts.fields, 100);
}

// Every outside template reaches the job, except where the job holds its own copy under any case
// of the name: that copy stays byte for byte.
TEST(ExampleJob, RunnerDeliversTemplatesAndKeepsTheJobsOwn) {
  TempJobDir dir;
  write_bytes("hke_titl.pfm", "HKE_TITL.PFM\r\n1\r\nour own\r\n");
  run_job();  // stops at the first program (no CAL_DATA.INF); the templates are there before
  EXPECT_EQ(read_bytes("hke_titl.pfm"), "HKE_TITL.PFM\r\n1\r\nour own\r\n");
  EXPECT_FALSE(exists("HKE_TITL.PFM"));
  int delivered = 0;
  for (const auto& entry : fs::directory_iterator(suite_template_dir())) {
    const std::string name = entry.path().filename();
    if (name == "HKE_TITL.PFM") continue;
    ++delivered;
    EXPECT_EQ(read_bytes(name), read_bytes(entry.path())) << name;
  }
  EXPECT_GT(delivered, 0);
}

}  // namespace
