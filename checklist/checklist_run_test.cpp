// Whole runs of checklist: the catalogue lands in the job directory, the same on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "catalogue.h"
#include "job_dir.h"

namespace {

// Maps each name in the current directory to its bytes, so that two runs are compared by names and
// contents in one step, whatever order the directory lists them in.
std::map<std::string, std::string> files_here() {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator("."))
    files[e.path().filename().string()] = read_bytes(e.path().filename().string());
  return files;
}

std::map<std::string, std::string> run_checklist() {
  TempJobDir dir;
  write_cal_data_inf_file();
  write_job_file("CAL_FILE.DAT", "$ input\n");
  const RunResult r = run_built("checklist");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The map is filled before `dir` is destroyed, while the job's files are still in use.
  return files_here();
}

TEST(ChecklistRun, WritesTheCatalogueWithCrLf) {
  const std::map<std::string, std::string> files = run_checklist();
  for (const TemplateEntry& entry : catalogue_entries()) {
    std::string expected;
    // Every line feed of the entry becomes CR LF: "1\n" is expected on disk as "1\r\n".
    for (char c : entry.text) (c == '\n' ? expected += "\r\n" : expected += c);
    const auto found = files.find(std::string(entry.name));
    ASSERT_NE(found, files.end()) << entry.name;
    EXPECT_EQ(found->second, expected) << entry.name;
  }
  EXPECT_EQ(files.at("BLANK00.PFM"), "BLANK00.PFM\r\n1\r\n\r\n");
}

TEST(ChecklistRun, TwoRunsWriteTheSameFiles) {
  EXPECT_EQ(run_checklist(), run_checklist());
}

TEST(ChecklistRun, UnwritableCatalogueFileIsFatal) {
  TempJobDir dir;
  write_cal_data_inf_file();
  write_job_file("CAL_FILE.DAT", "$ input\n");
  // A directory that already bears the file's name makes opening it for writing fail, even for a
  // user whom file permissions would not stop.
  std::filesystem::create_directory("BLANK00.PFM");
  const RunResult r = run_built("checklist");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("BLANK00.PFM"), std::string::npos) << r.err;
}

}  // namespace
