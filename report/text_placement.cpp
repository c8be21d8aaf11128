#include "text_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <tuple>

#include "common/readers.h"

namespace {

constexpr double kEdge = 1e-6;

// Bytes a text prints: a double-byte character two, a superscript or subscript mark none.
int printed_bytes(std::string_view text) {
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

// The box of a cell run `along` units from (x, y) at angle (c, s) and h high.
page_box extent(double x, double y, double along, double h, double c, double s) {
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

// Boxes that share more than an edge.
bool overlap(const page_box& a, const page_box& b) {
  return std::min(a.x_hi, b.x_hi) - std::max(a.x_lo, b.x_lo) > kEdge &&
         std::min(a.y_hi, b.y_hi) - std::max(a.y_lo, b.y_lo) > kEdge;
}

// The ink of `t` widened along its reading line by `pad` on either side.
page_box padded_ink(const text_cell& t, double pad) {
  page_box b = t.ink;
  if (t.axis == 0) {
    b.x_lo -= pad;
    b.x_hi += pad;
  } else if (t.axis == 1) {
    b.y_lo -= pad;
    b.y_hi += pad;
  }
  return b;
}

// A whole-unit offset, rounded away from zero so that it clears what it was computed against.
double whole(double offset) {
  return offset < 0.0 ? std::floor(offset + 1e-9) : std::ceil(offset - 1e-9);
}

bool blank_at(const std::string& text, std::size_t i) {
  return text[i] == ' ' || (i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0x81 &&
                            text[i + 1] == 0x40);
}

// The page by squares, kFirstSquare to kFirstSquare + kSquares - 1 each way. What lies beyond
// them is kept in the outermost ones, where every search that reaches beyond looks too.
constexpr double kSquare = 256.0;
constexpr double kFirstSquare = -8.0;

int square_of(double v) {
  double q = std::floor(v / kSquare) - kFirstSquare;
  if (!(q >= 0.0)) q = 0.0;
  q = std::min(q, static_cast<double>(text_placement::kSquares - 1));
  return static_cast<int>(q);
}

template <typename F>
void each_square(const page_box& box, F&& f) {
  const int lo_x = square_of(box.x_lo);
  const int hi_x = square_of(box.x_hi);
  const int lo_y = square_of(box.y_lo);
  const int hi_y = square_of(box.y_hi);
  for (int i = lo_x; i <= hi_x; ++i) {
    for (int j = lo_y; j <= hi_y; ++j)
      f(static_cast<std::size_t>(i * text_placement::kSquares + j));
  }
}

// Segments whose bounding boxes lie more than `d` apart across or along the page: no point of the
// one comes within `d` of the other.
bool boxes_apart(const fig_segment& a, const fig_segment& b, double d) {
  return std::min(a.x1, a.x2) - std::max(b.x1, b.x2) > d ||
         std::min(b.x1, b.x2) - std::max(a.x1, a.x2) > d ||
         std::min(a.y1, a.y2) - std::max(b.y1, b.y2) > d ||
         std::min(b.y1, b.y2) - std::max(a.y1, a.y2) > d;
}

}  // namespace

page_box shifted(const page_box& b, double dx, double dy) {
  return {b.x_lo + dx, b.y_lo + dy, b.x_hi + dx, b.y_hi + dy};
}

text_cell shifted(const text_cell& t, double dx, double dy) {
  text_cell m = t;
  m.cell = shifted(t.cell, dx, dy);
  m.ink = shifted(t.ink, dx, dy);
  return m;
}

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

page_box text_extent(int x, int y, int w, int h, int angle, const std::string& text) {
  const auto [c, s] = cos_sin(angle);
  return extent(x, y, printed_bytes(text) * w / 2.0, h, c, s);
}

text_cell text_cell_of(int x, int y, int w, int h, int angle, const std::string& text) {
  const auto [c, s] = cos_sin(angle);
  text_cell t;
  t.cell = extent(x, y, printed_bytes(text) * w / 2.0, h, c, s);
  std::size_t first = 0;
  while (first < text.size() && blank_at(text, first)) first += text[first] == ' ' ? 1 : 2;
  std::size_t end = text.size();
  const auto wide_blank_ends = [&] {
    return end >= first + 2 && static_cast<unsigned char>(text[end - 2]) == 0x81 &&
           text[end - 1] == 0x40;
  };
  while (end > first && (text[end - 1] == ' ' || wide_blank_ends()))
    end -= text[end - 1] == ' ' ? 1 : 2;
  t.inked = end > first;
  const std::string_view view(text);
  const double lead = printed_bytes(view.substr(0, first)) * w / 2.0;
  t.ink = extent(x + lead * c, y - lead * s,
                 printed_bytes(view.substr(first, end - first)) * w / 2.0, h, c, s);
  t.axis = s == 0.0 ? 0 : c == 0.0 ? 1 : 2;
  t.pad = w / 2.0;
  t.band = h / 8.0;
  return t;
}

bool inside_frame(const page_box& box, const page_box& frame) {
  return box.x_lo >= frame.x_lo - kEdge && box.x_hi <= frame.x_hi + kEdge &&
         box.y_lo >= frame.y_lo - kEdge && box.y_hi <= frame.y_hi + kEdge;
}

page_box middle_band(const text_cell& t) {
  page_box b = t.ink;
  if (t.axis != 1) {
    b.y_lo += t.band;
    b.y_hi -= t.band;
  }
  if (t.axis != 0) {
    b.x_lo += t.band;
    b.x_hi -= t.band;
  }
  return b;
}

bool crosses(const fig_segment& s, const page_box& box) {
  // Most lines lie wholly to one side of the box: no need to clip those.
  if (std::max(s.x1, s.x2) <= box.x_lo || std::min(s.x1, s.x2) >= box.x_hi ||
      std::max(s.y1, s.y2) <= box.y_lo || std::min(s.y1, s.y2) >= box.y_hi)
    return false;
  // Liang-Barsky: the part of the segment, as parameters t0..t1, inside the box shrunk by a hair.
  const double dx = s.x2 - s.x1;
  const double dy = s.y2 - s.y1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {s.x1 - box.x_lo - kEdge, box.x_hi - kEdge - s.x1, s.y1 - box.y_lo - kEdge,
                      box.y_hi - kEdge - s.y1};
  double t0 = 0.0;
  double t1 = 1.0;
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] <= 0.0) return false;
    } else if (p[k] < 0.0) {
      t0 = std::max(t0, q[k] / p[k]);
    } else {
      t1 = std::min(t1, q[k] / p[k]);
    }
  }
  return t0 <= t1;
}

