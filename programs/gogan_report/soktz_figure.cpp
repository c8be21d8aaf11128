#include "soktz_figure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/frame.h"
#include "numeric/triangle_centroid.h"
#include "report/figure_labels.h"
#include "report/level_labels.h"
#include "report/page_data.h"
#include "report/stability_figure.h"
#include "report/strip_number.h"
#include "soktz_layout.h"

namespace {

const char* case_word(int c) {
  return c == 0 ? "常  時" : "地震時";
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

// The strips' numbers of the figure: each stands inside its strip where it fits; those that fit
// nowhere are placed last, beside their strips clear of everything else the figure holds.
struct StripNumbers {
  struct Number {
    std::vector<fig_point> corners;
    fig_point at;
    std::string text;
    std::optional<std::size_t> open;
    bool past_end = false;
  };
  std::vector<Number> beside;
  std::vector<std::vector<fig_point>> regions;  // every strip and outline the texts label

  // `open` the side, from that corner to the next, beside which it goes on a leader where no
  // place beside the strip keeps to it (`past_end`: past that corner, fig_strip_number).
  void add(page_figure& fig, const std::vector<fig_point>& corners, fig_point at,
           const std::string& text, std::optional<std::size_t> open, bool past_end = false) {
    regions.push_back(corners);
    if (!fig_strip_number_inside(fig, corners, at, text))
      beside.push_back({corners, at, text, open, past_end});
  }
  // Placed now, on a leader where it fits nowhere inside, as the figure's own diagram places it.
  void add_now(page_figure& fig, const std::vector<fig_point>& corners, fig_point at,
               const std::string& text, std::size_t open) {
    regions.push_back(corners);
    fig_strip_number(fig, corners, at, text, open);
  }
  void place_beside(page_figure& fig) const {
    led_numbers led;
    for (const Number& n : beside)
      fig_strip_number_beside(fig, n.corners, n.at, n.text, regions, led, n.open, n.past_end);
  }
};

// Where the number of the triangle (a, b, c) is drawn: at its centroid (centred, lowered by half a
// cell).
fig_point centroid_cell(const fig_point& a, const fig_point& b, const fig_point& c,
                        const std::string& text) {
  double cx = 0.0;
  double cy = 0.0;
  triangle_centroid({a.x, b.x, c.x}, {a.y, b.y, c.y}, cx, cy);
  return {cx - static_cast<double>(text.size()) * kCell / 4.0, cy + kCell / 2.0};
}

void draw_lines(page_figure& fig, const std::vector<DiagramLine>& lines) {
  for (const DiagramLine& l : lines) fig_world_line(fig, l.a.x, l.a.y, l.b.x, l.b.y, l.type);
}

void earth_diagram(page_figure& fig, StripNumbers& numbers, const SoktzInput& in,
                   const Placement& p, const std::vector<LayerPair>& pairs,
                   const level_label_room& room, double values_end) {
  const fig_point base_a = p.earth(0.0, in.header.ground_top_level);
  const fig_point base_b = p.earth(0.0, in.check_level);
  fig_line_world(fig, {fig_int(base_a.x), fig_int(base_b.x)},
                 {fig_int(base_a.y), fig_int(base_b.y)});
  draw_lines(fig, earth_lines(pairs));
  // The values at each boundary: the bottom of the layer above and the top of the layer below,
  // both in one text where the levels crowd.
  double widest = p.earth(0.0, 0.0).x;
  for (const LayerPair& q : pairs) widest = std::max({widest, q.top.x, q.bottom.x});
  std::vector<level_label> labels;
  for (std::size_t b = 0; b <= pairs.size() && !pairs.empty(); ++b) {
    const LayerPair* above = b > 0 ? &pairs[b - 1] : nullptr;
    const LayerPair* below = b < pairs.size() ? &pairs[b] : nullptr;
    const double upper = above ? above->p_bottom : below->p_top;
    const double lower = below ? below->p_top : upper;
    const fig_point& anchor = (above && (!below || upper >= lower)) ? above->bottom : below->top;
    // A value on the base line (no pressure there) is drawn from the column's edge: a leader from
    // the base would run along its level across the diagram, beside the sides that meet there.
    const bool on_base = std::fabs(anchor.x - base_a.x) < 0.001;
    const fig_point from = on_base ? fig_point{widest, anchor.y} : anchor;
    labels.push_back({intensity_text(upper), intensity_text(lower),
                      format("%.3lf/%.3lfkN/m\\U2", upper, lower), from, widest + 1.5 * kCell, 0});
  }
  fig_level_label_series(fig, room, labels, widest, values_end);
  // Too thin for its number, the lower triangle takes it beyond the open side of the diagram, its
  // slanted edge. The upper one borders the structure's gap alone: where the structure ends at or
  // above the triangle's lower level, it takes the number past that end across the gap.
  double structure_end = -std::numeric_limits<double>::infinity();
  for (const ZhyPoint& z : in.superstructure.zhy)
    structure_end = std::max(structure_end, p.structure(z.x, z.level).y);
  int number = 0;
  for (const LayerPair& q : pairs) {
    if (std::fabs(q.top.x - q.base_top.x) >= 0.001) {
      const bool past_end = q.base_bottom.y >= structure_end - 0.5;
      const std::string text = std::to_string(++number);
      numbers.add(fig, {q.base_top, q.top, q.base_bottom},
                  centroid_cell(q.base_top, q.top, q.base_bottom, text), text,
                  past_end ? std::optional<std::size_t>(2) : std::nullopt, past_end);
    }
    if (std::fabs(q.bottom.x - q.base_bottom.x) >= 0.001) {
      const std::string text = std::to_string(++number);
      numbers.add(fig, {q.top, q.bottom, q.base_bottom},
                  centroid_cell(q.top, q.bottom, q.base_bottom, text), text, 0);
    }
  }
}

void water_diagram(page_figure& fig, StripNumbers& numbers, const SoktzInput& in,
                   const Placement& p, const level_label_room& room) {
  const ZanSuiT& z = in.point.zan_sui;
  if (z.parts.empty()) return;
  const WaterPoints w = water_points(in, p);
  const std::vector<fig_point>& base = w.base;
  const std::vector<fig_point>& value = w.value;
  draw_lines(fig, water_lines(in, w));
  std::vector<level_label> labels;
  for (std::size_t k = 0; k < value.size(); ++k) {
    const std::string t = intensity_text(z.points[k].p);
    labels.push_back({t, t, "", value[k], value[k].x + 1.5 * kCell, 0});
  }
  // The values end half a character into the column of levels, clear of its leaders.
  fig_level_label_series(fig, room, labels, base.front().x, kLevelLabelX + kCell);
  // Too thin for its number, the triangle takes it beside its lower level line, or with the
  // rectangle below that, beside its base line; the rectangle beside its lower level line.
  if (base.size() >= 2) {
    numbers.add_now(fig, {base[0], value[1], base[1]},
                    centroid_cell(base[0], value[1], base[1], "1"), "1", base.size() >= 3 ? 2 : 1);
  }
  if (base.size() >= 3) {
    numbers.add_now(fig, {base[1], value[1], value[2], base[2]},
                    {base[1].x - kCell / 4.0, (base[1].y + base[2].y) / 2.0 + kCell / 2.0}, "2", 2);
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

// The column of levels: every layer-pair top, from the ground surface down, and the check level.
std::vector<level_label> level_column(const SoktzInput& in, const Placement& p,
                                      const std::vector<LayerPair>& pairs) {
  std::vector<double> levels;
  for (const LayerPair& q : pairs) levels.push_back(q.level_top);
  levels.push_back(in.check_level);
  std::vector<level_label> labels;
  for (double level : levels) {
    const std::string t = format(" %+7.3lf ", level);
    const double y = p.structure(0.0, level).y;
    labels.push_back({t, t, "", {kLevelLabelX, y}, kLevelLabelX + 1.5 * kCell, 0});
  }
  return labels;
}

// What the labels share: every level the figure labels, the diagrams' lines, and the stretches the
// column's leaders take.
level_label_room label_room(const SoktzInput& in, const Placement& p,
                            const std::vector<LayerPair>& pairs, bool hydro,
                            const std::vector<level_label>& column) {
  level_label_room room;
  room.levels = labelled_rows(in, p, pairs, hydro);
  for (const auto& lines : {earth_lines(pairs), water_lines(in, water_points(in, p))}) {
    for (const DiagramLine& l : lines) room.lines.push_back({l.a.x, l.a.y, l.b.x, l.b.y});
  }
  add_leader_stretches(room, column, kCell);
  return room;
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
  const std::vector<LayerPair> pairs = earth_pairs(in, p, k.doahvm);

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
  const std::vector<level_label> column = level_column(in, p, pairs);
  const level_label_room room = label_room(in, p, pairs, hydro, column);
  fig_water_level_marks(fig, layout, room.levels);
  // The earth-pressure values end half a character before the residual water diagram, or else
  // before the column of levels.
  const double values_end =
      in.point.zan_sui.parts.empty() ? kLevelLabelX : p.water(0.0, 0.0).x - kCell / 2.0;
  StripNumbers numbers;
  numbers.regions = layout.outlines;
  earth_diagram(fig, numbers, in, p, pairs, room, values_end);
  water_diagram(fig, numbers, in, p, room);
  if (hydro) hydro_diagram(fig, in, p);
  if (!whole) {
    // The hydrodynamic text at the check level stands at the same left edge: the label stacks
    // beside it rather than over it.
    if (!hydro) fig.state.last_label = {};
    fig_check_point_label(fig, layout, room.levels);
  }
  fig_level_label_series(fig, room, column, kLevelLabelX, 5900.0);
  const auto& forces = in.point.gai.forces[static_cast<std::size_t>(in.c)];
  std::vector<fig_point> at;
  for (const GaiForce& f : forces) at.push_back(p.structure(f.x, f.level));
  fig_force_arrows(fig, forces, at, whole);
  numbers.place_beside(fig);
  fig.close();
  write_page_file(run_info, in, name);
}
