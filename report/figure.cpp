#include "figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "common/negative_zero.h"
#include "common/readers.h"

namespace {

// Cosine and sine of an angle in degrees, exact for quarter turns.
std::pair<double, double> cos_sin(double deg) {
  const double quarters = deg / 90.0;
  if (quarters == std::round(quarters) && std::fabs(quarters) < 1e9) {
    static constexpr double kCos[] = {1.0, 0.0, -1.0, 0.0};
    static constexpr double kSin[] = {0.0, 1.0, 0.0, -1.0};
    const int q = static_cast<int>(std::fmod(std::fmod(quarters, 4.0) + 4.0, 4.0));
    return {kCos[q], kSin[q]};
  }
  const double rad = deg * std::numbers::pi / 180.0;
  return {std::cos(rad), std::sin(rad)};
}

// Bytes a text prints: a double-byte character two, a superscript or subscript mark none.
int printed_bytes(const std::string& text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (i + 1 < text.size() && is_sjis_pair(c, static_cast<unsigned char>(text[i + 1]))) {
      n += 2;
      ++i;
    } else if (c == '\\' && i + 1 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'D')) {
      ++i;
    } else {
      ++n;
    }
  }
  return n;
}

// Boxes that share more than an edge.
bool overlap(const page_box& a, const page_box& b) {
  constexpr double kEdge = 1e-6;
  return std::min(a.x_hi, b.x_hi) - std::max(a.x_lo, b.x_lo) > kEdge &&
         std::min(a.y_hi, b.y_hi) - std::max(a.y_lo, b.y_lo) > kEdge;
}

bool inside(const page_box& box, const page_box& frame) {
  constexpr double kEdge = 1e-6;
  return box.x_lo >= frame.x_lo - kEdge && box.x_hi <= frame.x_hi + kEdge &&
         box.y_lo >= frame.y_lo - kEdge && box.y_hi <= frame.y_hi + kEdge;
}

page_box shifted(const page_box& b, double dx, double dy) {
  return {b.x_lo + dx, b.y_lo + dy, b.x_hi + dx, b.y_hi + dy};
}

// A whole-unit offset, rounded away from zero so that it clears what it was computed against.
double whole(double offset) {
  return offset < 0.0 ? std::floor(offset + 1e-9) : std::ceil(offset - 1e-9);
}

// Page width of a figure's area: 84 half-width columns of 50 units.
constexpr int kAreaWidth = 84 * 50;

}  // namespace

void set_rotation(figure_state& state, double deg) {
  state.rot_deg = deg;
  std::tie(state.rot_cos, state.rot_sin) = cos_sin(deg);
}

page_box text_extent(int x, int y, int w, int h, int angle, const std::string& text) {
  const auto [c, s] = cos_sin(angle);
  const double along = printed_bytes(text) * w / 2.0;
  // Along the text the page direction is (c, -s), up the cell (-s, -c): y grows down the page.
  const fig_point corners[] = {{0.0, 0.0},
                               {along * c, -along * s},
                               {-h * s, -h * c},
                               {along * c - h * s, -along * s - h * c}};
  page_box box{1e300, 1e300, -1e300, -1e300};
  for (const fig_point& p : corners) {
    box.x_lo = std::min(box.x_lo, x + p.x);
    box.x_hi = std::max(box.x_hi, x + p.x);
    box.y_lo = std::min(box.y_lo, y + p.y);
    box.y_hi = std::max(box.y_hi, y + p.y);
  }
  return box;
}

fig_point fig_xform(double x, double y, double x0, double y0, double c, double s, double k,
                    double X0, double Y0) {
  return fig_xform_xy(x, y, x0, y0, c, s, k, k, X0, Y0);
}

fig_point fig_xform_xy(double x, double y, double x0, double y0, double c, double s, double kx,
                       double ky, double X0, double Y0) {
  const double dx = x - x0;
  const double dy = y - y0;
  return {(dx * c + dy * s) * kx + X0, (dy * c - dx * s) * ky + Y0};
}

