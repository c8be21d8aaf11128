/*
 * Turns pressure intensities by level into one net diagram and sums its forces and moments about a
 * chosen level. Total diagrams for the active and passive sides are cut at the candidate levels
 * and subtracted from each other, and the net diagram is then split into triangles down to the
 * level in vsb_level. External forces must be summed first, because they set the case totals to
 * which the net pressure is then added. Separate passes mark where the formula pressure of
 * cohesive rows passes through zero and cut negative earth pressures to zero.
 */
#include "resultants.h"

#include <algorithm>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "numeric/triangle_centroid.h"
#include "state.h"

namespace {

void add_entry(std::vector<DiagramEntry>& diagram, const DiagramEntry& e, int capacity,
               const char* name) {
  if (static_cast<int>(diagram.size()) >= capacity) {
    fatal_input(format("(ERROR)-%sの項目数が %d を超えます.", name, capacity), {kDoatsuCal});
  }
  diagram.push_back(e);
}

// One side's diagram: each list segment, cut at the candidates strictly inside it.
template <typename Entry, typename Top, typename Bottom, typename CandValue>
void side_diagram(const std::vector<Entry>& list, const std::vector<SeaBottomCandidate>& candidates,
                  Top top, Bottom bottom, CandValue cand_value, int capacity, const char* name,
                  std::vector<DiagramEntry>& diagram) {
  diagram.clear();
  if (list.empty()) return;
  // Candidates are taken in their given order, so they must run downwards. With one at -4 in a
  // segment from 0 to -10, the pieces are 0 to -4 and -4 to -10, both using the candidate's value
  // at the cut. One at a segment's end is passed over, which avoids a piece without thickness.
  for (std::size_t k = 0; k + 1 < list.size(); ++k) {
    DiagramEntry e{list[k].level, top(list[k]), 0.0};
    for (const SeaBottomCandidate& c : candidates) {
      if (c.cand_level < list[k].level - kSameLevel &&
          c.cand_level > list[k + 1].level + kSameLevel) {
        e.v_bottom = cand_value(c);
        add_entry(diagram, e, capacity, name);
        e = {c.cand_level, cand_value(c), 0.0};
      }
    }
    e.v_bottom = bottom(list[k]);
    add_entry(diagram, e, capacity, name);
  }
  // The closing entry carries only the lowest level; the entry before it needs this as its lower
  // end.
  add_entry(diagram, {list.back().level, 0.0, 0.0}, capacity, name);
}

void add_triangle(const std::array<double, 3>& x, const std::array<double, 3>& y, double width,
                  double height, double moment_level, CaseResultants& result) {
  if (static_cast<int>(result.triangles.size()) >= kTriangleCapacity) {
    fatal_input(format("(ERROR)-正味の土圧分布の三角形が %d 個を超えます.", kTriangleCapacity),
                {kDoatsuCal});
  }
  NetTriangle t;
  triangle_centroid(x, y, t.cx, t.cy);
  // Positive for a centroid below the moment level.
  t.arm = moment_level - t.cy;
  t.width = width;
  t.height = height;
  t.force = round_dec(t.height * t.width * 0.5, 3);
  // Uses the rounded force, and the sums below add rounded values, so they agree with the stored
  // triangles.
  t.moment = round_dec(t.arm * t.force, 3);
  result.net_force += t.force;
  result.net_moment += t.moment;
  result.triangles.push_back(t);
}

}  // namespace

// A value that rounds to zero at three decimals, such as 0.0004, gives no triangle; negative
// values do.
bool triangle_present(double value) {
  return round_dec(value, 3) != 0.0;
}

void total_diagrams(const IntensityLists& lists, const std::vector<SeaBottomCandidate>& candidates,
                    PressureDiagrams& diagrams) {
  side_diagram(
      lists.active_list, candidates,
      [](const ActiveIntensity& e) { return e.p_earth_top + e.p_water_top + e.p_hydro_top; },
      [](const ActiveIntensity& e) {
        return e.p_earth_bottom + e.p_water_bottom + e.p_hydro_bottom;
      },
      [](const SeaBottomCandidate& c) { return c.cand_active; }, kActiveDiagramCapacity,
      "主働側の土圧分布", diagrams.active_diagram);
  side_diagram(
      lists.passive_list, candidates, [](const PassiveIntensity& e) { return e.p_top; },
      [](const PassiveIntensity& e) { return e.p_bottom; },
      [](const SeaBottomCandidate& c) { return c.cand_passive; }, kPassiveDiagramCapacity,
      "受働側の土圧分布", diagrams.passive_diagram);
}

void net_diagram(bool is_mode7, int sb_index, PressureDiagrams& diagrams) {
  diagrams.net_diagram.clear();
  std::size_t j = 0;
  for (std::size_t i = 0; i < diagrams.active_diagram.size(); ++i) {
    const DiagramEntry& act = diagrams.active_diagram[i];
    double a = 0.0;
    double b = 0.0;
    // Passive entry 0 belongs to active entry sb_index and the two advance together, so both
    // diagrams must have the same cuts from there down.
    if (static_cast<int>(i) >= sb_index && j < diagrams.passive_diagram.size()) {
      a = diagrams.passive_diagram[j].v_top;
      b = diagrams.passive_diagram[j].v_bottom;
      ++j;
    }
    // Outside mode 7 the passive value is capped at the active one, so the net value is never
    // negative: active 30 against passive 50 gives 0, in mode 7 -20.
    if (!is_mode7) {
      a = std::min(a, act.v_top);
      b = std::min(b, act.v_bottom);
    }
    diagrams.net_diagram.push_back({act.level, act.v_top - a, act.v_bottom - b});
  }
}

