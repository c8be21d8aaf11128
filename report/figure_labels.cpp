/*
 * Places a value label beside its anchor and draws its texts, underline and leader. fig_label_pair
 * picks a starting point, fig_label_place may raise it and records the result in the figure state,
 * and the drawing then uses the returned point. Each placement is compared with the one recorded
 * before it, so the order of labels decides where they land. Lengths along x come from text_h,
 * those along y from text_w.
 */
#include "figure_labels.h"

#include <algorithm>

static void label_text(page_figure& fig, double x, double y, const std::string& text) {
  fig_world_text(fig, x, y, fig.state.text_w, fig.state.text_h, text);
}

// Where the leader leaves the anchor: half a character beside it.
static fig_point leader_start(const figure_state& s, double ax, double ay, int side) {
  const double h = s.text_h / 2.0;
  return side == 0 ? fig_point{ax + h, ay} : fig_point{ax - h, ay};
}

fig_anchor fig_level_anchor(const figure_state& state, double y) {
  const fig_ipoint a = to_page(state, 0.0, y);
  const fig_ipoint b = to_page(state, 1000.0, y);
  return anchor_level({static_cast<double>(a.x), static_cast<double>(a.y)},
                      {static_cast<double>(b.x), static_cast<double>(b.y)});
}

int fig_label_pair(page_figure& fig, const std::string& text1, const std::string& text2, double ax,
                   double ay, double px, double py, int n, int side) {
  const double c = fig.state.text_h;
  const double c_across = fig.state.text_w;
  double x = px;
  double y = py;
  // An exact match means no separate position: with text_h 2 and n 6 the text starts 3 right of
  // the anchor, or starts 9 left and so ends 3 left of it.
  if (px == ax && py == ay) {
    x = side == 0 ? ax + 1.5 * c : ax - 1.5 * c - n * c / 2.0;
    y = ay;
  }
  // Equal texts are written once, and the label then claims no room above its line.
  const int two = text1 != text2 ? 1 : 0;
  const fig_point at = fig_label_place(fig.state, x, y, n, two);
  const fig_point lead = leader_start(fig.state, ax, ay, side);
  fig.mark(fig_level_anchor(fig.state, ay));
  fig.begin_label(to_page(fig.state, lead.x, lead.y));
  label_text(fig, at.x, at.y - 0.25 * c_across, text1);
  fig_label_leader(fig, ax, ay, at.x, at.y, n, side);
  if (two == 1) label_text(fig, at.x, at.y + 0.25 * c_across + c_across, text2);
  fig.end_label();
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
  // With text_w 2 the lift is 3: over a last top at 10, a label at 12 would reach down to 9, so it
  // moves to 13 and its bottom rests on that top.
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
  const fig_point lead_a = leader_start(fig.state, ax, ay, side);
  // Stops half a character short of the text, so a raised label gets a slanted leader and still a
  // level joint.
  const fig_point lead_b = side == 0 ? fig_point{X - h, Y} : fig_point{X + w + h, Y};
  const fig_ipoint u1 = to_page(fig.state, under_a.x, under_a.y);
  const fig_ipoint u2 = to_page(fig.state, under_b.x, under_b.y);
  fig.underline(u1.x, u1.y, u2.x, u2.y, 2);
  fig_world_line(fig, lead_a.x, lead_a.y, lead_b.x, lead_b.y, 0);
  fig_world_line(fig, lead_b.x, lead_b.y, under_a.x, under_a.y, 0);
  return 0;
}
