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
  write_empty_job_inputs();
  run_job();  // stops at the first program (an empty CAL_DATA.INF); the copy comes before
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

// The example job in the folder "job", made the current one, and beside it a stand-in suite whose
// templates are the built ones, but CH_SIJ00.PFM is a named pipe: the copy waits in it until the
// test writes the template. Gives the setting that names the suite.
std::string example_job_whose_copy_waits() {
  const std::string suite = stand_in_suite("suite");
  for (const auto& e : fs::directory_iterator(suite_template_dir())) {
    if (e.path().filename() != "CH_SIJ00.PFM")
      fs::create_symlink(e.path(), "suite/templates" / e.path().filename());
  }
  EXPECT_EQ(mkfifo("suite/templates/CH_SIJ00.PFM", 0600), 0);
  fs::create_directory("job");
  fs::current_path("job");
  copy_example_job();
  return suite;
}

struct WaitingRun {
  pid_t pid;
  int pipe;  // the writing end, -1 if the run ended first
};

// Starts scripts/run_job on that job and gives it once its copy waits in the pipe.
WaitingRun start_run_until_its_copy_waits(const std::string& suite) {
  const pid_t pid = start_command("/usr/bin/env", {suite, source_dir() + "/scripts/run_job", "."});
  return {pid, open_when_read("../suite/templates/CH_SIJ00.PFM", pid)};
}

// A Ctrl-C in the middle of a file of the copy: the test writes part of the template into the pipe,
// then sends SIGINT to the runner's process group, as a Ctrl-C on the terminal does.
TEST(JobRunnerCopy, AnInterruptedCopyLeavesTheJobAsItWasAndTheNextRunCompletes) {
  TempJobDir dir;
  const std::string suite = example_job_whose_copy_waits();
  const std::set<std::string> before = entries();
  const WaitingRun run = start_run_until_its_copy_waits(suite);
  ASSERT_GE(run.pipe, 0);
  EXPECT_EQ(write(run.pipe, "CH_SIJ00.PFM\r\n", 14), 14);
  kill(-run.pid, SIGINT);
  close(run.pipe);
  RunResult r = wait_for_command(run.pid);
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

// One run per job: a second run while the first waits in its copy stops at once, saying so, and
// leaves the first's copy alone (it removed it, or failed with a wrong cause); the first completes,
// and the hold goes with it.
TEST(JobRunnerCopy, ASecondRunOnAHeldJobStopsWhileTheFirstCompletes) {
  TempJobDir dir;
  const std::string suite = example_job_whose_copy_waits();
  const WaitingRun first = start_run_until_its_copy_waits(suite);
  ASSERT_GE(first.pipe, 0);
  // Bounded: a second run that waited would hang the test.
  const RunResult second = run_command(
      "/usr/bin/timeout", {"60", "/usr/bin/env", suite, source_dir() + "/scripts/run_job", "."});
  EXPECT_EQ(second.exit_code, 1);
  EXPECT_EQ(second.err, "run_job: job directory '.': another run is working in it.\n");
  const std::string bytes = read_bytes(suite_template_dir() + "/CH_SIJ00.PFM");
  EXPECT_EQ(write(first.pipe, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(first.pipe);
  RunResult r = wait_for_command(first.pid);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.err.ends_with("run_job: done.\n")) << r.err;
  EXPECT_EQ(templates_not_whole(), std::vector<std::string>{});
  r = run_job();
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

// A write that fails in the job (a full disk; here a limit of 1 KiB on the size of a file) names
// the job's file and the cause (it named the suite's template), and the job holds nothing of the
// copy.
TEST(JobRunnerCopy, AFailedWriteNamesTheJobsFile) {
  TempJobDir dir;
  const std::string suite = stand_in_suite("suite");
  write_bytes("suite/templates/CC_SYM24.PFM", std::string(4096, 'x'));
  fs::create_directory("job");
  write_empty_job_inputs("job");
  fs::current_path("job");
  const std::set<std::string> before = entries();
  const RunResult r =
      run_command("/bin/bash", {"-c", "ulimit -f 1 && trap '' XFSZ && exec /usr/bin/env \"$@\"",
                                "bash", suite, source_dir() + "/scripts/run_job", "."});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err,
            "run_job: job directory '.': the templates and tables could not be copied "
            "(CC_SYM24.PFM: File too large).\n");
  EXPECT_EQ(entries(), before);
}

}  // namespace
