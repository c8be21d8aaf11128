// The page groups of the earth-pressure report: each writes its pages into an open page-data
// file. The case flag is 0 for the normal case, 1 for the seismic case.
#pragma once

#include "common/textfile.h"
#include "formats/doatsu_sik.h"
#include "report/soil_tables.h"

BandLevels band_levels(const DoatsuSikHeader& h);

// Earth-pressure chapter of one case.
int pages_method(TextWriter& out, int case_flag, const DoatsuSikHeader& h);
int pages_coef_table(TextWriter& out, int case_flag, const DoatsuSikHeader& h,
                     const EarthPressureSide& side);
int pages_clay_band(TextWriter& out, const DoatsuSikHeader& h, const EarthPressureSide& side,
                    int mode);
// 1 when no residual water pressure acts.
int pages_residual_water(TextWriter& out, const DoatsuSikHeader& h);
int pages_passive_method(TextWriter& out, int case_flag);
int pages_passive(TextWriter& out, const EarthPressureSide& side);
int pages_hydrodynamic(TextWriter& out, const DoatsuSikHeader& h, const HydrodynamicPoints& points);

// Load summary and other external forces of one case.
int pages_loads(TextWriter& out, int case_flag, int hydro_written, const LoadIntensityTable& active,
                const LoadIntensityTable& passive);
// 1 when the case has no other forces (nothing written).
int pages_external_forces(TextWriter& out, const OtherForceList& list);
