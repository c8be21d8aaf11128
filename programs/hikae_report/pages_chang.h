// The anchorage pages by Chang's method (WBRM3030.PDT after the head groups).
#pragma once

#include "common/textfile.h"
#include "pages_anchorage.h"

// `form` 2 when the tie acts above the ground (H2.2 from 0.0001 on), else 1.
void pages_chang_stiffness(TextWriter& out, const AnchorageView& b);
void pages_chang_moment(TextWriter& out, const AnchorageView& b, int form, int case_count);
void page_chang_length(TextWriter& out, const AnchorageView& b);
void pages_chang_displacement(TextWriter& out, const AnchorageView& b, int form, int case_count);
// Page lines that the moment and displacement groups keep together.
int chang_moment_keep(const AnchorageView& b, int form, int case_count);
int chang_displacement_keep(int form, int case_count);
