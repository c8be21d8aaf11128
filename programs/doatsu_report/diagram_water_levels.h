// The residual water diagram and the level labels of the earth-pressure diagram.
#pragma once

#include <array>
#include <vector>

#include "diagram_rows.h"
#include "report/level_labels.h"

// The lines of the water diagram that are drawn, as pairs of its points A to F (0 to 5).
std::vector<std::array<int, 2>> water_lines(const DoatsuSikHeader& header);
int fig_water_outline(page_figure& fig, const DoatsuSikHeader& header, const figure_coords& coords);
// The water pressure at B, at D where the front water level lies below the top, and at F; on
// `side` 0 towards the column of levels, 1 towards the active values.
std::vector<level_label> water_labels(const DoatsuSikHeader& header,
                                      const EarthPressureSide& active, const figure_coords& coords,
                                      double text_h, int side);

struct level_span {
  double top = 0.0;
  double bottom = 0.0;
};
// One entry per active row, two for a row whose pressure turns positive within it; `first` is
// set to the entry of the side's first printed row.
std::vector<level_span> active_level_list(const EarthPressureSide& active, int& first);
// The boundaries of both sides, from high to low; a level the two share (within 0.001) once.
std::vector<double> merge_levels(const std::vector<level_span>& active,
                                 const std::vector<level_span>& passive);
// The front water level goes into the first gap of the list that holds it.
void insert_water_level(std::vector<double>& levels, double front_water_level);

// The levels the column of levels labels: both sides' boundaries with the front water level.
std::vector<double> diagram_levels(const std::vector<level_span>& active,
                                   const std::vector<level_span>& passive,
                                   double front_water_level);
// One label per level at x = frame_y1 - 460, the text on the anchor's right.
std::vector<level_label> level_column(const figure_state& state, const std::vector<double>& levels,
                                      const figure_scale& scale, const doatu_z_centres& centres);
