// What the layer rows, the apparent seismic coefficient and the SHINDO blocks of DOATSU.SIK
// share: the capacity of a side's tables, the per-end values, the apparent-seismic work area and
// the lookup of a level.
#pragma once

#include <array>

// Every table of a side holds this many rows, the last one carrying only its `top`.
constexpr int kMaxLayerRows = 25;

// A value at the top and at the bottom of a work-area layer.
struct EndPair {
  double top;
  double bottom;
};
struct EndKinds {
  int top;
  int bottom;
};

// The apparent-seismic work area of one side: header, what the layer rows fill in, and the
// values derived from them.
struct ShindoWork {
  int side;  // 0 active, 1 passive
  int count;
  int top_row;
  int water_row;
  int water_level_rule;
  int band_option;
  int niken_top_rule;
  int digits;
  double kh;
  double kd_input;
  int shindo_method;
  int kd_round_005;
  double sea_bottom_level;
  double gamma_water;

  std::array<int, kMaxLayerRows> kind;
  std::array<double, kMaxLayerRows> level_top, level_bottom;
  std::array<double, kMaxLayerRows> h;
  std::array<double, kMaxLayerRows> gamma_sat;
  std::array<double, kMaxLayerRows> gamma;

  std::array<double, kMaxLayerRows> h_uniform;  // band option 4: the uniform-clay layer
  std::array<EndPair, kMaxLayerRows> ovb;
  std::array<EndPair, kMaxLayerRows> ovb_uniform;
  std::array<EndPair, kMaxLayerRows> w;
  std::array<EndPair, kMaxLayerRows> hw;  // depth below the water level
  std::array<EndPair, kMaxLayerRows> hw_uniform;
  std::array<double, kMaxLayerRows> sum_dry, sum_sat, sum_sub;
  std::array<EndPair, kMaxLayerRows> kd;
  std::array<EndKinds, kMaxLayerRows> kd_end_kind;  // 1 above the water level, 2 below
  std::array<EndPair, kMaxLayerRows> theta;
  std::array<EndPair, kMaxLayerRows> kd_sea_bottom;  // band values at L and at L - 10
  std::array<EndPair, kMaxLayerRows> theta_sea_bottom;
  std::array<double, kMaxLayerRows> sum_sat_uniform, sum_sub_uniform;
};

// Index of the first of `count` entries whose top (given by `top_of(i)`) equals `level`
// within 0.0001, or -1.
template <class TopOf>
int index_of_level(double level, int count, TopOf top_of) {
  for (int i = 0; i < count; ++i) {
    const double d = top_of(i) - level;
    if (d < 0.0001 && d > -0.0001) return i;
  }
  return -1;
}
