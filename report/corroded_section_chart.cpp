#include "corroded_section_chart.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/allocate.h"
#include "common/textfile.h"
#include "figure.h"
#include "formats/yaita_fdm.h"

namespace {

constexpr int kLeft = 500;
constexpr int kBottom = 2500;
constexpr int kWidth = 3300;
constexpr int kHeight = 2200;
constexpr int kCell = 60;
constexpr int kAxisCell = 70;
constexpr int kTitleCell = 80;
constexpr int kGridPen = 2;
constexpr int kLinePen = 3;
constexpr int kTextPen = 2;

// Thickness t (mm) and modulus z (cm³/m) to figure units, truncated toward zero.
class ChartMapping {
 public:
  explicit ChartMapping(const YaitaScale& s)
      : s_(s),
        kx_(static_cast<double>(kWidth) / (s.t_max - s.t_min)),
        ky_(-static_cast<double>(kHeight) / (s.z_max - s.z_min)) {}
  fig_point exact(double t, double z) const {
    return fig_xform_xy(t, z, s_.t_min, s_.z_min, 1.0, 0.0, kx_, ky_, kLeft, kBottom);
  }
  fig_ipoint at(double t, double z) const {
    const fig_point p = exact(t, z);
    return {fig_int(p.x), fig_int(p.y)};
  }

 private:
  const YaitaScale& s_;
  double kx_;
  double ky_;
};

// The level of a modulus, one anchor whichever scale names it: where a percentage falls on a grid
// line, the two values of that line do not compete for it.
fig_anchor modulus_level(int y) {
  const double at = y;
  return anchor_level({kLeft, at}, {kLeft + kWidth, at});
}

int text_length(const std::string& text) {
  return static_cast<int>(text.size());  // Shift-JIS bytes: a full-width character counts two
}

void thickness_grid(page_figure& fig, const YaitaScale& s, const ChartMapping& map) {
  const int n = (s.t_max - s.t_min) / s.t_step * s.t_div;
  const double spacing = static_cast<double>(s.t_step) / s.t_div;
  for (int i = 0; i <= n; ++i) {
    const double t = s.t_min + i * spacing;
    const fig_ipoint lo = map.at(t, s.z_min), hi = map.at(t, s.z_max);
    fig.line(lo.x, lo.y, hi.x, hi.y, 0, kGridPen);
    if (i % s.t_div != 0) continue;
    const std::string label = format("%1.0lf", t);
    fig.mark(anchor_level(map.exact(t, s.z_min), map.exact(t, s.z_max)));
    fig.text(lo.x - 15 * text_length(label), lo.y + 75, kCell, kCell, 0, kTextPen, label);
  }
}

void modulus_grid(page_figure& fig, const YaitaScale& s, const ChartMapping& map) {
  const int n = (s.z_max - s.z_min) / s.z_step * s.z_div;
  const double spacing = static_cast<double>(s.z_step) / s.z_div;
  for (int i = 0; i <= n; ++i) {
    const double z = s.z_min + i * spacing;
    const fig_ipoint left = map.at(s.t_min, z), right = map.at(s.t_max, z);
    fig.line(left.x, left.y, right.x, right.y, 0, kGridPen);
    if (i % s.z_div != 0) continue;
    const std::string label = format("%1.0lf", z);
    fig.mark(modulus_level(left.y));
    fig.text(left.x - 30 * text_length(label) - 15, left.y + 30, kCell, kCell, 0, kTextPen, label);
  }
}

std::string chart_title(int row_id, const std::string& name, CorrodedChartVariant variant) {
  const char* n = name.c_str();
  if (row_id == 2) return format("Ｆ%s  ＮＫ%s  ＳＫ%s", n, n, n);
  // The front sheet pile's chart has its own form for the ids 15 to 17.
  if (variant == CorrodedChartVariant::front_sheet_pile && row_id >= 15 && row_id <= 17) {
    return format("Ｎ%s  ＮＫ%s  Ｋ%s  ＳＫ%s", n, n, n, n);
  }
  if (row_id == 3) return format("Ｋ%s", n);
  if (row_id >= 11 && row_id <= 14) return format("Ｆ%s  ＮＫ%s  Ｋ%s", n, n, n);
  return format("Ｆ%s  ＮＫ%s  Ｋ%s  ＳＫ%s", n, n, n, n);
}

// Z / Z0 in per cent, down to the first tenth whose modulus falls below the axis.
void percentage_scale(page_figure& fig, const YaitaScale& s, const ChartMapping& map, double z_0) {
  fig.line(250, map.at(0.0, z_0).y, 250, kBottom, 0, kLinePen);
  for (int p = 100; p >= 0; p -= 10) {
    const double z = p * z_0 / 100;
    if (z < s.z_min) break;
    const int y = map.at(0.0, z).y;
    fig.line(200, y, 250, y, 0, kLinePen);
    const std::string label = format("%d", p);
    fig.mark(modulus_level(y));
    fig.text(185 - 30 * text_length(label), y + 30, kCell, kCell, 0, kTextPen, label);
    if (p == 100) {
      fig.text(100, y - 140, kAxisCell, kAxisCell, 0, kTextPen, "Ｚ/Ｚ\\D0");
      fig.text(100, y - 35, kAxisCell, kAxisCell, 0, kTextPen, "(％)");
    }
  }
}

// The lines of α = 0, 0.25, 0.5, 0.75 and 1.0 from the uncorroded modulus, each named just beyond
// its end: inside the grid a name along its line would have grid lines through it. A line that
// reaches the last thickness is named in the margin right of the chart, one that runs out at the
// bottom in the row of the thickness values under its end, any other beside its end. Lines that
// end within a cell of each other read as one: they share one name, "α=first〜last".
void alpha_lines(page_figure& fig, const YaitaScale& s, const ChartMapping& map,
                 const CorrodedSection& section) {
  const fig_ipoint start = map.at(s.t_min, section.z_0);
  const fig_ipoint corner = map.at(s.t_max, s.z_min);
  std::vector<fig_ipoint> ends;
  for (std::size_t k = 0; k < s.t_end.size(); ++k) {
    const double t = s.t_end[k];
    ends.push_back(map.at(t, section.z_0 - section.slopes[k] * t));
    fig.line(start.x, start.y, ends[k].x, ends[k].y, 0, kLinePen);
  }
  const auto alpha = [](std::size_t k) {
    const double a = 0.25 * static_cast<double>(k);
    return k % 2 == 0 ? format("%1.1lf", a) : format("%1.2lf", a);
  };
  for (std::size_t k = 0; k < ends.size();) {
    const fig_ipoint end = ends[k];
    std::size_t last = k;
    while (last + 1 < ends.size() &&
           std::hypot(ends[last + 1].x - end.x, ends[last + 1].y - end.y) < kCell)
      ++last;
    const std::string label = "α=" + alpha(k) + (last > k ? "〜" + alpha(last) : "");
    fig_ipoint at{end.x + kCell / 2, end.y + kCell / 2};
    if (end.x >= corner.x) {
      at.x = corner.x + kCell / 2;
    } else if (end.y >= corner.y - kCell) {
      at = {end.x - 15 * text_length(label), corner.y + 75};
    }
    fig.mark(anchor_point({static_cast<double>(end.x), static_cast<double>(end.y)}));
    fig.text(at.x, at.y, kCell, kCell, 0, kTextPen, label);
    k = last + 1;
  }
}

// The design point; its coordinates stand over its column above the chart, since at the point the
// grid and the α lines would run through them. They label the column, the design thickness's line
// up to the point: low in the chart, the point itself lies nearer the α lines' names in the margin
// than the top of its column does.
void design_point(page_figure& fig, const YaitaScale& s, const ChartMapping& map,
                  const CorrodedSection& section) {
  const fig_ipoint foot = map.at(section.t_design, s.z_min);
  const fig_ipoint point = map.at(section.t_design, section.z_1);
  const fig_ipoint axis = map.at(s.t_min, section.z_1);
  fig.line(foot.x, foot.y, point.x, point.y, 0, kLinePen);
  fig.line(axis.x, axis.y, point.x, point.y, 0, kLinePen);
  const std::string label = format("(%1.1lf,%1.0lf)", section.t_design, section.z_1);
  fig.mark(anchor_span({static_cast<double>(foot.x), static_cast<double>(foot.y)},
                       {static_cast<double>(point.x), static_cast<double>(point.y)}));
  fig.text(point.x - 15 * text_length(label), map.at(s.t_min, s.z_max).y - 10, kCell, kCell, 0,
           kTextPen, label);
}

}  // namespace

