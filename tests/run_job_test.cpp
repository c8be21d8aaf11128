// scripts/run_job on a job that fails part way: it says what each program wrote, stops at the first
// program that fails and names it, and a job's own template under another case of its name stays.
// A job is found by its path whatever that looks like, and the suite through a link to the runner.
#include "run_job.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "job_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(JobRunner, KeepsTheJobsOwnTemplateAndStopsAtTheFailingProgram) {
  TempJobDir dir;
  copy_example_job();
  write_bytes("Hke_Titl.pfm", "HKE_TITL.PFM\r\n1\r\nour own\r\n");
  write_bytes("GOGAN.CAL", "");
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

// The names of the regular files in `folder`.
std::set<std::string> files_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.is_regular_file()) names.insert(e.path().filename());
  }
  return names;
}

// The example job in the folder `name` of the current directory.
void make_example_job_in(const std::string& name) {
  fs::create_directory(name);
  fs::current_path(name);
  copy_example_job();
  fs::current_path("..");
}

// "-" is no previous directory (it was: the templates went into the suite's own folder) and "-job"
// no option of cd.
TEST(JobRunner, RunsInAJobNamedLikeAnOption) {
  for (const std::string name : {"-", "-job"}) {
    SCOPED_TRACE(name);
    TempJobDir dir;
    make_example_job_in(name);
    const std::set<std::string> suite = files_in(source_dir());
    const RunResult r = run_job(name);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(r.err.ends_with("run_job: done.\n")) << r.err;
    EXPECT_TRUE(exists(name + "/CHECKLST.PDT"));
    EXPECT_TRUE(exists(name + "/CH_SIJ00.PFM"));
    EXPECT_EQ(files_in("."), std::set<std::string>{});
    EXPECT_EQ(files_in(source_dir()), suite);
  }
}

// Reached through a link (one on PATH, say), the runner finds the suite from the file the link
// names. The tests name the build (QW_BIN), so the fixed table the job lacks, which comes from the
// suite's example, shows where the runner looked.
TEST(JobRunner, RunsThroughALinkToIt) {
  TempJobDir dir;
  make_example_job_in("job");
  std::remove("job/TIBL.DAT");
  fs::create_directory("links");
  fs::create_symlink(fs::absolute(source_dir() + "/scripts/run_job"), "links/run_job");
  const RunResult r = run_command(dir.path() + "/links/run_job", {"job"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.err.ends_with("run_job: done.\n")) << r.err;
  EXPECT_EQ(read_bytes("job/TIBL.DAT"), read_bytes(source_dir() + "/examples/harbour/TIBL.DAT"));
}

// scripts/run_example copies the example into the folder it is given: one that holds anything is
// refused before the build and stays as it was (it replaced the user's edited DOATSU.CAL).
TEST(ExampleRunner, RefusesAFolderThatHoldsFiles) {
  TempJobDir dir;
  fs::create_directory("job");
  write_bytes("job/DOATSU.CAL", "our own\r\n");
  const RunResult r = run_command(source_dir() + "/scripts/run_example", {"job"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(
      r.err,
      "run_example: 'job' is not empty; give a new or empty folder for the example's copy.\n");
  EXPECT_EQ(files_in("job"), std::set<std::string>{"DOATSU.CAL"});
  EXPECT_EQ(read_bytes("job/DOATSU.CAL"), "our own\r\n");
}

// A DIR that starts with '-' is a folder's name, not an option of the commands that copy into it
// and list it.
TEST(ExampleRunner, TakesAFolderNamedLikeAnOption) {
  TempJobDir dir;
  const RunResult r = run_command(source_dir() + "/scripts/run_example", {"-job"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.err.ends_with("run_job: done.\n")) << r.err;
  EXPECT_NE(r.out.find("Job directory: -job\n"), std::string::npos) << r.out;
  EXPECT_TRUE(exists("-job/WBRM0000.PDT"));
  EXPECT_FALSE(exists("-job/README.md"));
}

}  // namespace
