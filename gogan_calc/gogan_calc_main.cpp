#include <cmath>

#include "frame.h"
#include "gogan_calc.h"
#include "levels.h"
#include "readers.h"
#include "run_info.h"
#include "stamp_run_time.h"
#include "state.h"
#include "textfile.h"

double check_point_depth(const GoganCal& cal, std::size_t i) {
  const std::size_t point = static_cast<std::size_t>(cal.check_points[i].point);
  return level_to_depth(cal.settings.reference_level, cal.zhy[point].level);
}

namespace {

void read_input(GoganCal& cal) {
  TextReader in;
  in.open_or_fatal("GOGAN.CAL", "(ERROR)-護岸計算用ファイル(GOGAN.CAL)がオープンできません.");
  read_gogan_cal(in, cal);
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

void whole_platform(GoganState& state) {
  check_whole_platform_level(state.cal);
  read_tie_reactions(state);
}

}  // namespace

int gogan_calc_main() {
  GoganState state;
  start_of_run(state);
  whole_platform(state);
  write_cal_data_inf(state.run_info);
  return 0;
}
