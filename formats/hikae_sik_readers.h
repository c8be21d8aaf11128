// Readers of HIKAE.SIK, block by block in the order of the file. Every reader ends the run with
// a message naming HIKAE.SIK and the block when the file ends inside the block, a value holds no
// number, a text is longer than its field or an index does not fit the rows.
#pragma once

#include "common/textfile.h"
#include "hikae_sik_blocks.h"

extern const char
    kHikaeSikMissing[];  // "(ERROR)-報告書データファイル(HIKAE.SIK)がオープンできません.\n"

// The five header lines; also sets the rounding rule of the run from H1.1.
void read_hikae_sik_header(TextReader& in_file, HikaeSikHeader& header);
void read_sik_tie_rod(TextReader& in_file, TieRodResult& record);
// The member name is the first word of its token (an apostrophe-quoted name is one token).
void read_sik_tie_member(TextReader& in_file, TieMemberResult& record);
void read_sik_wale(TextReader& in_file, WaleResult& record);
void read_sik_chang(TextReader& in_file, ChangResult& record);
void read_sik_koken(TextReader& in_file, KokenResult& record);
// The `KokenCaseDetail` of case `case_flag` (0 normal, 1 seismic) into its two records.
void read_sik_koken_case(TextReader& in_file, int case_flag, KokenDetailLines& first,
                         KokenDetailLines& second);
void read_sik_tie_length(TextReader& in_file, int case_flag, TieLengthCase& record);
void read_sik_tie_length_result(TextReader& in_file, TieLengthDecision& record);
