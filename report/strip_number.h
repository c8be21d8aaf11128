// The number of a strip of a diagram (a triangle or rectangle of a pressure diagram, an element of
// a divided block): it stands inside its strip, or, where the strip is too thin for it, beside the
// strip with a short leader to it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "figure.h"

// Writes `number` (a cell of the state's text size) as the number of the convex strip with
// `corners` (drawing coordinates), marked as that strip's. It stands at `at` (the drawing point of
// its cell, as its figure places it) when its cell lies inside the strip there; else at the place
// inside nearest `at` where the cell fits with a little room; where it fits nowhere, beyond the
// strip's edge from corner `open` to the next (a side that borders nothing), with a leader to that
// edge, or, without such a side, at `at`. With `past_end` (something stands across the side's
// middle, and ends where the side does) it goes past the side's end at corner `open`, a little off
// the side, with a leader to the side's middle, which it labels.
void fig_strip_number(page_figure& fig, const std::vector<fig_point>& corners, fig_point at,
                      const std::string& number, std::optional<std::size_t> open = std::nullopt,
                      bool past_end = false);
