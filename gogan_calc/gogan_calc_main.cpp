/*
 * Runs the platform stability calculation over the check points of GOGAN.CAL, the last of which
 * stands for the whole platform. Input, tables and results share one GoganState, whose
 * block_tables and pressures run parallel to the check points and must be sized before an index is
 * filled. The intermediate points are handled first, then the whole platform, which also needs its
 * level checked and the tie reactions read. The run data goes back to disk as the last step, so a
 * run that ends early leaves CAL_DATA.INF as it was.
 */
#include <cmath>

#include "clipping.h"
#include "face_pressure.h"
#include "frame.h"
#include "gogan_calc.h"
#include "gogan_state.h"
#include "jijyu_table.h"
#include "levels.h"
#include "readers.h"
#include "run_info.h"
#include "stamp_run_time.h"
#include "textfile.h"
#include "water_pressure.h"

// Only the position decides the name: of two check points, index 0 gives 検討点1 and index 1 gives
// 棚全体.
std::string check_point_name(const GoganCal& cal, std::size_t i) {
  return i + 1 == cal.check_points.size() ? "棚全体" : format("検討点%zu", i + 1);
}

// The blocks are clipped anew for each of three tables: above the check point, then below it with
// the last argument 0 and 1. Where a clip yields no parts, its table is left untouched.
void build_block_tables(GoganState& state, std::size_t i) {
  GoganCal& cal = state.cal;
  const GoganSettings& s = cal.settings;
  const CheckPoint& cp = cal.check_points[i];
  const std::string where = check_point_name(cal, i);
  BlockTables& t = state.block_tables[i];
  std::vector<BlockPart> parts =
      clip_block_above(cal.zhy, cal.blocks, cp, s.reference_level, s.rwl_depth);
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
  // An intermediate point ends at the bottom of its own face, so it needs no passive side and no
  // balance depth. face_points must not be empty here.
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
  // The balance depth is found from the face and passive tables of the same case, and the platform
  // resultants below need all three, so these loops cannot change places.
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
  // Cleared first, so a point at or above the water level holds an empty record, not an earlier
  // result. A depth equal to rwl_depth counts as above.
  p.zn_sui = ZanSuiT{};
  if (depth > s.rwl_depth) p.zn_sui = calc_zan_sui(s, depth);
  p.dosui = Dosui{};
  if (s.seismic_method == 3 && s.hydro_switch == 1 && depth > s.lwl_depth) {
    p.dosui = calc_dosui(s, depth);
  }
}

double check_point_depth(const GoganCal& cal, std::size_t i) {
  const std::size_t point = static_cast<std::size_t>(cal.check_points[i].point);
  return level_to_depth(cal.settings.reference_level, cal.zhy[point].level);
}

namespace {

void read_input(GoganCal& cal) {
  TextReader in;
  in.open_or_fatal("GOGAN.CAL", "(ERROR)-護岸計算用ファイル(GOGAN.CAL)がオープンできません.");
  read_gogan_cal(in, cal);
  // Set after the read, so these two values hold whatever read_gogan_cal stored.
  cal.soil.delta = 15.0;
  cal.soil.beta = 0.0;
  in.close();
}

void start_of_run(GoganState& state) {
  read_cal_data_inf(state.run_info);
  stamp_run_time(state.run_info);
  read_input(state.cal);
}

// The whole platform is checked at the platform bottom: its face ends there.
void check_whole_platform_level(const GoganCal& cal) {
  // Needs at least one check point. Depths are compared with a tolerance of 0.0001, as the level
  // passes through floating-point arithmetic.
  const double depth = check_point_depth(cal, cal.check_points.size() - 1);
  if (std::fabs(depth - cal.settings.platform_bottom_depth) > 0.0001) {
    fatal("(ERROR)-最終検討点の高さは、棚底面高と同一高さに設定してください.");
  }
}

void read_tie_reactions(GoganState& state) {
  TextReader in;
  in.open_or_fatal("YIT_HAN.DAT",
                   "(ERROR)-作用力の合計表ファイル(YIT_HAN.DAT)がオープンできません.");
  const char* const items[2] = {"常時の矢板反力", "地震時の矢板反力"};
  for (int j = 0; j < 2; ++j) {
    std::string line = require_line(in, items[j]);
    state.tie_reaction[j] = bounded_real(token_double(line, in, items[j]), in, items[j]);
  }
  in.close();
}

void intermediate_check_point(GoganState& state, std::size_t i) {
  build_block_tables(state, i);
}

void whole_platform(GoganState& state) {
  // Checked first, so a platform at the wrong level ends the run before YIT_HAN.DAT is opened.
  check_whole_platform_level(state.cal);
  build_block_tables(state, state.cal.check_points.size() - 1);
  read_tie_reactions(state);
}

}  // namespace

int gogan_calc_main() {
  GoganState state;
  start_of_run(state);
  state.block_tables.resize(state.cal.check_points.size());
  state.pressures.resize(state.cal.check_points.size());
  // Written as i + 1 < size, so a single check point gives no pass and the last one is left to
  // whole_platform.
  for (std::size_t i = 0; i + 1 < state.cal.check_points.size(); ++i) {
    intermediate_check_point(state, i);
  }
  whole_platform(state);
  write_cal_data_inf(state.run_info);
  return 0;
}
