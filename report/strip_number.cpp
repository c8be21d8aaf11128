#include "strip_number.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "figure.h"
#include "figure_anchor.h"
#include "text_placement.h"

namespace {

// A side of the strip on the page: inside where n·q >= c, n of unit length.
struct Side {
  fig_point n;
  double c = 0.0;
};

fig_point mean_of(const std::vector<fig_point>& p) {
  fig_point mid{};
  for (const fig_point& q : p) {
    mid.x += q.x / static_cast<double>(p.size());
    mid.y += q.y / static_cast<double>(p.size());
  }
  return mid;
}

// The normal of the side from a to b that points toward `inside`, of unit length.
fig_point normal_toward(fig_point a, fig_point b, fig_point inside) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const fig_point n{(a.y - b.y) / len, (b.x - a.x) / len};
  return n.x * (inside.x - a.x) + n.y * (inside.y - a.y) < 0.0 ? fig_point{-n.x, -n.y} : n;
}

// The sides of a convex strip, each facing its inside.
std::vector<Side> sides_of(const std::vector<fig_point>& p) {
  const fig_point mid = mean_of(p);
  std::vector<Side> sides;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const fig_point& a = p[i];
    const fig_point& b = p[(i + 1) % p.size()];
    if (a.x == b.x && a.y == b.y) continue;
    const fig_point n = normal_toward(a, b, mid);
    sides.push_back({n, n.x * a.x + n.y * a.y});
  }
  return sides;
}

// How far inside a side the cell's corner nearest it lies, the cell's origin at the page origin.
double nearest_corner(const Side& s, const page_box& cell) {
  return s.n.x * (s.n.x > 0.0 ? cell.x_lo : cell.x_hi) +
         s.n.y * (s.n.y > 0.0 ? cell.y_lo : cell.y_hi);
}

// How far the cell at `origin` stays inside every side (negative where it crosses one).
double room(const std::vector<Side>& sides, const page_box& cell, fig_point origin) {
  double least = std::numeric_limits<double>::infinity();
  for (const Side& s : sides) {
    least = std::min(least, s.n.x * origin.x + s.n.y * origin.y + nearest_corner(s, cell) - s.c);
  }
  return least;
}

// The origin where the cell has the most room: where the room to three sides is the same (the
// least room is greatest at such a meeting).
fig_point roomiest(const std::vector<Side>& sides, const page_box& cell, fig_point from) {
  fig_point best = from;
  double most = room(sides, cell, from);
  for (std::size_t i = 0; i < sides.size(); ++i) {
    for (std::size_t j = i + 1; j < sides.size(); ++j) {
      for (std::size_t k = j + 1; k < sides.size(); ++k) {
        // n·origin - r = c - corner for the three sides: r the common room.
        const Side* s[3] = {&sides[i], &sides[j], &sides[k]};
        double a[3][3];
        double d[3];
        for (int r = 0; r < 3; ++r) {
          a[r][0] = s[r]->n.x;
          a[r][1] = s[r]->n.y;
          a[r][2] = -1.0;
          d[r] = s[r]->c - nearest_corner(*s[r], cell);
        }
        const auto det = [](const double m[3][3]) {
          return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                 m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                 m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        const double whole = det(a);
        if (std::fabs(whole) < 1e-9) continue;
        double at[2];
        for (int col = 0; col < 2; ++col) {
          double m[3][3];
          for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) m[r][c] = c == col ? d[r] : a[r][c];
          }
          at[col] = det(m) / whole;
        }
        const fig_point p{at[0], at[1]};
        const double r = room(sides, cell, p);
        if (r > most) {
          most = r;
          best = p;
        }
      }
    }
  }
  return best;
}

