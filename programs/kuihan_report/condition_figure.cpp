#include "condition_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "common/allocate.h"
#include "layout_figures.h"

namespace {

const char* const kChainTexts[5] = {"(ERROR)-寸法線チェック用領域１が確保できません.",
                                    "(ERROR)-寸法線チェック用領域２が確保できません.",
                                    "(ERROR)-寸法線チェック用領域３が確保できません.",
                                    "(ERROR)-寸法線チェック用領域４が確保できません.",
                                    "(ERROR)-寸法線チェック用領域５が確保できません."};

constexpr int kLevelText = 70;

int text_length(const std::string& t) {
  return static_cast<int>(t.size());
}

// The level at page height y, one anchor for every text of it: a collapse angle in the layer it
// bounds, a tip's level.
fig_anchor level_at(int y) {
  return anchor_level({0.0, 1.0 * y}, {1000.0, 1.0 * y});
}

// Marks the span from a to b for the next text, and adds it to `spans`.
void mark_span(page_figure& fig, fig_point a, fig_point b, std::vector<fig_segment>& spans) {
  fig.mark(anchor_span(a, b));
  spans.push_back({a.x, a.y, b.x, b.y});
}

// A vertical line of the figure, which a level's text keeps clear of.
struct upright_line {
  int x, y1, y2;
};

// A length written upright beside a vertical dimension, its right edge at x, centred on `centre`;
// returns where it stands.
page_box upright_text(page_figure& fig, int x, int centre, double value) {
  const std::string t = format("%1.3f", value);
  const int half = text_length(t) * 15;
  fig.text(x, centre + half, kFigureText, kFigureText, 90, 2, t, Operand::bare);
  return {x - 1.0 * kFigureText, 1.0 * (centre - half), 1.0 * x, 1.0 * (centre + half)};
}

// A line from a to b, broken where it would run through one of the piles' dimension texts `gaps`
// (and 5 around them), as a drafting line is for a text.
void broken_line(page_figure& fig, fig_ipoint a, fig_ipoint b, int type, int pen,
                 const std::vector<page_box>& gaps) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  std::vector<std::pair<double, double>> cut;  // stretches of the line, as fractions of it
  for (const page_box& g : gaps) {
    double lo = 0.0, hi = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - (g.x_lo - 5), g.x_hi + 5 - a.x, a.y - (g.y_lo - 5),
                         g.y_hi + 5 - a.y};
    for (int k = 0; k < 4 && lo < hi; ++k) {
      if (p[k] == 0.0) {
        if (q[k] < 0.0) hi = lo;
      } else if (p[k] < 0.0) {
        lo = std::max(lo, q[k] / p[k]);
      } else {
        hi = std::min(hi, q[k] / p[k]);
      }
    }
    if (lo < hi) cut.emplace_back(lo, hi);
  }
  std::sort(cut.begin(), cut.end());
  const auto at = [&](double f) { return fig_int(fig_point{a.x + f * dx, a.y + f * dy}); };
  double from = 0.0;
  for (const auto& [lo, hi] : cut) {
    if (lo > from) fig.line(at(from).x, at(from).y, at(lo).x, at(lo).y, type, pen);
    from = std::max(from, hi);
  }
  if (from < 1.0) fig.line(at(from).x, at(from).y, b.x, b.y, type, pen);
}

// A level's value at the right edge, over its line: the text and its cell's lower-left corner.
struct level_value {
  std::string text;
  int x, y;
};

page_box value_box(const level_value& v) {
  return {1.0 * v.x, 1.0 * (v.y - kLevelText), v.x + text_length(v.text) * kLevelText / 2.0,
          1.0 * v.y};
}

// The values of the levels at `ys`, from the top down, each over its line, or hanging under it
// where the one before stands in the way.
std::vector<level_value> level_values(const std::vector<std::pair<int, double>>& ys) {
  std::vector<level_value> out;
  for (const auto& [y, level] : ys) {
    const std::string t = format("%+6.2f", level);
    level_value v{t, 3800 - (text_length(t) + 1) * 35, y - 14};
    if (!out.empty() && value_box(out.back()).y_hi > value_box(v).y_lo - 1)
      v.y = y + 14 + kLevelText;
    out.push_back(v);
  }
  return out;
}

// A level line to the right edge and its value.
void level_line(page_figure& fig, int x_from, int y, const level_value& v,
                const std::vector<page_box>& gaps) {
  broken_line(fig, {x_from, y}, {3800, y}, 3, 2, gaps);
  fig.text(v.x, v.y, kLevelText, kLevelText, 0, 2, v.text, Operand::bare);
}

// A pile tip's level text: its level's Y, where its line runs and where the text stands (its foot
// `lift` under the line: on it, hanging under it, or straddling it at the line's end).
struct tip_text {
  int y = 0;
  int line_from = 0;
  int line_to = 0;
  std::string text;
  int x = 0;
  int lift = 0;
};

constexpr int kOnLine = 0;
constexpr int kStraddling = kFigureText / 2;
constexpr int kHanging = kFigureText;

page_box tip_box(const tip_text& t) {
  const double w = text_length(t.text) * kFigureText / 2.0;
  return {1.0 * t.x, 1.0 * (t.y + t.lift - kFigureText), t.x + w, 1.0 * (t.y + t.lift)};
}

