// The chapter after the design cases: the determination of the sheet pile (WBRM3000.PDT) and the
// corroded-section chart of the front sheet pile (FYAITA.PZK).
#pragma once

#include <array>

#include "common/textfile.h"
#include "formats/neire_sik.h"
#include "neire_report.h"

void write_determination(const NeireReport& state, const SheetPileStress& stress,
                         const RoweCorrection& rowe);

// Whether this run draws FYAITA.PZK: the chart of a steel sheet pile with its corrosion pages.
bool section_chart_drawn(const SheetPileStress& stress);
// FYAITA.PZK (nothing when the pile takes no chart).
void write_section_table_figure(const SheetPileStress& stress);

void pages_section(TextWriter& out, const SheetPileStress& stress, const NeireSikHeader& header);
void pages_corrosion_sheet_pile(TextWriter& out, const SheetPileStress& stress,
                                const NeireSikHeader& header);
void pages_corrosion_pipe(TextWriter& out, const SheetPileStress& stress,
                          const NeireSikHeader& header);
void pages_embedment_length(TextWriter& out, const SheetPileStress& stress,
                            const NeireSikHeader& header);
void pages_adopt_longer(TextWriter& out, double normal_length, double seismic_length);
void pages_pile_length(TextWriter& out, const SheetPileStress& stress);
void pages_safety_factor(TextWriter& out, const SheetPileStress& stress,
                         const std::array<double, 2>& required_factor, int case_count);
void pages_stress(TextWriter& out, const SheetPileStress& stress, int case_count);
void pages_cracking_moment(TextWriter& out, const SheetPileStress& stress, int case_count);
void pages_rowe_embedment(TextWriter& out, const RoweCorrection& rowe, int case_count);
void pages_rowe_moment(TextWriter& out, const RoweCorrection& rowe, int case_count);
void pages_rowe_tie(TextWriter& out, const RoweCorrection& rowe, int case_count);
