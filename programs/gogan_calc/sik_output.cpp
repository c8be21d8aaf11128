/*
 * Turns the finished state of the calculation into the records of GOGAN.SIK and the list of pile
 * loads; apart from arms, moments and sums of external forces and self-weight, it copies results.
 * Depths, which count downward from the reference level, become levels on the way. The state's
 * tables, pressures and forces are read by check point index, so they must be filled for each
 * check point first. The last check point is the whole platform and gets a different set of
 * results from the others.
 */
#include "sik_output.h"

#include "common/rounding.h"
#include "numeric/levels.h"

namespace {

Doatsu doatsu_of(const GoganSettings& s, const LayerTable& t) {
  // With reference level 3.0 a depth of 2.0 becomes level +1.0. The same conversion serves the
  // other functions here, so raw depths must not be mixed into the output records.
  const auto lv = [&s](double depth) { return depth_to_level(s.reference_level, depth); };
  Doatsu d;
  d.start_row = 0;
  d.delta = t.delta;
  d.beta = t.beta;
  d.split_count = t.zero_split_count;
  for (const LayerRow& r : t.rows) {
    const Boundary &top = r.at[0], &bottom = r.at[1];
    DoatsuRow w;
    w.soil_kind = r.soil_kind;
    w.k_top = top.kd;
    w.k_bottom = bottom.kd;
    w.level_top = lv(r.top);
    w.level_bottom = lv(r.bottom);
    w.h = r.h;
    w.w_top = t.surcharge;
    w.w_bottom = t.surcharge;
    w.gwhw_top = top.wb;
    w.gwhw_bottom = bottom.wb;
    // sigma includes the surcharge, which has its own columns, so it is taken off to leave the
    // soil's share.
    w.sum_gh_top = top.sigma - t.surcharge;
    w.sum_gh_bottom = bottom.sigma - t.surcharge;
    w.gamma_t = r.gamma_sat;
    w.gamma_2 = r.gamma_t;
    w.gamma_3 = r.gamma_sub;
    w.gamma = r.gamma_used;
    w.phi = r.phi;
    w.psi = r.psi;
    w.c0 = r.c0;
    w.c1 = r.c1;
    w.c_top = top.c;
    w.c_bottom = bottom.c;
    w.kcos_top = top.kcos;
    w.kcos_bottom = bottom.kcos;
    w.theta_top = top.theta;
    w.theta_bottom = bottom.theta;
    w.p1_top = top.p1;
    w.p1_bottom = bottom.p1;
    w.p2_top = top.p2;
    w.p2_bottom = bottom.p2;
    w.p_top = top.p;
    w.p_bottom = bottom.p;
    w.water_top = top.water;
    w.water_bottom = bottom.water;
    w.zeta_top = top.zeta;
    w.zeta_bottom = bottom.zeta;
    w.ay_sum_gh = r.s1;
    w.ay_sum_gt = r.s2;
    w.ay_sum_gt10 = r.s3;
    w.split = r.zero_split == 1 ? 1 : 0;
    // 0.0 is also a possible level, so this value means something only where `split` is 1.
    w.positive_level = r.zero_split == 1 ? lv(r.positive_depth) : 0.0;
    d.rows.push_back(w);
  }
  return d;
}

p_ksktm balance_of(const GoganSettings& s, const BalanceDepth& b) {
  const auto lv = [&s](double depth) { return depth_to_level(s.reference_level, depth); };
  p_ksktm p;
  p.ksktm_flag = b.flag;
  // The interval's top plus t, as a level: top 3.0 and t 0.348 under reference level 3.0 give
  // -0.348. With flag 1 the balance is at the interval's top. `intervals` must not be empty, since
  // n indexes it here and in depth().
  p.bottom_level = lv(b.depth());
  const BalanceInterval& in = b.intervals[b.n];
  p.level_a = lv(in.top);
  p.level_b = lv(in.bottom);
  p.value_3 = in.active_top;
  p.value_4 = in.active_bottom;
  p.value_5 = in.passive_top;
  p.value_6 = in.passive_bottom;
  return p;
}

// The self-weight section: the parts above R.W.L., then those below, as one table.
Jijyu self_weight_of(const BlockTables& t) {
  Jijyu merged;
  merged.built = t.c_jijyu.built || t.s_jijyu.built;
  for (const Jijyu* part : {&t.c_jijyu, &t.s_jijyu}) {
    merged.elements.insert(merged.elements.end(), part->elements.begin(), part->elements.end());
    // An empty part must not overwrite k. When both parts have elements, the k of the second one
    // stands for the merged table.
    if (!part->elements.empty()) merged.k = part->k;
    merged.sum_v += part->sum_v;
    merged.sum_h += part->sum_h;
    merged.sum_vx += part->sum_vx;
    merged.sum_hy += part->sum_hy;
  }
  return merged;
}

GaiXy gai_of(const GoganCal& cal, const ZhyPoint& cp) {
  GaiXy g;
  for (std::size_t j = 0; j < 2; ++j) {
    for (const ExternalForce& f : cal.gai_xy[j]) {
      GaiForce w;
      w.name = f.name;
      w.v = f.v;
      w.h = f.h;
      w.x = f.x;
      w.level = f.level;
      // The arm is rounded before it is multiplied, so the written force times the written arm
      // reproduces the written moment. A force at x 2.5 seen from a check point at x 10 has arm
      // -7.5, and v = 20 gives -150.
      w.arm_x = round_dec3(f.x - cp.x);
      w.arm_y = round_dec3(f.level - cp.level);
      w.vx = round_dec3(f.v * w.arm_x);
      w.hy = round_dec3(f.h * w.arm_y);
      g.forces[j].push_back(w);
    }
  }
  return g;
}

}  // namespace

