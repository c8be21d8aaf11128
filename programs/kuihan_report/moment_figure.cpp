/*
 * Draws the figure of one pile in one case: the displacement and the two moment curves against
 * depth, with the ground line and two labelled maxima. write_moment_figure takes the extremes of
 * the table, moment_axis turns them into round symmetric scales, and Mapping converts values and
 * depths to figure units for everything that follows. While drawing, it collects the curves, lines
 * and text boxes in a MomentDrawing; the maximum labels come last because their placement is given
 * that collection.
 */
#include "moment_figure.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"
#include "moment_labels.h"
#include "numeric/lagrange4.h"
#include "reaction_pages.h"
#include "report/figure.h"
#include "report/figure_anchor.h"
#include "report/page_data.h"

namespace {

// The value axes start here at their minimum. kDeltaAxisY is also the level of depth 0, from which
// 4700 units lead down to the frame line's end at 5950.
constexpr int kAxisX = 250;
constexpr int kDeltaAxisY = 1250;
constexpr int kMomentAxisY = 850;
// The depth numbers stand this far left of the dashed axis, clear of its dashes.
constexpr int kDepthGap = 12;

// The table's columns drawn: δ (cm), M with the head fixed, M with the head pinned.
constexpr int kDelta = 1;
constexpr int kFixed = 2;
constexpr int kPinned = 5;

// Both value axes span 3600 units, 250 to 3850, and are symmetric, so zero falls on the dashed
// line at x = 2050 for displacement and moment alike.
struct Mapping {
  MomentAxis delta;
  MomentAxis moment;
  double v = 0.0;  // figure units per metre of depth
  int x(const MomentAxis& a, double w) const { return fig_int((w - a.min) * a.scale) + kAxisX; }
  int y(double depth) const { return fig_int(v * depth) + kDeltaAxisY; }
};

void frame_and_legends(page_figure& fig, int c, int pile) {
  fig_diagram_frame(fig);
  fig.text(200, 460, 120, 120, 0, 2,
           format("〔%s〕 %s", format("第%2d列目", pile + 1).c_str(), kCaseLabels[c]));
  fig.line(250, 850, 3850, 850, 0, 3);
  fig.line(250, 1250, 3850, 1250, 0, 3);
  fig.line(2050, 850, 2050, 5950, 1, 3);
  // Each legend: its text, the sample line and the box with its divider.
  struct Legend {
    int text_x, text_y;
    const char* text;
    int sample_x1, sample_x2, sample_y, sample_type, sample_pen;
    int box_x1, box_x2, box_y1, box_y2, divider_x;
  };
  static const Legend kLegends[3] = {
      {400, 700, "杭頭固定モーメント Ｍ (kN･m)", 1480, 1880, 670, 0, 6, 350, 1930, 610, 720, 1430},
      {2170, 700, "杭頭ピンモーメント Ｍ (kN･m)", 3250, 3650, 670, 0, 2, 2120, 3700, 610, 720,
       3200},
      {500, 1100, "変  位     δ   (cm)", 1300, 1700, 1070, 1, 2, 450, 1750, 1010, 1120, 1250}};
  for (const Legend& l : kLegends) {
    fig.text(l.text_x, l.text_y, 70, 70, 0, 2, l.text);
    fig.line(l.sample_x1, l.sample_y, l.sample_x2, l.sample_y, l.sample_type, l.sample_pen);
    fig.line(l.box_x1, l.box_y1, l.box_x2, l.box_y1, 0, 2);
    fig.line(l.box_x1, l.box_y2, l.box_x2, l.box_y2, 0, 2);
    fig.line(l.box_x1, l.box_y1, l.box_x1, l.box_y2, 0, 2);
    fig.line(l.divider_x, l.box_y1, l.divider_x, l.box_y2, 0, 2);
    fig.line(l.box_x2, l.box_y1, l.box_x2, l.box_y2, 0, 2);
  }
}

// Ticks run from −max to +max, 2 · ticks + 1 of them. A character is half as wide as it is high,
// so a quarter of the height per character centres the number on its tick.
void axis_ticks(page_figure& fig, const MomentAxis& a, int axis_y, const Mapping& map) {
  for (int j = 0; j <= 2 * a.ticks; ++j) {
    const double w = j * a.unit + a.min;
    const int x = map.x(a, w);
    fig.line(x, axis_y, x, axis_y - 20, 0, 2);
    const std::string t = format("%1.2f", w);
    fig.text(x - static_cast<int>(t.size()) * kFigureText / 4,
             axis_y - fig_int(kFigureText * 0.2) - 20, kFigureText, kFigureText, 0, 2, t);
  }
}

// The depth numbers, each a little left of the dashed axis; returns where they stand.
std::vector<page_box> depth_labels(page_figure& fig, double depth, const Mapping& map, int ground) {
  std::vector<page_box> boxes;
  for (double q = 10.0; q <= depth; q += 10.0) {
    const std::string t = format("%1.0f", q);
    // The number belongs to its depth's level; along it, it may step off the curves.
    const int level = map.y(q);
    const int width = static_cast<int>(t.size()) * kFigureText / 2;
    const int x = 2050 - width - kDepthGap;
    // The ground line across the figure would strike a number at its level: the number stands
    // just above it or just below it, whichever is nearer its level.
    int y = level;
    // The number's box reaches from level − kFigureText to level, widened here by half the gap.
    // With a height of 60, level 2800 and ground 2780, the choice is 2774 above (26 away) or 2846
    // below (46 away), so 2774 is taken.
    if (ground > level - kFigureText - kDepthGap / 2 && ground < level + kDepthGap / 2) {
      const int above = ground - kDepthGap / 2;
      const int below = ground + kFigureText + kDepthGap / 2;
      y = level - above <= below - level ? above : below;
    }
    fig.mark(anchor_level({250.0, 1.0 * level}, {3850.0, 1.0 * level}));
    fig.text(x, y, kFigureText, kFigureText, 0, 2, t);
    boxes.push_back({1.0 * x, 1.0 * (y - kFigureText), 1.0 * (x + width), 1.0 * y});
  }
  return boxes;
}

// One curve through the table: segments every `step` metres; `dashed` draws every other one.
// Returns the curve's points.
std::vector<fig_ipoint> curve(page_figure& fig, const SikMomentTable& t, int column,
                              const MomentAxis& a, const Mapping& map, double step, bool dashed,
                              int pen) {
  const auto& rows = t.rows;
  const double x0 = rows.front()[0];
  // With x0 = 0, a 20 m table and a step of 0.05 m, n is 400 and the last point lies at 19.95 m,
  // still inside the table.
  const int n = fig_int(round_dec(rows.back()[0] / step, 0));
  std::vector<fig_ipoint> points{{map.x(a, rows.front()[column]), map.y(x0)}};
  // curve_value keeps its place in the table here from one point to the next, so each curve needs
  // its own k starting at 0.
  int k = 0;
  for (int j = 1; j < n; ++j) {
    const double y = j * step + x0;
    const fig_ipoint next{map.x(a, curve_value(t, column, y, k)), map.y(y)};
    const fig_ipoint last = points.back();
    if (!dashed || j % 2 == 1) fig.line(last.x, last.y, next.x, next.y, 0, pen);
    // Points in the gaps of a dashed curve are kept too: the next dash starts from one, and the
    // label placement gets the whole curve.
    points.push_back(next);
  }
  return points;
}

void maximum_label(page_figure& fig, const MaximumLabel& l) {
  // The leader and the text stay between begin_label and end_label. The last of label_lines is the
  // underline beneath the text, so the list must hold at least one line.
  fig.begin_label(l.p);
  const std::vector<std::array<int, 4>> lines = label_lines(l.p, l.at);
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    const auto& [x1, y1, x2, y2] = lines[k];
    fig.line(x1, y1, x2, y2, 0, 2);
  }
  const auto& [x1, y1, x2, y2] = lines.back();
  fig.underline(x1, y1, x2, y2, 2);
  const fig_ipoint cell = label_cell(l.at);
  fig.text(cell.x, cell.y, kFigureText, kFigureText, 0, 2, maximum_text(l.m));
  fig.end_label();
}

