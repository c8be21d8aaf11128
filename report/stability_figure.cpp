#include "stability_figure.h"

#include <cmath>
#include <optional>

#include "figure_anchor.h"
#include "figure_labels.h"
#include "strip_number.h"

namespace {

constexpr int kCell = 60;
constexpr int kLetterCell = 70;
constexpr int kArrowCell = 50;
// Texts of neighbouring water levels keep this much apart across their reading line.
constexpr double kApart = 6.0;
// Figure units per kN/m of an external force.
constexpr double kForceScale = 10.0;

int byte_length(const std::string& text) {
  return static_cast<int>(text.size());
}

fig_point page_point(const figure_state& state, fig_point p) {
  const fig_ipoint q = to_page(state, p.x, p.y);
  return {static_cast<double>(q.x), static_cast<double>(q.y)};
}

void arrow_text(page_figure& fig, double x, double y, const std::string& text) {
  fig_world_text(fig, x, y, kArrowCell, kArrowCell, text);
}

// An arrow's name and value: one label of the point beside which they stand (a vertical arrow's
// head, a horizontal one's point of action).
void begin_arrow_label(page_figure& fig, fig_ipoint at) {
  fig.mark(anchor_point({static_cast<double>(at.x), static_cast<double>(at.y)}));
  fig.begin_label(at);
}

}  // namespace

void set_page_rotation(figure_state& state, int degrees) {
  set_rotation(state, degrees);
  state.page_x0 = 0.0;
  state.page_y0 = degrees == 90 ? 5900.0 : 0.0;
}

void fig_water_symbol(page_figure& fig, double x, double y) {
  fig_world_line(fig, x, y, x - 25, y - 50, 0);
  fig_world_line(fig, x - 25, y - 50, x + 25, y - 50, 0);
  fig_world_line(fig, x + 25, y - 50, x, y, 0);
  fig_world_line(fig, x - 75, y + 10, x + 75, y + 10, 0);
  fig_world_line(fig, x - 50, y + 20, x + 50, y + 20, 0);
  fig_world_line(fig, x - 25, y + 30, x + 25, y + 30, 0);
}

namespace {

// Whether a text spanning rows lo..hi (drawing y) stands nearer another of the levels than its
// own level y: by its edge, and where the edges tie, by its centre, as a reader takes it.
bool nearer_another(double lo, double hi, double y, const std::vector<double>& levels) {
  const auto edge = [&](double l) { return l < lo ? lo - l : l > hi ? l - hi : 0.0; };
  const auto centre = [&](double l) { return std::fabs(l - (lo + hi) / 2.0); };
  return std::any_of(levels.begin(), levels.end(), [&](double l) {
    if (std::fabs(l - y) <= 1e-6) return false;
    return edge(l) < edge(y) - 1.0 || (edge(l) <= edge(y) + 1.0 && centre(l) < centre(y) - 1.0);
  });
}

// Rows (drawing y, top and bottom) that the texts of the water levels placed before take.
using Rows = std::vector<std::array<double, 2>>;

// The text stands a quarter cell above its line, or as far below it where another level would
// stand nearer it above; where levels crowd it on both sides it straddles its own line, which then
// breaks under it. Of these it takes the first clear of the rows other water levels' texts took
// (two levels may be one); where none is, the first that keeps to its level. Returns its baseline.
double water_text_baseline(double y, const std::vector<double>& levels, Rows& taken) {
  const auto free = [&](double b) {
    return std::none_of(taken.begin(), taken.end(), [&](const std::array<double, 2>& r) {
      return b - kCell < r[1] + kApart && b > r[0] - kApart;
    });
  };
  const double candidates[] = {y - 0.25 * kCell, y + 1.25 * kCell, y + 0.5 * kCell};
  std::optional<double> baseline;
  for (bool clear : {true, false}) {
    for (double b : candidates) {
      if (baseline || (clear && !free(b)) || nearer_another(b - kCell, b, y, levels)) continue;
      baseline = b;
    }
  }
  taken.push_back({baseline.value_or(candidates[0]) - kCell, baseline.value_or(candidates[0])});
  return taken.back()[1];
}

void draw_water_level_mark(page_figure& fig, const LevelMark& m, const char* label,
                           double baseline) {
  const std::string text = format("%s %+1.3lf", label, m.level);
  const double x = m.inner.x + 2 * kCell;
  const double y = m.inner.y;
  const double text_x = x + 1.5 * kCell;
  if (baseline - kCell < y && y < baseline) {
    // Across its line: the line breaks under it.
    const double gap = 0.25 * kCell;
    const double text_end = text_x + byte_length(text) * kCell / 2.0;
    if (text_end + gap < m.outer.x) fig_world_line(fig, m.outer.x, m.outer.y, text_end + gap, y, 0);
    fig_world_line(fig, text_x - gap, y, m.inner.x, m.inner.y, 0);
  } else {
    fig_world_line(fig, m.outer.x, m.outer.y, m.inner.x, m.inner.y, 0);
  }
  fig_water_symbol(fig, x, y);
  fig.mark(fig_level_anchor(fig.state, y));
  fig_world_text(fig, text_x, baseline, kCell, kCell, text);
}

}  // namespace

