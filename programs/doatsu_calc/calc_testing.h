// Small helpers of the tests of doatsu_calc's steps and runs.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fatal_text.h"

inline double deg(double d) {
  return d * M_PI / 180.0;
}

// Rounding to three places worked out apart from the program's own rounding.
inline double round3(double v) {
  return std::round(v * 1000.0) / 1000.0;
}

// The numbers of a line, up to the first token that is not one.
inline std::vector<double> numbers(const std::string& line) {
  std::vector<double> v;
  const char* p = line.c_str();
  for (char* end = nullptr;; p = end) {
    const double x = std::strtod(p, &end);
    if (end == p) break;
    v.push_back(x);
  }
  return v;
}
