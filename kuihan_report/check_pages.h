// What the joint chapters of the pile report share: the sign and verdict of a check.
#pragma once

#include "textfile.h"

// Fields nn and nn + 1: "＞ "/"OUT" when the value exceeds its allowable, else "≦ "/"OK ".
void verdict(TextWriter& out, int nn, double value, double allowable);
