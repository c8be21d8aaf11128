/*
 * Draws pressure outlines on both sides of a wall line, with captions and value labels at the
 * layer boundaries. Rows first to end - 1 are layers, index 0 the top and 1 the bottom of each,
 * and the wall's x comes from axis_x[0]. The row count is checked against kFigureRows before
 * coordinates are indexed. The outline functions draw, while add_outline_lines only collects
 * segments in a room, which the label functions then hand on for placing their texts.
 */
#include "diagram_outlines.h"

#include <algorithm>

#include "common/frame.h"
#include "common/readers.h"

// A count equal to kFigureRows passes, because callers give the exclusive end of their range. The
// source, when not null, is the input named with the message.
void require_figure_rows(int count, const char* source) {
  if (count <= kFigureRows) return;
  const std::string text =
      format("(ERROR)-図の層数(%d)が印字座標の上限(%d)を超えています.", count, kFigureRows);
  if (source == nullptr) fatal(text);
  fatal_input(text, {source});
}

// Callers centre captions with 25 units per byte, which depends on the cell of 100 fixed here.
void fig_caption(page_figure& fig, double x, double y, const std::string& text) {
  fig_world_text(fig, x, y, 100, 100, text);
}

// The lines of one outline; with `block`, a top or bottom line that coincides with the second
// outline's point is left out, and so is the connecting line when both were.
static void outline_lines(page_figure& fig, int first, int end, int wall_x, const figure_rows& xs,
                          const figure_rows& ys, int type, const figure_coords* block) {
  // The block arrays count from 0 at the first drawn layer, while xs and ys are indexed by the
  // layer itself.
  for (int j = first; j < end; ++j) {
    bool written[2] = {false, false};
    for (int k = 0; k < 2; ++k) {
      // A point on the wall would give a line of no length; it also leaves written false, which
      // counts below when block is set.
      if (xs[j][k] == wall_x) continue;
      if (block && xs[j][k] == block->block_x[j - first][k] &&
          ys[j][k] == block->block_y[j - first][k]) {
        continue;
      }
      fig_world_line(fig, wall_x, ys[j][k], xs[j][k], ys[j][k], type);
      written[k] = true;
    }
    if (!block || written[0] || written[1]) {
      fig_world_line(fig, xs[j][0], ys[j][0], xs[j][1], ys[j][1], type);
    }
  }
}

int fig_active_outline(page_figure& fig, int first, int end, const figure_coords& coords,
                       int mode) {
  first = std::max(first, 0);
  require_figure_rows(end);
  const int wall_x = coords.axis_x[0];
  outline_lines(fig, first, end, wall_x, coords.active_x, coords.active_y, mode == 1 ? 0 : 1,
                mode == 1 ? nullptr : &coords);
  // An empty range must leave here: with end = 0 the caption would read row -1.
  if (end <= first) return 0;
  int largest = -99999;
  for (int j = first; j < end; ++j)
    largest = std::max({largest, coords.active_x[j][0], coords.active_x[j][1]});
  const std::string text = mode == 1 ? "（主働土圧図）" : "（主働土圧＋残留水圧図）";
  const double n = static_cast<double>(text.size());
  // Saturated coordinates of absurd pressures must not overflow the midpoint.
  fig_caption(fig, (static_cast<double>(wall_x) + largest) / 2.0 - n * 25.0,
              coords.active_y[end - 1][1] + 150.0, text);
  return 0;
}

int fig_passive_outline(page_figure& fig, int first, int end, const figure_coords& coords,
                        int mode) {
  first = std::max(first, 0);
  require_figure_rows(end);
  const int wall_x = coords.axis_x[0];
  outline_lines(fig, first, end, wall_x, coords.passive_x, coords.passive_y, mode == 1 ? 0 : 1,
                nullptr);
  if (end <= first) return 0;
  int smallest = 99999;
  for (int j = first; j < end; ++j)
    smallest = std::min({smallest, coords.passive_x[j][0], coords.passive_x[j][1]});
  // 350 is half the caption's width: 7 full-width characters are 14 bytes, times 25.
  fig_caption(fig, (static_cast<double>(smallest) + wall_x) / 2.0 - 350.0,
              coords.passive_y[end - 1][1] + 150.0, "（受働土圧図）");
  return 0;
}

