// The tie-length pages of structure type 2: per case (WBRM3040.PDT, WBRM3050.PDT) the conditions,
// the soil tables and collapse angles of both sides and the tie-length rows; the decision
// (WBRM3060.PDT).
#pragma once

#include "common/textfile.h"
#include "formats/doatsu_sik.h"
#include "formats/hikae_sik_blocks.h"

// Case c: 0 normal, 1 seismic; side s: 0 active, 1 passive.
void page_tie_length_conditions(TextWriter& out, const TieLengthCase& tie, int c,
                                const HikaeSikHeader& h);
void page_collapse_angle_figure(TextWriter& out, int c, int s, const HikaeSikHeader& h);
void pages_active_collapse_angles(TextWriter& out, const EarthPressureSide& side, int c);
void pages_passive_collapse_angles(TextWriter& out, const EarthPressureSide& side, int c);
void pages_tie_length_rows(TextWriter& out, const TieLengthCase& tie, int c);
void page_seismic_method(TextWriter& out, const HikaeSikHeader& h);
void pages_apparent_seismic_table(TextWriter& out, const EarthPressureSide& side, int s,
                                  const HikaeSikHeader& h);

// The groups of one case file in their order.
void tie_length_case_pages(TextWriter& out, int c, const EarthPressureSide& active,
                           const EarthPressureSide& passive, const TieLengthCase& tie,
                           const HikaeSikHeader& h);
// The content of WBRM3060.PDT after its title and run lines.
void tie_length_decision_page(TextWriter& out, const TieLengthDecision& d, int case_count);
