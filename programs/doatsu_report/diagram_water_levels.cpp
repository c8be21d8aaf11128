/*
 * Draws the outline of the residual water diagram and builds the labels for its pressures and for
 * the column of levels. The outline and the pressure labels take their points from coordinates
 * that must already be computed. The level column grows in steps: the active rows become spans,
 * these are merged with the passive spans, the front water level is inserted, and each resulting
 * level gets a label.
 */
#include "diagram_water_levels.h"

#include <cmath>
#include <string>

#include "common/frame.h"
#include "common/readers.h"
#include "pages.h"

namespace {

// These values index coords.water_x and coords.water_y, so their order must match the order of the
// points there.
enum { kA, kB, kC, kD, kE, kF };

// Entries an active level list holds.
constexpr int kLevelEntries = 50;

// One side's boundaries in order: its first top, then every bottom.
struct level_cursor {
  const std::vector<level_span>& list;
  std::size_t next = 0;  // entry whose bottom comes next
  // Declared before level, whose initialiser reads it; an empty list is done at once and its level
  // is not used.
  bool done = list.empty();
  double level = done ? 0.0 : list.front().top;
  // Yields one level more than there are spans: {0,-5},{-5,-10} gives 0, -5, -10. The tops after
  // the first are not read.
  void step() {
    if (next < list.size()) {
      level = list[next++].bottom;
    } else {
      done = true;
    }
  }
};

}  // namespace

std::vector<std::array<int, 2>> water_lines(const DoatsuSikHeader& header) {
  std::vector<std::array<int, 2>> lines;
  if (header.residual_water_level > header.slab_bottom_level) lines.push_back({kA, kB});
  // The start of the line down to F: D when the front water level lies below the slab bottom,
  // otherwise B. With slab bottom 0, front water -2 and residual water -1 the lines are C-D, B-D,
  // E-F, D-F and A-E.
  int d = kD;
  if (header.slab_bottom_level > header.front_water_level) {
    lines.push_back({kC, kD});
    lines.push_back({kB, kD});
  } else {
    d = kB;
  }
  lines.push_back({kE, kF});
  lines.push_back({d, kF});
  lines.push_back({kA, kE});
  return lines;
}

int fig_water_outline(page_figure& fig, const DoatsuSikHeader& header,
                      const figure_coords& coords) {
  for (const auto& [i, k] : water_lines(header)) {
    fig_world_line(fig, coords.water_x[i], coords.water_y[i], coords.water_x[k], coords.water_y[k],
                   0);
  }
  fig_caption(fig, (coords.water_x[kE] + coords.water_x[kF]) / 2.0 - 350.0,
              coords.water_y[kF] + 150.0, "（残留水圧図）");
  return 0;
}

std::vector<level_label> water_labels(const DoatsuSikHeader& header,
                                      const EarthPressureSide& active, const figure_coords& coords,
                                      double text_h, int side) {
  std::vector<level_label> labels;
  auto label = [&](int i, double value) {
    const std::string text = format(" pw=%6.3lfkN/m\\U2 ", value);
    const fig_point at{static_cast<double>(coords.water_x[i]),
                       static_cast<double>(coords.water_y[i])};
    // For 10.000 the text has 18 characters, so at height 60 the width is 16 * 30 = 480.
    const double w = (static_cast<double>(text.size()) - 2.0) * text_h / 2.0;  // "\U" takes none
    labels.push_back(
        {text, text, "", at, side == 0 ? at.x + 1.5 * text_h : at.x - 1.5 * text_h - w, side});
  };
  const drawn_rows a = rows_drawn(active);
  double top_value = 0.0;
  // B has no pressure unless the residual water stands above the slab bottom. The row test keeps
  // the index valid when the side draws no rows.
  if (header.residual_water_level > header.slab_bottom_level && a.first < a.end) {
    top_value = row_pw(active.rows[a.first], 0);
  }
  label(kB, top_value);
  if (header.slab_bottom_level > header.front_water_level) label(kD, header.pw0);
  label(kF, header.pw0);
  return labels;
}

std::vector<level_span> active_level_list(const EarthPressureSide& active, int& first) {
  std::vector<level_span> list;
  const int shown = first_shown_row(active);
  first = 0;
  for (std::size_t j = 0; j < active.rows.size(); ++j) {
    // Noted before the row is added, because each earlier split row took two entries: with row 0
    // split, row 1 starts at entry 2.
    if (static_cast<int>(j) == shown) first = static_cast<int>(list.size());
    const EarthPressureRow& row = active.rows[j];
    if (row_turns_positive(row)) {
      list.push_back({row_top(row), row_positive_from(row)});
      list.push_back({row_positive_from(row), row_bottom(row)});
    } else {
      list.push_back({row_top(row), row_bottom(row)});
    }
  }
  if (shown >= static_cast<int>(active.rows.size())) first = static_cast<int>(list.size());
  if (list.size() > static_cast<std::size_t>(kLevelEntries)) {
    fatal_input(format("(ERROR)-土圧図の主働側の層境界(%d)が上限(%d)を超えています.",
                       static_cast<int>(list.size()), kLevelEntries),
                {"DOATSU.SIK"});
  }
  return list;
}

std::vector<double> merge_levels(const std::vector<level_span>& active,
                                 const std::vector<level_span>& passive) {
  std::vector<double> levels;
  level_cursor a{active};
  level_cursor p{passive};
  while (!a.done || !p.done) {
    // The done flags are tested before the levels because a finished cursor keeps its last level.
    if (!a.done && (p.done || a.level > p.level)) {
      levels.push_back(a.level);
      a.step();
    } else {
      levels.push_back(p.level);
      if (!a.done && std::fabs(a.level - p.level) < 0.001) a.step();
      p.step();
    }
  }
  return levels;
}

void insert_water_level(std::vector<double>& levels, double front_water_level) {
  // Writing i + 1 < size keeps an empty list from wrapping the unsigned size. Both comparisons are
  // strict, so a level equal to a boundary is not added again.
  for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
    if (levels[i] > front_water_level && levels[i + 1] < front_water_level) {
      levels.insert(levels.begin() + static_cast<std::ptrdiff_t>(i) + 1, front_water_level);
      return;
    }
  }
}

std::vector<double> diagram_levels(const std::vector<level_span>& active,
                                   const std::vector<level_span>& passive,
                                   double front_water_level) {
  // Merging comes first, since the insertion looks for a gap between descending neighbours.
  std::vector<double> levels = merge_levels(active, passive);
  insert_water_level(levels, front_water_level);
  return levels;
}

std::vector<level_label> level_column(const figure_state& state, const std::vector<double>& levels,
                                      const figure_scale& scale, const doatu_z_centres& centres) {
  std::vector<level_label> labels;
  const double x = state.frame_y1 - 460.0;
  for (double v : levels) {
    const std::string text = format(" %+7.3lf ", v);
    const double y = doatu_z_point(scale, centres, centres.water_value, centres.water_x, 0.0, v).y;
    labels.push_back({text, text, "", {x, y}, x + 1.5 * state.text_h, 0});
  }
  return labels;
}