int fig_int(double value) {
  if (std::isnan(value)) return 0;
  const double nearest = std::round(value);
  const double v = std::fabs(value - nearest) < 1e-7 ? nearest : std::trunc(value);
  if (v >= kFigureLimit) return kFigureLimit;
  if (v <= -kFigureLimit) return -kFigureLimit;
  return static_cast<int>(v);
}

fig_ipoint fig_int(const fig_point& p) {
  return {fig_int(p.x), fig_int(p.y)};
}

fig_ipoint to_page(const figure_state& state, double x, double y) {
  const fig_point p =
      fig_xform(x, y, 0.0, 0.0, state.rot_cos, state.rot_sin, 1.0, state.page_x0, state.page_y0);
  return fig_int(p);
}

void page_figure::create(const std::string& name) {
  out_.create_or_fatal(name);
}

void page_figure::size_line(int lines, Operand form) {
  if (form == Operand::padded) {
    out_.printf("46  %2d\n", lines);
  } else {
    out_.printf("46 %d\n", lines);
  }
  frame_ = page_box{0.0, 0.0, kAreaWidth, lines * 100.0};
}

std::optional<std::array<int, 4>> page_figure::clipped(int x1, int y1, int x2, int y2) const {
  const std::array<int, 4> whole_segment{x1, y1, x2, y2};
  if (!frame_) return whole_segment;
  const page_box& f = *frame_;
  // Liang-Barsky: the part of the segment, as parameters t0..t1, that lies inside the frame.
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x1 - f.x_lo, f.x_hi - x1, y1 - f.y_lo, f.y_hi - y1};
  double t0 = 0.0;
  double t1 = 1.0;
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return std::nullopt;
    } else if (p[k] < 0.0) {
      t0 = std::max(t0, q[k] / p[k]);
    } else {
      t1 = std::min(t1, q[k] / p[k]);
    }
  }
  if (t0 > t1) return std::nullopt;
  if (t0 == 0.0 && t1 == 1.0) return whole_segment;
  const auto at = [&](double t, int a, double d, double lo, double hi) {
    return static_cast<int>(std::clamp(std::round(a + t * d), std::ceil(lo), std::floor(hi)));
  };
  return std::array<int, 4>{at(t0, x1, dx, f.x_lo, f.x_hi), at(t0, y1, dy, f.y_lo, f.y_hi),
                            at(t1, x1, dx, f.x_lo, f.x_hi), at(t1, y1, dy, f.y_lo, f.y_hi)};
}

constexpr double kSquare = 256.0;

template <typename F>
void page_figure::each_square(const page_box& box, F&& f) const {
  const auto lo_x = static_cast<long long>(std::floor(box.x_lo / kSquare));
  const auto hi_x = static_cast<long long>(std::floor(box.x_hi / kSquare));
  const auto lo_y = static_cast<long long>(std::floor(box.y_lo / kSquare));
  const auto hi_y = static_cast<long long>(std::floor(box.y_hi / kSquare));
  for (long long i = lo_x; i <= hi_x; ++i) {
    for (long long j = lo_y; j <= hi_y; ++j) f((i << 32) ^ (j & 0xffffffffLL));
  }
}

bool page_figure::meets_cell(const page_box& box) const {
  bool met = false;
  each_square(box, [&](long long key) {
    const auto it = grid_.find(key);
    if (met || it == grid_.end()) return;
    for (std::size_t k : it->second) met = met || overlap(box, cells_[k]);
  });
  return met;
}

