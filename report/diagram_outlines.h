// Pressure diagrams drawn beside a wall line: the scale and coordinate records, the active and
// passive outlines with their captions, and the value labels at the layer boundaries. The
// earth-pressure diagram draws them in mode 1; the embedment report's load diagrams in mode 2.
#pragma once

#include <array>
#include <span>
#include <string>

#include "figure.h"
#include "level_labels.h"

struct figure_scale {
  double centre_value = 0.0;
  double centre_level = 0.0;
  double scale_z = 0.0;  // drawing units per metre
  double scale_p = 0.0;  // drawing units per kN/m2
};

// Layers a coordinate record holds per outline.
inline constexpr int kFigureRows = 50;
using figure_rows = std::array<std::array<int, 2>, kFigureRows>;

// Drawing coordinates before the rotation; per layer [0] is the top point, [1] the bottom point.
struct figure_coords {
  std::array<int, 2> axis_x{};
  std::array<int, 2> axis_y{};
  figure_rows active_x{};
  figure_rows active_y{};
  figure_rows passive_x{};
  figure_rows passive_y{};
  figure_rows block_x{};  // the second outline, which mode 2 gives way to
  figure_rows block_y{};
  std::array<int, 6> water_x{};  // residual water polygon, points A to F
  std::array<int, 6> water_y{};
};

// Ends the run when `count` layers would not fit a coordinate record, naming `source`, the file
// the layers come from (the programs check before drawing; the drawing steps check again).
void require_figure_rows(int count, const char* source = nullptr);

// Layers first to end - 1. Mode 1 draws solid lines; other modes draw type 1 lines and leave
// out the active lines that coincide with the second outline.
int fig_active_outline(page_figure& fig, int first, int end, const figure_coords& coords, int mode);
int fig_passive_outline(page_figure& fig, int first, int end, const figure_coords& coords,
                        int mode);

// The lines of layers first to end - 1 of an outline (with `diagonals`, each layer's diagonal
// too): the labels of the figure keep clear of them.
void add_outline_lines(level_label_room& room, int first, int end, int wall_x,
                       const figure_rows& xs, const figure_rows& ys, bool diagonals);

// values[j] is the (top, bottom) intensity of layer j; one label per boundary, with both values
// where the intensity jumps there, each at its level within `room`; the active labels end by x_hi,
// the passive ones start from x_lo.
int fig_active_labels(page_figure& fig, int first, int end,
                      std::span<const std::array<double, 2>> values, const figure_coords& coords,
                      int mode, const level_label_room& room, double x_hi);
int fig_passive_labels(page_figure& fig, int first, int end,
                       std::span<const std::array<double, 2>> values, const figure_coords& coords,
                       int mode, const level_label_room& room, double x_lo);

// A caption of cell 100 at a drawing point.
void fig_caption(page_figure& fig, double x, double y, const std::string& text);
