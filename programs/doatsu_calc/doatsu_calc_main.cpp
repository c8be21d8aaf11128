/*
 * Runs one earth-pressure job from input file to result files. The input is read and checked once
 * into a single DoatsuState, then each selected load case makes one pass that builds soil rows,
 * splits them, derives angles and coefficients, and finds the virtual sea bottom with its
 * resultants. The state carries shared values from step to step and from case to case, while the
 * working rows and apparent-seismic areas belong to one pass. Steps pass results on through the
 * state, so their order matters.
 */
#include <memory>

#include "coefficients.h"
#include "collapse_angles.h"
#include "common/run_info.h"
#include "common/stamp_run_time.h"
#include "common/textfile.h"
#include "doatsu_calc.h"
#include "exchange_files.h"
#include "formats/one_design.h"
#include "formulas.h"
#include "input.h"
#include "intensity_lists.h"
#include "layers.h"
#include "platform.h"
#include "resultants.h"
#include "sea_bottom.h"
#include "shindo.h"
#include "sik_file.h"
#include "state.h"

namespace {

const char kActiveRowsText[] = "(ERROR)-主働側計算用構造体のメモリ領域が確保できません.";
const char kPassiveRowsText[] = "(ERROR)-受働側計算用構造体のメモリ領域が確保できません.";
const char kActiveShindoText[] = "(ERROR)-主働側見かけの震度算出用データ領域が確保できません.";
const char kPassiveShindoText[] = "(ERROR)-受働側見かけの震度算出用データ領域が確保できません.";

// Both question arrays are indexed by current_case: 0 is the normal case, 1 the seismic one.
const char* const kClayAngleQuestion[2] = {
    "常時-粘性土崩壊角既定値に0.0が設定されています｡\n\n"
    "現在の主働土圧の計算方法で粘性土が存在する場合は必須です。\n\n処理を続行しますか?",
    "地震時-粘性土崩壊角既定値に0.0が設定されています｡\n\n"
    "ルート内が負の値になる場合に必要かも知れません。\n\n処理を続行しますか?",
};
const char* const kNaturalAngleQuestion[2] = {
    "常時-粘性土自然崩壊角既定値に0.0が設定されています｡\n\n"
    "現在の主働土圧の計算方法で粘性土が存在する場合は必須です。\n\n処理を続行しますか?",
    "地震時-粘性土自然崩壊角既定値に0.0が設定されています｡\n\n"
    "現在の主働土圧の計算方法で粘性土が存在する場合は必須です。\n\n処理を続行しますか?",
};

// Everything here happens once per job, before any case. The platform span needs the values just
// read from DOATSU.CAL, and case_range sets the bounds of the loop over the cases.
void start_of_run(DoatsuState& state) {
  read_cal_data_inf(state.run_info);
  check_one_design({"DOATSU.CAL"});
  stamp_run_time(state.run_info);
  DoatsuCal& cal = state.cal;
  read_doatsu_cal("DOATSU.CAL", cal);
  state.platform_span = cal.platform_a - cal.platform_b;
  check_surcharge(state);
  check_layer_levels(cal);
  append_bottom_level(cal);
  cohesion_at_bounds(cal);
  merge_embankment(cal);
  case_range(cal.case_switch, state.first_case, state.end_case);
}

// The relieving-platform method rebuilds the final active rows; without it they are the
// pass's rows as they stand.
void relieving_platform_step(DoatsuState& state, int& count, ActiveRows& rows,
                             ShindoWork& shindo_active) {
  // Later steps read the active rows from the state and not from the pass, so each path through
  // here has to leave both rows and count there.
  const DoatsuCal& cal = state.cal;
  const int c = state.current_case;
  if (cal.platform_method != 2 && cal.platform_method != 3) {
    state.active_rows = rows;
    state.active_count = count;
    return;
  }
  const double clay_angle = c == 0 ? cal.clay_angle_normal_deg : cal.clay_angle_seismic_deg;
  // The threshold works in degrees, so a small entry such as 0.05 raises the question just as 0.0
  // does.
  if (clay_angle < 0.1) ask_to_go_on(kClayAngleQuestion[c]);
  auto shindo_extra = allocate_cleared<ShindoWork>(kActiveShindoText);
  double m3_level = kNoMethod3Level;
  if (cal.platform_method == 3) {
    const double natural =
        c == 0 ? cal.clay_natural_angle_normal_deg : cal.clay_natural_angle_seismic_deg;
    if (natural < 0.1) ask_to_go_on(kNaturalAngleQuestion[c]);
    // The method 3 iteration reads from copies because the pass's own rows and work area are
    // handed over as its destination.
    auto rows_m3 = allocate_cleared<ActiveRows>(kActiveRowsText);
    *rows_m3 = rows;
    shindo_copy(shindo_active, *shindo_extra);
    m3_level =
        platform_iteration_m3(state, count, *rows_m3, *shindo_extra, count, rows, shindo_active);
  }
  // Copied again even after method 3, since that iteration was given shindo_active to write to and
  // the extra area may no longer match it. For method 2 this is the first fill.
  shindo_copy(shindo_active, *shindo_extra);
  platform_iteration(state, count, rows, *shindo_extra, state.active_count, state.active_rows,
                     shindo_active, m3_level);
}

void run_pass(DoatsuState& state, TextWriter& gairyok, TextWriter& tnzita) {
  const DoatsuCal& cal = state.cal;
  auto active = allocate_cleared<ActiveRows>(kActiveRowsText);
  auto passive = allocate_cleared<PassiveRows>(kPassiveRowsText);
  int active_n = 0;
  int passive_n = 0;
  build_active_layers(cal, active_n, *active);
  build_passive_layers(cal, passive_n, *passive);
  split_named_levels(cal, active_n, *active);
  split_passive_at(cal.sea_bottom_level, kSplitPassiveSeaBottom, cal.c_ref_level, passive_n,
                   *passive);
  split_passive_at(cal.front_water_level, kSplitFrontWater, cal.c_ref_level, passive_n, *passive);

  auto shindo_active = allocate_cleared<ShindoWork>(kActiveShindoText);
  auto shindo_passive = allocate_cleared<ShindoWork>(kPassiveShindoText);
  shindo_active->side = 0;
  // The last row only closes the column from below, so n rows bound n - 1 layers: five tops from
  // +3.0 to -30.0 give a count of 4.
  shindo_active->count = active_n - 1;
  shindo_passive->side = 1;
  shindo_passive->count = passive_n - 1;
  fill_shindo_active(state, *shindo_active, *active);
  fill_shindo_passive(state, *shindo_passive, *passive);

  split_sea_bottom_again(state, active_n, *active);
  // Row indices are looked up only after the last split, because an inserted row shifts those
  // below it.
  find_active_row_indices(state, active_n, *active);
  find_passive_row_indices(state, passive_n, *passive);
  // The state outlives the pass, so the previous case's row must be cleared. With -1,
  // collapse_angles puts no surcharge on the rows of a relieving platform (type 1) until the
  // platform step has found the row.
  state.idx.row_surcharge = -1;
  active_overburden(state, active_n, *active);
  passive_overburden(state, passive_n, *passive);
  collapse_angles(state, active_n, *active, *shindo_active);
  ::shindo_passive(state, passive_n, *passive, *shindo_passive);

  relieving_platform_step(state, active_n, *active, *shindo_active);
  state.passive_rows = *passive;
  state.passive_count = passive_n;
  write_tnzita_block(tnzita, state);

  active_coefficients(state);
  platform_m3_adjust(state);
  passive_coefficients(state, 45.0, 45.0);
  tension_marks(cal, state.idx.active_start, state.active_count, state.active_rows,
                state.active_results);
  residual_water_pressure(state);
  hydrodynamic_pressure(state, cal.slab_bottom_level);
  build_intensity_lists(state);
  clamp_negatives(state.idx.active_start, state.active_count, state.active_results,
                  state.pressures.lists.active_list);

  // In these modes the sea bottom itself is the sole candidate, so no search is made.
  if (cal.calc_mode == 7 || (cal.calc_mode == 6 && cal.sea_bottom_rule == 2)) {
    state.pressures.candidates = {{cal.sea_bottom_level, 0.0, 0.0}};
  } else {
    constexpr int kVsbGivenItem = 38;
    state.pressures.candidates = find_virtual_sea_bottom(state.pressures.lists, cal.vsb_given,
                                                         doatsu_item_place(cal, kVsbGivenItem));
    if (cal.vsb_given == 1) {
      insert_user_sea_bottom(state);
    }
  }
  choose_virtual_sea_bottom(state);
  // Has to follow the choice, since structure type 0 takes moments about the chosen level, and
  // precede the moment sums below.
  set_moment_level(state, state.pressures.vsb[state.current_case].vsb_level);

  total_diagrams(state.pressures.lists, state.pressures.candidates, state.pressures.diagrams);
  net_diagram(cal.calc_mode == 7, state.pressures.lists.sb_index, state.pressures.diagrams);
  external_force_moments(state);
  net_resultants(state);

  write_gairyok_block(gairyok, state.current_case, cal.calc_mode, state.pressures);
  write_case_scratch(state, *shindo_active, *shindo_passive);
}

}  // namespace

