// KUIHAN.SIK from the run's results: the header, the pile model and the reactions of every case.
#pragma once

#include "common/textfile.h"
#include "kuihan_state.h"

// Everything after the header.
void write_sik(TextWriter& out, const KuihanState& state);
// Creates KUIHAN.SIK and writes it whole.
void write_kuihan_sik(const KuihanState& state);
