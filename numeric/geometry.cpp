/*
 * Holds small stateless routines for distances, interpolation and line crossings. Lines are first
 * brought to the form A*x + B*y + C = 0, which lets steep and flat ones meet in the same formula.
 */
#include "geometry.h"

#include <cmath>

#include "common/frame.h"
#include "common/textfile.h"

void dist_angle(double x1, double y1, double x2, double y2, double& dist, double& angle) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (std::fabs(dx) + std::fabs(dy) < 0.00004) {
    dist = 0.0;
    angle = 0.0;
    return;
  }
  dist = std::sqrt(dx * dx + dy * dy);
  angle = std::atan2(dy, dx);
  // atan2 gives -pi to pi; a full turn moves the lower half up, so -pi/2 becomes 3*pi/2.
  if (angle < 0.0) angle += 6.283185307179586;
}

void interp_linear(double x1, double y1, double x2, double y2, double x, double& y) {
  const double d = x2 - x1;
  if (std::fabs(d) >= 1e-15) {
    y = y1 + (x - x1) * (y2 - y1) / d;
  } else if (std::fabs(y1 - y2) <= 1e-6) {
    y = y1;
  } else {
    fatal(
        format("(ERROR)-一次補間の計算で\nx1 = %f  y1 = %f  なので計算できません.\n"
               "x2 = %f  y2 = %f\n\n",
               x1, y1, x2, y2));
  }
}

LineCoefficients line_coefficients(double x0, double y0, double angle) {
  const double cos_a = std::cos(angle);
  const double sin_a = std::sin(angle);
  LineCoefficients line;
  // Dividing by a cosine near 0 would blow up the slope. In the other branch the sine is at least
  // 0.98.
  if (std::fabs(cos_a) > 0.17) {
    line.a = -sin_a / cos_a;
    line.b = 1.0;
    line.c = -line.a * x0 - y0;
  } else {
    line.a = -1.0;
    line.b = cos_a / sin_a;
    line.c = x0 - line.b * y0;
  }
  return line;
}

void line_intersection(double x1, double y1, double a1, double x2, double y2, double a2, double& x,
                       double& y) {
  const LineCoefficients l1 = line_coefficients(x1, y1, a1);
  const LineCoefficients l2 = line_coefficients(x2, y2, a2);
  // Cramer's rule; parallel lines would make this determinant 0.
  const double det = l1.a * l2.b - l2.a * l1.b;
  x = (l2.c * l1.b - l1.c * l2.b) / det;
  y = (l2.a * l1.c - l1.a * l2.c) / det;
}

double linear_property(double a, double b, double z, double z_ref) {
  return a + b * (z - z_ref);
}
