/*
 * Checks the failure-line trace and the reader of its collapse-angle rows on small tables with
 * known answers. Traces write JYO_TOSS.DAT into a temporary job directory, and the tests compare
 * its lines with hand-computed distances or look at what is left in it after a fatal stop. The
 * reader is run twice on one open file, because the blocks of the two cases follow each other
 * there.
 */
#include "failure_plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/frame.h"
#include "tests/job_dir.h"

namespace {

constexpr double kRadPerDegree = 0.017453292519943295;

// The first usable row keeps its default of 0, so a trace may climb to the top of the given rows.
CollapseLayerTable table_of(const std::vector<CollapseRow>& rows) {
  CollapseLayerTable t;
  t.collapse_rows = static_cast<int>(rows.size());
  t.case_label = "地震時";
  t.rows = rows;
  return t;
}

// An empty result means the trace finished, so comparing with "" is the check for success.
std::string trace_fatal_text(const CollapseLayerTable& t, double start) {
  try {
    trace_failure_plane(t, start, "JYO_TOSS.DAT");
  } catch (const FatalError& e) {
    return e.message;
  }
  return "";
}

}  // namespace

// x = Σ h / tan ζ̄: 5 / tan 30° = 8.660254, then + 5 / tan 60° = 11.547005.
TEST(FailurePlane, TraceThroughTwoRows) {
  TempJobDir dir;
  trace_failure_plane(table_of({{0, 5, 60, 60}, {5, 10, 30, 30}}), 10.0, "JYO_TOSS.DAT");
  // After the start point come two lines per row crossed: the point at the row's top, then the
  // row's depths, angles and mean. The double space before 11.547005 is part of the format.
  EXPECT_EQ(read_job_file("JYO_TOSS.DAT"),
            "10.000000 0.000000\n"
            "5.000000 8.660254\n"
            "5.000000 10.000000 30.000000 30.000000 30.000000\n"
            "0.000000  11.547005\n"
            "0.000000 5.000000 60.000000 60.000000 60.000000\n");
  EXPECT_NEAR(5 / std::tan(30 * kRadPerDegree) + 5 / std::tan(60 * kRadPerDegree), 11.547005, 5e-7);
}

TEST(FailurePlane, StartRowAndFailures) {
  TempJobDir dir;
  // Row 1 has unequal angles, so its expected distance holds only if the mean of 35° is used.
  const CollapseLayerTable t = table_of({{0, 5, 60, 60}, {5, 10, 30, 40}});
  struct Case {
    double start;
    int row;  // the row the trace starts in
  };
  // Within 0.00001 of the last row's bottom: that row; exactly at row 1's top: the row above.
  for (const Case& c : {Case{10.000004, 1}, Case{5.0, 0}, Case{7.5, 1}}) {
    // The file is created anew by each trace, so the lines read below belong to this start depth.
    ASSERT_EQ(trace_fatal_text(t, c.start), "");
    const CollapseRow& r = t.rows[static_cast<std::size_t>(c.row)];
    const double x =
        (c.start - r.top_depth) / std::tan((r.angle_top + r.angle_bottom) / 2 * kRadPerDegree);
    // Index 1 is the point at the top of the start row. From 5.0 it is 5 / tan 60° = 2.886751,
    // from 7.5 it is 2.5 / tan 35° = 3.570.
    EXPECT_EQ(lines_of(read_job_file("JYO_TOSS.DAT"))[1], format("%f %f", r.top_depth, x))
        << c.start;
  }
  const std::string where = "\n(ERROR)-TNZITA.DAT: 地震時の崩壊角データ を確かめてください.";
  // 10.5 lies 0.5 below the last bottom, far outside the tolerance, so no start row is found.
  EXPECT_EQ(trace_fatal_text(t, 10.5), "(ERROR)-崩壊面立ち上げ位置が検索できません." + where);
  // Row 0 does not begin at the reference level: the lines so far stay in the file.
  EXPECT_EQ(trace_fatal_text(table_of({{1, 5, 60, 60}, {5, 10, 30, 30}}), 10.0),
            "(ERROR)-タイ材位置が検索できません." + where);
  // One line for the start point and two for each of the two rows.
  EXPECT_EQ(lines_of(read_job_file("JYO_TOSS.DAT")).size(), 5u);
}

TEST(FailurePlane, RowWithoutACollapseAngleIsFatal) {
  TempJobDir dir;
  // The means are 0°, -2.5° and 92.5°: the lower limit itself, below it, and above the upper limit
  // of 90°. The second shows that one positive angle does not save a row.
  for (const CollapseRow bad : {CollapseRow{0, 5, 0.0, 0.0}, CollapseRow{0, 5, -10.0, 5.0},
                                CollapseRow{0, 5, 95.0, 90.0}}) {
    const std::string message = trace_fatal_text(table_of({bad, {5, 10, 30, 30}}), 10.0);
    EXPECT_NE(message.find("崩壊角データファイル(TNZITA.DAT)の地震時 1 行目"), std::string::npos)
        << utf8(message);
    EXPECT_NE(message.find("崩壊角が求められていません"), std::string::npos);
    // The file is created before the angles are checked, so it exists but is empty.
    EXPECT_EQ(read_job_file("JYO_TOSS.DAT"), "");  // no inf, no NaN
  }
  // A row below the start is not crossed: its angle does not matter.
  EXPECT_EQ(trace_fatal_text(table_of({{0, 5, 60, 60}, {5, 10, 0, 0}}), 5.0), "");
}

TEST(CollapseBlock, LevelsBecomeDepthsAndCutBlocksAreFatal) {
  TempJobDir dir;
  // The first block has two rows with a "$" line between them, which the reader passes over. The
  // second block announces one row and the file ends there.
  write_job_file("TNZITA.DAT", "2\n0.5 -4.0 56.9 56.9\n$ x\n-4.0 -7.5 45.0 44.0\n1\n");
  TextReader in;
  ASSERT_TRUE(in.open("TNZITA.DAT"));
  CollapseLayerTable t;
  t.case_label = "常時";
  read_collapse_block(in, 0.5, t);
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_DOUBLE_EQ(t.rows[0].top_depth, 0.0);
  EXPECT_DOUBLE_EQ(t.rows[1].bottom_depth, 8.0);
  EXPECT_DOUBLE_EQ(t.rows[1].angle_bottom, 44.0);
  t.case_label = "地震時";
  try {
    // Goes on in the same reader where the first block ended, so the order of the two calls is the
    // order of the cases in the file.
    read_collapse_block(in, 0.5, t);
    ADD_FAILURE();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("TNZITA.DAT が途中で終わっています(地震時の崩壊角データ 1行目"),
              std::string::npos)
        << utf8(e.message);
  }
}