bool runs_through(const fig_segment& leader, const fig_segment& m) {
  // Most lines lie well away from the leader: a unit's margin covers the rounding below.
  if (boxes_apart(leader, m, 1.0)) return false;
  const double rx = leader.x2 - leader.x1;
  const double ry = leader.y2 - leader.y1;
  const double sx = m.x2 - m.x1;
  const double sy = m.y2 - m.y1;
  const double len = std::hypot(rx, ry);
  const double denom = rx * sy - ry * sx;
  if (std::fabs(denom) <= 1e-9 * len * std::hypot(sx, sy)) return false;
  const double qx = m.x1 - leader.x1;
  const double qy = m.y1 - leader.y1;
  const double t = (qx * sy - qy * sx) / denom;
  const double u = (qx * ry - qy * rx) / denom;
  constexpr double kHair = 1e-9;
  if (u < -kHair || u > 1.0 + kHair) return false;
  return t * len > 1.0 && t * len < len - 1.0;
}

bool runs_alongside(const fig_segment& leader, const fig_segment& m, double gap) {
  // What runs alongside comes nearer than `gap`: most lines lie well away.
  if (boxes_apart(leader, m, gap + 1.0)) return false;
  const double len = std::hypot(leader.x2 - leader.x1, leader.y2 - leader.y1);
  const double mlen = std::hypot(m.x2 - m.x1, m.y2 - m.y1);
  if (len == 0.0 || mlen == 0.0) return false;
  const double ux = (leader.x2 - leader.x1) / len;
  const double uy = (leader.y2 - leader.y1) / len;
  const double cosine = std::fabs(((m.x2 - m.x1) * ux + (m.y2 - m.y1) * uy) / mlen);
  if (cosine < std::cos(10.0 * std::numbers::pi / 180.0)) return false;
  const double t1 = (m.x1 - leader.x1) * ux + (m.y1 - leader.y1) * uy;
  const double t2 = (m.x2 - leader.x1) * ux + (m.y2 - leader.y1) * uy;
  double lo = std::max(0.0, std::min(t1, t2));
  double hi = std::min(len, std::max(t1, t2));
  // The other line's offset from the leader changes linearly along it: the part nearer than `gap`
  // is one interval.
  const auto off = [&](double x, double y) { return (x - leader.x1) * uy - (y - leader.y1) * ux; };
  const double o1 = off(m.x1, m.y1);
  const double slope = (off(m.x2, m.y2) - o1) / (t2 - t1);
  if (slope == 0.0) {
    if (std::fabs(o1) >= gap) return false;
  } else {
    const double ta = t1 + (-gap - o1) / slope;
    const double tb = t1 + (gap - o1) / slope;
    lo = std::max(lo, std::min(ta, tb));
    hi = std::min(hi, std::max(ta, tb));
  }
  return hi - lo > gap / 2.0;
}

