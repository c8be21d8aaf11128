#include "kek_file.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/rounding.h"
#include "formats/kuihan_kek.h"
#include "formats/kuihan_sik.h"
#include "numeric/levels.h"

namespace {

const char kKekText[] = "(ERROR)-計算結果ファイル(KUIHAN.KEK)がオープンできません.";

const char* type_name(int pile_type) {
  if (pile_type == 1) return "鋼管杭";
  if (pile_type == 2) return "Ｈ形鋼杭";
  return "任意杭";
}

// The head-fixed displacement (cm) at the ground: the point at the protrusion.
double ground_displacement(const PileResult& p, double protrusion) {
  for (int k = 0; k < p.fixed.n; ++k) {
    if (std::fabs(p.fixed.points[k].z - protrusion) <= 0.001) return p.fixed.points[k].y * 100.0;
  }
  return 0.0;
}

// One stress check as the result summary reads it: compression (N above 0) by its ratio against
// 1, tension by σt against σta (N/mm²; σt is a whole N/mm², or 1.0e-41 for none).
struct StressCheck {
  double n;
  double ratio;
  double sigma_t;
  double sigma_ta;
  double tension_share() const { return sigma_t < 0.5 ? 0.0 : sigma_t / sigma_ta; }
  double share() const { return n > 0.0 ? ratio : tension_share(); }
};

StressCheck check_of(const StressEntry& e, double sigma_ta) {
  return {e.n, e.ratio, e.sigma_t / 1000.0, sigma_ta};
}

// The stress check of pile i in ki case w that the file carries: its own, or for a connected pile
// the largest ratio of its upper section, connection and lower section and the tension check
// nearest its limit. The axial force, whose sign picks the check the summary shows, stays the
// head force unless the check nearest its limit is of the other kind (a pulled pile whose lower
// part the upper section's weight compresses).
StressCheck governing_check(const KuihanState& state, int w, int i) {
  const StressEntry& pile = state.kui_strs[w][i];
  std::vector<StressCheck> checks{check_of(pile, pile.sigma_ta / 1000.0)};
  if (state.corroded.piles[i].two_section == 1) {
    const StressEntry& joint = state.kui_strs_r[w][i];
    checks.push_back(check_of(
        joint,
        connection_tension_allowable(joint.sigma_ta / 1000.0, joint.joint_flag, joint.efficiency)));
    const StressEntry& lower = state.kui_strs_lower[w][i];
    checks.push_back(check_of(lower, lower.sigma_ta / 1000.0));
  }
  const StressCheck* nearest = &checks[0];
  const StressCheck* tension = &checks[0];
  double ratio = checks[0].ratio;
  for (const StressCheck& c : checks) {
    if (c.share() > nearest->share()) nearest = &c;
    if (c.tension_share() > tension->tension_share()) tension = &c;
    ratio = std::max(ratio, c.ratio);
  }
  const bool same_kind = (nearest->n > 0.0) == (checks[0].n > 0.0);
  return {same_kind ? checks[0].n : nearest->n, ratio, tension->sigma_t, tension->sigma_ta};
}

KekStress stress(const KuihanState& state, int i) {
  const StressCheck a = governing_check(state, 0, i);
  const StressCheck b = governing_check(state, 1, i);
  const double ref = state.cal.reference_level;
  KekStress s;
  s.n = {a.n, b.n};
  s.compression = {a.ratio, 1.0, b.ratio, 1.0};
  s.tension = {a.sigma_t, a.sigma_ta, b.sigma_t, b.sigma_ta};
  s.standard = state.cal.pile_method == 2;
  // The end of the embedment, along the pile, at its depth (a battered pile's lies higher).
  const PileRow& p = state.table.piles[i];
  s.ground[2] = depth_to_level(ref, p.depth_of(state.models[0].k_nei[i].total));
  s.ground[3] = depth_to_level(ref, p.depth_of(state.models[1].k_nei[i].total));
  if (s.standard) {
    s.ground[0] = s.ground[1] = -999.9;
  } else {
    for (int w = 0; w < 2; ++w) {
      s.ground[w] =
          ground_displacement(state.results[w].piles[i], state.models[w].group[i].protrusion);
    }
  }
  return s;
}

KekBearing bearing(const KuihanState& state, int i) {
  const Bearing& a = state.bearing[0][i];
  const Bearing& b = state.bearing[1][i];
  KekBearing k;
  k.flags = {a.pull_out, b.pull_out, a.negative_friction};
  k.push = {round_dec(a.n + a.w, 3), a.ra, round_dec(b.n + b.w, 3), b.ra};
  k.pull = {std::fabs(round_dec(a.n, 3)), a.ra, std::fabs(round_dec(b.n, 3)), b.ra};
  return k;
}

// Value and limit of each check, the seismic pair 0 with one case.
KekJoint joint(const KuihanState& state, int i) {
  const bool two = state.cal.case_count == 2;
  const kui_tou& a = state.joints[0][i];
  const kui_tou& b = state.joints[1][i];
  auto pair = [&](double va, double la, double vb, double lb) {
    return two ? std::array<double, 4>{va, la, vb, lb} : std::array<double, 4>{va, la, 0.0, 0.0};
  };
  KekJoint j;
  j.condition = two ? std::array<int, 4>{a.direction, a.edge_flag, b.direction, b.edge_flag}
                    : std::array<int, 4>{a.direction, a.edge_flag, 0, 0};
  if (state.cal.joint_method == 1) {
    j.lines = {pair(a.sigma_v, a.sigma_ca, b.sigma_v, b.sigma_ca),
               pair(a.tau_v, a.tau_a, b.tau_v, b.tau_a),
               pair(a.sigma_h, a.sigma_ca, b.sigma_h, b.sigma_ca),
               pair(a.tau_h, a.tau_a, b.tau_h, b.tau_a)};
  } else {
    j.lines = {pair(a.tau_v, 1.0, b.tau_v, 1.0), pair(a.anchorage, a.le, b.anchorage, b.le),
               pair(a.moment_length, a.le, b.moment_length, b.le),
               pair(a.tau_h, a.tau_a, b.tau_h, b.tau_a)};
  }
  return j;
}

}  // namespace

kuihan_kek kek_records(const KuihanState& state) {
  const KuihanCal& cal = state.cal;
  kuihan_kek k;
  k.standard_switch = cal.standard_switch;
  k.pile_type = cal.pile_type;
  k.joint_method = cal.joint_method;
  k.pile_method = cal.pile_method;
  k.type_name = type_name(cal.pile_type);
  for (int i = 0; i < state.table.count(); ++i) {
    k.stresses.push_back(stress(state, i));
    k.bearing.push_back(bearing(state, i));
    const auto& f = state.neg_f[0][i];
    k.negative_friction.push_back(
        {{round_dec(f[0], 1), round_dec(f[3], 1)}, {round_dec(f[10], 1), round_dec(f[14], 1)}});
    k.joints.push_back(joint(state, i));
  }
  for (int w = 0; w < 2; ++w) {
    const double m =
        cal.pile_method == 2 ? state.results[w].hi.delta : state.load_cases[w].displacement[0];
    k.head_displacement[w] = round_dec(m * 100.0, 3);
  }
  if (cal.joint_method != 1) k.switches = state.limit_state.switches;
  return k;
}

void write_kek(TextWriter& out, const KuihanState& state) {
  write_kek_records(out, kek_records(state), state.cal.case_count);
}

void write_kuihan_kek(const KuihanState& state) {
  TextWriter out;
  out.create_or_fatal("KUIHAN.KEK", kKekText);
  write_kek(out, state);
  out.close();
}
