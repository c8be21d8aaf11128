// KUIH5000.PDT, the chapter of the negative skin friction: for every flagged pile the layers above
// the bearing layer, Rnf,max, the tip resistance and the stability check, in the variant of the
// driving method.
#pragma once

#include <vector>

#include "common/textfile.h"
#include "report_state.h"

// One pile's record as KUIHAN.SIK holds it.
using NsfPileRecord = SikNegativeFriction;

// Writes KUIH5000.PDT when some pile carries the flag (raising the chapter counter), else nothing.
void write_nsf_chapter(KuihanReport& state, const std::vector<NsfPileRecord>& piles);
void write_nsf_driven(TextWriter& out, KuihanReport& state,
                      const std::vector<NsfPileRecord>& piles);
void write_nsf_bored(TextWriter& out, KuihanReport& state, const std::vector<NsfPileRecord>& piles);
void write_nsf_cast(TextWriter& out, KuihanReport& state, const std::vector<NsfPileRecord>& piles);
void write_nsf_stability(TextWriter& out, const KuihanReport& state, const NsfPileRecord& p);
