/*
 * Fits the structure and its pressure diagrams into one figure and turns levels and pressures into
 * figure points. The structure has its own scale, while the hydrodynamic, earth and residual water
 * pressures share a second one. The Placement from place comes first, since the pairs, water
 * points and label rows are all computed through it. The line builders then work on those finished
 * points alone.
 */
#include "soktz_layout.h"

#include <algorithm>
#include <cmath>

#include "common/frame.h"
#include "report/stability_figure.h"

Placement place(const SoktzInput& in, const GoganCase& k, const std::string& where) {
  const GoganSikHeader& h = in.header;
  const bool whole = in.i == h.intermediate_count;
  Extents e(in.superstructure);
  for (double l : {h.hwl, h.lwl, h.rwl}) e.level(l);
  for (const GaiForce& f : in.point.gai.forces[static_cast<std::size_t>(in.c)]) {
    if (force_takes_part(f, whole) && (f.v != 0.0 || f.h != 0.0)) e.point(f.x, f.level);
  }
  e.level(h.ground_top_level);
  e.level(in.check_level);
  const double dx = std::fabs(e.x_max - e.x_min);
  const double dl = std::fabs(e.l_max - e.l_min);
  // Written as a negated comparison so that a NaN extent is caught as well as a zero one, ahead of
  // the divisions below.
  if (!(dx > 0.0) || !(dl > 0.0)) {
    fatal("(ERROR)-GOGAN.SIK の" + where + "の上部工に幅か高さがなく, 総括図の縮尺が求まりません.");
  }
  Placement p;
  for (const DoahvmRow& r : k.doahvm.rows) p.f = std::max(p.f, r.p);
  for (const ZanSuiPoint& z : in.point.zan_sui.points) p.d = std::max(p.d, z.p);
  if (in.c == 1 && in.point.dosui.acts == 1) p.big_d = in.point.dosui.whole.p;
  p.s = std::min(kStructureWidth / dx, (kBottom - kTop) / dl);
  const double right = in.point.zan_sui.parts.empty() ? 4000.0 : 3400.0;
  const double sum = p.f + p.d + p.big_d;
  // One scale keeps the diagrams comparable: peaks of 30, 20 and 10 take a half, a third and a
  // sixth of the width shared out. With no pressure at all the fixed scale avoids dividing by
  // zero.
  p.w = sum > 0.0 ? (right - kLeft - kStructureWidth) / sum : kFixedDiagramScale;
  p.centre_level = (e.l_max + e.l_min) / 2.0;
  p.structure_centre = (e.x_max + e.x_min) / 2.0;
  const double start = kLeft + kMarkRoom;
  // The x values are diagram centres, hence the half widths. A peak of zero takes no width, but
  // the gaps around it stay.
  p.hydro_x = start + p.big_d * p.w / 2.0;
  p.structure_x = start + p.big_d * p.w + kStructureGap + kStructureWidth / 2.0;
  const double earth_start =
      start + p.big_d * p.w + kStructureGap + kStructureWidth + kStructureGap;
  p.earth_x = earth_start + p.f * p.w / 2.0;
  p.water_x = earth_start + p.f * p.w + kWaterGap + p.d * p.w / 2.0;
  return p;
}

std::vector<LayerPair> earth_pairs(const SoktzInput& in, const Placement& p, const Doahvm& t) {
  std::vector<LayerPair> pairs;
  double level = in.header.ground_top_level;
  // Two rows make one layer, its top and bottom pressure, and the thickness comes from the first:
  // from level 3.0, h 2.0 with p 4 then 10 gives a pair down to 1.0, where the next starts.
  for (std::size_t r = 0; r < t.rows.size(); r += 2) {
    const DoahvmRow& a = t.rows[r];
    // A last row alone is the triangle down to the balance level, where the pressure ends at zero.
    const double p_bottom = r + 1 < t.rows.size() ? t.rows[r + 1].p : 0.0;
    const double bottom = level - a.h;
    pairs.push_back({p.earth(0.0, level), p.earth(a.p, level), p.earth(0.0, bottom),
                     p.earth(p_bottom, bottom), a.p, p_bottom, level});
    level = bottom;
  }
  return pairs;
}

std::vector<DiagramLine> earth_lines(const std::vector<LayerPair>& pairs) {
  std::vector<DiagramLine> lines;
  for (const LayerPair& q : pairs) {
    const bool top = std::fabs(q.top.x - q.base_top.x) > 0.001;
    const bool bottom = std::fabs(q.bottom.x - q.base_bottom.x) > 0.001;
    if (top) lines.push_back({q.base_top, q.top, 0});
    if (bottom) lines.push_back({q.base_bottom, q.bottom, 0});
    if (top || bottom) lines.push_back({q.top, q.bottom, 0});
    // The diagonal cuts the layer into an upper and a lower triangle. Without bottom pressure the
    // slanted side already ends at base_bottom, so it would be drawn twice.
    if (bottom) lines.push_back({q.top, q.base_bottom, 1});
  }
  return lines;
}

// Both lists keep the order of the zan_sui points, so one index serves the base, the value and the
// pressure label.
WaterPoints water_points(const SoktzInput& in, const Placement& p) {
  WaterPoints w;
  for (const ZanSuiPoint& b : in.point.zan_sui.points) {
    w.base.push_back(p.water(0.0, b.level));
    w.value.push_back(p.water(b.p, b.level));
  }
  return w;
}

// Its lines in the order drawn: the top line only where R.W.L. stands above the ground, the line
// at each further boundary and the slanted line to it, the base line.
std::vector<DiagramLine> water_lines(const SoktzInput& in, const WaterPoints& w) {
  std::vector<DiagramLine> lines;
  // The test for an empty base has to precede the reads of its first and last point.
  if (in.point.zan_sui.parts.empty() || w.base.empty()) return lines;
  if (in.header.rwl > in.header.ground_top_level) lines.push_back({w.base[0], w.value[0], 0});
  for (std::size_t k = 1; k < w.base.size(); ++k) {
    lines.push_back({w.base[k], w.value[k], 0});
    lines.push_back({w.value[k - 1], w.value[k], 0});
  }
  lines.push_back({w.base.front(), w.base.back(), 0});
  return lines;
}

// Returns figure heights, not levels, with duplicates kept. Neighbouring pairs share a boundary,
// so only the last adds its bottom: three pairs give four rows.
std::vector<double> labelled_rows(const SoktzInput& in, const Placement& p,
                                  const std::vector<LayerPair>& pairs, bool hydro) {
  std::vector<double> rows;
  for (const LayerPair& q : pairs) rows.push_back(q.base_top.y);
  if (!pairs.empty()) rows.push_back(pairs.back().base_bottom.y);
  std::vector<double> levels{in.check_level, in.header.hwl, in.header.lwl, in.header.rwl};
  for (const ZanSuiPoint& z : in.point.zan_sui.points) levels.push_back(z.level);
  if (hydro && in.point.dosui.above_removed != 0) levels.push_back(in.point.dosui.ground_top_level);
  for (double level : levels) rows.push_back(p.structure(0.0, level).y);
  return rows;
}
