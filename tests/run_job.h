// Test helper: a whole job run the way a user runs it.
#pragma once

#include "job_dir.h"

// Runs scripts/run_job on the job in the current directory.
inline RunResult run_job() {
  return run_command(source_dir() + "/scripts/run_job", {"."});
}
