// The listing pages of the design conditions: each writer puts one page, its marker first, into
// the open PFMTEMP.TMP.
#pragma once

#include "common/textfile.h"
#include "formats/cal_file.h"

int write_sec_shape(TextWriter& out, const CalFile& cal);         // @-01
int write_sec_tide(TextWriter& out, const CalFile& cal);          // @-02
int write_sec_rwl(TextWriter& out, const CalFile& cal);           // @-03
int write_sec_cdl(TextWriter& out, const CalFile& cal);           // @-04
int write_sec_surcharge(TextWriter& out, const CalFile& cal);     // @-05
int write_sec_water_weight(TextWriter& out, const CalFile& cal);  // @-06
int write_sec_seismic(TextWriter& out, const CalFile& cal);       // @-07, two cases only
int write_sec_allow_stress(TextWriter& out, const CalFile& cal);  // @-08
int write_sec_corrosion(TextWriter& out, const CalFile& cal);     // @-09
int write_sec_embed_factor(TextWriter& out, const CalFile& cal);  // @-10
