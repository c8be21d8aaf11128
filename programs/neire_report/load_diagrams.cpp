/*
 * Draws the load diagrams and puts each on a page of its own. A setup step fixes the frame and
 * drawing area, an extents step turns the spread of intensities and levels into scales, and a
 * coords step converts the layers to integer points. These steps share one LoadFigure and must run
 * in that order, since the scales are computed from the area. Active intensities are plotted as
 * positive and passive ones as negative, so both sides share one axis around the zero line. The
 * two cut diagrams run through one routine and differ only in prefix, block record and first block
 * layer.
 */
#include "load_diagrams.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/allocate.h"
#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "load_diagram_drawing.h"
#include "report/page_data.h"

namespace {

const char kScaleText[] = "(ERROR)-印字条件用のメモリーが確保できません.";
const char kCoordsText[] = "(ERROR)-印字座標用のメモリーが確保できません.";

// Starts inverted, so the first widen sets both ends: after widen(5) alone, max and min are both
// 5.
struct Range {
  double max = -999999.9;
  double min = 999999.9;
  void widen(double v) {
    max = std::max(max, v);
    min = std::min(min, v);
  }
};

// Needs f.area to be set already. With x from 640 to 4900 and values from -50 to 92, scale_p is
// 4260 / 142 = 30 drawing units per unit of intensity and centre_value is 21. Both checks come
// before the divisions they guard.
void set_scales(LoadFigure& f, const Range& values, double support_level, double bottom) {
  if (std::fabs(values.max - values.min) < 0.0001) {
    fatal_input("(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました.", {"NEIRE.SIK"});
  }
  if (std::fabs(support_level - bottom) < 0.0001) {
    fatal_input("(ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました.", {"NEIRE.SIK"});
  }
  f.scale.scale_p = (f.area.area_x2 - f.area.area_x1) / std::fabs(values.max - values.min);
  f.scale.scale_z = (f.area.area_y2 - f.area.area_y1) / std::fabs(support_level - bottom);
  f.scale.centre_value = (values.max + values.min) / 2.0;
  f.scale.centre_level = (support_level + bottom) / 2.0;
}

// The lower of the two sides' last bottom levels; the support level for sides without layers.
double lowest_bottom(const LayeredPressure& a, const LayeredPressure& b, double support_level) {
  // Starting from the support level means the result is never above it. Only the last layer of a
  // side is looked at, which relies on the layers being stored from the top down.
  double bottom = support_level;
  for (const LayeredPressure* p : {&a, &b}) {
    if (p->layer_count > 0) bottom = std::min(bottom, layer(*p, p->layer_count - 1).bottom.level);
  }
  return bottom;
}

// A side above the cut: `visit(layer, cut_inside)` for each drawn layer from 1 on; a layer the
// cut passes through is the last.
template <class Visit>
void layers_above_cut(const LayeredPressure& p, double cut, Visit visit) {
  // Layer 0 is not visited. The early returns rely on levels falling from layer to layer.
  for (int i = 1; i < p.layer_count; ++i) {
    const PressureLayer& l = layer(p, i);
    if (l.top.level <= cut) return;
    // A layer ending exactly at the cut counts as whole. With a cut at -5, a layer from -2 to -5
    // is whole and the next, starting at -5, ends the loop; a layer from -4 to -8 is reported as
    // cut and is the last.
    const bool whole = cut <= l.bottom.level;
    visit(l, !whole);
    if (!whole) return;
  }
}

// Layer 0 is kept, so that index i still means layer i for label calls that start at 1.
std::vector<std::array<double, 2>> intensities(const LayeredPressure& p) {
  std::vector<std::array<double, 2>> values;
  for (const PressureLayer& l : p.layers) values.push_back({l.top.intensity, l.bottom.intensity});
  return values;
}

// Every triangle of the figure that gets a number, on the page.
std::vector<fig_anchor> strip_anchors(const figure_state& s,
                                      std::initializer_list<const std::vector<load_strip>*> sides) {
  std::vector<fig_anchor> all;
  for (const std::vector<load_strip>* side : sides) {
    for (const load_strip& t : *side) all.push_back(load_fig_strip_anchor(s, t));
  }
  return all;
}

// Steps 3 to 7 of every load diagram around its own drawing.
template <class Draw>
void write_load_figure(TextWriter& page_file, const char* prefix, int case_index, int vertical,
                       const LoadFigure& f, Draw draw) {
  // The case index becomes part of the file name: FRE_MO with case 1 gives FRE_MO1.PZK. Case 0 is
  // titled as the normal condition, any other value as the seismic one.
  const std::string name = format("%s%1d.PZK", prefix, case_index);
  page_figure fig;
  fig.create(name);
  fig.state = f.state;
  fig.write(name + "  荷重図[" + (case_index == 0 ? "常  時" : "地震時") + "]\n");
  fig.size_line(65, Operand::bare);
  fig_title_box(fig, case_index == 0 ? "（荷重図）［常　時］" : "（荷重図）［地震時］", vertical);
  fig_line_world(fig, f.coords.axis_x, f.coords.axis_y);
  draw(fig);
  fig.close();
  // The page refers to the figure by its name, so this comes after the figure has been closed.
  figure_line(page_file, kNewPage, name);
}

// FRE_HNR and FRE_MO: the pressures cut at the bottom of the block's last layer, and the block
// from its layer b0 on.
void draw_cut_diagram(TextWriter& page_file, const char* prefix, int case_index,
                      const LayeredPressure& a, const LayeredPressure& b,
                      const LayeredPressure& block, int b0, const NeireSikHeader& h) {
  // The counts are checked before any point is stored, because the layer number is used directly
  // as the row index.
  require_figure_rows(block.layer_count, "NEIRE.SIK");
  require_figure_rows(a.layer_count, "NEIRE.SIK");
  require_figure_rows(b.layer_count, "NEIRE.SIK");
  // Without block layers the cut equals the support level, and set_scales then ends the run
  // because there is no range to scale.
  const double cut =
      block.layer_count > 0 ? layer(block, block.layer_count - 1).bottom.level : h.support_level;
  // Both are plain magnitudes; the minus sign of the passive side is applied later, in the extents
  // and the points.
  const double pa = pressure_at_level(a, cut);
  const double pp = pressure_at_level(b, cut);
  auto scale = allocate_cleared<figure_scale>(kScaleText);
  auto coords = allocate_cleared<figure_coords>(kCoordsText);
  LoadFigure f{*scale, *coords};
  load_fig_setup_cut(f, pp);
  load_fig_extents_cut(f, a, b, cut, pa, pp, h.support_level);
  load_fig_coords_cut(f, a, b, block, cut, pa, pp, h.support_level);
  const int n = block.layer_count;
  write_load_figure(page_file, prefix, case_index, 0, f, [&](page_figure& fig) {
    const figure_coords& p = f.coords;
    // Both pressure sides were stored from row 0 by cut_side_points, so their ranges are 0 to the
    // kept count. The block keeps its own layer numbers and starts at b0.
    fig_active_outline(fig, 0, f.active_kept, p, 2);
    fig_passive_outline(fig, 0, f.passive_kept, p, 2);
    load_fig_block_outline(fig, b0, n, p);
    level_label_room room{
        {}, {{1.0 * p.axis_x[0], 1.0 * p.axis_y[0], 1.0 * p.axis_x[1], 1.0 * p.axis_y[1]}}, {}, {}};
    add_outline_lines(room, 0, f.active_kept, p.axis_x[0], p.active_x, p.active_y, false);
    add_outline_lines(room, 0, f.passive_kept, p.axis_x[0], p.passive_x, p.passive_y, false);
    add_outline_lines(room, b0, n, p.axis_x[0], p.block_x, p.block_y, true);
    const std::vector<level_label> levels = load_fig_block_levels(b0, n, p, block);
    // The level labels are drawn after the triangle numbers, so their heights are entered in the
    // room beforehand.
    for (const level_label& l : levels) room.levels.push_back(l.anchor.y);
    const std::vector<load_strip> strips =
        load_fig_strips(b0, n, p.axis_x[0], p.block_x, p.block_y);
    load_fig_triangle_numbers(fig, strips, p.axis_x[0], strip_anchors(f.state, {&strips}), room);
    // Levels go between the left frame edge and the zero line, values between the zero line and
    // 3900 - 100 = 3800.
    fig_level_label_series(fig, room, levels, f.state.frame_x1, p.axis_x[0]);
    fig_level_label_series(fig, room, load_fig_block_values(b0, n, p, block), p.axis_x[0],
                           f.state.frame_x2 - 100);
  });
}

}  // namespace