void fig_water_level_mark(page_figure& fig, const LevelMark& m, const char* label,
                          const std::vector<double>& levels) {
  Rows taken;
  draw_water_level_mark(fig, m, label, water_text_baseline(m.inner.y, levels, taken));
}

void fig_water_level_marks(page_figure& fig, const StabilityLayout& layout,
                           const std::vector<double>& levels) {
  const std::array<const LevelMark*, 3> marks{&layout.hwl, &layout.lwl, &layout.rwl};
  // Placed down the levels, so that each keeps the row above its line where it can; drawn in the
  // order H.W.L., L.W.L., R.W.L.
  std::array<std::size_t, 3> order{0, 1, 2};
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return marks[a]->inner.y < marks[b]->inner.y;
  });
  Rows taken;
  std::array<double, 3> baseline{};
  for (std::size_t k : order) baseline[k] = water_text_baseline(marks[k]->inner.y, levels, taken);
  const char* const labels[] = {"H.W.L.", "L.W.L.", "R.W.L."};
  for (std::size_t k = 0; k < 3; ++k) draw_water_level_mark(fig, *marks[k], labels[k], baseline[k]);
}

void fig_check_point_label(page_figure& fig, const StabilityLayout& layout,
                           const std::vector<double>& levels) {
  const LevelMark& m = layout.check;
  const std::string text = format(" 検討点 %+1.3lf      ", m.level);
  // A water-level mark reaches from its text, a cell above its line, to its symbol's bars half a
  // cell below: a label row within that reach takes the nearest free row above or below the mark,
  // its leader drawn back to the check level.
  const std::array<double, 3> marks{layout.hwl.inner.y, layout.lwl.inner.y, layout.rwl.inner.y};
  const double above = 1.5 * kCell;
  const double below = 2.0 * kCell;
  const auto free = [&](double row) {
    return std::none_of(marks.begin(), marks.end(),
                        [&](double y) { return row > y - above && row < y + below; });
  };
  // Of the free rows, the nearest where the text (a quarter cell above the row) stays nearer the
  // check level than any other level the figure labels, where there is one: on its level's row,
  // or with the text under the level where another lies just above it, or past a water level's
  // mark.
  std::vector<double> others(marks.begin(), marks.end());
  others.insert(others.end(), levels.begin(), levels.end());
  const auto keeps_to_level = [&](double r) {
    return !nearer_another(r - 1.25 * kCell, r - 0.25 * kCell, m.outer.y, others);
  };
  std::vector<double> rows{m.outer.y};  // the nearest first
  for (double y : marks) {
    rows.push_back(y - above);
    rows.push_back(y + below);
  }
  rows.push_back(m.outer.y + above);
  // Where none keeps to it, its own row if free, else the nearest free one.
  const auto nearest = [&](bool keep) {
    std::optional<double> best;
    for (double r : rows) {
      if (free(r) && (!keep || keeps_to_level(r)) &&
          (!best || std::fabs(r - m.outer.y) < std::fabs(*best - m.outer.y)))
        best = r;
    }
    return best;
  };
  const double row =
      nearest(true).value_or(free(m.outer.y) ? m.outer.y : nearest(false).value_or(m.outer.y));
  fig_label_pair(fig, text, text, m.outer.x, m.outer.y, layout.left_x, row, byte_length(text), 1);
}

void fig_block_outline(page_figure& fig, const StabilityLayout& layout) {
  for (const auto& outline : layout.outlines) fig_closed_outline(fig, outline);
}

void fig_block_letters(page_figure& fig, const StabilityLayout& layout) {
  for (std::size_t i = 0; i < layout.block_labels.size(); ++i) {
    const fig_point& p = layout.block_labels[i];
    if (i < layout.outlines.size()) {
      std::vector<fig_point> outline;
      for (const fig_point& v : layout.outlines[i]) outline.push_back(page_point(fig.state, v));
      fig.mark(anchor_region(outline));
    }
    fig_world_text(fig, p.x - 17.5, p.y + 35, kLetterCell, kLetterCell,
                   std::string(1, static_cast<char>('A' + i % 26)));
  }
}

