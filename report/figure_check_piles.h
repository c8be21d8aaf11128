// The piles of a figure and the lengths dimensioned on them. A pile is the vertical line that
// starts beside its label "P<n>" (the label's cell 60 to its left, on its top end); a pile's
// dimension is an upright length text beside a vertical arrow, whose end has a short tick (under
// 300 units) running on to within 30 of the pile. Each such text stands nearer its own pile than
// any other, and no pile ends above the tick of a dimension drawn on it.
#pragma once

#include <string>
#include <vector>

#include "figure_check_anchors.h"

// Checks one figure's texts and strokes, with test expectations that name file, text and pile.
void check_piles(const std::vector<PrintedText>& texts, const std::vector<Stroke>& strokes,
                 FigureCounts& counts);
