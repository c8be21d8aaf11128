/*
 * Draws one check point's block division twice on a page, self weight above and buoyancy below,
 * then writes the page-data file that places the drawing. One scale is found from the
 * superstructure and the water levels and serves both halves. Each half is first turned into a
 * layout in page units and then drawn from that layout alone. The figure file is closed before the
 * page-data file is created.
 */
#include "blk_z_figure.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/frame.h"
#include "report/page_data.h"
#include "report/stability_figure.h"

namespace {

constexpr double kAreaLeft = 880.0;
constexpr double kAreaRight = 3800.0;
constexpr double kAreaHeight = 2500.0;
constexpr double kCentreX = 2340.0;
// The drawing area is 2500 high, so the halves span y 400 to 2900 and 3200 to 5700 about these
// centres, leaving room for the captions at 3050 and 5850 and the dividing line at 3100.
constexpr double kUpperY = 1650.0;
constexpr double kLowerY = 4450.0;
constexpr double kMarkOuter = 820.0;
constexpr double kMarkInner = 100.0;

struct Scale {
  double s = 0.0;
  double centre_x = 0.0;
  double centre_level = 0.0;
};

// Takes the smaller of the two fits, so neither direction overflows. A structure 4 m wide and 4 m
// high, with the water levels inside it, gives min(2920 / 4, 2500 / 4) = 625 units per metre.
Scale scale_of(const GoganSikHeader& h, const Superstructure& sup, const std::string& where) {
  Extents e(sup);
  // The water levels widen the extents, so their marks stay inside the drawing area even when they
  // lie beyond the structure.
  for (double l : {h.hwl, h.lwl, h.rwl}) e.level(l);
  const double dx = std::fabs(e.x_max - e.x_min);
  const double dl = std::fabs(e.l_max - e.l_min);
  // Written as a negated comparison so that NaN is caught as well as zero, ahead of the divisions
  // below.
  if (!(dx > 0.0) || !(dl > 0.0)) {
    fatal("(ERROR)-GOGAN.SIK の" + where + "の上部工に幅か高さがなく, 分割図の縮尺が求まりません.");
  }
  return {std::min((kAreaRight - kAreaLeft) / dx, kAreaHeight / dl), (e.x_max + e.x_min) / 2.0,
          (e.l_max + e.l_min) / 2.0};
}

StabilityLayout half_layout(const GoganSikHeader& h, const Superstructure& sup, const Scale& sc,
                            double centre_y, const Jijyu& table, const BnktZhy& lines, int i) {
  const auto at = [&](double x, double level) {
    // Levels grow upward and page y grows downward, hence the negated level and centre level.
    return fig_xform(x, -level, sc.centre_x, -sc.centre_level, 1.0, 0.0, sc.s, kCentreX, centre_y);
  };
  StabilityLayout l;
  for (const Brknaw& b : sup.blocks) {
    std::vector<fig_point> outline;
    for (int v : b.outline) {
      // An outline holds indexes into the superstructure's point list, not coordinates.
      const ZhyPoint& z = sup.zhy[static_cast<std::size_t>(v)];
      outline.push_back(at(z.x, z.level));
    }
    l.outlines.push_back(outline);
    l.block_labels.push_back(at(b.label_x, b.label_level));
  }
  for (const BnktLine& d : lines)
    l.division_lines.push_back({at(d.x1, d.level1), at(d.x2, d.level2)});
  const double check_x = h.check_x[static_cast<std::size_t>(i)];
  const double check_level = h.check_level[static_cast<std::size_t>(i)];
  for (const JijyuElement& e : table.elements) {
    // Element arms are measured from the check point, so its position is added back to get the
    // centroid.
    const double x = check_x + e.arm_x;
    const double level = check_level + e.arm_y;
    l.element_points.push_back(at(x, level));
    // A rectangle stands b wide and h high about its centroid; a triangle's corners are not kept.
    std::vector<fig_point> corners;
    if (e.shape != 1) {
      for (const auto& [dx, dl] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        corners.push_back(at(x + dx * e.b / 2.0, level + dl * e.h / 2.0));
      }
    }
    // Pushed even when empty, so that regions and points keep the same index for each element.
    l.element_regions.push_back(corners);
  }
  const auto mark = [&](double level, double outer) {
    const double y = at(0.0, level).y;
    return LevelMark{{outer, y}, {kMarkInner, y}, level};
  };
  l.hwl = mark(h.hwl, kMarkOuter);
  l.lwl = mark(h.lwl, kMarkOuter);
  // R.W.L. is drawn across the whole area to x 3800; the other marks stop at 820, short of the
  // structure's area, which begins at 880.
  l.rwl = mark(h.rwl, kAreaRight);
  l.check = mark(check_level, kMarkOuter);
  l.left_x = kMarkInner;
  return l;
}

void draw_half(page_figure& fig, const StabilityLayout& l, bool whole) {
  fig_block_outline(fig, l);
  fig_division_lines(fig, l);
  // Elements too thin for a number inside are only collected here; their numbers are drawn last,
  // after the water marks and the check-point label.
  const std::vector<std::size_t> thin = fig_element_numbers(fig, l);
  // The levels its texts label: the water levels, and the check level where it is labelled.
  std::vector<double> rows{l.hwl.inner.y, l.lwl.inner.y, l.rwl.inner.y};
  if (!whole) rows.push_back(l.check.inner.y);
  fig_water_level_marks(fig, l, rows);
  if (!whole) {
    // The figure state outlives a single half, so the last label is cleared before each
    // check-point label.
    fig.state.last_label = {};
    fig_check_point_label(fig, l, rows);
  }
  fig_thin_element_numbers(fig, l, thin);
}

}  // namespace

