/*
 * Drives the run: the readers fill one KuihanState, method_stage has read_toss work through every
 * ki case, and the run info, read and stamped first, is written out last.
 */
#include <cmath>
#include <memory>

#include "input.h"
#include "kuihan_calc.h"
#include "protrusion.h"
#include "run_info.h"
#include "stamp_run_time.h"

void start_of_run(KuihanState& state, TextWriter& chwrite) {
  read_cal_data_inf(state.run_info);
  stamp_run_time(state.run_info);
  read_mode_switches(state);
  read_kuihan_cal(state, chwrite);
  read_kajyuu_dat(state);
}

void method_stage(KuihanState& state) {
  const std::size_t ki_count = state.ki_cases.size();
  // Both lists get one empty entry per ki case first, because the loop indexes entry w.
  state.protrusion.assign(ki_count, {});
  state.collapse.assign(ki_count, {});
  for (std::size_t w = 0; w < ki_count; ++w) {
    read_toss(state.table, state.corroded, state.protrusion[w], state.ki_cases[w].seismic,
              state.cal.offset, state.cal.protrusion_rule, state.collapse[w]);
  }
}

int kuihan_calc_main() {
  auto state = std::make_unique<KuihanState>();
  TextWriter chwrite;
  start_of_run(*state, chwrite);
  method_stage(*state);
  chwrite.close();
  write_cal_data_inf(state->run_info);
  return 0;
}