bool run_together(const text_cell& a, const text_cell& b) {
  if (overlap(a.cell, b.cell)) return true;
  if (!a.inked || !b.inked || a.axis != b.axis || a.axis == 2) return false;
  return overlap(padded_ink(a, std::max(a.pad, b.pad)), b.ink);
}

fig_segment leader_to(const std::vector<text_cell>& texts, fig_point from) {
  page_box box{1e300, 1e300, -1e300, -1e300};
  double gap = 0.0;
  for (const text_cell& t : texts) {
    const page_box& b = t.inked ? t.ink : t.cell;
    box = {std::min(box.x_lo, b.x_lo), std::min(box.y_lo, b.y_lo), std::max(box.x_hi, b.x_hi),
           std::max(box.y_hi, b.y_hi)};
    gap = std::max(gap, t.band);
  }
  // The nearest point of the box widened by the gap, in whole units outside it; from a point beside
  // the box and less than half a line above or below it (or likewise to either side), straight
  // along it rather than a hair's slope.
  const auto end = [](double v, double lo, double hi) {
    return v <= lo ? std::floor(lo) : v >= hi ? std::ceil(hi) : std::round(v);
  };
  const auto beside = [](double v, double lo, double hi) { return v < lo || v > hi; };
  const auto level = [&](double v, double lo, double hi) {
    return v >= lo - 3.0 * gap && v <= hi + 3.0 * gap;
  };
  const page_box wide{box.x_lo - gap, box.y_lo - gap, box.x_hi + gap, box.y_hi + gap};
  double x = end(from.x, wide.x_lo, wide.x_hi);
  double y = end(from.y, wide.y_lo, wide.y_hi);
  if (beside(from.x, wide.x_lo, wide.x_hi) && level(from.y, wide.y_lo, wide.y_hi)) y = from.y;
  if (beside(from.y, wide.y_lo, wide.y_hi) && level(from.x, wide.x_lo, wide.x_hi)) x = from.x;
  return {from.x, from.y, x, y};
}

void text_placement::add(const text_cell& t) {
  placed_.push_back(t);
  each_square(t.cell, [&](std::size_t key) { grid_.add(key, placed_.size() - 1); });
}

page_box box_of(const fig_segment& s) {
  return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
}

std::size_t text_placement::add_line(const fig_segment& s, int group,
                                     const std::optional<fig_point>& anchor) {
  const auto at_anchor = [&](double x, double y) {
    return anchor && anchor->x == x && anchor->y == y;
  };
  lines_.push_back({s, group, at_anchor(s.x1, s.y1), at_anchor(s.x2, s.y2)});
  const std::size_t index = lines_.size() - 1;
  each_square(box_of(s), [&](std::size_t key) { line_grid_.add(key, index); });
  if (group >= 0) group_lines_[group].push_back(index);
  return index;
}

void text_placement::move_line(std::size_t index, const fig_segment& s) {
  lines_[index].s = s;
  // Its old squares keep it too: a line found there is tested where it lies now.
  each_square(box_of(s), [&](std::size_t key) { line_grid_.add(key, index); });
}

