/*
 * Reads the collapse line from the job file and measures along each pile's axis how far its head
 * stands from that line. read_toss reads the line once per call, which also fills the print
 * record, and then runs pile_protrusion for each pile. Points are (depth z, offset x), and
 * directions are angles from the z axis toward x.
 */
#include "protrusion.h"

#include <cmath>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "numeric/geometry.h"

namespace {

const char kJisMissing[] = "(ERROR)-杭の突出長ファイル(JIS_TOSS.DAT)がオープンできません.";
const char kJyoMissing[] = "(ERROR)-杭の突出長ファイル(JYO_TOSS.DAT)がオープンできません.";

// Each call takes the next value from `line`, so the order of the calls is the order of the
// columns.
double read_value(std::string& line, TextReader& in, const std::string& item) {
  return bounded_real(token_double(line, in, item), in, item);
}

}  // namespace

CollapsePoints read_collapse_line(int seismic, double offset, int protrusion_rule,
                                  CollapseAnglePrint& print) {
  TextReader in;
  if (seismic != 0) {
    in.open_or_fatal("jis_toss.dat", kJisMissing, WrittenBy::suite);
  } else {
    in.open_or_fatal("jyo_toss.dat", kJyoMissing, WrittenBy::suite);
  }
  print = CollapseAnglePrint{};
  CollapsePoints points;
  std::string line;
  while (read_line_skip_dollar(line, in) && !blank_end(line, in)) {
    const std::string point = "崩壊面の点" + std::to_string(points.z.size() + 1);
    const double z = round_dec(read_value(line, in, point + " の深さ"), 3);
    const double x = round_dec(read_value(line, in, point + " の水平距離"), 3) + offset;
    points.z.push_back(z);
    points.x.push_back(x);
    print.z.push_back(z);
    print.x.push_back(x);
    // The first point closes no segment; each later one is followed by a line of five values, so
    // there is one segment fewer than points.
    if (points.z.size() == 1) continue;
    std::string values = require_line(in, point + " までの層");
    std::array<double, 5> segment{};
    for (int k = 0; k < 5; ++k) {
      segment[k] = read_value(values, in, point + " までの層の値" + std::to_string(k + 1));
    }
    print.segments.push_back(segment);
  }
  in.close();
  // hikae_calc always writes the start point; an empty file is a cut one.
  if (points.z.empty()) bad_input(in, "崩壊面の点がありません");
  print.protrusion_rule = protrusion_rule;
  return points;
}

// Segments are tried in file order and the first valid crossing wins. With points (12.5, 0) and
// (4.5, 4.619), a vertical pile at x = 1.5 crosses at 12.5 - 1.5·8/4.619 = 9.902.
double pile_protrusion(const CollapsePoints& line, double x, double axis_deg) {
  bool reaches = false;
  for (std::size_t p = 1; p < line.x.size(); ++p) reaches = reaches || line.x[p] >= x;
  if (!reaches) return 0.0;
  const double axis = axis_deg * M_PI / 180.0;
  for (std::size_t s = 0; s + 1 < line.z.size(); ++s) {
    double length = 0.0;
    double direction = 0.0;
    dist_angle(line.z[s], line.x[s], line.z[s + 1], line.x[s + 1], length, direction);
    // A segment of no length or along the axis has no crossing of its own.
    if (length == 0.0 || std::fabs(std::sin(direction - axis)) < 1e-9) continue;
    double z = 0.0;
    double cx = 0.0;
    line_intersection(line.z[s], line.x[s], direction, 0.0, x, axis, z, cx);
    // Only a crossing within the segment counts, not one on its extension behind the start.
    const double along =
        (z - line.z[s]) * std::cos(direction) + (cx - line.x[s]) * std::sin(direction);
    // The tolerance keeps a crossing at a point shared by two segments from being lost to rounding
    // in both.
    if (along < -1e-9 || along > length + 1e-9) continue;
    double d = 0.0;
    double angle = 0.0;
    dist_angle(0.0, x, z, cx, d, angle);
    return round_dec(d, 3);
  }
  return 0.0;
}

void read_toss(const PileTable& table, const PileTable& corroded, std::vector<double>& protrusion,
               int seismic, double offset, int protrusion_rule, CollapseAnglePrint& print) {
  const CollapsePoints line = read_collapse_line(seismic, offset, protrusion_rule, print);
  // Both tables must hold the same piles in the same order, as fill_pile_tables builds them.
  protrusion.assign(corroded.count(), 0.0);
  for (int i = 0; i < corroded.count(); ++i) {
    protrusion[i] = pile_protrusion(line, table.piles[i].x, table.piles[i].soil_axis_deg());
  }
}
