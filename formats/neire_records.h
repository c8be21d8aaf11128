// The records of the outside embedment calculation's results: the layered pressures of a case,
// its bending-moment table and its virtual sea bottom. hikae_calc reads them from NEIRE.DAT,
// neire_report from NEIRE.SIK. The readers keep levels as the file gives them; hikae_calc's
// NEIRE.DAT readers turn them into depths below the reference level it passes.
#pragma once

#include <string>
#include <vector>

#include "common/textfile.h"
#include "t_progsw.h"

// One point of a layer: a layer top or bottom.
struct PressurePoint {
  double level = 0.0;      // m
  double intensity = 0.0;  // kN/m2
  double force = 0.0;      // kN/m
  double arm = 0.0;        // m
  double moment = 0.0;     // kN.m/m
  int line = 0;            // the file's line it was read from
};

struct PressureLayer {
  // The number of the layer's two triangles (over its top and its bottom intensity) that carry
  // a load, 0 to 2, as GAIRYOK.DAT's moment data counts them; nothing reads it.
  int layer_kind = 0;
  double layer_value_1 = 0.0;  // other external force within the layer, kN/m
  double layer_value_2 = 0.0;  // its moment, kN.m/m
  int line = 0;                // of the layer line
  PressurePoint top;
  PressurePoint bottom;  // stays cleared for the extra layer
};

// One case's pressure layers with the support reactions of the sheet pile.
struct LayeredPressure {
  int layer_count = 0;
  double tie_reaction = 0.0;     // at the upper support, the tie, kN/m
  double bottom_reaction = 0.0;  // at the virtual sea bottom, kN/m
  // The level of the upper support (the platform bottom), m, from which the arms are measured;
  // nothing reads it.
  double head_value_4 = 0.0;
  double total_force_a = 0.0;
  double total_force_b = 0.0;
  double support_span = 0.0;
  double total_moment_a = 0.0;
  double total_moment_b = 0.0;
  int extra_layer = 0;  // 1: one more layer, with its top point line only, follows the layers
  std::vector<PressureLayer> layers;  // layer_count + extra_layer
  int head_line = 0;                  // the file's lines 1 and 2 of the record
  int sums_line = 0;
};

// Layer i (from 0) of a case.
inline const PressureLayer& layer(const LayeredPressure& p, int i) {
  return p.layers[static_cast<std::size_t>(i)];
}

struct MomentRow {
  double level = 0.0;  // a depth once hikae_calc has read it from NEIRE.DAT
  double shear = 0.0;
  double moment = 0.0;
};

// One case's bending moments and shear forces by the deflection curve method.
struct MomentTable {
  int row_count = 0;
  int max_row = 0;              // row of the largest bending moment
  int zero_row = 0;             // row of the first zero of the bending moment
  std::vector<MomentRow> rows;  // row_count + 2
};

// Each reader reads one record from the current position, skipping '$' label lines. A line cut
// short, a value that is no number or lies beyond the bound on reals, a negative count, an
// extra-layer flag other than 0 or 1, or a row index outside the table ends the run naming the
// file, its line and `block` (the record's name in messages). The tables grow as their rows
// are read, so a huge count in a cut file ends with the file's end.
void read_layered_pressure(TextReader& in_file, LayeredPressure& record, const std::string& block);
// The levels as written.
void read_moment_table_sik(TextReader& in_file, MomentTable& table, const std::string& block);

// NEIRE.DAT's forms: the levels become depths below `reference_level`.
void read_neire_deflection(TextReader& in_file, MomentTable& table, double reference_level,
                           const std::string& block);
void read_neire_fes_bottom(TextReader& in_file, p_ksktm& record, double reference_level,
                           const std::string& block);
