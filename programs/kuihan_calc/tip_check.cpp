/*
 * Stops the run when a pile does not end inside its bearing layer or when its connection lies
 * deeper than the layer's top. Each layer boundary is turned into a distance along the pile axis,
 * which can then be compared directly with the pile length and the upper length. The first failing
 * pile ends the check.
 */
#include "tip_check.h"

#include <cmath>

#include "common/frame.h"
#include "numeric/angles.h"
#include "numeric/geometry.h"

namespace {

const char kTipText[] = "(ERROR)-杭の先端が支持層内に存在しません.";
const char kConnectionText[] = "(ERROR)-杭の連結位置が支持層に届いています.";

}  // namespace

bool distance_to_bearing_line(const PileRow& pile, double depth, double slope_deg, double& s) {
  const double axis = pile.soil_axis_deg() * kRadPerDegree;
  // A level boundary stands at 90° to the downward vertical; a positive slope makes it rise with
  // growing offset.
  const double line = (90.0 + slope_deg) * kRadPerDegree;
  // Parallel lines have no crossing; the axis then never reaches the layer.
  if (std::fabs(std::sin(line - axis)) < 1e-9) return false;
  double z = 0.0;
  double x = 0.0;
  line_intersection(0.0, pile.input_x, axis, depth, 0.0, line, z, x);
  // Signed along the axis: a layer that reaches above the head at this pile gives s < 0.
  s = z * std::cos(axis) + (x - pile.input_x) * std::sin(axis);
  return true;
}

namespace {

std::string pile_item(int i, const char* what) {
  return "項目13(杭" + std::to_string(i + 1) + ") " + what;
}

}  // namespace

void check_pile_tips(const PileTable& corroded, const std::vector<PileSoil>& soil,
                     double slope_deg) {
  for (int i = 0; i < corroded.count(); ++i) {
    const PileRow& pile = corroded.piles[i];
    double s_top = 0.0;
    double s_bottom = 0.0;
    // Both ends are inclusive: with boundaries at 12.5 and 30.5 a vertical pile of either length
    // passes. A boundary parallel to the axis counts as a miss.
    if (!distance_to_bearing_line(pile, soil[i].bearing_top, slope_deg, s_top) ||
        !distance_to_bearing_line(pile, soil[i].bearing_bottom, slope_deg, s_bottom) ||
        pile.length < s_top || pile.length > s_bottom) {
      fatal_input(kTipText, {kKuihanCal, 0, pile_item(i, "杭長")});
    }
    // `lu` counts for two-section piles alone, and a connection exactly at the top passes.
    if (pile.two_section == 1 && pile.lu > s_top) {
      fatal_input(kConnectionText, {kKuihanCal, 0, pile_item(i, "上杭長")});
    }
  }
}
