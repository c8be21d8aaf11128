// The steps of README.md's "Running a job of your own", taken from the README itself and run as a
// user follows them: the copy of the example (it nested the copy in a folder that existed), and
// reading a job file and writing it back (the write-back doubled the CR of each line end).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "job_dir.h"

namespace {

namespace fs = std::filesystem;

// The README's command line that starts with `start` and holds `holds`, without its comment.
std::string readme_command(const std::string& start, const std::string& holds) {
  std::ifstream readme(source_dir() + "/README.md");
  for (std::string line; std::getline(readme, line);) {
    const std::size_t from = line.find_first_not_of(' ');
    if (from == std::string::npos || line.compare(from, start.size(), start) != 0 ||
        line.find(holds) == std::string::npos)
      continue;
    const std::string command = line.substr(from, line.find("  #") - from);
    return command.substr(0, command.find_last_not_of(' ') + 1);
  }
  ADD_FAILURE() << "README.md holds no command " << start << " ... " << holds;
  return "";
}

// `command` with each `word` in it replaced by `value`.
std::string with(std::string command, const std::string& word, const std::string& value) {
  for (std::size_t at = 0; (at = command.find(word, at)) != std::string::npos; at += value.size())
    command.replace(at, word.size(), value);
  return command;
}

RunResult run_shell(const std::string& command) {
  return run_command("/bin/bash", {"-c", command});
}

std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
  return names;
}

TEST(ReadmeSteps, ReadingAJobFileAndWritingItBackLeavesItAsItWas) {
  const std::string read = readme_command("iconv -f CP932 -t UTF-8 FILE", "> TEXT");
  const std::string write = readme_command("sed ", "> FILE");
  TempJobDir dir;
  copy_example_job();
  for (const auto& [name, bytes] : job_files()) {
    SCOPED_TRACE(name);
    RunResult r = run_shell(with(with(read, "FILE", name), "TEXT", "text"));
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(read_bytes("text").find('\r'), std::string::npos);
    r = run_shell(with(with(write, "FILE", name), "TEXT", "text"));
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(read_bytes(name), bytes);
  }
}

// Into a new folder and into one that exists, the job's files land in the folder itself.
TEST(ReadmeSteps, CopyingTheExampleFillsTheJobFolderWhetherItExistsOrNot) {
  const std::string copy = readme_command("mkdir -p ~/quays/berth4", "examples/harbour");
  const std::string remove = readme_command("rm ~/quays/berth4/README.md", "");
  std::set<std::string> job = names_in(source_dir() + "/examples/harbour");
  job.erase("README.md");
  for (const bool exists_before : {false, true}) {
    SCOPED_TRACE(exists_before);
    TempJobDir dir;
    if (exists_before) fs::create_directories("quays/berth4");
    const std::string quays = dir.path() + "/quays";
    const RunResult r = run_shell("cd " + source_dir() + " && " + with(copy, "~/quays", quays) +
                                  " && " + with(remove, "~/quays", quays));
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(names_in("quays/berth4"), job);
  }
}

}  // namespace
