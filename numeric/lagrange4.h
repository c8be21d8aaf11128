// Four-point Lagrange interpolation, for the moment curves of the embedment and pile reports.
#pragma once

#include <array>

// The value at `x` of the cubic through the four points (xs[k], ys[k]). Points whose abscissa
// repeats an earlier one (within 1e-9) are left out, so the curve goes through the distinct
// points with a polynomial of lower degree and nothing is divided by zero; with a single
// distinct abscissa the result is ys[0].
double lagrange4(const std::array<double, 4>& xs, const std::array<double, 4>& ys, double x);
