// KUIH0000.PDT, the opening of the pile chapter: design conditions, collapse angles, section
// properties, pile constants, the centroid and the places of the condition figures.
#pragma once

#include <string>

#include "common/textfile.h"
#include "report_state.h"

// The label of pile row `pile` (from 0) in the tables: "P1", "P2", ...
std::string pile_label(int pile);

// Pipe or arbitrary sections; returns the number of the last numbered block (5 with the
// connected-pile block, else 4).
int write_pile_chapter_head(TextWriter& out, const KuihanReport& state);
// H-section piles (pile type 2); returns 4.
int write_pile_chapter_head_h(TextWriter& out, const KuihanReport& state);

void write_design_conditions(TextWriter& out, const KuihanReport& state);
void write_collapse_angles(TextWriter& out, const SikCollapse& collapse, int c);
void write_section_properties(TextWriter& out, const KuihanReport& state);
void write_h_section_properties(TextWriter& out, const KuihanReport& state);
void write_connected_section_properties(TextWriter& out, const KuihanReport& state);

// The pile-constant block, the centroid block numbered k + 1 where it is written, and the lines
// that place the condition figures.
void write_pile_constants(TextWriter& out, const KuihanReport& state, int k);
void write_pile_constant_block(TextWriter& out, const KuihanReport& state);
void write_centroid_block(TextWriter& out, const KuihanReport& state, int k);
