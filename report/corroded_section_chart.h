// The corroded section chart: section modulus of a steel sheet pile against corrosion thickness,
// with the percentage scale, the five α lines of YAITA.FDM and the design point.
#pragma once

#include <array>

// Which figure file is drawn: FYAITA.PZK (front sheet pile) or FHKE.PZK (anchor sheet pile).
enum class CorrodedChartVariant { front_sheet_pile = 1, anchor_sheet_pile = 2 };

// Values the chart shows for one pile.
struct CorrodedSection {
  int pile_kind;                 // 0 steel sheet pile; no chart for the others
  int state_switch;              // negative: no chart
  int chart_switch;              // 1: no chart
  int section_id;                // row of YAITA.FDM
  double z_0;                    // section modulus before corrosion, cm³/m
  double z_1;                    // after corrosion
  std::array<double, 5> slopes;  // decrease per mm of thickness for α = 0 .. 1.0
  double t_design;               // corrosion thickness of the design, mm
};

// Writes the chart from the section's row of YAITA.FDM, or nothing when the pile takes none.
void draw_corroded_section_chart(const CorrodedSection& section, CorrodedChartVariant variant);
