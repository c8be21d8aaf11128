#include "soktz_figure.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/frame.h"
#include "numeric/triangle_centroid.h"
#include "report/figure_labels.h"
#include "report/page_data.h"
#include "report/stability_figure.h"
#include "report/strip_number.h"

namespace {

// Layout of the summary (figure units, before the quarter turn onto the page).
constexpr double kLeft = 100.0;
constexpr double kTop = 500.0;
constexpr double kBottom = 3600.0;
constexpr double kStructureWidth = 2200.0;
constexpr double kMarkRoom = 780.0;
constexpr double kStructureGap = 30.0;
constexpr double kWaterGap = 600.0;
constexpr double kLevelLabelX = 5900.0 - 460.0;
constexpr int kCell = 60;
// Figure units per kN/m² when there is no intensity to scale the diagrams by.
constexpr double kFixedDiagramScale = 10.0;

// Where the parts of the figure sit and how world values map onto them.
struct Placement {
  double s = 0.0;  // structure, figure units per m
  double w = 0.0;  // diagrams, figure units per kN/m²
  double centre_level = 0.0;
  double structure_x = 0.0;  // layout x of the structure's world centre
  double structure_centre = 0.0;
  double hydro_x = 0.0;
  double earth_x = 0.0;
  double water_x = 0.0;
  double f = 0.0;
  double d = 0.0;
  double big_d = 0.0;
  const double y_mid = kTop + (kBottom - kTop) / 2.0;

  fig_point structure(double x, double level) const {
    return fig_xform(x, -level, structure_centre, -centre_level, 1.0, 0.0, s, structure_x, y_mid);
  }
  fig_point diagram(double x0, double p, double level, double centre) const {
    return fig_xform_xy(p, -level, centre, -centre_level, 1.0, 0.0, w, s, x0, y_mid);
  }
  fig_point hydro(double p, double level) const { return diagram(hydro_x, p, level, -big_d / 2.0); }
  fig_point earth(double p, double level) const { return diagram(earth_x, p, level, f / 2.0); }
  fig_point water(double p, double level) const { return diagram(water_x, p, level, d / 2.0); }
};

const char* case_word(int c) {
  return c == 0 ? "常  時" : "地震時";
}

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
  p.w = sum > 0.0 ? (right - kLeft - kStructureWidth) / sum : kFixedDiagramScale;
  p.centre_level = (e.l_max + e.l_min) / 2.0;
  p.structure_centre = (e.x_max + e.x_min) / 2.0;
  const double start = kLeft + kMarkRoom;
  p.hydro_x = start + p.big_d * p.w / 2.0;
  p.structure_x = start + p.big_d * p.w + kStructureGap + kStructureWidth / 2.0;
  const double earth_start =
      start + p.big_d * p.w + kStructureGap + kStructureWidth + kStructureGap;
  p.earth_x = earth_start + p.f * p.w / 2.0;
  p.water_x = earth_start + p.f * p.w + kWaterGap + p.d * p.w / 2.0;
  return p;
}

LevelMark mark(const Placement& p, double level) {
  const double y = p.structure(0.0, level).y;
  return {{kLeft + kMarkRoom - 30.0, y}, {kLeft, y}, level};
}

StabilityLayout layout_of(const SoktzInput& in, const Placement& p) {
  StabilityLayout l;
  const Superstructure& s = in.superstructure;
  for (const Brknaw& b : s.blocks) {
    std::vector<fig_point> outline;
    for (int v : b.outline) {
      const ZhyPoint& z = s.zhy[static_cast<std::size_t>(v)];
      outline.push_back(p.structure(z.x, z.level));
    }
    l.outlines.push_back(outline);
    l.block_labels.push_back(p.structure(b.label_x, b.label_level));
  }
  l.hwl = mark(p, in.header.hwl);
  l.lwl = mark(p, in.header.lwl);
  l.rwl = mark(p, in.header.rwl);
  l.check = mark(p, in.check_level);
  l.left_x = kLeft;
  return l;
}

std::string intensity_text(double value) {
  return format(" %8.3lfkN/m\\U2 ", value);
}
// Label lengths leave out the two characters of the superscript markup.
int label_length(const std::string& text) {
  return static_cast<int>(text.size()) - 2;
}

