/*
 * Writes KUIHAN.KEK, the pile check results, from the finished state of a calculation. write_kek
 * puts out the header and then the blocks in a fixed order that a reader follows by position;
 * lines starting with $ are labels. The header's pile count is the table's, and each per-pile
 * block must have as many entries. Stresses, head displacement and bearing are written for both
 * cases whatever the case count, while the joints put zeros for an absent seismic case.
 */
#include "kek_file.h"

#include <cmath>

#include "levels.h"
#include "rounding.h"

namespace {

const char kKekText[] = "(ERROR)-計算結果ファイル(KUIHAN.KEK)がオープンできません.";

const char* type_name(int pile_type) {
  if (pile_type == 1) return "鋼管杭";
  if (pile_type == 2) return "Ｈ形鋼杭";
  return "任意杭";
}

// The head-fixed displacement (cm) at the ground: the point at the protrusion.
double ground_displacement(const PileResult& p, double protrusion) {
  // The search stops at n, before the special entries such as the largest moment. The tolerance of
  // 0.001 absorbs rounding in z; without a matching point the result is 0.0.
  for (int k = 0; k < p.fixed.n; ++k) {
    if (std::fabs(p.fixed.points[k].z - protrusion) <= 0.001) return p.fixed.points[k].y * 100.0;
  }
  return 0.0;
}

void write_stresses(TextWriter& out, const KuihanState& state) {
  const bool standard = state.cal.pile_method == 2;
  const double ref = state.cal.reference_level;
  for (int i = 0; i < state.table.count(); ++i) {
    const StressEntry& a = state.kui_strs[0][i];
    const StressEntry& b = state.kui_strs[1][i];
    out.printf("$ 杭の応力 第%d杭\n", i + 1);
    out.printf("$軸方向力\n");
    out.printf("%f %f\n", a.n, b.n);
    out.printf("$軸方向圧縮\n");
    // Compression is given as a ratio, so its limit is the constant 1.0. Tension is a stress with
    // its allowable, both divided by 1000, which leaves their comparison unchanged.
    out.printf("%f 1.0 %f 1.0\n", a.ratio, b.ratio);
    out.printf("$軸方向引っ張り\n");
    out.printf("%f %f %f %f\n", a.sigma_t / 1000.0, a.sigma_ta / 1000.0, b.sigma_t / 1000.0,
               b.sigma_ta / 1000.0);
    out.printf("$地表面変位・根入れ長[参考値]\n");
    const double end0 = depth_to_level(ref, state.models[0].k_nei[i].total);
    const double end1 = depth_to_level(ref, state.models[1].k_nei[i].total);
    if (standard) {
      // No ground displacement is given for the design-standard method; the -999.9 pair keeps the
      // line at four values.
      out.printf("-999.9 -999.9 %f %f\n", end0, end1);
    } else {
      out.printf(
          "%f %f %f %f\n",
          ground_displacement(state.results[0].piles[i], state.models[0].group[i].protrusion),
          ground_displacement(state.results[1].piles[i], state.models[1].group[i].protrusion), end0,
          end1);
    }
  }
}

void write_head_displacement(TextWriter& out, const KuihanState& state) {
  out.printf("$杭頭変位量\n");
  double d[2];
  for (int w = 0; w < 2; ++w) {
    // The design-standard method takes the displacement from the results, the others from the load
    // case. Metres become centimetres with three decimals: 0.0123456 m is 1.23456 cm and is
    // written as 1.235.
    const double m = state.cal.pile_method == 2 ? state.results[w].hi.delta
                                                : state.load_cases[w].displacement[0];
    d[w] = round_dec(m * 100.0, 3);
  }
  out.printf("%f %f\n", d[0], d[1]);
}

void write_bearing(TextWriter& out, const KuihanState& state) {
  for (int i = 0; i < state.table.count(); ++i) {
    const Bearing& a = state.bearing[0][i];
    const Bearing& b = state.bearing[1][i];
    out.printf("$ 支持力に対する検討 第%d杭\n", i + 1);
    out.printf("$ 軸力SW\n");
    // The negative-friction flag is the normal case's; the seismic case's is not written.
    out.printf("%d %d %d\n", a.pull_out, b.pull_out, a.negative_friction);
    out.printf("$押し込み力\n");
    // w is added to the push-in force only. Ra is the same number on this line and the pull-out
    // line, and the pull_out switch tells which of the two applies.
    out.printf("%f %f %f %f\n", round_dec(a.n + a.w, 3), a.ra, round_dec(b.n + b.w, 3), b.ra);
    out.printf("$引き抜き力\n");
    // The sign is dropped so that the force compares with Ra as a magnitude: n = -120.5 is written
    // as 120.5.
    out.printf("%f %f %f %f\n", std::fabs(round_dec(a.n, 3)), a.ra, std::fabs(round_dec(b.n, 3)),
               b.ra);
  }
}

void write_negative_friction(TextWriter& out, const KuihanState& state) {
  out.printf("$ 負の周辺摩擦\n");
  // The normal case alone is written, two lines per pile, each a value and its limit. The reader
  // takes as many pairs of lines as the header counts piles, so neg_f[0] needs one entry per pile.
  for (const auto& f : state.neg_f[0]) {
    out.printf("%f %f\n", round_dec(f[0], 1), round_dec(f[3], 1));
    out.printf("%f %f\n", round_dec(f[10], 1), round_dec(f[14], 1));
  }
}

// One joint line: the value pair of the normal case, then of the seismic case or "0 0".
void joint_line(TextWriter& out, bool two, double a, double b, double c, double d) {
  if (two) {
    out.printf("%f %f %f %f\n", a, b, c, d);
  } else {
    out.printf("%f %f 0 0\n", a, b);
  }
}

void write_joints(TextWriter& out, const KuihanState& state) {
  const bool two = state.cal.case_count == 2;
  const bool allowable = state.cal.joint_method == 1;
  // The reader expects this line under the same condition, a joint method other than 1; the two
  // must change together.
  if (!allowable) {
    const auto& s = state.limit_state.switches;
    out.printf("%d %d %d %d\n", s[0], s[1], s[2], s[3]);
  }
  for (int i = 0; i < state.table.count(); ++i) {
    const kui_tou& a = state.joints[0][i];
    const kui_tou& b = state.joints[1][i];
    out.printf("$ 杭とフーチングの結合部の検討 第%d杭\n", i + 1);
    out.printf("$ 計算条件\n");
    if (two) {
      out.printf("%d %d %d %d\n", a.direction, a.edge_flag, b.direction, b.edge_flag);
    } else {
      out.printf("%d %d 0 0\n", a.direction, a.edge_flag);
    }
    if (allowable) {
      out.printf("$ 垂直支圧応力度\n");
      joint_line(out, two, a.sigma_v, a.sigma_ca, b.sigma_v, b.sigma_ca);
      out.printf("$ 押抜き・引抜きせん断応力度\n");
      joint_line(out, two, a.tau_v, a.tau_a, b.tau_v, b.tau_a);
      out.printf("$ 水平支圧応力度\n");
      joint_line(out, two, a.sigma_h, a.sigma_ca, b.sigma_h, b.sigma_ca);
      out.printf("$ 水平方向押抜きせん断応力度\n");
      joint_line(out, two, a.tau_h, a.tau_a, b.tau_h, b.tau_a);
      // Both forms write four value lines per pile, so they can be read by one loop; what follows
      // is the limit-state form.
      continue;
    }
    if (two) {
      out.printf("$ 押抜き・引抜きせん断応力度\n");
      // In this form tau_v is set against a limit of 1.0, not against tau_a.
      out.printf("%f 1.0 %f 1.0\n", a.tau_v, b.tau_v);
    } else {
      out.printf("$ 押抜き・引抜きせん断\n");
      out.printf("%f 1.0 0 0\n", a.tau_v);
    }
    out.printf("$ 押し込み力・引き抜き力\n");
    joint_line(out, two, a.anchorage, a.le, b.anchorage, b.le);
    out.printf("$ 曲げモーメント\n");
    joint_line(out, two, a.moment_length, a.le, b.moment_length, b.le);
    out.printf("$ 水平方向押抜きせん断\n");
    joint_line(out, two, a.tau_h, a.tau_a, b.tau_h, b.tau_a);
  }
}

}  // namespace

void write_kek(TextWriter& out, const KuihanState& state) {
  const KuihanCal& cal = state.cal;
  out.printf("%d %d %d %d %d\n", cal.standard_switch, cal.pile_type, state.table.count(),
             cal.joint_method, cal.pile_method);
  out.printf("%s\n", type_name(cal.pile_type));
  write_stresses(out, state);
  write_head_displacement(out, state);
  write_bearing(out, state);
  write_negative_friction(out, state);
  write_joints(out, state);
}

void write_kuihan_kek(const KuihanState& state) {
  TextWriter out;
  out.create_or_fatal("KUIHAN.KEK", kKekText);
  write_kek(out, state);
  out.close();
}