// The place nearest `from` where the cell has `wanted` room at every side: `from` itself, its foot
// on a side's line of that room, or where two such lines meet; `roomiest` where rounding leaves
// none of them.
fig_point nearest_with_room(const std::vector<Side>& sides, const page_box& cell, fig_point from,
                            double wanted, fig_point roomiest) {
  std::vector<fig_point> places{from};
  std::vector<double> line;  // n·origin = line[i] where the cell has `wanted` room at side i
  for (const Side& s : sides) line.push_back(s.c - nearest_corner(s, cell) + wanted);
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const fig_point& n = sides[i].n;
    const double off = line[i] - (n.x * from.x + n.y * from.y);
    places.push_back({from.x + n.x * off, from.y + n.y * off});
    for (std::size_t j = i + 1; j < sides.size(); ++j) {
      const fig_point& m = sides[j].n;
      const double det = n.x * m.y - n.y * m.x;
      if (std::fabs(det) < 1e-9) continue;
      places.push_back(
          {(line[i] * m.y - n.y * line[j]) / det, (n.x * line[j] - line[i] * m.x) / det});
    }
  }
  fig_point best = roomiest;
  double nearest = std::numeric_limits<double>::infinity();
  for (const fig_point& p : places) {
    const double d = std::hypot(p.x - from.x, p.y - from.y);
    if (d < nearest && room(sides, cell, p) >= wanted - 1e-9) {
      nearest = d;
      best = p;
    }
  }
  return best;
}

fig_ipoint whole(fig_point p) {
  return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

}  // namespace

