// Writes HIKAE.SIK's header and blocks.
#pragma once

#include "common/textfile.h"
#include "formats/hikae_sik.h"
#include "hikae_cal.h"

// The header as HIKAE.CAL gave it: items 22 and 11 back as levels.
HikaeSikHeader hikae_sik_header(const HikaeCal& cal);
void write_hikae_sik_header(TextWriter& out_file, const HikaeSikHeader& header);
// Each block under its label line.
void write_sik_tie_rod(TextWriter& out_file, const TieRodResult& r, const char* label);
void write_sik_tie_member(TextWriter& out_file, const TieMemberResult& r, const char* label);
void write_sik_wale(TextWriter& out_file, const WaleResult& r, const char* label);