// Row i of the points holds layer i here, and points, outlines, triangles and labels all start at
// layer 1.
void draw_fre_nmz(TextWriter& page_file, int case_index, const LayeredPressure& a,
                  const LayeredPressure& b, const NeireSikHeader& h) {
  require_figure_rows(a.layer_count, "NEIRE.SIK");
  require_figure_rows(b.layer_count, "NEIRE.SIK");
  auto scale = allocate_cleared<figure_scale>(kScaleText);
  auto coords = allocate_cleared<figure_coords>(kCoordsText);
  LoadFigure f{*scale, *coords};
  load_fig_setup(f);
  load_fig_extents(f, a, b, h.support_level);
  load_fig_coords(f, a, b, h.support_level);
  const int na = a.layer_count;
  const int nb = b.layer_count;
  write_load_figure(page_file, "FRE_NMZ", case_index, 1, f, [&](page_figure& fig) {
    const figure_coords& p = f.coords;
    level_label_room room{
        {}, {{1.0 * p.axis_x[0], 1.0 * p.axis_y[0], 1.0 * p.axis_x[1], 1.0 * p.axis_y[1]}}, {}, {}};
    add_outline_lines(room, 1, na, p.axis_x[0], p.active_x, p.active_y, true);
    add_outline_lines(room, 1, nb, p.axis_x[0], p.passive_x, p.passive_y, true);
    const std::vector<load_strip> active =
        load_fig_strips(1, na, p.axis_x[0], p.active_x, p.active_y);
    const std::vector<load_strip> passive =
        load_fig_strips(1, nb, p.axis_x[0], p.passive_x, p.passive_y);
    // Anchors of both sides are gathered first, so that a number on one side is also weighed
    // against the triangles of the other.
    const std::vector<fig_anchor> strips = strip_anchors(f.state, {&active, &passive});
    const std::vector<level_label> levels =
        load_fig_level_labels(load_fig_levels(1, 1, a, b, h.label_level), f);
    for (const level_label& l : levels) room.levels.push_back(l.anchor.y);
    load_fig_active_outline(fig, 1, na, p);
    load_fig_triangle_numbers(fig, active, p.axis_x[0], strips, room);
    load_fig_passive_outline(fig, 1, nb, p);
    load_fig_triangle_numbers(fig, passive, p.axis_x[0], strips, room);
    // Added only once the triangle numbers are placed, so the leaders affect the labels that
    // follow and not the numbers.
    add_leader_stretches(room, levels, f.state.text_h);
    // 5900 - 460 = 5440, the x of the level column. The active labels get the same value as their
    // limit, the passive ones get 0.
    const double column = f.state.frame_y1 - 460;
    fig_level_label_series(fig, room, levels, column, f.state.frame_y1);
    fig_active_labels(fig, 1, na, intensities(a), p, 2, room, column);
    fig_passive_labels(fig, 1, nb, intensities(b), p, 2, room, 0.0);
  });
}