GoganSikHeader gogan_sik_header(const GoganState& state) {
  const GoganCal& cal = state.cal;
  const GoganSettings& s = cal.settings;
  const auto lv = [&s](double depth) { return depth_to_level(s.reference_level, depth); };
  GoganSikHeader h;
  // The rounding rule is a global, not part of the state; it must still hold the value the results
  // were computed with.
  h.rounding_rule = rounding_rule;
  h.case_count = s.case_count;
  h.seismic_method = s.seismic_method;
  h.seismic_clay_rule = s.seismic_clay_rule;
  h.kc = kKc;
  h.gamma_water = s.gamma_water;
  h.pile_method = s.pile_method;
  h.hydro_switch = s.hydro_switch;
  h.normal_clay_rule = s.normal_clay_rule;
  h.clay_rule_a = s.clay_rule_a;
  h.clay_rule_b = s.clay_rule_b;
  h.kh = s.kh;
  h.kd_given = s.kd_given;
  h.ground_top_level = s.reference_level;
  h.hwl = lv(s.hwl_depth);
  h.lwl = lv(s.lwl_depth);
  h.rwl = lv(s.rwl_depth);
  h.water_bottom_level = s.sea_bottom_level;
  h.rwl_top_code = s.rwl_top_code;
  h.clay_bound_level = lv(s.clay_bound_depth);
  h.clay_angle_normal = s.clay_angle_normal;
  h.clay_angle_fallback = s.clay_angle_fallback;
  // The format holds five check points; entries beyond the whole platform are 0.0.
  for (std::size_t k = 0; k < h.check_x.size() && k < cal.check_points.size(); ++k) {
    const ZhyPoint& p = cal.zhy[static_cast<std::size_t>(cal.check_points[k].point)];
    h.check_x[k] = p.x;
    h.check_level[k] = p.level;
  }
  // The whole platform is not an intermediate point, so a single check point gives 0.
  h.intermediate_count = static_cast<int>(cal.check_points.size()) - 1;
  return h;
}

