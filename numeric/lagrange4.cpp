/*
 * Sums the Lagrange terms of the points kept by a first pass, so equal abscissas reach no
 * denominator.
 */
#include "lagrange4.h"

#include <cmath>

namespace {

constexpr double kSameAbscissa = 1e-9;

}  // namespace

double lagrange4(const std::array<double, 4>& xs, const std::array<double, 4>& ys, double x) {
  std::array<bool, 4> used{};
  for (std::size_t k = 0; k < 4; ++k) {
    used[k] = true;
    for (std::size_t m = 0; m < k; ++m) {
      // Compares with kept points only: of 0, 1, 2, 2 the fourth is dropped.
      if (used[m] && std::fabs(xs[k] - xs[m]) <= kSameAbscissa) used[k] = false;
    }
  }
  double y = 0.0;
  for (std::size_t k = 0; k < 4; ++k) {
    if (!used[k]) continue;
    double term = ys[k];
    for (std::size_t m = 0; m < 4; ++m) {
      if (m != k && used[m]) term *= (x - xs[m]) / (xs[k] - xs[m]);
    }
    y += term;
  }
  return y;
}
