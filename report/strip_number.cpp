#include "strip_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "figure_anchor.h"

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

void fig_strip_number(page_figure& fig, const std::vector<fig_point>& corners, fig_point at,
                      const std::string& number, std::optional<std::size_t> open, bool past_end) {
  const figure_state& st = fig.state;
  const int angle = fig_int(st.rot_deg);
  std::vector<fig_point> page;
  for (const fig_point& c : corners) {
    const fig_ipoint p = to_page(st, c.x, c.y);
    page.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  }
  const fig_ipoint drawn = to_page(st, at.x, at.y);
  const fig_point from{static_cast<double>(drawn.x), static_cast<double>(drawn.y)};
  const page_box cell = text_cell_of(0, 0, st.text_w, st.text_h, angle, number).cell;
  const std::vector<Side> sides = sides_of(page);
  fig.mark(anchor_region(page));
  const auto write = [&](fig_ipoint o) {
    fig.text(o.x, o.y, st.text_w, st.text_h, angle, 2, number);
  };
  // A little room keeps the number's characters off the strip's edges, which it would touch at
  // none.
  const double little = st.text_h / 8.0;
  if (sides.size() < 3 || room(sides, cell, from) >= little) return write(drawn);
  const fig_point best = roomiest(sides, cell, from);
  const double most = room(sides, cell, best);
  if (most >= 0.0) {
    // Of the whole units around that place, the one with the most room.
    const fig_point p = nearest_with_room(sides, cell, from, std::min(most, little), best);
    fig_ipoint chosen = whole(p);
    double widest = -std::numeric_limits<double>::infinity();
    for (const double x : {std::floor(p.x), std::ceil(p.x)}) {
      for (const double y : {std::floor(p.y), std::ceil(p.y)}) {
        const double r = room(sides, cell, {x, y});
        if (r > widest) {
          widest = r;
          chosen = {static_cast<int>(x), static_cast<int>(y)};
        }
      }
    }
    return write(chosen);
  }
  if (!open || *open >= page.size()) return write(drawn);
  // Beyond the open side, half a character off it, with a leader from the side's middle; or, where
  // the side's middle has something across it, past the side's end at corner `open`, a little off
  // the side.
  const fig_point& a = page[*open];
  const fig_point& b = page[(*open + 1) % page.size()];
  if (a.x == b.x && a.y == b.y) return write(drawn);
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
               : fig_point{m.x + out.x * (half(out) + st.text_h / 2.0),
                           m.y + out.y * (half(out) + st.text_h / 2.0)};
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
  if (past_end) fig.mark(anchor_point({static_cast<double>(head.x), static_cast<double>(head.y)}));
  fig.begin_label(head);
  write(origin);
  fig.line(tail.x, tail.y, head.x, head.y, 0, 2);
  fig.end_label();
}
