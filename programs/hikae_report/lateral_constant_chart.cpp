/*
 * Draws a log-log chart of k against N for one of three methods. variant_of supplies what differs
 * between them (axes, titles, reference lines, number formats), and the drawing code works from
 * that record, apart from a bar over one title. The scale is derived from the axis ends first,
 * because map needs it to turn axis values into page units. The grid, the titles and the reference
 * lines follow, and the design point comes last.
 */
#include "lateral_constant_chart.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/allocate.h"
#include "common/textfile.h"
#include "report/figure.h"

namespace {

constexpr int kLeft = 500;
constexpr int kRight = 3000;
constexpr int kBottom = 2700;
constexpr int kTop = 200;
constexpr int kCell = 60;
constexpr int kTitleCell = 70;

// Ticks: each the previous plus the step, from the axis minimum; `count` additions per step.
struct TickRun {
  double step;
  int count;
};
struct TickLabel {
  int index;  // of the tick, from 0
  const char* format;
};
// The runs must end on max, since the scale is taken from max and the grid from the runs: 0.3 with
// seven steps of 0.1, nine of 1 and nine of 10 gives 26 ticks, the last at 100.
struct Axis {
  double min;
  double max;
  std::vector<TickRun> runs;
  std::vector<TickLabel> labels;
};
// In axis values, not page units; both must be above 0 because map takes their logarithms.
struct Point {
  double x;
  double y;
};
struct ReferenceLine {
  Point a;
  Point b;
  int type;
};
struct Title {
  const char* text;
  int x;
  int y;
};
struct Variant {
  Axis x;
  Axis y;
  Title x_title;
  Title y_title;
  std::vector<ReferenceLine> lines;
  const char* point_format;
};

// Labels the ticks 0 to count - 1 except those in left_out; an index below first_format_count gets
// first_format. On Chang's k axis index 9 (1.0) prints with one decimal and index 10 (2) with
// none, while leaving out 6, 8, 15 and 17 drops 0.7, 0.9, 7 and 9.
std::vector<TickLabel> every_tick_but(int count, std::vector<int> left_out, int first_format_count,
                                      const char* first_format, const char* then_format) {
  std::vector<TickLabel> labels;
  for (int i = 0; i < count; ++i) {
    bool out = false;
    for (int j : left_out) out = out || i == j;
    if (!out) labels.push_back({i, i < first_format_count ? first_format : then_format});
  }
  return labels;
}

Variant variant_of(LateralChart v) {
  const Axis decades_x{1.0, 100.0, {{1.0, 9}, {10.0, 9}}, {}};
  switch (v) {
    case LateralChart::chang: {
      Axis x = decades_x;
      x.labels = every_tick_but(19, {6, 8, 15, 17}, 19, "%1.0lf", "%1.0lf");
      return {x,
              {0.1,
               10.0,
               {{0.1, 9}, {1.0, 9}},
               every_tick_but(19, {6, 8, 15, 17}, 10, "%1.1lf", "%1.0lf")},
              {"地表面からβ\\U-\\U1までの平均のN値", 1820, 2870},
              {"ｋ\\Dh(kgf/cm\\U3)", 400, 1380},
              {{{1, 0.2}, {50, 10}, 0}, {{1, 0.34}, {30, 10}, 2}, {{1, 0.12}, {80, 10}, 2}},
              "(%1.1lf,%1.2lf)"};
    }
    case LateralChart::koken_s:
      return {{0.3,
               100.0,
               {{0.1, 7}, {1.0, 9}, {10.0, 9}},
               {{2, "%1.1lf"},
                {7, "%1.0lf"},
                {11, "%1.0lf"},
                {16, "%1.0lf"},
                {20, "%1.0lf"},
                {25, "%1.0lf"}}},
              {0.001,
               0.5,
               {{0.001, 9}, {0.01, 9}, {0.1, 4}},
               {{0, "%1.3lf"}, {4, "%1.3lf"}, {9, "%1.2lf"}, {13, "%1.2lf"}, {18, "%1.2lf"}}},
              {" N  値（深さ1m当たりのN値の増加率）", 570, 2870},
              {"ｋ\\Ds(kgf/cm\\U3\\U.\\U5)", 290, 1380},
              {{{0.5, 0.0055}, {100, 0.13}, 0},
               {{0.5, 0.009}, {100, 0.23}, 0},
               {{0.5, 0.003}, {100, 0.077}, 0}},
              "(%1.2lf,%1.4lf)"};
    case LateralChart::koken_c:
      break;
  }
  Axis x = decades_x;
  x.labels = {{0, "%1.0lf"}, {4, "%1.0lf"}, {9, "%1.0lf"}, {13, "%1.0lf"}, {18, "%1.0lf"}};
  return {x,
          {0.1,
           20.0,
           {{0.1, 9}, {1.0, 9}, {10.0, 1}},
           {{0, "%1.1lf"}, {4, "%1.1lf"}, {9, "%1.1lf"}, {13, "%1.1lf"}, {18, "%1.1lf"}}},
          {"平均Ｎ値", 570, 2870},
          {"ｋ\\Dc(kgf/cm\\U2\\U.\\U5)", 325, 1380},
          {{{1, 0.52}, {100, 8.4}, 0}},
          "(%1.1lf,%1.2lf)"};
}

// Returns one more tick than the runs have steps. Repeated addition of 0.1 gathers rounding
// errors, so labels are found by index and end_pen compares with a tolerance.
std::vector<double> ticks(const Axis& axis) {
  std::vector<double> t{axis.min};
  for (const TickRun& run : axis.runs)
    for (int i = 0; i < run.count; ++i) t.push_back(t.back() + run.step);
  return t;
}

const char* label_format(const Axis& axis, int index) {
  for (const TickLabel& l : axis.labels)
    if (l.index == index) return l.format;
  return nullptr;
}

// The chart's working record: the logarithms of the minima and the scales.
struct ChartScale {
  double log_xmin;
  double log_ymin;
  double kx;
  double ky;
};

// No rotation (cosine 1, sine 0), with the lower left corner of the frame as origin. On Chang's
// axes N = 10 and k = 2 give x = 500 + 1250 = 1750 and y = 2700 - 1250 * 1.301 = 1073.7.
fig_point map(const ChartScale& s, double x, double y) {
  return fig_xform_xy(std::log10(x), std::log10(y), s.log_xmin, s.log_ymin, 1.0, 0.0, s.kx, s.ky,
                      kLeft, kBottom);
}

void line(page_figure& fig, const fig_point& a, const fig_point& b, int type, int pen) {
  fig.line(fig_int(a.x), fig_int(a.y), fig_int(b.x), fig_int(b.y), type, pen);
}

// Pen 3 for the frame, pen 2 inside it. The tolerance must stay below the finest step, 0.001 on
// the k axis of koken_s, or the tick next to the minimum would count as an end.
int end_pen(const Axis& axis, double v) {
  return std::fabs(v - axis.min) < 0.0001 || std::fabs(v - axis.max) < 0.0001 ? 3 : 2;
}

void grid(page_figure& fig, const Variant& v, const ChartScale& s) {
  const std::vector<double> xs = ticks(v.x);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const fig_point lo = map(s, xs[i], v.y.min);
    line(fig, lo, map(s, xs[i], v.y.max), 0, end_pen(v.x, xs[i]));
    if (const char* f = label_format(v.x, static_cast<int>(i))) {
      const std::string text = format(f, xs[i]);
      const double n = static_cast<double>(text.size());
      fig.mark(anchor_level(lo, map(s, xs[i], v.y.max)));
      // Counts half a cell per character and moves left by half the width to centre the text:
      // "100" is 90 units wide and starts 45 left of its grid line.
      fig.text(fig_int(lo.x - kCell * 0.5 * n * 0.5), fig_int(lo.y + kCell + kCell * 0.25), kCell,
               kCell, 0, 2, text);
    }
  }
  const std::vector<double> ys = ticks(v.y);
  for (std::size_t i = 0; i < ys.size(); ++i) {
    const fig_point left = map(s, v.x.min, ys[i]);
    line(fig, left, map(s, v.x.max, ys[i]), 0, end_pen(v.y, ys[i]));
    if (const char* f = label_format(v.y, static_cast<int>(i))) {
      const std::string text = format(f, ys[i]);
      const double n = static_cast<double>(text.size());
      fig.mark(anchor_level(left, map(s, v.x.max, ys[i])));
      // Ends a quarter cell left of the frame: "0.1" starts 3 * 30 + 15 = 105 units to the left.
      fig.text(fig_int(left.x - kCell * 0.5 * n - kCell * 0.25), fig_int(left.y + kCell * 0.5),
               kCell, kCell, 0, 2, text);
    }
  }
}

}  // namespace

