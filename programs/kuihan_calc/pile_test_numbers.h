// Numbers the tests of the pile calculation compute their expected values with.
#pragma once

#include <cmath>

inline constexpr double kDeg = M_PI / 180.0;

// E (kN/m²), I (m⁴) and E·I (kN·m²) of a φ800-class test pile.
inline constexpr double kE = 2.0e8, kI = 0.002, kEi = kE * kI;

// Three decimals, rounded half away from zero: the program's rounding done apart from it.
inline double r3(double v) {
  return std::round(v * 1000.0) / 1000.0;
}

// `places` decimals, rounded half away from zero.
inline double rounded(double v, int places) {
  const double f = std::pow(10.0, places);
  return std::round(v * f) / f;
}
