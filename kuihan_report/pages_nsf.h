// KUIH5000.PDT, the negative skin friction: for every pile that carries it, the layers above the
// bearing layer, Rnf,max, the tip resistance Rp and the stability check of Ra.
#pragma once

#include <vector>

#include "report_state.h"
#include "textfile.h"

using NsfPileRecord = SikNegativeFriction;

// Reads the section, one record per pile, and writes KUIH5000.PDT when some pile is flagged.
void write_nsf_chapter(TextReader& in, KuihanReport& state);

// The chapter's pages by driving method: 1 and 5 driven, 2, 3, 6 and 7 bored, others cast in
// place. Raises the chapter counter.
void write_nsf_pages(TextWriter& out, KuihanReport& state, const std::vector<NsfPileRecord>& piles);
