/*
 * Runs generated jobs one by one and gathers what went wrong as text instead of failing a test.
 * Each job gets its own generator and directory, is written there, then passes through the
 * family's programs in order. Only when all of them exit with 0 are the figures checked; a stop is
 * either counted as accepted or becomes a finding.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "family.h"
#include "job_dir.h"
#include "report/figure_check.h"

namespace {

namespace fs = std::filesystem;

// The figure check reports through the test framework; here each report is a finding.
std::vector<std::string> figure_findings(int& figures) {
  testing::TestPartResultArray results;
  {
    // While this object lives, failures raised on this thread land in results and do not fail the
    // calling test; the block ends its reach before they are read.
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    figures = check_figures().figures;
  }
  std::vector<std::string> found;
  for (int i = 0; i < results.size(); ++i) {
    std::string message = results.GetTestPartResult(i).message();
    if (message.starts_with("Failed\n")) message.erase(0, 7);
    found.push_back(message);
  }
  return found;
}

// A match anywhere in the message suffices; with an empty list every stop is a finding.
bool accepted(const Family& family, const std::string& message) {
  for (const std::string& stop : family.accepted_stops)
    if (message.find(stop) != std::string::npos) return true;
  return false;
}

void keep_job(const TempJobDir& dir, const std::string& name) {
  const char* keep = std::getenv("QW_FAMILY_KEEP");
  if (!keep) return;
  const fs::path to = fs::path(keep) / name;
  // Clears an earlier run's copy, so that its files do not mix with this job's.
  fs::remove_all(to);
  fs::create_directories(to);
  fs::copy(dir.path(), to, fs::copy_options::recursive);
  if (fs::exists(dir.anchors()))
    fs::copy(dir.anchors(), to / ".anchors", fs::copy_options::recursive);
}

}  // namespace

const Family& family(const std::string& name) {
  for (const Family& f : families())
    if (f.name == name) return f;
  throw std::invalid_argument("no family " + name);
}

FamilyCounts run_family(const Family& family, unsigned seed, int first, int count) {
  FamilyCounts counts;
  for (int k = first; k < first + count; ++k) {
    const std::string job = family.name + "-" + std::to_string(seed) + "-" + std::to_string(k);
    // Seeding from both numbers makes job 57 identical whether run alone or within 50 to 59.
    std::seed_seq seq{seed, static_cast<unsigned>(k)};
    std::mt19937 rng(seq);
    TempJobDir dir;
    family.write_job(rng);
    ++counts.jobs;
    std::vector<std::string> found;
    bool stopped = false;
    for (const std::string& program : family.programs) {
      const RunResult r = run_built(program);
      if (r.exit_code == 0) continue;
      stopped = true;
      if (accepted(family, r.err)) {
        ++counts.stops;
      } else {
        found.push_back(program + " stopped (exit code " + std::to_string(r.exit_code) +
                        "): " + r.err);
      }
      // Later programs are skipped, so a job counts at most one stop.
      break;
    }
    if (!stopped) {
      int figures = 0;
      for (std::string& f : figure_findings(figures)) found.push_back(std::move(f));
      // Every family's programs draw; a run that drew nothing would pass unchecked.
      if (figures == 0) found.push_back("no figure was drawn");
      counts.figures += figures;
    }
    for (const std::string& f : found) counts.findings.push_back(job + ": " + f);
    if (!found.empty()) keep_job(dir, job);
  }
  return counts;
}
