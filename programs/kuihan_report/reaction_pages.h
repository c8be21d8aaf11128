// The per-case pages of the pile reactions: the eccentricity, the spring constants with the
// element or β tables, the reactions and head forces, the moments every metre, the embedment and
// section-change lengths, and the design-standard forces and displacement.
#pragma once

#include "common/textfile.h"
#include "formats/kuihan_sik.h"
#include "report_state.h"

extern const char* const kCaseLabels[2];  // "常  時", "地震時"

// KUIH<c+1>000.PDT: the case heading, the arrangement figure and the eccentricity block.
void write_eccentricity_file(const KuihanReport& state, const SikEccentricity& e, int c);
void write_eccentricity_block(TextWriter& out, const SikEccentricity& e);

// Method 1; pile 0 writes the headings (the case heading without the centroid mode).
void write_element_block(TextWriter& out, const KuihanReport& state,
                         const std::vector<ElementRow>& rows, int pile, int c);
// The β heading of pile 0: method 3 (with the case heading without the centroid mode) or
// method 2.
void write_beta_heading(TextWriter& out, const KuihanReport& state, int c);
void write_beta_block(TextWriter& out, const SikAverageBeta& a, int pile);
void write_spring_block(TextWriter& out, const std::vector<std::array<double, 5>>& springs,
                        int pile_method);

// KUIH<c+1>002.PDT.
void write_reaction_file(const KuihanReport& state, const SikReactions& r, int c);

// One pile's moments every metre, the maximum rows where the maxima fall.
void write_moment_pages(TextWriter& out, const SikMomentTable& t, const SikPileConstants& specs,
                        int c, int pile);

void write_embedment_block(TextWriter& out, const KuihanReport& state, const SikEmbedment& e,
                           int pile);
void write_section_change_block(TextWriter& out, const KuihanReport& state, const SikEmbedment& e,
                                int pile);

void write_vertical_force_block(TextWriter& out, const SikVertical& v);
void write_horizontal_force_block(TextWriter& out, const KuihanReport& state,
                                  const SikHorizontal& h);
void write_displacement_block(TextWriter& out, const SikHorizontal& h);
