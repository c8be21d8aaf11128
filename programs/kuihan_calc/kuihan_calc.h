#pragma once

#include "common/textfile.h"
#include "kuihan_state.h"

// The program's driver: reads the job's inputs from the current directory and writes its outputs.
int kuihan_calc_main();

// Stages of the run, in order (exposed for the tests, which run them on a job directory).
void start_of_run(KuihanState& state, TextWriter& chwrite);
void method_stage(KuihanState& state);
