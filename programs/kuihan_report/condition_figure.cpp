#include "condition_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "common/allocate.h"
#include "layout_figures.h"

namespace {

const char* const kChainTexts[5] = {"(ERROR)-寸法線チェック用領域１が確保できません.",
                                    "(ERROR)-寸法線チェック用領域２が確保できません.",
                                    "(ERROR)-寸法線チェック用領域３が確保できません.",
                                    "(ERROR)-寸法線チェック用領域４が確保できません.",
                                    "(ERROR)-寸法線チェック用領域５が確保できません."};

constexpr int kLevelText = 70;

int text_length(const std::string& t) {
  return static_cast<int>(t.size());
}

// The level at page height y, one anchor for every text of it: a collapse angle in the layer it
// bounds, a tip's level.
fig_anchor level_at(int y) {
  return anchor_level({0.0, 1.0 * y}, {1000.0, 1.0 * y});
}

// A length written upright beside a vertical dimension, centred between y1 and y2.
void upright_text(page_figure& fig, int x, int y1, int y2, double value) {
  const std::string t = format("%1.3f", value);
  fig.text(x, (y1 + y2) / 2 + text_length(t) * 15, kFigureText, kFigureText, 90, 2, t,
           Operand::bare);
}

// A level line to the right edge and its value.
void level_line(page_figure& fig, int x_from, int y, double level) {
  fig.line(x_from, y, 3800, y, 3, 2);
  const std::string t = format("%+6.2f", level);
  fig.text(3800 - (text_length(t) + 1) * 35, y - 14, kLevelText, kLevelText, 0, 2, t,
           Operand::bare);
}

// The length of the piles that reach `depth` below the head at T (level `top`), as a vertical
// dimension `out` steps of 150 left of the one at X_T − 380 (the deepest), from the head line down
// to the line at their tip, which runs on to the first of them at `pile_x`; the tip's level on it.
void depth_dimension(page_figure& fig, fig_ipoint top, fig_ipoint tip, int pile_x, double depth,
                     double level, int out) {
  const int x = top.x - 380 - 150 * out;
  fig.line(x - 20, top.y, top.x - 20, top.y, 0, 1);
  fig.line(x - 20, tip.y, std::max(top.x, pile_x) - 20, tip.y, 0, 1);
  fig_pile_arrow(fig, x, top.y, x, tip.y, 2);
  upright_text(fig, x - 20, top.y, tip.y, depth);
  fig.mark(level_at(tip.y));
  fig.text(x + 130, tip.y, kFigureText, kFigureText, 0, 2, format("%1.3f", level), Operand::bare);
}

// The soil levels of the collapse angles, the level S and the collapse line with its angles.
// KUIHAN.SIK holds the rows deepest first and the points from the deepest up, so the rows taken
// from the top down pair with the points as the figure draws them: the top row's top level, every
// row's bottom level, and at point q the angle of the row that the segment from it crosses.
void collapse_line(page_figure& fig, const SikCollapse& collapse, const LayoutTransform& t,
                   double offset) {
  const std::vector<std::array<double, 5>> top_first(collapse.rows.rbegin(), collapse.rows.rend());
  const double s = collapse.points.front()[1];
  const fig_ipoint start = fig_int(t.map(t.x_min + collapse.points.front()[0], s));
  const int x_offset = fig_int(t.map(t.x_min + offset, 0.0)).x;
  if (!top_first.empty()) {
    const double first_top = top_first.front()[0];
    level_line(fig, x_offset, fig_int(t.map(0.0, first_top)).y, first_top);
  }
  for (const auto& row : top_first) {
    level_line(fig, row[1] < s ? 100 : x_offset, fig_int(t.map(0.0, row[1])).y, row[1]);
  }
  fig.line(100, start.y, start.x + 500, start.y, 0, 2);
  const char* const labels[3] = {"設計海底面            %+6.2f", "仮想海底面            %+6.2f",
                                 "曲げモーメント第一0点 %+6.2f"};
  const int rule = collapse.protrusion_rule;
  fig.text(135, start.y - 14, kLevelText, kLevelText, 0, 2,
           format(labels[rule == 1   ? 0
                         : rule == 2 ? 1
                                     : 2],
                  s),
           Operand::bare);
  const std::size_t n = top_first.size();
  for (std::size_t q = 0; q + 1 < collapse.points.size(); ++q) {
    const auto& a = collapse.points[q];
    const auto& b = collapse.points[q + 1];
    const fig_ipoint pa = fig_int(t.map(t.x_min + a[0], a[1]));
    const fig_ipoint pb = fig_int(t.map(t.x_min + b[0], b[1]));
    fig.line(pa.x, pa.y, pb.x, pb.y, 0, 2);
    if (q < n) {
      const double zeta = top_first[n - q - 1][4];
      draw_angle_arc(fig, pa.x, pa.y, zeta);
      draw_angle_text(fig, pa.x, pa.y, zeta);
    }
  }
}

// How far pile i reaches below the head: its own depth, or the figure's where it has none.
double pile_depth(const KuihanReport& state, std::size_t i) {
  const double d = i < state.pile_depths.size() ? state.pile_depths[i] : 0.0;
  return d > 0.0 ? d : state.figure_depth();
}

// One length dimension for each depth the piles reach, the deepest at its usual place, the
// others further out; piles of one length share theirs.
void depth_dimensions(page_figure& fig, const KuihanReport& state, const SikEccentricity& e,
                      const LayoutTransform& t, double top) {
  const double xo = origin_x(*state.superstructure);
  std::vector<std::pair<double, double>> depths;  // depth, x of its first pile
  for (std::size_t i = 0; i < e.positions.size(); ++i) {
    const double d = pile_depth(state, i);
    const bool known = std::any_of(depths.begin(), depths.end(),
                                   [&](const auto& p) { return std::fabs(p.first - d) < 5e-4; });
    if (!known) depths.emplace_back(d, xo + e.positions[i]);
  }
  if (depths.empty()) depths.emplace_back(state.figure_depth(), t.x_min);
  std::stable_sort(depths.begin(), depths.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  const fig_ipoint head = fig_int(t.map(t.x_min, top));
  for (std::size_t j = 0; j < depths.size(); ++j) {
    const auto [d, x] = depths[j];
    depth_dimension(fig, head, fig_int(t.map(t.x_min, top - d)), fig_int(t.map(x, 0.0)).x, d,
                    top - d, static_cast<int>(j));
  }
}

struct pile_joint {
  fig_ipoint at;  // where the joint line leaves the pile
  double level;
};

// Each joint level once, right of the last pile with a joint, on its joint line drawn on to it:
// piles a text's length apart or less leave no room beside each. A level a text's height or less
// below the one before would read as that one's: it stands beyond the upper one's text, on its own
// line drawn on under it, and each text labels its line as far as it is drawn.
void joint_levels(page_figure& fig, std::vector<pile_joint> joints) {
  if (joints.empty()) return;
  int x = 0;
  for (const pile_joint& j : joints) x = std::max(x, j.at.x + 20);
  std::stable_sort(joints.begin(), joints.end(),
                   [](const pile_joint& a, const pile_joint& b) { return a.at.y < b.at.y; });
  int above = -100000;
  int above_end = x;
  for (std::size_t k = 0; k < joints.size(); ++k) {
    const pile_joint& j = joints[k];
    if (k > 0 && std::fabs(j.level - joints[k - 1].level) < 0.0005) continue;
    const std::string t = format("%8.3f", j.level);
    const int at = j.at.y - above < kFigureText ? above_end + kFigureText / 2 : x;
    const int end = at + text_length(t) * 30;
    int reach = j.at.x + 260;
    int from = j.at.x + 20;
    for (const pile_joint& o : joints) {
      if (std::fabs(o.level - j.level) >= 0.0005) continue;
      reach = std::max(reach, o.at.x + 260);
      from = std::min(from, o.at.x + 20);
    }
    if (end > reach) fig.line(reach, j.at.y, end, j.at.y, 0, 1);
    above = j.at.y;
    above_end = end;
    fig.mark(anchor_span({1.0 * from, 1.0 * j.at.y}, {1.0 * std::max(end, reach), 1.0 * j.at.y}));
    fig.text(at, j.at.y, kFigureText, kFigureText, 0, 2, t, Operand::bare);
  }
}

// The level of pile i's connection, where the figure marks one.
std::optional<double> connection_level(const KuihanReport& state, std::size_t i) {
  const std::vector<SectionRow>& connected = state.connected_sections[0];
  if (state.counts.connected != 1 || i >= connected.size() || connected[i].mark != 1) {
    return std::nullopt;
  }
  return connected[i].d_or_level;
}

// The lowest level the figure draws at its piles: B, where every pile ends, or a connection below
// it (a length taken from the embedment record can end above the connection).
double lowest_level(const KuihanReport& state, const SikEccentricity& e, double bottom) {
  for (std::size_t i = 0; i < e.positions.size(); ++i) {
    if (const auto level = connection_level(state, i)) bottom = std::min(bottom, *level);
  }
  return bottom;
}

void piles(page_figure& fig, const KuihanReport& state, const SikEccentricity& e, int c,
           const LayoutTransform& t, double top) {
  const double xo = origin_x(*state.superstructure);
  std::vector<pile_joint> joints;
  for (std::size_t i = 0; i < e.positions.size(); ++i) {
    const double x = xo + e.positions[i];
    const fig_ipoint head = fig_int(t.map(x, top));
    const fig_ipoint tip = fig_int(t.map(x, top - pile_depth(state, i)));
    fig.line(head.x, head.y - 25, tip.x, tip.y, 0, 2);
    fig.text(head.x - 60, head.y - 25, kFigureText, kFigureText, 0, 2,
             format("P%d", static_cast<int>(i) + 1), Operand::bare);
    const double pr =
        i < state.pile_specs.piles.size() ? state.pile_specs.piles[i].protrusion[c] : 0.0;
    if (pr > 0.0) {
      const fig_ipoint q = fig_int(t.map(x, top - pr));
      fig.line(q.x - 60, q.y, q.x - 20, q.y, 0, 1);
      fig_pile_arrow(fig, head.x - 40, head.y, q.x - 40, q.y, 2);
      upright_text(fig, q.x - 60, head.y, q.y, pr);
    }
    if (const auto connection = connection_level(state, i)) {
      const double level = *connection;
      const fig_ipoint p = fig_int(t.map(x, level));
      fig.line(p.x - 200, p.y, p.x - 20, p.y, 0, 1);
      fig.line(p.x + 20, p.y, p.x + 260, p.y, 0, 1);
      joints.push_back({p, level});
      fig_pile_arrow(fig, p.x - 180, p.y, head.x - 180, head.y, 2);
      upright_text(fig, p.x - 200, p.y, head.y, top - level);
    }
  }
  joint_levels(fig, joints);
}

void dimension_chain(page_figure& fig, const KuihanReport& state, const SikEccentricity& e,
                     const LayoutTransform& t, int y_top, int y_bottom) {
  const gaibu& g = state.header;
  const double xmin = t.x_min;
  const int x_left = fig_int(t.map(xmin, 0.0)).x;
  const int x_edge = fig_int(t.map(xmin + g.row_end, 0.0)).x;
  fig.line(x_left, y_top + 20, x_left, y_bottom + 400, 0, 1);
  fig.line(x_edge, y_top + 20, x_edge, y_bottom + 400, 0, 1);
  fig_pile_arrow(fig, x_left, y_bottom + 380, x_edge, y_bottom + 380, 2);
  const std::string w = format("%1.3f", g.row_end);
  fig.mark(anchor_span({1.0 * x_left, y_bottom + 380.0}, {1.0 * x_edge, y_bottom + 380.0}));
  fig.text((x_left + x_edge) / 2 - text_length(w) * 15, y_bottom + 360, kFigureText, kFigureText, 0,
           2, w, Operand::bare);
  const int x_offset = fig_int(t.map(xmin + g.offset, 0.0)).x;
  fig.line(x_offset, y_top, x_offset, y_bottom + 250, 3, 1);

  // The chain: the left end, the collapse-line offset, every pile, the footing edge.
  const double xo = origin_x(*state.superstructure);
  std::vector<double> stops = {xmin, xmin + g.offset};
  for (double l : e.positions) stops.push_back(xo + l);
  stops.push_back(xmin + g.row_end);
  for (std::size_t i = 2; i + 1 < stops.size(); ++i) {
    const int x = fig_int(t.map(stops[i], 0.0)).x;
    fig.line(x, y_bottom + 20, x, y_bottom + 250, 0, 1);
  }
  std::vector<double> lengths;
  double sum = 0.0;
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    const int x1 = fig_int(t.map(stops[i], 0.0)).x;
    const int x2 = fig_int(t.map(stops[i + 1], 0.0)).x;
    fig_pile_arrow(fig, x1, y_bottom + 230, x2, y_bottom + 230, 2);
    lengths.push_back(stops[i + 1] - xmin - sum);
    sum += lengths.back();
  }
  place_dimension_texts(fig, lengths, x_left, y_bottom + 230, t.k);
}

}  // namespace

