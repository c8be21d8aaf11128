// The residual water diagram and the level labels of the earth-pressure diagram.
#pragma once

#include <vector>

#include "diagram_rows.h"

int fig_water_outline(page_figure& fig, const DoatsuSikHeader& header, const figure_coords& coords);
int fig_water_labels(page_figure& fig, const DoatsuSikHeader& header,
                     const EarthPressureSide& active, const figure_coords& coords);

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

int fig_level_labels(page_figure& fig, const std::vector<level_span>& active,
                     const std::vector<level_span>& passive, double front_water_level,
                     const figure_scale& scale, const doatu_z_centres& centres);
