// A program killed while it writes, or stopped by a full disk, leaves every file of the job as it
// was before or whole (as the example run has it), and no scratch file that a clean run removes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "example_run.h"
#include "file_size_limit.h"
#include "job_dir.h"
#include "run_job.h"

namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// The files of `after` that are neither as in `before` nor as the example run wrote them.
std::vector<std::string> cut_files(const Files& before, const Files& after) {
  std::vector<std::string> cut;
  for (const auto& [name, bytes] : after) {
    const auto old = before.find(name);
    if (old != before.end() && old->second == bytes) continue;
    const fs::path whole = fs::path(example_run().job) / name;
    if (!fs::is_regular_file(whole) || read_bytes(whole) != bytes) cut.push_back(name);
  }
  return cut;
}

std::vector<std::string> temporaries() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) {
    if (e.path().filename().string().starts_with(".qw-writing-")) names.push_back(e.path());
  }
  return names;
}

// Waits until the temporary file of `file` holds some of its bytes: the program now waits there
// (QW_TEST_HOLD_WRITING) with the file half written.
bool half_written(pid_t pid, const std::string& file) {
  for (int i = 0; i < 20000; ++i) {
    for (const std::string& name : temporaries()) {
      if (name.ends_with("-" + file) && fs::file_size(name) > 0) return true;
    }
    if (waitpid(pid, nullptr, WNOHANG) != 0) return false;
    usleep(1000);
  }
  return false;
}

// The example's inputs, or the example run's job when the program needs what earlier ones wrote.
void start_job(bool after_the_job) {
  if (after_the_job) {
    copy_example_run();
  } else {
    copy_example_job();
  }
}

struct Kill {
  const char* program;
  bool after_the_job;  // starts from the example run's job, else from the example's inputs
  const char* file;
  int signal;
};

const Kill kKills[] = {
    {"doatsu_calc", false, "CAL_DATA.INF", SIGTERM},  // the user's title and note
    {"doatsu_report", true, "WBRM1001.PDT", SIGINT},
    {"kuihan_report", true, "KUIH1010.PDT", SIGKILL},
    {"sekkei_report", true, "PFMTEMP.TMP", SIGTERM},
};

TEST(InterruptedWrite, AKillLeavesEveryFileAsItWasOrWhole) {
  for (const Kill& k : kKills) {
    SCOPED_TRACE(k.file);
    TempJobDir dir;
    start_job(k.after_the_job);
    if (k.after_the_job) write_bytes(k.file, "before");
    const Files before = job_files();
    pid_t pid = 0;
    {
      ScopedEnv hold("QW_TEST_HOLD_WRITING", k.file);
      pid = start_command(bin_dir() + "/" + k.program, {});
    }
    if (!half_written(pid, k.file)) {
      kill(pid, SIGKILL);  // never left waiting
      FAIL() << "no half-written " << k.file << ": " << wait_for_command(pid).err;
    }
    kill(pid, k.signal);
    const RunResult r = wait_for_command(pid);
    EXPECT_NE(r.exit_code, 0);
    EXPECT_EQ(read_bytes(k.file), before.at(k.file));
    Files after = job_files();
    EXPECT_EQ(temporaries().size(), 1u);
    for (const std::string& name : temporaries()) after.erase(fs::path(name).filename());
    EXPECT_EQ(cut_files(before, after), std::vector<std::string>{});

    // The next run removes what the killed one left.
    const RunResult again = run_built(k.program);
    EXPECT_EQ(again.exit_code, 0) << again.err;
    EXPECT_EQ(temporaries(), std::vector<std::string>{});
  }
}

struct FullDisk {
  const char* program;
  bool after_the_job;
  const char* file;  // the first file too long for the disk
};

const FullDisk kFullDisks[] = {
    {"doatsu_calc", false, "DOATSU.SIK"},
    {"kuihan_report", true, "ZM_MT000.PZK"},
};

