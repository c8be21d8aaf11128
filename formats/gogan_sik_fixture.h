// A small GOGAN.SIK for the tests: one intermediate check point and the whole platform.
#pragma once

#include <string>

#include "gogan_sik.h"

// `case_count` 1 or 2. The face has a layer split at the zero-pressure level (rows 0 and 1).
GoganSik sample(int case_count);
// Writes `sik` as GOGAN.SIK in the current directory and returns its bytes.
std::string write_sample(const GoganSik& sik);