void write_blk_z_figure(const RunInfo& run_info, const GoganSikHeader& h, const Superstructure& sup,
                        const GoganCheckPoint& point, int i) {
  // Indexes below the intermediate count are check points; the index equal to it is the whole
  // platform, so the header's check arrays must reach that far.
  const bool whole = i == h.intermediate_count;
  const double check_level = h.check_level[static_cast<std::size_t>(i)];
  const Scale sc = scale_of(h, sup, whole ? std::string("棚全体") : format("検討点%d", i + 1));
  const std::string name = format("BLK_Z%d.PZK", i);
  page_figure fig;
  fig.create(name);
  fig.write(format("%s  分割図\n", name.c_str()));
  fig.size_line(kStabilityFigureLines, Operand::bare);
  fig.state.frame_x1 = 0;
  fig.state.frame_y1 = 0;
  fig.state.frame_x2 = 3900;
  fig.state.frame_y2 = 5900;
  fig.state.caption_y = 300;
  fig_title_box(fig, "（分割図）", 0);
  fig_centred_text(fig, 1950, 3050, 100, "＜関連ブロック部分分割図＞");
  fig_centred_text(fig, 1950, 5850, 100, "＜浮力部分ブロック分割図＞");
  fig_heavy_line(fig, 100, 3100, 3800, 3100);
  draw_half(fig, half_layout(h, sup, sc, kUpperY, point.self_weight, point.block_lines, i), whole);
  // Buoyancy is drawn when R.W.L. is at or above the check level: with R.W.L. +0.6, a check at
  // -0.5 gets the drawing and one at +1.0 gets the note.
  if (h.rwl >= check_level) {
    draw_half(fig, half_layout(h, sup, sc, kLowerY, point.buoyancy, point.buoyancy_lines, i),
              whole);
  } else {
    fig_centred_text(fig, 1950, 4450, 100, "（この検討面で浮力は作用しない）");
  }
  fig.close();

  TextWriter out;
  // The page-data number counts from 1 and the figure name from 0: index 0 pairs GOGN1300.PDT with
  // BLK_Z0.PZK.
  out.create_or_fatal(format("GOGN%d300.PDT", i + 1));
  title_line(out, whole ? std::string("        外力及び棚重量    分割図")
                        : format("        安定計算(%+7.3lfm)分割図", check_level));
  run_line(out, run_info);
  kept_heading(out, 1, "分割図", kStabilityFigureLines);
  figure_line(out, kNewPage, name);
  out.close();
}
