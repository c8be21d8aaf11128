#pragma once

#include <array>

// Centroid of the triangle through the three points (x[i], y[i]), each coordinate rounded to
// 3 places.
void triangle_centroid(const std::array<double, 3>& x_points, const std::array<double, 3>& y_points,
                       double& out_x, double& out_y);