void draw_fre_hnr(TextWriter& page_file, int case_index, const LayeredPressure& a,
                  const LayeredPressure& b, const LayeredPressure& block_f,
                  const NeireSikHeader& h) {
  // The block is drawn from its first layer.
  draw_cut_diagram(page_file, "FRE_HNR", case_index, a, b, block_f, 0, h);
}

void draw_fre_mo(TextWriter& page_file, int case_index, const LayeredPressure& a,
                 const LayeredPressure& b, const LayeredPressure& block_i,
                 const NeireSikHeader& h) {
  // The block is drawn from layer 1; its layer 0 still gets points but no outline, number or
  // label.
  draw_cut_diagram(page_file, "FRE_MO", case_index, a, b, block_i, 1, h);
}

// Drawing x runs along the 5900 side of the frame and drawing y along the 3900 side, which is why
// the area's x can reach 4900. The last two area values are its centre: (640 + 4900) / 2 = 2770
// and (500 + 3600) / 2 = 2050.
void load_fig_setup(LoadFigure& f) {
  figure_state& s = f.state;
  s = figure_state{};
  s.frame_x1 = 0;
  s.frame_y1 = 5900;
  s.frame_x2 = 3900;
  s.frame_y2 = 0;
  s.caption_x = 300;
  set_rotation(s, 90.0);
  s.page_x0 = 0.0;
  s.page_y0 = 5900.0;
  s.text_w = s.text_h = 60;
  // x from frame_x1 + 100 + 540 to frame_y1 - 100 - 900, y from frame_y2 + 500 to
  // frame_x2 - 300: the drawing lies on its side.
  f.area = {640.0, 4900.0, 500.0, 3600.0, 2770.0, 2050.0};
}