fig_ipoint page_figure::clearing_offset(const page_box& box) const {
  const auto fits = [&](double dx, double dy) {
    const page_box b = shifted(box, dx, dy);
    if (frame_ && !inside(b, *frame_)) return false;
    return !meets_cell(b);
  };
  if (fits(0.0, 0.0)) return {0, 0};
  // The nearest clear place has each edge at rest or against a frame side or an earlier cell.
  std::vector<double> xs{0.0};
  std::vector<double> ys{0.0};
  const auto against = [&](const page_box& o, bool outside_of) {
    xs.push_back(whole(outside_of ? o.x_lo - box.x_hi : o.x_lo - box.x_lo));
    xs.push_back(whole(outside_of ? o.x_hi - box.x_lo : o.x_hi - box.x_hi));
    ys.push_back(whole(outside_of ? o.y_lo - box.y_hi : o.y_lo - box.y_lo));
    ys.push_back(whole(outside_of ? o.y_hi - box.y_lo : o.y_hi - box.y_hi));
  };
  if (frame_) against(*frame_, false);
  // The cells near the text: a clear place farther than a few cells away is no label's place, and
  // a crowd of hundreds (a figure at the end of its resolution) is left as placed.
  const double reach = 4.0 * std::max({box.x_hi - box.x_lo, box.y_hi - box.y_lo, 60.0});
  constexpr std::size_t kCrowd = 100;
  std::vector<std::size_t> near;
  each_square({box.x_lo - reach, box.y_lo - reach, box.x_hi + reach, box.y_hi + reach},
              [&](long long key) {
                const auto it = grid_.find(key);
                if (it == grid_.end() || near.size() > 2 * kCrowd) return;
                near.insert(near.end(), it->second.begin(), it->second.end());
              });
  std::sort(near.begin(), near.end());
  near.erase(std::unique(near.begin(), near.end()), near.end());
  if (near.size() > kCrowd) return {0, 0};
  for (std::size_t k : near) against(cells_[k], true);
  // Equal distances: a move across the page's lines (up first) before one along them.
  const auto key = [](double dx, double dy) {
    return std::tuple(dx * dx + dy * dy, std::fabs(dx), dy, dx);
  };
  std::optional<fig_point> best;
  for (double dx : xs) {
    for (double dy : ys) {
      if (best && key(dx, dy) >= key(best->x, best->y)) continue;
      if (fits(dx, dy)) best = fig_point{dx, dy};
    }
  }
  if (!best) return {0, 0};
  return {static_cast<int>(best->x), static_cast<int>(best->y)};
}

void page_figure::line(int x1, int y1, int x2, int y2, int type, int pen) {
  const auto seg = clipped(x1, y1, x2, y2);
  if (!seg) return;
  out_.printf("L %4d %4d %4d %4d %d %d\n", (*seg)[0], (*seg)[1], (*seg)[2], (*seg)[3], type, pen);
}

void page_figure::rect(int x1, int y1, int x2, int y2, int type, int pen) {
  if (frame_) {
    const page_box& f = *frame_;
    const auto cut = [](int v, double lo, double hi) {
      return static_cast<int>(std::clamp(static_cast<double>(v), std::ceil(lo), std::floor(hi)));
    };
    x1 = cut(x1, f.x_lo, f.x_hi);
    x2 = cut(x2, f.x_lo, f.x_hi);
    y1 = cut(y1, f.y_lo, f.y_hi);
    y2 = cut(y2, f.y_lo, f.y_hi);
  }
  out_.printf("Q %4d %4d %4d %4d %d %d\n", x1, y1, x2, y2, type, pen);
}

void page_figure::text(int x, int y, int w, int h, int angle, int pen, const std::string& text,
                       Operand angle_form) {
  const std::string shown = without_negative_zero(text);
  const page_box box = text_extent(x, y, w, h, angle, shown);
  const fig_ipoint move = clearing_offset(box);
  x += move.x;
  y += move.y;
  cells_.push_back(shifted(box, move.x, move.y));
  each_square(cells_.back(), [&](long long key) { grid_[key].push_back(cells_.size() - 1); });
  if (angle_form == Operand::padded) {
    out_.printf("K %4d %4d %4d %4d %4d %d\n", x, y, w, h, angle, pen);
  } else if (angle_form == Operand::wide) {
    out_.printf("K %4d %4d %4d %4d %5d %d\n", x, y, w, h, angle, pen);
  } else {
    out_.printf("K %4d %4d %4d %4d %d %d\n", x, y, w, h, angle, pen);
  }
  out_.printf("%s\n", shown.c_str());
}