void split_named_levels(const DoatsuCal& cal, int& count, ActiveRows& rows) {
  const double sb = cal.sea_bottom_level;
  const double c_ref = cal.c_ref_level;
  const bool ground_form = cal.ground_form == 2 && cal.ground_form_flag == 1;
  // The sea bottom is left unsplit here for shindo_method 3, and for band_option 2 unless the
  // ground form applies.
  if (cal.shindo_method != 3 && (ground_form || cal.band_option != 2)) {
    split_active_at(sb, kSplitSeaBottom, c_ref, count, rows);
  }
  split_active_at(cal.residual_water_level, kSplitResidualWater, c_ref, count, rows);
  split_active_at(cal.ground_level, kSplitGround, c_ref, count, rows);
  // With the sea bottom at -10.0 the band ends at -20.0.
  if (cal.shindo_method != 3) split_active_at(sb - 10.0, kSplitBandBottom, c_ref, count, rows);
  if (cal.structure_type == 1) {
    split_active_at(cal.slab_bottom_level, kSplitSlabBottom, c_ref, count, rows);
  } else {
    split_active_at(cal.super_top_level, kSplitSuperTop, c_ref, count, rows);
    split_active_at(cal.tie_level, kSplitTie, c_ref, count, rows);
  }
}

void split_sea_bottom_again(const DoatsuState& state, int& count, ActiveRows& rows) {
  const DoatsuCal& cal = state.cal;
  const bool ground_form = cal.ground_form == 2 && cal.ground_form_flag == 1;
  if (ground_form || state.cohesive_across_sea_bottom != 0 || cal.band_option != 2) {
    split_active_at(cal.sea_bottom_level, kSplitSeaBottomAgain, cal.c_ref_level, count, rows);
  }
  // Unlike the first round this split has no condition, so with shindo_method 3 the band bottom is
  // first split here.
  split_active_at(cal.sea_bottom_level - 10.0, kSplitBandBottom, cal.c_ref_level, count, rows);
}