void load_fig_setup_cut(LoadFigure& f, double pp) {
  figure_state& s = f.state;
  s = figure_state{};
  s.frame_x1 = 0;
  s.frame_y1 = 0;
  s.frame_x2 = 3900;
  s.frame_y2 = 5900;
  s.caption_y = 300;
  set_rotation(s, 0.0);
  s.text_w = s.text_h = 60;
  // Without passive pressure at the cut the drawing needs no room left of the zero line.
  const double x1 = pp > 0.0 ? 100.0 : 1600.0;
  // The centre follows the left edge: (100 + 3260) / 2 = 1680 with passive pressure at the cut,
  // (1600 + 3260) / 2 = 2430 without.
  f.area = {x1, 3260.0, 1000.0, 5000.0, (x1 + 3260.0) / 2.0, 3000.0};
}

void load_fig_extents(LoadFigure& f, const LayeredPressure& a, const LayeredPressure& b,
                      double support_level) {
  // Passive values enter negated: passive up to 60 and active up to 80 give a range from -60 to 80
  // if both start at 0.
  Range values;
  for (int i = 1; i < b.layer_count; ++i) {
    values.widen(-layer(b, i).top.intensity);
    values.widen(-layer(b, i).bottom.intensity);
  }
  for (int i = 1; i < a.layer_count; ++i) {
    values.widen(layer(a, i).top.intensity);
    values.widen(layer(a, i).bottom.intensity);
  }
  set_scales(f, values, support_level, lowest_bottom(a, b, support_level));
}

void load_fig_extents_cut(LoadFigure& f, const LayeredPressure& a, const LayeredPressure& b,
                          double cut, double pa, double pp, double support_level) {
  Range values;
  layers_above_cut(b, cut, [&](const PressureLayer& l, bool cut_inside) {
    values.widen(-l.top.intensity);
    // The bottom of a cut layer lies below the drawing, so its intensity is left out and the value
    // at the cut is used instead.
    if (!cut_inside) values.widen(-l.bottom.intensity);
  });
  values.widen(-pp);
  layers_above_cut(a, cut, [&](const PressureLayer& l, bool cut_inside) {
    values.widen(l.top.intensity);
    if (!cut_inside) values.widen(l.bottom.intensity);
  });
  values.widen(pa);
  set_scales(f, values, support_level, cut);
}

