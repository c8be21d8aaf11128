/*
 * Checks the joint of each pile head with the footing and stores one kui_tou for each pile and ki
 * case. joint_stage takes the three head forces from the results, either directly or as the
 * governing factored sum of ten component lines, and turns them from the footing's axes to the
 * pile's where needed. One of the two check forms then fills the record, after joint_geometry has
 * set direction, depths and magnitudes. The results, pile table and ki cases must be complete
 * before the stage runs.
 */
#include "joints.h"

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "numeric/angles.h"

namespace {

// The pair and the bit of each component; -1: always the first value.
constexpr int kPair[10] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 6};
// Components 6 and 7 share pair 5 but have bits 3 and 2, so they choose their factors
// independently; 8 and 9 do the same in pair 6.
constexpr int kBit[10] = {6, 5, 4, -1, -1, -1, 3, 2, 1, 0};

double r2(double v) {
  return round_dec(v, 2);
}
// Direction, depths and the checks of L_e and h both forms need.
void joint_geometry(int ki, double n, double s, double m, const PileRow& pile, const KuihanCal& cal,
                    kui_tou& t) {
  // The sign of n decides the direction, with 0 counted as pushed, and so which h and pw apply. It
  // has to be read before the magnitudes are stored further down.
  t.ki = ki;
  t.direction = n >= 0.0 ? 1 : 2;
  t.edge_flag = pile.edge_flag;
  t.le = pile.embed_length;
  t.h = t.direction == 1 ? pile.h_push : pile.h_pull;
  t.pw = t.direction == 1 ? pile.pw_push : pile.pw_pull;
  t.c = pile.edge_flag != 0 ? cal.end_distance : 0.0;
  t.t = pile.t;
  t.d = pile.d;
  if (t.le <= 0.0) {
    fatal_input(format("杭の埋め込み長が %fmなので計算できません", t.le),
                {kKuihanCal, 0, "杭の埋め込み長"});
  }
  if (t.h <= 0.0) {
    fatal_input(format("押し抜きせん断のためのｈが不正　h=%fm", t.h),
                {kKuihanCal, 0, t.direction == 1 ? "杭の押込みのｈ" : "杭の引抜きのｈ"});
  }
  t.n = std::fabs(round_dec3(n));
  t.s = std::fabs(round_dec3(s));
  t.m = std::fabs(round_dec3(m));
}

double allowable_punching(double sigma_ck) {
  const InputPlace strength{kKuihanCal, 0, "項目8(照査方法) コンクリート設計基準強度"};
  if (sigma_ck < 18.0) {
    fatal_input(format("(ERROR)-コンクリート基準強度が%3.0lfN/mm2よりも小さい.", 18.0), strength);
  }
  if (sigma_ck > 40.0) {
    fatal_input(format("(ERROR)-コンクリート基準強度が%3.0lfN/mm2よりも大きい.", 40.0), strength);
  }
  if (sigma_ck < 24.0) return 0.8 + (sigma_ck - 18.0) * 0.1 / 6.0;
  if (sigma_ck < 30.0) return 0.9 + (sigma_ck - 24.0) * 0.1 / 6.0;
  if (sigma_ck < 40.0) return 1.0 + (sigma_ck - 30.0) * 0.1 / 10.0;
  return 1.1;
}

}  // namespace

std::array<double, 10> combination_factors(const LimitStateData& lsd, int k) {
  std::array<double, 10> f{};
  for (int c = 0; c < 10; ++c) {
    const int second = kBit[c] < 0 ? 0 : (k >> kBit[c]) & 1;
    f[c] = lsd.load_factors[kPair[c]][second];
  }
  return f;
}

double lsd_head_force(const std::array<double, 10>& values, const LimitStateData& lsd,
                      std::array<double, 10>& factors) {
  double kept = 0.0;
  // Covers the case where no sum exceeds 0: the force is then 0 with the factors of combination 0.
  factors = combination_factors(lsd, 0);
  for (int k = 0; k < 128; ++k) {
    const std::array<double, 10> f = combination_factors(lsd, k);
    double sum = 0.0;
    // Each product is rounded before it is added, so the sum matches the rounded terms; rounding
    // only the sum could differ in the last digit.
    for (int c = 0; c < 10; ++c) sum += round_dec3(values[c] * f[c]);
    // The comparison is strict, so of equal magnitudes the earliest combination stays. The kept
    // sum retains its sign, which later gives the direction.
    if (std::fabs(sum) > std::fabs(kept)) {
      kept = sum;
      factors = f;
    }
  }
  return kept;
}

void joint_check_asd(int ki, double n, double s, double m, const PileRow& pile,
                     const KuihanCal& cal, kui_tou& t) {
  joint_geometry(ki, n, s, m, pile, cal, t);
  const double sigma_ck = cal.joint_real;
  t.tau_a = allowable_punching(sigma_ck);
  t.sigma_ca = 0.3 * sigma_ck;
  t.case_factor = 3.0;
  if (ki != 0) {
    t.sigma_ca = r2(1.5 * 0.3 * sigma_ck);
    t.case_factor = 2.0;
  }
  // Forces in kN and lengths in m give kN/m2; the factor 0.001 turns them into N/mm2.
  t.sigma_v = r2(4.0 * t.n / (M_PI * t.d * t.d) * 0.001);
  t.tau_v = r2(t.n / (M_PI * (t.d + t.h) * t.h) * 0.001);
  t.sigma_h = r2((6.0 * t.m / (t.d * t.le * t.le) + t.s / (t.d * t.le)) * 0.001);
  t.tau_h = 0.0;
  if (t.edge_flag != 0 && t.c > 0.0) {
    t.tau_h = r2(t.s / t.c / (2.0 * t.c + 2.0 * t.le + t.d) * 0.001);
  }
}