// The tips' level texts in order, each where it first keeps clear: on its line at its usual place
// or slid along it between the innermost arrow and the outline's extension line at `head_x`, else
// hanging under its line there; else on its line's extension left of its own arrow, or hanging
// under that; else, where the levels lie too close for a text over or under its own, straddling
// its level beyond the lines of the others, its own line drawn on to it as its tick. Clear of the
// texts before it, of the other tips' lines and of the upright lines, and nearer its own level
// than any other of `levels`; where none is, the usual place.
void place_tip_texts(std::vector<tip_text>& tips, int head_x, const std::vector<int>& levels,
                     const std::vector<upright_line>& uprights) {
  constexpr double kGap = kFigureText / 2.0;   // half a character
  constexpr double kBand = kFigureText / 8.0;  // what a line may cut of a text's edge
  const auto clear = [&](const tip_text& t, std::size_t placed, int tick_from) {
    const page_box b = tip_box(t);
    if (b.x_lo < 110) return false;
    for (std::size_t k = 0; k < placed; ++k) {
      const page_box o = tip_box(tips[k]);
      if (o.y_hi > b.y_lo && o.y_lo < b.y_hi && o.x_lo < b.x_hi + kGap && o.x_hi > b.x_lo - kGap)
        return false;
      // The tick drawn on to a straddling text.
      if (tick_from < t.line_from && tick_from < o.x_hi && t.line_from > o.x_lo &&
          t.y > o.y_lo + kBand - 1 && t.y < o.y_hi - kBand + 1)
        return false;
    }
    for (const tip_text& o : tips) {
      if (&o != &t && o.line_from < b.x_hi && o.line_to > b.x_lo && o.y > b.y_lo + kBand - 1 &&
          o.y < b.y_hi - kBand + 1)
        return false;
    }
    for (const upright_line& u : uprights) {
      if (u.x > b.x_lo + kBand - 1 && u.x < b.x_hi - kBand + 1 && u.y1 < b.y_hi && u.y2 > b.y_lo)
        return false;
    }
    // Another level within the text's height, nearer its middle than its own, takes it.
    const double middle = (b.y_lo + b.y_hi) / 2.0;
    return std::none_of(levels.begin(), levels.end(), [&](int l) {
      return l != t.y && l >= b.y_lo - 1 && l <= b.y_hi + 1 &&
             std::fabs(l - middle) < std::fabs(t.y - middle) + 1;
    });
  };
  for (std::size_t k = 0; k < tips.size(); ++k) {
    tip_text& t = tips[k];
    const int usual = t.x;
    const int w = text_length(t.text) * kFigureText / 2;
    const int gap = static_cast<int>(kGap);
    // The stretches along the line to try, each from its first place outward, and the lifts.
    struct stretch {
      int from, lo, hi;
      std::array<int, 2> lifts;
    };
    const stretch stretches[] = {
        {usual,
         std::max(head_x - 380 + gap / 2, t.line_from),
         head_x - gap - w,
         {kOnLine, kHanging}},
        {t.line_from - gap - w, 110, t.line_from - gap - w, {kOnLine, kHanging}},
        {t.line_from - gap - w, 110, t.line_from - gap - w, {kStraddling, kStraddling}}};
    bool found = false;
    for (const stretch& st : stretches) {
      for (int lift : st.lifts) {
        for (int d = 0; !found && (st.from - d >= st.lo || st.from + d <= st.hi); d += 5) {
          for (int x : {st.from - d, st.from + d}) {
            if (found || ((x < st.lo || x > st.hi) && d > 0)) continue;
            t.x = x;
            t.lift = lift;
            found = clear(t, k, lift == kStraddling ? x + w + gap : t.line_from);
          }
        }
      }
    }
    if (!found) {
      t.x = usual;
      t.lift = kOnLine;
    } else if (t.lift == kStraddling) {
      t.line_from = t.x + w + gap;
    }
  }
}

// The tip's level text of the piles that reach `depth` below the head at T (level `top`), whose
// dimension stands `out` steps of 150 left of the one at X_T − 380 (the deepest): at its usual
// place on the line at the tip, which runs on to the first of them at `pile_x`, clear of the
// deepest one's arrow.
tip_text tip_level(fig_ipoint top, fig_ipoint tip, int pile_x, double level, int out) {
  const int x = top.x - 380 - 150 * out;
  return {tip.y, x - 20, std::max(top.x, pile_x) - 20, format("%1.3f", level),
          out == 0 ? x + 130 : top.x - 360};
}

// The length of those piles as a vertical dimension from the head line down to the line at their
// tip, with the tip's level text where it was placed.
void depth_dimension(page_figure& fig, fig_ipoint top, const tip_text& tip, double depth, int out) {
  const int x = top.x - 380 - 150 * out;
  fig.line(x - 20, top.y, top.x - 20, top.y, 0, 1);
  fig.line(tip.line_from, tip.y, tip.line_to, tip.y, 0, 1);
  fig_pile_arrow(fig, x, top.y, x, tip.y, 2);
  upright_text(fig, x - 20, (top.y + tip.y) / 2, depth);
  fig.mark(level_at(tip.y));
  fig.text(tip.x, tip.y + tip.lift, kFigureText, kFigureText, 0, 2, tip.text, Operand::bare);
}

// The soil levels of the collapse angles, the level S and the collapse line with its angles.
// KUIHAN.SIK holds the rows deepest first and the points from the deepest up, so the rows taken
// from the top down pair with the points as the figure draws them: the top row's top level, every
// row's bottom level, and at point q the angle of the row that the segment from it crosses.
void collapse_line(page_figure& fig, const SikCollapse& collapse, const LayoutTransform& t,
                   double offset, const std::vector<page_box>& texts,
                   const std::vector<page_box>& gaps, const std::vector<int>& levels,
                   const std::vector<upright_line>& uprights) {
  const std::vector<std::array<double, 5>> top_first(collapse.rows.rbegin(), collapse.rows.rend());
  const double s = collapse.points.front()[1];
  const fig_ipoint start = fig_int(t.map(t.x_min + collapse.points.front()[0], s));
  const int x_offset = fig_int(t.map(t.x_min + offset, 0.0)).x;
  const char* const labels[3] = {"設計海底面            %+6.2f", "仮想海底面            %+6.2f",
                                 "曲げモーメント第一0点 %+6.2f"};
  const int rule = collapse.protrusion_rule;
  const std::string label = format(labels[rule == 1 ? 0 : rule == 2 ? 1 : 2], s);
  // The angles' texts are placed first, clear of every line and text about them, those drawn after
  // them too; the level lines are broken where a text straddles its level.
  std::vector<fig_segment> lines = fig.held_lines();
  std::vector<text_cell> cells = fig.held_texts();
  std::vector<std::pair<int, double>> ys;
  if (!top_first.empty())
    ys.emplace_back(fig_int(t.map(0.0, top_first.front()[0])).y, top_first.front()[0]);
  for (const auto& row : top_first) ys.emplace_back(fig_int(t.map(0.0, row[1])).y, row[1]);
  const std::vector<level_value> values = level_values(ys);
  for (const level_value& v : values)
    cells.push_back(text_cell_of(v.x, v.y, kLevelText, kLevelText, 0, v.text));
  cells.push_back(text_cell_of(135, start.y - 14, kLevelText, kLevelText, 0, label));
  std::vector<fig_segment> segments;
  for (std::size_t q = 0; q + 1 < collapse.points.size(); ++q) {
    const fig_ipoint pa = fig_int(t.map(t.x_min + collapse.points[q][0], collapse.points[q][1]));
    const fig_ipoint pb =
        fig_int(t.map(t.x_min + collapse.points[q + 1][0], collapse.points[q + 1][1]));
    segments.push_back({1.0 * pa.x, 1.0 * pa.y, 1.0 * pb.x, 1.0 * pb.y});
  }
  lines.insert(lines.end(), segments.begin(), segments.end());
  for (const upright_line& u : uprights)
    lines.push_back({1.0 * u.x, 1.0 * u.y1, 1.0 * u.x, 1.0 * u.y2});
  const std::size_t n = std::min(top_first.size(), segments.size());
  struct angle {
    fig_ipoint at;
    double zeta;
    int r;
    angle_place place;
  };
  std::vector<angle> angles;
  for (std::size_t q = 0; q < n; ++q) {
    const fig_ipoint pa{fig_int(segments[q].x1), fig_int(segments[q].y1)};
    const double zeta = top_first[n - q - 1][4];
    const int r = angle_arc_radius(pa.x, pa.y, zeta, texts);
    const std::vector<fig_segment> arc = angle_arc_chords(pa.x, pa.y, zeta, r);
    lines.insert(lines.end(), arc.begin(), arc.end());
    angles.push_back({pa, zeta, r, {}});
  }
  std::vector<page_box> broken = gaps;
  for (angle& a : angles) {
    a.place = place_angle_text(a.at.x, a.at.y, a.zeta, lines, cells, levels);
    const text_cell c = angle_text_cell(a.zeta, a.place);
    cells.push_back(c);
    broken.push_back(middle_band(c));
  }

  for (std::size_t k = 0; k < values.size(); ++k) {
    // The first is the top row's top, the others the rows' bottoms.
    const bool under_s = k > 0 && top_first[k - 1][1] < s;
    level_line(fig, under_s ? 100 : x_offset, ys[k].first, values[k], broken);
  }
  broken_line(fig, {100, start.y}, {start.x + 500, start.y}, 0, 2, broken);
  fig.text(135, start.y - 14, kLevelText, kLevelText, 0, 2, label, Operand::bare);
  for (std::size_t q = 0; q < segments.size(); ++q) {
    const fig_segment& sg = segments[q];
    broken_line(fig, {fig_int(sg.x1), fig_int(sg.y1)}, {fig_int(sg.x2), fig_int(sg.y2)}, 0, 2,
                broken);
    if (q < n) {
      const angle& a = angles[q];
      draw_angle_arc(fig, a.at.x, a.at.y, a.zeta, a.r);
      draw_angle_text(fig, a.at.x, a.at.y, a.zeta, a.r, a.place);
    }
  }
}