namespace {

// A strip and its number as the page shows them.
struct page_strip {
  std::vector<fig_point> corners;
  fig_ipoint drawn;  // where its figure places the number's cell
  page_box cell;     // the number's cell with its origin at the page origin
  std::vector<Side> sides;
  int angle = 0;
};

page_strip on_page(const figure_state& st, const std::vector<fig_point>& corners, fig_point at,
                   const std::string& number) {
  page_strip s;
  s.angle = fig_int(st.rot_deg);
  for (const fig_point& c : corners) {
    const fig_ipoint p = to_page(st, c.x, c.y);
    s.corners.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  }
  s.drawn = to_page(st, at.x, at.y);
  s.cell = text_cell_of(0, 0, st.text_w, st.text_h, s.angle, number).cell;
  s.sides = sides_of(s.corners);
  return s;
}

void write_text(page_figure& fig, const page_strip& s, fig_ipoint o, const std::string& number) {
  fig.text(o.x, o.y, fig.state.text_w, fig.state.text_h, s.angle, 2, number);
}

// The number alone, labelling its strip.
void write_number(page_figure& fig, const page_strip& s, fig_ipoint o, const std::string& number) {
  fig.mark(anchor_region(s.corners));
  write_text(fig, s, o, number);
}

// Where inside the strip its cell fits (see fig_strip_number); none where it fits nowhere.
std::optional<fig_ipoint> inside_place(const page_strip& s, double little) {
  const fig_point from{static_cast<double>(s.drawn.x), static_cast<double>(s.drawn.y)};
  if (s.sides.size() < 3 || room(s.sides, s.cell, from) >= little) return s.drawn;
  const fig_point best = roomiest(s.sides, s.cell, from);
  const double most = room(s.sides, s.cell, best);
  if (most < 0.0) return std::nullopt;
  // Of the whole units around that place, the one with the most room.
  const fig_point p = nearest_with_room(s.sides, s.cell, from, std::min(most, little), best);
  fig_ipoint chosen = whole(p);
  double widest = -std::numeric_limits<double>::infinity();
  for (const double x : {std::floor(p.x), std::ceil(p.x)}) {
    for (const double y : {std::floor(p.y), std::ceil(p.y)}) {
      const double r = room(s.sides, s.cell, {x, y});
      if (r > widest) {
        widest = r;
        chosen = {static_cast<int>(x), static_cast<int>(y)};
      }
    }
  }
  return chosen;
}

// A little room keeps the number's characters off the strip's edges, which it would touch at none.
double little_room(const figure_state& st) {
  return st.text_h / 8.0;
}

// Beyond the open side, half a character off it, with a leader from the side's middle; or, where
// the side's middle has something across it, past the side's end at corner `open`, a little off
// the side. Without such a side, where its figure places it.
void write_on_leader(page_figure& fig, const page_strip& s, const std::string& number,
                     std::optional<std::size_t> open, bool past_end) {
  const std::vector<fig_point>& page = s.corners;
  if (!open || *open >= page.size()) return write_number(fig, s, s.drawn, number);
  const fig_point& a = page[*open];
  const fig_point& b = page[(*open + 1) % page.size()];
  if (a.x == b.x && a.y == b.y) return write_number(fig, s, s.drawn, number);
  const double little = fig.state.text_h / 8.0;
  const page_box& cell = s.cell;
  const fig_point in = normal_toward(a, b, mean_of(page));
  const fig_point out{-in.x, -in.y};
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const fig_point along{(a.x - b.x) / len, (a.y - b.y) / len};  // past corner `open`
  const fig_point m{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
  const fig_point centre{(cell.x_lo + cell.x_hi) / 2.0, (cell.y_lo + cell.y_hi) / 2.0};
  const double hx = (cell.x_hi - cell.x_lo) / 2.0;
  const double hy = (cell.y_hi - cell.y_lo) / 2.0;
  const auto half = [&](fig_point d) { return std::fabs(d.x) * hx + std::fabs(d.y) * hy; };
  const fig_point c =
      past_end ? fig_point{a.x + out.x * (half(out) + little) + along.x * (half(along) + little),
                           a.y + out.y * (half(out) + little) + along.y * (half(along) + little)}
               : fig_point{m.x + out.x * (half(out) + fig.state.text_h / 2.0),
                           m.y + out.y * (half(out) + fig.state.text_h / 2.0)};
  const fig_ipoint origin = whole({c.x - centre.x, c.y - centre.y});
  const fig_point at_cell{origin.x + centre.x, origin.y + centre.y};
  const fig_ipoint head = whole({m.x + out.x, m.y + out.y});  // just off the side, never across
  // The leader leaves the cell where the line from its centre toward the side leaves it.
  const double to = std::hypot(head.x - at_cell.x, head.y - at_cell.y);
  const fig_point u =
      past_end ? fig_point{(head.x - at_cell.x) / to, (head.y - at_cell.y) / to} : in;
  const double exit = std::min(std::fabs(u.x) > 1e-9 ? hx / std::fabs(u.x) : 1e300,
                               std::fabs(u.y) > 1e-9 ? hy / std::fabs(u.y) : 1e300);
  const fig_ipoint tail = whole({at_cell.x + u.x * exit, at_cell.y + u.y * exit});
  // Past the side's end the number stands as near the strips beyond that end: it labels the point
  // its leader reaches.
  fig.mark(past_end ? anchor_point({static_cast<double>(head.x), static_cast<double>(head.y)})
                    : anchor_region(s.corners));
  fig.begin_label(head);
  write_text(fig, s, origin, number);
  fig.line(tail.x, tail.y, head.x, head.y, 0, 2);
  fig.end_label();
}

double point_segment_distance(fig_point p, const fig_segment& l) {
  const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  const double len2 = dx * dx + dy * dy;
  const double t =
      len2 > 0.0 ? std::clamp(((p.x - l.x1) * dx + (p.y - l.y1) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (l.x1 + t * dx), p.y - (l.y1 + t * dy));
}

// The least distance between a box and a segment (0 where they meet).
double box_segment_distance(const page_box& b, const fig_segment& l) {
  if (crosses(l, b)) return 0.0;
  const auto point_box = [&](double x, double y) {
    return std::hypot(std::max({b.x_lo - x, 0.0, x - b.x_hi}),
                      std::max({b.y_lo - y, 0.0, y - b.y_hi}));
  };
  double d = std::min(point_box(l.x1, l.y1), point_box(l.x2, l.y2));
  for (const double x : {b.x_lo, b.x_hi})
    for (const double y : {b.y_lo, b.y_hi}) d = std::min(d, point_segment_distance({x, y}, l));
  return d;
}

// The point of the outline through `corners` nearest p.
fig_point nearest_on_outline(const std::vector<fig_point>& corners, fig_point p) {
  fig_point best = corners.front();
  double least = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const fig_point& a = corners[i];
    const fig_point& b = corners[(i + 1) % corners.size()];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t =
        len2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    const fig_point q{a.x + t * dx, a.y + t * dy};
    const double d = std::hypot(p.x - q.x, p.y - q.y);
    if (d < least) {
      least = d;
      best = q;
    }
  }
  return best;
}

bool boxes_meet(const page_box& a, const page_box& b) {
  return a.x_lo < b.x_hi && b.x_lo < a.x_hi && a.y_lo < b.y_hi && b.y_lo < a.y_hi;
}

page_box grown(const page_box& b, double by) {
  return {b.x_lo - by, b.y_lo - by, b.x_hi + by, b.y_hi + by};
}

// What a number placed beside its strip keeps clear of: the figure's lines and texts near it.
struct neighbourhood {
  text_cell cell;  // the number's, with its origin at the page origin
  page_box ink;
  page_box around;  // where it may go
  std::vector<fig_segment> lines;
  std::vector<text_cell> texts;
};

neighbourhood neighbours(const page_figure& fig, const page_strip& s, const std::string& number,
                         double reach) {
  const figure_state& st = fig.state;
  neighbourhood n;
  n.cell = text_cell_of(0, 0, st.text_w, st.text_h, s.angle, number);
  n.ink = n.cell.inked ? n.cell.ink : n.cell.cell;
  page_box around{1e300, 1e300, -1e300, -1e300};
  for (const fig_point& c : s.corners)
    around = {std::min(around.x_lo, c.x), std::min(around.y_lo, c.y), std::max(around.x_hi, c.x),
              std::max(around.y_hi, c.y)};
  n.around = grown(around, reach + st.text_h);
  for (const fig_segment& l : fig.held_lines()) {
    const page_box b{std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2),
                     std::max(l.y1, l.y2)};
    if (boxes_meet(grown(b, st.text_h), n.around)) n.lines.push_back(l);
  }
  for (const text_cell& t : fig.held_texts())
    if (boxes_meet(grown(t.cell, st.text_h), n.around)) n.texts.push_back(t);
  return n;
}

// Whether the number's cell `t` stands clear of the texts near it.
bool clear_of_texts(const neighbourhood& n, const text_cell& t, double clear) {
  return std::none_of(n.texts.begin(), n.texts.end(), [&](const text_cell& o) {
    return run_together(t, o) || boxes_meet(grown(t.cell, clear), o.cell);
  });
}

// The places within the neighbourhood, every few units.
template <typename F>
void each_place(const neighbourhood& n, F&& f) {
  constexpr double kStep = 5.0;
  for (double y = std::floor(n.around.y_lo); y <= n.around.y_hi; y += kStep)
    for (double x = std::floor(n.around.x_lo); x <= n.around.x_hi; x += kStep)
      f(fig_ipoint{static_cast<int>(x), static_cast<int>(y)});
}

// The nearest place beside the strip, within a line of it, where the number's cell keeps clear of
// every line and text of the figure by an eighth of its height and stays nearer the strip than
// any of the `others` (page corners) by more than a unit, as a reader takes it.
std::optional<fig_ipoint> place_beside(const page_figure& fig, const page_strip& s,
                                       const std::string& number,
                                       const std::vector<std::vector<fig_point>>& others) {
  const double h = fig.state.text_h;
  const double clear = h / 8.0;
  const neighbourhood n = neighbours(fig, s, number, h);
  const fig_anchor own = anchor_region(s.corners);
  std::vector<fig_anchor> regions;
  for (const std::vector<fig_point>& o : others) {
    const fig_anchor a = anchor_region(o);
    if (!(a == own)) regions.push_back(a);
  }
  struct candidate {
    double edge, off;
    fig_ipoint origin;
  };
  std::vector<candidate> candidates;
  const fig_point from{static_cast<double>(s.drawn.x), static_cast<double>(s.drawn.y)};
  each_place(n, [&](fig_ipoint o) {
    const page_box b = shifted(n.ink, o.x, o.y);
    const double edge = anchor_distance(own, b).first;
    if (edge > h || edge < clear) return;
    candidates.push_back({edge, std::hypot(o.x - from.x, o.y - from.y), o});
  });
  std::sort(candidates.begin(), candidates.end(), [](const candidate& a, const candidate& b) {
    return std::tie(a.edge, a.off, a.origin.y, a.origin.x) <
           std::tie(b.edge, b.off, b.origin.y, b.origin.x);
  });
  for (const candidate& c : candidates) {
    const text_cell t = shifted(n.cell, c.origin.x, c.origin.y);
    const page_box b = shifted(n.ink, c.origin.x, c.origin.y);
    if (fig.frame() && !inside_frame(t.cell, *fig.frame())) continue;
    if (std::any_of(n.lines.begin(), n.lines.end(),
                    [&](const fig_segment& l) { return box_segment_distance(b, l) < clear; }))
      continue;
    if (!clear_of_texts(n, t, clear)) continue;
    const auto mine = anchor_distance(own, b);
    if (std::all_of(regions.begin(), regions.end(), [&](const fig_anchor& o) {
          const auto d = anchor_distance(o, b);
          return d.first > mine.first + 2.0 ||
                 (d.first >= mine.first && d.second > mine.second + 2.0);
        }))
      return c.origin;
  }
  return std::nullopt;
}

struct on_leader {
  fig_ipoint origin;
  fig_segment leader;  // from the point of the strip it labels to the number
};

// The place nearest the strip, within a few lines of it and outside every strip of `others` where
// one is, with a leader to the strip's outline that crosses no line, runs beside none and meets no
// text, its cell kept clear of every line (but those at the point) and text by an eighth of its
// height, nearer its point than the points of the numbers placed on leaders before (`taken`), which
// stay nearer theirs.
std::optional<on_leader> place_on_leader(const page_figure& fig, const page_strip& s,
                                         const std::string& number,
                                         const std::vector<std::vector<fig_point>>& others,
                                         const led_numbers& taken) {
  const double h = fig.state.text_h;
  const double clear = h / 8.0;
  const double reach = 3.0 * h;
  const neighbourhood n = neighbours(fig, s, number, reach);
  const fig_anchor own = anchor_region(s.corners);
  std::vector<fig_anchor> regions;
  for (const std::vector<fig_point>& o : others) regions.push_back(anchor_region(o));
  struct candidate {
    bool over_other;  // over another strip, which its leader alone tells it from
    double length;
    double off;  // from where its figure places it
    fig_ipoint origin;
    fig_segment leader;
  };
  const fig_point from{static_cast<double>(s.drawn.x), static_cast<double>(s.drawn.y)};
  std::vector<candidate> candidates;
  each_place(n, [&](fig_ipoint o) {
    const text_cell t = shifted(n.cell, o.x, o.y);
    const page_box b = shifted(n.ink, o.x, o.y);
    if (anchor_distance(own, b).first < clear) return;
    const bool over_other = std::any_of(regions.begin(), regions.end(), [&](const fig_anchor& r) {
      return anchor_distance(r, b).first < clear;
    });
    const fig_point head =
        nearest_on_outline(s.corners, {(b.x_lo + b.x_hi) / 2.0, (b.y_lo + b.y_hi) / 2.0});
    const fig_segment leader = leader_to({t}, {std::round(head.x), std::round(head.y)});
    const double length = std::hypot(leader.x2 - leader.x1, leader.y2 - leader.y1);
    if (length < h / 4.0 || length > reach) return;
    const double off = std::hypot(o.x - from.x, o.y - from.y);
    candidates.push_back({over_other, length, off, o, leader});
  });
  std::sort(candidates.begin(), candidates.end(), [](const candidate& a, const candidate& b) {
    return std::tie(a.over_other, a.length, a.off, a.origin.y, a.origin.x) <
           std::tie(b.over_other, b.length, b.off, b.origin.y, b.origin.x);
  });
  for (const candidate& c : candidates) {
    const text_cell t = shifted(n.cell, c.origin.x, c.origin.y);
    const page_box b = shifted(n.ink, c.origin.x, c.origin.y);
    if (fig.frame() && !inside_frame(t.cell, *fig.frame())) continue;
    const fig_point head{c.leader.x1, c.leader.y1};
    const fig_point tail{c.leader.x2, c.leader.y2};
    const fig_anchor mine = anchor_point(head);
    const double own_distance = anchor_distance(mine, b).first;
    if (std::any_of(taken.begin(), taken.end(), [&](const led_number& o) {
          return anchor_distance(anchor_point(o.head), b).first <= own_distance + 2.0 ||
                 anchor_distance(mine, o.ink).first <=
                     anchor_distance(anchor_point(o.head), o.ink).first + 2.0;
        }))
      continue;
    const bool blocked = std::any_of(n.lines.begin(), n.lines.end(), [&](const fig_segment& l) {
      if (runs_through(c.leader, l) || runs_alongside(c.leader, l, h) || crosses(l, grown(b, 1.0)))
        return true;
      // The lines at its point are the strip's own.
      if (point_segment_distance(head, l) <= h / 4.0) return false;
      const fig_point near{std::clamp(tail.x, b.x_lo, b.x_hi), std::clamp(tail.y, b.y_lo, b.y_hi)};
      return box_segment_distance(b, l) < clear || point_segment_distance(tail, l) < clear ||
             box_segment_distance({std::min(tail.x, near.x), std::min(tail.y, near.y),
                                   std::max(tail.x, near.x), std::max(tail.y, near.y)},
                                  l) < 1.0;
    });
    if (blocked || !clear_of_texts(n, t, clear)) continue;
    if (std::any_of(n.texts.begin(), n.texts.end(),
                    [&](const text_cell& o) { return crosses(c.leader, grown(o.cell, 1.0)); }))
      continue;
    return on_leader{c.origin, c.leader};
  }
  return std::nullopt;
}

}  // namespace

