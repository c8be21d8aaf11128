#include "stress.h"

#include <cmath>

#include "common/rounding.h"

namespace {

struct Allowable {
  double lambda1;
  double sigma0;  // N/mm²
  double lambda2;
  double slope;
  double a;
  double b;
};

// Grade 1 (SKK400) and every other grade (SKK490).
constexpr Allowable kGrade1{18.0, 140.0, 92.0, 0.82, 1200000.0, 6700.0};
constexpr Allowable kOtherGrade{16.0, 185.0, 79.0, 1.2, 1200000.0, 5000.0};

// The point of largest |M| from `top` to `bottom` along the pile (each end included), over the
// distributions the design moment is taken from: the head-fixed one with moment rule 1, else
// both, the head-fixed one first (it wins a tie, as it does for the design moment).
DistPoint largest_moment(const KuihanState& state, const PileResult& p, double top, double bottom) {
  constexpr double kSameDepth = 0.0001;
  DistPoint worst;
  bool found = false;
  auto scan = [&](const Distribution& d) {
    for (const DistPoint& q : d.points) {
      if (q.z == kAbsentPoint || q.z < top - kSameDepth || q.z > bottom + kSameDepth) continue;
      if (!found || std::fabs(q.m) > std::fabs(worst.m)) worst = q;
      found = true;
    }
  };
  scan(p.fixed);
  if (state.cal.moment_rule != 1) scan(p.pinned);
  return worst;
}

// A pile of one section carries the design moment; the upper section of a connected pile its
// largest moment from the head down to Lu.
StressEntry displacement_entry(const KuihanState& state, int w, int i) {
  const PileRow& row = state.corroded.piles[i];
  const elm& pile = state.models[w].group[i];
  const PileResult& result = state.results[w].piles[i];
  const double moment =
      row.two_section == 1 ? largest_moment(state, result, 0.0, row.lu).m : result.m_design;
  StressEntry e;
  e.pile = i;
  e.n = round_dec(result.n, 3);
  e.m = round_dec(std::fabs(moment), 3);
  e.beta = pile.average_beta;
  const double free = pile.protrusion;
  e.l = round_dec(state.cal.buckling_rule == 1 ? 1.0 / e.beta + free : free, 3);
  e.r = round_dec(std::sqrt(row.i / row.a), 3);
  e.lambda = round_dec(e.l / e.r, 1);
  e.a = row.a;
  e.z = round_dec(2.0 * row.i / row.d, 6);
  return e;
}

StressEntry standard_entry(const KuihanState& state, int w, int i) {
  const elm& pile = state.models[w].std_corroded[i];
  const CaseResult& result = state.results[w];
  const PileElement& first = pile.elements.front();
  StressEntry e;
  e.pile = i;
  e.n = result.vi.piles[i].v;
  e.m = std::fabs(result.hi.piles[i].m);
  e.beta = result.hi.piles[i].beta;
  const double free = pile.protrusion;
  e.l = round_dec(state.cal.buckling_rule == 1 ? 1.0 / e.beta + free : free, 3);
  e.r = std::sqrt(first.i / pile.area);
  e.lambda = e.l / e.r;
  e.a = pile.area;
  e.z = 2.0 * first.i / first.d;
  return e;
}

// A point of a connected pile's lower section, `depth` along the pile from the head, carrying
// `moment`: the head force plus the upper section's weight, the lower section, and the buckling
// length only when the point lies within it.
StressEntry lower_section_entry(const PileRow& row, StressEntry e, double depth, double moment) {
  e.n = round_dec(row.a * 77.0 * row.lu + e.n, 3);
  e.m = round_dec(std::fabs(moment), 3);
  if (depth > e.l) e.l = 0.0;
  e.r = round_dec(std::sqrt(row.i2 / row.a2), 3);
  e.lambda = round_dec(e.l / e.r, 1);
  e.a = row.a2;
  e.z = round_dec(2.0 * row.i2 / row.d, 6);
  return e;
}

// The connection of a connected pile: its moment at Lu, with the joint's flag and efficiency.
StressEntry connected_entry(const KuihanState& state, int w, int i, StressEntry e) {
  const KuihanCal& cal = state.cal;
  const PileRow& row = state.corroded.piles[i];
  e.joint_flag = cal.welded_switch;
  e.efficiency = cal.joint_efficiency;
  if (row.two_section != 1) return e;
  return lower_section_entry(row, e, row.lu, state.results[w].piles[i].m_joint);
}

// The lower section of a connected pile at its largest moment, from Lu down to the tip; a pile of
// one section keeps the pile's entry (nothing reads it).
StressEntry lower_entry(const KuihanState& state, int w, int i, const StressEntry& e) {
  const PileRow& row = state.corroded.piles[i];
  if (row.two_section != 1) return e;
  const double tip = state.models[w].group[i].total_length;
  const DistPoint worst = largest_moment(state, state.results[w].piles[i], row.lu, tip);
  return lower_section_entry(row, e, worst.z, worst.m);
}

}  // namespace

