/*
 * Turns NEIRE.SIK records into the text of their blocks and builds small records to fill them.
 * Each writer returns whole lines ending in a newline, so blocks join by plain concatenation; all
 * but the header open with a `$` label line. Readers find a value by its position, so the order
 * and number of values on a line must stay as they are. The samples that hold arms or depths
 * measure them from kPlatformBottom, which keeps their blocks consistent. dc_neire_sik joins
 * writers and samples into a complete file.
 */
#include "neire_sik_fixture.h"

#include "common/textfile.h"
#include "doatsu_sik_fixture.h"

namespace {

std::string point_text(const PressurePoint& p) {
  return format("%f %f %f %f %f\n", p.level, p.intensity, p.force, p.arm, p.moment);
}

// Puts single blanks between the values and none at either end, so the caller adds its own
// separator or newline. `%f` keeps six decimals: 3.86e-4 goes out as 0.000386 and loses nothing,
// but a finer value would come back rounded.
template <std::size_t N>
std::string reals_text(const std::array<double, N>& values) {
  std::string text;
  for (double v : values) text += format(text.empty() ? "%f" : " %f", v);
  return text;
}

std::string row4(const std::array<double, 4>& r) {
  return reals_text(r) + "\n";
}

// Zero of the arms and depths in the samples. Moving it changes the spans computed from it, while
// levels written as numbers, such as -3.0, stay where they are.
constexpr double kPlatformBottom = 1.0;

}  // namespace

std::string neire_header_text(const NeireSikHeader& h) {
  // The literal 0.0 on the second line and the 0 on the last hold places for which the record has
  // no field. Without the first, platform_bottom_level would move up one place and be read as
  // another value.
  return format("%d %d %d %d %d %f %f %f %f %d %d %d\n", h.rounding_rule, h.reference_mode,
                h.case_count, h.embedment_method, h.factor_rule, h.required_factor_input[0],
                h.required_factor_input[1], h.deflection_factor_input[0],
                h.deflection_factor_input[1], h.bottom_rule, h.residual_chart, h.bottom_given) +
         format("%f 0.0 %f %f\n", h.sea_bottom_level, h.platform_bottom_level, h.label_level) +
         format("%d %f %d\n", h.corrosion_protection, h.protection_rate, h.protection_years) +
         format("%f\n", h.support_level) + format("%d 0\n", h.rowe_switch);
}

std::string layered_pressure_text(const std::string& label, const LayeredPressure& p) {
  std::string text = "$ " + label + "\n";
  text += format("%d %f %f %f\n", p.layer_count, p.tie_reaction, p.bottom_reaction, p.head_value_4);
  text += format("%f %f %f %f %f %d\n", p.total_force_a, p.total_force_b, p.support_span,
                 p.total_moment_a, p.total_moment_b, p.extra_layer);
  for (std::size_t i = 0; i < p.layers.size(); ++i) {
    const PressureLayer& l = p.layers[i];
    text += format("%d %f %f\n", l.layer_kind, l.layer_value_1, l.layer_value_2);
    text += point_text(l.top);
    // With extra_layer set, the layer at index layer_count has a top point only. For layer_count 2
    // and extra_layer 1, layers 0 and 1 write two points and layer 2 writes one.
    if (p.extra_layer == 0 || static_cast<int>(i) != p.layer_count) text += point_text(l.bottom);
  }
  return text;
}

std::string embedment_result_text(const EmbedmentResult& r) {
  const auto& a = r.side_terms[0];
  const auto& p = r.side_terms[1];
  // Writes one line holding `count` terms of the active side from index `first`, then the same
  // terms of the passive side: both(0, 2) gives a[0] a[1] p[0] p[1]. Every value brings a leading
  // blank, so the first character is cut off. count must be at least 1, as substr(1) throws on an
  // empty string.
  auto both = [&](std::size_t first, std::size_t count) {
    std::string text;
    for (const auto* side : {&a, &p}) {
      for (std::size_t i = first; i < first + count; ++i) text += format(" %f", (*side)[i]);
    }
    return text.substr(1) + "\n";
  };
  std::string text = "$ 根入れ長\n";
  text += format("%f %f\n", r.safety_factor, r.balance_x);
  text += format("%f %f %f\n", r.layer_top_level, r.fma_top, r.mp_top);
  text += format("%f %f %f\n", r.layer_bottom_level, r.fma_bottom, r.mp_bottom);
  text += both(0, 2) + both(2, 1) + both(3, 2);
  for (const auto* side : {&a, &p}) {
    text += format("%f %f %f %f %f\n", (*side)[5], (*side)[6], (*side)[7], (*side)[8], (*side)[9]);
  }
  text += both(10, 1) + both(11, 3) + both(14, 4);
  text += reals_text(r.balance_coef) + "\n" + reals_text(r.line13) + "\n";
  return text;
}

