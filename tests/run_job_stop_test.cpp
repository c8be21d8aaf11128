// scripts/run_job's stops before and between the programs: one line naming the job directory as
// given and the cause.
#include <gtest/gtest.h>

#include <filesystem>

#include "job_dir.h"
#include "run_job.h"

namespace {

namespace fs = std::filesystem;

struct Stop {
  const char* job;
  std::vector<std::string> env;
  const char* line;
};

const Stop kStops[] = {
    {"absent", {}, "run_job: job directory 'absent': does not exist.\n"},
    {"plain", {}, "run_job: job directory 'plain': is not a directory.\n"},
    // Root may write in a folder of mode 0555, so no such folder shows the stop when the tests run
    // as root; nobody, root included, can create anything in the top folder of /proc.
    {"/proc", {}, "run_job: job directory '/proc': cannot be written.\n"},
    {".",
     {"QW_BIN=/nowhere/bin"},
     "run_job: job directory '.': the suite is not built (no /nowhere/bin/../templates); "
     "scripts/run_example builds it.\n"},
};

TEST(JobRunnerStop, SaysInOneLineWhyTheJobCannotRun) {
  for (const Stop& c : kStops) {
    SCOPED_TRACE(c.job);
    TempJobDir dir;
    write_bytes("plain", "a file\n");
    const RunResult r = run_job(c.job, c.env);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, c.line);
    EXPECT_FALSE(exists("absent"));
  }
}

// Before each program's account the runner reads its helper's answer; a helper gone stops the job
// naming it (it was "LISTING[1]: unbound variable"). Here it answers the first listing alone.
TEST(JobRunnerStop, SaysWhenItsListingHelperHasEnded) {
  TempJobDir dir;
  const std::string suite = stand_in_suite("suite");
  const std::string helper = "suite/tools/say_written";
  fs::remove(helper);
  write_bytes(helper, "#!/bin/sh\nread line\necho\n");
  fs::permissions(helper, fs::perms::owner_all);
  fs::create_directory("job");
  const RunResult r = run_job("job", {suite});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(r.err.ends_with("run_job: job directory 'job': the listing helper " + dir.path() +
                              "/suite/bin/../tools/say_written has ended; the job stops after "
                              "doatsu_calc.\n"))
      << r.err;
}

}  // namespace