struct Pair {
  fig_point base_top;
  fig_point top;
  fig_point base_bottom;
  fig_point bottom;
  double p_top = 0.0;
  double p_bottom = 0.0;
  double level_top = 0.0;
};

std::vector<Pair> earth_pairs(const SoktzInput& in, const Placement& p, const Doahvm& t) {
  std::vector<Pair> pairs;
  double level = in.header.ground_top_level;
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

// The number of the triangle (a, b, c), placed at its centroid (centred, lowered by half a cell);
// `open` the side, from that corner to the next, beside which it goes where the triangle is too
// thin.
void triangle_number(page_figure& fig, const fig_point& a, const fig_point& b, const fig_point& c,
                     int number, std::optional<std::size_t> open) {
  double cx = 0.0;
  double cy = 0.0;
  triangle_centroid({a.x, b.x, c.x}, {a.y, b.y, c.y}, cx, cy);
  const std::string text = std::to_string(number);
  fig_strip_number(fig, {a, b, c},
                   {cx - static_cast<double>(text.size()) * kCell / 4.0, cy + kCell / 2.0}, text,
                   open);
}

void earth_diagram(page_figure& fig, const SoktzInput& in, const Placement& p,
                   const std::vector<Pair>& pairs) {
  const fig_point base_a = p.earth(0.0, in.header.ground_top_level);
  const fig_point base_b = p.earth(0.0, in.check_level);
  fig_line_world(fig, {fig_int(base_a.x), fig_int(base_b.x)},
                 {fig_int(base_a.y), fig_int(base_b.y)});
  for (const Pair& q : pairs) {
    const bool top = std::fabs(q.top.x - q.base_top.x) > 0.001;
    const bool bottom = std::fabs(q.bottom.x - q.base_bottom.x) > 0.001;
    if (top) fig_world_line(fig, q.base_top.x, q.base_top.y, q.top.x, q.top.y, 0);
    if (bottom) fig_world_line(fig, q.base_bottom.x, q.base_bottom.y, q.bottom.x, q.bottom.y, 0);
    if (top || bottom) fig_world_line(fig, q.top.x, q.top.y, q.bottom.x, q.bottom.y, 0);
    if (bottom) fig_world_line(fig, q.top.x, q.top.y, q.base_bottom.x, q.base_bottom.y, 1);
  }
  // The values at each boundary: the bottom of the layer above and the top of the layer below.
  fig.state.last_label = {};
  double widest = p.earth(0.0, 0.0).x;
  for (const Pair& q : pairs) widest = std::max({widest, q.top.x, q.bottom.x});
  for (std::size_t b = 0; b <= pairs.size() && !pairs.empty(); ++b) {
    const bool has_above = b > 0;
    const bool has_below = b < pairs.size();
    const Pair* above = has_above ? &pairs[b - 1] : nullptr;
    const Pair* below = has_below ? &pairs[b] : nullptr;
    const double upper = above ? above->p_bottom : below->p_top;
    const double lower = below ? below->p_top : upper;
    const fig_point& anchor = (above && (!below || upper >= lower)) ? above->bottom : below->top;
    const std::string t1 = intensity_text(upper);
    const std::string t2 = intensity_text(lower);
    // A value on the base line (no pressure there) is drawn from the column's edge: a leader from
    // the base would run along its level across the diagram, beside the sides that meet there.
    const bool on_base = std::fabs(anchor.x - base_a.x) < 0.001;
    const fig_point from = on_base ? fig_point{widest, anchor.y} : anchor;
    fig_label_pair(fig, t1, t2, from.x, from.y, widest + 1.5 * kCell, anchor.y, label_length(t1),
                   0);
  }
  // The upper triangle borders the structure's gap alone; the lower one the open side of the
  // diagram, its slanted edge.
  int number = 0;
  for (const Pair& q : pairs) {
    if (std::fabs(q.top.x - q.base_top.x) >= 0.001) {
      triangle_number(fig, q.base_top, q.top, q.base_bottom, ++number, std::nullopt);
    }
    if (std::fabs(q.bottom.x - q.base_bottom.x) >= 0.001) {
      triangle_number(fig, q.top, q.bottom, q.base_bottom, ++number, 0);
    }
  }
}

void water_diagram(page_figure& fig, const SoktzInput& in, const Placement& p) {
  const ZanSuiT& z = in.point.zan_sui;
  if (z.parts.empty()) return;
  std::vector<fig_point> base;
  std::vector<fig_point> value;
  for (const ZanSuiPoint& b : z.points) {
    base.push_back(p.water(0.0, b.level));
    value.push_back(p.water(b.p, b.level));
  }
  if (in.header.rwl > in.header.ground_top_level) {
    fig_world_line(fig, base[0].x, base[0].y, value[0].x, value[0].y, 0);
  }
  for (std::size_t k = 1; k < base.size(); ++k) {
    fig_world_line(fig, base[k].x, base[k].y, value[k].x, value[k].y, 0);
    fig_world_line(fig, value[k - 1].x, value[k - 1].y, value[k].x, value[k].y, 0);
  }
  fig_world_line(fig, base.front().x, base.front().y, base.back().x, base.back().y, 0);
  fig.state.last_label = {};
  for (std::size_t k = 0; k < value.size(); ++k) {
    const std::string t = intensity_text(z.points[k].p);
    fig_label_pair(fig, t, t, value[k].x, value[k].y, value[k].x, value[k].y, label_length(t), 0);
  }
  // Too thin for its number, the triangle takes it beside its lower level line, or with the
  // rectangle below that, beside its base line; the rectangle beside its lower level line.
  if (base.size() >= 2) {
    triangle_number(fig, base[0], value[1], base[1], 1, base.size() >= 3 ? 2 : 1);
  }
  if (base.size() >= 3) {
    fig_strip_number(fig, {base[1], value[1], value[2], base[2]},
                     {base[1].x - kCell / 4.0, (base[1].y + base[2].y) / 2.0 + kCell / 2.0}, "2",
                     2);
  }
}

double hydro_intensity(const GoganSikHeader& h, double y) {
  const double depth = h.lwl - h.water_bottom_level;
  return 0.875 * h.kh * h.gamma_water * std::sqrt(std::max(0.0, depth * y));
}

// The horizontal line, the value text and its pointer at one level of the hydrodynamic diagram.
void hydro_mark(page_figure& fig, const Placement& p, double level, double intensity) {
  const fig_point a = p.hydro(-intensity, level);
  const fig_point b = p.hydro(0.0, level);
  fig_world_line(fig, a.x, a.y, b.x, b.y, 0);
  fig.state.last_label = {};
  const std::string t = format(" 動水圧=%8.3lfkN/m\\U2 ", intensity);
  fig_label_pair(fig, t, t, a.x, a.y, kLeft, a.y, label_length(t), 1);
  const double y = fig.state.last_label.y_hi;
  fig_world_line(fig, kLeft + 30, y - 90, kLeft + 210, y - 90, 0);
  fig_world_line(fig, kLeft + 30, y - 90, kLeft + 55, y - 105, 0);
}

void hydro_diagram(page_figure& fig, const SoktzInput& in, const Placement& p) {
  const GoganSikHeader& h = in.header;
  const Dosui& d = in.point.dosui;
  const double check_depth = h.lwl - in.check_level;
  double y = d.above_removed != 0 ? h.lwl - d.ground_top_level : 0.0;
  for (; y < check_depth - 0.001; y += 0.01) {
    const fig_point a = p.hydro(-hydro_intensity(h, y), h.lwl - y);
    const fig_point b = p.hydro(-hydro_intensity(h, y + 0.01), h.lwl - y - 0.01);
    fig_world_line(fig, a.x, a.y, b.x, b.y, 0);
  }
  if (d.above_removed != 0) hydro_mark(fig, p, d.ground_top_level, d.above.p);
  hydro_mark(fig, p, in.check_level, d.whole.p);
  const fig_point a = p.hydro(0.0, d.ground_top_level);
  const fig_point b = p.hydro(0.0, in.check_level);
  fig_world_line(fig, a.x, a.y, b.x, b.y, 0);
}

void level_labels(page_figure& fig, const SoktzInput& in, const Placement& p,
                  const std::vector<Pair>& pairs) {
  fig.state.last_label = {};
  std::vector<double> levels;
  for (const Pair& q : pairs) levels.push_back(q.level_top);
  levels.push_back(in.check_level);
  for (double level : levels) {
    const std::string t = format(" %+7.3lf ", level);
    const double y = p.structure(0.0, level).y;
    fig_label_pair(fig, t, t, kLevelLabelX, y, kLevelLabelX, y, static_cast<int>(t.size()), 0);
  }
}

// The rows (drawing y) of every level the figure's texts label: the layer boundaries, the check
// level, the residual water's boundaries, the hydrodynamic texts' and the water levels.
std::vector<double> labelled_rows(const SoktzInput& in, const Placement& p,
                                  const std::vector<Pair>& pairs, bool hydro) {
  std::vector<double> rows;
  for (const Pair& q : pairs) rows.push_back(q.base_top.y);
  if (!pairs.empty()) rows.push_back(pairs.back().base_bottom.y);
  std::vector<double> levels{in.check_level, in.header.hwl, in.header.lwl, in.header.rwl};
  for (const ZanSuiPoint& z : in.point.zan_sui.points) levels.push_back(z.level);
  if (hydro && in.point.dosui.above_removed != 0) levels.push_back(in.point.dosui.ground_top_level);
  for (double level : levels) rows.push_back(p.structure(0.0, level).y);
  return rows;
}

void write_page_file(const RunInfo& run_info, const SoktzInput& in, const std::string& figure) {
  const bool whole = in.i == in.header.intermediate_count;
  TextWriter out;
  out.create_or_fatal(format("GOGN%d%d10.PDT", in.i + 1, in.c + 1));
  if (whole) {
    title_line(out, format("[%s]外力及び棚重量    総括図", case_word(in.c)));
  } else {
    title_line(out, format("[%s]安定計算(%+7.3lfm)総括図", case_word(in.c),
                           in.header.check_level[static_cast<std::size_t>(in.i)]));
  }
  run_line(out, run_info);
  kept_heading(out, 2, "総括図", kStabilityFigureLines);
  figure_line(out, kNewPage, figure);
  out.close();
}

}  // namespace

