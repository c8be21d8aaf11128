#include "collapse_angles.h"

#include <algorithm>

#include "coefficients.h"
#include "common/rounding.h"
#include "formulas.h"
#include "shindo.h"
#include "state.h"

namespace {

// On a relieving platform the surcharge reaches the rows from `row_surcharge` down (none with
// platform method 1: the platform carries it). Without a platform it stands on the ground and
// every row below carries it.
double surcharge_of_row(const DoatsuState& state, int i) {
  const double w =
      state.current_case == 0 ? state.cal.surcharge_normal : state.cal.surcharge_seismic;
  if (state.cal.structure_type != 1) return w;
  const int from = state.idx.row_surcharge;
  if (from < 0 || state.cal.platform_method == 1 || i < from) return 0.0;
  return w;
}

void collapse_angle_row_normal(const DoatsuCal& cal, ActiveLayer& row) {
  double zeta;
  if (row.soil_kind != 0) {
    zeta = deg_to_rad(cal.clay_angle_normal_deg);
    row.angle_aux_rad = deg_to_rad(cal.clay_natural_angle_normal_deg);
  } else {
    zeta = sand_collapse_angle(row.beta, row.phi, row.delta_normal, row.psi, 0.0, kActiveSide);
    row.angle_aux_rad = row.phi;
  }
  row.angle_mean_rad = round_angle(zeta, 0);
  row.angle_bottom_rad = round_angle(zeta, 1);
  row.angle_top_rad = row.angle_bottom_rad;
}

// Seismic cohesive angle at one row end, with the fallback of a formula without root.
double clay_end_angle(const DoatsuCal& cal, double level, double ovb, double w, double c,
                      double theta) {
  auto by = [&](int use_okabe) {
    return clay_collapse_angle_seismic(0, level, ovb, w, c, theta, use_okabe, cal.seismic_mode,
                                       cal.clay_angle_seismic_deg);
  };
  double zeta = by(0);
  if (zeta < 0) {
    if (cal.clay_angle_fallback == 1) {
      zeta = by(1);
    } else if (cal.clay_angle_fallback == 2 || cal.clay_angle_fallback == 3) {
      zeta = deg_to_rad(45.0);
    }
  }
  return round_angle(zeta, 0);
}

// A row of the modified Okabe formula: the plane at each end is the one its intensity uses
// (a plane of 0° would be drawn flat in the failure-plane trace and stop the platform walk).
// As in the normal case, the plane of method 3 is the given natural angle.
void modified_okabe_angles(const DoatsuCal& cal, ActiveLayer& row) {
  row.angle_top_rad = modified_okabe_angle(row, 1, kTopEnd);
  row.angle_bottom_rad = modified_okabe_angle(row, 1, kBottomEnd);
  row.angle_mean_rad = round_angle((row.angle_top_rad + row.angle_bottom_rad) / 2.0, 0);
  row.angle_aux_rad = deg_to_rad(cal.clay_natural_angle_seismic_deg);
}

}  // namespace

void collapse_angles(const DoatsuState& state, int count, ActiveRows& rows, ShindoWork& work) {
  for (int i = std::max(state.idx.active_start, 0); i < count - 1; ++i) {
    ActiveLayer& row = rows[i];
    row.w_top = row.w_bottom = surcharge_of_row(state, i);
    if (state.current_case == 0) {
      collapse_angle_row_normal(state.cal, row);
      continue;
    }
    const ShindoEnds e = shindo_layer(row.top, rows[i + 1].top, work,
                                      {round_dec(row.w_top, 2), round_dec(row.w_bottom, 2)});
    row.kd_kind[0] = e.kind.top;
    row.kd_kind[1] = e.kind.bottom;
    row.kd_top = e.kd.top;
    row.kd_bottom = e.kd.bottom;
    row.theta_top = e.theta.top;
    row.theta_bottom = e.theta.bottom;
    // Only the band values at the row top are read later.
    row.kd_band = e.kd_band.top;
    row.theta_band = e.theta_band.top;
    collapse_angle_row_seismic(state, row);
  }
}

void collapse_angle_row_seismic(const DoatsuState& state, ActiveLayer& row) {
  const DoatsuCal& cal = state.cal;
  if (row.soil_kind == 0) {
    const double delta = row.delta_seismic;
    row.angle_top_rad = round_angle(
        sand_collapse_angle(row.beta, row.phi, delta, row.psi, row.theta_top, kActiveSide), 1);
    row.angle_bottom_rad = round_angle(
        sand_collapse_angle(row.beta, row.phi, delta, row.psi, row.theta_bottom, kActiveSide), 1);
    row.angle_mean_rad = round_angle((row.angle_top_rad + row.angle_bottom_rad) / 2.0, 0);
    row.angle_aux_rad = row.phi - (row.theta_top + row.theta_bottom) / 2.0;
    return;
  }
  if (row.soil_kind != 1) {
    modified_okabe_angles(cal, row);
    return;
  }
  const double sea_bottom = cal.sea_bottom_level;
  const double band_bottom = sea_bottom - 10.0;
  const double bottom = row.top - row.thick;
  // Strictly inside the band at both ends here.
  const bool top_band = cal.band_option == 4 && band_bottom < row.top && row.top < sea_bottom;
  const bool bottom_band =
      (cal.band_option == 1 || cal.band_option == 4) && band_bottom < bottom && bottom < sea_bottom;
  row.angle_top_rad =
      clay_end_angle(cal, row.top, top_band ? row.ovb_band_top : row.ovb_top, row.w_top,
                     top_band ? row.c_sea_bottom : row.c_top, row.theta_top);
  row.angle_bottom_rad =
      clay_end_angle(cal, bottom, bottom_band ? row.ovb_band_bottom : row.ovb_bottom, row.w_bottom,
                     bottom_band ? row.c_band_bottom : row.c_bottom, row.theta_bottom);
  mean_collapse_angle(row.angle_top_rad, row.angle_bottom_rad,
                      deg_to_rad(cal.clay_angle_seismic_deg), row.angle_mean_rad,
                      row.angle_mean_kind);
  row.angle_aux_rad = deg_to_rad(cal.clay_natural_angle_seismic_deg);
}

void mean_collapse_angle(double top, double bottom, double default_rad, double& mean, int& kind) {
  if (top < 0 && bottom < 0) {
    mean = default_rad;
    kind = 0;
  } else if (top < 0) {
    mean = (bottom + default_rad) / 2.0;
    kind = 1;
  } else if (bottom < 0) {
    mean = (top + default_rad) / 2.0;
    kind = 2;
  } else {
    mean = (top + bottom) / 2.0;
    kind = 3;
  }
}

void shindo_passive(const DoatsuState& state, int count, PassiveRows& rows, ShindoWork& work) {
  if (state.current_case == 0) return;
  for (int i = std::max(state.idx.passive_start, 0); i < count - 1; ++i) {
    PassiveLayer& row = rows[i];
    row.w_top = row.w_bottom = 0.0;
    const ShindoEnds e = shindo_layer(row.top, rows[i + 1].top, work, {0.0, 0.0});
    row.kd_top = e.kd.top;
    row.kd_bottom = e.kd.bottom;
    row.theta_top = e.theta.top;
    row.theta_bottom = e.theta.bottom;
  }
}
