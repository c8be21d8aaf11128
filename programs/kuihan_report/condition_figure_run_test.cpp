// Whole runs of the condition figure on a three-pile job whose collapse line lies 20 m behind the
// piles: the transform takes the collapse line and its texts into the frame, and every text of
// the figure stays in its pile's column and inside the frame.
#include <gtest/gtest.h>

#include "common/textfile.h"
#include "report/figure_check.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"
#include "tests/test_kuihan_cal.h"

namespace {

// The small job on an 8 m outline with three connected piles 1.5, 4.0 and 6.5 m from the origin
// (20 m each, connected 10 m below the head, the third, battered, 9 m along) and the collapse
// line's offset 20 m to the left of the outline.
void three_pile_job() {
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("2.2") = "8.0 0.5";
  cal.at("2.3") = "8.0 3.0";
  cal.at("7") = "0.0 0.0 0.5 10.0 -20.0 0.5 -4.0";
  cal.at("8") = "2 0 1 0.0 50 1 24.0";
  cal.at("10") = "1 3";
  cal.insert_after("11.2b", "11.3", "3");
  cal.insert_after("11.3", "11.3.1", "1 0.5 0.0 0.0 1 2 5.0 0.0 0");
  cal.insert_after("11.3.1", "11.3.2", "2 -4.0 30.0 2.0 2 6 0.0 0.0 0");
  cal.insert_after("11.3.2", "11.3.3", "3 -12.0 0.0 0.0 3 2 40.0 0.0 0");
  cal.insert_after("11.3.3", "11.3b", "-30.0");
  cal.at("13.1") = "1.5 20.0 800.0 12.0 9.0 1 1 0.0 10.0 0.1 0.1 0.01 0.1 0.01 1 1";
  cal.insert_after("13.1", "13.1b",
                   "2.5 20.0 800.0 12.0 9.0 1 1 0.0 10.0 0.1 0.1 0.01 0.1 0.01 1 1");
  cal.at("13.2") = "2.5 20.0 800.0 12.0 9.0 1 1 10.0 9.0 0.1 0.1 0.01 0.1 0.01 1 1";
  cal.insert_after("15.2", "15.3", "40.0 40.0");
  calculated_pile_job(cal);
}

TEST(ConditionFigureRun, ThreePilesWithTheCollapseLineFarBehind) {
  TempJobDir dir;
  three_pile_job();
  const RunResult r = run_built("kuihan_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Each pile's connection length in its own column, in both figures.
  EXPECT_EQ(check_figures().pile_dimensions, 6);
  // The collapse line's offset 20 m left of the outline and the footing edge 10 m right of its left
  // end span 30 m: k = min((3540 − 1130)/30, 3500/22.5) takes them in between the sea-bottom label
  // (ending at 1130) and the level texts (from 3555 on): the offset on 1130, the footing edge on
  // 3540. The levels keep their centre, (3.0 − 19.5)/2 on 2750.
  const double k = 2410.0 / 30.0;
  const auto map_y = [&](double y) { return static_cast<int>((-8.25 - y) * k + 2750.0); };
  for (const char* name : {"KU_ZIT00.PZK", "KU_ZIT01.PZK"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = lines_of(read_job_file(name));
    EXPECT_TRUE(has_line(lines, format("L 1130 %4d 1130 %4d 3 1", map_y(0.5), map_y(-19.5) + 250)));
    EXPECT_TRUE(
        has_line(lines, format("L 3540 %4d 3540 %4d 0 1", map_y(0.5) + 20, map_y(-19.5) + 400)));
    // The chain's first two spans carry their lengths: the offset, and from it to the first pile.
    EXPECT_TRUE(has_line(lines, "-20.000"));
    EXPECT_TRUE(has_line(lines, "21.500"));
  }
}

}  // namespace
