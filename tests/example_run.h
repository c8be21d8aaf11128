// Test helper: the example job as scripts/run_job leaves it, run once and shared by the tests that
// only read what it wrote. Under ctest the fixture test example_run makes it before them and
// QW_EXAMPLE_RUN names its directory (tests/make_example_run); a test program started alone makes
// it at its first use. Read it, never change it: a test that changes the job copies it first.
#pragma once

#include <string>

#include "job_dir.h"

struct ExampleRun {
  std::string job;      // the job directory
  std::string anchors;  // where the programs wrote their figures' anchors (QW_FIGURE_ANCHORS)
  RunResult result;     // the runner's exit code, standard output and standard error
};
const ExampleRun& example_run();

// The shared run's job directory as the current one, and its anchors as QW_FIGURE_ANCHORS, while
// the object lives.
class InExampleRun {
 public:
  InExampleRun();
  ~InExampleRun();
  InExampleRun(const InExampleRun&) = delete;
  InExampleRun& operator=(const InExampleRun&) = delete;

 private:
  std::string previous_;
  ScopedEnv anchors_;
};

// Copies the shared run's job into the current directory, for a test that changes it.
void copy_example_run();
