/*
 * Turns loads on the platform into displacements, pile-head forces and design moments.
 * group_centre sets each pile's arm, group_stiffness sums the head springs over those arms and
 * returns the inverse, and kei_kuihan multiplies it by H, V and the moment from load_moment, then
 * resolves the footing's movement into forces per pile. Each step reads what the one before left
 * in KuihanState, so arms come before the flexibility and the flexibility before a load case.
 */
#include "group.h"

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "distribution.h"
#include "invert_matrix.h"
#include "numeric/angles.h"

namespace {

// The distributions of a full load case and the design values taken from them.
void distributions(const KuihanState& state, const elm& pile, const PileRow& row, PileResult& p) {
  const KuihanCal& cal = state.cal;
  const bool connected = cal.connected_pile == 1;
  const double lu = row.two_section == 1 ? row.lu : 0.0;
  DesignMoment fixed;
  DesignMoment pinned;
  TransferWork work_fixed;
  TransferWork work_pinned;
  if (cal.pile_method == 3) {
    const double ei = row.e * row.i;
    p.fixed = pile_distribution_chang(pile, p.mp, p.hp, ei, lu, connected, fixed);
    p.pinned = pile_distribution_chang(pile, 0.0, p.hp, ei, lu, connected, pinned);
  } else {
    work_fixed = pile_field_matrices(pile);
    apply_tip_condition(1, -p.mp, -p.hp, work_fixed);
    p.fixed = pile_distribution(pile, work_fixed, lu, connected, fixed);
    work_pinned = pile_field_matrices(pile);
    apply_tip_condition(1, 0.0, -p.hp, work_pinned);
    p.pinned = pile_distribution(pile, work_pinned, lu, connected, pinned);
  }
  p.m_fixed = fixed.m;
  p.m_pinned = pinned.m;
  // Rule 1 takes the fixed head whatever the sizes. Otherwise the larger absolute moment governs
  // and a tie stays with the fixed head: −200 fixed against 150 pinned gives −200.
  const bool take_fixed = cal.moment_rule == 1 || !(std::fabs(pinned.m) > std::fabs(fixed.m));
  p.m_design = take_fixed ? fixed.m : pinned.m;
  p.z_design = take_fixed ? fixed.z : pinned.z;
  if (connected) {
    // The joint moment has its own comparison, so it can come from the other head condition than
    // m_design.
    const bool joint_fixed =
        cal.moment_rule == 1 || !(std::fabs(pinned.m_joint) > std::fabs(fixed.m_joint));
    p.m_joint = joint_fixed ? fixed.m_joint : pinned.m_joint;
  }
  const double target = p.m_design / 2.0;
  // The pinned distribution is searched whenever its moment exceeds half the design moment, even
  // if the fixed head set that moment: with 200 fixed and 150 pinned the target is 100, and 150
  // exceeds it.
  const bool on_pinned = std::fabs(pinned.m) > std::fabs(target);
  const Distribution& d = on_pinned ? p.pinned : p.fixed;
  if (cal.pile_method == 3) {
    const double ei = row.e * row.i;
    p.half_depth = on_pinned ? halp_ml_chang(0.0, p.hp, ei, pile, d, target)
                             : halp_ml_chang(p.mp, p.hp, ei, pile, d, target);
  } else {
    p.half_depth = halp_ml(pile, on_pinned ? work_pinned : work_fixed, d, target);
  }
}

}  // namespace

void group_centre(KuihanState& state, bool mean_centre) {
  const KuihanCal& cal = state.cal;
  // Outline points are numbered from 1. With x 2.0 at the chosen point and xmin 0.5 the shift is
  // 1.5, so piles at 2.0, 3.5 and 5.0 move to 0.5, 2.0 and 3.5.
  const int point = cal.check_points.empty() ? 1 : cal.check_points.back().point;
  const double shift = cal.outline[point - 1].x - cal.xmin;
  double sum = 0.0;
  for (int i = 0; i < state.table.count(); ++i) {
    state.table.piles[i].x -= shift;
    state.corroded.piles[i].x -= shift;
    sum += state.table.piles[i].x;
  }
  const int n = state.table.count();
  state.corroded.position_sum = sum;
  const double centre = mean_centre ? round_dec(sum / n, 3) : 0.0;
  state.corroded.centre_offset = centre;
  // state.table keeps the shifted positions and only the corroded table ends with arms: about the
  // mean 2.0 they are 1.5, 0 and −1.5. A second call would shift the positions again.
  for (int i = 0; i < n; ++i) state.corroded.piles[i].x = centre - state.table.piles[i].x;
}

