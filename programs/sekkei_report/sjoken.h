// The design-conditions figure SJOKEN.PZK.
#pragma once

#include "formats/cal_file.h"
#include "report/figure.h"

int draw_sjoken(const CalFile& cal);

// The crossing of the segments P1-P2 and P3-P4 in `out`: -1 when they are parallel (out
// untouched), else 0, plus 1 when it lies outside the first segment, plus 2 outside the second.
int segment_intersection(const fig_point& p1, const fig_point& p2, const fig_point& p3,
                         const fig_point& p4, fig_point& out);
