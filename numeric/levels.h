// Levels (elevations, upward) and depths (downward from a program's reference level).
#pragma once

double level_to_depth(double reference_level, double level);
double depth_to_level(double reference_level, double depth);
// `x` to the integer power `n` by repeated squaring; n < 0 gives 1 / x^|n|.
double int_power(double x, int n);
