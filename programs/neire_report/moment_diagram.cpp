#include "moment_diagram.h"

#include <algorithm>
#include <cmath>

#include "common/frame.h"
#include "neire_report.h"
#include "numeric/lagrange4.h"
#include "numeric/levels.h"
#include "report/figure_labels.h"
#include "report/page_data.h"

namespace {

constexpr int kCell = 60;
constexpr double kStep = 0.05;  // m between the points of the refined curve
constexpr double kSameLevel = 0.00001;

struct CurvePoint {
  double level = 0.0;
  double moment = 0.0;
};

int moment_x(const MomentScale& s, double moment) {
  return 250 + fig_int((s.t * s.d - moment) * s.moment_scale);
}

int depth_y(const MomentScale& s, double depth) {
  return 1000 + fig_int(depth * s.depth_scale);
}

void cell_text(page_figure& fig, int x, int y, const std::string& text) {
  fig.text(x, y, kCell, kCell, 0, 2, text);
}

// A level label beside the level axis, with its rule under it; a level less than a line under the
// one labelled before has its label under its rule, so that each stays with its own level. Where
// the curve runs through the label's place, the label moves out along its rule, which reaches it.
void axis_level(page_figure& fig, const MomentScale& s, double depth, int above,
                const std::vector<curve_line>& curve) {
  const std::string label = format("%1.3f", s.top_level - depth);
  const int len = static_cast<int>(label.size());
  const int y = depth_y(s, depth);
  const int foot = y - above < kCell ? y + kCell : y;
  int x = 2050 - 30 * len - 60;
  const auto struck = [&] {
    const page_box band = middle_band(text_cell_of(x, foot, kCell, kCell, 0, label));
    return std::any_of(curve.begin(), curve.end(), [&](const curve_line& c) {
      return crosses({1.0 * c[0], 1.0 * c[1], 1.0 * c[2], 1.0 * c[3]}, band);
    });
  };
  for (int step = 0; step < len && struck(); ++step) x -= kCell / 2;
  fig.mark(fig_level_anchor(fig.state, y));
  cell_text(fig, x, foot, label);
  fig.line(x - 30, y, 2020, y, 0, 2);
}

// The interval from point i to i + 1 in 0.05 m steps (the last one shorter), each step on the
// cubic through a window of four points.
void add_interval(std::vector<curve_line>& curve, const MomentScale& s,
                  const std::vector<CurvePoint>& p, std::size_t i) {
  const std::size_t count = p.size();
  const double length = std::fabs(p[i].level - p[i + 1].level);
  int steps = static_cast<int>(length / kStep);
  const double rest = length - kStep * steps;
  const bool short_last = rest > kSameLevel;
  if (short_last) ++steps;
  const std::size_t first = i == 0 ? 0 : (i == count - 2 ? count - 4 : i - 1);
  std::array<double, 4> depths{}, moments{};
  for (std::size_t k = 0; k < 4; ++k) {
    depths[k] = s.top_level - p[first + k].level;
    moments[k] = p[first + k].moment;
  }
  const double start = s.top_level - p[i].level;
  int x = moment_x(s, p[i].moment);
  int y = depth_y(s, start);
  for (int q = 1; q <= steps; ++q) {
    const double depth =
        q == steps && short_last ? start + kStep * (q - 1) + rest : start + kStep * q;
    const int x2 = moment_x(s, lagrange4(depths, moments, depth));
    const int y2 = depth_y(s, depth);
    // A step shorter than a figure unit draws nothing: over a very long table the file would
    // fill with such lines.
    if (x2 == x && y2 == y) continue;
    curve.push_back({x, y, x2, y2});
    x = x2;
    y = y2;
  }
}

// The points of rows s .. e - 1: the rows themselves when there are four or more, else five
// points recomputed from the layers over the rows' span (none when the span is empty).
std::vector<CurvePoint> segment_points(const MomentTable& table, int s, int e,
                                       const LayeredPressure& depth_layers,
                                       double reference_level) {
  std::vector<CurvePoint> points;
  const auto row = [&](int r) { return table.rows[static_cast<std::size_t>(r)]; };
  if (e - s >= 4) {
    for (int r = s; r < e; ++r) points.push_back({row(r).level, row(r).moment});
    return points;
  }
  const double span = std::fabs(row(s).level - row(e - 1).level);
  if (span == 0.0) return points;
  points.push_back({row(s).level, row(s).moment});
  const double z0 = level_to_depth(reference_level, row(s).level);
  for (int q = 1; q <= 4; ++q) {
    const double z = z0 + span * q / 4.0;
    points.push_back({depth_to_level(reference_level, z), moment_at_level(depth_layers, z).moment});
  }
  return points;
}

}  // namespace

