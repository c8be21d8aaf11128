#include "moment_labels.h"

#include <algorithm>
#include <cmath>

#include "common/textfile.h"
#include "report/figure.h"
#include "report/figure_anchor.h"
#include "report/text_placement.h"

namespace {

constexpr int kUnderline = 600;
// The frame's sides, and the nearest a label's text comes to them.
constexpr int kFrameLeft = static_cast<int>(kDiagramFrame.x_lo);
constexpr int kFrameRight = static_cast<int>(kDiagramFrame.x_hi);
constexpr int kFrameTop = static_cast<int>(kDiagramFrame.y_lo);
constexpr int kFrameBottom = static_cast<int>(kDiagramFrame.y_hi);
constexpr int kMargin = 10;
constexpr std::array<std::array<int, 4>, 4> kFrameSides{
    {{kFrameLeft, kFrameTop, kFrameRight, kFrameTop},
     {kFrameRight, kFrameTop, kFrameRight, kFrameBottom},
     {kFrameRight, kFrameBottom, kFrameLeft, kFrameBottom},
     {kFrameLeft, kFrameBottom, kFrameLeft, kFrameTop}}};
// How far a stand-off label goes up or down, and by what steps.
constexpr int kStandOff = 1500;
constexpr int kStep = 20;
// How far beside its point a stand-off label's text may start or end.
constexpr int kReach = 300;

// How far above the text's cell a leader to its top ends.
constexpr int kAboveText = 5;

// Where a leader ends: on the underline, or a hair above the text.
int leader_end(const LabelPlace& at) {
  return at.to_top ? label_cell(at).y - kFigureText - kAboveText : at.uy;
}

fig_segment segment(const std::array<int, 4>& l) {
  return {1.0 * l[0], 1.0 * l[1], 1.0 * l[2], 1.0 * l[3]};
}

page_box hull(const page_box& a, fig_point p) {
  return {std::min(a.x_lo, p.x), std::min(a.y_lo, p.y), std::max(a.x_hi, p.x),
          std::max(a.y_hi, p.y)};
}

page_box pad(const page_box& b, double by) {
  return {b.x_lo - by, b.y_lo - by, b.x_hi + by, b.y_hi + by};
}

bool overlap(const page_box& a, const page_box& b) {
  return std::min(a.x_hi, b.x_hi) > std::max(a.x_lo, b.x_lo) &&
         std::min(a.y_hi, b.y_hi) > std::max(a.y_lo, b.y_lo);
}

// Whether `f` holds for a segment of the curve that reaches between heights y_lo and y_hi (the
// curve runs down the depth, its points' y ascending).
template <typename F>
bool any_segment(const std::vector<fig_ipoint>& c, double y_lo, double y_hi, F&& f) {
  const auto first = std::lower_bound(c.begin(), c.end(), y_lo,
                                      [](const fig_ipoint& p, double y) { return p.y < y; });
  std::size_t i = first == c.begin() ? 0 : static_cast<std::size_t>(first - c.begin()) - 1;
  for (; i + 1 < c.size() && c[i].y <= y_hi; ++i) {
    if (f(fig_segment{1.0 * c[i].x, 1.0 * c[i].y, 1.0 * c[i + 1].x, 1.0 * c[i + 1].y})) return true;
  }
  return false;
}

// A label in its place: its text's box and its lines (the leader's, then the underline).
struct Placed {
  fig_ipoint p;
  page_box text;
  std::vector<std::array<int, 4>> lines;
};

page_box text_box(const LabelPlace& at, double m) {
  const fig_ipoint c = label_cell(at);
  const double w = static_cast<double>(maximum_text(m).size()) * kFigureText / 2.0;
  return {1.0 * c.x, c.y - 1.0 * kFigureText, c.x + w, 1.0 * c.y};
}

Placed placed(const MaximumLabel& l, const LabelPlace& at) {
  return {l.p, text_box(at, l.m), label_lines(l.p, at)};
}

// The ends of a label's lines away from its point, each a hair wide: a line met there reads as
// the one the label leads from.
std::vector<page_box> line_ends(const Placed& a) {
  std::vector<page_box> ends;
  for (const auto& line : a.lines) {
    for (const fig_point e :
         {fig_point{1.0 * line[0], 1.0 * line[1]}, fig_point{1.0 * line[2], 1.0 * line[3]}}) {
      if (e.x != a.p.x || e.y != a.p.y) ends.push_back(pad({e.x, e.y, e.x, e.y}, kMargin / 2.0));
    }
  }
  return ends;
}

// Whether a label's lines keep clear of lines `others`: its leaders crossing none and running
// beside none, no end of its lines on one.
template <typename Lines>
bool lines_clear(const Placed& a, const Lines& others) {
  const std::vector<page_box> ends = line_ends(a);
  for (const auto& o : others) {
    const fig_segment s = segment(o);
    for (const page_box& e : ends) {
      if (crosses(s, e)) return false;
    }
    for (std::size_t k = 0; k + 1 < a.lines.size(); ++k) {
      const fig_segment leader = segment(a.lines[k]);
      if (runs_through(leader, s) || runs_alongside(leader, s, kFigureText)) return false;
    }
  }
  return true;
}

// Whether the lines of `a` keep off the text of `b`, and a hair more.
bool off_text(const Placed& a, const Placed& b) {
  const page_box near = pad(b.text, kMargin);
  return std::none_of(a.lines.begin(), a.lines.end(),
                      [&](const auto& line) { return crosses(segment(line), near); });
}

// Two labels clear of each other: their texts apart by half a character, neither's lines through
// or touching the other's text, their lines neither crossing nor ending on each other's.
bool apart(const Placed& a, const Placed& b) {
  page_box wide = pad(a.text, kMargin);
  wide.x_lo -= kFigureText / 2.0;
  wide.x_hi += kFigureText / 2.0;
  return !overlap(wide, b.text) && off_text(a, b) && off_text(b, a) && lines_clear(a, b.lines) &&
         lines_clear(b, a.lines);
}

// A place that keeps the label by its point and reads as its curve's: inside the frame below the δ
// axis, its text on its point's side of the zero axis and clear of every curve, line and text, no
// curve between its text and its point or its leader's end, its leader crossing nothing and running
// beside no line, and its text nearer its own point than the other maximum's.
bool clear(const MaximumLabel& l, const LabelPlace& at, const MomentDrawing& d, fig_ipoint other) {
  const Placed a = placed(l, at);
  const page_box& t = a.text;
  if (t.x_lo < kFrameLeft + kMargin || t.x_hi > kFrameRight - kMargin || t.y_lo < d.top + kMargin ||
      at.uy > kFrameBottom - kMargin || std::min(at.u1, at.u2) < kFrameLeft ||
      std::max(at.u1, at.u2) > kFrameRight)
    return false;
  // Off the dashed zero axis by a hair, as off a curve: a text touching it reads as across it.
  if (l.m < 0.0 ? t.x_hi > d.axis_x - kMargin : t.x_lo < d.axis_x + kMargin) return false;
  const bool led = a.lines.size() > 1;
  // A leader long enough to read as one; without one, the underline from the point.
  for (std::size_t k = 0; k + 1 < a.lines.size(); ++k) {
    const auto& [x1, y1, x2, y2] = a.lines[k];
    if (std::abs(x2 - x1) + std::abs(y2 - y1) < kMargin) return false;
  }
  if (!led && (at.uy != l.p.y || std::min(at.u1, at.u2) > l.p.x || std::max(at.u1, at.u2) < l.p.x))
    return false;
  const fig_point from =
      led ? fig_point{1.0 * at.lx, 1.0 * leader_end(at)} : fig_point{1.0 * l.p.x, 1.0 * l.p.y};
  const page_box between = hull(t, from);
  // A curve keeps a little off the text (a thick one, drawn wide, would touch it) and off the ends
  // of its lines away from the point (one ending on a curve reads as leading from it).
  const page_box near_text = pad(t, kMargin);
  const std::vector<page_box> ends = line_ends(a);
  for (std::size_t c = 0; c < d.curves.size(); ++c) {
    const bool own = static_cast<int>(c) == l.curve;
    const auto through = [&](const page_box& b) {
      return any_segment(d.curves[c], b.y_lo, b.y_hi,
                         [&](const fig_segment& s) { return crosses(s, b); });
    };
    if (through(near_text) || ((led || !own) && through(between))) return false;
    if (std::any_of(ends.begin(), ends.end(), through)) return false;
  }
  page_box padded = t;
  padded.x_lo -= kFigureText / 2.0;
  padded.x_hi += kFigureText / 2.0;
  for (const page_box& b : d.texts) {
    if (overlap(padded, b)) return false;
  }
  for (const auto& line : d.lines) {
    if (crosses(segment(line), near_text)) return false;
  }
  if (!lines_clear(a, d.lines) || !lines_clear(a, kFrameSides)) return false;
  for (const auto& line : a.lines) {
    for (const page_box& b : d.texts) {
      if (crosses(segment(line), b)) return false;
    }
  }
  // A label off its point's level has its underline wholly clear of the curves too.
  const fig_segment underline = segment(a.lines.back());
  for (std::size_t c = 0; led && c < d.curves.size(); ++c) {
    if (any_segment(d.curves[c], underline.y1, underline.y1,
                    [&](const fig_segment& s) { return runs_through(underline, s); }))
      return false;
  }
  // Nearer its own point than the other maximum's, as a reader measures.
  if (other != l.p) {
    const auto apart = [&](fig_ipoint p) {
      return anchor_distance(anchor_point({1.0 * p.x, 1.0 * p.y}), t);
    };
    const auto own = apart(l.p);
    const auto theirs = apart(other);
    if (theirs.first < own.first + 1.0 ||
        (theirs.first <= own.first + 1.0 && theirs.second < own.second + 1.0))
      return false;
  }
  for (std::size_t k = 0; k + 1 < a.lines.size(); ++k) {
    const fig_segment leader = segment(a.lines[k]);
    if (crosses(leader, t)) return false;
    const double y_lo = std::min(leader.y1, leader.y2) - kFigureText;
    const double y_hi = std::max(leader.y1, leader.y2) + kFigureText;
    for (std::size_t c = 0; c < d.curves.size(); ++c) {
      if (any_segment(d.curves[c], y_lo, y_hi, [&](const fig_segment& s) {
            return runs_through(leader, s) || runs_alongside(leader, s, kFigureText);
          }))
        return false;
    }
  }
  return true;
}

int toward_axis(const MaximumLabel& l) {
  return l.m >= 0.0 ? -1 : 1;
}

// The places beside the point, its underline from it 600 long and the text 60 along it (or ending
// 30 short of its end, leftward): toward the axis (slid back along its underline to keep off the
// axis, which still passes under the point), then on the outer side. Where the axis leaves no room
// toward it, only the outer side: the first place keeps its text on the point's side of the axis.
std::vector<LabelPlace> beside_places(const MaximumLabel& l, const MomentDrawing& d) {
  const int toward = toward_axis(l);
  const auto beside = [&](int dir) {
    return LabelPlace{dir > 0 ? l.p.x + 60 : l.p.x - 570, l.p.y, l.p.x,
                      l.p.x + kUnderline * dir,           l.p.x, false};
  };
  LabelPlace near = beside(toward);
  const page_box t = text_box(near, l.m);
  // Slid, it keeps a hair off the dashed axis.
  const double over = toward > 0 ? t.x_hi - (d.axis_x - kMargin) : d.axis_x + kMargin - t.x_lo;
  if (over > kFigureText) return {beside(-toward)};
  if (over > 0.0) {
    const int back = toward * static_cast<int>(std::ceil(over));
    near.tx -= back;
    near.u1 -= back;
    near.u2 -= back;
  }
  return {near, beside(-toward)};
}

// The places above or below the point, nearest first, the underline just under the text and a
// leader from the point: the text anywhere along its level within a few characters of the point,
// or from the frame's edge on the outer side.
std::vector<std::pair<double, LabelPlace>> stand_off_places(const MaximumLabel& l) {
  const int toward = toward_axis(l);
  const int w = static_cast<int>(maximum_text(l.m).size()) * kFigureText / 2;
  const int edge = toward > 0 ? kFrameLeft + 70 : kFrameRight - 70 - w;
  std::vector<std::pair<double, LabelPlace>> found;
  for (int dy = kStep; dy <= kStandOff; dy += kStep) {
    for (int sign : {-1, 1}) {
      const int uy = l.p.y + sign * dy;
      for (int tx = l.p.x - w - kReach; tx <= l.p.x + kReach; tx += kFigureText / 2) {
        const auto add = [&](int lx) {
          found.push_back({std::hypot(lx - l.p.x, dy), {tx, uy, tx, tx + w, lx, false}});
        };
        // At the text's end nearer the point; or off the point's vertical by half the rise, where
        // the leader would run along the curve at its extreme (outward first: the curve bends back
        // toward the axis above and below its extreme).
        add(2 * tx + w >= 2 * l.p.x ? tx : tx + w);
        for (int lx : {l.p.x - toward * dy / 2, l.p.x + toward * dy / 2}) {
          if (lx > tx && lx < tx + w) {
            add(lx);
            break;
          }
        }
        // The curve, drawn from interpolated values, may pass a hair beside its point, where a
        // steep leader leaves across it: a shallow one, outward, leaves within that hair.
        if (const int lx = l.p.x - toward * 2 * dy; lx > tx && lx < tx + w) add(lx);
        // Or, where any slanting leader leaves across it, level outward first and then up or
        // down, a text height or more off the curve's extreme.
        for (int out = kFigureText; out <= 4 * kFigureText; out += kFigureText) {
          const int lx = l.p.x - toward * out;
          if (lx >= tx && lx <= tx + w)
            found.push_back({1.0 * (out + dy), {tx, uy, tx, tx + w, lx, true}});
        }
        // Below its point, the text may stand anywhere under it: its leader comes down to its top.
        const int down = dy - kFigureText - 12 - kAboveText;
        if (sign < 0 || down < kMargin) continue;
        const auto to_top = [&](int lx, bool elbow, double cost) {
          found.push_back({cost, {tx, uy, tx, tx + w, lx, elbow, true}});
        };
        const int under = std::clamp(l.p.x, tx + kFigureText / 2, tx + w - kFigureText / 2);
        to_top(under, false, std::hypot(under - l.p.x, down));
        for (int lx : {l.p.x - toward * down / 2, l.p.x - toward * 2 * down}) {
          if (lx > tx && lx < tx + w) to_top(lx, false, std::hypot(lx - l.p.x, down));
        }
        for (int out = kFigureText; out <= 4 * kFigureText; out += kFigureText) {
          const int lx = l.p.x - toward * out;
          if (lx >= tx && lx <= tx + w) to_top(lx, true, out + down);
        }
      }
      // From the frame's edge the leader goes out level first: past the ground line's end where
      // the label stands beyond it.
      const int lx = toward > 0 ? edge : edge + w;
      found.push_back({1.0 * (std::abs(lx - l.p.x) + dy), {edge, uy, edge, edge + w, lx, true}});
    }
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return found;
}

}  // namespace

std::string maximum_text(double m) {
  return format("Max=%+7.3f(kN･m)", m);
}

std::vector<std::array<int, 4>> label_lines(fig_ipoint p, const LabelPlace& at) {
  std::vector<std::array<int, 4>> lines;
  const int end = leader_end(at);
  if (at.uy != p.y && at.elbow) {
    lines.push_back({p.x, p.y, at.lx, p.y});
    lines.push_back({at.lx, p.y, at.lx, end});
  } else if (at.uy != p.y) {
    lines.push_back({p.x, p.y, at.lx, end});
  }
  lines.push_back({at.u1, at.uy, at.u2, at.uy});
  return lines;
}

fig_ipoint label_cell(const LabelPlace& at) {
  return {at.tx, at.uy - 12};
}

namespace {

// How many clear places of each label the search for a pair weighs.
constexpr std::size_t kChoices = 40;

struct Choice {
  LabelPlace at;
  double cost = 0.0;  // how far the place takes the label from its point
};

// The label's clear places that `also` takes, nearest first, at most `limit`: beside its point,
// else above or below it.
template <typename Also>
std::vector<Choice> clear_places(const MaximumLabel& l, const MomentDrawing& d, fig_ipoint other,
                                 std::size_t limit, Also&& also) {
  std::vector<Choice> found;
  const auto fits = [&](const LabelPlace& at) { return clear(l, at, d, other) && also(at); };
  const std::vector<LabelPlace> beside = beside_places(l, d);
  for (std::size_t k = 0; k < beside.size() && found.size() < limit; ++k) {
    if (fits(beside[k])) found.push_back({beside[k], 1.0 * k});
  }
  // Most maxima have room beside them: the places farther off are sought only where not.
  if (found.size() >= limit) return found;
  for (const auto& [cost, at] : stand_off_places(l)) {
    if (found.size() >= limit) break;
    if (fits(at)) found.push_back({at, cost});
  }
  return found;
}

}  // namespace

void place_maximum_labels(std::array<MaximumLabel, 2>& labels, const MomentDrawing& d) {
  const auto any = [](const LabelPlace&) { return true; };
  // Where nothing is clear, the first place beside the point stays.
  for (MaximumLabel& l : labels) l.at = beside_places(l, d).front();
  // The first label takes its nearest clear place, the second the nearest clear of it too.
  const std::vector<Choice> first = clear_places(labels[0], d, labels[1].p, 1, any);
  if (!first.empty()) {
    labels[0].at = first.front().at;
    const Placed a = placed(labels[0], labels[0].at);
    const std::vector<Choice> second =
        clear_places(labels[1], d, labels[0].p, 1,
                     [&](const LabelPlace& at) { return apart(a, placed(labels[1], at)); });
    if (!second.empty()) {
      labels[1].at = second.front().at;
      return;
    }
  }
  // Else the pair of clear places the least far off together.
  std::array<std::vector<Choice>, 2> choices;
  for (std::size_t i = 0; i < 2; ++i) {
    choices[i] = clear_places(labels[i], d, labels[1 - i].p, kChoices, any);
    if (choices[i].empty()) choices[i].push_back({labels[i].at, 0.0});
  }
  double best = 1e300;
  for (const Choice& a : choices[0]) {
    const Placed pa = placed(labels[0], a.at);
    for (const Choice& b : choices[1]) {
      if (a.cost + b.cost >= best || !apart(pa, placed(labels[1], b.at))) continue;
      best = a.cost + b.cost;
      labels[0].at = a.at;
      labels[1].at = b.at;
    }
  }
}
