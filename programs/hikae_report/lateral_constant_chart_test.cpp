// The lateral-constant chart against the log-log mapping computed here:
//   X = 500 + 2500 log(x/xmin) / log(xmax/xmin),  Y = 2700 - 2500 log(y/ymin) / log(ymax/ymin).
#include "lateral_constant_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "common/textfile.h"
#include "report/figure_check.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

std::string chart(LateralChart v, double n, double k) {
  TempJobDir dir;
  draw_lateral_constant_chart(v, n, k);
  return read_job_file("KHKSKC.PZK");
}

int chang_x(double n) {
  return static_cast<int>(500 + 2500 * std::log10(n / 1.0) / std::log10(100.0));
}
int chang_y(double k) {
  return static_cast<int>(2700 - 2500 * std::log10(k / 0.1) / std::log10(100.0));
}

TEST(LateralConstantChart, ChangDesignPointWhereTheMappingPutsIt) {
  const std::string text = chart(LateralChart::chang, 10, 2.0);
  EXPECT_TRUE(text.starts_with("KHKSKC.PZK  横抵抗定数表\n46 29\n"));
  // X = 500 + 1250 = 1750, Y = 2700 - 1250 (log 2 + 1) = 1073.7. The point lies on a reference
  // line where grid lines cross: its coordinates stand beside the chart (right edge 3000 + half a
  // cell), centred on its level.
  EXPECT_TRUE(has_line_in_text(text, "K 3030 1103   60   60    0 2\n(10.0,2.00)"));
  EXPECT_TRUE(has_line_in_text(text, "L 1750 2700 1750 1073 0 3"));
  EXPECT_TRUE(has_line_in_text(text, "L  500 1073 1750 1073 0 3"));
  // k = 0.2 N lies on the reference line from (1, 0.2) to (50, 10), within truncation.
  const double ax = chang_x(1), ay = chang_y(0.2), bx = chang_x(50), by = chang_y(10);
  EXPECT_TRUE(has_line_in_text(
      text, format("L %4d %4d %4d %4d 0 3", static_cast<int>(ax), static_cast<int>(ay),
                   static_cast<int>(bx), static_cast<int>(by))));
  const double cross = (bx - ax) * (1073 - ay) - (by - ay) * (1750 - ax);
  EXPECT_LT(std::fabs(cross) / std::hypot(bx - ax, by - ay), 2.0);
  // The tenth y tick is 0.9999999999999999: labelled "1.0", drawn with pen 2.
  const int y1 = chang_y(1.0);
  EXPECT_TRUE(has_line_in_text(text, format("L  500 %4d 3000 %4d 0 2", y1, y1))) << y1;
  EXPECT_NE(text.find("\n1.0\n"), std::string::npos);
  EXPECT_EQ(text.find("\n0.7\n"), std::string::npos);                // no label at 0.7, 0.9, 7, 9
  EXPECT_TRUE(has_line_in_text(text, "L  500 2700 3000 2700 0 3"));  // the axis ends with pen 3
  EXPECT_TRUE(has_line_in_text(text, "L 3000 2700 3000  200 0 3"));
  EXPECT_TRUE(
      has_line_in_text(text, "K 1820 2870   70   70    0 2\n地表面からβ\\U-\\U1までの平均のN値"));
  EXPECT_TRUE(has_line_in_text(text, "K  400 1380   70   70   90 2\nｋ\\Dh(kgf/cm\\U3)"));
}

TEST(LateralConstantChart, DesignPointOnlyOnTheAxes) {
  for (const double n : {0.5, 120.0}) {
    const std::string text = chart(LateralChart::chang, n, 2.0);
    EXPECT_EQ(text.find("\n(", 0), std::string::npos) << n;
    EXPECT_TRUE(has_line_in_text(text, "L  500 2700 3000 2700 0 3"));
    EXPECT_NE(text.find("平均のN値"), std::string::npos);
  }
  // Nor off the k axis (0.1 to 10), where its lines would run through the axis values.
  for (const double k : {0.0, -1.0, 0.05, 12.0}) {
    const std::string text = chart(LateralChart::chang, 10, k);
    EXPECT_EQ(text.find("\n(10.0"), std::string::npos) << k;
    EXPECT_FALSE(has_line_in_text(text, "L 1750 2700 1750")) << k;
  }
  // N at xmin: the horizontal line has zero length on the frame's left edge.
  const int y = chang_y(2.0);
  EXPECT_TRUE(has_line_in_text(chart(LateralChart::chang, 1.0, 2.0),
                               format("L  500 %4d  500 %4d 0 3", y, y)));
}

TEST(LateralConstantChart, KokenVariants) {
  const std::string s = chart(LateralChart::koken_s, 5, 0.05);
  EXPECT_TRUE(has_line_in_text(s, "L  570 2786  640 2786 0 1"));  // the overbar of the x title
  EXPECT_NE(s.find("\n0.10\n"), std::string::npos);
  EXPECT_NE(s.find("\n0.005\n"), std::string::npos);
  EXPECT_NE(s.find("\n0.5\n"), std::string::npos);
  EXPECT_NE(s.find("\n(5.00,0.0500)\n"), std::string::npos);
  EXPECT_TRUE(has_line_in_text(s, "K  290 1380   70   70   90 2\nｋ\\Ds(kgf/cm\\U3\\U.\\U5)"));
  const std::string c = chart(LateralChart::koken_c, 10, 3.0);
  EXPECT_NE(c.find("\n10.0\n"), std::string::npos);
  EXPECT_NE(c.find("\n(10.0,3.00)\n"), std::string::npos);
  EXPECT_TRUE(has_line_in_text(c, "K  570 2870   70   70    0 2\n平均Ｎ値"));
  EXPECT_EQ(c.find(" 0 1\n"), std::string::npos);  // no overbar
}

// Wherever the design point falls (on a reference line where grid lines cross, at the corners),
// no text of any variant leaves the frame, meets another or has a line through it.
TEST(LateralConstantChart, EveryTextClear) {
  const struct {
    LateralChart variant;
    double n, k;
  } cases[] = {{LateralChart::chang, 10, 2.0},      {LateralChart::chang, 1, 0.1},
               {LateralChart::chang, 100, 10},      {LateralChart::koken_s, 10, 0.05},
               {LateralChart::koken_s, 0.3, 0.001}, {LateralChart::koken_s, 100, 0.5},
               {LateralChart::koken_c, 10, 3.0},    {LateralChart::koken_c, 100, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(format("N %g, k %g", c.n, c.k));
    TempJobDir dir;
    draw_lateral_constant_chart(c.variant, c.n, c.k);
    EXPECT_EQ(check_figures().figures, 1);
  }
}

}  // namespace
