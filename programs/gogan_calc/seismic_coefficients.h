// Earth-pressure coefficients after the seismic Coulomb formula and the seismic coefficient of a
// layer boundary by the four methods of GOGAN.CAL.
#pragma once

#include <string>

#include "gogan_cal.h"

struct CoulombResult {
  double k = 0.0;
  double zeta = 0.0;  // collapse-plane angle, degrees
};

// sw 1 active, 2 passive; angles in degrees. `where` names the layer, boundary and case when the
// angles lie outside the formula's domain.
CoulombResult calc_doatsu_coef(int sw, double phi, double psi, double beta, double delta,
                               double theta, const std::string& where);

// k' rounded by GOGAN.CAL line 8 token 3 (0: to 0.01, else to steps of 0.05).
double round_seismic(double kd, int rounding);
// θ = atan k' in degrees, to 1 place.
double seismic_angle(double kd);

// k', θ and w_b of one boundary.
struct SeismicValues {
  double kd = 0.0;
  double theta = 0.0;
  double wb = 0.0;
};

// γsat/(γsat - 10)·k; γsat ≤ 10 ends the run.
double gamma_ratio(double gamma_sat, double k);

// Method 1, 二建. side 0 active, 1 passive; `d_first` the depth of the table's first layer top;
// `sum_gh` the effective overburden above the boundary, `omega` the surcharge.
SeismicValues niken_coef(const GoganSettings& s, int side, double d_first, double sum_gh,
                         double omega, double gamma_sat, double depth);
// Method 2, γ/(γ-10)·k.
SeismicValues gamma_ratio_coef(const GoganSettings& s, const LayerRow& layer);
// Method 3, 荒井・横井.
SeismicValues arai_yokoi_coef(const GoganSettings& s, const LayerRow& layer, double omega);