void joint_check_lsd(int ki, double n, double s, double m, const PileRow& pile,
                     const KuihanCal& cal, const LimitStateData& lsd, kui_tou& t) {
  // The same checks of L_e and h as the allowable-stress form: h = 0 would divide in βd and βr.
  joint_geometry(ki, n, s, m, pile, cal, t);
  const double sigma_ck = cal.joint_real;
  const double gc = lsd.material_factor;
  const double gi = lsd.structure_factor[ki == 0 ? 0 : 1];
  const auto& sw = lsd.switches;
  const auto& gb = lsd.member_factors;
  // Needed by two of the switched checks, so it is worked out ahead of them. The cap of 1200 is
  // reached when the strength over gc is 36: 0.2 · 6 · 1000.
  t.f_pcd = std::min(round_dec1(0.2 * std::sqrt(round_dec1(sigma_ck / gc)) * 1000.0), 1200.0);
  if (sw[0] == 1) {
    t.beta_d = std::min(r2(std::pow(1.0 / t.h, 0.25)), 1.5);
    t.beta_p = std::min(r2(std::cbrt(100.0 * t.pw)), 1.5);
    t.um = round_dec(M_PI * t.d, 4);
    t.beta_r = r2(1.0 + 1.0 / (1.0 + 0.25 * t.um / t.h));
    t.f_cd = round_dec1(sigma_ck / gc);
    t.up = round_dec(M_PI * (t.d + t.h), 4);
    t.v_pcd = round_dec1(t.h * t.beta_d * t.beta_p * t.beta_r * t.f_pcd * t.up / gb[0]);
    // In this form tau_v is a ratio of force to capacity, not a stress.
    t.tau_v = r2(t.n * gi / t.v_pcd);
  }
  if (sw[1] == 1) {
    t.um = round_dec(M_PI * t.d, 4);
    t.f_bod = round_dec1(0.11 * std::pow(sigma_ck, 2.0 / 3.0) / gc * 1000.0);
    t.anchorage = round_dec3(t.n * gb[1] / t.um / t.f_bod);
  }
  if (sw[2] == 1) {
    t.f_cd_kn = round_dec1(sigma_ck / gc) * 1000.0;
    t.moment_length = round_dec3(std::sqrt(6.0 * t.m / (t.d * t.f_cd_kn)) * gb[2] * gi);
  }
  if (sw[3] == 1) {
    t.tau_h = t.c > 0.0 ? r2(t.s / t.c / (t.d + 2.0 * t.le + 2.0 * t.c)) : 0.0;
    t.tau_a = round_dec1(t.f_pcd / gb[3]);
  }
}

void joint_stage(KuihanState& state) {
  const KuihanCal& cal = state.cal;
  const int ki_count = static_cast<int>(state.ki_cases.size());
  state.joints.assign(ki_count, {});
  for (int w = 0; w < ki_count; ++w) {
    for (int i = 0; i < state.table.count(); ++i) {
      const PileRow& pile = state.table.piles[i];
      // The pile's three head values in load case r.
      auto head = [&](int r) -> std::array<double, 3> {
        // With two ki cases, r runs up to 21 for limit-state joints, so the results must hold all
        // 22 load lines.
        const CaseResult& res = state.results[r];
        if (cal.pile_method == 2) {
          return {res.vi.piles[i].v, res.hi.piles[i].h_force, res.hi.piles[i].m};
        }
        return {res.piles[i].n, res.piles[i].hp, res.piles[i].mp};
      };
      kui_tou t;
      std::array<double, 3> f{};
      if (cal.joint_method == 1) {
        const auto v = head(w);
        f = {round_dec3(v[0]), round_dec3(v[1]), round_dec3(v[2])};
      } else {
        for (int k = 0; k < 3; ++k) {
          std::array<double, 10> values{};
          for (int c = 0; c < 10; ++c) values[c] = head(2 + 2 * c + w)[k];
          f[k] = lsd_head_force(values, state.limit_state, t.factors[k]);
        }
        t.design = f;
      }
      double n = f[0];
      double s = f[1];
      // Method 2 values are used as they are. The others are rotated by the batter after
      // combining: batter -10 with 1000 along the first axis gives n = 984.8 and s = -173.6.
      if (cal.pile_method != 2) {
        const double th = pile.batter * kRadPerDegree;
        n = f[0] * std::cos(th) - f[1] * std::sin(th);
        s = f[1] * std::cos(th) + f[0] * std::sin(th);
      }
      if (cal.joint_method == 1) {
        joint_check_asd(w, n, s, f[2], pile, cal, t);
      } else {
        joint_check_lsd(w, n, s, f[2], pile, cal, state.limit_state, t);
      }
      state.joints[w].push_back(t);
    }
  }
}
