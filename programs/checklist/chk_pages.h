// The pages of the input check list, one writer per page in the driver's order. Each writes its
// page into the open PFMTEMP.TMP, or nothing when its condition is not met.
#pragma once

#include "common/textfile.h"
#include "formats/cal_file.h"

// Basic conditions.
int write_chk_basic1(TextWriter& out, const CalFile& cal);   // @-1
int write_chk_basic2(TextWriter& out, const CalFile& cal);   // @-2
int write_chk_seismic(TextWriter& out, const CalFile& cal);  // @-3, two cases
// Other forces and the platform geometry.
int write_chk_forces(TextWriter& out, const CalFile& cal);        // @-4
int write_chk_points(TextWriter& out, const CalFile& cal);        // @-5
int write_chk_segments(TextWriter& out, const CalFile& cal);      // @-6
int write_chk_block(TextWriter& out, const CalFile& cal, int k);  // @-7-k
int write_chk_checkpoints(TextWriter& out, const CalFile& cal);   // @-8
// Front sheet pile.
int write_chk_pile_calc(TextWriter& out, const CalFile& cal);       // @-9
int write_chk_pile_cond(TextWriter& out, const CalFile& cal);       // @-10
int write_chk_any_sheetpile(TextWriter& out, const CalFile& cal);   // @-11
int write_chk_pipe_sheetpile(TextWriter& out, const CalFile& cal);  // @-12
// Tie member and wale.
int write_chk_tie(TextWriter& out, const CalFile& cal);  // @-13
// Platform piles.
int write_chk_pile1(TextWriter& out, const CalFile& cal);         // @-14
int write_chk_pile_bearing(TextWriter& out, const CalFile& cal);  // @-15
int write_chk_pipe_pile(TextWriter& out, const CalFile& cal);     // @-16
int write_chk_joint1(TextWriter& out, const CalFile& cal);        // @-16a
int write_chk_joint2(TextWriter& out, const CalFile& cal);        // @-17
int write_chk_h_pile(TextWriter& out, const CalFile& cal);        // @-18
int write_chk_any_pile(TextWriter& out, const CalFile& cal);      // @-19
// Soil constants.
int write_chk_soil_active(TextWriter& out, const CalFile& cal);   // @-20
int write_chk_soil_passive(TextWriter& out, const CalFile& cal);  // @-21
int write_chk_soil_piles(TextWriter& out, const CalFile& cal);    // @-22
