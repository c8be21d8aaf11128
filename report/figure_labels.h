// Value labels: a text beside an anchor point of the drawing, underlined, with a leader to the
// anchor; a label that would overlap the previous one is stacked above it.
#pragma once

#include <string>

#include "figure.h"

// The level at drawing height y, the same two points for every label of it: the value of a level
// stays nearer it than any other level of the figure.
fig_anchor fig_level_anchor(const figure_state& state, double y);
// Writes text1 (and text2 above it when they differ) of n half-width characters beside the
// anchor (ax, ay), at (px, py) unless that is the anchor itself; side 0 right, 1 left.
int fig_label_pair(page_figure& fig, const std::string& text1, const std::string& text2, double ax,
                   double ay, double px, double py, int n, int side);
// Where a label starting at (x, y) goes, clear of the last label; records it as the last label.
fig_point fig_label_place(figure_state& state, double x, double y, int n, int two);
// The underline, the leader from the anchor and the joint between them.
int fig_label_leader(page_figure& fig, double ax, double ay, double X, double Y, int n, int side);
