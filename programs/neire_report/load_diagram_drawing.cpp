#include "load_diagram_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/textfile.h"
#include "numeric/triangle_centroid.h"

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

// How long a text of the figure runs along its line.
double text_length(const figure_state& s, const std::string& text) {
  return text_cell_of(0, 0, s.text_w, s.text_h, 0, text).cell.x_hi;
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

std::vector<load_strip> load_fig_strips(int i0, int i1, int zero_x, const figure_rows& xs,
                                        const figure_rows& ys) {
  std::vector<load_strip> strips;
  const double z = zero_x;
  for (int i = i0; i < i1; ++i) {
    const double xt = at(xs, i, 0), yt = at(ys, i, 0), xb = at(xs, i, 1), yb = at(ys, i, 1);
    if (std::fabs(z - xt) >= kSamePoint) strips.push_back({{z, xt, z}, {yt, yt, yb}, true});
    if (std::fabs(xb - z) >= kSamePoint) strips.push_back({{xt, xb, z}, {yt, yb, yb}, false});
  }
  return strips;
}

fig_anchor load_fig_strip_anchor(const figure_state& s, const load_strip& strip) {
  std::vector<fig_point> corners;
  for (std::size_t k = 0; k < 3; ++k) {
    const fig_ipoint p = to_page(s, strip.x[k], strip.y[k]);
    corners.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  }
  return anchor_region(corners);
}

namespace {

// Where a strip's number stands: its cell from `left` along x, its head at `top`.
struct number_place {
  double left = 0.0;
  double top = 0.0;
};

// The number's cell on the page.
page_box page_cell(const figure_state& s, number_place at, double length) {
  const fig_ipoint a = to_page(s, at.left, at.top);
  const fig_ipoint b = to_page(s, at.left + length, at.top + s.text_h);
  return {1.0 * std::min(a.x, b.x), 1.0 * std::min(a.y, b.y), 1.0 * std::max(a.x, b.x),
          1.0 * std::max(a.y, b.y)};
}

// The printed band of the number whose head is at `top`, which no line may cross; with `whole`,
// its printed characters and a hair about them, which no line touches.
page_box number_band(const figure_state& s, number_place at, const std::string& text,
                     bool whole = false) {
  const text_cell t = text_cell_of(static_cast<int>(at.left), static_cast<int>(at.top + s.text_h),
                                   s.text_w, s.text_h, 0, text);
  if (!whole) return middle_band(t);
  constexpr double kHair = 2.0;
  return {t.ink.x_lo - kHair, t.ink.y_lo - kHair, t.ink.x_hi + kHair, t.ink.y_hi + kHair};
}

// The box about a strip's corners.
page_box bounds(const fig_anchor& strip) {
  page_box b{1e300, 1e300, -1e300, -1e300};
  for (const fig_point& p : strip.at)
    b = {std::min(b.x_lo, p.x), std::min(b.y_lo, p.y), std::max(b.x_hi, p.x),
         std::max(b.y_hi, p.y)};
  return b;
}

// How far apart two boxes lie (0 where they meet).
double apart(const page_box& a, const page_box& b) {
  const double dx = std::max({a.x_lo - b.x_hi, 0.0, b.x_lo - a.x_hi});
  const double dy = std::max({a.y_lo - b.y_hi, 0.0, b.y_lo - a.y_hi});
  return std::sqrt(dx * dx + dy * dy);
}

// How far a box lies from a strip's nearest corner, which the strip lies no farther from.
double nearest_corner(const fig_anchor& strip, const page_box& box) {
  double d = 1e300;
  for (const fig_point& p : strip.at) d = std::min(d, apart({p.x, p.y, p.x, p.y}, box));
  return d;
}

// The moves a number tries about its place, the nearest first: within half a line, or (`wide`,
// where none of those serves) within three lines; the same for every number of a figure.
std::vector<fig_point> moves_nearest_first(const figure_state& s, bool wide) {
  const double across = s.text_h;
  const double reach = wide ? 3.0 * across : across / 2.0;
  const double step = wide ? 5.0 : 3.0;
  std::vector<std::pair<double, fig_point>> moves;
  for (double dy = -reach; dy <= reach; dy += step) {
    for (double dx = wide ? -reach : -12.0; dx <= reach; dx += step)
      moves.push_back({dx * dx + dy * dy, {dx, dy}});
  }
  std::stable_sort(moves.begin(), moves.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<fig_point> nearest_first;
  for (const auto& [key, d] : moves) nearest_first.push_back(d);
  return nearest_first;
}

// The moves of a figure's numbers, taken at its first number that needs them.
struct number_moves {
  std::vector<fig_point> near, wide;
};

// Beside a thin strip, near `at`: the nearest place within half a line where the number stands
// nearer its strip than any other strip of the figure by a unit at least, clear of the outlines
// (with `whole`, touching none) and of the texts drawn before it; else the nearest such place
// within three lines where it stands nearer its strip as the reader weighs it; else `at`. A place
// `inside` the strip, where the number fits only a hair off its edges, comes before those.
number_place beside(const figure_state& s, number_place at, number_moves& moves,
                    const std::string& text, const fig_anchor& own,
                    const std::vector<fig_anchor>& strips, const level_label_room& room,
                    bool whole = false, std::optional<number_place> inside = std::nullopt) {
  const double length = text_length(s, text);
  const double across = s.text_h;
  const page_box own_bounds = bounds(own);
  // The number's band where it was put, moved with it (the page takes whole units).
  const int x0 = static_cast<int>(at.left);
  const int y0 = static_cast<int>(at.top + across);
  const page_box band0 = number_band(s, at, text, whole);
  // The texts before it, widened along their reading line by half a character, which a number
  // closer than that reads as one with (less a unit for each: the page truncates coordinates).
  const double half = s.text_w / 2.0 - 2.0;
  const auto meets_text = [&](number_place p) {
    const page_box cell{p.left, p.top, p.left + length, p.top + across};
    return std::any_of(room.boxes.begin(), room.boxes.end(), [&](const page_box& t) {
      return t.x_lo - half < cell.x_hi && cell.x_lo < t.x_hi + half && t.y_lo < cell.y_hi &&
             cell.y_lo < t.y_hi;
    });
  };
  for (const bool wide : {false, true}) {
    if (wide && inside && !meets_text(*inside)) return *inside;
    std::vector<fig_point>& tries = wide ? moves.wide : moves.near;
    if (tries.empty()) tries = moves_nearest_first(s, wide);
    // The strips, lines and texts within reach of the moves.
    const double reach = (wide ? 5.0 : 2.0) * across;
    const page_box base = page_cell(s, at, length);
    const page_box around{base.x_lo - reach, base.y_lo - reach, base.x_hi + reach,
                          base.y_hi + reach};
    // Each with the box about its corners, which it lies no nearer to a place than.
    std::vector<std::pair<const fig_anchor*, page_box>> others;
    for (const fig_anchor& o : strips) {
      const page_box b = bounds(o);
      if (apart(b, around) == 0.0 && !(o == own) && anchor_distance(o, around).first <= 0.0)
        others.push_back({&o, b});
    }
    std::vector<fig_segment> lines;
    for (const auto& m : room.lines) {
      if (std::max(m[1], m[3]) >= at.top - reach && std::min(m[1], m[3]) <= at.top + across + reach)
        lines.push_back({m[0], m[1], m[2], m[3]});
    }
    // Clear of the levels first, along which the labels' leaders run; else across one, where
    // they start beyond the number (the places clear of them failed already).
    for (const bool across_levels : {false, true}) {
      for (const fig_point& move : tries) {
        const number_place p{at.left + move.x, at.top + move.y};
        const double dx = static_cast<int>(p.left) - x0;
        const double dy = static_cast<int>(p.top + across) - y0;
        const page_box band{band0.x_lo + dx, band0.y_lo + dy, band0.x_hi + dx, band0.y_hi + dy};
        if (std::any_of(room.levels.begin(), room.levels.end(),
                        [&](double y) { return band.y_lo < y && y < band.y_hi; }) != across_levels)
          continue;
        if (std::any_of(lines.begin(), lines.end(),
                        [&](const fig_segment& m) { return crosses(m, band); }))
          continue;
        if (meets_text(p)) continue;
        // With no other strip in reach, the place is the number's own.
        if (others.empty()) return p;
        const page_box box = page_cell(s, p, length);
        if (wide) {
          // A strip whose corners' box lies farther than the number's own strip by more than a
          // unit is no nearer.
          const double mine = anchor_distance(own, box).first;
          if (std::all_of(others.begin(), others.end(), [&](const auto& o) {
                return apart(o.second, box) > mine + 1.0 || reads_as_own(own, *o.first, box, 1.0);
              }))
            return p;
          continue;
        }
        // Another strip whose nearest corner lies within a unit of the least distance of the
        // number's own (from the box about its corners) is as near: the place is not the
        // number's. The distances themselves are weighed only where the bounds leave it open.
        const double mine_at_least = apart(own_bounds, box);
        if (std::any_of(others.begin(), others.end(), [&](const auto& o) {
              return nearest_corner(*o.first, box) <= mine_at_least + 1.0;
            }))
          continue;
        const double mine = anchor_distance(own, box).first;
        if (std::all_of(others.begin(), others.end(), [&](const auto& o) {
              return apart(o.second, box) > mine + 1.0 ||
                     anchor_distance(*o.first, box).first > mine + 1.0;
            }))
          return p;
      }
    }
  }
  return at;
}

}  // namespace

void load_fig_triangle_numbers(page_figure& fig, const std::vector<load_strip>& strips, int zero_x,
                               const std::vector<fig_anchor>& all, level_label_room& room) {
  const figure_state& s = fig.state;
  const double across = s.text_h;
  const double gap = across / 4.0;
  number_moves moves;
  for (std::size_t k = 0; k < strips.size(); ++k) {
    const load_strip& t = strips[k];
    const std::string text = format("%zu", k + 1);
    const double w = text_length(s, text);
    const fig_anchor own = load_fig_strip_anchor(s, t);
    // The layer's top and bottom, its top and bottom point.
    const double yt = t.y[0], yb = t.y[2];
    const double xt = t.upper ? t.x[1] : t.x[0];
    const double xb = t.upper ? xt : t.x[1];
    double cx = 0.0;
    double cy = 0.0;
    triangle_centroid(t.x, t.y, cx, cy);
    number_place at{std::trunc(cx) - w / 2.0, std::trunc(cy) + across / 2.0 - across};
    const auto meets = [&](const page_box& band) {
      return std::any_of(room.lines.begin(), room.lines.end(), [&](const auto& m) {
        return crosses({m[0], m[1], m[2], m[3]}, band);
      });
    };
    const bool struck = meets(number_band(s, at, text));
    if (yb - yt < 2.0 * across || struck) {
      // A layer thinner than two lines, or a strip too narrow at its centroid: the number stands
      // in its strip's wide end where its printed band fits between the level and the diagonal,
      // else beside the strip's outer side on the layer's middle (the upper strip's beyond the
      // zero line, the lower one's beyond the outline).
      // The side the strip lies on: a lower strip's top may lie on the zero line itself.
      const double side = std::fabs(xt - zero_x) >= std::fabs(xb - zero_x) ? xt : xb;
      const double dir = side >= zero_x ? 1.0 : -1.0;
      const double span = std::fabs(xt - zero_x);
      const double mid = (yt + yb) / 2.0 - across / 2.0;
      // A hair off the zero line or the outline, which run across the number's reading line.
      constexpr double kHair = 2.0;
      if (t.upper) {
        // The diagonal at the number's far end stays below its cell, else below its printed band;
        // the number a quarter line off the zero line, else a hair off it.
        const auto diagonal_past = [&](double off) {
          const double reach = (off + w) / span;
          return reach < 1.0 ? yb - (yb - yt) * reach : yt;
        };
        const auto left = [&](double off) { return dir > 0.0 ? zero_x + off : zero_x - off - w; };
        const double band_top = yt + across * 3.0 / 4.0 + 1.0;
        const double head = yt - std::floor(across / 8.0);
        if (diagonal_past(gap) >= yt + across + 2.0) {
          at = {left(gap), yt + 1.0};
        } else if (diagonal_past(gap) >= band_top) {
          at = {left(gap), head};
        } else {
          std::optional<number_place> inside;
          if (diagonal_past(kHair) >= band_top) inside = number_place{left(kHair), head};
          at = beside(s, {dir > 0.0 ? zero_x - gap - w : zero_x + gap, mid}, moves, text, own, all,
                      room, false, inside);
        }
      } else {
        // In the wide end the number keeps off the outline, its printed band under the diagonal
        // and over the layer's foot.
        // Its whole cell under the diagonal where it fits, else its printed band; a quarter line
        // off the outline, else (its printed band) a hair off it.
        const auto under_diagonal = [&](double off,
                                        bool whole_cell) -> std::optional<number_place> {
          const double far = std::min(span, std::fabs(xb - zero_x)) - off;
          const double near = far - w;
          if (near <= 0.0) return std::nullopt;
          const double diagonal = yb - (yb - yt) * near / span + 1.0;
          const double x = dir > 0.0 ? zero_x + near : zero_x - far;
          const double under = std::ceil(diagonal);
          const double head = std::ceil(diagonal - across / 8.0);
          if (whole_cell && under >= yt + 1.0 && under + across <= yb - 1.0)
            return number_place{x, under};
          if (!whole_cell && head + across / 8.0 >= yt + 1.0 &&
              head + across * 7.0 / 8.0 <= yb - 1.0)
            return number_place{x, head};
          return std::nullopt;
        };
        if (const auto whole_cell = under_diagonal(gap, true)) {
          at = *whole_cell;
        } else if (const auto band = under_diagonal(gap, false)) {
          at = *band;
        } else {
          const double edge = dir > 0.0 ? std::max(xt, xb) : std::min(xt, xb);
          at = beside(s, {dir > 0.0 ? edge + gap : edge - gap - w, mid}, moves, text, own, all,
                      room, false, under_diagonal(kHair, false));
        }
      }
    } else if (meets(number_band(s, at, text, true))) {
      // A number at its centroid that touches a line moves off it within half a line, where it
      // stays nearer its own strip.
      at = beside(s, at, moves, text, own, all, room, true);
    }
    fig.mark(own);
    const fig_ipoint cell = to_page(s, at.left, at.top + across);
    fig.text(cell.x, cell.y, s.text_w, s.text_h, fig_int(s.rot_deg), 2, text);
    room.boxes.push_back({at.left, at.top, at.left + w, at.top + across});
  }
}

std::vector<double> load_fig_levels(int a0, int b0, const LayeredPressure& a,
                                    const LayeredPressure& b, double label_level) {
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
  return levels;
}

std::vector<level_label> load_fig_level_labels(const std::vector<double>& levels,
                                               const LoadFigure& f) {
  std::vector<level_label> labels;
  const double x = f.state.frame_y1 - 460;
  for (double h : levels) {
    const std::string text = level_text(h);
    const double y = load_fig_point(f, 0.0, h).y;
    labels.push_back({text, text, "", {x, y}, x + 1.5 * f.state.text_h, 0});
  }
  return labels;
}

std::vector<level_label> load_fig_block_levels(int i0, int i1, const figure_coords& p,
                                               const LayeredPressure& block) {
  std::vector<level_label> labels;
  const auto label = [&](double h, int ax, int ay) {
    const std::string text = level_text(h);
    const double n = static_cast<double>(text.size());
    labels.push_back({text, text, "", {1.0 * ax, 1.0 * ay}, ax - 90 - 30 * n, 1});
  };
  for (int i = i0; i < i1; ++i) {
    label(block.layers[static_cast<std::size_t>(i)].top.level, p.axis_x[0], at(p.block_y, i, 0));
  }
  if (i1 > i0) {
    label(block.layers[static_cast<std::size_t>(i1 - 1)].bottom.level, p.axis_x[1],
          at(p.block_y, i1 - 1, 1));
  }
  return labels;
}

std::vector<level_label> load_fig_block_values(int i0, int i1, const figure_coords& p,
                                               const LayeredPressure& block) {
  std::vector<level_label> labels;
  if (i1 <= i0) return labels;
  const auto point = [&](int i, int k) {
    return fig_point{1.0 * at(p.block_x, i, k), 1.0 * at(p.block_y, i, k)};
  };
  const auto label = [&](double v1, double v2, fig_point anchor) {
    const std::string text1 = value_text(v1);
    const double n = static_cast<double>(text1.size()) - 2;  // the superscript mark takes no place
    labels.push_back(
        {text1, value_text(v2), format("%.3f/%.3fkN/m\\U2", v1, v2), anchor, 3800.0 - 30 * n, 0});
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
  return labels;
}
