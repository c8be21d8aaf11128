// Wale selection: a pair of channels from HROKS.DAT, tried row by row.
#pragma once

#include "common/textfile.h"
#include "formats/hikae_sik.h"
#include "hikae_cal.h"

// `result` is cleared with T1 and T2 set; writes the HROKS and RSGM lines of HIKAE.TRL.
void check_wale(const HikaeCal& cal, TextWriter& trial_file, WaleResult& result);
