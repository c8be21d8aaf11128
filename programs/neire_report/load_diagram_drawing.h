// The outlines, triangle numbers and labels of the load diagrams, from the drawing coordinates.
#pragma once

#include "formats/neire_records.h"
#include "load_figure.h"
#include "report/diagram_outlines.h"
#include "report/level_labels.h"

// Layers i0 .. i1 - 1: each a trapezoid split by a diagonal (line type 1) into its two triangles.
void load_fig_active_outline(page_figure& fig, int i0, int i1, const figure_coords& points);
void load_fig_passive_outline(page_figure& fig, int i0, int i1, const figure_coords& points);
void load_fig_block_outline(page_figure& fig, int i0, int i1, const figure_coords& points);
// A triangle of a layer's trapezoid in drawing coordinates: the upper one (zero line at the top,
// the top point, zero line at the bottom) or the lower one (the top point, the bottom point, the
// zero line at the bottom).
struct load_strip {
  std::array<double, 3> x{};
  std::array<double, 3> y{};
  bool upper = true;
};
// The triangles of layers i0 .. i1 - 1 that get a number, in the order numbered: a triangle with
// nothing at its free corner gets none.
std::vector<load_strip> load_fig_strips(int i0, int i1, int zero_x, const figure_rows& xs,
                                        const figure_rows& ys);
// What a triangle's number labels: the triangle on the page.
fig_anchor load_fig_strip_anchor(const figure_state& s, const load_strip& strip);
// The triangles' numbers from 1, at their centroids, each nearer its own triangle than any other
// of `all`; the labels drawn after them keep clear of them (`room`).
void load_fig_triangle_numbers(page_figure& fig, const std::vector<load_strip>& strips, int zero_x,
                               const std::vector<fig_anchor>& all, level_label_room& room);
// FRE_NMZ: the boundary levels of both sides once each, with `label_level` where it falls
// strictly between two of them.
std::vector<double> load_fig_levels(int a0, int b0, const LayeredPressure& active,
                                    const LayeredPressure& passive, double label_level);
// The column of those levels at x = frame_y1 - 460, each text on its anchor's right.
std::vector<level_label> load_fig_level_labels(const std::vector<double>& levels,
                                               const LoadFigure& f);
// The block's levels left of the zero line, and its values ending at the frame's right edge: two
// where the intensity jumps at a boundary, one where it does not.
std::vector<level_label> load_fig_block_levels(int i0, int i1, const figure_coords& points,
                                               const LayeredPressure& block);
std::vector<level_label> load_fig_block_values(int i0, int i1, const figure_coords& points,
                                               const LayeredPressure& block);
