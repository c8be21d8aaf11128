// The outlines, triangle numbers and labels of the load diagrams, from the drawing coordinates.
#pragma once

#include "formats/neire_records.h"
#include "load_figure.h"
#include "report/diagram_outlines.h"

// Layers i0 .. i1 - 1: each a trapezoid split by a diagonal (line type 1) into its two triangles.
void load_fig_active_outline(page_figure& fig, int i0, int i1, const figure_coords& points);
void load_fig_passive_outline(page_figure& fig, int i0, int i1, const figure_coords& points);
void load_fig_block_outline(page_figure& fig, int i0, int i1, const figure_coords& points);
// The triangles' numbers at their centroids, from 1 on every call; a triangle with nothing at
// its free corner gets none.
void load_fig_triangle_numbers(page_figure& fig, int i0, int i1, int zero_x, const figure_rows& xs,
                               const figure_rows& ys);
// FRE_NMZ: the boundary levels of both sides once each, with `label_level` where it falls
// strictly between two of them.
void load_fig_level_labels(page_figure& fig, int a0, int b0, const LayeredPressure& active,
                           const LayeredPressure& passive, double label_level, const LoadFigure& f);
void load_fig_block_levels(page_figure& fig, int i0, int i1, const figure_coords& points,
                           const LayeredPressure& block);
// Two labels where the intensity jumps at a boundary, one where it does not.
void load_fig_block_values(page_figure& fig, int i0, int i1, const figure_coords& points,
                           const LayeredPressure& block);
