/*
 * Reads the anchorage input and the embedment results of NEIRE.DAT into one HikaeState, and starts
 * HIKAE.TRL and HIKAE.SIK, the latter with its header. HIKAE.CAL has to be read first: its case
 * count and embedment method decide which records are expected in NEIRE.DAT.
 */
#include "allocate.h"
#include "frame.h"
#include "hikae_cal.h"
#include "hikae_calc.h"
#include "hikae_sik_writer.h"
#include "hikae_state.h"
#include "neire_records.h"
#include "readers.h"
#include "run_info.h"

namespace {

const char* const kCaseNames[2] = {"常時", "地震時"};

void read_input(HikaeState& state) {
  read_cal_data_inf(state.run_info);
  // The block must exist before the read, which fills it through a reference.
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
  // Any count other than 2 is read as one case.
  const int cases = cal.case_count == 2 ? 2 : 1;
  for (int c = 0; c < cases; ++c) {
    read_layered_pressure(neire, state.pressure[c], std::string(kCaseNames[c]) + "の層別荷重");
  }
  // A second loop, because NEIRE.DAT holds the pressures of all cases before the first of these
  // records; joining the loops would read them out of order.
  for (int c = 0; c < cases; ++c) {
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
}

}  // namespace

int hikae_calc_main() {
  HikaeState state;
  read_input(state);
  TextReader neire;
  neire.open_or_fatal("NEIRE.DAT", "(ERROR)-根入れデータファイル(NEIRE.DAT)がオープンできません.");
  // Created only once NEIRE.DAT is open, so a missing one leaves no HIKAE.SIK behind.
  create_result_files(state);
  read_embedment_results(state, neire);
  neire.close();
  state.sik_file.close();
  state.trial_file.close();
  write_cal_data_inf(state.run_info);
  return 0;
}