GoganSik gogan_sik_of(const GoganState& state) {
  const GoganCal& cal = state.cal;
  const GoganSettings& s = cal.settings;
  GoganSik sik;
  sik.header = gogan_sik_header(state);
  sik.superstructure.zhy = cal.zhy;
  for (const Block& b : cal.blocks) {
    sik.superstructure.blocks.push_back(Brknaw{b.vertices, b.label_x, b.label_level});
  }
  for (std::size_t i = 0; i < cal.check_points.size(); ++i) {
    const bool whole = i + 1 == cal.check_points.size();
    const ZhyPoint& cp = cal.zhy[static_cast<std::size_t>(cal.check_points[i].point)];
    const BlockTables& blocks = state.block_tables[i];
    const PointPressures& pressures = state.pressures[i];
    GoganCheckPoint p;
    p.gai = gai_of(cal, cp);
    p.self_weight = self_weight_of(blocks);
    p.buoyancy = blocks.f_jijyu;
    p.zan_sui = pressures.zn_sui;
    p.dosui = pressures.dosui;
    // The case arrays hold two entries, so case_count must not exceed 2. With one case the second
    // entry is left out of the file.
    for (int j = 0; j < s.case_count; ++j) {
      const CasePressure& c = pressures.cases[static_cast<std::size_t>(j)];
      const CaseForces& f = state.forces[i][static_cast<std::size_t>(j)];
      GoganCase g;
      g.active = doatsu_of(s, c.face);
      // Only the whole platform has a passive side, a balance depth and pile loads; an
      // intermediate point carries its factors instead. balance_of indexes the balance intervals
      // and so is kept to this branch.
      if (whole) {
        g.passive = doatsu_of(s, c.passive);
        g.balance = balance_of(s, c.balance);
        g.pile_loads = f.loads.totals;
      } else {
        g.factors = f.factors;
      }
      g.doahvm = c.resultants;
      g.acting = f.acting.table;
      p.cases.push_back(g);
    }
    p.block_lines = blocks.j_bnkt;
    p.block_lines.insert(p.block_lines.end(), blocks.s_bnkt.begin(), blocks.s_bnkt.end());
    p.buoyancy_lines = blocks.f_j_bnkt;
    sik.points.push_back(p);
  }
  return sik;
}

// Lists the totals of both cases first, then both cases of each component in turn, so a reader can
// tell the entries apart by order. That makes 2 entries in form 1 and 2 + 2·kLoadComponents
// otherwise. Both cases are listed whatever case_count says, and the forces must hold at least one
// check point.
std::vector<KajyuuLoad> kajyuu_loads(const GoganState& state) {
  const std::array<CaseForces, 2>& whole = state.forces.back();
  std::vector<KajyuuLoad> loads;
  for (int ki = 0; ki < 2; ++ki) {
    const KuiMovVh& t = whole[static_cast<std::size_t>(ki)].loads.totals;
    loads.push_back(KajyuuLoad{ki, t.vb, t.hb, t.vxb, t.hyb});
  }
  if (state.cal.settings.kajyuu_form == 1) return loads;
  for (std::size_t k = 0; k < kLoadComponents; ++k) {
    for (int ki = 0; ki < 2; ++ki) {
      const auto& c = whole[static_cast<std::size_t>(ki)].loads.components_b[k];
      // The four numbers follow the order of the totals above: vb, hb, vxb, hyb.
      loads.push_back(KajyuuLoad{ki, c[0], c[1], c[2], c[3]});
    }
  }
  return loads;
}

void write_gogan_sik_file(const GoganState& state) {
  // The whole content is assembled before the file is created, and the header has to be written
  // ahead of the body.
  const GoganSik sik = gogan_sik_of(state);
  TextWriter out;
  out.create_or_fatal("GOGAN.SIK", "(ERROR)-護岸報告書用ファイル(GOGAN.SIK)がオープンできません.");
  write_gogan_sik_header(out, sik.header);
  write_gogan_sik(out, sik);
  out.close();
}