void write_moment_diagram(TextWriter& page_file, int case_index, const MomentTable& table,
                          const std::vector<double>& boundary_levels, const LayeredPressure& layers,
                          double reference_level, const std::string& block) {
  const int n = table.row_count;
  if (n < 2 || table.rows[0].level == table.rows[static_cast<std::size_t>(n - 1)].level) {
    fatal("(ERROR)-報告書データファイル(NEIRE.SIK)の " + block +
          " は上端と下端の標高が異なる 2 行以上の表でなければモーメント図が描けません.");
  }
  // The curve runs down the table; a row above the one before it would send it the wrong way.
  for (int r = 1; r < n; ++r) {
    if (table.rows[static_cast<std::size_t>(r)].level >
        table.rows[static_cast<std::size_t>(r - 1)].level) {
      fatal(
          format("(ERROR)-報告書データファイル(NEIRE.SIK)の %s の %d "
                 "行目の標高が上の行より高くなっています.",
                 block.c_str(), r + 1));
    }
  }
  const std::string name = format("ZM_ZMT%02d.PZK", case_index);
  figure_line(page_file, kNewPage, name);
  page_figure fig;
  fig.create(name);
  fig.write(name + "    モーメント図\n");
  fig.size_line(64, Operand::padded);
  moment_diagram_frame(fig, case_index);
  const MomentScale scale = scale_moment_diagram(table);
  LayeredPressure depth_layers = layers;
  for (PressureLayer& l : depth_layers.layers) {
    l.top.level = level_to_depth(reference_level, l.top.level);
    l.bottom.level = level_to_depth(reference_level, l.bottom.level);
  }
  const std::vector<curve_line> curve =
      moment_curve(scale, table, boundary_levels, depth_layers, reference_level);
  moment_diagram_axes(fig, scale, curve);
  draw_moment_curve(fig, scale, table, curve);
  fig.close();
}

MomentScale scale_moment_diagram(const MomentTable& table) {
  MomentScale s;
  double m_abs = 0.0;
  for (int r = 0; r < table.row_count; ++r) {
    m_abs = std::max(m_abs, std::fabs(table.rows[static_cast<std::size_t>(r)].moment));
  }
  // Nice tick units 1, 2, 2.5, 5 times the powers of ten from 0.1: the first whose five ticks
  // pass Mabs.
  const double mantissas[] = {1.0, 2.0, 2.5, 5.0};
  for (int power = -1; s.t == 0; ++power) {
    for (double m : mantissas) {
      const double d = m * std::pow(10.0, power);
      const double e = (std::trunc(m_abs / d) + 1.0) * d;
      if (e <= 5.0 * d) {
        s.d = d;
        s.t = e <= 3.0 * d ? 3 : (e <= 4.0 * d ? 4 : 5);
        break;
      }
    }
  }
  s.moment_scale = 3600.0 / (2.0 * s.t * s.d);
  s.top_level = table.rows[0].level;
  s.bottom_level = table.rows[static_cast<std::size_t>(table.row_count - 1)].level;
  s.depth_scale = 5000.0 / std::fabs(s.top_level - s.bottom_level);
  return s;
}

void moment_diagram_frame(page_figure& fig, int case_index) {
  fig_diagram_frame(fig);
  fig.text(200, 460, 120, 120, 0, 2,
           std::string("(モーメント図) ") + (case_index == 0 ? "[常  時]" : "[地震時]"));
  fig.line(250, 850, 3850, 850, 0, 3);
  fig.line(2050, 1000, 2050, 6000, 0, 3);
}

