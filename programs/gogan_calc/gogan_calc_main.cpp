/*
 * Runs one platform calculation from the input files to the result files. Input fills a single
 * GoganState, and each later step reads what earlier ones left there under the same check point
 * index. Points before the last get pressures, block tables, water pressures and safety factors;
 * the last point stands for the whole platform and gets pile loads instead.
 */
#include <cmath>

#include "acting_forces.h"
#include "check_point_steps.h"
#include "common/frame.h"
#include "common/readers.h"
#include "common/run_info.h"
#include "common/stamp_run_time.h"
#include "common/textfile.h"
#include "formats/one_design.h"
#include "gogan_calc.h"
#include "gogan_state.h"
#include "sik_output.h"

namespace {

void read_input(GoganCal& cal) {
  TextReader in;
  in.open_or_fatal("GOGAN.CAL", "(ERROR)-護岸計算用ファイル(GOGAN.CAL)がオープンできません.");
  read_gogan_cal(in, cal);
  // Set after the read, so these values replace whatever read_gogan_cal left in the two fields.
  cal.soil.delta = 15.0;
  cal.soil.beta = 0.0;
  in.close();
}

void start_of_run(GoganState& state) {
  read_cal_data_inf(state.run_info);
  check_one_design({"GOGAN.CAL"});
  stamp_run_time(state.run_info);
  read_input(state.cal);
}

// The whole platform is checked at the platform bottom: its face ends there.
void check_whole_platform_level(const GoganCal& cal) {
  const double depth = check_point_depth(cal, cal.check_points.size() - 1);
  // With the bottom at 0.0, a depth of 0.00005 passes and 0.001 ends the run.
  if (std::fabs(depth - cal.settings.platform_bottom_depth) > 0.0001) {
    fatal_input("(ERROR)-最終検討点の高さは、棚底面高と同一高さに設定してください.",
                {"GOGAN.CAL", 0, "検討点" + std::to_string(cal.check_points.size()) + "の点番号"});
  }
}

void read_tie_reactions(GoganState& state) {
  TextReader in;
  in.open_or_fatal("YIT_HAN.DAT",
                   "(ERROR)-作用力の合計表ファイル(YIT_HAN.DAT)がオープンできません.",
                   WrittenBy::suite);
  const char* const items[2] = {"常時の矢板反力", "地震時の矢板反力"};
  for (int j = 0; j < 2; ++j) {
    // Line order decides the case: the first value goes to index 0 (normal), the second to 1
    // (seismic). A missing second line ends the run.
    std::string line = require_line(in, items[j]);
    state.tie_reaction[j] = bounded_real(token_double(line, in, items[j]), in, items[j]);
  }
  in.close();
}

// Step 4.7: the acting forces and the safety factors of both cases.
void check_stability(GoganState& state, std::size_t i) {
  const PointPressures& p = state.pressures[i];
  for (std::size_t j = 0; j < 2; ++j) {
    CaseForces& f = state.forces[i][j];
    // The last argument is the tie reaction, zero here; load_piles passes the real one.
    f.acting = make_trai_t(state.cal, static_cast<int>(j), i, p.cases[j].resultants,
                           state.block_tables[i], p.zn_sui, p.dosui, 0.0);
    f.factors = safety_factors(f.acting.table, state.cal.check_points[i].mu, static_cast<int>(j));
  }
}

// Step 5.5: the acting forces with the tie reactions and the loads handed to the piles.
void load_piles(GoganState& state, std::size_t i) {
  const PointPressures& p = state.pressures[i];
  for (std::size_t j = 0; j < 2; ++j) {
    CaseForces& f = state.forces[i][j];
    f.acting = make_trai_t(state.cal, static_cast<int>(j), i, p.cases[j].resultants,
                           state.block_tables[i], p.zn_sui, p.dosui, state.tie_reaction[j]);
    f.loads = pile_loads(f.acting, state.cal.settings.pile_share_width);
  }
}

void intermediate_check_point(GoganState& state, std::size_t i) {
  build_pressures(state, i);
  build_block_tables(state, i);
  build_water_pressures(state, i);
  check_stability(state, i);
}

void whole_platform(GoganState& state) {
  // Needs at least one check point, as size() - 1 wraps around on an empty list.
  const std::size_t last = state.cal.check_points.size() - 1;
  check_whole_platform_level(state.cal);
  build_pressures(state, last);
  build_block_tables(state, last);
  build_water_pressures(state, last);
  // Must come before load_piles, which uses both reactions.
  read_tie_reactions(state);
  load_piles(state, last);
}

}  // namespace

int gogan_calc_main() {
  GoganState state;
  start_of_run(state);
  // Sized up front because the steps index these by check point.
  state.block_tables.resize(state.cal.check_points.size());
  state.pressures.resize(state.cal.check_points.size());
  state.forces.resize(state.cal.check_points.size());
  // With a single check point, 0 + 1 < 1 fails and only the whole platform is calculated.
  for (std::size_t i = 0; i + 1 < state.cal.check_points.size(); ++i) {
    intermediate_check_point(state, i);
  }
  whole_platform(state);
  write_kajyuu_dat(kajyuu_loads(state));
  write_gogan_sik_file(state);
  // Written last, so a run that stops earlier leaves the old stamp in place.
  write_cal_data_inf(state.run_info);
  return 0;
}
