// Test helpers: whole job runs the way a user runs them, and a suite in which a test makes the
// runner stop where it wants.
#pragma once

#include <string>
#include <vector>

#include "job_dir.h"

// Runs scripts/run_job on the job `dir` (the current directory unless named), with the environment
// changed by `env` ("NAME=value" each).
RunResult run_job(const std::string& dir = ".", const std::vector<std::string>& env = {});

// The inputs a job must hold, each an empty file in `folder`: the runner takes the folder for a job
// and delivers into it, and the first program stops on the empty CAL_DATA.INF.
void write_empty_job_inputs(const std::string& folder = ".");

// A suite in `folder` that scripts/run_job takes for built: its programs and helpers are links to
// the built ones, its templates folder is empty; a test puts there what it needs. Gives the
// environment setting (QW_BIN) that makes the runner use it.
std::string stand_in_suite(const std::string& folder);
