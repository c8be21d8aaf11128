// scripts/run_job's stops before and between the programs: one line naming the job directory as
// given and the cause.
#include <gtest/gtest.h>
#include <unistd.h>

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
    {"/proc",
     {},
     "run_job: job directory '/proc': is not a job: it lacks CAL_DATA.INF, T_PROGSW.DAT, "
     "DOATSU.CAL, HIKAE.CAL, GOGAN.CAL, KUIHAN.CAL, CAL_FILE.DAT, NEIRE.DAT, NEIRE.SIK, "
     "NEIRE.TRL.\n"},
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

// A job in a folder of mode 0555. Root may write in it: run as root, the runner is started without
// the capability that lets it.
TEST(JobRunnerStop, SaysWhenTheJobCannotBeWritten) {
  TempJobDir dir;
  fs::create_directory("job");
  write_empty_job_inputs("job");
  fs::permissions("job", fs::perms::owner_read | fs::perms::owner_exec);
  const std::string runner = source_dir() + "/scripts/run_job";
  const RunResult r = geteuid() == 0 ? run_command("/usr/bin/setpriv",
                                                   {"--bounding-set=-dac_override", runner, "job"})
                                     : run_command(runner, {"job"});
  fs::permissions("job", fs::perms::owner_all);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "run_job: job directory 'job': cannot be written.\n");
}

// An empty DIR (a JOB left unset in run_job "$JOB") is no path: refused like a missing one, before
// anything is touched (the run went into the current folder).
TEST(JobRunnerStop, RefusesAnEmptyJobDirectory) {
  TempJobDir dir;
  const RunResult r = run_job("");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err, "usage: scripts/run_job DIR   (DIR: a job directory)\n");
  EXPECT_TRUE(fs::is_empty("."));
}

// A folder under the name of a file the job must hold or the runner would deliver (a template's
// was kept as the job's own, and the run said done) stops the run before the copy.
TEST(JobRunnerStop, SaysWhichFolderStandsWhereAFileShould) {
  // The folder and the file it stands for: a template the job lacks, a table, an input.
  const std::pair<std::string, std::string> kFolders[] = {
      {"CC_SYM24.PFM", "CC_SYM24.PFM"}, {"hroks.dat", "HROKS.DAT"}, {"DOATSU.CAL", "DOATSU.CAL"}};
  for (const auto& [folder, file] : kFolders) {
    SCOPED_TRACE(folder);
    TempJobDir dir;
    copy_example_job();
    fs::remove(file);
    fs::create_directory(folder);
    const RunResult r = run_job();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "run_job: job directory '.': " + folder + " is a folder, not a file.\n");
    EXPECT_FALSE(exists("CH_SIJ00.PFM"));
  }
}

// After a one-case tie-member run the runner copies JYO_TOSS.DAT to JIS_TOSS.DAT: a folder under
// that name took the copy in (and the run went on), and a failed copy did not say why. The programs
// before the copy stand in as scripts that write nothing; the disk is full at 1 KiB a file
// (a limit on the size of a file).
TEST(JobRunnerStop, TheFailurePlanesCopyNamesAFolderInItsPlaceAndTheCause) {
  struct Case {
    bool folder;
    const char* line;
  };
  for (const Case& c :
       {Case{true, "run_job: job directory '.': JIS_TOSS.DAT is a folder, not a file.\n"},
        Case{false,
             "run_job: job directory '.': JYO_TOSS.DAT could not be copied to JIS_TOSS.DAT "
             "(File too large).\n"}}) {
    SCOPED_TRACE(c.line);
    TempJobDir dir;
    copy_example_job();
    const std::string suite = stand_in_suite("suite");
    for (const char* program : {"doatsu_calc", "doatsu_report", "hikae_calc"}) {
      const std::string stand_in = std::string("suite/bin/") + program;
      fs::remove(stand_in);
      write_bytes(stand_in, "#!/bin/sh\n");
      fs::permissions(stand_in, fs::perms::owner_all);
    }
    write_bytes("JYO_TOSS.DAT", std::string(4096, '1'));
    if (c.folder) fs::create_directory("JIS_TOSS.DAT");
    const std::string full_disk = c.folder ? "" : "ulimit -f 1 && trap '' XFSZ && ";
    const RunResult r =
        run_command("/bin/bash", {"-c", full_disk + "exec /usr/bin/env \"$@\"", "bash", suite,
                                  source_dir() + "/scripts/run_job", "."});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.err.ends_with(c.line)) << r.err;
    EXPECT_FALSE(exists(".run_job-JIS_TOSS.DAT"));
    if (c.folder) {
      EXPECT_TRUE(fs::is_empty("JIS_TOSS.DAT"));
    } else {
      EXPECT_FALSE(exists("JIS_TOSS.DAT"));
    }
  }
}

