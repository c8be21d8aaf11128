#include "figure_check_curves.h"

#include <gtest/gtest.h>

#include "figure_check_testing.h"

namespace {

// A maximum at (1500, 2000) on its curve, left of the dashed zero axis at x 2050; its label
// "Max=-30.777" (330 wide, 60 high) on an underline from the point or on a leader's far end.
const std::string kCurve =
    "L 2050  850 2050 5950 1 3\nL 1600 1800 1500 2000 0 6\nL 1500 2000 1600 2200 0 6\n";
const std::string kAnchor = "text 0 point 1 1500 2000\n";

std::string label(int x, int y) {
  return "K " + std::to_string(x) + " " + std::to_string(y) + "   60   60    0 2\nMax=-30.777\n";
}

struct Case {
  const char* what;
  std::string body;     // after the curve: lines and the label
  std::string records;  // its lines as the anchors record them
  int astray;
};

TEST(CheckPointLabels, FindsALabelAwayFromItsCurve) {
  const Case cases[] = {
      {"beside its point", "L 1500 2000 2100 2000 0 2\n" + label(1560, 1988),
       "underline 0 1500 2000 2100 2000\n", 0},
      {"on the far side of the axis", "L 1500 2000 2700 2000 0 2\n" + label(2110, 1988),
       "underline 0 1500 2000 2700 2000\n", 1},
      {"slid off its point along its line", "L 2080 2000 2680 2000 0 2\n" + label(2140, 1988),
       "underline 0 2080 2000 2680 2000\n", 1},
      {"another curve between",
       "L 1530 1900 1530 2100 0 2\nL 1500 2000 2100 2000 0 2\n" + label(1560, 1988),
       "underline 0 1500 2000 2100 2000\n", 1},
      {"above on a leader",
       "L 1500 2000 1400 1700 0 2\nL 1400 1700  800 1700 0 2\n" + label(830, 1688),
       "leader 0 1500 2000 1400 1700\nunderline 0 1400 1700 800 1700\n", 0},
      {"a curve between its leader and its text",
       "L 1300 1600 1300 1800 0 2\nL 1500 2000 1400 1700 0 2\nL 1400 1700  800 1700 0 2\n" +
           label(830, 1688),
       "leader 0 1500 2000 1400 1700\nunderline 0 1400 1700 800 1700\n", 1},
      // Its text ends at 1890: a curve 5 off it, drawn thick, runs into it on the page.
      {"another curve touching its text",
       "L 1895 1900 1895 1985 0 6\nL 1500 2000 2100 2000 0 2\n" + label(1560, 1988),
       "underline 0 1500 2000 2100 2000\n", 1},
      {"its underline ending on another curve",
       "L  790 1600  810 1800 0 2\nL 1500 2000 1400 1700 0 2\nL 1400 1700  800 1700 0 2\n" +
           label(830, 1688),
       "leader 0 1500 2000 1400 1700\nunderline 0 1400 1700 800 1700\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FigureCounts counts = checked(kCurve + c.body, c.astray, kAnchor + c.records);
    EXPECT_EQ(counts.point_labels, 1);
    EXPECT_EQ(counts.labels_astray, c.astray);
  }
}

// The maximum's label beside its point, "Max=-30.777" printed over x 1560..1890 and y 1928..1988:
// the other curve, drawn in short segments, runs down through its characters, or the δ axis runs
// along it through their middle; each strikes it, and touches the label. Passing under its
// underline, neither does.
TEST(CheckPointLabels, FindsALabelStruckByACurveOrAnAxis) {
  const std::string beside = "L 1500 2000 2100 2000 0 2\n" + label(1560, 1988);
  const std::string records = kAnchor + "underline 0 1500 2000 2100 2000\n";
  struct Struck {
    const char* what;
    std::string line;
    int struck;
  };
  const Struck cases[] = {
      {"another curve through it",
       "L 1700 1850 1710 1900 0 2\nL 1710 1900 1722 1950 0 2\nL 1722 1950 1738 2000 0 2\n", 1},
      {"an axis along it", "L  250 1958 3850 1958 0 3\n", 1},
      {"another curve under its underline",
       "L 1700 2010 1710 2060 0 2\nL 1710 2060 1722 2110 0 2\n", 0},
  };
  for (const Struck& c : cases) {
    SCOPED_TRACE(c.what);
    const FigureCounts counts = checked(kCurve + beside + c.line, 2 * c.struck, records);
    EXPECT_EQ(counts.struck, c.struck);
    EXPECT_EQ(counts.labels_astray, c.struck);
  }
}

}  // namespace
