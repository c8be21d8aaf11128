/*
 * Gives each pile of a case's group four lateral spring constants and one axial constant, stored
 * at the pile's index. Pile method 3 uses the closed form; other methods use the transfer
 * matrices.
 */
#include "springs.h"

#include <algorithm>
#include <cmath>

#include "beam.h"
#include "common/rounding.h"

std::array<double, 4> set_k124(const elm& pile) {
  TransferWork work = pile_field_matrices(pile);
  return apply_tip_condition(0, 0.0, 0.0, work);
}

// Needs a nonzero average β. K2 and K4 are not independent of order: K2 is built from the already
// rounded K1, and K2 also fills the K3 slot.
std::array<double, 4> k124_chang(const elm& pile, double ei) {
  const double beta = pile.average_beta;
  const double h = pile.protrusion;
  const double u = std::pow(1.0 + beta * h, 3);
  const double k1 = round_dec(12.0 * ei * beta * beta * beta / (u + 2.0), 3);
  const double k2 = round_dec((h + 1.0 / beta) * k1 / 2.0, 3);
  const double k4 = round_dec((u + 0.5) * 4.0 * ei * beta / (1.0 + beta * h) / (u + 2.0), 3);
  return {k2, k4, k1, k2};
}

double axial_spring(const elm& pile, double e, int driving_method, int axial_rule) {
  const double h = pile.protrusion;
  const double le = pile.total_length - h;
  // The embedded length ratio is floored at 10: 6 m at diameter 0.8 gives 7.5, taken as 10.
  const double r = std::max(le / pile.diameter, 10.0);
  double a = 0.0;
  if (driving_method == 1) {
    a = axial_rule == 0 ? 0.014 * r + 0.78 : 0.014 * r + 0.72;
  } else if (driving_method == 2 || driving_method == 3) {
    a = axial_rule == 0 ? 0.009 * r + 0.39 : 0.010 * r + 0.36;
  } else {
    a = 0.031 * r - 0.15;
  }
  // Equals A·E/(h + le/a), so the protrusion acts in series with the embedded part.
  return a * pile.area * e / (a * h + le);
}

void group_springs(KiCaseModel& model, const PileTable& corroded, const KuihanCal& cal) {
  model.springs.clear();
  model.kv.clear();
  for (std::size_t i = 0; i < model.group.size(); ++i) {
    const elm& pile = model.group[i];
    const PileRow& row = corroded.piles[i];
    model.springs.push_back(cal.pile_method == 3 ? k124_chang(pile, row.e * row.i)
                                                 : set_k124(pile));
    model.kv.push_back(axial_spring(pile, cal.e, cal.driving_method, cal.axial_rule));
  }
}
