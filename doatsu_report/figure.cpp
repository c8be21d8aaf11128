/*
 * Turns drawings into text records, a letter-coded line for each line, rectangle, text, arrow or
 * arc, sent to the output that create names. World coordinates pass through to_page, which turns
 * and shifts them with the values set_rotation stored, and through fig_int, which makes them
 * integers; the page_figure methods then print what they are given. The title box, diagram frame,
 * pile arrow and ground symbol take page units and bypass to_page.
 */
#include "figure.h"

#include <cmath>
#include <numbers>

// Stores the angle with its cosine and sine, which to_page reads; changing rot_deg alone would
// turn the text but not the points.
void set_rotation(figure_state& state, double deg) {
  state.rot_deg = deg;
  const double quarters = deg / 90.0;
  // Whole quarter turns take exact table values, since std::cos of 90 degrees is not quite 0 and
  // would tilt straight lines. The bound also keeps infinity out of the cast below.
  if (quarters == std::round(quarters) && std::fabs(quarters) < 1e9) {
    static constexpr double kCos[] = {1.0, 0.0, -1.0, 0.0};
    static constexpr double kSin[] = {0.0, 1.0, 0.0, -1.0};
    // Adding 4 brings negative turns into 0 to 3: -90 gives -1, then 3, so cosine 0 and sine -1.
    const int q = static_cast<int>(std::fmod(std::fmod(quarters, 4.0) + 4.0, 4.0));
    state.rot_cos = kCos[q];
    state.rot_sin = kSin[q];
    return;
  }
  const double rad = deg * std::numbers::pi / 180.0;
  state.rot_cos = std::cos(rad);
  state.rot_sin = std::sin(rad);
}

fig_point fig_xform(double x, double y, double x0, double y0, double c, double s, double k,
                    double X0, double Y0) {
  return fig_xform_xy(x, y, x0, y0, c, s, k, k, X0, Y0);
}

// Moves (x0, y0) to the origin, rotates, scales each rotated axis, then shifts to (X0, Y0). With c
// = 0 and s = 1 the offset (1, 0) becomes (0, -1) before scaling.
fig_point fig_xform_xy(double x, double y, double x0, double y0, double c, double s, double kx,
                       double ky, double X0, double Y0) {
  const double dx = x - x0;
  const double dy = y - y0;
  return {(dx * c + dy * s) * kx + X0, (dy * c - dx * s) * ky + Y0};
}

// Truncates toward zero, but first snaps values within 1e-7 of an integer, so 2.99999999 gives 3
// while 2.9 gives 2. NaN gives 0, and limiting before the cast keeps huge or infinite values from
// overflowing int.
int fig_int(double value) {
  if (std::isnan(value)) return 0;
  const double nearest = std::round(value);
  const double v = std::fabs(value - nearest) < 1e-7 ? nearest : std::trunc(value);
  if (v >= kFigureLimit) return kFigureLimit;
  if (v <= -kFigureLimit) return -kFigureLimit;
  return static_cast<int>(v);
}

fig_ipoint to_page(const figure_state& state, double x, double y) {
  const fig_point p =
      fig_xform(x, y, 0.0, 0.0, state.rot_cos, state.rot_sin, 1.0, state.page_x0, state.page_y0);
  return {fig_int(p.x), fig_int(p.y)};
}

void page_figure::create(const std::string& name) {
  out_.create_or_fatal(name);
}

void page_figure::line(int x1, int y1, int x2, int y2, int type, int pen) {
  out_.printf("L %4d %4d %4d %4d %d %d\n", x1, y1, x2, y2, type, pen);
}

void page_figure::rect(int x1, int y1, int x2, int y2, int type, int pen) {
  out_.printf("Q %4d %4d %4d %4d %d %d\n", x1, y1, x2, y2, type, pen);
}

// Writes two lines, the K record and then the text itself. The form changes only the blanks before
// the angle: 90 is printed in four columns, in five, or bare.
void page_figure::text(int x, int y, int w, int h, int angle, int pen, const std::string& text,
                       Operand angle_form) {
  if (angle_form == Operand::padded) {
    out_.printf("K %4d %4d %4d %4d %4d %d\n", x, y, w, h, angle, pen);
  } else if (angle_form == Operand::wide) {
    out_.printf("K %4d %4d %4d %4d %5d %d\n", x, y, w, h, angle, pen);
  } else {
    out_.printf("K %4d %4d %4d %4d %d %d\n", x, y, w, h, angle, pen);
  }
  out_.printf("%s\n", text.c_str());
}

void page_figure::arrow(int x1, int y1, int x2, int y2, int head_l, int head_b, int heads,
                        Operand head_form) {
  if (head_form == Operand::padded) {
    out_.printf("Y %4d %4d %4d %4d %4d %4d %d\n", x1, y1, x2, y2, head_l, head_b, heads);
  } else {
    out_.printf("Y %4d %4d %4d %4d %d %d %d\n", x1, y1, x2, y2, head_l, head_b, heads);
  }
}

