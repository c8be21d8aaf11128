// The element model of a pile: elements bedded in the soil layers, each in one layer and one
// section, with its subgrade reaction, and the section and soil helpers it uses.
#pragma once

#include <array>
#include <vector>

#include "kuihan_state.h"

// What the element builder takes from KUIHAN.CAL.
struct SoilRules {
  double e = 0.0;  // kN/m²
  double slope_deg = 0.0;
  std::array<double, 2> alpha{};  // α and αs of item 12
  int tip_condition = 0;
};
SoilRules soil_rules(const KuihanCal& cal);

// `build_pile_elements`: the element model of every pile of `table` for one ki case (index
// `ki`, load-direction flag `direction`); fills A, I, A2, I2 and E of the table and
// `support_index`.
std::vector<elm> build_pile_elements(PileTable& table, const std::vector<double>& protrusion,
                                     const std::vector<PileSoil>& soil, int direction, int ki,
                                     const SoilRules& rules, std::vector<int>& support_index);

// The column with the layer that strictly contains `depth` split there; `lower` gets the index
// of the lower part (0 when nothing was split).
SoilColumn split_layers(const SoilColumn& source, double depth, int& lower);

// Vertical thickness of layer k as pile `pile` meets it: the layer's own above the layer on the
// bearing layer; down to the pile's crossing with the sloped bearing-layer top for that layer;
// 100 m for the bearing layer and below.
double layer_crossing(int k, const SoilColumn& column, int support, const PileRow& pile,
                      double bearing_top, double slope_deg);

// Area (5 places) into `a`; moment of inertia (8 places) returned.
double pipe_section(double d, double t, double& a);

// kh of the layer `layer` of `column` for an element of diameter d and stiffness E·I.
double kh_by_method_b(const SoilLayer& layer, double d, double ei, const SoilColumn& column, int ki,
                      const std::array<double, 2>& alpha);

// kh corrected for the batter angle (degrees), 3 places; beyond ±30° the run ends.
double batter_factor(double angle, double kh);
