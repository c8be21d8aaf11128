#include "figure_labels.h"

#include <algorithm>

static void label_text(page_figure& fig, double x, double y, const std::string& text) {
  fig_world_text(fig, x, y, fig.state.text_w, fig.state.text_h, text);
}

// The label at `at` moved, texts and underline together, by the least offset that keeps its texts
// inside the frame and clear of every earlier text; the last label's box moves with it.
static fig_point clear_label(page_figure& fig, const fig_point& at, const std::string& text1,
                             const std::string& text2, int two) {
  figure_state& s = fig.state;
  const auto box_of = [&](double y, const std::string& text) {
    const fig_ipoint p = to_page(s, at.x, y);
    return text_extent(p.x, p.y, s.text_w, s.text_h, fig_int(s.rot_deg), text);
  };
  page_box box = box_of(at.y - 0.25 * s.text_w, text1);
  if (two == 1) {
    const page_box second = box_of(at.y + 1.25 * s.text_w, text2);
    box = {std::min(box.x_lo, second.x_lo), std::min(box.y_lo, second.y_lo),
           std::max(box.x_hi, second.x_hi), std::max(box.y_hi, second.y_hi)};
  }
  const fig_ipoint e = fig.clearing_offset(box);
  // The page offset back in drawing coordinates: the inverse of the state's rotation.
  const double dx = e.x * s.rot_cos - e.y * s.rot_sin;
  const double dy = e.x * s.rot_sin + e.y * s.rot_cos;
  s.last_label = {s.last_label.x_lo + dx, s.last_label.x_hi + dx, s.last_label.y_hi + dy,
                  s.last_label.y_lo + dy};
  return {at.x + dx, at.y + dy};
}

int fig_label_pair(page_figure& fig, const std::string& text1, const std::string& text2, double ax,
                   double ay, double px, double py, int n, int side) {
  const double c = fig.state.text_h;
  const double c_across = fig.state.text_w;
  double x = px;
  double y = py;
  if (px == ax && py == ay) {
    x = side == 0 ? ax + 1.5 * c : ax - 1.5 * c - n * c / 2.0;
    y = ay;
  }
  const int two = text1 != text2 ? 1 : 0;
  const fig_point at =
      clear_label(fig, fig_label_place(fig.state, x, y, n, two), text1, text2, two);
  label_text(fig, at.x, at.y - 0.25 * c_across, text1);
  fig_label_leader(fig, ax, ay, at.x, at.y, n, side);
  if (two == 1) label_text(fig, at.x, at.y + 0.25 * c_across + c_across, text2);
  return 0;
}

fig_point fig_label_place(figure_state& state, double x, double y, int n, int two) {
  const double c = state.text_h;
  const double c_across = state.text_w;
  const double w = n * c / 2.0;
  const double lift = 1.5 * c_across;
  const double y1 = y - lift;
  const double y0 = two == 1 ? y + lift : y;
  const label_box& last = state.last_label;
  auto within_x = [&](double cx) { return last.x_lo <= cx && cx <= last.x_hi; };
  const bool touches = (within_x(x) || within_x(x + w)) && (y0 <= last.y_hi || y1 <= last.y_hi);
  const fig_point at{x, touches ? last.y_hi + lift : y};
  state.last_label = {at.x, at.x + w, two == 1 ? at.y + lift : at.y, at.y - lift};
  return at;
}

int fig_label_leader(page_figure& fig, double ax, double ay, double X, double Y, int n, int side) {
  const double c = fig.state.text_h;
  const double h = c / 2.0;
  const double w = n * c / 2.0;
  const fig_point under_a = side == 0 ? fig_point{X, Y} : fig_point{X + w, Y};
  const fig_point under_b = side == 0 ? fig_point{X + w, Y} : fig_point{X, Y};
  const fig_point lead_a = side == 0 ? fig_point{ax + h, ay} : fig_point{ax - h, ay};
  const fig_point lead_b = side == 0 ? fig_point{X - h, Y} : fig_point{X + w + h, Y};
  fig_world_line(fig, under_a.x, under_a.y, under_b.x, under_b.y, 0);
  fig_world_line(fig, lead_a.x, lead_a.y, lead_b.x, lead_b.y, 0);
  fig_world_line(fig, lead_b.x, lead_b.y, under_a.x, under_a.y, 0);
  return 0;
}
