// Tie-member selection: a tie rod by its diameter, or a tie bar, cable or rope by its allowable
// tension, tried row by row from the member tables; every row tried goes to HIKAE.TRL.
#pragma once

#include "common/textfile.h"
#include "formats/hikae_sik.h"
#include "hikae_cal.h"

// `result` is cleared with R1 and R2 set. The second pass for SS400 and SS490 over 40 mm
// creates `trial_file` (HIKAE.TRL) anew.
void check_tie_rod(const HikaeCal& cal, TextWriter& trial_file, TieRodResult& result);
void check_tie_member(const HikaeCal& cal, TextWriter& trial_file, TieMemberResult& result);
