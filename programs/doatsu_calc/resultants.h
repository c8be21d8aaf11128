#pragma once

#include <vector>

#include "formats/doatsu_sik.h"
#include "intensity_lists.h"
#include "layers.h"
#include "sea_bottom.h"

struct DoatsuCal;

// A stretch of a pressure diagram from `level` down to the next entry's level; the last entry
// carries only a level.
struct DiagramEntry {
  double level = 0.0;
  double v_top = 0.0;
  double v_bottom = 0.0;
};

struct NetTriangle {
  int tri_kind = 0;
  double cx = 0.0;  // centroid: pressure
  double cy = 0.0;  // centroid: level
  double arm = 0.0;
  double width = 0.0;
  double height = 0.0;
  double force = 0.0;
  double moment = 0.0;
};

inline constexpr int kActiveDiagramCapacity = 36;
inline constexpr int kPassiveDiagramCapacity = 35;
inline constexpr int kTriangleCapacity = 50;

struct PressureDiagrams {
  std::vector<DiagramEntry> active_diagram;
  std::vector<DiagramEntry> passive_diagram;
  std::vector<DiagramEntry> net_diagram;
};

// The net diagram above the virtual sea bottom as triangles, with its sums, and the totals
// of the case with the other external forces.
struct CaseResultants {
  std::vector<NetTriangle> triangles;
  double net_force = 0.0;
  double net_moment = 0.0;
  double total_force = 0.0;
  double total_moment = 0.0;
};

// Whether a net value makes a triangle: one rule for the resultants and for GAIRYOK.DAT, so
// that the file never announces a triangle that was not made.
bool triangle_present(double value);

// The total active and passive diagrams, cut at the virtual sea-bottom candidates.
void total_diagrams(const IntensityLists& lists, const std::vector<SeaBottomCandidate>& candidates,
                    PressureDiagrams& diagrams);

// Active minus passive; the passive part is cut to the active value unless `is_mode7`.
void net_diagram(bool is_mode7, int sb_index, PressureDiagrams& diagrams);

// Arms and moments of the other forces about `moment_level`; starts the case totals.
void external_force_moments(double moment_level, OtherForceList& forces, CaseResultants& result);

// Triangles of the net diagram down to the virtual sea bottom, their sums, and the totals.
void net_resultants(const std::vector<DiagramEntry>& net, double vsb_level, double moment_level,
                    CaseResultants& result);

// Cohesive tension marks: the level where the cohesive formula value changes sign, on the rows
// from `first_row` on.
void tension_marks(const DoatsuCal& cal, int first_row, int row_count, ActiveRows& rows,
                   const ActiveResults& results);

// Negative active intensities become 0, in the rows from `first_row` on and in the list.
void clamp_negatives(int first_row, int row_count, ActiveResults& results,
                     std::vector<ActiveIntensity>& list);

// The current case's other forces from the input, with their moments about `moment_level`.
void external_force_moments(DoatsuState& state);

// The current case's triangles and totals.
void net_resultants(DoatsuState& state);
