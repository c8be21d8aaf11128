// Displacement, slope, moment and shear along a pile under its head forces, the largest moment
// in the soil and the depth where the moment falls to a given value.
#pragma once

#include <vector>

#include "beam.h"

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