void draw_corroded_section_chart(const CorrodedSection& section, CorrodedChartVariant variant) {
  if (section.pile_kind != 0 || section.chart_switch == 1 || section.state_switch < 0) return;
  const YaitaRow row = read_yaita_row(section.section_id);
  const std::unique_ptr<YaitaScale> scale =
      allocate_cleared<YaitaScale>("(ERROR)-印字条件用のメモリーが確保できません.");
  *scale = row.scale;
  const YaitaScale& s = *scale;
  const ChartMapping map(s);

  page_figure fig;
  if (variant == CorrodedChartVariant::front_sheet_pile) {
    fig.create("FYAITA.PZK");
    fig.write("FYAITA.PZK  腐食後矢板の断面表\n");
  } else {
    fig.create("FHKE.PZK");
    fig.write("FHKE.PZK    腐食後控え矢板の断面表\n");
  }
  fig.size_line(29, Operand::bare);
  const fig_ipoint lo = map.at(s.t_min, s.z_min), hi = map.at(s.t_max, s.z_max);
  fig.rect(lo.x, lo.y, hi.x, hi.y, 0, kLinePen);
  thickness_grid(fig, s, map);
  modulus_grid(fig, s, map);
  const std::string title = chart_title(s.row_id, row.section_name, variant);
  fig.text(2150 - 20 * text_length(title), 220, kTitleCell, kTitleCell, 0, kTextPen, title);
  fig.text(1940, 2670, kAxisCell, kAxisCell, 0, kTextPen, "ｔ\\D1( mm )");
  fig.text(300, 200, kAxisCell, kAxisCell, 0, kTextPen, "Ｚ(cm\\U3/m)");
  percentage_scale(fig, s, map, section.z_0);
  alpha_lines(fig, s, map, section);
  design_point(fig, s, map, section);
  fig.close();
}