std::vector<std::vector<double>> group_stiffness(const KiCaseModel& model,
                                                 const PileTable& corroded) {
  std::vector<std::vector<double>> k(3, std::vector<double>(3, 0.0));
  for (int i = 0; i < corroded.count(); ++i) {
    const PileRow& row = corroded.piles[i];
    const double s = std::sin(row.batter * kRadPerDegree);
    const double c = std::cos(row.batter * kRadPerDegree);
    const double x = row.x;
    const double y = row.head_offset;
    const double k1 = model.springs[i][2];
    const double k2 = model.springs[i][3];
    const double k4 = model.springs[i][1];
    const double kv = model.kv[i];
    // The pile's axial and lateral springs turned into horizontal and vertical axes. For a
    // vertical pile s is 0, which leaves axx = K1, ayy = Kv and no coupling.
    const double axx = kv * s * s + k1 * c * c;
    const double axy = (kv - k1) * s * c;
    const double ayy = k1 * s * s + kv * c * c;
    k[0][0] += axx;
    k[0][1] += axy;
    k[0][2] += axy * x - axx * y - k2 * c;
    k[1][1] += ayy;
    k[1][2] += ayy * x - axy * y + k2 * s;
    k[2][2] += ayy * x * x - 2.0 * axy * x * y + axx * y * y + 2.0 * k2 * (s * x + c * y) + k4;
  }
  k[1][0] = k[0][1];
  k[2][0] = k[0][2];
  k[2][1] = k[1][2];
  invert_matrix(k, 6);
  return k;
}

double load_moment(LoadCase& lc, double centre, bool centroid_mode) {
  // A line without vertical load (a horizontal component) has no eccentricity: the moment of the
  // load is MD − MR, the limit of both forms.
  if (centroid_mode && lc.v != 0.0) {
    // Centre 1.5, MR 1200, MD 0 and V 1000 give e = 1.2, an arm of 0.3 and M = 300. M follows from
    // the rounded e, not from the raw moments.
    lc.e = round_dec((lc.mr - lc.md) / lc.v, 3);
    lc.centre_minus_e = centre - lc.e;
    lc.m = lc.centre_minus_e * lc.v;
  } else {
    lc.m = lc.md - lc.mr;
  }
  return lc.m;
}

void kei_kuihan(KuihanState& state, int r) {
  LoadCase& lc = state.load_cases[r];
  KiCaseModel& model = state.models[lc.ki];
  const PileTable& corroded = state.corroded;
  const double m = load_moment(lc, corroded.centre_offset, state.modes.centroid_mode == 1);
  const double load[3] = {lc.h, lc.v, m};
  for (int a = 0; a < 3; ++a) {
    lc.displacement[a] = 0.0;
    for (int b = 0; b < 3; ++b) lc.displacement[a] += model.flexibility[a][b] * load[b];
  }
  CaseResult& result = state.results[r];
  // Filled before the early return, so a case without H and V still leaves one fresh result per
  // pile and nothing from an earlier run.
  result.piles.assign(corroded.count(), PileResult{});
  if (std::fabs(lc.h) < 0.0001 && std::fabs(lc.v) < 0.0001) return;
  const double dx = lc.displacement[0];
  const double dy = lc.displacement[1];
  const double alpha = lc.displacement[2];
  for (int i = 0; i < corroded.count(); ++i) {
    const PileRow& row = corroded.piles[i];
    const double s = std::sin(row.batter * kRadPerDegree);
    const double c = std::cos(row.batter * kRadPerDegree);
    const double cx = dx - row.head_offset * alpha;
    const double cy = dy + row.x * alpha;
    const double dp = cx * c - cy * s;
    const double da = cx * s + cy * c;
    const auto& k = model.springs[i];  // K3, K4, K1, K2
    PileResult& p = result.piles[i];
    p.n = round_dec(da * model.kv[i], 3);
    p.hp = round_dec(k[2] * dp - k[3] * alpha, 3);
    p.mp = round_dec(-k[3] * dp + k[1] * alpha, 3);
    if (row.active == 1 && lc.full_case == 1) distributions(state, model.group[i], row, p);
  }
}
