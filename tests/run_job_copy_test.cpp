// scripts/run_job's copy of the templates and fixed tables a job lacks: an interrupt leaves the job
// as it was, and an empty file, which an interrupted copy left (the runner before this one could),
// is no copy of the job's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "job_dir.h"
#include "report/page_data_check.h"
#include "run_job.h"

namespace {

namespace fs = std::filesystem;

// The suite's templates that the current job lacks or holds other than the suite has them.
std::vector<std::string> templates_not_whole() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(suite_template_dir())) {
    const std::string name = e.path().filename();
    if (!exists(name) || read_bytes(name) != read_bytes(e.path())) names.push_back(name);
  }
  return names;
}

std::set<std::string> entries() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.insert(e.path().filename());
  return names;
}

TEST(JobRunnerCopy, ReplacesEmptyTemplatesAndTables) {
  TempJobDir dir;
  write_bytes("CH_SIJ00.PFM", "");
  write_bytes("cyanmo21.pfm", "");  // under another case of its name: removed, so no twin stays
  write_bytes("tibl.dat", "");
  write_bytes("notes.txt", "");  // no template: the job's own
  run_job();  // stops at the first program (no CAL_DATA.INF); the copy comes before
  EXPECT_EQ(templates_not_whole(), std::vector<std::string>{});
  EXPECT_EQ(read_bytes("TIBL.DAT"), read_bytes(source_dir() + "/examples/harbour/TIBL.DAT"));
  EXPECT_FALSE(exists("cyanmo21.pfm"));
  EXPECT_FALSE(exists("tibl.dat"));
  EXPECT_TRUE(exists("notes.txt"));
}

// Opens the named pipe `pipe` for writing once a reader has it open; -1 if the command `pid` ends
// first.
int open_when_read(const std::string& pipe, pid_t pid) {
  for (;;) {
    const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0 || errno != ENXIO || waitpid(pid, nullptr, WNOHANG) != 0) return fd;
    usleep(1000);
  }
}

// A Ctrl-C in the middle of a file of the copy: the one template of a stand-in suite is a named
// pipe, so the copy waits in it until the test has written part of the file; then the test sends
// SIGINT to the runner's process group, as a Ctrl-C on the terminal does.
TEST(JobRunnerCopy, AnInterruptedCopyLeavesTheJobAsItWasAndTheNextRunCompletes) {
  TempJobDir dir;
  const std::string suite = stand_in_suite("suite");
  ASSERT_EQ(mkfifo("suite/templates/CH_SIJ00.PFM", 0600), 0);
  fs::create_directory("job");
  fs::current_path("job");
  copy_example_job();
  const std::set<std::string> before = entries();
  const pid_t run = start_command("/usr/bin/env", {suite, source_dir() + "/scripts/run_job", "."});
  const int pipe = open_when_read("../suite/templates/CH_SIJ00.PFM", run);
  ASSERT_GE(pipe, 0);
  EXPECT_EQ(write(pipe, "CH_SIJ00.PFM\r\n", 14), 14);
  kill(-run, SIGINT);
  close(pipe);
  RunResult r = wait_for_command(run);
  EXPECT_EQ(r.exit_code, 130);
  EXPECT_EQ(r.err,
            "run_job: job directory '.': interrupted during the copy of the templates and tables; "
            "the job can be run again.\n");
  EXPECT_EQ(entries(), before);  // nothing of the runner's folder, no copy cut short
  r = run_job();
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.err.ends_with("run_job: done.\n")) << r.err;
  EXPECT_EQ(templates_not_whole(), std::vector<std::string>{});
}

}  // namespace
