// Displacement, slope, moment and shear along a pile under its head forces, the largest moment
// in the soil and the depth where the moment falls to a given value.
#pragma once

#include <vector>

#include "beam.h"

struct DistPoint {
  double z = 0.0;  // from the head along the pile
  double y = 0.0;
  double theta = 0.0;
  double m = 0.0;
  double s = 0.0;
};

// A distribution record: the regular points (every metre, at h and at L), then four entries:
// the largest moment, the first zero displacement, the zero slope and the point at Lu; an entry
// that does not exist has z = 1000 and zeros.
struct Distribution {
  std::vector<DistPoint> points;
  int n = 0;  // regular points
  const DistPoint& max_moment() const { return points[n]; }
};

constexpr double kAbsentPoint = 1000.0;

// What a distribution gives its caller.
struct DesignMoment {
  double m = 0.0;
  double z = 0.0;
  double m_joint = 0.0;  // the moment at Lu (connected-pile runs with Lu > 0)
};

// `pile_distribution`: from a transfer work area solved in mode 1.
Distribution pile_distribution(const elm& pile, const TransferWork& work, double lu,
                               bool connected_run, DesignMoment& design);
// `pile_distribution_chang`: from the head moment M0 and force H0 by the closed forms.
Distribution pile_distribution_chang(const elm& pile, double m0, double h0, double ei, double lu,
                                     bool connected_run, DesignMoment& design);

// `halp_ml` / `halp_ml_chang`: the distance from the head where |M| falls to |m|.
double halp_ml(const elm& pile, const TransferWork& work, const Distribution& d, double m);
double halp_ml_chang(double m0, double h0, double ei, const elm& pile, const Distribution& d,
                     double m);
