// Drawing a family's values: uniform reals rounded to the precision the files use.
#pragma once

#include <cmath>
#include <random>
#include <string>

#include "common/textfile.h"

inline double draw_real(std::mt19937& rng, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng);
}

inline int draw_int(std::mt19937& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// True with probability p.
inline bool chance(std::mt19937& rng, double p) {
  return draw_real(rng, 0.0, 1.0) < p;
}

// A uniform real in [lo, hi] at `decimals` places, so that what the job holds is what it says.
inline double drawn(std::mt19937& rng, double lo, double hi, int decimals) {
  const double unit = std::pow(10.0, decimals);
  return std::round(draw_real(rng, lo, hi) * unit) / unit;
}

inline std::string fixed(double v, int decimals) {
  return format("%.*f", decimals, v);
}
