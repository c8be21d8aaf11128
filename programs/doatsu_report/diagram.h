// The earth-pressure and residual-water-pressure diagram of one case (DOATU_Z0.PZK normal,
// DOATU_Z1.PZK seismic): a full-page figure drawn sideways, the level axis along the page.
#pragma once

#include <array>
#include <vector>

#include "common/textfile.h"
#include "diagram_rows.h"
#include "formats/doatsu_sik.h"
#include "report/diagram_outlines.h"
#include "report/figure.h"

// Writes DOATU_Z<case>.PZK and places it alone on a new page of `page`.
int draw_doatu_z(TextWriter& page, int case_index, const DoatsuSikHeader& header,
                 const EarthPressureSide& active, const EarthPressureSide& passive);

void doatu_z_init(figure_state& state);
// Ends the run when the intensities or the levels span nothing.
void doatu_z_scale(const DoatsuSikHeader& header, const EarthPressureSide& active,
                   const EarthPressureSide& passive, figure_scale& scale, doatu_z_centres& centres);
void doatu_z_coords(const DoatsuSikHeader& header, const EarthPressureSide& active,
                    const EarthPressureSide& passive, const figure_scale& scale,
                    const doatu_z_centres& centres, figure_coords& coords);
