// The plan figures of the pile rows under the superstructure: the pile layout KUITEI.PZK and the
// pile arrangement of a case KU_KGR<c>.PZK, on the transform that the condition figure shares.
#pragma once

#include <optional>

#include "common/textfile.h"
#include "formats/kuihan_sik.h"
#include "report/figure.h"

// The run ends with this when a transform cannot be allocated.
inline constexpr char kPrintConditionText[] = "(ERROR)-印字条件用のメモリーが確保できません.";

// The superstructure fitted into 2500 × 1000 figure units about (1850, 600), y downward.
struct LayoutTransform {
  double x_max = -999999.9;
  double x_min = 999999.9;
  double y_max = -999999.9;
  double y_min = 999999.9;
  double k = 0.0;
  double xc = 0.0;
  double yc = 0.0;
  double fig_x = 1850.0;  // where the centre lands
  double fig_y = 600.0;
  fig_point map(double x, double y) const;
  // The figure's height in page lines: the drawing's and 600, or more where what it draws `below`
  // the outline's bottom needs it.
  int page_lines(int below) const;
};

// An outline without width or height has no scale: the run ends naming KUIHAN.SIK.
LayoutTransform layout_transform(const SikSuperstructure& s);
// The same fitted into `width` × `height` units about (fig_x, fig_y), the y range reaching down
// to `bottom` (the outline's lowest point when none).
LayoutTransform fitted_transform(const SikSuperstructure& s, std::optional<double> bottom,
                                 double width, double height, double fig_x, double fig_y);
void draw_outline(page_figure& fig, const SikSuperstructure& s, const LayoutTransform& t);
// The x of the origin of all horizontal distances: the last of the extra integers.
double origin_x(const SikSuperstructure& s);

void write_pile_layout_figure(const SikSuperstructure& s, const SikPileConstants& specs);
// Places KU_KGR<c>.PZK in `out` and draws it: the resultant at x = (V·x − H·y)/V, as the record
// holds it.
void write_pile_arrangement_figure(TextWriter& out, const SikSuperstructure& s,
                                   const SikEccentricity& e, int c);
