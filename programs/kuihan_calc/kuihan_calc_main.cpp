/*
 * Carries a pile job from its input files to its result files, with one KuihanState handed from
 * stage to stage. The method stage prepares protrusions and pile models for each ki case and then
 * solves each load case; the two lists have their own counts and indices. Stresses, bearing and
 * joints follow, and the writers come last. The stages must keep this order, because later ones
 * work from what earlier ones left in the state.
 */
#include <cmath>
#include <memory>

#include "bearing.h"
#include "common/run_info.h"
#include "common/stamp_run_time.h"
#include "embedment.h"
#include "formats/one_design.h"
#include "group.h"
#include "input.h"
#include "joints.h"
#include "kek_file.h"
#include "kuihan_calc.h"
#include "pile_model.h"
#include "protrusion.h"
#include "sik_sections.h"
#include "springs.h"
#include "std_method.h"
#include "stress.h"

// The stamp changes only the run info in memory. It reaches CAL_DATA.INF when the driver writes
// that file at its end.
void start_of_run(KuihanState& state, TextWriter& chwrite) {
  read_cal_data_inf(state.run_info);
  check_one_design({"KUIHAN.CAL"});
  stamp_run_time(state.run_info);
  read_mode_switches(state);
  read_kuihan_cal(state, chwrite);
  read_kajyuu_dat(state);
}

namespace {

// Displacement methods, steps 1 to 4 of a ki case: the average β, embedment and joint position
// of the uncorroded piles, then the corroded piles of the group (semi-infinite piles with their
// own average β).
void displacement_models(KuihanState& state, int w) {
  const KiCase& ki = state.ki_cases[w];
  const SoilRules rules = soil_rules(state.cal);
  KiCaseModel& model = state.models[w];
  std::vector<elm> uncorroded = build_pile_elements(state.table, state.protrusion[w], state.soil,
                                                    ki.direction, w, rules, state.support_index);
  // average_beta leaves its result in the element, so it runs before embed_length takes that
  // element. It is given the pile number counted from 1, while the lists count from 0.
  for (std::size_t i = 0; i < uncorroded.size(); ++i) {
    average_beta(uncorroded[i], static_cast<int>(i) + 1);
    model.k_nei.push_back(embed_length(uncorroded[i], state.modes.embed_target));
    // With no joint target an empty entry is still added, so that t_nei[i] and k_nei[i] belong to
    // the same pile.
    model.t_nei.push_back(state.modes.joint_target > 0.0
                              ? embed_length(uncorroded[i], state.modes.joint_target)
                              : kjn_neire{});
  }
  model.group = build_pile_elements(state.corroded, state.protrusion[w], state.soil, ki.direction,
                                    w, rules, state.support_index);
  // The stress check takes β of the group's (corroded) piles with either method.
  for (std::size_t i = 0; i < model.group.size(); ++i) {
    average_beta(model.group[i], static_cast<int>(i) + 1);
  }
  group_springs(model, state.corroded, state.cal);
}

// Only builds the two element lists; unlike displacement_models it calls neither average_beta,
// embed_length nor group_springs.
void standard_models(KuihanState& state, int w) {
  const KiCase& ki = state.ki_cases[w];
  const SoilRules rules = soil_rules(state.cal);
  KiCaseModel& model = state.models[w];
  model.std_corroded = build_pile_elements(state.corroded, state.protrusion[w], state.soil,
                                           ki.direction, w, rules, state.support_index);
  model.std_uncorroded = build_pile_elements(state.table, state.protrusion[w], state.soil,
                                             ki.direction, w, rules, state.support_index);
}

}  // namespace

void method_stage(KuihanState& state) {
  const int ki_count = static_cast<int>(state.ki_cases.size());
  state.protrusion.assign(ki_count, {});
  state.collapse.assign(ki_count, {});
  // Fresh models matter because displacement_models appends to their lists; entries left from an
  // earlier call would shift the pile indices.
  state.models.assign(ki_count, {});
  for (int w = 0; w < ki_count; ++w) {
    // Fills protrusion[w], which both kinds of model below are built from.
    read_toss(state.table, state.corroded, state.protrusion[w], state.ki_cases[w].seismic,
              state.cal.offset, state.cal.protrusion_rule, state.collapse[w]);
    if (state.cal.pile_method == 2) {
      standard_models(state, w);
    } else {
      displacement_models(state, w);
    }
  }
  const int loads = static_cast<int>(state.load_cases.size());
  state.results.assign(loads, {});
  if (state.cal.pile_method == 2) {
    group_centre(state, true);
    for (int r = 0; r < loads; ++r) std_method_case(state, r);
    return;
  }
  group_centre(state, state.modes.centroid_mode == 1);
  for (int w = 0; w < ki_count; ++w) {
    // The flexibility belongs to the ki case, so it is worked out once here, before the load cases
    // are solved.
    state.models[w].flexibility = group_stiffness(state.models[w], state.corroded);
  }
  for (int r = 0; r < loads; ++r) kei_kuihan(state, r);
}

int kuihan_calc_main() {
  auto state = std::make_unique<KuihanState>();
  TextWriter chwrite;
  start_of_run(*state, chwrite);
  method_stage(*state);
  stress_stage(*state);
  bearing_stage(*state);
  joint_stage(*state);
  write_kuihan_sik(*state);
  write_kuihan_kek(*state);
  chwrite.close();
  // Saved last, so a run that stops on a fatal error leaves the old run info on disk.
  write_cal_data_inf(state->run_info);
  return 0;
}
