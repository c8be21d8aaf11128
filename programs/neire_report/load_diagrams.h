// The load diagrams of the free earth support method: FRE_NMZ (both pressures over the whole
// pile, on its side), FRE_HNR (cut at the virtual sea bottom, with the simple beam's loads) and
// FRE_MO (cut at the zero-shear point, with the loads down to it).
#pragma once

#include "common/textfile.h"
#include "formats/neire_records.h"
#include "formats/neire_sik.h"
#include "load_figure.h"
#include "report/diagram_outlines.h"
#include "report/figure.h"

// Each writer draws its figure and then places it alone on a new page of `page_file`.
void draw_fre_nmz(TextWriter& page_file, int case_index, const LayeredPressure& active,
                  const LayeredPressure& passive, const NeireSikHeader& header);
void draw_fre_hnr(TextWriter& page_file, int case_index, const LayeredPressure& active,
                  const LayeredPressure& passive, const LayeredPressure& block_f,
                  const NeireSikHeader& header);
void draw_fre_mo(TextWriter& page_file, int case_index, const LayeredPressure& active,
                 const LayeredPressure& passive, const LayeredPressure& block_i,
                 const NeireSikHeader& header);

void load_fig_setup(LoadFigure& f);
void load_fig_setup_cut(LoadFigure& f, double pp);
// Ranges narrower than 0.0001 end the run before any figure file is made.
void load_fig_extents(LoadFigure& f, const LayeredPressure& active, const LayeredPressure& passive,
                      double support_level);
void load_fig_extents_cut(LoadFigure& f, const LayeredPressure& active,
                          const LayeredPressure& passive, double cut, double pa, double pp,
                          double support_level);
void load_fig_coords(LoadFigure& f, const LayeredPressure& active, const LayeredPressure& passive,
                     double support_level);
void load_fig_coords_cut(LoadFigure& f, const LayeredPressure& active,
                         const LayeredPressure& passive, const LayeredPressure& block, double cut,
                         double pa, double pp, double support_level);
// The intensity of a layered record at `level`: at a boundary the upper layer's bottom
// intensity, inside a layer interpolated (3 places), outside every layer 0.
double pressure_at_level(const LayeredPressure& record, double level);
