/*
 * Converts levels and depths by one and the same subtraction, and forms integer powers by repeated
 * squaring.
 */
#include "levels.h"

double level_to_depth(double reference_level, double level) {
  return reference_level - level;
}

double depth_to_level(double reference_level, double depth) {
  return reference_level - depth;
}

double int_power(double x, int n) {
  // Widened first: |INT_MIN| has no int.
  long long e = n < 0 ? -static_cast<long long>(n) : n;
  double result = 1.0;
  double base = x;
  while (e != 0) {
    if (e % 2 != 0) result *= base;
    e /= 2;
    // Skips a last squaring that could overflow unused.
    if (e != 0) base *= base;
  }
  return n < 0 ? 1.0 / result : result;
}