void moment_diagram_axes(page_figure& fig, const MomentScale& s,
                         const std::vector<curve_line>& curve) {
  for (int i = 0; i <= 2 * s.t; ++i) {
    const double m = s.t * s.d - i * s.d;
    const int x = moment_x(s, m);
    fig.line(x, 850, x, 830, 0, 2);
    const std::string label = format("%1.2f", m);
    fig.mark(anchor_point({static_cast<double>(x), 830.0}));
    cell_text(fig, x - 15 * static_cast<int>(label.size()), 818, label);
  }
  const double total = std::fabs(s.top_level - s.bottom_level);
  double last = 0.0;
  int last_y = -kCell;
  for (int k = 0; k * 0.5 < total; ++k) {
    last = k * 0.5;
    // Over thousands of metres labels would fall on one another: one per figure unit.
    if (depth_y(s, last) == last_y) continue;
    axis_level(fig, s, last, last_y, curve);
    last_y = depth_y(s, last);
  }
  if (std::fabs(last - total) >= 0.0001) axis_level(fig, s, total, last_y, curve);
}

std::vector<curve_line> moment_curve(const MomentScale& scale, const MomentTable& table,
                                     const std::vector<double>& boundary_levels,
                                     const LayeredPressure& depth_layers, double reference_level) {
  std::vector<curve_line> curve;
  const int n = table.row_count;
  const std::size_t cuts = boundary_levels.size();
  int s = 0;
  for (std::size_t j = 0; j <= cuts; ++j) {
    int e = n;
    if (j < cuts) {
      e = s;
      while (e < n && table.rows[static_cast<std::size_t>(e)].level >= boundary_levels[j]) ++e;
      if (e == s) continue;  // the cut lies above the segment's first row
    }
    const std::vector<CurvePoint> points =
        segment_points(table, s, e, depth_layers, reference_level);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) add_interval(curve, scale, points, i);
    s = e - 1;
  }
  return curve;
}

void draw_moment_curve(page_figure& fig, const MomentScale& scale, const MomentTable& table,
                       const std::vector<curve_line>& curve) {
  fig.comment("   ﾓｰﾒﾝﾄ Ｍ");
  for (const auto& [x1, y1, x2, y2] : curve) fig.line(x1, y1, x2, y2, 0, 3);
  const MomentRow& max = table.rows[static_cast<std::size_t>(table.max_row)];
  const int x = moment_x(scale, max.moment);
  const int y = depth_y(scale, scale.top_level - max.level);
  const bool left = max.moment < 0.0;
  fig.line(x, y, left ? x - 690 : x + 690, y, 0, 2);
  fig.mark(anchor_point({static_cast<double>(x), static_cast<double>(y)}));
  cell_text(fig, left ? x - 660 : x + 60, y - 12, format("Mmax=%10.3f(kN･m)", max.moment));
}

MomentAndShear moment_at_level(const LayeredPressure& depth_layers, double z) {
  MomentAndShear r;
  for (int i = 0; i < depth_layers.layer_count; ++i) {
    const PressureLayer& l = depth_layers.layers[static_cast<std::size_t>(i)];
    const double a = l.top.level;
    const double b = l.bottom.level;
    if (a > z) break;
    const double pa = l.top.intensity;
    const double pb = l.bottom.intensity;
    if (std::fabs(b - z) >= kSameLevel && b > z) {
      // The layer is cut at z.
      const double h = z - a;
      double pz = 0.0;
      interpolate_guarded(a, pa, b, pb, z, pz);
      const double p1 = -pa * h / 2.0;
      const double p2 = -pz * h / 2.0;
      r.moment += p1 * 2.0 * h / 3.0 + p2 * h / 3.0;
      r.shear += p1 + p2;
      break;
    }
    const double h = b - a;
    const double p1 = -pa * h / 2.0;
    const double p2 = -pb * h / 2.0;
    const double f = l.layer_value_1;
    r.moment += p1 * (z - a - h / 3.0) + p2 * (z - b + h / 3.0) - f * (z - b);
    r.shear += p1 + p2 - f;
    if (std::fabs(b - z) < kSameLevel) break;
  }
  if (z > 0.0) {
    r.moment += depth_layers.tie_reaction * z;
    r.shear += depth_layers.tie_reaction;
  }
  return r;
}
