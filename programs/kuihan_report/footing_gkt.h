// KUIH6000.PDT in the limit-state form: the loads on the footing, the design values with their
// load factors, the summary, the dimensions with the fixed drawing GKT_ZU.PZK and per case and
// pile the four checks.
#pragma once

#include "common/textfile.h"
#include "report_state.h"

// Nothing is written when no check switch is 1.
void write_footing_chapter_gkt(KuihanReport& state, const SikJointLsd& j);
void write_gkt_conditions(TextWriter& out, const KuihanReport& state, const SikJointLsd& j);
void write_gkt_checks(TextWriter& out, const KuihanReport& state, const SikJointLsd& j, int c);
void draw_gkt_zu();
