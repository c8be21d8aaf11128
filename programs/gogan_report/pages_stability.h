// The close of each check point: acting forces, the stability check, the balance depth and the
// loads per pile share width.
#pragma once

#include "common/textfile.h"
#include "formats/gogan_sik.h"

// `moment_lines`: the whole platform's ΣMR − ΣMD and the moment of the pile loads are printed
// (the mode word is not "USR"/"usr" and the pile method is not 2).
void pages_acting_forces(TextWriter& out, const SyrknGki& table, bool moment_lines);
void pages_stability(TextWriter& out, const KatuTn& factors);
void pages_balance_depth(TextWriter& out, const p_ksktm& balance);
void pages_pile_loads(TextWriter& out, const KuiMovVh& loads, bool moment_lines);
