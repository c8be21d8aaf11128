// The chapter after the design cases: the determination of the sheet pile (WBRM3000.PDT).
#pragma once

#include "neire_report.h"
#include "neire_sik.h"

void write_determination(const NeireReport& state, const SheetPileStress& stress,
                         const RoweCorrection& rowe);
