// KUIH4000.PDT, the chapter of the bearing capacity: the explanation of the installation
// method's formula, then per case and pile the layer table, the formula page, the weight page and
// the check of the axial force.
#pragma once

#include <vector>

#include "common/textfile.h"
#include "report_state.h"

// The bearing formula's group of a driving method.
enum class BearingGroup { driven, inner, embedded, none };
BearingGroup bearing_group(int driving_method);

// The chapter head, written with case 0 (raises the chapter counter).
void write_bearing_head(TextWriter& out, KuihanReport& state, const std::vector<SikBearing>& b);
// The pages of one pile of case c.
void write_bearing_pile(TextWriter& out, const KuihanReport& state, const SikBearing& b, int c,
                        int pile);