std::string p_ksktm_text(const p_ksktm& e) {
  return format("$ 仮想海底面\n%d %f\n%f %f %f %f %f %f\n", e.ksktm_flag, e.bottom_level, e.level_a,
                e.level_b, e.value_3, e.value_4, e.value_5, e.value_6);
}

std::string zero_shear_text(const ZeroShearPoint& z) {
  // The count is taken from rows.size(), so it cannot disagree with the rows that follow.
  std::string text = format("$ せん断力０点\n%zu %f\n", z.rows.size(), z.support_reaction);
  for (const auto& r : z.rows) text += row4(r);
  const auto& t = z.shear_terms;
  text += format("%f %f %f %f\n%f %f %f\n", t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
  text += format("%f %f %f\n", z.x, z.zero_shear_level, z.intensity);
  return text;
}

std::string moment_table_text(const std::string& label, const MomentTable& t) {
  std::string text = "$ " + label + "\n";
  // row_count goes out as stored and is not compared with rows.size(): sample_moments(10) gives a
  // count of 10 followed by 12 row lines.
  text += format("%d %d %d\n", t.row_count, t.max_row, t.zero_row);
  for (const MomentRow& r : t.rows) text += format("%f %f %f\n", r.level, r.shear, r.moment);
  return text;
}

std::string deflection_text(const DeflectionEmbedment& e) {
  // The count is the record's own, so rows must hold one entry more: a trial_count of 3 needs four
  // rows, the last for the toe found.
  std::string text = format("$ たわみ曲線法\n%d\n", e.trial_count);
  for (const auto& r : e.rows) text += row4(r);
  text += format("%f %f %f\n", e.origin_level, e.zero_angle_level, e.embed_length);
  return text;
}

std::string sheet_pile_stress_text(const SheetPileStress& s) {
  std::string text = "$ 矢板の応力度\n";
  text += format("%d %d %d %f %f 0.0\n", s.corrosion_switch, s.section_kind, s.residual_mode,
                 s.embed_length[0], s.embed_length[1]);
  // The third term of each case is written as 0.0 whatever the record holds, so a value set in
  // length_terms[c][2] does not reach the text.
  text += format("%f %f 0.0 %f %f 0.0\n", s.length_terms[0][0], s.length_terms[0][1],
                 s.length_terms[1][0], s.length_terms[1][1]);
  text += reals_text(s.pile_length_terms) + "\n";
  text += reals_text(s.toe_terms) + " " + reals_text(s.max_moment) + "\n";
  text += format("%f %f %d %d %d ", s.rate_sea, s.rate_land, s.service_life, s.side_flag[0],
                 s.side_flag[1]) +
          reals_text(s.allowance_t1) + " " + reals_text(s.allowance_t2) + "\n";
  // The name has a line to itself because it may contain blanks, which separate the values on the
  // other lines.
  text += format("%d\n", s.section_id) + s.section_name + "\n";
  text += format("%f %f %f %f %f %f %f %f\n", s.pipe_b_plus_d, s.pipe_i, s.pipe_z, s.i_before,
                 s.z_before, s.i_after, s.z_after, s.z_chart);
  text += reals_text(s.residual_ratio) + " " + reals_text(s.sigma) + " " + reals_text(s.sigma_a) +
          " " + reals_text(s.alpha) + "\n";
  text += reals_text(s.slopes) + "\n";
  text += format("%f ", s.young_modulus) + reals_text(s.line11_rest) + "\n";
  for (const auto& b : s.balance) text += format("%f %f %f %f\n", b.ma, b.mp, b.level, b.factor);
  return text;
}

std::string rowe_text(const RoweCorrection& r) {
  std::string text = "$ ロウの方法\n";
  text += format("%f %f %f %f ", r.young_modulus, r.i_check, r.i_seismic, r.lh) + reals_text(r.ht) +
          "\n";
  // This leading 0, like the one between df_ht and df on the last line, fills a place for which
  // the record has no field.
  text += "0 " + reals_text(r.rho) + " " + reals_text(r.omega) + "\n";
  text += reals_text(r.tf_tt) + " " + reals_text(r.mf_mt) + "\n";
  text += reals_text(r.mf) + " " + reals_text(r.tf) + "\n";
  text += reals_text(r.mt) + " " + reals_text(r.tt) + "\n";
  text += format("%d %d ", r.check_verdict[0], r.check_verdict[1]) + reals_text(r.check_rho) + " " +
          reals_text(r.check_omega) + "\n";
  text += reals_text(r.df_ht_bound) + " " + reals_text(r.df_ht) + " 0 " + reals_text(r.df) + " " +
          reals_text(r.rowe_length) + "\n";
  return text;
}

NeireSikHeader sample_header(int case_count, int embedment_method) {
  NeireSikHeader h;
  h.case_count = case_count;
  h.embedment_method = embedment_method;
  h.factor_rule = 1;
  h.sea_bottom_level = -10.0;
  h.platform_bottom_level = kPlatformBottom;
  h.label_level = -12.0;
  h.corrosion_protection = 2;
  h.protection_rate = 0.9;
  h.protection_years = 30;
  h.support_level = kPlatformBottom;
  return h;
}

// Splits the trapezoid of pressure on each layer into two triangles, whose centroids lie one third
// and two thirds of the thickness down. For p_top 10 the first layer has h = 4, pt = 10 and pb =
// 20, hence forces 20 and 40 at arms 1.33 and 2.67.
LayeredPressure sample_pressure(double p_top) {
  LayeredPressure p;
  const double levels[] = {kPlatformBottom, -3.0, -10.0};
  p.layer_count = 2;
  p.head_value_4 = kPlatformBottom;
  for (int i = 0; i < 2; ++i) {
    PressureLayer& l = p.layers.emplace_back();
    l.layer_kind = 1;
    const double top = levels[i];
    const double bottom = levels[i + 1];
    const double h = top - bottom;
    const double depth = kPlatformBottom - top;
    // The second layer starts at the intensity where the first ends, p_top + 10, so the diagram
    // has no step at -3.0.
    const double pt = p_top + 10.0 * i;
    const double pb = pt + 10.0;
    l.top = {top, pt, pt * h / 2.0, depth + h / 3.0, pt * h / 2.0 * (depth + h / 3.0)};
    l.bottom = {bottom, pb, pb * h / 2.0, depth + 2.0 * h / 3.0,
                pb * h / 2.0 * (depth + 2.0 * h / 3.0)};
    p.total_force_a += l.top.force + l.bottom.force;
    p.total_moment_a += l.top.moment + l.bottom.moment;
  }
  p.total_force_b = p.total_force_a;
  p.total_moment_b = p.total_moment_a;
  p.support_span = kPlatformBottom - levels[2];
  // Reactions of a simple beam from the platform bottom to -10.0; the totals must be complete by
  // now. For p_top 10 the moment 1486.67 over the span 11 gives 135.15 below, and 235 - 135.15 =
  // 99.85 is left for the tie.
  p.bottom_reaction = p.total_moment_a / p.support_span;
  p.tie_reaction = p.total_force_a - p.bottom_reaction;
  return p;
}

DeflectionEmbedment sample_deflection(int trials) {
  DeflectionEmbedment e;
  e.trial_count = trials;
  // Runs up to and including `trials`, which gives the extra row for the toe found. The second
  // value falls 100, 70, 40, 10, -20, so it changes sign only from four trials on.
  for (int r = 0; r <= trials; ++r) {
    const double toe = 10.0 + r;
    e.rows.push_back({toe, 100.0 - 30.0 * r, 50.0 + r, 20.0 - r});
  }
  e.origin_level = -10.0;
  e.zero_angle_level = -14.5;
  e.embed_length = 5.4;
  return e;
}

MomentTable sample_moments(int rows) {
  MomentTable t;
  t.row_count = rows;
  // Stores two rows more than row_count. For rows = 10 the moment is 250 at r = 5, 0 at r = 10 and
  // -110 at r = 11.
  for (int r = 0; r < rows + 2; ++r) {
    const double m = 10.0 * r * (rows - r);
    t.rows.push_back({kPlatformBottom - r, 5.0 * (rows - 2 * r), m});
  }
  // With an odd count two rows share the maximum and the integer division takes the upper one: for
  // 11 rows, r = 5 and r = 6 both have 300 and max_row is 5.
  t.max_row = rows / 2;
  t.zero_row = rows;
  return t;
}

LayeredPressure sample_uniform_load(int rows) {
  LayeredPressure p;
  p.layer_count = 1;
  // This reaction ties the load to sample_moments: for rows = 10 it is 100, and 100·z − 20·z²/2
  // gives 250 at z = 5, the table's maximum. Change the two functions together.
  p.tie_reaction = 10.0 * rows;
  p.head_value_4 = kPlatformBottom;
  PressureLayer& l = p.layers.emplace_back();
  l.layer_kind = 2;
  const double h = rows + 1.0;
  l.top = {kPlatformBottom, 20.0, 10.0 * h, h / 3.0, 10.0 * h * h / 3.0};
  l.bottom = {kPlatformBottom - h, 20.0, 10.0 * h, 2.0 * h / 3.0, 20.0 * h * h / 3.0};
  p.total_force_a = p.total_force_b = 20.0 * h;
  p.total_moment_a = p.total_moment_b = 10.0 * h * h;
  p.support_span = h;
  return p;
}

OtherForceList sample_forces(const std::vector<double>& levels) {
  OtherForceList list;
  for (double level : levels) {
    // A level above the platform bottom gets a negative arm and moment. The levels 2.0 and -1.0
    // have arms -1 and 2, so sum_value is 20 and sum_moment 10.
    const double arm = kPlatformBottom - level;
    list.forces.push_back({level, arm, 10.0, 10.0 * arm, "牽引力"});
    list.sum_value += 10.0;
    list.sum_moment += 10.0 * arm;
  }
  return list;
}

SheetPileStress sample_stress() {
  SheetPileStress s;
  s.residual_mode = 0;
  s.embed_length = {6.5, 7.2};
  // The lengths fit the other fields: -10.0 − (-16.5) = 6.5 is embed_length[0], and 1.0 − (-17.2)
  // = 18.2 stands before the adopted 18.5.
  s.length_terms = {{{-10.0, -16.5, 0.0}, {-10.0, -17.2, 0.0}}};
  s.pile_length_terms = {1.0, -17.2, 0.0, 18.2, 18.5};
  s.toe_terms = {1.0, 18.5, -17.5};
  s.max_moment = {350.0, 420.0};
  s.rate_sea = 0.3;
  s.rate_land = 0.02;
  s.service_life = 50;
  s.side_flag = {0, 0};
  s.allowance_t1 = {1.0, 1.5};
  s.allowance_t2 = {0.1, 0.1};
  s.section_id = 401;
  s.section_name = "SP-IV  鋼矢板 IV 型";
  s.i_before = 38600.0;
  s.z_before = 2270.0;
  s.i_after = 31000.0;
  s.z_after = 1820.0;
  s.z_chart = 1820.0;
  s.residual_ratio = {0.8, 0.8};
  s.sigma = {160.0, 200.0};
  s.sigma_a = {180.0, 270.0};
  s.alpha = {0.8, 0.8};
  s.slopes = {1.0, 0.9, 0.8, 0.7, 0.6};
  s.young_modulus = 200.0;
  // Each factor is mp / ma: 760 / 500 = 1.52, and 730 / 600 = 1.2167 stored as 1.22.
  s.balance = {{{500.0, 760.0, -14.0, 1.52}, {600.0, 730.0, -15.0, 1.22}}};
  return s;
}

RoweCorrection sample_rowe() {
  RoweCorrection r;
  r.young_modulus = 200.0;
  r.i_check = 3.86e-4;
  r.i_seismic = 3.1e-4;
  r.lh = 8.0;
  r.ht = {14.0, 14.5};
  r.rho = {0.05, 0.06};
  r.omega = {1.1, 1.2};
  r.tf_tt = {0.9, 0.85};
  r.mf_mt = {0.8, 0.75};
  r.mf = {320.0, 380.0};
  r.tf = {180.0, 200.0};
  r.mt = {400.0, 500.0};
  r.tt = {200.0, 235.0};
  // One verdict of each kind, in step with the ratios below: 0.46 is above its bound 0.4, while
  // 0.44 is under 0.45.
  r.check_verdict = {1, 0};
  r.check_rho = {0.07, 0.08};
  r.check_omega = {1.3, 1.4};
  r.df_ht_bound = {0.4, 0.45};
  r.df_ht = {0.46, 0.44};
  r.df = {6.4, 6.4};
  r.rowe_length = {6.4, 6.6};
  return r;
}

std::string dc_neire_sik(int case_count) {
  std::string text = neire_header_text(sample_header(case_count, 2));
  // The second case gets one trial and one moment row more than the first, 5 and 11 against 4 and
  // 10, so the cases can be told apart. The moment table and its load take the same count, or they
  // would no longer agree.
  for (int c = 0; c < case_count; ++c) {
    text += layered_pressure_text("主働側", sample_pressure(10.0));
    text += layered_pressure_text("受働側", sample_pressure(0.0));
    text += embedment_result_text(EmbedmentResult{});
    text += sik_other_forces("その他外力", sample_forces({2.0, -1.0}));
    text += deflection_text(sample_deflection(4 + c));
    text += moment_table_text("曲げモーメント", sample_moments(10 + c));
    text += layered_pressure_text("モーメント図の荷重", sample_uniform_load(10 + c));
  }
  return text + sheet_pile_stress_text(sample_stress()) + rowe_text(sample_rowe());
}