void page_figure::arrow(int x1, int y1, int x2, int y2, int head_l, int head_b, int heads,
                        Operand head_form) {
  const auto seg = clipped(x1, y1, x2, y2);
  if (!seg) return;
  std::tie(x1, y1, x2, y2) = std::tuple((*seg)[0], (*seg)[1], (*seg)[2], (*seg)[3]);
  if (head_form == Operand::padded) {
    out_.printf("Y %4d %4d %4d %4d %4d %4d %d\n", x1, y1, x2, y2, head_l, head_b, heads);
  } else {
    out_.printf("Y %4d %4d %4d %4d %d %d %d\n", x1, y1, x2, y2, head_l, head_b, heads);
  }
}

void page_figure::arc(int x1, int y1, int xc, int yc, int x3, int y3, int pen) {
  const double r = std::hypot(x1 - xc, y1 - yc);
  if (frame_ && !inside(page_box{xc - r, yc - r, xc + r, yc + r}, *frame_)) return;
  out_.printf("P %4d %4d %4d %4d %4d %4d %d\n", x1, y1, xc, yc, x3, y3, pen);
}

void page_figure::comment(const std::string& text) {
  out_.printf("#%s\n", text.c_str());
}

int fig_title_box(page_figure& fig, const std::string& caption, int vertical) {
  const figure_state& s = fig.state;
  constexpr int kCell = 150;
  fig.set_frame({static_cast<double>(std::min(s.frame_x1, s.frame_x2)),
                 static_cast<double>(std::min(s.frame_y1, s.frame_y2)),
                 static_cast<double>(std::max(s.frame_x1, s.frame_x2)),
                 static_cast<double>(std::max(s.frame_y1, s.frame_y2))});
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
  fig.set_frame({100.0, 300.0, 4000.0, 6200.0});
  fig.line(100, 300, 4000, 300, 0, 3);
  fig.line(4000, 300, 4000, 6200, 0, 3);
  fig.line(4000, 6200, 100, 6200, 0, 3);
  fig.line(100, 6200, 100, 300, 0, 3);
  fig.line(100, 500, 4000, 500, 0, 3);
}

void fig_closed_outline(page_figure& fig, const std::vector<fig_point>& vertices) {
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    const fig_point& a = vertices[v];
    const fig_point& b = vertices[(v + 1) % vertices.size()];
    fig_world_line(fig, a.x, a.y, b.x, b.y, 0);
  }
}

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

void fig_ground_symbol(page_figure& fig, double a, double b, double angle_rad) {
  const double c = std::cos(angle_rad);
  const double s = std::sin(angle_rad);
  const auto stroke = [&](double x1, double y1, double x2, double y2) {
    const fig_point p = fig_xform(x1, y1, a, b, c, s, 1.0, a, b);
    const fig_point q = fig_xform(x2, y2, a, b, c, s, 1.0, a, b);
    fig.line(fig_int(p.x), fig_int(p.y), fig_int(q.x), fig_int(q.y), 0, 2);
  };
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k) {
      const double x = a + 100 * r + 20 * k;
      stroke(x, b, x - 20, b + 50);
    }
  }
  const double theta = std::atan(0.4);
  const double st = std::sin(theta);
  const double ct = std::cos(theta);
  for (int r = 0; r < 2; ++r) {
    for (int k = 0; k < 3; ++k) {
      const double run = 10.0 * k + 60.0 * st;
      stroke(fig_int(a + 100 * r + 40 - 10.0 * k * st), fig_int(b + 10.0 * k * ct),
             fig_int(a + 100 * r + 100 - run * st), fig_int(b + run * ct));
    }
  }
}
