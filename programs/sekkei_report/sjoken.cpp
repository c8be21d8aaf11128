#include "sjoken.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/frame.h"
#include "common/textfile.h"
#include "layer_name.h"
#include "report/stability_figure.h"
#include "sjoken_plan.h"

namespace {

constexpr double kLeft = 100.0;
constexpr double kRight = 3800.0;
constexpr double kCentreX = 1950.0;
constexpr double kCentreY = 3100.0;
constexpr int kTextH = kSjokenTextH;
constexpr double kCharWidth = 37.5;  // a text of n bytes is n × 37.5 wide
constexpr double kTextUnit = 150.0;  // two text units: the gap kept at the drawing's edges
constexpr double kPi = 3.14159265358979323846;
// Where the figure's texts may stand: under the caption's rule, within the drawing's edges.
constexpr page_box kDrawingArea{kLeft, 300.0, kRight, 5900.0};

double text_width(const std::string& text) {
  return static_cast<double>(text.size()) * kCharWidth;
}

struct Segment {
  fig_point a;
  fig_point b;
};

// The print condition: the scale and centre, and the world data the drawing steps use.
struct Sjoken {
  const CalFile& cal;
  std::vector<fig_point> points;  // world x and level of every superstructure point
  std::vector<Segment> segments;  // world ends of every outline segment
  double wall_x = 0.0;
  double centre_level = 0.0;
  double k = 0.0;
  double top_level = 0.0;  // the highest level of the vertical extent

  fig_point at(double x, double level) const {
    return fig_xform(x, -level, wall_x, -centre_level, 1.0, 0.0, k, kCentreX, kCentreY);
  }
};

// A level's text labels the line drawn at it, which ends: the R.W.L. line behind the wall does not
// reach the platform's levels at its front, however close in height.
fig_anchor level_at(double x1, double x2, double y) {
  return anchor_span({x1, y}, {x2, y});
}

// The level the sheet pile reaches: its toe where the input gives the embedment depth (record 76,
// a level like the computed one), else the lower limit of the earth pressure. The computed toe is
// a result of the calculation, which this figure does not read.
double sheet_pile_toe(const CalFile& cal) {
  const double given = cal.r(76).real(5);
  if (cal.r(76).integer(4) == 1 && given < cal.r(4).real(2)) return given;
  return cal.r(5).real(4);
}

// Scale and centre. A zero extent (the outline on one vertical or one level) gives no scale.
void fig_fit_scale(Sjoken& s) {
  const CalFile& cal = s.cal;
  if (s.points.size() < 2) {
    fatal("(ERROR)-CAL_FILE.DAT の上部工の構成点が 2 点未満で, 設計条件図の縮尺が求まりません.");
  }
  double x_min = s.points[0].x, x_max = x_min;
  double top = s.points[0].y, bottom = top;
  const auto level = [&](double l) {
    top = std::max(top, l);
    bottom = std::min(bottom, l);
  };
  for (const fig_point& p : s.points) {
    x_min = std::min(x_min, p.x);
    x_max = std::max(x_max, p.x);
    level(p.y);
  }
  for (const auto* layers : {&cal.land_layers, &cal.sea_layers}) {
    for (const CalSoilLayer& l : *layers) level(l.layer.real(1));
  }
  for (double l : {cal.r(5).real(4), cal.r(6).real(4), cal.r(6).real(2), cal.r(4).real(1),
                   sheet_pile_toe(cal)})
    level(l);
  if (!(x_max - x_min > 0.0) || !(top - bottom > 0.0)) {
    fatal("(ERROR)-CAL_FILE.DAT の上部工に幅か高さがなく, 設計条件図の縮尺が求まりません.");
  }
  const std::string rwl = format("R.W.L. %+1.3lf", cal.r(6).real(4));
  const double r = 2 * kTextH + static_cast<double>(rwl.size()) * kTextH / 2.0 + 3 * kTextH;
  s.wall_x = x_min + cal.r(17).real(6);
  s.k = std::min((3700.0 - r) / (x_max - x_min), (5200.0 - 200.0) / (top - bottom));
  // The platform stays inside the drawing area on both sides of the wall.
  for (double reach : {x_max - s.wall_x, s.wall_x - x_min}) {
    if (reach > 0.0) s.k = std::min(s.k, (kRight - kCentreX) / reach);
  }
  s.centre_level = (top + bottom) / 2.0 + 100.0 / s.k;
  s.top_level = top;
}

double cross2(double a, double b, double c, double d, double e, double f, double g, double h) {
  return (c - a) * (h - f) - (d - b) * (g - e);
}

}  // namespace

