// Plane geometry and interpolation shared by the platform and the pile calculations.
#pragma once

// Length of the segment from point 1 to point 2 and its direction, 0 <= angle < 2*pi (radians).
// Points that coincide within 0.00004 (|dx| + |dy|) give 0 and 0.
void dist_angle(double x1, double y1, double x2, double y2, double& dist, double& angle);

// The value at x on the line through (x1, y1) and (x2, y2), also outside the segment. A vertical
// segment gives y1 when its two values agree within 1e-6; otherwise the run ends.
void interp_linear(double x1, double y1, double x2, double y2, double x, double& y);

// A line as A*x + B*y + C = 0: y as a function of x when |cos a| > 0.17, else x as one of y.
struct LineCoefficients {
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
};
LineCoefficients line_coefficients(double x0, double y0, double angle);

// Crossing of the line through (x1, y1) with direction a1 and the line through (x2, y2) with
// direction a2 (radians). The lines must not be parallel.
void line_intersection(double x1, double y1, double a1, double x2, double y2, double a2, double& x,
                       double& y);

// a + b*(z - z_ref): a soil property given at the depth z_ref that grows linearly with depth.
// Each program passes its own reference depth.
double linear_property(double a, double b, double z, double z_ref);
