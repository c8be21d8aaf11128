// A steel sheet pile of the section tables corroded over its service life along one of the
// corrosion chart's α lines (YAITA.FDM: Z falls by Z·(2 % + 4 %·α) per mm), as the anchorage and
// the front-wall families choose it.
#pragma once

#include <array>
#include <random>
#include <string>

struct CorrodedPile {
  int id = 0;
  std::string name;
  double i_before = 0.0;  // cm4/m
  double z_before = 0.0;  // cm3/m
  int years = 0;
  double rate = 0.0;               // mm per year
  double thickness = 0.0;          // rate × years, mm
  std::array<double, 5> slopes{};  // per mm, α = 0, 0.25 .. 1.0
  double alpha = 0.0;
  double z_after = 0.0;
  double i_after = 0.0;
};

// Reads the section from the example's tables, which it copies into the current directory.
CorrodedPile draw_corroded_section(std::mt19937& rng);
