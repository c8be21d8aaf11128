// The state of one hikae_calc run, owned by the driver.
#pragma once

#include <array>
#include <memory>

#include "common/run_info.h"
#include "common/textfile.h"
#include "formats/neire_records.h"
#include "hikae_cal.h"

struct HikaeState {
  RunInfo run_info;
  HikaeCal cal;
  std::unique_ptr<ActiveSoilBlock> soil_block;
  // Per case, normal first; with one case the seismic records stay cleared.
  std::array<LayeredPressure, 2> pressure;
  std::array<std::unique_ptr<p_ksktm>, 2> fes_bottom;  // free earth support method
  std::array<MomentTable, 2> moments;                  // deflection curve method
  TextWriter trial_file;                               // HIKAE.TRL
  TextWriter sik_file;                                 // HIKAE.SIK
};
