// KUIHAN.KEK, the pile check results that the results report summarises.
#pragma once

#include "common/textfile.h"
#include "formats/kuihan_kek.h"
#include "kuihan_state.h"

// The file's records from the run's results.
kuihan_kek kek_records(const KuihanState& state);
// `write_kek`: the whole file into `out`.
void write_kek(TextWriter& out, const KuihanState& state);
// Creates KUIHAN.KEK and writes it.
void write_kuihan_kek(const KuihanState& state);
