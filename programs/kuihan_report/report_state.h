// The pile report's state: the mode and chapter counter, the KUIHAN.SIK header and the records
// kept from their reading to the end of the run.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "common/run_info.h"
#include "formats/kuihan_sik.h"

struct KuihanReport {
  RunInfo run_info;
  bool centroid_mode = false;  // T_PROGSW.DAT's "USR" or "usr"
  double embed_target = 0.0;
  double section_change_target = 0.0;
  int chapter_counter = 0;  // raised per chapter, never written back

  gaibu header;
  SikCounts counts;
  // Before and after corrosion (the second only with `corrosion_sets` 1).
  std::array<std::vector<SectionRow>, 2> sections;
  std::array<std::vector<SectionRow>, 2> connected_sections;
  std::array<std::vector<HSectionRow>, 2> h_sections;
  std::vector<SikCollapse> collapse;  // per case
  SikPileConstants pile_specs;
  std::unique_ptr<SikSuperstructure> superstructure;  // kept until the last case is written
  // How far each pile reaches below the pile head in the case being written (its length), from
  // the record that its method takes it from; the condition figure draws each pile so far.
  std::vector<double> pile_depths;
  // The deepest of them: the depth the condition figure is drawn to.
  double figure_depth() const {
    double d = 0.0;
    for (double p : pile_depths) d = std::max(d, p);
    return d;
  }

  int corrosion_sets() const { return header.corrosion_mark; }
  // Young's modulus in kN/mm², as KUIHAN.CAL gives it: mantissa · 10^exponent.
  double young_modulus() const { return header.e_mantissa * std::pow(10.0, header.e_exponent); }
  // The files and pages of the eccentricity: the design-standard method, or the centroid mode.
  bool eccentricity_pages() const { return header.pile_method == 2 || centroid_mode; }
};
