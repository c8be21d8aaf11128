/*
 * Fills the parts of GoganState that belong to one check point: block weights, earth pressures for
 * two cases, and water pressures. The results go into the slot with the check point's own index,
 * so block_tables and pressures must already have one for it. Clipping also appends crossing
 * points to the shared outline points. The last check point stands for the whole platform and
 * takes its own path through the pressures.
 */
#include "check_point_steps.h"

#include "clipping.h"
#include "face_pressure.h"
#include "jijyu_table.h"
#include "numeric/levels.h"
#include "water_pressure.h"

void build_block_tables(GoganState& state, std::size_t i) {
  GoganCal& cal = state.cal;
  const GoganSettings& s = cal.settings;
  const CheckPoint& cp = cal.check_points[i];
  const std::string where = check_point_name(cal, i);
  BlockTables& t = state.block_tables[i];
  std::vector<BlockPart> parts =
      clip_block_above(cal.zhy, cal.blocks, cp, s.reference_level, s.rwl_depth);
  // With no parts on this side the table keeps what it held.
  if (!parts.empty()) make_jijyu_table(cal.zhy, cp, s.kh, parts, t.c_jijyu, 1, t.j_bnkt, where);
  parts = clip_block_below(cal.zhy, cal.blocks, cp, s.reference_level, s.rwl_depth, 0);
  if (!parts.empty()) make_jijyu_table(cal.zhy, cp, s.kh, parts, t.s_jijyu, 1, t.s_bnkt, where);
  parts = clip_block_below(cal.zhy, cal.blocks, cp, s.reference_level, s.rwl_depth, 1);
  if (!parts.empty()) {
    make_jijyu_table(cal.zhy, cp, s.kh, parts, t.f_jijyu, 1, t.f_j_bnkt, where);
  }
}

void build_pressures(GoganState& state, std::size_t i) {
  const GoganCal& cal = state.cal;
  const CheckPoint& cp = cal.check_points[i];
  std::array<CasePressure, 2>& cases = state.pressures[i].cases;
  // With four check points, 0 to 2 enter here and 3 goes on to the passive side and the balance
  // depth.
  if (i + 1 < cal.check_points.size()) {
    const ZhyPoint& face_bottom = cal.zhy[static_cast<std::size_t>(cp.face_points.back())];
    const double d_f = level_to_depth(cal.settings.reference_level, face_bottom.level);
    for (int j = 0; j < 2; ++j) {
      CasePressure& c = cases[static_cast<std::size_t>(j)];
      c.face = calc_face_doatsu(cal, j, i);
      c.resultants = face_resultants(cal, c.face, d_f, cp.point);
    }
    return;
  }
  for (int j = 0; j < 2; ++j) {
    CasePressure& c = cases[static_cast<std::size_t>(j)];
    c.face = calc_face_doatsu(cal, j, i);
    c.passive = build_passive_table(cal, j);
  }
  // The balance needs the face and passive tables of its own case, and the resultants need the
  // balance, so the loops keep this order.
  for (int j = 0; j < 2; ++j) {
    CasePressure& c = cases[static_cast<std::size_t>(j)];
    c.balance = calc_balance_depth(c.face, c.passive, j == 0 ? "棚全体(常時)" : "棚全体(地震時)");
  }
  for (CasePressure& c : cases) {
    c.resultants = platform_resultants(cal, c.face, c.passive, c.balance, cp.point);
  }
}

void build_water_pressures(GoganState& state, std::size_t i) {
  const GoganSettings& s = state.cal.settings;
  PointPressures& p = state.pressures[i];
  const double depth = check_point_depth(state.cal, i);
  // Cleared first, so a point at or above the water level holds an empty record, not values from
  // an earlier call.
  p.zn_sui = ZanSuiT{};
  if (depth > s.rwl_depth) p.zn_sui = calc_zan_sui(s, depth);
  p.dosui = Dosui{};
  if (s.seismic_method == 3 && s.hydro_switch == 1 && depth > s.lwl_depth) {
    p.dosui = calc_dosui(s, depth);
  }
}