void fig_strip_number(page_figure& fig, const std::vector<fig_point>& corners, fig_point at,
                      const std::string& number, std::optional<std::size_t> open, bool past_end) {
  const page_strip s = on_page(fig.state, corners, at, number);
  if (const std::optional<fig_ipoint> o = inside_place(s, little_room(fig.state)))
    return write_number(fig, s, *o, number);
  write_on_leader(fig, s, number, open, past_end);
}

bool fig_strip_number_inside(page_figure& fig, const std::vector<fig_point>& corners, fig_point at,
                             const std::string& number) {
  const page_strip s = on_page(fig.state, corners, at, number);
  const std::optional<fig_ipoint> o = inside_place(s, little_room(fig.state));
  if (!o) return false;
  // Clear of the lines and texts drawn before it: a label's leader may reach into the strip.
  const text_cell t = text_cell_of(o->x, o->y, fig.state.text_w, fig.state.text_h, s.angle, number);
  const page_box b = middle_band(t);
  const std::vector<fig_segment> lines = fig.held_lines();
  const std::vector<text_cell> texts = fig.held_texts();
  if (std::any_of(lines.begin(), lines.end(),
                  [&](const fig_segment& l) { return crosses(l, b); }) ||
      std::any_of(texts.begin(), texts.end(),
                  [&](const text_cell& o2) { return run_together(t, o2); }))
    return false;
  write_number(fig, s, *o, number);
  return true;
}