// How far pile i reaches below the head: its own depth, or the figure's where it has none.
double pile_depth(const KuihanReport& state, std::size_t i) {
  const double d = i < state.pile_depths.size() ? state.pile_depths[i] : 0.0;
  return d > 0.0 ? d : state.figure_depth();
}

// Each depth the piles reach once, the deepest first, with the x of its first pile; the figure's
// depth where there are no piles.
std::vector<std::pair<double, double>> pile_depth_list(const KuihanReport& state,
                                                       const SikEccentricity& e, double x_min) {
  const double xo = origin_x(*state.superstructure);
  std::vector<std::pair<double, double>> depths;
  for (std::size_t i = 0; i < e.positions.size(); ++i) {
    const double d = pile_depth(state, i);
    const bool known = std::any_of(depths.begin(), depths.end(),
                                   [&](const auto& p) { return std::fabs(p.first - d) < 5e-4; });
    if (!known) depths.emplace_back(d, xo + e.positions[i]);
  }
  if (depths.empty()) depths.emplace_back(state.figure_depth(), x_min);
  std::stable_sort(depths.begin(), depths.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  return depths;
}

// One length dimension for each depth the piles reach, the deepest at its usual place, the
// others further out; piles of one length share theirs, and each tip's level text stands by its
// line, clear of the others and nearer its level than any other of `levels`. Returns their arrows
// and adds the texts to `texts` and the tips' levels to `levels`.
std::vector<upright_line> depth_dimensions(page_figure& fig, const KuihanReport& state,
                                           const SikEccentricity& e, const LayoutTransform& t,
                                           double top, std::vector<int>& levels,
                                           std::vector<page_box>& texts, upright_line offset) {
  const std::vector<std::pair<double, double>> depths = pile_depth_list(state, e, t.x_min);
  const fig_ipoint head = fig_int(t.map(t.x_min, top));
  std::vector<upright_line> arrows;
  std::vector<tip_text> tips;
  for (std::size_t j = 0; j < depths.size(); ++j) {
    const auto [d, x] = depths[j];
    tips.push_back(tip_level(head, fig_int(t.map(t.x_min, top - d)), fig_int(t.map(x, 0.0)).x,
                             top - d, static_cast<int>(j)));
    arrows.push_back({head.x - 380 - 150 * static_cast<int>(j), head.y, tips.back().y});
    levels.push_back(tips.back().y);
  }
  std::vector<upright_line> uprights = arrows;
  uprights.push_back({head.x, head.y + 20, head.y + 100000});  // the outline's extension line
  uprights.push_back(offset);
  place_tip_texts(tips, head.x, levels, uprights);
  for (std::size_t j = 0; j < depths.size(); ++j) {
    depth_dimension(fig, head, tips[j], depths[j].first, static_cast<int>(j));
    texts.push_back(tip_box(tips[j]));
  }
  return arrows;
}

// How a pile's dimensions stand left of it, in offsets from the pile line. The usual places (the
// protrusion's arrow 40 and the connection's 180 to the left, each text 20 beyond its arrow, the
// farthest text from 200 to 260) hold where the next pile on the left lies farther than 460, so
// that each text stands nearer its own pile; nearer, both arrows close in to the pile and their
// texts share one column, its near edge under half of what the room leaves beside it.
struct dimension_layout {
  bool apart = true;  // the piles far enough apart for the usual places
  int inner = 0;      // the longer dimension's arrow (the only one's, where a pile has one)
  int outer = 0;      // the shorter one's
  int text = 0;       // the right edge of the texts' column
};

// The dimension drawn beside a pile: its length below the head and where it ends.
struct pile_dimension {
  double length;
  int end;  // Y of its lower end
  bool connection;
};

constexpr int kUsualDimensionWidth = 260;  // the connection text's far edge

dimension_layout layout_for(int room) {
  if (room > 2 * kUsualDimensionWidth - kFigureText) return {};
  const int text = std::clamp((room - kFigureText) / 2 - 2, 30, 60);
  const int outer = text - 10;
  return {false, std::max(16, outer * 2 / 5), outer, text};
}

// Draws one pile's dimensions from the head at `head` (x the pile's): in the usual places, or
// in the shared column, the shorter one's text beside its span and the longer one's below it.
// Adds the texts' boxes to `texts`.
void draw_dimensions(page_figure& fig, const dimension_layout& l, fig_ipoint head,
                     std::vector<pile_dimension> dims, std::vector<page_box>& texts,
                     std::vector<fig_segment>& spans) {
  const int x = head.x;
  if (l.apart) {
    for (const pile_dimension& d : dims) {
      const int a = d.connection ? 180 : 40;
      fig.line(x - a - 20, d.end, x - 20, d.end, 0, 1);
      if (d.connection) {
        fig_pile_arrow(fig, x - a, d.end, x - a, head.y, 2);
      } else {
        fig_pile_arrow(fig, x - a, head.y, x - a, d.end, 2);
      }
      mark_span(fig, {1.0 * (x - a), 1.0 * head.y}, {1.0 * (x - a), 1.0 * d.end}, spans);
      texts.push_back(upright_text(fig, x - a - 20, (head.y + d.end) / 2, d.length));
    }
    return;
  }
  std::stable_sort(dims.begin(), dims.end(),
                   [](const pile_dimension& a, const pile_dimension& b) { return a.end < b.end; });
  int from = head.y;  // where the span beside the next text starts
  for (std::size_t k = 0; k < dims.size(); ++k) {
    const pile_dimension& d = dims[k];
    const bool longer = k + 1 == dims.size();
    const int a = longer ? l.inner : l.outer;
    fig.line(x - a - 15, d.end, x - 5, d.end, 0, 1);
    fig_pile_arrow(fig, x - a, head.y, x - a, d.end, 2);
    const int half = text_length(format("%1.3f", d.length)) * 15;
    const int edge = dims.size() == 1 ? l.inner + 10 : l.text;
    int centre = std::max((from + d.end) / 2, from + half + 10);
    // The shorter span's arrow stands between the column and this one's: where the text stands
    // nearer it than its own, it keeps below its end far enough, or, where its own span has no
    // room for that, under its own span's end.
    const auto nearer_other = [&](int c) {
      return std::hypot(edge - l.outer, std::max(0, c - half - dims[k - 1].end)) + 1 <
             std::hypot(edge - a, std::max(0, c + half - d.end));
    };
    if (k > 0 && nearer_other(centre)) {
      const int lo = std::max(from, dims[k - 1].end + edge - a);
      centre = std::max((lo + d.end) / 2, lo + half + 10);
      if (centre + half > d.end || nearer_other(centre)) centre = d.end + 10 + half;
    }
    mark_span(fig, {1.0 * (x - a), 1.0 * head.y}, {1.0 * (x - a), 1.0 * d.end}, spans);
    const page_box box = upright_text(fig, x - edge, centre, d.length);
    texts.push_back(box);
    from = std::max(d.end, fig_int(box.y_hi));
  }
}

struct pile_line {
  int x, top, tip;
};

struct pile_joint {
  std::size_t pile;
  int y;
  double level;
};

// Each connection level once, its text beside the piles it joins, on the side whose line reaches
// them past fewer other piles (and whose text stands in no other pile's column): right of the
// rightmost as usual, or left of the leftmost beyond their dimensions. The line runs
// under the text and from pile to pile, leaving each pile's line clear by 20. A text keeps clear of
// the upright lines at its level; a level a text's height or less below another on its side stands
// beyond that one's text.
void joint_levels(page_figure& fig, std::vector<pile_joint> joints,
                  const std::vector<pile_line>& piles, const std::vector<upright_line>& uprights,
                  int dims_width, std::vector<fig_segment>& spans) {
  std::stable_sort(joints.begin(), joints.end(),
                   [](const pile_joint& a, const pile_joint& b) { return a.y < b.y; });
  // The other piles a line from x1 to x2 at y crosses, each counting two, or passes above or
  // below, each counting one.
  const auto crosses = [&](int x1, int x2, int y, double level) {
    int n = 0;
    for (std::size_t i = 0; i < piles.size(); ++i) {
      const pile_line& p = piles[i];
      const bool own = std::any_of(joints.begin(), joints.end(), [&](const pile_joint& j) {
        return j.pile == i && std::fabs(j.level - level) < 0.0005;
      });
      if (!own && p.x > x1 && p.x < x2) n += p.top <= y && p.tip >= y ? 2 : 1;
    }
    return n;
  };
  const auto clear_of = [&](int x, int len, int y, int step) {
    for (bool moved = true; moved;) {
      moved = false;
      for (const upright_line& u : uprights) {
        if (u.y1 > y || u.y2 < y - kFigureText || u.x <= x - 15 || u.x >= x + len + 15) continue;
        x = step > 0 ? u.x + 15 : u.x - 15 - len;
        moved = true;
      }
    }
    return x;
  };
  std::array<std::pair<int, int>, 2> last = {std::pair{-100000, 0}, std::pair{-100000, 0}};
  for (std::size_t k = 0; k < joints.size(); ++k) {
    const pile_joint& j = joints[k];
    bool seen = false;
    for (std::size_t m = 0; m < k; ++m)
      seen = seen || std::fabs(joints[m].level - j.level) < 0.0005;
    if (seen) continue;
    std::vector<int> xs;
    for (const pile_joint& o : joints) {
      if (std::fabs(o.level - j.level) < 0.0005) xs.push_back(piles[o.pile].x);
    }
    std::sort(xs.begin(), xs.end());
    const std::string t = format("%8.3f", j.level);
    const int blanks = static_cast<int>(t.find_first_not_of(' '));
    const int ink = (text_length(t) - blanks) * 30;
    const int right_at = xs.back() + 20;
    const int left_end = xs.front() - dims_width - 10;
    const bool right = crosses(xs.front(), right_at + 30 + ink + dims_width, j.y, j.level) <=
                       crosses(left_end - ink - 20, xs.back(), j.y, j.level);
    auto& [above, edge] = last[right ? 1 : 0];
    int from = 0;  // where the ink starts
    if (right) {
      from = clear_of(j.y - above < kFigureText ? std::max(right_at + 30, edge + kFigureText / 2)
                                                : right_at + 30,
                      ink, j.y, 1);
      edge = from + ink;
      fig.line(right_at, j.y, edge, j.y, 0, 1);
    } else {
      const int end =
          j.y - above < kFigureText ? std::min(left_end, edge - kFigureText / 2) : left_end;
      from = clear_of(end - ink, ink, j.y, -1);
      edge = from;
      fig.line(from, j.y, xs.front() - 20, j.y, 0, 1);
    }
    above = j.y;
    for (std::size_t m = 0; m + 1 < xs.size(); ++m)
      fig.line(xs[m] + 20, j.y, xs[m + 1] - 20, j.y, 0, 1);
    mark_span(fig, {1.0 * std::min(from, xs.front()), 1.0 * j.y},
              {1.0 * std::max(from + ink, xs.back()), 1.0 * j.y}, spans);
    fig.text(from - blanks * 30, j.y, kFigureText, kFigureText, 0, 2, t, Operand::bare);
  }
}

// The level of pile i's connection, where the figure marks one.
std::optional<double> connection_level(const KuihanReport& state, std::size_t i) {
  const std::vector<SectionRow>& connected = state.connected_sections[0];
  if (state.counts.connected != 1 || i >= connected.size() || connected[i].mark != 1) {
    return std::nullopt;
  }
  return connected[i].d_or_level;
}

// The lowest level the figure draws at its piles: B, where every pile ends, or a connection below
// it (a length taken from the embedment record can end above the connection).
double lowest_level(const KuihanReport& state, const SikEccentricity& e, double bottom) {
  for (std::size_t i = 0; i < e.positions.size(); ++i) {
    if (const auto level = connection_level(state, i)) bottom = std::min(bottom, *level);
  }
  return bottom;
}

// Each pile from its head down to its tip, or to its connection where that lies lower (a pile
// never ends above a connection drawn on it), with its label, its dimensions and its connection.
// Returns the boxes of the dimensions' texts.
std::vector<page_box> piles(page_figure& fig, const KuihanReport& state, const SikEccentricity& e,
                            int c, const LayoutTransform& t, double top,
                            std::vector<upright_line> uprights, std::vector<fig_segment>& spans) {
  const double xo = origin_x(*state.superstructure);
  std::vector<pile_line> lines;
  for (std::size_t i = 0; i < e.positions.size(); ++i) {
    const double x = xo + e.positions[i];
    const fig_ipoint head = fig_int(t.map(x, top));
    double tip = top - pile_depth(state, i);
    if (const auto connection = connection_level(state, i)) tip = std::min(tip, *connection);
    lines.push_back({head.x, head.y - 25, fig_int(t.map(x, tip)).y});
  }
  int room = 100000;
  for (const pile_line& p : lines) {
    for (const pile_line& o : lines) {
      if (o.x < p.x) room = std::min(room, p.x - o.x);
    }
  }
  const dimension_layout layout = layout_for(room);
  std::vector<pile_joint> joints;
  std::vector<page_box> texts;
  for (std::size_t i = 0; i < e.positions.size(); ++i) {
    const double x = xo + e.positions[i];
    const pile_line& p = lines[i];
    const fig_ipoint head{p.x, p.top + 25};
    fig.line(p.x, p.top, p.x, p.tip, 0, 2);
    fig.text(p.x - 60, p.top, kFigureText, kFigureText, 0, 2,
             format("P%d", static_cast<int>(i) + 1), Operand::bare);
    std::vector<pile_dimension> dims;
    const double pr =
        i < state.pile_specs.piles.size() ? state.pile_specs.piles[i].protrusion[c] : 0.0;
    if (pr > 0.0) dims.push_back({pr, fig_int(t.map(x, top - pr)).y, false});
    if (const auto connection = connection_level(state, i)) {
      const int y = fig_int(t.map(x, *connection)).y;
      dims.push_back({top - *connection, y, true});
      joints.push_back({i, y, *connection});
    }
    draw_dimensions(fig, layout, head, dims, texts, spans);
  }
  for (const pile_line& p : lines) uprights.push_back({p.x, p.top, p.tip});
  joint_levels(fig, joints, lines, uprights,
               layout.apart ? kUsualDimensionWidth : layout.text + kFigureText, spans);
  return texts;
}

// The chain's stops: the left end, the collapse-line offset, every pile, the footing edge.
std::vector<double> chain_stops(const KuihanReport& state, const SikEccentricity& e,
                                const LayoutTransform& t) {
  const double xo = origin_x(*state.superstructure);
  std::vector<double> stops = {t.x_min, t.x_min + state.header.offset};
  for (double l : e.positions) stops.push_back(xo + l);
  stops.push_back(t.x_min + state.header.row_end);
  return stops;
}

// The chain's texts where they stand, the chain at `y_bottom` + 230.
std::vector<chain_text> chain_texts(const KuihanReport& state, const SikEccentricity& e,
                                    const LayoutTransform& t, int y_bottom,
                                    const std::vector<fig_segment>& spans) {
  const std::vector<double> stops = chain_stops(state, e, t);
  std::vector<double> lengths;
  double sum = 0.0;
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    lengths.push_back(stops[i + 1] - t.x_min - sum);
    sum += lengths.back();
  }
  chain_room room;
  for (double x : stops) room.uprights.push_back(fig_int(t.map(x, 0.0)).x);
  room.spans = spans;
  return plan_dimension_texts(lengths, fig_int(t.map(t.x_min, 0.0)).x, y_bottom + 230, t.k, room);
}

