// Labels of a point on a curve (a curve's maximum, drawn on an underline from it): each reads as
// its own curve's, on the side of the axis where its point lies with nothing drawn between.
#pragma once

#include <optional>
#include <vector>

#include "figure_check_anchors.h"

// Each text labelling a point with lines of its own (an underline, a leader): one of its lines
// reaches the point (or the text stands right at it), and the straight line from the point (or from
// its leader's far end) to its printed characters crosses no line of the figure, neither the axis
// nor another curve; with test expectations that name the text and what it stands off or across.
// `drawn` gives the stroke of each recorded label line.
void check_point_labels(const std::vector<PrintedText>& texts, const std::vector<Stroke>& strokes,
                        const Recorded& r, const std::vector<std::optional<std::size_t>>& drawn,
                        FigureCounts& counts);