TEST(InterruptedWrite, AFullDiskLeavesNoCutFileAndNoScratchFile) {
  for (const FullDisk& d : kFullDisks) {
    SCOPED_TRACE(d.file);
    TempJobDir dir;
    start_job(d.after_the_job);
    write_bytes(d.file, "before");
    const Files before = job_files();
    RunResult r;
    {
      FileSizeLimit disk(8192);
      r = run_built(d.program);
    }
    EXPECT_EQ(r.exit_code, 1);
    // The stop names the cause the system gave as well as the file.
    EXPECT_NE(r.err.find(utf8(std::string("(ERROR)-ファイル(") + d.file +
                              ")に書き込めません. (File too large)")),
              std::string::npos)
        << r.err;
    EXPECT_EQ(read_bytes(d.file), "before");
    EXPECT_EQ(temporaries(), std::vector<std::string>{});
    EXPECT_EQ(cut_files(before, job_files()), std::vector<std::string>{});
    for (const char* scratch : {"ETC0.TMP", "ETC1.TMP", "KAJYU0.TMP", "KAJYU1.TMP", "SHINDO.TMP"}) {
      EXPECT_EQ(exists(scratch), before.contains(scratch)) << scratch;
    }
  }
}

// A small file system at `folder` while the object lives (tmpfs `options`: its size, its count of
// entries), where the machine lets the tests mount one (as root).
class SmallDisk {
 public:
  SmallDisk(const std::string& folder, const std::string& options) : folder_(folder) {
    fs::create_directory(folder);
    mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// A disk that fills up during the scratch files (40k) or at DOATSU.SIK (64k): wherever it fills,
// what the run leaves is as before or whole.
TEST(InterruptedWrite, AFullFileSystemLeavesNoCutFileAndNoScratchFile) {
  for (const char* size : {"40k", "64k"}) {
    SCOPED_TRACE(size);
    TempJobDir dir;
    SmallDisk disk("disk", std::string("size=") + size);
    if (!disk.mounted()) {
      GTEST_SKIP() << "no file system can be mounted here; the file size limit stands for it";
    }
    fs::current_path("disk");
    for (const char* input : {"CAL_DATA.INF", "DOATSU.CAL"}) {
      fs::copy(source_dir() + "/examples/harbour/" + input, input);
    }
    const Files before = job_files();
    const RunResult r = run_built("doatsu_calc");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(utf8("に書き込めません. (No space left on device)")), std::string::npos)
        << r.err;
    EXPECT_EQ(temporaries(), std::vector<std::string>{});
    EXPECT_EQ(cut_files(before, job_files()), std::vector<std::string>{});
    for (const char* scratch : {"ETC0.TMP", "ETC1.TMP", "KAJYU0.TMP", "KAJYU1.TMP", "SHINDO.TMP"}) {
      EXPECT_FALSE(exists(scratch)) << scratch;
    }
    fs::current_path("..");
  }
}

// A file system without room for the runner's copy folder (a full disk where a new folder takes a
// block of its own) was said to be a job that cannot be written: the stop names the cause.
TEST(InterruptedWrite, AFullFileSystemStopsTheCopyNamingTheCause) {
  TempJobDir dir;
  // An inode for the folder and each of the job's inputs, none more.
  SmallDisk disk("job", "size=1m,nr_inodes=11");
  if (!disk.mounted()) GTEST_SKIP() << "no file system can be mounted here";
  write_empty_job_inputs("job");
  fs::current_path("job");
  const Files before = job_files();
  const RunResult r = run_job();
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err,
            "run_job: job directory '.': the templates and tables could not be copied "
            "(.run_job-copy: No space left on device).\n");
  EXPECT_EQ(job_files(), before);
  fs::current_path("..");
}

struct Folder {
  const char* program;
  const char* name;
};

TEST(InterruptedWrite, AFolderInPlaceOfAFileStopsTheRunNamingIt) {
  for (const Folder& f :
       {Folder{"hikae_calc", "HROKS.DAT"}, Folder{"doatsu_report", "WBRM1001.PDT"}}) {
    SCOPED_TRACE(f.name);
    TempJobDir dir;
    copy_example_run();
    fs::remove(f.name);
    fs::create_directory(f.name);
    const Files before = job_files();
    const RunResult r = run_built(f.program);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(
        r.err.find(utf8(std::string("(ERROR)-") + f.name + " はファイルではなくフォルダです.")),
        std::string::npos)
        << r.err;
    EXPECT_EQ(cut_files(before, job_files()), std::vector<std::string>{});
  }
}

}  // namespace