void write_soktz_figure(const RunInfo& run_info, const SoktzInput& in) {
  const GoganCase& k = in.point.cases[static_cast<std::size_t>(in.c)];
  const bool whole = in.i == in.header.intermediate_count;
  const std::string where = whole ? std::string("棚全体") : format("検討点%d", in.i + 1);
  const Placement p = place(in, k, where);
  const StabilityLayout layout = layout_of(in, p);
  const std::vector<Pair> pairs = earth_pairs(in, p, k.doahvm);

  const std::string name = format("SOKTZ%d%d.PZK", in.i, in.c);
  page_figure fig;
  fig.create(name);
  fig.write(format("%s  外力総括図[%s]\n", name.c_str(), case_word(in.c)));
  fig.size_line(kStabilityFigureLines, Operand::bare);
  fig.state.frame_x1 = 0;
  fig.state.frame_y1 = 5900;
  fig.state.frame_x2 = 3900;
  fig.state.frame_y2 = 0;
  fig.state.caption_x = 300;
  set_page_rotation(fig.state, 90);
  fig_title_box(fig, in.c == 0 ? "（外力総括図）［常　時］" : "（外力総括図）［地震時］", 1);
  fig_block_outline(fig, layout);
  fig_block_letters(fig, layout);
  const bool hydro = in.c == 1 && in.point.dosui.acts == 1;
  const std::vector<double> rows = labelled_rows(in, p, pairs, hydro);
  fig_water_level_mark(fig, layout.hwl, "H.W.L.", rows);
  fig_water_level_mark(fig, layout.lwl, "L.W.L.", rows);
  fig_water_level_mark(fig, layout.rwl, "R.W.L.", rows);
  earth_diagram(fig, in, p, pairs);
  water_diagram(fig, in, p);
  if (hydro) hydro_diagram(fig, in, p);
  if (!whole) {
    // The hydrodynamic text at the check level stands at the same left edge: the label stacks
    // beside it rather than over it.
    if (!hydro) fig.state.last_label = {};
    fig_check_point_label(fig, layout);
  }
  level_labels(fig, in, p, pairs);
  const auto& forces = in.point.gai.forces[static_cast<std::size_t>(in.c)];
  std::vector<fig_point> at;
  for (const GaiForce& f : forces) at.push_back(p.structure(f.x, f.level));
  fig_force_arrows(fig, forces, at, whole);
  fig.close();
  write_page_file(run_info, in, name);
}
