// Degrees to radians, for the calculations that take their angles in degrees.
#pragma once

#include <numbers>

inline constexpr double kRadPerDegree = std::numbers::pi / 180.0;
