// The trial-table pages WBRM0001.PDT: one table for every counted trial of every member.
#pragma once

#include "common/run_info.h"
#include "common/textfile.h"
#include "trial_record.h"

void write_trial_pages(TextWriter& out, const TrialRecord& rec, const RunInfo& run_info);

// The limit that a tie rod's trial is checked against in case c: the allowable that its grade
// gives for its diameter (SS400 and SS490 above 40 mm are weaker), else the sizing's own.
double tie_rod_trial_limit(const TrialRecord& rec, const TrialSlot& slot, int c);