void page_figure::arc(int x1, int y1, int xc, int yc, int x3, int y3, int pen) {
  out_.printf("P %4d %4d %4d %4d %4d %4d %d\n", x1, y1, xc, yc, x3, y3, pen);
}

void page_figure::comment(const std::string& text) {
  out_.printf("#%s\n", text.c_str());
}

// With vertical 0 the caption is ruled off by a horizontal line at caption_y, otherwise by a
// vertical line at caption_x with the text turned 90 degrees.
int fig_title_box(page_figure& fig, const std::string& caption, int vertical) {
  const figure_state& s = fig.state;
  constexpr int kCell = 150;
  fig.rect(s.frame_x1, s.frame_y1, s.frame_x2, s.frame_y2, 0, 3);
  if (vertical == 0) {
    fig.line(s.frame_x1, s.caption_y, s.frame_x2, s.caption_y, 0, 3);
    fig.text(s.frame_x1 + 100, s.caption_y - 75, kCell, kCell, 0, 3, caption, Operand::bare);
  } else {
    fig.line(s.caption_x, s.frame_y1, s.caption_x, s.frame_y2, 0, 3);
    fig.text(s.frame_x1 + 225, s.frame_y1 - 100, kCell, kCell, 90, 3, caption, Operand::bare);
  }
  return 0;
}

void fig_world_line(page_figure& fig, double x1, double y1, double x2, double y2, int type) {
  const fig_ipoint a = to_page(fig.state, x1, y1);
  const fig_ipoint b = to_page(fig.state, x2, y2);
  fig.line(a.x, a.y, b.x, b.y, type, 2);
}

void fig_diagram_frame(page_figure& fig) {
  fig.line(100, 300, 4000, 300, 0, 3);
  fig.line(4000, 300, 4000, 6200, 0, 3);
  fig.line(4000, 6200, 100, 6200, 0, 3);
  fig.line(100, 6200, 100, 300, 0, 3);
  fig.line(100, 500, 4000, 500, 0, 3);
}

// The modulo joins the last vertex back to the first; an empty list draws nothing.
void fig_closed_outline(page_figure& fig, const std::vector<fig_point>& vertices) {
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    const fig_point& a = vertices[v];
    const fig_point& b = vertices[(v + 1) % vertices.size()];
    fig_world_line(fig, a.x, a.y, b.x, b.y, 0);
  }
}

// A two-headed arrow of length 100 or less is written with heads 3; (0,0) to (60,80) is exactly
// 100 and still counts as short.
void fig_pile_arrow(page_figure& fig, int x1, int y1, int x2, int y2, int heads) {
  constexpr double kShortSpan = 100.0;
  const bool short_span = std::hypot(x2 - x1, y2 - y1) <= kShortSpan;
  fig.arrow(x1, y1, x2, y2, 50, 30, heads == 2 && short_span ? 3 : heads, Operand::padded);
}

int fig_line_world(page_figure& fig, const std::array<int, 2>& xs, const std::array<int, 2>& ys) {
  fig_world_line(fig, xs[0], ys[0], xs[1], ys[1], 0);
  return 0;
}

void fig_world_text(page_figure& fig, double x, double y, int w, int h, const std::string& text) {
  const fig_ipoint p = to_page(fig.state, x, y);
  fig.text(p.x, p.y, w, h, fig_int(fig.state.rot_deg), 2, text);
}

// Draws the symbol around (a, b), which stays fixed because it is both the pivot and the target of
// the transform.
void fig_ground_symbol(page_figure& fig, double a, double b, double angle_rad) {
  const double c = std::cos(angle_rad);
  const double s = std::sin(angle_rad);
  const auto stroke = [&](double x1, double y1, double x2, double y2) {
    const fig_point p = fig_xform(x1, y1, a, b, c, s, 1.0, a, b);
    const fig_point q = fig_xform(x2, y2, a, b, c, s, 1.0, a, b);
    fig.line(fig_int(p.x), fig_int(p.y), fig_int(q.x), fig_int(q.y), 0, 2);
  };
  // Three groups of three parallel strokes, each running 20 back and 50 across.
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k) {
      const double x = a + 100 * r + 20 * k;
      stroke(x, b, x - 20, b + 50);
    }
  }
  // 0.4 is 20/50, the slant of the strokes above, so (-st, ct) points along them.
  const double theta = std::atan(0.4);
  const double st = std::sin(theta);
  const double ct = std::cos(theta);
  for (int r = 0; r < 2; ++r) {
    for (int k = 0; k < 3; ++k) {
      // The 60 * st term makes these lines meet the strokes at right angles, filling the gap from
      // 40 to 100 between groups. With a = b = 0, r = 0 and k = 0 the end is (91.7, 20.7), cut to
      // (91, 20) before rotation.
      const double run = 10.0 * k + 60.0 * st;
      stroke(fig_int(a + 100 * r + 40 - 10.0 * k * st), fig_int(b + 10.0 * k * ct),
             fig_int(a + 100 * r + 100 - run * st), fig_int(b + run * ct));
    }
  }
}