// Before each program's account the runner reads its helper's answer; a helper gone stops the job
// naming it (it was "LISTING[1]: unbound variable"). Here it answers the first listing alone.
TEST(JobRunnerStop, SaysWhenItsListingHelperHasEnded) {
  TempJobDir dir;
  const std::string suite = stand_in_suite("suite");
  const std::string helper = "suite/tools/say_written";
  fs::remove(helper);
  write_bytes(helper, "#!/bin/sh\necho\nread line\necho\n");  // holds the job, lists once
  fs::permissions(helper, fs::perms::owner_all);
  fs::create_directory("job");
  write_empty_job_inputs("job");
  const RunResult r = run_job("job", {suite});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(r.err.ends_with("run_job: job directory 'job': the listing helper " + dir.path() +
                              "/suite/bin/../tools/say_written has ended; the job stops after "
                              "doatsu_calc.\n"))
      << r.err;
}

// A folder that lacks a job's inputs (an empty one, a mistyped path) got the templates and tables
// before the first program stopped: now it is refused, naming what it lacks, and stays as it was.
// The inputs count under any case of their names.
TEST(JobRunnerStop, RefusesAFolderThatHoldsNoJob) {
  struct Case {
    bool job;  // the example job in place of a note
    const char* line;
  };
  for (const Case& c :
       {Case{false,
             "run_job: job directory '.': is not a job: it lacks CAL_DATA.INF, T_PROGSW.DAT, "
             "DOATSU.CAL, HIKAE.CAL, GOGAN.CAL, KUIHAN.CAL, CAL_FILE.DAT, NEIRE.DAT, NEIRE.SIK, "
             "NEIRE.TRL.\n"},
        Case{true, "run_job: job directory '.': is not a job: it lacks NEIRE.TRL.\n"}}) {
    SCOPED_TRACE(c.line);
    TempJobDir dir;
    if (c.job) {
      copy_example_job();
      fs::rename("DOATSU.CAL", "doatsu.cal");
      fs::rename("NEIRE.SIK", "Neire.sik");
      fs::remove("NEIRE.TRL");
    } else {
      write_bytes("note.txt", "berth 4: to do\n");
    }
    const auto before = job_files();
    const RunResult r = run_job();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, c.line);
    EXPECT_EQ(job_files(), before);
  }
}

// A program that a signal ended: the runner says which and why in its own line, and the shell's
// line ("run_job: line N: PID Killed ...") is not shown. Killed outright (a stand-in that kills
// itself), and the real doatsu_calc under a limit of 2 KiB on the size of a file, with the signal
// at its default as in a shell where `ulimit -f` was set.
TEST(JobRunnerStop, SaysWhichProgramASignalEndedAndWhy) {
  struct Case {
    bool killed;
    const char* line;
  };
  for (const Case& c :
       {Case{true,
             "run_job: doatsu_calc was killed by signal 9 (kill -9, or the system short of "
             "memory); the job stops here.\n"},
        Case{false,
             "run_job: doatsu_calc was killed by signal 25 (file size limit exceeded); the job "
             "stops here.\n"}}) {
    SCOPED_TRACE(c.line);
    TempJobDir dir;
    copy_example_job();
    const std::string limit = c.killed ? "" : "ulimit -f 2 && ";
    std::vector<std::string> args = {"-c", limit + "exec /usr/bin/env \"$@\"", "bash"};
    if (c.killed) {
      args.push_back(stand_in_suite("suite"));
      fs::remove("suite/bin/doatsu_calc");
      write_bytes("suite/bin/doatsu_calc", "#!/bin/sh\nkill -9 $$\n");
      fs::permissions("suite/bin/doatsu_calc", fs::perms::owner_all);
    }
    args.push_back(source_dir() + "/scripts/run_job");
    args.push_back(".");
    const RunResult r = run_command("/bin/bash", args);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.err.ends_with(c.line)) << r.err;
    EXPECT_EQ(r.err.find(": line "), std::string::npos) << r.err;
  }
}

}  // namespace
