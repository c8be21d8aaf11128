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

// A number placed on a leader: the point it labels and its printed box (page units).
struct led_number {
  fig_point head;
  page_box ink;
};
using led_numbers = std::vector<led_number>;

// The two halves of fig_strip_number for a figure that places the numbers that fit nowhere inside
// their strips last, clear of all else: inside its strip, as fig_strip_number places it there;
// false, writing nothing, where it fits nowhere inside.
bool fig_strip_number_inside(page_figure& fig, const std::vector<fig_point>& corners, fig_point at,
                             const std::string& number);
// Beside its strip: the nearest place within a line of it where its cell keeps clear of every line
// and text the figure holds (by an eighth of its height) and stays nearer the strip than any of the
// `regions` (the other strips and outlines that the figure's texts label, drawing coordinates), as
// a reader takes it; else the nearest place within a few lines with a short leader to the strip's
// outline, clear of every line and text, which labels the point it reaches (nearer it than the
// numbers placed on leaders so far, `led`, stand to theirs' and it to theirs, to which it adds
// itself);
// where there is neither, on a leader as fig_strip_number places it.
void fig_strip_number_beside(page_figure& fig, const std::vector<fig_point>& corners, fig_point at,
                             const std::string& number,
                             const std::vector<std::vector<fig_point>>& regions, led_numbers& led,
                             std::optional<std::size_t> open = std::nullopt, bool past_end = false);