namespace {

void store(const LoadFigure& f, figure_rows& xs, figure_rows& ys, int i, int k, double v,
           double h) {
  // Row i is the layer's row; column k is 0 for its top and 1 for its bottom.
  const fig_ipoint p = load_fig_point(f, v, h);
  xs[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = p.x;
  ys[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = p.y;
}

void zero_line(LoadFigure& f, double support_level, double bottom) {
  const fig_ipoint top = load_fig_point(f, 0.0, support_level);
  const fig_ipoint low = load_fig_point(f, 0.0, bottom);
  f.coords.axis_x = {top.x, low.x};
  f.coords.axis_y = {top.y, low.y};
}

// The layers of one side from layer 1, with `sign` on the intensities.
void side_points(LoadFigure& f, const LayeredPressure& p, double sign, figure_rows& xs,
                 figure_rows& ys) {
  for (int i = 1; i < p.layer_count; ++i) {
    const PressureLayer& l = layer(p, i);
    store(f, xs, ys, i, 0, sign * l.top.intensity, l.top.level);
    store(f, xs, ys, i, 1, sign * l.bottom.intensity, l.bottom.level);
  }
}

// The layers of one side above the cut, kept from index 0; returns how many.
int cut_side_points(LoadFigure& f, const LayeredPressure& p, double sign, double cut, double at_cut,
                    figure_rows& xs, figure_rows& ys) {
  // Rows are renumbered: if the cut falls inside layer 3, layers 1 to 3 land in rows 0 to 2 and
  // the result is 3.
  int k = 0;
  layers_above_cut(p, cut, [&](const PressureLayer& l, bool cut_inside) {
    store(f, xs, ys, k, 0, sign * l.top.intensity, l.top.level);
    if (cut_inside) {
      store(f, xs, ys, k, 1, sign * at_cut, cut);
    } else {
      store(f, xs, ys, k, 1, sign * l.bottom.intensity, l.bottom.level);
    }
    ++k;
  });
  return k;
}

}  // namespace

void load_fig_coords(LoadFigure& f, const LayeredPressure& a, const LayeredPressure& b,
                     double support_level) {
  // The bottom must be the one load_fig_extents scaled with, or the zero line would not match the
  // drawing's height.
  zero_line(f, support_level, lowest_bottom(a, b, support_level));
  side_points(f, a, 1.0, f.coords.active_x, f.coords.active_y);
  side_points(f, b, -1.0, f.coords.passive_x, f.coords.passive_y);
}

void load_fig_coords_cut(LoadFigure& f, const LayeredPressure& a, const LayeredPressure& b,
                         const LayeredPressure& block, double cut, double pa, double pp,
                         double support_level) {
  zero_line(f, support_level, cut);
  f.active_kept = cut_side_points(f, a, 1.0, cut, pa, f.coords.active_x, f.coords.active_y);
  f.passive_kept = cut_side_points(f, b, -1.0, cut, pp, f.coords.passive_x, f.coords.passive_y);
  // Every block layer is stored under its own number and needs no cutting, since the cut is the
  // bottom of its last layer. Its intensities are positive, on the active side.
  for (int i = 0; i < block.layer_count; ++i) {
    const PressureLayer& l = layer(block, i);
    store(f, f.coords.block_x, f.coords.block_y, i, 0, l.top.intensity, l.top.level);
    store(f, f.coords.block_x, f.coords.block_y, i, 1, l.bottom.intensity, l.bottom.level);
  }
}

double pressure_at_level(const LayeredPressure& p, double h) {
  for (int i = 0; i < p.layer_count; ++i) {
    const PressureLayer& l = layer(p, i);
    if (!(l.bottom.level <= h && h <= l.top.level)) continue;
    if (std::fabs(h - l.top.level) < 0.001) {
      // Reached when the level is a hair below a boundary: with the boundary at -4 and h at
      // -4.0004 the upper layer no longer contains h, yet its bottom intensity is still the one
      // returned. The first layer has none above it and gives its own top.
      return i == 0 ? l.top.intensity : layer(p, i - 1).bottom.intensity;
    }
    if (std::fabs(h - l.bottom.level) < 0.001) return l.bottom.intensity;
    // Here h is at least 0.001 from both ends, so the thickness cannot be zero. With levels 2 to
    // -1, intensities 10 to 30 and h = 1, the result is 10 + 20 * 1 / 3 = 16.667.
    return round_dec(l.top.intensity + (l.bottom.intensity - l.top.intensity) * (l.top.level - h) /
                                           (l.top.level - l.bottom.level),
                     3);
  }
  // For the passive side this 0 makes load_fig_setup_cut choose the narrower area.
  return 0.0;
}