// Appends to the room, so several outlines can be gathered by repeated calls. Unlike the drawing,
// it keeps segments of no length.
void add_outline_lines(level_label_room& room, int first, int end, int wall_x,
                       const figure_rows& xs, const figure_rows& ys, bool diagonals) {
  first = std::max(first, 0);
  require_figure_rows(end);
  const auto line = [&](double x1, double y1, double x2, double y2) {
    room.lines.push_back({x1, y1, x2, y2});
  };
  for (int j = first; j < end; ++j) {
    const double xt = xs[j][0], yt = ys[j][0], xb = xs[j][1], yb = ys[j][1];
    line(wall_x, yt, xt, yt);
    line(wall_x, yb, xb, yb);
    line(xt, yt, xb, yb);
    if (diagonals) line(xt, yt, wall_x, yb);
  }
}

// The labels of one side: at each boundary the value ending there and the value starting there,
// each text " prefix value unit ", both values in one text "prefix value/value unit".
static void boundary_labels(page_figure& fig, int first, int end,
                            std::span<const std::array<double, 2>> values, const figure_rows& xs,
                            const figure_rows& ys, const std::string& prefix, int side,
                            const level_label_room& room, double x_lo, double x_hi) {
  require_figure_rows(end);
  // The order matters: once end > first and first >= 0 hold, end is positive and its cast to
  // size_t cannot wrap.
  if (end <= first || first < 0 || static_cast<std::size_t>(end) > values.size()) return;
  const std::string unit = "kN/m\\U2";
  const double c = fig.state.text_h;
  std::vector<level_label> labels;
  const auto add = [&](double upper, double lower, fig_point at) {
    level_label l;
    l.text1 = " " + prefix + format("%8.3lf", upper) + unit + " ";
    l.text2 = " " + prefix + format("%8.3lf", lower) + unit + " ";
    l.joined = prefix + format("%.3lf/%.3lf", upper, lower) + unit;
    l.anchor = at;
    // With "pa=" and a value within 8 columns the text has 20 bytes, so w = 18 · c / 2 = 9c.
    const double w = (static_cast<double>(l.text1.size()) - 2.0) * c / 2.0;  // "\U" takes no column
    l.x = side == 0 ? at.x + 1.5 * c : at.x - 1.5 * c - w;
    l.side = side;
    labels.push_back(l);
  };
  // Starting with the first value as its own predecessor gives the top boundary two equal values.
  // Layers {0, 10} and {8, 20} yield the pairs 0/0, 10/8 and 20/20, one label more than layers.
  double prev = values[first][0];
  fig_point prev_at{double(xs[first][0]), double(ys[first][0])};
  for (int j = first; j < end; ++j) {
    const double cur = values[j][0];
    const fig_point cur_at{double(xs[j][0]), double(ys[j][0])};
    // The label hangs on the point of the larger value; on a tie, on the end of the layer above.
    add(prev, cur, prev < cur ? cur_at : prev_at);
    prev = values[j][1];
    prev_at = {double(xs[j][1]), double(ys[j][1])};
  }
  add(prev, prev, prev_at);
  fig_level_label_series(fig, room, labels, x_lo, x_hi);
}

// Labels stand right of their points, with the wall as the lower x limit.
int fig_active_labels(page_figure& fig, int first, int end,
                      std::span<const std::array<double, 2>> values, const figure_coords& coords,
                      int mode, const level_label_room& room, double x_hi) {
  boundary_labels(fig, first, end, values, coords.active_x, coords.active_y, mode == 1 ? "pa=" : "",
                  0, room, coords.axis_x[0], x_hi);
  return 0;
}

// The mirror case: labels end left of their points and the wall is the upper x limit.
int fig_passive_labels(page_figure& fig, int first, int end,
                       std::span<const std::array<double, 2>> values, const figure_coords& coords,
                       int mode, const level_label_room& room, double x_lo) {
  boundary_labels(fig, first, end, values, coords.passive_x, coords.passive_y,
                  mode == 1 ? "pp=" : "", 1, room, x_lo, coords.axis_x[0]);
  return 0;
}