int segment_intersection(const fig_point& p1, const fig_point& p2, const fig_point& p3,
                         const fig_point& p4, fig_point& out) {
  const double l = cross2(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
  if (std::fabs(l) < 1e-10) return -1;
  const fig_point d1{p2.x - p1.x, p2.y - p1.y};
  const fig_point d2{p4.x - p3.x, p4.y - p3.y};
  const double t = ((p3.x - p1.x) * d2.y - (p3.y - p1.y) * d2.x) / l;
  const double v = ((p1.x - p3.x) * d1.y - (p1.y - p3.y) * d1.x) / -l;
  out = std::fabs(v) >= std::fabs(t) ? fig_point{p1.x + t * d1.x, p1.y + t * d1.y}
                                     : fig_point{p3.x + v * d2.x, p3.y + v * d2.y};
  return (t < 0.0 || t > 1.0 ? 1 : 0) + (v < 0.0 || v > 1.0 ? 2 : 0);
}

namespace {

// The farthest point from x0 in `direction` (+1 landward, -1 seaward) where the outline meets
// the level; x0 when it meets nowhere. The search runs to the outline's own far end.
double fig_level_cross(const Sjoken& s, int direction, double x0, double level) {
  double far = 0.0;
  for (const fig_point& p : s.points) far = std::max(far, (p.x - x0) * direction);
  far += 1.0;
  double best = 0.0;
  for (const Segment& seg : s.segments) {
    const fig_point a{(seg.a.x - x0) * direction, seg.a.y};
    const fig_point b{(seg.b.x - x0) * direction, seg.b.y};
    for (const fig_point& end : {a, b}) {
      if (std::fabs(end.y - level) <= 0.001) best = std::max(best, end.x);
    }
    fig_point x;
    if (segment_intersection(a, b, {best, level}, {far, level}, x) == 0) best = std::max(best, x.x);
  }
  return x0 + best * direction;
}

// A layer's extent across at the figure's height y, as it is drawn: on the land side from the
// outline's landward crossing to the right edge, on the sea side from the left edge to the wall.
std::pair<double, double> across(const Sjoken& s, double y, bool land) {
  const double level = s.centre_level - (y - kCentreY) / s.k;
  if (!land) return {kLeft, s.at(s.wall_x, level).x};
  return {s.at(fig_level_cross(s, 1, s.wall_x, level), level).x, kRight};
}

// The text of a level whose line runs from `from` to the right edge.
void level_text_left_of(SjokenPlan& plan, double from, double y, double level) {
  const std::string t = format("%+1.2lf", level);
  plan.text(kRight - kTextUnit - text_width(t), y, t, level_at(from, kRight, y));
}

// The ground symbol at (a, b), turned by `angle` either way, and the water symbol at (x, y): drawn,
// their extents kept clear of the texts placed later.
void ground_symbol(SjokenPlan& plan, double a, double b, double angle) {
  plan.step([=](page_figure& fig) { fig_ground_symbol(fig, a, b, angle); });
  page_box box{a, b, a, b};
  for (double turn : {angle, -angle}) {
    for (const fig_point& p : {fig_point{-20.0, 0.0}, {240.0, 0.0}, {240.0, 50.0}, {-20.0, 50.0}}) {
      const double x = a + p.x * std::cos(turn) - p.y * std::sin(turn);
      const double y = b + p.x * std::sin(turn) + p.y * std::cos(turn);
      box = {std::min(box.x_lo, x), std::min(box.y_lo, y), std::max(box.x_hi, x),
             std::max(box.y_hi, y)};
    }
  }
  plan.keep_clear(box);
}

void water_symbol(SjokenPlan& plan, double x, double y) {
  plan.step([=](page_figure& fig) { fig_water_symbol(fig, x, y); });
  plan.keep_clear({x - 75.0, y - 50.0, x + 75.0, y + 30.0});
}

void fig_ground(SjokenPlan& plan, const Sjoken& s) {
  const double level = s.cal.r(4).real(1);
  const fig_point a = s.at(fig_level_cross(s, 1, s.wall_x, level), level);
  plan.line(a, {kRight, a.y});
  level_text_left_of(plan, a.x, a.y, level);
  ground_symbol(plan, kRight - 470.0, a.y, 0.0);
}

void fig_seabed(SjokenPlan& plan, const Sjoken& s) {
  const double level = s.cal.r(5).real(1);
  const double slope = s.cal.r(5).real(2) * kPi / 180.0;
  const fig_point wall = s.at(s.wall_x, level);
  const fig_point left{kLeft, wall.y + std::tan(slope) * (wall.x - kLeft)};
  plan.line(wall, left);
  ground_symbol(plan, left.x + kTextUnit * std::cos(slope), left.y - kTextUnit * std::sin(slope),
                slope);
  const std::string t = format("D.L. %+1.2lf", level);
  const bool sloping = std::fabs(slope) >= 0.0001;
  const double end = sloping ? kLeft + kTextUnit + text_width(t) : wall.x;
  plan.text(kLeft + kCharWidth, wall.y, t, level_at(kLeft, end, wall.y));
  if (sloping) plan.line({kLeft, wall.y}, {end, wall.y});
}

// The two label lines of a layer, in its region as drawn, between its top line (x1..x2 at y_top)
// and its bottom line (at y_bottom).
void fig_soil_label(SjokenPlan& plan, const Sjoken& s, bool land, const CalSoilLayer& l, double x1,
                    double x2, double y_top, double y_bottom, std::vector<fig_point> region) {
  const CalRecord& r = l.layer;
  const std::string first = format("γ =%8.3lf,γ'=%8.3lf", r.real(2), r.real(3) - 10.0);
  const std::string second = r.real(5) >= 0.0001
                                 ? format("φ =%6.1lfﾟ", r.real(5))
                                 : format("ｃ =%8.3lf・Ｚ+%8.3lf", r.real(7), r.real(6));
  const double x = (x1 + x2) / 2.0 - text_width(first) / 2.0;
  const double middle = (y_top + y_bottom) / 2.0;
  const fig_anchor layer = anchor_region(std::move(region));
  const LayerName name{
      first, second, {x, middle - 17.5}, layer, y_top, y_bottom, [&s, land](double y) {
        return across(s, y, land);
      }};
  // The texts stay on their layer's side of the wall.
  page_box side = kDrawingArea;
  (land ? side.x_lo : side.x_hi) = kCentreX;
  plan.name(first, second, layer, [name, side](const SjokenPlan& p) {
    return place_layer_name(name, {p.lines(), p.placed(), p.anchors(), side});
  });
}

// A land layer between two levels as drawn: from the outline, where it meets each level, to the
// right edge.
std::vector<fig_point> land_region(const Sjoken& s, double top, double bottom) {
  constexpr double kBeside = 0.002;  // just off an outline point's level, where the outline turns
  std::vector<double> levels{bottom};
  for (const fig_point& p : s.points) {
    if (p.y > bottom && p.y < top) levels.push_back(p.y);
  }
  std::sort(levels.begin() + 1, levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  levels.push_back(top);
  std::vector<fig_point> region{s.at(0.0, top), s.at(0.0, bottom)};
  region[0].x = region[1].x = kRight;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const double v = levels[i];
    const bool end = i == 0 || i + 1 == levels.size();
    for (double at : end ? std::vector<double>{v} : std::vector<double>{v - kBeside, v + kBeside})
      region.push_back({s.at(fig_level_cross(s, 1, s.wall_x, at), v).x, s.at(0.0, v).y});
  }
  return region;
}

// A sea layer between two lines (figure y) as drawn: from the wall to the left edge, under the sea
// bottom, which falls seaward from `wall` by `slope`.
std::vector<fig_point> sea_region(double y_top, double y_bottom, fig_point wall, double slope) {
  const auto below_bed = [&](double x) { return wall.y + std::tan(slope) * (wall.x - x); };
  std::vector<double> xs{wall.x};
  for (double y : {y_top, y_bottom}) {
    if (std::fabs(slope) < 1e-9) continue;
    const double x = wall.x - (y - wall.y) / std::tan(slope);
    if (x > kLeft && x < wall.x) xs.push_back(x);
  }
  xs.push_back(kLeft);
  std::sort(xs.begin(), xs.end(), std::greater<>());
  std::vector<fig_point> region;
  for (double x : xs) {
    const double y = std::max(y_top, below_bed(x));
    if (y > y_bottom + 1e-6) break;
    region.push_back({x, y});
  }
  if (region.empty())
    return {{wall.x, y_top}, {kLeft, y_top}, {kLeft, y_bottom}, {wall.x, y_bottom}};
  region.push_back({region.back().x, y_bottom});
  region.push_back({wall.x, y_bottom});
  return region;
}

// The layer boundaries below the first layer and the lower limit, then the labels. `land`: lines
// from the landward outline crossing to the right edge, else from the wall to the left edge.
void fig_soil(SjokenPlan& plan, const Sjoken& s, const std::vector<CalSoilLayer>& layers,
              bool land) {
  std::vector<double> tops;
  for (const CalSoilLayer& l : layers) tops.push_back(l.layer.real(1));
  tops.push_back(s.cal.r(5).real(4));
  std::vector<std::array<double, 3>> lines;  // x from, x to, y
  for (double level : tops) {
    const double from =
        land ? s.at(fig_level_cross(s, 1, s.wall_x, level), level).x : s.at(s.wall_x, level).x;
    lines.push_back({from, land ? kRight : kLeft, s.at(0.0, level).y});
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto& [from, to, y] = lines[i];
    plan.line({from, y}, {to, y});
    if (land) {
      level_text_left_of(plan, from, y, tops[i]);
    } else {
      plan.text(kLeft + kTextUnit, y, format("%+1.2lf", tops[i]), level_at(to, from, y));
    }
  }
  const double slope = s.cal.r(5).real(2) * kPi / 180.0;
  const fig_point bed = s.at(s.wall_x, s.cal.r(5).real(1));
  for (std::size_t i = 0; i < layers.size(); ++i) {
    fig_soil_label(plan, s, land, layers[i], lines[i][0], lines[i][1], lines[i][2], lines[i + 1][2],
                   land ? land_region(s, tops[i], tops[i + 1])
                        : sea_region(lines[i][2], lines[i + 1][2], bed, slope));
  }
}

void fig_rwl(SjokenPlan& plan, const Sjoken& s) {
  const double level = s.cal.r(6).real(4);
  const fig_point a = s.at(fig_level_cross(s, 1, s.wall_x, level), level);
  plan.line(a, {kRight, a.y});
  const std::string t = format("R.W.L. %+1.2lf", level);
  const double x = kRight - kTextUnit - text_width(t);
  plan.text(x, a.y, t, level_at(a.x, kRight, a.y));
  water_symbol(plan, x - 112.5, a.y);
}

void fig_sea_water(SjokenPlan& plan, const Sjoken& s, double level, const char* label) {
  const fig_point a = s.at(fig_level_cross(s, -1, s.wall_x, level), level);
  plan.line(a, {kLeft, a.y});
  water_symbol(plan, kLeft + kTextUnit, a.y);
  plan.text(kLeft + kTextUnit + 112.5, a.y, format("%s %+1.2lf", label, level),
            level_at(kLeft, a.x, a.y));
}

double platform_front(const Sjoken& s) {
  double x = s.points[0].x;
  for (const fig_point& p : s.points) x = std::min(x, p.x);
  return x;
}

void fig_platform_level(SjokenPlan& plan, const Sjoken& s, double level) {
  const fig_point a = s.at(platform_front(s), level);
  const double m = static_cast<double>(format("%+1.3lf", level).size());
  const double left = a.x - (m + 2) * kTextH / 2.0;
  plan.line(a, {left, a.y});
  plan.text(left + kCharWidth, a.y, format("%+1.2lf", level), level_at(left, a.x, a.y));
}

void fig_outline(SjokenPlan& plan, const Sjoken& s) {
  for (std::size_t i = 0; i < s.segments.size(); ++i) {
    if (s.cal.segments[i].real(1) <= 0.0) continue;
    plan.line(s.at(s.segments[i].a.x, s.segments[i].a.y),
              s.at(s.segments[i].b.x, s.segments[i].b.y));
  }
}

void fig_surcharge(SjokenPlan& plan, const Sjoken& s) {
  const double normal = s.cal.r(9).real(1);
  const double seismic = s.cal.r(10).real(1);
  const bool two = s.cal.case_count() == 2;
  if (!(normal >= 0.001 || (two && seismic >= 0.001))) return;
  fig_point p = s.at(s.cal.r(8).real(1), s.top_level);
  // A surcharge that starts seaward of the drawing is drawn from its left edge: one arrow every
  // 100 units from far out at sea would fill the file with arrows off the page (and overflow
  // their count).
  p.x = std::max(p.x, kLeft);
  const double yt = p.y - 200.0;
  const auto arrow = [&](double x) { plan.arrow({x, yt}, {x, p.y}); };
  arrow(p.x);
  plan.line({p.x, yt}, {kRight, yt}, 0, 1);
  // None when the start lies at or beyond the right edge, however far.
  const double span = std::trunc((kRight - p.x) / 100.0);
  const int n = span > 0.0 ? static_cast<int>(span) : 0;
  for (int i = 1; i <= n; ++i) arrow(p.x + 100.0 * i);
  std::vector<std::string> texts;
  if (two) texts.push_back(format("ｗ'=%8.3lf kN/m\\U2", seismic));
  texts.push_back(format("ｗ =%8.3lf kN/m\\U2", normal));
  // The superscript markup takes two bytes that are not printed.
  const auto m = [](const std::string& t) { return static_cast<double>(t.size()) - 2.0; };
  const fig_anchor load = anchor_region({{p.x, yt}, {kRight, yt}, {kRight, p.y}, {p.x, p.y}});
  plan.text(kRight - kCharWidth * m(texts[0]), yt, texts[0], load);
  if (texts.size() == 2)
    plan.text(kRight - 2 * kCharWidth * m(texts[1]) - kCharWidth, yt, texts[1], load);
}

void fig_pile_batter(SjokenPlan& plan, const Sjoken& s) {
  const CalFile& cal = s.cal;
  const std::vector<CalRecord>* piles = nullptr;
  int incline = 0;
  switch (cal.r(31).integer(1)) {
    case 4:
      piles = &cal.pipe_piles;
      incline = 7;
      break;
    case 8:
      piles = &cal.h_piles;
      incline = 7;
      break;
    case 9:
      piles = &cal.any_piles;
      incline = 4;
      break;
    default:
      return;
  }
  const double level = cal.r(4).real(5);
  double x = platform_front(s);
  for (const CalRecord& pile : *piles) {
    x += pile.real(1);
    const fig_point top = s.at(x, level);
    const double angle = pile.real(incline) * kPi / 180.0;
    plan.line(top, {top.x + std::tan(angle) * 5.0 * s.k, top.y + 5.0 * s.k}, 3, 1);
  }
}

}  // namespace

int draw_sjoken(const CalFile& cal) {
  Sjoken s{cal, {}, {}};
  for (const CalRecord& p : cal.points) s.points.push_back({p.real(2), p.real(3)});
  for (const CalRecord& seg : cal.segments) {
    s.segments.push_back({s.points.at(static_cast<std::size_t>(seg.integer(2))),
                          s.points.at(static_cast<std::size_t>(seg.integer(3)))});
  }
  fig_fit_scale(s);

  SjokenPlan plan;
  plan.line(s.at(s.wall_x, cal.r(4).real(2)), s.at(s.wall_x, sheet_pile_toe(cal)));
  fig_ground(plan, s);
  fig_seabed(plan, s);
  fig_soil(plan, s, cal.land_layers, true);
  fig_soil(plan, s, cal.sea_layers, false);
  fig_rwl(plan, s);
  fig_sea_water(plan, s, cal.r(6).real(2), "H.W.L.");
  fig_sea_water(plan, s, cal.r(6).real(3), "L.W.L.");
  fig_platform_level(plan, s, cal.r(4).real(4));
  fig_platform_level(plan, s, cal.r(4).real(5));
  fig_outline(plan, s);
  fig_surcharge(plan, s);
  fig_pile_batter(plan, s);

  page_figure fig;
  fig.create("SJOKEN.PZK");
  fig.write("SJOKEN.PZK  設計条件図\n");
  fig.size_line(65, Operand::bare);
  fig.state.frame_x2 = 3900;
  fig.state.frame_y2 = 5900;
  fig.state.caption_y = 300;
  fig_title_box(fig, "（設計条件図）", 0);
  plan.draw(fig);
  fig.close();
  return 0;
}