void fig_division_lines(page_figure& fig, const StabilityLayout& layout) {
  for (const auto& line : layout.division_lines) {
    fig_world_line(fig, line[0].x, line[0].y, line[1].x, line[1].y, 2);
  }
}

std::vector<std::size_t> fig_element_numbers(page_figure& fig, const StabilityLayout& layout) {
  std::vector<std::size_t> thin;
  for (std::size_t i = 0; i < layout.element_points.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    const fig_point& p = layout.element_points[i];
    const fig_point at{p.x - byte_length(number) * kCell / 4.0, p.y + 30};
    if (i < layout.element_regions.size() && !layout.element_regions[i].empty()) {
      if (!fig_strip_number_inside(fig, layout.element_regions[i], at, number)) thin.push_back(i);
    } else {
      fig.mark(anchor_point(page_point(fig.state, p)));
      fig_world_text(fig, at.x, at.y, kCell, kCell, number);
    }
  }
  return thin;
}

void fig_thin_element_numbers(page_figure& fig, const StabilityLayout& layout,
                              const std::vector<std::size_t>& thin) {
  // The structure's underside borders nothing: a rectangle too thin for its number there takes it
  // below, past its bottom side (its first corner to the second), where nothing beside it keeps to
  // it.
  double underside = -1e300;
  for (const auto& outline : layout.outlines)
    for (const fig_point& v : outline) underside = std::max(underside, v.y);
  std::vector<std::vector<fig_point>> regions = layout.outlines;
  for (const auto& r : layout.element_regions)
    if (!r.empty()) regions.push_back(r);
  led_numbers led;
  for (const std::size_t i : thin) {
    const std::string number = std::to_string(i + 1);
    const fig_point& p = layout.element_points[i];
    const std::vector<fig_point>& r = layout.element_regions[i];
    const bool on_underside = std::fabs(r[0].y - underside) < 0.5;
    fig_strip_number_beside(fig, r, {p.x - byte_length(number) * kCell / 4.0, p.y + 30}, number,
                            regions, led,
                            on_underside ? std::optional<std::size_t>(0) : std::nullopt);
  }
}

void fig_centred_text(page_figure& fig, double x, double y, int size, const std::string& text) {
  fig_world_text(fig, x - size * byte_length(text) / 4.0, y, size, size, text);
}

void fig_heavy_line(page_figure& fig, double x1, double y1, double x2, double y2) {
  const fig_ipoint a = to_page(fig.state, x1, y1);
  const fig_ipoint b = to_page(fig.state, x2, y2);
  fig.line(a.x, a.y, b.x, b.y, 0, 5);
}

bool force_takes_part(const GaiForce& force, bool whole) {
  return whole || force.arm_y >= 0.00001;
}

void fig_force_arrows(page_figure& fig, const std::vector<GaiForce>& forces,
                      const std::vector<fig_point>& at, bool whole) {
  for (std::size_t k = 0; k < forces.size() && k < at.size(); ++k) {
    const GaiForce& f = forces[k];
    if (!force_takes_part(f, whole)) continue;
    const double x = at[k].x;
    const double y = at[k].y;
    const int name_len = byte_length(f.name);
    if (f.v != 0.0) {
      const double tip = y + kForceScale * f.v;
      const fig_ipoint a = to_page(fig.state, x, y);
      const fig_ipoint b = to_page(fig.state, x, tip);
      fig.arrow(a.x, a.y, b.x, b.y, 30, 20, 1);
      const std::string value = format("%1.3lf kN/m", f.v);
      const double name_y = f.v >= 0.0 ? tip + 50 : tip - 75;
      const double value_y = f.v >= 0.0 ? tip + 100 : tip - 25;
      begin_arrow_label(fig, b);
      arrow_text(fig, x - name_len * kArrowCell / 4.0, name_y, f.name);
      arrow_text(fig, x - byte_length(value) * kArrowCell / 4.0, value_y, value);
      fig.end_label();
    }
    if (f.h != 0.0) {
      const fig_ipoint a = to_page(fig.state, x, y);
      const fig_ipoint b = to_page(fig.state, x - kForceScale * f.h, y);
      fig.arrow(a.x, a.y, b.x, b.y, 30, 20, 1);
      const std::string value = format("%1.3lf kN/m", f.h);
      // Texts end 25 units before the point of action for a push, begin at it for a pull.
      const auto start = [&](int len) { return f.h >= 0.0 ? x - 25 - len * kArrowCell / 2.0 : x; };
      begin_arrow_label(fig, a);
      arrow_text(fig, start(name_len), y - 75, f.name);
      arrow_text(fig, start(byte_length(value)), y - 25, value);
      fig.end_label();
    }
  }
}