void maximum_labels(page_figure& fig, const SikMomentTable& t, const Mapping& map,
                    const MomentDrawing& drawing) {
  std::array<MaximumLabel, 2> max;
  // maximum holds two pairs, each a depth followed by its moment. Both labels are placed in one
  // call before either is drawn.
  for (int i = 0; i < 2; ++i) {
    const double m = t.maximum[2 * i + 1];
    const fig_ipoint p{map.x(map.moment, m), map.y(t.maximum[2 * i])};
    max[i] = {i + 1, p, m, {}};
  }
  place_maximum_labels(max, drawing);
  for (const MaximumLabel& l : max) maximum_label(fig, l);
}

}  // namespace

// Finds the smallest unit, 0.1, 0.2, 0.25 or 0.5 times a power of ten, that covers m in at most
// five ticks a side. For m = 230, units of 10, 20 and 25 need 24, 12 and 10 ticks; 50 needs 5, so
// the axis runs to ±250 at 7.2 units per kN·m.
MomentAxis moment_axis(double m) {
  MomentAxis a;
  static const double kUnits[4] = {0.1, 0.2, 0.25, 0.5};
  for (double decade = 1.0; a.ticks == 0; decade *= 10.0) {
    for (double u : kUnits) {
      // Adding 1 keeps the axis end beyond m even when m is a multiple of the unit: 4 gives 5
      // ticks of 1. At least 3 ticks are used, so m = 0 still yields ±0.3 and a finite scale.
      const double k = std::trunc(m / (u * decade)) + 1.0;
      if (k <= 5.0) {
        a.unit = u * decade;
        a.ticks = k <= 3.0 ? 3 : static_cast<int>(k);
        break;
      }
    }
  }
  a.max = a.ticks * a.unit;
  a.min = -a.max;
  a.scale = 3600.0 / (a.max - a.min);
  return a;
}