void dimension_chain(page_figure& fig, const KuihanReport& state, const SikEccentricity& e,
                     const LayoutTransform& t, int y_top, int y_bottom,
                     const std::vector<chain_text>& texts) {
  const gaibu& g = state.header;
  const double xmin = t.x_min;
  const int x_left = fig_int(t.map(xmin, 0.0)).x;
  const int x_edge = fig_int(t.map(xmin + g.row_end, 0.0)).x;
  const std::vector<double> stops = chain_stops(state, e, t);
  // The extension lines are broken where a text stands across them: the outer ones, which run on
  // past the chain, for a text under it; the others for a text over it.
  std::vector<page_box> under;
  std::vector<page_box> over;
  for (const chain_text& c : texts)
    (c.base > y_bottom + 230 ? under : over).push_back(chain_text_box(c));
  std::vector<page_box> all = over;
  all.insert(all.end(), under.begin(), under.end());
  broken_line(fig, {x_left, y_top + 20}, {x_left, y_bottom + 400}, 0, 1, all);
  broken_line(fig, {x_edge, y_top + 20}, {x_edge, y_bottom + 400}, 0, 1, all);
  fig_pile_arrow(fig, x_left, y_bottom + 380, x_edge, y_bottom + 380, 2);
  // The overall width over its arrow, or under it where the chain's texts have taken that place.
  const std::string w = format("%1.3f", g.row_end);
  const int x = (x_left + x_edge) / 2 - text_length(w) * 15;
  const bool taken = std::any_of(under.begin(), under.end(), [&](const page_box& b) {
    return b.x_lo < x + text_length(w) * 30 + kFigureText / 2 && b.x_hi > x - kFigureText / 2;
  });
  fig.mark(anchor_span({1.0 * x_left, y_bottom + 380.0}, {1.0 * x_edge, y_bottom + 380.0}));
  fig.text(x, y_bottom + (taken ? 460 : 360), kFigureText, kFigureText, 0, 2, w, Operand::bare);
  const int x_offset = fig_int(t.map(xmin + g.offset, 0.0)).x;
  broken_line(fig, {x_offset, y_top}, {x_offset, y_bottom + 250}, 3, 1, over);
  for (std::size_t i = 2; i + 1 < stops.size(); ++i) {
    const int xs = fig_int(t.map(stops[i], 0.0)).x;
    broken_line(fig, {xs, y_bottom + 20}, {xs, y_bottom + 250}, 0, 1, over);
  }
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    const int x1 = fig_int(t.map(stops[i], 0.0)).x;
    const int x2 = fig_int(t.map(stops[i + 1], 0.0)).x;
    fig_pile_arrow(fig, x1, y_bottom + 230, x2, y_bottom + 230, 2);
  }
  draw_dimension_texts(fig, texts);
}

