// The final-result pages of the members in WBRM0000.PDT: the adopted (last counted) trial of each.
#pragma once

#include "common/run_info.h"
#include "common/textfile.h"
#include "trial_record.h"

// Writes the title lines and the member results; the pile pages may follow in the same file.
void write_member_results(TextWriter& out, const TrialRecord& rec, const RunInfo& run_info);