// Rounds up to the next ten metres, and past an exact one: 23.5 and 20 both give 30.
double figure_depth_of(double x_last) {
  return (std::trunc(x_last / 10.0) + 1.0) * 10.0;
}

// Interpolates a column at depth y; k carries the interval found from call to call and must be a
// valid one when no new interval matches. At a depth equal to a row's, neither strict comparison
// holds and k stays; the curve still passes through that row when it belongs to the window used.
double curve_value(const SikMomentTable& t, int column, double y, int& k) {
  const auto& rows = t.rows;
  const int n = static_cast<int>(rows.size());
  // The depths ascend: no interval before the last one found can hold a deeper y, and a curve is
  // drawn downward, so the search resumes there.
  const bool below_last = k >= 0 && k + 1 < n && rows[static_cast<std::size_t>(k)][0] < y;
  for (int i = below_last ? k : 0; i + 1 < n; ++i) {
    if (rows[i][0] < y && y < rows[i + 1][0]) {
      k = i;
      break;
    }
  }
  if (n < 4) {
    // Too few rows for the four-point window: the straight line through rows k and k + 1.
    if (n < 2) return rows.front()[column];
    const auto& a = rows[static_cast<std::size_t>(k)];
    const auto& b = rows[static_cast<std::size_t>(k + 1)];
    const double span = b[0] - a[0];
    return span == 0.0 ? a[column] : a[column] + (b[column] - a[column]) * (y - a[0]) / span;
  }
  // The window takes one row before the interval and one after it, shifted inward at the ends: of
  // 10 rows, k = 0 uses 0 to 3, k = 4 uses 3 to 6 and k = 8 uses 6 to 9.
  const int first = k == 0 ? 0 : k == n - 2 ? k - 2 : k - 1;
  std::array<double, 4> xs{};
  std::array<double, 4> ys{};
  for (int p = 0; p < 4; ++p) {
    xs[p] = rows[static_cast<std::size_t>(first + p)][0];
    ys[p] = rows[static_cast<std::size_t>(first + p)][column];
  }
  return lagrange4(xs, ys, y);
}