// Where the collapse line, its offset or the footing edge falls outside the frame, or an upright
// line runs through the sea-bottom label at the left (the outline's or the offset's extension
// line, or the length dimensions `depths` steps of 150 left of the outline, whose texts keep a
// character from it), the transform takes
// them in between that label and the level texts at the right, keeping an angle text's length
// before the level lines' end beside each point of the collapse line that has one. A figure whose
// drawing fits keeps its transform.
void take_in_collapse_line(LayoutTransform& t, const SikCollapse& collapse, double offset,
                           double row_end, std::size_t depths) {
  struct bound {
    double x;     // drawing x
    double page;  // the page x it keeps to
  };
  constexpr double kLabelEnd = 135 + 28 * 35 + 15;  // the label's end, and a gap
  constexpr double kLevelTexts = 3540;
  constexpr double kAngleTexts = 3800 - 360;
  constexpr double kLevelLines = 3780;  // the collapse line's last point, with no text beside it
  std::vector<bound> lefts = {
      {t.x_min, kLabelEnd + 380 + 150.0 * (static_cast<double>(depths) - 1) + 125},
      {t.x_min + offset, kLabelEnd}};
  std::vector<bound> rights = {
      {t.x_max, kLevelTexts}, {t.x_min + offset, kLevelTexts}, {t.x_min + row_end, kLevelTexts}};
  for (std::size_t q = 0; q < collapse.points.size(); ++q) {
    const double x = t.x_min + collapse.points[q][0];
    lefts.push_back({x, kLabelEnd});
    rights.push_back({x, q + 1 < collapse.points.size() ? kAngleTexts : kLevelLines});
  }
  const auto fits = [&] {
    return std::all_of(lefts.begin(), lefts.end(),
                       [&](const bound& b) { return t.map(b.x, 0.0).x >= b.page; }) &&
           std::all_of(rights.begin(), rights.end(),
                       [&](const bound& b) { return t.map(b.x, 0.0).x <= b.page; });
  };
  if (fits()) return;
  // The largest scale at which every pair keeps to its bounds, and the room left over shared.
  t.k = 3500.0 / (2.0 * (t.y_max - t.yc));
  for (const bound& r : rights) {
    for (const bound& l : lefts) {
      if (r.x > l.x) t.k = std::min(t.k, (r.page - l.page) / (r.x - l.x));
    }
  }
  double lowest = -1e9;
  double highest = 1e9;
  for (const bound& l : lefts) lowest = std::max(lowest, l.page - l.x * t.k);
  for (const bound& r : rights) highest = std::min(highest, r.page - r.x * t.k);
  t.xc = 0.0;
  t.fig_x = (lowest + highest) / 2.0;
}

}  // namespace

