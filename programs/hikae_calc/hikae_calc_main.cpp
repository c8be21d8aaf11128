#include "common/allocate.h"
#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "common/run_info.h"
#include "failure_plane.h"
#include "formats/neire_belongs.h"
#include "formats/neire_records.h"
#include "formats/one_design.h"
#include "hikae_cal.h"
#include "hikae_calc.h"
#include "hikae_calc_state.h"
#include "hikae_sik_writer.h"
#include "tie_check.h"
#include "wale_check.h"

namespace {

const char* const kCaseNames[2] = {"常時", "地震時"};

void read_input(HikaeState& state) {
  read_cal_data_inf(state.run_info);
  check_one_design({"HIKAE.CAL"});
  state.soil_block =
      allocate_cleared<ActiveSoilBlock>("(ERROR)-主働側土質定数用領域が確保できません.");
  read_hikae_cal(state.cal, *state.soil_block);
}

void create_result_files(HikaeState& state) {
  state.trial_file.create_or_fatal("HIKAE.TRL");
  state.sik_file.create_or_fatal("HIKAE.SIK");
  write_hikae_sik_header(state.sik_file, hikae_sik_header(state.cal));
}

// The layered pressures of the cases, then per case its virtual sea bottom or moment table.
void read_embedment_results(HikaeState& state, TextReader& neire) {
  const HikaeCal& cal = state.cal;
  for (int c = 0; c < cal.case_count; ++c) {
    read_layered_pressure(neire, state.pressure[c], std::string(kCaseNames[c]) + "の層別荷重");
  }
  for (int c = 0; c < cal.case_count; ++c) {
    if (cal.embedment_method == 1) {
      state.fes_bottom[c] =
          allocate_cleared<p_ksktm>("(ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法仮想海底面用の領域が確保できません.");
      read_neire_fes_bottom(neire, *state.fes_bottom[c], cal.reference_level,
                            std::string(kCaseNames[c]) + "の仮想海底面");
    } else {
      read_neire_deflection(neire, state.moments[c], cal.reference_level,
                            std::string(kCaseNames[c]) + "の曲げモーメント");
    }
  }
  // Two cases are all a job has: nothing after them is read. After one case, data may be the
  // seismic case of a two-case calculation, whose normal-case blocks were just read as the wrong
  // blocks: refused as found, never traced.
  if (cal.case_count == 1 && data_line_follows(neire)) {
    fatal(
        format("(ERROR)-NEIRE.DAT の %d 行目: HIKAE.CAL の計算ケース(項目4)は 1 ケースですが, "
               "NEIRE.DAT には 1 ケース分の結果の後ろにもデータがあります. 根入れ計算と同じ"
               "ケース数にしてください.",
               neire.line_number()));
  }
}

const char* tie_member_memory_text(int tie_kind) {
  if (tie_kind == 2) return "(ERROR)-タイブル検討用の領域が確保できません.";
  if (tie_kind == 3) return "(ERROR)-タイケーブル検討用の領域が確保できません.";
  return "(ERROR)-タイロープ検討用の領域が確保できません.";
}

void size_tie_member(HikaeState& state) {
  const HikaeCal& cal = state.cal;
  const double R1 = state.pressure[0].tie_reaction, R2 = state.pressure[1].tie_reaction;
  if (cal.tie_kind == 1) {
    auto rod = allocate_cleared<TieRodResult>("(ERROR)-タイロッド検討用の領域が確保できません.");
    rod->R1 = R1;
    rod->R2 = R2;
    check_tie_rod(cal, state.trial_file, *rod);
    write_sik_tie_rod(state.sik_file, *rod, "$ タイロッド許容応力データ");
    return;
  }
  auto member = allocate_cleared<TieMemberResult>(tie_member_memory_text(cal.tie_kind));
  member->R1 = R1;
  member->R2 = R2;
  check_tie_member(cal, state.trial_file, *member);
  write_sik_tie_member(state.sik_file, *member, "$ タイロッド以外許容応力データ");
}

// The wale carries the tie spacing's share of the reaction, without the tie's inclination.
void size_wale(HikaeState& state) {
  auto wale = allocate_cleared<WaleResult>("(ERROR)-腹起こし検討用の領域が確保できません.");
  wale->T1 = round_dec(state.cal.tie_spacing * state.pressure[0].tie_reaction, 3);
  wale->T2 = round_dec(state.cal.tie_spacing * state.pressure[1].tie_reaction, 3);
  check_wale(state.cal, state.trial_file, *wale);
  write_sik_wale(state.sik_file, *wale, "$ 腹起こし許容応力データ");
}

// Where the failure plane starts: the fixed level of HIKAE.CAL, the virtual sea bottom of the
// free earth support method, or the first zero of the bending moment.
double start_depth(const HikaeState& state, int c) {
  const HikaeCal& cal = state.cal;
  if (cal.start_depth_switch == 1) return cal.fixed_start_level;
  if (cal.embedment_method == 1) return state.fes_bottom[c]->bottom_level;
  const MomentTable& t = state.moments[c];
  return t.rows[static_cast<std::size_t>(t.zero_row)].level;
}

// The relieving platform's failure planes for the pile calculation, and the tie reactions for
// the platform calculation.
void trace_for_platform(const HikaeState& state) {
  const HikaeCal& cal = state.cal;
  std::array<CollapseLayerTable, 2> tables;
  TextReader tnzita;
  tnzita.open_or_fatal("TNZITA.DAT",
                       "(ERROR)-崩壊角データファイル(TNZITA.DAT)がオープンできません.",
                       WrittenBy::suite);
  for (int c = 0; c < cal.case_count; ++c) {
    tables[c].first_row = 0;
    tables[c].case_label = kCaseNames[c];
    read_collapse_block(tnzita, cal.reference_level, tables[c]);
  }
  tnzita.close();
  const char* const files[2] = {"JYO_TOSS.DAT", "JIS_TOSS.DAT"};
  for (int c = 0; c < cal.case_count; ++c)
    trace_failure_plane(tables[c], start_depth(state, c), files[c]);
  TextWriter yit_han;
  yit_han.create_or_fatal("YIT_HAN.DAT",
                          "(ERROR)-矢板反力用ファイル(YIT_HAN.DAT)がオープンできません.");
  yit_han.printf("%f\n%f\n", state.pressure[0].tie_reaction, state.pressure[1].tie_reaction);
  yit_han.close();
}

}  // namespace

int hikae_calc_main() {
  HikaeState state;
  read_input(state);
  TextReader neire;
  neire.open_or_fatal("NEIRE.DAT", "(ERROR)-根入れデータファイル(NEIRE.DAT)がオープンできません.");
  create_result_files(state);
  read_embedment_results(state, neire);
  neire.close();
  check_neire_dat_belongs(state.cal.case_count, state.cal.embedment_method);
  size_tie_member(state);
  size_wale(state);
  if (state.cal.structure_type == 1) trace_for_platform(state);
  state.sik_file.close();
  state.trial_file.close();
  write_cal_data_inf(state.run_info);
  return 0;
}
