// Pile protrusion from the collapse line; each crossing is solved by hand in the test.
#include "protrusion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/frame.h"
#include "common/textfile.h"
#include "pile_test_numbers.h"
#include "tests/job_dir.h"

namespace {

// From depth 12.5 at the wall up to 4.5 at offset 4.619, then to the head at 9.119.
CollapsePoints test_line() {
  return {{12.5, 4.5, 0.0}, {0.0, 4.619, 9.119}};
}

struct Case {
  const char* name;
  CollapsePoints line;
  double x;
  double axis;  // the input angle: positive toward the land
  double expected;
};

TEST(PileProtrusion, CrossingsByHand) {
  const double s = 4.619 / 8.0;  // offset per metre of rise on the first segment
  const double t10 = std::tan(10.0 * kDeg);
  const Case cases[] = {
      {"line ends before the pile", test_line(), 9.5, 0.0, 0.0},
      {"only the first point", {{12.5}, {0.0}}, 1.5, 0.0, 0.0},
      // x = (12.5 - z) s = 1.5.
      {"vertical pile, first segment", test_line(), 1.5, 0.0, 12.5 - 1.5 / s},
      // 1 + z tan 10° = (12.5 - z) s, along the axis z / cos 10°.
      {"battered pile, 60° segment", test_line(), 1.0, 10.0,
       (12.5 * s - 1.0) / (t10 + s) / std::cos(10.0 * kDeg)},
      // Misses the first segment (its crossing lies above it); 4.5 + z tan 10° = 9.119 - z.
      {"battered pile, second segment", test_line(), 4.5, 10.0,
       (9.119 - 4.5) / (1.0 + t10) / std::cos(10.0 * kDeg)},
      // The axis meets the segment's extension below its first point (z = 10): not a crossing.
      {"crossing behind the segment", {{8.0, 4.0}, {2.0, 4.0}}, 1.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const double p = pile_protrusion(c.line, c.x, c.axis);
    EXPECT_NEAR(p, std::round(c.expected * 1000.0) / 1000.0, 1e-9) << c.name;
  }
}

TEST(ReadCollapseLine, RoundedBeforeTheOffsetSegmentsAsGiven) {
  TempJobDir dir;
  write_job_file("JYO_TOSS.DAT",
                 "$ start\n12.3456 0.0\n4.5004 1.23456\n4.5 12.3456 61.234567 59.0 60.1172835\n");
  CollapseAnglePrint print;
  const CollapsePoints line = read_collapse_line(0, 0.5, 2, print);
  ASSERT_EQ(line.z.size(), 2u);
  EXPECT_DOUBLE_EQ(line.z[0], 12.346);
  EXPECT_DOUBLE_EQ(line.x[0], 0.5);
  EXPECT_DOUBLE_EQ(line.z[1], 4.5);
  EXPECT_DOUBLE_EQ(line.x[1], 1.235 + 0.5);
  ASSERT_EQ(print.segments.size(), 1u);
  EXPECT_DOUBLE_EQ(print.segments[0][2], 61.234567);
  EXPECT_DOUBLE_EQ(print.segments[0][4], 60.1172835);
  EXPECT_EQ(print.x, line.x);
  EXPECT_EQ(print.protrusion_rule, 2);
}

TEST(ReadCollapseLine, LongLineReadWholeAndSeismicFile) {
  TempJobDir dir;
  std::string text = "28.000000 0.000000\n";
  for (int k = 27; k >= 1; --k) {
    text += format("%f  %f\n%f %f 45.0 45.0 45.0\n", k - 1.0, 28.0 - (k - 1), k - 1.0, k * 1.0);
  }
  write_job_file("jis_toss.dat", text);
  CollapseAnglePrint print;
  const CollapsePoints line = read_collapse_line(1, 0.0, 0, print);
  EXPECT_EQ(line.z.size(), 28u);
  EXPECT_EQ(print.segments.size(), 27u);
  // A 45° line from depth 28 at the wall: a vertical pile at 10 crosses it at depth 18.
  EXPECT_DOUBLE_EQ(pile_protrusion(line, 10.0, 0.0), 18.0);
}

TEST(ReadCollapseLine, Refusals) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "崩壊面の点がありません"},
      {"12.5 0.0\n4.5 4.6\n", "(ERROR)-jyo_toss.dat が途中で終わっています"},
      {"12.5 0.0\n4.5 4.6\n4.5 12.5 60.0\n", "値4 がありません"},
      {"12.5 x\n", "水平距離 が数値ではありません"},
  };
  for (const auto& [text, message] : cases) {
    TempJobDir dir;
    write_job_file("JYO_TOSS.DAT", text);
    CollapseAnglePrint print;
    std::string failure;
    try {
      read_collapse_line(0, 0.0, 0, print);
    } catch (const FatalError& e) {
      failure = e.message;
    }
    EXPECT_NE(failure.find(message), std::string::npos) << utf8(failure);
  }
  TempJobDir dir;
  CollapseAnglePrint print;
  try {
    read_collapse_line(1, 0.0, 0, print);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-杭の突出長ファイル(JIS_TOSS.DAT)がオープンできません.");
  }
}

}  // namespace