void draw_angle_arc(page_figure& fig, int x, int y, double zeta_deg) {
  const double r = zeta_deg * std::numbers::pi / 180.0;
  fig.arc(x + 90, y, x, y, fig_int(x + std::cos(r) * 90.0), fig_int(y - std::sin(r) * 90.0), 1);
}

void draw_angle_text(page_figure& fig, int x, int y, double zeta_deg) {
  // The angle of the collapse line in a layer: where the piles run through the angle the text moves
  // along its layer's line, and never to another layer's; moved off it, it takes a leader from the
  // middle of the arc.
  const double half = zeta_deg * std::numbers::pi / 360.0;
  fig.mark(level_at(y));
  fig.begin_label({fig_int(x + std::cos(half) * 90.0), fig_int(y - std::sin(half) * 90.0)});
  fig.text(x + 90, y, kFigureText, kFigureText, 0, 2, format("ζ=%4.1f°", zeta_deg));
  fig.end_label();
}

void place_dimension_texts(page_figure& fig, const std::vector<double>& lengths, int start_x, int y,
                           double k) {
  // The right ends of the texts placed so far, per tier.
  auto ends = allocate_record<std::array<std::vector<int>, 4>>(kChainTexts[0]);
  double start = start_x;
  for (double length : lengths) {
    const std::string t = format("%1.3f", length);
    const int x = fig_int(start + length * k / 2.0 - text_length(t) * 15);
    int tier = 4;
    for (int candidate = 1; candidate <= 3; ++candidate) {
      bool clear = true;
      for (int end : (*ends)[static_cast<std::size_t>(candidate - 1)]) clear = clear && end < x;
      if (clear) {
        tier = candidate;
        break;
      }
    }
    (*ends)[static_cast<std::size_t>(tier - 1)].push_back(x + text_length(t) * 30);
    // A nil length (the collapse line at the left end) spans nothing: it keeps to where it is
    // drawn.
    if (length * k >= 1.0) fig.mark(anchor_span({start, 1.0 * y}, {start + length * k, 1.0 * y}));
    fig.text(x, y - 15 - 75 * (tier - 1), kFigureText, kFigureText, 0, 2, t);
    start += length * k;
  }
}

