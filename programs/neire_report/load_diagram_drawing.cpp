#include "load_diagram_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/textfile.h"
#include "numeric/triangle_centroid.h"
#include "report/figure_labels.h"

namespace {

constexpr double kSamePoint = 0.001;

int at(const figure_rows& rows, int i, int k) {
  return rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
}

// The layers' trapezoids; returns the extreme x of the intensity points (the largest, or with
// `leftmost` the smallest).
double outline(page_figure& fig, int i0, int i1, int zero_x, const figure_rows& xs,
               const figure_rows& ys, bool leftmost) {
  double extreme = leftmost ? 99999.0 : -99999.0;
  for (int i = i0; i < i1; ++i) {
    const int xt = at(xs, i, 0), yt = at(ys, i, 0), xb = at(xs, i, 1), yb = at(ys, i, 1);
    for (int x : {xt, xb})
      extreme = leftmost ? std::min<double>(extreme, x) : std::max<double>(extreme, x);
    const bool top_on_zero = std::fabs(xt - zero_x) < kSamePoint;
    const bool bottom_on_zero = std::fabs(xb - zero_x) < kSamePoint;
    if (!top_on_zero) fig_world_line(fig, zero_x, yt, xt, yt, 0);
    if (!bottom_on_zero) fig_world_line(fig, zero_x, yb, xb, yb, 0);
    if (top_on_zero && bottom_on_zero) continue;
    fig_world_line(fig, xt, yt, xb, yb, 0);
    if (!bottom_on_zero) fig_world_line(fig, xt, yt, zero_x, yb, 1);
  }
  return extreme;
}

// A label text of the values: " %8.3lfkN/m\U2 ".
std::string value_text(double v) {
  return format(" %8.3fkN/m\\U2 ", v);
}

std::string level_text(double h) {
  return format(" %+7.3f ", h);
}

}  // namespace

void load_fig_active_outline(page_figure& fig, int i0, int i1, const figure_coords& p) {
  const int zero_x = p.axis_x[0];
  const double extreme = outline(fig, i0, i1, zero_x, p.active_x, p.active_y, false);
  if (i1 <= i0) return;
  fig_caption(fig, (zero_x + extreme) / 2.0 - 600.0, at(p.active_y, i1 - 1, 1) + 150.0,
              "（主働土圧＋残留水圧図）");
}

void load_fig_passive_outline(page_figure& fig, int i0, int i1, const figure_coords& p) {
  const int zero_x = p.axis_x[0];
  const double extreme = outline(fig, i0, i1, zero_x, p.passive_x, p.passive_y, true);
  if (i1 <= i0) return;
  fig_caption(fig, (zero_x + extreme) / 2.0 - 350.0, at(p.passive_y, i1 - 1, 1) + 150.0,
              "（受働土圧図）");
}

void load_fig_block_outline(page_figure& fig, int i0, int i1, const figure_coords& p) {
  outline(fig, i0, i1, p.axis_x[0], p.block_x, p.block_y, false);
}

void load_fig_triangle_numbers(page_figure& fig, int i0, int i1, int zero_x, const figure_rows& xs,
                               const figure_rows& ys) {
  const int h = fig.state.text_h;
  int counter = 1;
  // The number centred on (cx, cy), reading along x.
  const auto number_at = [&](double cx, double cy) {
    const std::string text = format("%d", counter++);
    const int n = static_cast<int>(text.size());
    const fig_ipoint cell = to_page(fig.state, std::trunc(cx) - n * h / 4, std::trunc(cy) + h / 2);
    fig.text(cell.x, cell.y, fig.state.text_w, h, fig_int(fig.state.rot_deg), 2, text);
  };
  // Half the length of the next number.
  const auto half_next = [&] {
    return static_cast<double>(format("%d", counter).size()) * h / 4.0;
  };
  const auto number = [&](const std::array<double, 3>& tx, const std::array<double, 3>& ty) {
    double cx = 0.0;
    double cy = 0.0;
    triangle_centroid(tx, ty, cx, cy);
    number_at(cx, cy);
  };
  for (int i = i0; i < i1; ++i) {
    const double xt = at(xs, i, 0), yt = at(ys, i, 0), xb = at(xs, i, 1), yb = at(ys, i, 1);
    const bool inner = std::fabs(zero_x - xt) >= kSamePoint;
    const bool outer = std::fabs(xb - zero_x) >= kSamePoint;
    // A layer thinner than two lines holds no number clear of its sides and diagonal: the inner
    // triangle's number stands at the layer's foot beyond the axis, the outer one's beyond the
    // outline, both on the layer's middle so that each reads as its layer's.
    if (std::fabs(yb - yt) < 2.0 * h) {
      const double side = (xt + xb) / 2.0 >= zero_x ? 1.0 : -1.0;
      const double mid = (yt + yb) / 2.0;
      const double gap = h / 4.0;
      if (inner) number_at(zero_x - side * (gap + half_next()), mid);
      const double edge = side > 0.0 ? std::max(xt, xb) : std::min(xt, xb);
      if (outer) number_at(edge + side * (gap + half_next()), mid);
      continue;
    }
    if (inner) number({1.0 * zero_x, xt, 1.0 * zero_x}, {yt, yt, yb});
    if (outer) number({xt, xb, 1.0 * zero_x}, {yt, yb, yb});
  }
}