void draw_lateral_constant_chart(LateralChart variant, double n_value, double k) {
  const Variant v = variant_of(variant);
  const auto scale = allocate_cleared<ChartScale>("(ERROR)-印字条件用のメモリーが確保できません.");
  ChartScale& s = *scale;
  s.log_xmin = std::log10(v.x.min);
  s.log_ymin = std::log10(v.y.min);
  // Page units per decade: two decades give 1250, the 2.52 decades from 0.3 to 100 about 991. The
  // y scale is negative because page y grows downwards.
  s.kx = (kRight - kLeft) / (std::log10(v.x.max) - s.log_xmin);
  s.ky = (kTop - kBottom) / (std::log10(v.y.max) - s.log_ymin);

  page_figure fig;
  fig.create("KHKSKC.PZK");
  fig.write("KHKSKC.PZK  横抵抗定数表\n");
  fig.size_line(29, Operand::bare);
  fig.state.rot_cos = 1.0;
  fig.state.rot_sin = 0.0;
  fig.state.page_x0 = kLeft;
  fig.state.page_y0 = kBottom;
  fig.state.text_w = kCell;
  fig.state.text_h = kCell;
  grid(fig, v, s);
  // The bar over the x title, at y = 2870 - 84 = 2786. 570 and 2870 repeat the title's position in
  // variant_of and must change with it.
  if (variant == LateralChart::koken_s) {
    const int bar_y = fig_int(2870 - kTitleCell * 1.2);
    fig.line(570, bar_y, 570 + kTitleCell, bar_y, 0, 1);
  }
  fig.text(v.x_title.x, v.x_title.y, kTitleCell, kTitleCell, 0, 2, v.x_title.text);
  fig.text(v.y_title.x, v.y_title.y, kTitleCell, kTitleCell, 90, 2, v.y_title.text);
  for (const ReferenceLine& r : v.lines)
    line(fig, map(s, r.a.x, r.a.y), map(s, r.b.x, r.b.y), r.type, 3);
  // Both ends belong to the axis; a NaN fails the comparisons, so no point is drawn for it.
  if (n_value >= v.x.min && n_value <= v.x.max && k >= v.y.min && k <= v.y.max) {
    const fig_point foot = map(s, n_value, v.y.min), point = map(s, n_value, k);
    const fig_point axis = map(s, v.x.min, k);
    line(fig, foot, point, 0, 3);
    line(fig, axis, point, 0, 3);
    // Beside the chart on the point's level: at the point the grid and the reference lines, which
    // pass near any design point, would run through its coordinates.
    fig.mark(anchor_point(point));
    fig.text(kRight + kCell / 2, fig_int(point.y + kCell * 0.5), kCell, kCell, 0, 2,
             format(v.point_format, n_value, k));
  }
  fig.close();
}