void write_condition_figure(const KuihanReport& state, const SikEccentricity& e, int c) {
  const gaibu& g = state.header;
  const SikCollapse& collapse = state.collapse[static_cast<std::size_t>(c)];
  const double top = g.reference_level;
  // The figure reaches down to its lowest level, and the dimension chain stands below that.
  const double bottom = lowest_level(state, e, top - state.figure_depth());
  auto t = allocate_cleared<LayoutTransform>(kPrintConditionText);
  *t = fitted_transform(*state.superstructure, bottom, 2500.0, 3500.0, 2250.0, 2750.0);

  const std::string name = format("KU_ZIT%02d.PZK", c);
  page_figure fig;
  fig.create(name);
  fig.write(name + (c == 0 ? "  検討条件図[常  時]\n" : "  検討条件図[地震時]\n"));
  fig.size_line(65, Operand::bare);
  fig.state.frame_x2 = 3900;
  fig.state.frame_y2 = 5900;
  fig.state.caption_y = 300;
  fig_title_box(fig, c == 0 ? "（検討条件図）［常　時］" : "（検討条件図）［地震時］", 0);
  draw_outline(fig, *state.superstructure, *t);

  const fig_ipoint head = fig_int(t->map(t->x_min, top));
  const fig_ipoint foot = fig_int(t->map(t->x_min, bottom));
  depth_dimensions(fig, state, e, *t, top);
  if (!collapse.points.empty()) collapse_line(fig, collapse, *t, g.offset);
  piles(fig, state, e, c, *t, top);
  dimension_chain(fig, state, e, *t, head.y, foot.y);
  fig.close();
}
