/*
 * Averages the corner coordinates on each axis and rounds: corners 0, 1, 0 give 0.3333, stored as
 * 0.333.
 */
#include "triangle_centroid.h"

#include "common/rounding.h"

void triangle_centroid(const std::array<double, 3>& x_points, const std::array<double, 3>& y_points,
                       double& out_x, double& out_y) {
  out_x = round_dec((x_points[0] + x_points[1] + x_points[2]) / 3.0, 3);
  out_y = round_dec((y_points[0] + y_points[1] + y_points[2]) / 3.0, 3);
}
