/*
 * Draws the superstructure outline with its piles as two kinds of plan figure: one with the piles'
 * distances from the origin, one with the resultant force of a case. A LayoutTransform fitted to
 * the outline's extent carries world coordinates to figure units, shared by the outline and what
 * is drawn on it. start_figure opens the figure, writes its height and draws the outline; the two
 * write functions then measure their dimensions from origin_x along the outline's lowest level and
 * close the figure.
 */
#include "layout_figures.h"

#include <algorithm>
#include <cmath>

#include "common/allocate.h"
#include "common/frame.h"
#include "report/page_data.h"

namespace {

// At 40 high and 8 above its arrow, a text reaches 48 up, so it stays clear of the arrow 50 units
// higher in the row before.
constexpr int kDimensionText = 40;

// The common start: the transform, the file with its name and height lines (with room for what
// the figure draws `below` the outline), the outline.
std::unique_ptr<LayoutTransform> start_figure(page_figure& fig, const std::string& name,
                                              const std::string& first_line,
                                              const SikSuperstructure& s, int below) {
  // The transform comes first because the height line depends on its scale. The caller receives it
  // to place dimensions on that scale, and must close the figure left open here.
  auto t = allocate_cleared<LayoutTransform>(kPrintConditionText);
  *t = layout_transform(s);
  fig.create(name);
  fig.write(first_line + "\n");
  fig.size_line(t->page_lines(below), Operand::padded);
  draw_outline(fig, s, *t);
  return t;
}

// The arrow pointing at the origin, its leader and "原 点".
void origin_mark(page_figure& fig, fig_ipoint o) {
  fig_pile_arrow(fig, o.x - 120, o.y - 90, o.x, o.y, 1);
  fig.line(o.x - 120, o.y - 90, o.x - 330, o.y - 90, 0, 1);
  fig.text(o.x - 300, o.y - 102, kFigureText, kFigureText, 0, 2, "原 点", Operand::bare);
}

}  // namespace

fig_point LayoutTransform::map(double x, double y) const {
  // The scale is negative for y because world y grows upward and figure y downward: with k = 400,
  // yc = 1.75 and fig_y = 600, y = 3.0 lands on 600 − 500 = 100.
  return fig_xform_xy(x, y, xc, yc, 1.0, 0.0, k, -k, fig_x, fig_y);
}

int LayoutTransform::page_lines(int below) const {
  // Adding 99 before the division rounds a part line up: a bottom at 1100 with 630 below it gives
  // 1829 / 100 = 18 lines, more than the (1000 + 600) / 100 = 16 of the other term.
  const int bottom = fig_int(map(x_min, y_min).y) + below;
  return std::max((fig_int((y_max - y_min) * k) + 600) / 100, (bottom + 99) / 100);
}

LayoutTransform fitted_transform(const SikSuperstructure& s, std::optional<double> bottom,
                                 double width, double height, double fig_x, double fig_y) {
  LayoutTransform t;
  for (const auto& p : s.points) {
    t.x_max = std::max(t.x_max, p[0]);
    t.x_min = std::min(t.x_min, p[0]);
    t.y_max = std::max(t.y_max, p[1]);
    t.y_min = std::min(t.y_min, p[1]);
  }
  // A given bottom replaces y_min for the scale and centre only; t.y_min keeps the outline's own
  // lowest point.
  const double low = bottom.value_or(t.y_min);
  const double dx = std::fabs(t.x_max - t.x_min);
  const double dy = std::fabs(t.y_max - low);
  // Without points the extremes keep their starting values and dx and dy are large, not zero, so
  // emptiness needs its own test. A zero extent would be a divisor below.
  if (s.points.empty() || dx == 0.0 || dy == 0.0) {
    fatal("(ERROR)-KUIHAN.SIK の上部工構成座標に幅または高さがなく、杭配置図が描けません.");
  }
  // The smaller ratio keeps both directions inside the box: 10 m × 2.5 m in 2500 × 1000 gives
  // min(250, 400) = 250.
  t.k = std::min(width / dx, height / dy);
  t.xc = (t.x_max + t.x_min) / 2.0;
  t.yc = (t.y_max + low) / 2.0;
  t.fig_x = fig_x;
  t.fig_y = fig_y;
  return t;
}

LayoutTransform layout_transform(const SikSuperstructure& s) {
  return fitted_transform(s, std::nullopt, 2500.0, 1000.0, 1850.0, 600.0);
}

void draw_outline(page_figure& fig, const SikSuperstructure& s, const LayoutTransform& t) {
  for (const SikBlock& b : s.blocks) {
    std::vector<fig_point> vertices;
    // Vertices are zero-based indexes into s.points and must lie within it.
    for (int v : b.vertices) {
      const auto& p = s.points[static_cast<std::size_t>(v)];
      vertices.push_back(t.map(p[0], p[1]));
    }
    fig_closed_outline(fig, vertices);
  }
}

double origin_x(const SikSuperstructure& s) {
  // extra must not be empty, and its last entry is an index, not a coordinate: {2, 0} takes the x
  // of points[0].
  return s.points[static_cast<std::size_t>(s.extra.back())][0];
}