void write_moment_figure(TextWriter& out, const SikMomentTable& t, const SikPileConstants& specs,
                         int c, int pile) {
  // The file name counts piles from 0, the heading from 1: pile 0 in case 1 is ZM_MT001.PZK,
  // headed as row 1.
  const std::string name = format("ZM_MT%02d%1d.PZK", pile, c);
  figure_line(out, kNewPage, name);
  page_figure fig;
  fig.create(name);
  fig.write(name + "    モーメント図\n");
  fig.size_line(64, Operand::padded);
  frame_and_legends(fig, c, pile);
  // An empty table still gets its frame and legends; everything below reads the first or last row.
  if (t.rows.empty()) {
    fig.close();
    return;
  }

  double delta_lo = 999.9;
  double delta_hi = -999.9;
  double moment_lo = 999.9;
  double moment_hi = -999.9;
  for (const auto& r : t.rows) {
    delta_lo = std::min(delta_lo, r[kDelta]);
    delta_hi = std::max(delta_hi, r[kDelta]);
    for (int col : {kFixed, kPinned}) {
      moment_lo = std::min(moment_lo, r[col]);
      moment_hi = std::max(moment_hi, r[col]);
    }
  }
  // The value of larger magnitude sets both halves of the axis, so a curve that is mostly negative
  // fits as well.
  const auto largest = [](double lo, double hi) {
    return std::fabs(lo) > std::fabs(hi) ? std::fabs(lo) : hi;
  };
  Mapping map;
  map.delta = moment_axis(largest(delta_lo, delta_hi));
  map.moment = moment_axis(largest(moment_lo, moment_hi));
  const double depth = figure_depth_of(t.rows.back()[0]);
  map.v = 4700.0 / depth;

  axis_ticks(fig, map.delta, kDeltaAxisY, map);
  axis_ticks(fig, map.moment, kMomentAxisY, map);
  MomentDrawing drawing;
  drawing.axis_x = 2050;
  drawing.top = kDeltaAxisY;
  // The ground level must be known before the depth numbers, which step aside from it.
  const int g = map.y(specs.piles[static_cast<std::size_t>(pile)].protrusion[c]);
  drawing.texts = depth_labels(fig, depth, map, g);
  fig.line(250, g, 3850, g, 0, 2);
  drawing.lines = {{2050, 850, 2050, 5950}, {250, g, 3850, g}};
  const int symbol = 3850 - 2 * kFigureText - 150;
  fig_ground_symbol(fig, symbol, g, 0.0);
  drawing.texts.push_back({symbol - 20.0, 1.0 * g, symbol + 260.0, g + 50.0});

  fig.comment("   変 位 δ");
  // A step of 10 / v metres is 10 figure units down the page, so the dashes keep their vertical
  // length whatever the depth scale.
  drawing.curves[0] = curve(fig, t, kDelta, map.delta, map, 10.0 / map.v, true, 2);
  fig.comment("   ﾓｰﾒﾝﾄ Ｍ[杭頭固定]");
  drawing.curves[1] = curve(fig, t, kFixed, map.moment, map, 0.05, false, 6);
  fig.comment("   ﾓｰﾒﾝﾄ Ｍ[杭頭ピン]");
  drawing.curves[2] = curve(fig, t, kPinned, map.moment, map, 0.05, false, 2);
  maximum_labels(fig, t, map, drawing);
  fig.close();
}
