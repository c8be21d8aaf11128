/*
 * Solves one load case in two passes over the piles. The first spreads the vertical load evenly
 * and the moment by distance from the group centre; the second shares the horizontal load by
 * stiffness K and derives head and in-ground moments from each share.
 */
#include "std_method.h"

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "embedment.h"
#include "group.h"

namespace {

// Below this the arms have no lever: all piles stand at the group centre.
constexpr double kNoLever = 1e-6;

}  // namespace

void std_method_case(KuihanState& state, int r) {
  LoadCase& lc = state.load_cases[r];
  KiCaseModel& model = state.models[lc.ki];
  const PileTable& corroded = state.corroded;
  const int n = corroded.count();
  const double m = load_moment(lc, corroded.centre_offset, true);

  CaseResult& result = state.results[r];
  kjn_vi& vi = result.vi;
  vi = kjn_vi{};
  vi.v = lc.v;
  vi.e_g = lc.centre_minus_e;
  for (const PileRow& row : corroded.piles) vi.sum_x2 += round_dec(row.x * row.x, 3);
  // Without a lever the moment cannot become pile forces, so only a nonzero moment ends the run; a
  // zero one passes and gives zero terms below.
  if (vi.sum_x2 < kNoLever && std::fabs(m) >= kNoLever) {
    fatal_input(format("(ERROR)-杭が杭群の中心に集まっているため(Σx^2=%.6f)モーメント M=%.3f "
                       "を鉛直杭反力に配分できません.",
                       vi.sum_x2, m),
                {kKuihanCal});
  }
  // With V=1000, M=90 and two piles at ±1.5, Σx² is 4.5 and the forces are 500±30.
  for (const PileRow& row : corroded.piles) {
    VerticalPile p;
    p.x = row.x;
    p.x2 = round_dec(row.x * row.x, 3);
    p.moment_term = vi.sum_x2 < kNoLever ? 0.0 : round_dec(m * row.x / vi.sum_x2, 3);
    p.share = round_dec(lc.v / n, 3);
    p.v = p.share + p.moment_term;
    vi.piles.push_back(p);
  }

  kjn_hi& hi = result.hi;
  hi = kjn_hi{};
  hi.h = lc.h;
  model.k_nei.assign(n, kjn_neire{});
  model.t_nei.assign(n, kjn_neire{});
  for (int i = 0; i < n; ++i) {
    HorizontalPile p;
    p.k = average_beta(model.std_corroded[i], i + 1);
    // Read only after the average_beta call on the same pile; keep that order.
    p.beta = model.std_corroded[i].average_beta;
    p.h = model.std_corroded[i].protrusion;
    hi.sum_k += p.k;
    model.k_nei[i] = embed_length(model.std_uncorroded[i], state.modes.embed_target);
    if (state.modes.joint_target > 0.0) {
      model.t_nei[i] = embed_length(model.std_uncorroded[i], state.modes.joint_target);
    }
    hi.piles.push_back(p);
  }
  hi.delta = round_dec(lc.h / hi.sum_k, 3);
  for (HorizontalPile& p : hi.piles) {
    // Taken from H and K, not from the rounded delta, so that rounding does not spread.
    p.h_force = round_dec(lc.h * p.k / hi.sum_k, 3);
    p.m = round_dec(p.h_force * (1.0 / p.beta + p.h) / 2.0, 3);
    // The limit of the other branch as h reaches 0, avoiding its division by h. H=100 and β=0.5
    // give a head moment of 100 and about -20.8 at depth 3.14.
    if (p.h == 0.0) {
      p.z_m = M_PI / (2.0 * p.beta);
      p.m_m = -p.h_force / (2.0 * p.beta) * std::exp(-M_PI / 2.0);
    } else {
      p.z_m = std::atan(1.0 / (p.beta * p.h)) / p.beta;
      p.m_m = -p.h_force / (2.0 * p.beta) * std::sqrt(1.0 + std::pow(p.beta * p.h, 2)) *
              std::exp(-p.beta * p.z_m);
    }
  }
}
