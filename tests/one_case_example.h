// The example job's inputs cut down to the normal case alone, for the tests that run a one-case
// job. Each reads the example's file from the current directory and returns its one-case text.
#pragma once

#include <string>

// DOATSU.CAL with item 4 (the case switch) 1: the normal case.
std::string normal_case_doatsu_cal();
// NEIRE.DAT without its seismic records.
std::string normal_case_neire();
// `text` with its one `from` replaced by `to`; a test failure if `from` is missing.
std::string replaced(std::string text, const std::string& from, const std::string& to);