int angle_arc_radius(int x, int y, double zeta_deg, const std::vector<page_box>& texts) {
  // Points a degree apart lie closer than the 5 kept clear.
  const auto clear = [&](int r) {
    for (int d = 0; d <= static_cast<int>(std::ceil(zeta_deg)); ++d) {
      const double a = std::min<double>(d, zeta_deg) * std::numbers::pi / 180.0;
      const double px = x + std::cos(a) * r, py = y - std::sin(a) * r;
      for (const page_box& b : texts) {
        if (px > b.x_lo - 5 && px < b.x_hi + 5 && py > b.y_lo - 5 && py < b.y_hi + 5) return false;
      }
    }
    return true;
  };
  for (int r = 90; r >= 30; r -= 10) {
    if (clear(r)) return r;
  }
  return 90;
}

void draw_angle_arc(page_figure& fig, int x, int y, double zeta_deg, int r) {
  const double a = zeta_deg * std::numbers::pi / 180.0;
  fig.arc(x + r, y, x, y, fig_int(x + std::cos(a) * r), fig_int(y - std::sin(a) * r), 1, true);
}

std::vector<fig_segment> angle_arc_chords(int x, int y, double zeta_deg, int r) {
  const double a = zeta_deg * std::numbers::pi / 180.0;
  return arc_chords(x + r, y, x, y, fig_int(x + std::cos(a) * r), fig_int(y - std::sin(a) * r));
}

std::string angle_text(double zeta_deg) {
  return format("ζ=%4.1f°", zeta_deg);
}

text_cell angle_text_cell(double zeta_deg, const angle_place& p) {
  return text_cell_of(p.x, p.base, kFigureText, kFigureText, 0, angle_text(zeta_deg));
}

