// scripts/run_job on a job that fails part way: it says what each program wrote, stops at the first
// program that fails and names it, and a job's own template under another case of its name stays.
#include "run_job.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "job_dir.h"

namespace {

TEST(JobRunner, KeepsTheJobsOwnTemplateAndStopsAtTheFailingProgram) {
  TempJobDir dir;
  copy_example_job();
  write_bytes("Hke_Titl.pfm", "HKE_TITL.PFM\r\n1\r\nour own\r\n");
  std::remove("GOGAN.CAL");
  const RunResult r = run_job();
  EXPECT_EQ(r.exit_code, 1);
  const std::size_t failed =
      r.err.find("run_job: gogan_calc failed (exit code 1); the job stops here.\n");
  ASSERT_NE(failed, std::string::npos) << r.err;
  EXPECT_NE(r.err.rfind("\nrun_job: gogan_calc wrote: ", failed), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("== neire_report\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("== gogan_report"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("run_job: done."), std::string::npos) << r.err;
  EXPECT_EQ(read_bytes("Hke_Titl.pfm"), "HKE_TITL.PFM\r\n1\r\nour own\r\n");
  EXPECT_FALSE(exists("HKE_TITL.PFM"));
  // hikae_calc's outputs (the run stamp in CAL_DATA.INF is a change of a file the job held).
  EXPECT_NE(r.err.find("run_job: hikae_calc wrote: CAL_DATA.INF HIKAE.SIK HIKAE.TRL JIS_TOSS.DAT "
                       "JYO_TOSS.DAT YIT_HAN.DAT (and 0 templates and figures)\n"),
            std::string::npos)
      << r.err;
}

}  // namespace
