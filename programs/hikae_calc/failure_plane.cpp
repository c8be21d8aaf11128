/*
 * Reads the collapse-angle rows of one case as depths and traces the failure line upward through
 * them, writing the line's points and the rows crossed to a text file. The reader fills a table
 * whose label and first usable row come from its caller, and the trace then works from that table.
 * The trace creates its file, finds the row of the start depth, checks the angles ahead and then
 * writes row by row until a row's top lies at depth 0, the reference level.
 */
#include "failure_plane.h"

#include <cmath>

#include "common/frame.h"
#include "common/readers.h"
#include "numeric/angles.h"
#include "numeric/levels.h"

namespace {

double mean_angle(const CollapseRow& row) {
  return (row.angle_top + row.angle_bottom) / 2;
}

// The row the start depth lies in, searched from the bottom up; -1 when none.
int start_row(const CollapseLayerTable& table, double start_depth) {
  for (int k = table.collapse_rows - 1; k >= 0; --k) {
    const CollapseRow& row = table.rows[static_cast<std::size_t>(k)];
    // The bottom is matched within 0.00001 but the top strictly, so a depth on a shared boundary
    // belongs to the row above. With rows 0 to 5 and 5 to 10, a start of 5 fails row 1 and matches
    // row 0's bottom.
    if (std::fabs(row.bottom_depth - start_depth) < 0.00001 ||
        (row.top_depth < start_depth && start_depth < row.bottom_depth)) {
      return k;
    }
  }
  return -1;
}

// A mean angle of 0° or less (a row the earth-pressure calculation gave no angle) would divide by
// tan 0 or walk the line backwards: checked over the rows the trace crosses, before it writes.
void check_crossed_angles(const CollapseLayerTable& table, int k) {
  for (int i = k; i >= table.first_row; --i) {
    const CollapseRow& row = table.rows[static_cast<std::size_t>(i)];
    const double m = mean_angle(row);
    // Exactly 90° passes: the floating-point tangent there is huge but finite, so the line rises
    // almost vertically.
    if (m <= 0.0 || m > 90.0) {
      fatal(
          format("(ERROR)-崩壊角データファイル(TNZITA.DAT)の%s %d 行目(%.3f ～ %.3f m)の"
                 "崩壊角の平均が %.6f 度です: 土圧計算でこの層の崩壊角が求められていません.",
                 table.case_label.c_str(), i + 1, row.top_depth, row.bottom_depth, m));
    }
    // Same end test as in the trace, so a bad angle above the point where the line ends does not
    // stop the run.
    if (row.top_depth < 0.00001) return;
  }
}

}  // namespace

void read_collapse_block(TextReader& in_file, double reference_level, CollapseLayerTable& table) {
  const std::string block = table.case_label + "の崩壊角データ";
  std::string line = require_line(in_file, block + " 行数");
  const int n = token_int(line, in_file, block + " 行数");
  // A count of 0 is accepted and leaves an empty table, in which the trace then finds no start
  // row.
  if (n < 0) bad_input(in_file, block + " 行数 " + std::to_string(n) + " が負です");
  table.collapse_rows = n;
  table.rows.clear();
  for (int i = 0; i < n; ++i) {
    const std::string item = block + " " + std::to_string(i + 1) + "行目";
    line = require_line(in_file, item);
    // Takes the next value of the current line, so the four calls below must keep the order of the
    // columns.
    auto real = [&](const char* name) {
      const std::string label = item + "の" + name;
      return bounded_real(token_double(line, in_file, label), in_file, label);
    };
    CollapseRow row;
    // With a reference level of 0.5, a level of -7.5 becomes a depth of 8.
    row.top_depth = level_to_depth(reference_level, real("上端標高"));
    row.bottom_depth = level_to_depth(reference_level, real("下端標高"));
    row.angle_top = real("上端の崩壊角");
    row.angle_bottom = real("下端の崩壊角");
    table.rows.push_back(row);
  }
}

void trace_failure_plane(const CollapseLayerTable& table, double start_depth,
                         const std::string& file_name) {
  TextWriter out;
  out.create_or_fatal(
      file_name,
      format("(ERROR)-杭の突出長を求める為の座標の書き出しファイル(%s)がオープンできません.",
             file_name.c_str()));
  const int k = start_row(table, start_depth);
  const InputPlace rows{"TNZITA.DAT", 0, table.case_label + "の崩壊角データ"};
  if (k < 0) fatal_input("(ERROR)-崩壊面立ち上げ位置が検索できません.", rows);
  check_crossed_angles(table, k);
  out.printf("%f %f\n", start_depth, 0.0);
  double x = 0.0;
  for (int i = k; i >= table.first_row; --i) {
    const CollapseRow& row = table.rows[static_cast<std::size_t>(i)];
    const double m = mean_angle(row);
    const double tan_m = std::tan(m * kRadPerDegree);
    // The start row is crossed only from the start depth to its top, the later ones over their
    // full thickness. A start of 7.5 in a row 5 to 10 with a mean of 35° gives x = 2.5 / tan 35° =
    // 3.570.
    if (i == k) {
      x = (start_depth - row.top_depth) / tan_m;
      out.printf("%f %f\n", row.top_depth, x);
    } else {
      x += (row.bottom_depth - row.top_depth) / tan_m;
      // The two spaces, against one for the start row, belong to the output the tests compare
      // exactly.
      out.printf("%f  %f\n", row.top_depth, x);
    }
    out.printf("%f %f %f %f %f\n", row.top_depth, row.bottom_depth, row.angle_top, row.angle_bottom,
               m);
    if (row.top_depth < 0.00001) {
      out.close();
      return;
    }
  }
  // Reached when the rows run out below the reference level; the points written up to here stay in
  // the file.
  fatal_input("(ERROR)-タイ材位置が検索できません.", rows);
}