angle_place place_angle_text(int x, int y, double zeta_deg, const std::vector<fig_segment>& lines,
                             const std::vector<text_cell>& texts, const std::vector<int>& levels) {
  const int w = static_cast<int>(angle_text(zeta_deg).size()) * kFigureText / 2;
  // Another level within the text's height nearer its middle than its own takes the place.
  const auto taken = [&](const page_box& b) {
    const double middle = (b.y_lo + b.y_hi) / 2.0;
    return std::any_of(levels.begin(), levels.end(), [&](int l) {
      return l != y && l >= b.y_lo - 1 && l <= b.y_hi + 1 &&
             std::fabs(l - middle) < std::fabs(y - middle) + 1;
    });
  };
  // What lies about the level, within the height of a text over and under it.
  const page_box strip{0.0, y - 1.5 * kFigureText, 4000.0, y + 1.5 * kFigureText};
  std::vector<fig_segment> near_lines;
  for (const fig_segment& s : lines) {
    if (crosses(s, strip)) near_lines.push_back(s);
  }
  std::vector<text_cell> near_texts;
  for (const text_cell& o : texts) {
    if (o.cell.y_hi > strip.y_lo && o.cell.y_lo < strip.y_hi) near_texts.push_back(o);
  }
  // A text straddling its level has the level's lines broken for it.
  const auto on_level = [&](const fig_segment& s) {
    return std::fabs(s.y1 - y) < 0.5 && std::fabs(s.y2 - y) < 0.5;
  };
  const auto clear = [&](const angle_place& p) {
    const text_cell c = angle_text_cell(zeta_deg, p);
    if (c.cell.x_lo < 110 || c.cell.x_hi > 3800 || taken(c.cell)) return false;
    const page_box band = middle_band(c);
    const bool straddling = p.base == y + kFigureText / 2;
    return std::none_of(near_texts.begin(), near_texts.end(),
                        [&](const text_cell& o) { return run_together(c, o); }) &&
           std::none_of(near_lines.begin(), near_lines.end(), [&](const fig_segment& s) {
             return crosses(s, band) && !(straddling && on_level(s));
           });
  };
  // Over its level, or under it where another level lies nearer the text's middle over it.
  const int from = x + 90;
  const bool under = taken({1.0 * from, y - 1.0 * kFigureText, 1.0 * from + w, 1.0 * y}) &&
                     !taken({1.0 * from, 1.0 * y, 1.0 * from + w, 1.0 * y + kFigureText});
  const int usual = under ? y + kFigureText : y;
  const int other = under ? y : y + kFigureText;
  // The nearest place first, a text's height across costing four along.
  constexpr int kAcross = 4 * kFigureText;
  for (int d = 0; from + d <= 3800 || from - d >= 110 - kAcross; ++d) {
    for (int at : {from - d, from + d}) {
      if (clear({at, usual})) return {at, usual};
    }
    if (d < kAcross) continue;
    for (int at : {from - (d - kAcross), from + (d - kAcross)}) {
      if (clear({at, other})) return {at, other};
    }
  }
  // Where the levels lie too close for it over or under its own, it straddles its level.
  for (int d = 0; from + d <= 3800 || from - d >= 110; d += 5) {
    for (int at : {from - d, from + d}) {
      if (clear({at, y + kFigureText / 2})) return {at, y + kFigureText / 2};
    }
  }
  return {from, usual};
}

void draw_angle_text(page_figure& fig, int x, int y, double zeta_deg, int r, const angle_place& p) {
  // The angle of the collapse line in a layer: it stands along its layer's line, and never by
  // another layer's; moved off it, it takes a leader from the middle of the arc.
  const double half = zeta_deg * std::numbers::pi / 360.0;
  fig.mark(level_at(y));
  fig.begin_label({fig_int(x + std::cos(half) * r), fig_int(y - std::sin(half) * r)});
  fig.text(p.x, p.base, kFigureText, kFigureText, 0, 2, angle_text(zeta_deg));
  fig.end_label();
}

std::vector<chain_text> plan_dimension_texts(const std::vector<double>& lengths, int start_x, int y,
                                             double k, const chain_room& room) {
  std::vector<chain_text> out;
  // The texts placed so far, per tier above the chain and per row below it: where they stand.
  auto tiers = allocate_record<std::array<std::vector<std::pair<int, int>>, 3>>(kChainTexts[0]);
  // The row under the chain keeps its texts' middle band clear of the extension lines' ends, 20
  // below the chain.
  constexpr int kGap = kFigureText / 2;  // half a character, as between two texts on a line
  const auto clear_of = [&](const std::vector<std::pair<int, int>>& placed, int x, int w) {
    return std::all_of(placed.begin(), placed.end(), [&](const std::pair<int, int>& p) {
      return p.second + kGap <= x || x + w + kGap <= p.first;
    });
  };
  const auto between = [&](const std::vector<int>& uprights, int x, int w) {
    return std::none_of(uprights.begin(), uprights.end(),
                        [&](int u) { return u > x - kGap && u < x + w + kGap; });
  };
  // A text in tier c (from 0) stands nearer the chain than any span of `room` above it.
  const auto nearest_chain = [&](int x, int w, int c) {
    const int base = y - 15 - 75 * c;
    const page_box b{1.0 * x, base - 1.0 * kFigureText, 1.0 * (x + w), 1.0 * base};
    return std::all_of(room.spans.begin(), room.spans.end(), [&](const fig_segment& s) {
      const double dx =
          std::max({0.0, std::min(s.x1, s.x2) - b.x_hi, b.x_lo - std::max(s.x1, s.x2)});
      const double dy =
          std::max({0.0, std::min(s.y1, s.y2) - b.y_hi, b.y_lo - std::max(s.y1, s.y2)});
      return std::hypot(dx, dy) > y - base + 1;
    });
  };
  struct pending {
    std::string text;
    int lo, hi;  // the span's ends
    fig_anchor span;
  };
  std::vector<pending> below;
  double start = start_x;
  for (double length : lengths) {
    const std::string t = format("%1.3f", length);
    const int w = text_length(t) * 30;
    const double end = start + length * k;
    const int lo = fig_int(std::min(start, end));
    const int hi = fig_int(std::max(start, end));
    const fig_anchor span = anchor_span({start, 1.0 * y}, {end, 1.0 * y});
    start = end;
    // Over its span where it keeps clear of the extension lines: centred, else slid along it.
    const int centred = (lo + hi) / 2 - w / 2;
    std::optional<int> over;
    for (int d = 0; !over && centred - d >= lo; d += 5) {
      for (int at : {centred - d, centred + d}) {
        if (!over && at >= lo && at + w <= hi && between(room.uprights, at, w)) over = at;
      }
    }
    std::optional<int> tier;
    for (std::size_t c = 0; over && !tier && c < 3; ++c) {
      if (clear_of((*tiers)[c], *over, w) && nearest_chain(*over, w, static_cast<int>(c)))
        tier = static_cast<int>(c) + 1;
    }
    if (!tier) {
      below.push_back({t, lo, hi, span});
      continue;
    }
    (*tiers)[static_cast<std::size_t>(*tier - 1)].emplace_back(*over, *over + w);
    // A nil length (the collapse line at the left end) spans nothing: it keeps to where it is
    // drawn.
    out.push_back({*over, y - 15 - 75 * (*tier - 1), t, span, hi - lo >= 1});
  }
  // A span too short for its text (or whose tiers are taken) has it beside the chain's end where
  // it ends the chain and no other span reaches past it, else in the row just under the chain, the
  // texts packed along it in the order of their spans, each with its middle over its own span.
  int chain_lo = start_x;
  int chain_hi = start_x;
  for (const pending& p : below) {
    chain_lo = std::min(chain_lo, p.lo);
    chain_hi = std::max(chain_hi, p.hi);
  }
  for (int u : room.uprights) {
    chain_lo = std::min(chain_lo, u);
    chain_hi = std::max(chain_hi, u);
  }
  std::vector<pending> row;
  for (const pending& p : below) {
    const int w = text_length(p.text) * 30;
    std::optional<int> x;
    if (p.hi == chain_hi && clear_of((*tiers)[0], chain_hi + kGap, w)) x = chain_hi + kGap;
    if (!x && p.lo == chain_lo && clear_of((*tiers)[0], chain_lo - kGap - w, w))
      x = chain_lo - kGap - w;
    if (!x) {
      row.push_back(p);
      continue;
    }
    (*tiers)[0].emplace_back(*x, *x + w);
    out.push_back({*x, y - 15, p.text, p.span, true});
  }
  std::stable_sort(row.begin(), row.end(),
                   [](const pending& a, const pending& b) { return a.lo + a.hi < b.lo + b.hi; });
  // Each text's middle: from the left as far left as its span and the texts before it let it, then
  // from the right back toward its span's middle as far as the texts after it let it.
  std::vector<int> middles(row.size());
  const auto half = [&](std::size_t i) { return text_length(row[i].text) * 15; };
  for (std::size_t i = 0; i < row.size(); ++i) {
    middles[i] = row[i].lo + 5;
    if (i > 0) middles[i] = std::max(middles[i], middles[i - 1] + half(i - 1) + kGap + half(i));
  }
  for (std::size_t i = row.size(); i-- > 0;) {
    int most = (row[i].lo + row[i].hi) / 2;
    if (i + 1 < row.size()) most = std::min(most, middles[i + 1] - half(i + 1) - kGap - half(i));
    middles[i] = std::max(middles[i], most);
  }
  // Where the row has no room for a text over its span (short spans side by side), it stands
  // centred over its span in the lowest tier free of the texts before it, and the extension lines
  // are broken for it.
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int x = middles[i] - half(i);
    if (middles[i] > row[i].lo && middles[i] < row[i].hi) {
      out.push_back({x, y + 73, row[i].text, row[i].span, true});
      continue;
    }
    const int w = 2 * half(i);
    const int centred = (row[i].lo + row[i].hi) / 2 - half(i);
    std::size_t c = 0;
    while (c + 1 < tiers->size() && !clear_of((*tiers)[c], centred, w)) ++c;
    (*tiers)[c].emplace_back(centred, centred + w);
    out.push_back({centred, y - 15 - 75 * static_cast<int>(c), row[i].text, row[i].span, true});
  }
  return out;
}

