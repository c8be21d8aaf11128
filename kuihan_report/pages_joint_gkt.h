// KUIH6000.PDT in the limit-state form: the loads on the footing, the design values of V, H and
// M with their load factors, the summary, the dimensions with the fixed drawing GKT_ZU.PZK, and
// per case and pile the four checks. Nothing is written when no check switch is 1.
#pragma once

#include "report_state.h"
#include "textfile.h"

// The limit-state `osnk` section: `ksp` the pile dimensions, `kkg` the switches, factors, loads
// and per case the `JointCheckRow` of every pile.
using JointCheckRow = SikJointLsdPile;

// Raises the chapter counter when it writes.
void write_footing_chapter_gkt(KuihanReport& state, const SikJointLsd& kkg);

void draw_gkt_zu();
