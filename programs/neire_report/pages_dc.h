// Pages of the deflection curve method: the embedment by trial toe positions and the bending
// moments down the sheet pile.
#pragma once

#include "common/textfile.h"
#include "formats/doatsu_sik.h"
#include "formats/neire_records.h"
#include "formats/neire_sik.h"
#include "neire_report.h"

// WBRM1003.PDT (case 0) or WBRM2003.PDT (case 1).
void write_dc_embedment(const NeireReport& state, int case_index, double factor,
                        const DeflectionEmbedment& embedment);
void pages_dc_embedment(TextWriter& out, int case_index, const DeflectionEmbedment& embedment,
                        double factor, double sea_bottom_level);

// WBRM1004.PDT (case 0) or WBRM2004.PDT (case 1).
void write_dc_moment(const NeireReport& state, int case_index, const MomentTable& moments,
                     const OtherForceList& forces, const LayeredPressure& loads);
void pages_dc_moment(TextWriter& out, const MomentTable& moments);
