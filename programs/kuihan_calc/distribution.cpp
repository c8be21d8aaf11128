#include "distribution.h"

#include <cmath>
#include <functional>

namespace {

// The state at z; `free` asks for the protrusion's formulas (semi-infinite piles only).
using StateAt = std::function<State(double z, bool free)>;

DistPoint point_at(const StateAt& state, double z, bool free = false) {
  const State s = state(z, free);
  return {z, s[0], s[1], s[2], s[3]};
}

DistPoint absent() {
  return {kAbsentPoint, 0.0, 0.0, 0.0, 0.0};
}

double value(const DistPoint& p, int k) {
  switch (k) {
    case 0:
      return p.y;
    case 1:
      return p.theta;
    default:
      return p.s;
  }
}

// Halves [lo, hi] (at most 20 times) towards the change of sign of entry k (0 y, 1 θ, 3 S).
DistPoint bisect(const StateAt& state, DistPoint lo, DistPoint hi, int k, double tolerance) {
  DistPoint mid;
  for (int step = 0; step < 20; ++step) {
    mid = point_at(state, (lo.z + hi.z) / 2.0);
    if (std::fabs(value(mid, k)) < tolerance) break;
    (value(lo, k) * value(mid, k) > 0.0 ? lo : hi) = mid;
  }
  return mid;
}

Distribution distribute(const StateAt& state, const elm& pile, double lu, bool connected_run,
                        DesignMoment& design) {
  Distribution d;
  std::vector<DistPoint>& p = d.points;
  const double h = pile.protrusion;
  const double length = pile.total_length;
  double z = 0.0;
  for (; z < h; z += 1.0) p.push_back(point_at(state, z, true));
  if (z > h + 0.0001) p.push_back(point_at(state, h, true));
  while (z <= length) {
    p.push_back(point_at(state, z));
    if (std::fabs(z - length) <= 0.0001 || z + 1.0 > length) break;
    z += 1.0;
  }
  if (std::fabs(p.back().z - length) > 0.001) p.push_back(point_at(state, length));
  const int n = static_cast<int>(p.size());
  d.n = n;

  // Largest moment: where the shear changes sign; a shear that never does (a pile without head
  // forces, or one whose moment only falls) leaves the largest |M| of the points.
  int k = 1;
  while (k < n && !(p[k - 1].s * p[k].s < 0.0)) ++k;
  DistPoint top;
  if (k < n) {
    top = bisect(state, p[k - 1], p[k], 3, 1e-6);
  } else {
    top = p[0];
    for (int j = 1; j < n; ++j) {
      if (std::fabs(p[j].m) > std::fabs(top.m)) top = p[j];
    }
  }
  design = {p[0].m, 0.0, 0.0};
  if (std::fabs(top.m) > std::fabs(p[0].m)) design = {top.m, top.z, 0.0};

  k = 1;
  while (k < n && !(p[k - 1].y * p[k].y < 0.0)) ++k;
  const DistPoint zero_y = k < n - 1 ? bisect(state, p[k - 1], p[k], 0, 5e-7) : absent();
  k = n - 1;
  while (k >= 1 && !(p[k - 1].theta * p[k].theta < 0.0)) --k;
  const DistPoint zero_theta = k >= 1 ? bisect(state, p[k - 1], p[k], 1, 5e-9) : absent();
  DistPoint joint = absent();
  if (connected_run && lu > 0.0) {
    joint = point_at(state, lu);
    design.m_joint = joint.m;
  }
  p.insert(p.end(), {top, zero_y, zero_theta, joint});
  return d;
}

double half_moment_depth(const StateAt& state, const elm& pile, const Distribution& d, double m) {
  const std::vector<DistPoint>& p = d.points;
  const int n = d.n;
  const double target_size = std::fabs(m);
  // No moment to fall from: the head.
  if (target_size < 1e-12) return 0.0;
  int start = 1;
  if (target_size < std::fabs(d.max_moment().m)) {
    while (start < n && !(p[start - 1].s * p[start].s < 0.0)) ++start;
    if (start == n) start = 1;
  }
  int k = start;
  while (k < n &&
         !((std::fabs(p[k - 1].m) - target_size) * (std::fabs(p[k].m) - target_size) < 0.0)) {
    ++k;
  }
  // The moment stays above the target down to the tip.
  if (k == n) return pile.total_length;
  const double target = p[k].m < 0.0 ? -target_size : target_size;
  double z = std::fabs(p[k].s) < std::fabs(p[k - 1].s) ? p[k - 1].z : p[k].z;
  double next = z;
  for (int step = 0; step < 20; ++step) {
    const State s = state(z, false);
    if (s[3] == 0.0) break;
    next = z - (s[2] - target) / s[3];
    if (std::fabs(s[2] - target) < 0.00005) break;
    z = next > pile.total_length ? (z + pile.total_length) / 2.0 : next;
  }
  return next;
}

StateAt finite_state(const elm& pile, const TransferWork& work) {
  return [&pile, &work](double z, bool) {
    int index = 0;
    return state_at_depth(work.states, pile, z, index);
  };
}

StateAt chang_state_at(const elm& pile, double m0, double h0, double ei) {
  // Above the ground only the protrusion's forms hold (the soil forms grow there): the point at
  // Lu and a search may fall in the protrusion as well as the regular points.
  return [&pile, m0, h0, ei](double z, bool free) {
    int index = 0;
    return state_at_depth_chang(!free && z >= pile.protrusion, h0, m0, ei, pile, z, index);
  };
}

}  // namespace

Distribution pile_distribution(const elm& pile, const TransferWork& work, double lu,
                               bool connected_run, DesignMoment& design) {
  return distribute(finite_state(pile, work), pile, lu, connected_run, design);
}

Distribution pile_distribution_chang(const elm& pile, double m0, double h0, double ei, double lu,
                                     bool connected_run, DesignMoment& design) {
  return distribute(chang_state_at(pile, m0, h0, ei), pile, lu, connected_run, design);
}

double halp_ml(const elm& pile, const TransferWork& work, const Distribution& d, double m) {
  return half_moment_depth(finite_state(pile, work), pile, d, m);
}

double halp_ml_chang(double m0, double h0, double ei, const elm& pile, const Distribution& d,
                     double m) {
  return half_moment_depth(chang_state_at(pile, m0, h0, ei), pile, d, m);
}
