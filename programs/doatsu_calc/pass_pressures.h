#pragma once

#include <array>
#include <vector>

#include "formats/doatsu_sik.h"
#include "intensity_lists.h"
#include "resultants.h"
#include "sea_bottom.h"

// The pressures of a run: the water pressures, intensity lists, candidates and diagrams of the
// current pass, and what each case keeps for the files written at its end and at the run's end.
struct PassPressures {
  double pw0 = 0.0;  // residual water pressure below the front water level
  HydrodynamicPoints hydro;
  IntensityLists lists;
  std::vector<SeaBottomCandidate> candidates;
  int user_index = 0;  // the candidate of the level given in DOATSU.CAL
  PressureDiagrams diagrams;
  std::array<VirtualSeaBottom, 2> vsb;         // per case: 0 normal, 1 seismic
  std::array<OtherForceList, 2> other_forces;  // per case
  std::array<CaseResultants, 2> resultants;    // per case
};