void external_force_moments(double moment_level, OtherForceList& forces, CaseResultants& result) {
  forces.sum_moment = 0.0;
  forces.sum_value = 0.0;
  for (OtherForce& f : forces.forces) {
    f.force_arm = moment_level - f.force_level;
    f.force_moment = round_dec(f.force_value * f.force_arm, 3);
    forces.sum_value += f.force_value;
    forces.sum_moment += f.force_moment;
  }
  result.total_force = forces.sum_value;
  result.total_moment = forces.sum_moment;
}

void net_resultants(const std::vector<DiagramEntry>& net, double vsb_level, double moment_level,
                    CaseResultants& result) {
  result.net_force = 0.0;
  result.net_moment = 0.0;
  result.triangles.clear();
  for (std::size_t k = 0; k + 1 < net.size(); ++k) {
    const double t = net[k].level;
    const double reached = net[k + 1].level;
    double b = reached;
    const double p1 = net[k].v_top;
    double p2 = net[k].v_bottom;
    // The segment reaching past vsb_level ends there with zero pressure, leaving a single
    // triangle: from -10 with 20 to a vsb_level of -12 the force is 20 * 2 / 2 = 20.
    if (vsb_level > b + kSameLevel) {
      p2 = 0.0;
      b = vsb_level;
    }
    if (triangle_present(p1))
      add_triangle({0.0, p1, 0.0}, {t, t, b}, p1, t - b, moment_level, result);
    // The diagonal splits the trapezoid in two: with 20 above, 10 below and a height of 3, the
    // forces are 30 and 15, together 45.
    if (triangle_present(p2))
      add_triangle({p1, p2, 0.0}, {t, b, b}, p2, t - b, moment_level, result);
    if (reached <= vsb_level + kSameLevel) break;
  }
  // Added, not assigned: a second call without resetting the totals would count the net pressure
  // twice.
  result.total_force += result.net_force;
  result.total_moment += result.net_moment;
}

void tension_marks(const DoatsuCal& cal, int first_row, int row_count, ActiveRows& rows,
                   const ActiveResults& results) {
  const double sb = cal.sea_bottom_level;
  for (int i = std::max(first_row, 0); i < row_count - 1; ++i) {
    ActiveLayer& row = rows[i];
    const ActiveResult& r = results[i];
    // 0 means no mark, -1 a cohesive row without a usable zero point, and 1 that mark_level holds
    // one; in the other cases mark_level keeps its old value.
    row.mark_flag = 0;
    if (row.soil_kind != 1) continue;
    if ((r.p_k_top > 0.0 && r.p_k_bottom > 0.0) || r.p_formula_top > 0.0) continue;
    row.mark_flag = -1;
    if (!(r.p_formula_bottom > 0.0 && (r.p_top > 0.0 || r.p_bottom > 0.0))) continue;
    row.mark_flag = 1;
    const double bottom = row.top - row.thick;
    double upper = row.top;
    double lower = bottom;
    // For these band marks in a row reaching below the sea bottom, the bottom value is taken to
    // apply 10 m below the sea bottom, not at the row's end.
    if (sb - bottom >= 0.001 && (row.band_mark == 1 || row.band_mark == 2)) {
      upper = row.band_mark == 1 ? row.top : sb;
      lower = sb - 10.0;
    }
    // The formula value is not positive at the top and positive at the bottom: the divisor
    // is negative.
    row.mark_level =
        lower - (upper - lower) * r.p_formula_bottom / (r.p_formula_top - r.p_formula_bottom);
  }
}

// Only earth pressure is cut, in the table and the list alike. Left negative in the list, it would
// reduce the water pressure added to it in the active diagram. The formula values stay as they
// are.
void clamp_negatives(int first_row, int row_count, ActiveResults& results,
                     std::vector<ActiveIntensity>& list) {
  for (int i = std::max(first_row, 0); i < row_count; ++i) {
    results[i].p_top = std::max(results[i].p_top, 0.0);
    results[i].p_bottom = std::max(results[i].p_bottom, 0.0);
  }
  for (ActiveIntensity& e : list) {
    e.p_earth_top = std::max(e.p_earth_top, 0.0);
    e.p_earth_bottom = std::max(e.p_earth_bottom, 0.0);
  }
}

void external_force_moments(DoatsuState& state) {
  const int c = state.current_case;
  OtherForceList& list = state.pressures.other_forces[c];
  // Starting from an empty list and zeroed resultants lets a case be calculated again without
  // adding up twice.
  list = {};
  for (const ExternalForceInput& f : state.cal.forces[c]) {
    list.forces.push_back({f.force_level, 0.0, f.force_value, 0.0, f.name});
  }
  state.pressures.resultants[c] = {};
  external_force_moments(state.moment_level, list, state.pressures.resultants[c]);
}

void net_resultants(DoatsuState& state) {
  const int c = state.current_case;
  net_resultants(state.pressures.diagrams.net_diagram, state.pressures.vsb[c].vsb_level,
                 state.moment_level, state.pressures.resultants[c]);
}