page_box chain_text_box(const chain_text& t) {
  return {1.0 * t.x, t.base - 1.0 * kFigureText, t.x + text_length(t.text) * kFigureText / 2.0,
          1.0 * t.base};
}

void draw_dimension_texts(page_figure& fig, const std::vector<chain_text>& texts) {
  for (const chain_text& t : texts) {
    if (t.marked) fig.mark(t.span);
    fig.text(t.x, t.base, kFigureText, kFigureText, 0, 2, t.text);
  }
}

void write_condition_figure(const KuihanReport& state, const SikEccentricity& e, int c) {
  const gaibu& g = state.header;
  const SikCollapse& collapse = state.collapse[static_cast<std::size_t>(c)];
  const double top = g.reference_level;
  // The figure reaches down to its lowest level, and the dimension chain stands below that.
  const double bottom = lowest_level(state, e, top - state.figure_depth());
  auto t = allocate_cleared<LayoutTransform>(kPrintConditionText);
  *t = fitted_transform(*state.superstructure, bottom, 2500.0, 3500.0, 2250.0, 2750.0);
  take_in_collapse_line(*t, collapse, g.offset, g.row_end,
                        pile_depth_list(state, e, t->x_min).size());

  const std::string name = format("KU_ZIT%02d.PZK", c);
  page_figure fig;
  fig.create(name);
  fig.write(name + (c == 0 ? "  検討条件図[常  時]\n" : "  検討条件図[地震時]\n"));
  fig.size_line(65, Operand::bare);
  fig.state.frame_x2 = 3900;
  fig.state.frame_y2 = 5900;
  fig.state.caption_y = 300;
  fig_title_box(fig, c == 0 ? "（検討条件図）［常　時］" : "（検討条件図）［地震時］", 0);
  draw_outline(fig, *state.superstructure, *t);

  const fig_ipoint head = fig_int(t->map(t->x_min, top));
  const fig_ipoint foot = fig_int(t->map(t->x_min, bottom));
  // The levels the collapse line's angles mark, which the tips' texts keep off.
  std::vector<int> levels;
  for (const auto& p : collapse.points) levels.push_back(fig_int(t->map(t->x_min + p[0], p[1])).y);
  std::vector<page_box> tip_texts;
  // The chain's extension lines at either end of the outline and at the collapse line's offset.
  const int x_edge = fig_int(t->map(t->x_min + g.row_end, 0.0)).x;
  const upright_line offset{fig_int(t->map(t->x_min + g.offset, 0.0)).x, head.y, foot.y + 250};
  std::vector<upright_line> uprights =
      depth_dimensions(fig, state, e, *t, top, levels, tip_texts, offset);
  uprights.push_back({head.x, head.y + 20, foot.y + 400});
  uprights.push_back({x_edge, head.y + 20, foot.y + 400});
  uprights.push_back(offset);
  std::vector<fig_segment> spans;
  std::vector<page_box> texts = piles(fig, state, e, c, *t, top, uprights, spans);
  texts.insert(texts.end(), tip_texts.begin(), tip_texts.end());
  // The level lines are broken for the chain's texts too.
  const std::vector<chain_text> chain = chain_texts(state, e, *t, foot.y, spans);
  std::vector<page_box> gaps = texts;
  for (const chain_text& ct : chain) gaps.push_back(chain_text_box(ct));
  if (!collapse.points.empty())
    collapse_line(fig, collapse, *t, g.offset, texts, gaps, levels, uprights);
  dimension_chain(fig, state, e, *t, head.y, foot.y, chain);
  fig.close();
}