void fig_strip_number_beside(page_figure& fig, const std::vector<fig_point>& corners, fig_point at,
                             const std::string& number,
                             const std::vector<std::vector<fig_point>>& regions, led_numbers& led,
                             std::optional<std::size_t> open, bool past_end) {
  const page_strip s = on_page(fig.state, corners, at, number);
  std::vector<std::vector<fig_point>> others;
  for (const std::vector<fig_point>& r : regions)
    others.push_back(on_page(fig.state, r, at, number).corners);
  if (const std::optional<fig_ipoint> beside = place_beside(fig, s, number, others))
    return write_number(fig, s, *beside, number);
  if (const std::optional<on_leader> at_leader = place_on_leader(fig, s, number, others, led)) {
    const fig_segment& l = at_leader->leader;
    const fig_ipoint head{fig_int(l.x1), fig_int(l.y1)};
    const text_cell t =
        shifted(text_cell_of(0, 0, fig.state.text_w, fig.state.text_h, s.angle, number),
                at_leader->origin.x, at_leader->origin.y);
    led.push_back({{l.x1, l.y1}, t.inked ? t.ink : t.cell});
    fig.mark(anchor_point({l.x1, l.y1}));
    fig.begin_label(head);
    write_text(fig, s, at_leader->origin, number);
    fig.line(head.x, head.y, fig_int(l.x2), fig_int(l.y2), 0, 2);
    fig.end_label();
    return;
  }
  write_on_leader(fig, s, number, open, past_end);
}