void set_moment_level(DoatsuState& state, double chosen_sea_bottom_level) {
  const DoatsuCal& cal = state.cal;
  if (cal.structure_type == 0) {
    state.moment_level = chosen_sea_bottom_level;
  } else if (cal.structure_type == 1) {
    state.moment_level = cal.slab_bottom_level;
  } else {
    state.moment_level = cal.tie_level;
  }
}

int doatsu_calc_main() {
  auto state = std::make_unique<DoatsuState>();
  start_of_run(*state);

  TextWriter gairyok;
  gairyok.create_or_fatal("GAIRYOK.DAT");
  gairyok.printf("0\n");
  TextWriter tnzita;
  tnzita.create_or_fatal("TNZITA.DAT");
  // end_case is exclusive. Both writers stay open across the loop, so the blocks follow one
  // another in case order.
  for (int c = state->first_case; c < state->end_case; ++c) {
    state->current_case = c;
    run_pass(*state, gairyok, tnzita);
  }
  tnzita.close();
  gairyok.close();

  TextWriter sik;
  // Created only after all passes have succeeded: a run that ends early, for example on a failed
  // sea bottom selection, leaves no new DOATSU.SIK.
  sik.create_or_fatal("DOATSU.SIK");
  write_doatsu_sik_header(sik, doatsu_sik_header(*state));
  assemble_doatsu_sik(sik, state->cal.case_switch);
  sik.close();

  write_cal_data_inf(state->run_info);
  return 0;
}
