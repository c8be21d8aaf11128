// The verdict pair of a check as the anchorage report writes it: the sign field with one blank on
// each side ("05   ≦ "), the word field as it stands ("07  OK"); equality passes.
#pragma once

#include "common/textfile.h"

void verdict_fields(TextWriter& out, int sign_field, int word_field, double value,
                    double allowable);
