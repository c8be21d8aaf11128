// What the check chapters of the pile report share: the sign and verdict of a check in the
// spellings the pages pad them to.
#pragma once

#include <string>

#include "page_data.h"
#include "textfile.h"

// The sign and verdict fields nn and nn + 1 of an upper-bound check, as "≦ "/"OK " or "＞ "/"OUT".
void upper_check_fields(TextWriter& out, int nn, bool pass);