void write_pile_layout_figure(const SikSuperstructure& s, const SikPileConstants& specs) {
  page_figure fig;
  // The rows of the piles' distances, 50 apart under the outline.
  const auto t = start_figure(fig, "KUITEI.PZK", "KUITEI.PZK  杭の定型図面", s,
                              50 * static_cast<int>(specs.piles.size()) + 30);
  const double xo = origin_x(s);
  const fig_ipoint o = fig_int(t->map(xo, t->y_min));
  origin_mark(fig, o);
  std::vector<fig_ipoint> rows;
  int y_last = o.y;
  for (std::size_t i = 0; i < specs.piles.size(); ++i) {
    const double l = specs.piles[i].from_reference;
    const fig_ipoint p = fig_int(t->map(xo + l, t->y_min));
    rows.push_back(p);
    // A row per pile keeps arrows that share the origin from overlapping. The vertical lines wait
    // until after the loop because they reach down to the final y_last.
    y_last = o.y + 50 * (static_cast<int>(i) + 1);
    fig_pile_arrow(fig, o.x, y_last, p.x, y_last, 2);
    const std::string text = format("%6.3f", l);
    const int len = static_cast<int>(text.size());
    fig.text(fig_int((o.x + p.x) / 2.0 - len * 10), y_last - 8, kDimensionText, kDimensionText, 0,
             2, text, Operand::bare);
  }
  fig.line(o.x, o.y, o.x, y_last, 0, 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const fig_ipoint& p = rows[i];
    fig.line(p.x, p.y - 25, p.x, y_last, 3, 2);
    fig.text(p.x - 60, p.y - 25, kFigureText, kFigureText, 0, 2,
             format("P%d", static_cast<int>(i) + 1), Operand::bare);
  }
  fig.close();
}

void write_pile_arrangement_figure(TextWriter& out, const SikSuperstructure& s,
                                   const SikEccentricity& e, int c) {
  const std::string name = format("KU_KGR%02d.PZK", c);
  figure_line(out, kSamePage, name);
  const double h = e.values[4];
  const double x = e.values[5];
  const double g = e.values[0];

  page_figure fig;
  // The dimensions x and g, 90 and 180 under the outline with their texts over them.
  const auto t = start_figure(fig, name, name, s, 220);
  const double xo = origin_x(s);
  const fig_ipoint o = fig_int(t->map(xo, t->y_min));
  int y_g = 0;
  const double dimensions[2] = {x, g};
  const char* const labels[2] = {"x=%6.3f", "g=%6.3f"};
  for (int d = 0; d < 2; ++d) {
    const int y = o.y + fig_int(60 * 1.5 * (d + 1)) + 10;
    const int end = fig_int(t->map(xo + dimensions[d], t->y_min)).x;
    const int span = std::abs(end - o.x);
    if (span > 150) {
      fig_pile_arrow(fig, o.x, y, end, y, 2);
    } else {
      fig.line(o.x, y, end, y, 0, 2);
    }
    const std::string text = format(labels[d], dimensions[d]);
    const int len = static_cast<int>(text.size());
    // A text wider than its span overhangs both ends equally: the 8 characters of "x= 0.300" take
    // 240 units over a span of 120 and start 60 before its left end.
    fig.text(std::min(o.x, end) + (span - len * 30) / 2, y - 12, kFigureText, kFigureText, 0, 2,
             text, Operand::bare);
    fig.line(end, o.y + 10, end, y + 18, 0, 2);
    y_g = y;
  }
  fig.line(o.x, o.y + 10, o.x, y_g + 18, 0, 2);
  for (std::size_t i = 0; i < e.positions.size(); ++i) {
    const int px = fig_int(t->map(xo + e.positions[i], t->y_min)).x;
    fig.line(px, o.y - 25, px, o.y + 250, 3, 2);
    fig.text(px - 60, o.y - 25, kFigureText, kFigureText, 0, 2,
             format("P%d", static_cast<int>(i) + 1), Operand::bare);
  }
  origin_mark(fig, o);

  const fig_ipoint r = fig_int(t->map(xo + x, t->y_min));
  // Only the sign of H counts here, so the arrow's slope does not show the ratio of V to H.
  const int far = h >= 0.0 ? o.x + fig_int((t->x_max - xo) * t->k) : o.x;
  const fig_ipoint f = {(r.x + far) / 2, o.y - fig_int((t->y_max - t->y_min) * t->k)};
  fig_pile_arrow(fig, f.x, f.y, r.x, r.y, 1);
  fig_pile_arrow(fig, f.x, f.y, f.x, r.y, 1);
  fig_pile_arrow(fig, f.x, f.y, r.x, f.y, 1);
  // V stands on the outer side of its vertical arrow, away from the resultant.
  fig.text(h >= 0.0 ? f.x : f.x - 60, (f.y + r.y) / 2 + 30, kFigureText, kFigureText, 0, 2, "V",
           Operand::bare);
  fig.text((f.x + r.x) / 2 - 30, f.y - 12, kFigureText, kFigureText, 0, 2, "H", Operand::bare);
  fig.close();
}