std::vector<fig_segment> text_placement::lines_near(const page_box& region, int group) const {
  std::vector<std::size_t> found;
  each_square(region, [&](std::size_t key) { line_grid_.append(key, found); });
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<fig_segment> segs;
  for (std::size_t k : found) {
    const line& l = lines_[k];
    const page_box b = box_of(l.s);
    if ((group < 0 || l.group != group) && b.x_hi >= region.x_lo && b.x_lo <= region.x_hi &&
        b.y_hi >= region.y_lo && b.y_lo <= region.y_hi)
      segs.push_back(l.s);
  }
  return segs;
}

std::vector<std::size_t> text_placement::near(const page_box& region) const {
  std::vector<std::size_t> found;
  each_square(region, [&](std::size_t key) { grid_.append(key, found); });
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

void text_placement::add_anchor(const fig_anchor& a) {
  anchors_[static_cast<std::size_t>(a.k)].push_back(a);
}

bool text_placement::stays(const fig_anchor& what, const page_box& box) const {
  const auto& kind = anchors_[static_cast<std::size_t>(what.k)];
  return std::all_of(kind.begin(), kind.end(), [&](const fig_anchor& o) {
    return o == what || reads_as_own(what, o, box, kEdge);
  });
}

bool text_placement::leader_clear(const fig_segment& s, int group, double height) const {
  const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
  if (len == 0.0) return true;
  const page_box region{std::min(s.x1, s.x2) - height, std::min(s.y1, s.y2) - height,
                        std::max(s.x1, s.x2) + height, std::max(s.y1, s.y2) + height};
  for (std::size_t k : near(region)) {
    if (placed_[k].inked && crosses(s, middle_band(placed_[k]))) return false;
  }
  for (const fig_segment& m : lines_near(region, group)) {
    if (runs_through(s, m)) return false;
    if (runs_alongside(s, m, height)) return false;
  }
  return true;
}

text_move text_placement::clearing_offset(const std::vector<text_cell>& group, int label,
                                          const std::optional<page_box>& frame, fig_point from,
                                          const fig_anchor& what) const {
  if (group.empty()) return {};
  std::vector<line> carried;
  if (const auto it = group_lines_.find(label); it != group_lines_.end()) {
    for (std::size_t k : it->second) carried.push_back(lines_[k]);
  }
  page_box all = group.front().cell;
  page_box inks{1e300, 1e300, -1e300, -1e300};
  double height = 60.0;
  for (const text_cell& t : group) {
    all = {std::min(all.x_lo, t.cell.x_lo), std::min(all.y_lo, t.cell.y_lo),
           std::max(all.x_hi, t.cell.x_hi), std::max(all.y_hi, t.cell.y_hi)};
    const page_box& b = t.inked ? t.ink : t.cell;
    inks = {std::min(inks.x_lo, b.x_lo), std::min(inks.y_lo, b.y_lo), std::max(inks.x_hi, b.x_hi),
            std::max(inks.y_hi, b.y_hi)};
    height = std::max(height, t.axis == 1 ? t.cell.x_hi - t.cell.x_lo : t.cell.y_hi - t.cell.y_lo);
  }
  const auto meets = [](const fig_segment& s, const page_box& b) {
    return std::max(s.x1, s.x2) >= b.x_lo && std::min(s.x1, s.x2) <= b.x_hi &&
           std::max(s.y1, s.y2) >= b.y_lo && std::min(s.y1, s.y2) <= b.y_hi;
  };
  const auto widened = [&](double by) {
    return page_box{all.x_lo - by, all.y_lo - by, all.x_hi + by, all.y_hi + by};
  };

  // What the texts may meet when they move by `reach` at most.
  struct Nearby {
    std::vector<std::size_t> cells;
    std::vector<fig_segment> segs;
    std::vector<page_box> under;  // the middle bands that the carried lines may meet
  };
  const auto nearby = [&](double reach) {
    Nearby n;
    n.cells = near(widened(reach));
    n.segs = lines_near(widened(reach), label);
    std::vector<std::size_t> under;
    for (const line& l : carried) {
      const fig_segment& s = l.s;
      for (std::size_t k : near({std::min(s.x1, s.x2) - reach, std::min(s.y1, s.y2) - reach,
                                 std::max(s.x1, s.x2) + reach, std::max(s.y1, s.y2) + reach}))
        if (placed_[k].inked) under.push_back(k);
    }
    // A text near several of the lines is tested once.
    std::sort(under.begin(), under.end());
    under.erase(std::unique(under.begin(), under.end()), under.end());
    for (std::size_t k : under) n.under.push_back(middle_band(placed_[k]));
    return n;
  };
  // A carried line as the label draws it moved by (dx, dy): an end at its anchor stays.
  const auto as_moved = [](const line& l, double dx, double dy) {
    const fig_segment& s = l.s;
    return fig_segment{l.first_stays ? s.x1 : s.x1 + dx, l.first_stays ? s.y1 : s.y1 + dy,
                       l.second_stays ? s.x2 : s.x2 + dx, l.second_stays ? s.y2 : s.y2 + dy};
  };
  // The text and the line that stopped the last place tried are tried first: the places near a
  // text mostly meet the same ones, so that a refused place costs a test or two.
  std::size_t text_blocker = 0;
  std::size_t line_blocker = 0;
  const auto fits = [&](const Nearby& n, double dx, double dy) {
    for (const line& l : carried) {
      const fig_segment m = as_moved(l, dx, dy);
      for (const page_box& band : n.under) {
        if (crosses(m, band)) return false;
      }
    }
    for (const text_cell& g : group) {
      const text_cell m = shifted(g, dx, dy);
      if (frame && !inside_frame(m.cell, *frame)) return false;
      const auto meets_text = [&](std::size_t i) { return run_together(m, placed_[n.cells[i]]); };
      if (text_blocker < n.cells.size() && meets_text(text_blocker)) return false;
      for (std::size_t i = 0; i < n.cells.size(); ++i) {
        if (meets_text(i)) {
          text_blocker = i;
          return false;
        }
      }
      if (!m.inked) continue;
      const page_box band = middle_band(m);
      if (line_blocker < n.segs.size() && crosses(n.segs[line_blocker], band)) return false;
      for (std::size_t i = 0; i < n.segs.size(); ++i) {
        if (crosses(n.segs[i], band)) {
          line_blocker = i;
          return false;
        }
      }
    }
    return true;
  };
  // Along and across the reading line of the texts (a slanted text reads along x).
  const bool upright = group.front().axis == 1;
  const auto along = [&](const fig_point& p) { return upright ? p.y : p.x; };
  const auto across = [&](const fig_point& p) { return upright ? p.x : p.y; };
  // Across its reading line a text moves a quarter line at most unless a leader draws it back: the
  // label's own, which stretches, or one added from the anchor (not to a strip: its number stays
  // in it).
  const bool own_leader = std::any_of(carried.begin(), carried.end(), [](const line& l) {
    return l.first_stays || l.second_stays;
  });
  const bool may_lead = own_leader || what.k != fig_anchor::kind::region;
  // A label drawn on an underline from its point leaves the point only with a leader from it: slid
  // along its line, it would read as labelling whatever it came to stand by.
  const auto passes_point = [&](const line& l, double dx, double dy) {
    const fig_segment m = as_moved(l, dx, dy);
    return anchor_distance(anchor_span({m.x1, m.y1}, {m.x2, m.y2}),
                           {from.x, from.y, from.x, from.y})
               .first <= 1.0;
  };
  const bool tied = !own_leader && what.k == fig_anchor::kind::point &&
                    std::any_of(carried.begin(), carried.end(),
                                [&](const line& l) { return passes_point(l, 0.0, 0.0); });
  const auto off_point = [&](double dx, double dy) {
    return tied && std::none_of(carried.begin(), carried.end(),
                                [&](const line& l) { return passes_point(l, dx, dy); });
  };
  const auto leaders_at = [&](const fig_point& p) {
    std::vector<fig_segment> leaders;
    if (own_leader) {
      for (const line& l : carried) {
        if (l.first_stays || l.second_stays) leaders.push_back(as_moved(l, p.x, p.y));
      }
    } else {
      std::vector<text_cell> moved;
      for (const text_cell& g : group) moved.push_back(shifted(g, p.x, p.y));
      leaders.push_back(leader_to(moved, from));
    }
    return leaders;
  };
  const auto length = [](const fig_segment& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); };
  // Short: at most two lines longer than where it was drawn.
  const std::vector<fig_segment> drawn = leaders_at({0.0, 0.0});
  const auto leaders_ok = [&](const std::vector<fig_segment>& leaders) {
    for (std::size_t i = 0; i < leaders.size(); ++i) {
      const double base = own_leader ? length(drawn[i]) : 0.0;
      if (length(leaders[i]) > base + 2.0 * height) return false;
      if (!leader_clear(leaders[i], label, height)) return false;
    }
    return true;
  };
  // Across its reading line no farther than a quarter line, or than its leader may stretch.
  const double led_reach = 2.0 * height + std::max(all.x_hi - all.x_lo, all.y_hi - all.y_lo);
  const auto admissible = [&](const fig_point& p) {
    return std::fabs(across(p)) <= height / 4.0 ||
           (may_lead && p.x * p.x + p.y * p.y <= led_reach * led_reach);
  };
  // The places to try: every offset of `xs` with every one of `ys`.
  struct offsets {
    std::vector<double> xs;
    std::vector<double> ys;
  };
  const auto first_fit = [&](const Nearby& n, const offsets& grid) {
    // Nearest first: along the reading line, and across it at four times the cost. The places are
    // taken in that order from one run of offsets across the line for each offset along it, each
    // run in order of its distance, so that no more of them are ever put in order than are tried.
    std::vector<double> along_offsets = upright ? grid.ys : grid.xs;
    std::vector<double> across_offsets = upright ? grid.xs : grid.ys;
    std::sort(across_offsets.begin(), across_offsets.end(), [](double a, double b) {
      return std::fabs(a) != std::fabs(b) ? std::fabs(a) < std::fabs(b) : a < b;
    });
    if (along_offsets.empty() || across_offsets.empty()) return std::optional<text_move>();
    using key_t = std::tuple<double, double, double, double>;
    struct run {
      key_t key;
      std::size_t along;
      std::size_t across;
    };
    const auto place = [&](const run& r) {
      const double a = along_offsets[r.along];
      const double c = across_offsets[r.across];
      return upright ? fig_point{c, a} : fig_point{a, c};
    };
    const auto keyed = [&](std::size_t i, std::size_t j) {
      run r{{}, i, j};
      const fig_point p = place(r);
      r.key = {along(p) * along(p) + 4.0 * across(p) * across(p), std::fabs(across(p)), p.y, p.x};
      return r;
    };
    const auto farther = [](const run& a, const run& b) { return a.key > b.key; };
    std::vector<run> runs;
    runs.reserve(along_offsets.size());
    for (std::size_t i = 0; i < along_offsets.size(); ++i) runs.push_back(keyed(i, 0));
    std::make_heap(runs.begin(), runs.end(), farther);
    // A text that fits none of the nearest twenty thousand places is a crowd that no farther place
    // that still reads as its own would clear: searching on costs more than the rest of the figure.
    // (The places lie densest across the reading line, where every short segment of a curve gives
    // a few: the nearest thousand can all lie within half a character along it.)
    constexpr std::size_t kTried = 20000;
    for (std::size_t tried = 0; !runs.empty() && tried < kTried;) {
      std::pop_heap(runs.begin(), runs.end(), farther);
      const run r = runs.back();
      runs.pop_back();
      const fig_point p = place(r);
      // Farther across, the run only goes farther beyond the reach.
      if (!admissible(p)) continue;
      if (r.across + 1 < across_offsets.size()) {
        runs.push_back(keyed(r.along, r.across + 1));
        std::push_heap(runs.begin(), runs.end(), farther);
      }
      ++tried;
      const bool led = std::fabs(across(p)) > height / 4.0 || off_point(p.x, p.y);
      if (!fits(n, p.x, p.y) || !stays(what, shifted(inks, p.x, p.y))) continue;
      text_move m{{static_cast<int>(p.x), static_cast<int>(p.y)}, std::nullopt};
      if (own_leader || led) {
        const std::vector<fig_segment> leaders = leaders_at(p);
        if (!leaders_ok(leaders)) continue;
        // A leader shorter than an eighth of a line would print as a speck beside its text.
        if (!own_leader && length(leaders.front()) > height / 8.0) m.leader = leaders.front();
      }
      return std::optional(m);
    }
    return std::optional<text_move>();
  };

  // Most texts are clear where they stand, which their own neighbourhood tells.
  if (fits(nearby(2.0 * height), 0.0, 0.0)) return {};
  // A clear place near the texts has an edge of a text at rest, against a frame side, against the
  // edge of an earlier text (at half a character on its reading line) or against a line; within a
  // few lines or the texts' own length.
  const double reach = 4.0 * height + std::max(all.x_hi - all.x_lo, all.y_hi - all.y_lo);
  const Nearby n = nearby(reach);
  // A crowd of hundreds (a figure at the end of its resolution) is left as placed.
  constexpr std::size_t kCrowd = 100;
  if (n.cells.size() > kCrowd) return {};
  const auto edge_places = [&](double close) {
    std::vector<double> xs{0.0};
    std::vector<double> ys{0.0};
    const auto against = [&](const page_box& box, const page_box& o, bool outside_of) {
      xs.push_back(whole(outside_of ? o.x_lo - box.x_hi : o.x_lo - box.x_lo));
      xs.push_back(whole(outside_of ? o.x_hi - box.x_lo : o.x_hi - box.x_hi));
      ys.push_back(whole(outside_of ? o.y_lo - box.y_hi : o.y_lo - box.y_lo));
      ys.push_back(whole(outside_of ? o.y_hi - box.y_lo : o.y_hi - box.y_hi));
    };
    const page_box region = widened(close);
    for (const text_cell& g : group) {
      if (frame) against(g.cell, *frame, false);
      for (std::size_t k : n.cells) {
        const text_cell& o = placed_[k];
        against(g.cell, o.cell, true);
        if (g.inked && o.inked && g.axis == o.axis) {
          against(g.ink, padded_ink(o, std::max(g.pad, o.pad)), true);
        }
      }
      if (!g.inked) continue;
      const page_box band = middle_band(g);
      for (const fig_segment& s : n.segs) {
        if (!meets(s, region)) continue;
        against(band,
                {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                 std::max(s.y1, s.y2)},
                true);
        // A slanted line: the shifts along x or y that bring a corner of the band onto it.
        const double dx = s.x2 - s.x1;
        const double dy = s.y2 - s.y1;
        if (dx == 0.0 || dy == 0.0) continue;
        for (double y : {band.y_lo, band.y_hi}) {
          const double x = s.x1 + (y - s.y1) * dx / dy;
          xs.push_back(whole(x - band.x_lo));
          xs.push_back(whole(x - band.x_hi));
        }
        for (double x : {band.x_lo, band.x_hi}) {
          const double y = s.y1 + (x - s.x1) * dy / dx;
          ys.push_back(whole(y - band.y_lo));
          ys.push_back(whole(y - band.y_hi));
        }
      }
    }
    for (std::vector<double>* v : {&xs, &ys}) {
      std::sort(v->begin(), v->end());
      v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    // Only the places within the reach are tried, across the reading line within a leader's.
    const double across_reach = may_lead ? led_reach : height / 4.0;
    std::erase_if(xs, [&](double d) { return std::fabs(d) > (upright ? across_reach : reach); });
    std::erase_if(ys, [&](double d) { return std::fabs(d) > (upright ? reach : across_reach); });
    // Too many places to try (a dense drawing): left to the lattice below.
    constexpr std::size_t kTries = 50000;
    if (xs.size() * ys.size() > kTries) return std::optional<offsets>();
    return std::optional(offsets{std::move(xs), std::move(ys)});
  };
  // First the places that the lines within two lines of the texts give (most texts find one
  // there), then those of all lines within the reach.
  if (const auto near_edges = edge_places(2.0 * height)) {
    if (const auto m = first_fit(n, *near_edges)) return *m;
  }
  if (const auto edges = edge_places(reach)) return first_fit(n, *edges).value_or(text_move{});
  // Among dense lines (a chart's grid), too many edges to try: the nearest clear place on a lattice
  // of half a line within the same reach.
  const double step = height / 2.0;
  std::vector<double> lattice;
  for (double d = -std::floor(reach / step) * step; d <= reach; d += step)
    lattice.push_back(whole(d));
  return first_fit(n, {lattice, lattice}).value_or(text_move{});
}
