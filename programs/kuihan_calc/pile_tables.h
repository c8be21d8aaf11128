// Values derived from KUIHAN.CAL: the method codes, E, the corrosion allowance, xmin, and the
// uncorroded and corroded pile tables.
#pragma once

#include <vector>

#include "input.h"
#include "kuihan_state.h"

// pile_method, tip_condition, E (kN/m², 200 kN/mm² when not given), corrosion, xmin.
void derive_cal_values(KuihanCal& cal);

// Both tables from the pile lines; sets the connected-pile flag and the end distance. A
// corrosion allowance that leaves no wall ends the run.
void fill_pile_tables(KuihanCal& cal, const std::vector<PileInput>& inputs, PileTable& table,
                      PileTable& corroded);
