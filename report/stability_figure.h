// Drawing primitives of the stability figures (the external-force summary and the block
// division), also used by the design-conditions figure. Every point is given in the figure's
// layout coordinates (figure units, y downward) and written through the page rotation of the
// figure's state.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "figure.h"
#include "formats/gogan_sik.h"

// One water-level mark: a line from the outer end to the inner end at the drawing's left margin.
struct LevelMark {
  fig_point outer;
  fig_point inner;
  double level = 0.0;
};

// The coordinate record of one figure (or one half of the block-division figure).
struct StabilityLayout {
  std::vector<std::vector<fig_point>> outlines;  // block outlines, vertex by vertex
  std::vector<fig_point> block_labels;
  LevelMark hwl;
  LevelMark lwl;
  LevelMark rwl;
  LevelMark check;
  double left_x = 0.0;  // the drawing area's left edge, where the check-point label goes
  std::vector<std::array<fig_point, 2>> division_lines;
  std::vector<fig_point> element_points;
  // Each element's corners where its table gives them (a rectangle), else none: its number then
  // keeps to its centroid.
  std::vector<std::vector<fig_point>> element_regions;
};

// The x and level range that a figure's scale covers.
struct Extents {
  // Every point of the superstructure.
  explicit Extents(const Superstructure& s) {
    for (const ZhyPoint& p : s.zhy) point(p.x, p.level);
  }
  double x_min = 999999.9;
  double x_max = -999999.9;
  double l_min = 999999.9;
  double l_max = -999999.9;
  void level(double l) {
    l_min = std::min(l_min, l);
    l_max = std::max(l_max, l);
  }
  void point(double x, double l) {
    x_min = std::min(x_min, x);
    x_max = std::max(x_max, x);
    level(l);
  }
};

// The page lines of the summary and block-division figures: their frame, 5900 units high. The
// size line states what the figure covers, so that its heading and the figure fit one page.
inline constexpr int kStabilityFigureLines = 59;

// The summary figure is drawn at 90°: layout (x, y) lands on page (y, 5900 - x).
void set_page_rotation(figure_state& state, int degrees);

// Each text below is marked with what it labels: a water level's text its level, the check-point
// label its level, a block letter its block, an element number its element (a triangle's number
// its centroid), an arrow's name and value the arrow's head (a horizontal arrow's point of action).
void fig_water_symbol(page_figure& fig, double x, double y);
// `label`: "H.W.L.", "L.W.L." or "R.W.L."; the text above the line, or below it where another of
// the `levels` the figure labels (drawing y) would stand nearer it above, or across its line
// (broken under it) where they crowd it on both sides.
void fig_water_level_mark(page_figure& fig, const LevelMark& mark, const char* label,
                          const std::vector<double>& levels = {});
// H.W.L., L.W.L. and R.W.L. of the layout, their texts clear of each other where they can be.
void fig_water_level_marks(page_figure& fig, const StabilityLayout& layout,
                           const std::vector<double>& levels);
// On its level's row, or, where a water-level mark reaches that row or another of the `levels` the
// figure labels (drawing y) would stand nearer the text, on the nearest row clear of both: under
// its level, or above or below a mark.
void fig_check_point_label(page_figure& fig, const StabilityLayout& layout,
                           const std::vector<double>& levels = {});
void fig_block_outline(page_figure& fig, const StabilityLayout& layout);
void fig_block_letters(page_figure& fig, const StabilityLayout& layout);
void fig_division_lines(page_figure& fig, const StabilityLayout& layout);
// At each element's centroid; a rectangle's number inside it (fig_strip_number). Returns the
// rectangles too thin for their numbers, which fig_thin_element_numbers places once all else of
// the figure is drawn: beside their elements, clear of it.
std::vector<std::size_t> fig_element_numbers(page_figure& fig, const StabilityLayout& layout);
void fig_thin_element_numbers(page_figure& fig, const StabilityLayout& layout,
                              const std::vector<std::size_t>& thin);
// A text centred on x by its byte length.
void fig_centred_text(page_figure& fig, double x, double y, int size, const std::string& text);
void fig_heavy_line(page_figure& fig, double x1, double y1, double x2, double y2);
// The arrows of the forces that take part (`whole`: all of them), each at its point of action
// `at[k]`, 10 figure units per kN/m.
void fig_force_arrows(page_figure& fig, const std::vector<GaiForce>& forces,
                      const std::vector<fig_point>& at, bool whole);
// Whether a force of the case is drawn and listed: acting above the check point, or any force at
// the whole platform.
bool force_takes_part(const GaiForce& force, bool whole);
