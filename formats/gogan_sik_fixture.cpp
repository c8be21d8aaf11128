/*
 * Builds a small made-up GoganSik record for tests and writes it out as a file. sample() fills the
 * header and superstructure, then one intermediate check point and the whole platform, with
 * one_case() making their cases and row() the layers. Counts and tables are kept in agreement, so
 * that the readers accept the result for a case count of 1 or 2. write_sample() writes such a
 * record to GOGAN.SIK in the current directory and returns the bytes of the file.
 */
#include "gogan_sik_fixture.h"

#include "tests/job_dir.h"

namespace {

DoatsuRow row(double top, double bottom, double p_top, double p_bottom, int split = 0,
              int soil_kind = 1) {
  DoatsuRow r;
  r.soil_kind = soil_kind;
  r.gamma = soil_kind == 1 ? 18.0 : 8.0;
  r.gamma_t = 18.0;
  r.k_top = 0.15;
  r.k_bottom = 0.25;
  r.theta_top = 8.5;
  r.theta_bottom = 14.0;
  r.c_top = soil_kind == 1 ? 0.0 : 20.0;
  r.c_bottom = soil_kind == 1 ? 0.0 : 25.0;
  r.level_top = top;
  r.level_bottom = bottom;
  r.h = top - bottom;
  r.p_top = p_top;
  r.p_bottom = p_bottom;
  r.split = split;
  // For a split half the level is the row's own bottom; an unsplit row has 0.0.
  r.positive_level = split ? bottom : 0.0;
  r.zeta_bottom = 55.5;
  r.ay_sum_gt10 = 12.25;
  return r;
}

GoganCase one_case(bool whole, double scale) {
  GoganCase g;
  g.active.delta = 15.0;
  g.active.split_count = 1;
  // The two split halves are adjacent and match the split_count of 1, as read_doatsu demands.
  g.active.rows = {row(2.0, 1.0, 0.0, 0.0, 1), row(1.0, 0.5, 0.0, 3.5 * scale, 1),
                   row(0.5, -1.0, 3.5 * scale, 9.0 * scale, 0, 2)};
  DoahvmRow hr;
  hr.p = 3.5 * scale;
  hr.h = 0.5;
  hr.pa = 0.875 * scale;
  g.doahvm.rows = {hr, hr};
  g.doahvm.sum_ph = 1.75 * scale;
  // The empty name is written as "未定義", so this row does not read back with the name it has here.
  g.acting.rows = {{"", 10.0, kNotApplicable, 5.0, kNotApplicable}, {"土圧", 1.0, 2.0, 3.0, 4.0}};
  g.acting.sum_v = 11.0;
  if (whole) {
    g.passive.delta = -15.0;
    g.passive.rows = {row(-1.0, -3.0, 20.0, 60.0), row(-3.0, -5.0, 80.0, 90.0, 0, 2)};
    g.balance = p_ksktm{1, -1.0, -1.0, -3.0, 9.0, 12.0, 20.0, 60.0};
    // The products hold: 2.5 × 100 = 250, 2.5 × 30 = 75, 2.5 × 10 = 25 and 2.5 × 3 = 7.5.
    g.pile_loads = {2.5, 100.0, 250.0, 30.0, 75.0, 10.0, 25.0, 3.0, 7.5};
  } else {
    // The seismic case requires 1.0 against sliding and 1.1 against overturning.
    g.factors = scale == 1.0 ? KatuTn{0.6, 110.0, 40.0, 1.65, 1.2, 1, 500.0, 100.0, 5.0, 1.2, 1}
                             : KatuTn{0.65, 120.0, 60.0, 1.3, 1.0, 1, 450.0, 150.0, 3.0, 1.1, 1};
  }
  return g;
}

}  // namespace

GoganSik sample(int case_count) {
  GoganSik sik;
  GoganSikHeader& h = sik.header;
  h.case_count = case_count;
  h.seismic_method = 3;
  h.kc = 0.5;
  h.gamma_water = 10.1;
  h.pile_method = 1;
  h.kh = 0.15;
  h.ground_top_level = 3.0;
  h.hwl = 1.6;
  h.rwl = 0.6;
  h.water_bottom_level = -8.0;
  h.check_x = {4.0, 12.0, 0.0, 0.0, 0.0};
  h.check_level = {-0.5, -1.0, 0.0, 0.0, 0.0};
  h.intermediate_count = 1;
  sik.superstructure.zhy = {{0.0, 3.0}, {4.0, 3.0}, {4.0, -1.0}, {0.0, -1.0}};
  sik.superstructure.blocks = {{{0, 1, 2, 3}, 2.0, 1.0}};
  // The platform must come last, and the single point before it matches the intermediate_count of
  // 1.
  for (bool whole : {false, true}) {
    GoganCheckPoint p;
    p.gai.forces[0] = {{"", 5.0, 0.0, 1.0, 3.0, -3.0, 3.5, -15.0, 0.0}};
    p.gai.forces[1] = {{"係船柱", 0.0, 2.0, 1.0, 3.0, -3.0, 3.5, 0.0, 7.0}};
    p.self_weight.built = true;
    p.self_weight.k = 0.15;
    JijyuElement e;
    e.b = 4.0;
    e.h = 2.5;
    e.gamma = 24.5;
    // 4.0 × 2.5 × 24.5 = 245, and the two equal elements add up to the 490 below.
    e.w = 245.0;
    p.self_weight.elements = {e, e};
    p.self_weight.sum_v = 490.0;
    p.buoyancy.built = false;
    if (whole) {
      // Three points for two parts, as the reader expects; 1.818 + 6.06 gives the 7.878.
      p.zan_sui.points = {{0.6, 0.0}, {0.0, 6.06}, {-1.0, 6.06}};
      p.zan_sui.parts = {{0.6, 0.6, 1.818, 0.4, 0.7272}, {0.6, 1.0, 6.06, 0.5, 3.03}};
      p.zan_sui.sum_pw = 7.878;
    }
    p.dosui = {1, 0, 2.0, {1.0, 2.0, 2.0, 3.0}, {}};
    for (int c = 0; c < case_count; ++c) p.cases.push_back(one_case(whole, 1.0 + c));
    p.block_lines = {{4.0, 3.0, 4.0, -1.0}};
    sik.points.push_back(p);
  }
  return sik;
}

std::string write_sample(const GoganSik& sik) {
  TextWriter out;
  out.create("GOGAN.SIK");
  write_gogan_sik_header(out, sik.header);
  write_gogan_sik(out, sik);
  // Closed before reading, so that the bytes returned include everything written.
  out.close();
  return read_bytes("GOGAN.SIK");
}