double allowable_tension(int grade, int seismic) {
  const double sigma0 = grade == 1 ? kGrade1.sigma0 : kOtherGrade.sigma0;
  return seismic != 0 ? 1000.0 * sigma0 * 1.5 : 1000.0 * sigma0;
}

void pile_stress(int seismic, std::vector<StressEntry>& entries, const std::vector<int>& grades) {
  for (StressEntry& e : entries) {
    const Allowable& t = grades[e.pile] == 1 ? kGrade1 : kOtherGrade;
    e.table = {t.lambda1, t.sigma0, t.lambda1, t.lambda2, t.sigma0, t.lambda1, t.lambda2, t.a, t.b};
    e.slope = t.slope;
    e.sigma_ta = allowable_tension(grades[e.pile], seismic);
    if (e.lambda <= t.lambda1) {
      e.sigma_ca = 1000.0 * t.sigma0;
    } else if (e.lambda <= t.lambda2) {
      e.sigma_ca = 1000.0 * round_dec(t.sigma0 - (e.lambda - t.lambda1) * t.slope, 0);
    } else {
      e.sigma_ca = 1000.0 * round_dec(t.a / (e.lambda * e.lambda + t.b), 0);
    }
    if (seismic != 0) e.sigma_ca *= 1.5;
    e.sigma_c = 1000.0 * round_dec((e.n / e.a) / 1000.0, 0);
    e.sigma_b = 1000.0 * round_dec((e.m / e.z) / 1000.0, 0);
    e.sigma_t = e.sigma_c - e.sigma_b < 0.0 ? e.sigma_b - e.sigma_c : 1.0e-38;
    e.sigma_cb = e.sigma_c + e.sigma_b;
    e.ratio = 0.0;
    if (e.sigma_cb > 0.0) {
      const double eta = e.joint_flag == 0 ? 1.0 : e.efficiency / 100.0;
      e.ratio = round_dec(e.sigma_c / (e.sigma_ca * eta) + e.sigma_b / (e.sigma_ta * eta), 3);
    }
  }
}

void stress_stage(KuihanState& state) {
  const int ki_count = static_cast<int>(state.ki_cases.size());
  const int n = state.corroded.count();
  const bool connected = state.cal.connected_pile == 1;
  std::vector<int> grades;
  std::vector<int> joint_grades;
  std::vector<int> lower_grades;
  for (const PileRow& row : state.corroded.piles) {
    grades.push_back(row.grade);
    joint_grades.push_back(row.grade2 == 1 ? 1 : row.grade);
    lower_grades.push_back(row.two_section == 1 ? row.grade2 : row.grade);
  }
  state.kui_strs.assign(ki_count, {});
  state.kui_strs_r.assign(ki_count, {});
  state.kui_strs_lower.assign(ki_count, {});
  for (int w = 0; w < ki_count; ++w) {
    for (int i = 0; i < n; ++i) {
      const StressEntry e = state.cal.pile_method == 2 ? standard_entry(state, w, i)
                                                       : displacement_entry(state, w, i);
      state.kui_strs[w].push_back(e);
      if (!connected) continue;
      state.kui_strs_r[w].push_back(connected_entry(state, w, i, e));
      state.kui_strs_lower[w].push_back(lower_entry(state, w, i, e));
    }
    const int seismic = state.ki_cases[w].seismic;
    pile_stress(seismic, state.kui_strs[w], grades);
    if (!connected) continue;
    pile_stress(seismic, state.kui_strs_r[w], joint_grades);
    pile_stress(seismic, state.kui_strs_lower[w], lower_grades);
  }
}