void load_fig_level_labels(page_figure& fig, int a0, int b0, const LayeredPressure& a,
                           const LayeredPressure& b, double label_level, const LoadFigure& f) {
  // Each side's boundary levels top down, merged once each (within 0.001).
  const auto levels_of = [](const LayeredPressure& p, int first) {
    std::vector<double> levels;
    for (int i = first; i < p.layer_count; ++i) {
      const PressureLayer& l = p.layers[static_cast<std::size_t>(i)];
      if (i == first) levels.push_back(l.top.level);
      levels.push_back(l.bottom.level);
    }
    return levels;
  };
  const std::vector<double> la = levels_of(a, a0);
  const std::vector<double> lb = levels_of(b, b0);
  std::vector<double> levels;
  std::size_t i = 0, j = 0;
  while (i < la.size() || j < lb.size()) {
    // Levels within 0.001 of each other are one, whichever side's lies a hair higher.
    const bool same = i < la.size() && j < lb.size() && std::fabs(la[i] - lb[j]) < 0.001;
    if (!same && (j >= lb.size() || (i < la.size() && la[i] > lb[j]))) {
      levels.push_back(la[i++]);
      continue;
    }
    if (same) ++i;
    levels.push_back(lb[j++]);
  }
  for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
    if (levels[k] > label_level && label_level > levels[k + 1]) {
      levels.insert(levels.begin() + static_cast<std::ptrdiff_t>(k) + 1, label_level);
      break;
    }
  }
  fig.state.last_label = {};
  const double x = fig.state.frame_y1 - 460;
  for (double h : levels) {
    const std::string text = level_text(h);
    const double y = load_fig_point(f, 0.0, h).y;
    fig_label_pair(fig, text, text, x, y, x, y, static_cast<int>(text.size()), 0);
  }
}

void load_fig_block_levels(page_figure& fig, int i0, int i1, const figure_coords& p,
                           const LayeredPressure& block) {
  fig.state.last_label = {};
  const auto label = [&](double h, int ax, int ay) {
    const std::string text = level_text(h);
    const int n = static_cast<int>(text.size());
    fig_label_pair(fig, text, text, ax, ay, ax - 90 - 30 * n, ay, n, 1);
  };
  for (int i = i0; i < i1; ++i) {
    label(block.layers[static_cast<std::size_t>(i)].top.level, p.axis_x[0], at(p.block_y, i, 0));
  }
  if (i1 > i0) {
    label(block.layers[static_cast<std::size_t>(i1 - 1)].bottom.level, p.axis_x[1],
          at(p.block_y, i1 - 1, 1));
  }
}

void load_fig_block_values(page_figure& fig, int i0, int i1, const figure_coords& p,
                           const LayeredPressure& block) {
  if (i1 <= i0) return;
  fig.state.last_label = {};
  const auto point = [&](int i, int k) {
    return fig_point{1.0 * at(p.block_x, i, k), 1.0 * at(p.block_y, i, k)};
  };
  const auto label = [&](double v1, double v2, fig_point anchor) {
    const std::string text1 = value_text(v1);
    const int n = static_cast<int>(text1.size()) - 2;  // the superscript mark takes no place
    fig_label_pair(fig, text1, value_text(v2), anchor.x, anchor.y, 3800.0 - 30 * n, anchor.y, n, 0);
  };
  double prev = block.layers[static_cast<std::size_t>(i0)].top.intensity;
  fig_point prev_point = point(i0, 0);
  for (int i = i0; i < i1; ++i) {
    const PressureLayer& l = block.layers[static_cast<std::size_t>(i)];
    const double cur = l.top.intensity;
    label(prev, cur, prev < cur ? point(i, 0) : prev_point);
    prev = l.bottom.intensity;
    prev_point = point(i, 1);
  }
  label(prev, prev, prev_point);
}
