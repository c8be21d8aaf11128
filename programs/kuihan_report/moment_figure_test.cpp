// The moment diagram: tick units, the depth, the first curve point and the maximum labels,
// against values computed here.
#include "moment_figure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

struct AxisCase {
  double m;
  double unit;
  int ticks;
};

class MomentAxes : public testing::TestWithParam<AxisCase> {};

TEST_P(MomentAxes, UnitAndTickCount) {
  const MomentAxis a = moment_axis(GetParam().m);
  EXPECT_DOUBLE_EQ(a.unit, GetParam().unit);
  EXPECT_EQ(a.ticks, GetParam().ticks);
  EXPECT_DOUBLE_EQ(a.max, a.ticks * a.unit);
  EXPECT_DOUBLE_EQ(a.scale, 3600.0 / (2.0 * a.ticks * a.unit));
}

// k = trunc(m/u) + 1 with the first u that gives k ≤ 5; f = 3 up to k = 3.
INSTANTIATE_TEST_SUITE_P(Ranges, MomentAxes,
                         testing::Values(AxisCase{0.29, 0.1, 3}, AxisCase{0.31, 0.1, 4},
                                         AxisCase{0.51, 0.2, 3}, AxisCase{0.1, 0.1, 3},
                                         AxisCase{123.0, 25.0, 5}, AxisCase{0.0, 0.1, 3}));

SikMomentTable table(int rows, double moment_sign) {
  SikMomentTable t;
  for (int i = 0; i < rows; ++i) {
    const double x = 20.0 * i / (rows - 1);
    t.rows.push_back({x, 0.05 * (rows - i), moment_sign * 100.0 * std::sin(x / 4.0), 1.0, 0.0,
                      moment_sign * 50.0 * std::sin(x / 4.0)});
  }
  t.maximum = {6.0, moment_sign * 99.75, 6.0, moment_sign * 49.9};
  return t;
}

std::vector<std::string> drawn(const SikMomentTable& t, double protrusion = 2.5) {
  SikPileConstants specs;
  specs.piles.assign(4, {20.0, {protrusion, protrusion}, 0.0, 0.0, 1, 0.0});
  TextWriter out;
  out.create_or_fatal("T.PDT");
  write_moment_figure(out, t, specs, 1, 3);
  out.close();
  EXPECT_EQ(read_job_file("T.PDT"), "$1                  ZM_MT031.PZK\n");
  return lines_of(read_job_file("ZM_MT031.PZK"));
}

TEST(MomentFigure, DepthCurveAndLabels) {
  TempJobDir dir;
  const SikMomentTable t = table(21, 1.0);
  const std::vector<std::string> lines = drawn(t);
  EXPECT_EQ(lines[0], "ZM_MT031.PZK    モーメント図");
  EXPECT_EQ(lines[1], "46  64");
  // x_last = 20: D = 30, v = 4700/30; labels 10, 20 and 30 at trunc(q·v) + 1250, left of the
  // dashed axis at 2050 (not centred on it, where it would strike them): two characters of 30
  // ending 12 short of it.
  const double v = 4700.0 / 30.0;
  for (int q : {10, 20, 30}) {
    EXPECT_TRUE(has_line(lines, format("K %4d %4d   60   60    0 2", 2050 - 2 * 60 / 2 - 12,
                                       static_cast<int>(q * v) + 1250)))
        << q;
  }
  EXPECT_FALSE(has_line(lines, "40"));
  // The moments reach 99.75: unit 25, k = 4, f = 4, s = 3600/200. The fixed-head curve starts at
  // the first row (x 0, M 0).
  const double s = 3600.0 / 200.0;
  const auto fixed = std::find(lines.begin(), lines.end(), "#   ﾓｰﾒﾝﾄ Ｍ[杭頭固定]");
  ASSERT_NE(fixed, lines.end());
  const std::string first = *(fixed + 1);
  EXPECT_TRUE(first.starts_with(format("L %4d %4d ", static_cast<int>(100.0 * s) + 250, 1250)))
      << first;
  EXPECT_TRUE(first.ends_with(" 0 6"));
  // A positive maximum is labelled to the left.
  const int xa = static_cast<int>((99.75 + 100.0) * s) + 250;
  const int ya = static_cast<int>(v * 6.0) + 1250;
  EXPECT_TRUE(has_line(lines, format("L %4d %4d %4d %4d 0 2", xa, ya, xa - 600, ya)));
  EXPECT_TRUE(has_line(lines, "Max=+99.750(kN･m)"));
  // The ground line at the protrusion 2.5 m.
  const int g = static_cast<int>(v * 2.5) + 1250;
  EXPECT_TRUE(has_line(lines, format("L  250 %4d 3850 %4d 0 2", g, g)));
}

TEST(MomentFigure, NegativeMaximumToTheRight) {
  TempJobDir dir;
  const std::vector<std::string> lines = drawn(table(21, -1.0));
  const double s = 3600.0 / 200.0;
  const int xa = static_cast<int>((-99.75 + 100.0) * s) + 250;
  const int ya = static_cast<int>(4700.0 / 30.0 * 6.0) + 1250;
  EXPECT_TRUE(has_line(lines, format("L %4d %4d %4d %4d 0 2", xa, ya, xa + 600, ya)));
  EXPECT_TRUE(has_line(lines, format("K %4d %4d   60   60    0 2", xa + 60, ya - 12)));
}

// The ground line 7 above the depth 10's level (protrusion 9.955 m: trunc(9.955·v) = 1559, the
// level trunc(10·v) = 1566, v = 4700/30) would run through the foot of "10": the number stands
// clear of it, still within a text height of its level.
TEST(MomentFigure, TheGroundLineStrikesNoDepthNumber) {
  TempJobDir dir;
  const std::vector<std::string> lines = drawn(table(21, 1.0), 9.955);
  const int g = 1559 + 1250;
  const int level = 1566 + 1250;
  ASSERT_TRUE(has_line(lines, format("L  250 %4d 3850 %4d 0 2", g, g)));
  const auto ten = std::find(lines.begin(), lines.end(), "10");
  ASSERT_NE(ten, lines.end());
  int x = 0;
  int y = 0;
  ASSERT_EQ(std::sscanf((ten - 1)->c_str(), "K %d %d", &x, &y), 2);
  EXPECT_TRUE(y <= g - 6 || y - 60 >= g + 6) << y;
  EXPECT_LE(std::abs(y - level), 60);
}

// Three rows: the curve follows the straight lines between them.
TEST(MomentFigure, ShortTableDrawsStraightSegments) {
  TempJobDir dir;
  SikMomentTable t = table(3, 1.0);
  int k = 0;
  EXPECT_DOUBLE_EQ(curve_value(t, 2, 5.0, k), t.rows[0][2] + (t.rows[1][2] - t.rows[0][2]) / 2);
  EXPECT_EQ(k, 0);
  EXPECT_DOUBLE_EQ(curve_value(t, 2, 15.0, k), t.rows[1][2] + (t.rows[2][2] - t.rows[1][2]) / 2);
  EXPECT_EQ(k, 1);
  // A depth equal to a tabulated x keeps the interval found before.
  EXPECT_DOUBLE_EQ(curve_value(t, 2, 10.0, k), t.rows[1][2]);
  EXPECT_EQ(k, 1);
  // A depth above the interval found before is looked up from the top again.
  EXPECT_DOUBLE_EQ(curve_value(t, 2, 5.0, k), t.rows[0][2] + (t.rows[1][2] - t.rows[0][2]) / 2);
  EXPECT_EQ(k, 0);
  EXPECT_GT(drawn(t).size(), 100u);
}

}  // namespace
