// Where the parts of the external-force summary sit and how world values map onto them (figure
// units, before the quarter turn onto the page): its scales, its diagrams' points and lines, and
// the levels its texts label.
#pragma once

#include <string>
#include <vector>

#include "report/figure.h"
#include "soktz_figure.h"

inline constexpr double kLeft = 100.0;
inline constexpr double kTop = 500.0;
inline constexpr double kBottom = 3600.0;
inline constexpr double kStructureWidth = 2200.0;
inline constexpr double kMarkRoom = 780.0;
inline constexpr double kStructureGap = 30.0;
inline constexpr double kWaterGap = 600.0;
inline constexpr double kLevelLabelX = 5900.0 - 460.0;
inline constexpr int kCell = 60;
// Figure units per kN/m² when there is no intensity to scale the diagrams by.
inline constexpr double kFixedDiagramScale = 10.0;

struct Placement {
  double s = 0.0;  // structure, figure units per m
  double w = 0.0;  // diagrams, figure units per kN/m²
  double centre_level = 0.0;
  double structure_x = 0.0;  // layout x of the structure's world centre
  double structure_centre = 0.0;
  double hydro_x = 0.0;
  double earth_x = 0.0;
  double water_x = 0.0;
  double f = 0.0;
  double d = 0.0;
  double big_d = 0.0;
  const double y_mid = kTop + (kBottom - kTop) / 2.0;

  fig_point structure(double x, double level) const {
    return fig_xform(x, -level, structure_centre, -centre_level, 1.0, 0.0, s, structure_x, y_mid);
  }
  fig_point diagram(double x0, double p, double level, double centre) const {
    return fig_xform_xy(p, -level, centre, -centre_level, 1.0, 0.0, w, s, x0, y_mid);
  }
  fig_point hydro(double p, double level) const { return diagram(hydro_x, p, level, -big_d / 2.0); }
  fig_point earth(double p, double level) const { return diagram(earth_x, p, level, f / 2.0); }
  fig_point water(double p, double level) const { return diagram(water_x, p, level, d / 2.0); }
};

// The scales and positions of the figure of `in` for case `k`; `where` names the check point in the
// message of a superstructure with no width or height.
Placement place(const SoktzInput& in, const GoganCase& k, const std::string& where);

// The earth-pressure diagram's pair of rows of one layer: its top and bottom on the base line and
// at their intensities.
struct LayerPair {
  fig_point base_top;
  fig_point top;
  fig_point base_bottom;
  fig_point bottom;
  double p_top = 0.0;
  double p_bottom = 0.0;
  double level_top = 0.0;
};

std::vector<LayerPair> earth_pairs(const SoktzInput& in, const Placement& p, const Doahvm& t);

// A line of a diagram: its ends and its line type.
struct DiagramLine {
  fig_point a;
  fig_point b;
  int type = 0;
};

// The earth-pressure diagram's lines in the order drawn, per pair: the top and bottom lines from
// the base where they have length, the slanted side, and the dashed diagonal that splits the layer
// into the two triangles of its table.
std::vector<DiagramLine> earth_lines(const std::vector<LayerPair>& pairs);

// The residual water diagram's base and intensity points, one pair per boundary.
struct WaterPoints {
  std::vector<fig_point> base;
  std::vector<fig_point> value;
};

WaterPoints water_points(const SoktzInput& in, const Placement& p);
// Its lines in the order drawn: the top line only where R.W.L. stands above the ground, the line
// at each further boundary and the slanted line to it, the base line.
std::vector<DiagramLine> water_lines(const SoktzInput& in, const WaterPoints& w);

// The rows (drawing y) of every level the figure's texts label: the layer boundaries, the check
// level, the residual water's boundaries, the hydrodynamic texts' and the water levels.
std::vector<double> labelled_rows(const SoktzInput& in, const Placement& p,
                                  const std::vector<LayerPair>& pairs, bool hydro);
