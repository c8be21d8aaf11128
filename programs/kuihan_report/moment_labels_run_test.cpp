// Whole runs of kuihan_report on a three-pile job whose collapse line lies 20 m behind the piles:
// the moment diagrams' maximum labels stand by their own curves.
#include <gtest/gtest.h>

#include "common/textfile.h"
#include "report/figure_check.h"
#include "tests/job_dir.h"
#include "tests/test_kuihan_cal.h"

namespace {

// The small pile job with a third pile (its soil column the same), the piles at 1.0, 3.5 and 6.0 m,
// the second and third battered 10° landward, and the collapse line shifted 20 m landward: no
// pile stands in front of it, so none has a protrusion. The fixed-head maxima lie a little left of
// the zero axis, too near it for their labels beside them toward it.
void three_pile_job() {
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("7") = "0.0 0.0 0.5 10.0 20.0 0.5 -4.0";
  cal.at("10") = "1 3";
  std::string after = "11.2b";
  for (const char* key : {"11.3", "11.3.1", "11.3.2", "11.3.3", "11.3b"}) {
    const std::string from = std::string("11.2") + (key + 4);
    cal.insert_after(after, key, cal.at(from));
    after = key;
  }
  const std::string pile = " 20.0 800.0 12.0 12.0 1 1 ";
  const std::string joint = " 0.0 0.1 0.1 0.01 0.1 0.01 1 1";
  cal.at("13.1") = "1.0" + pile + "0.0" + joint;
  cal.at("13.2") = "2.5" + pile + "10.0" + joint;
  cal.insert_after("13.2", "13.3", "2.5" + pile + "10.0" + joint);
  cal.insert_after("15.2", "15.3", "40.0 40.0");
  calculated_pile_job(cal);
}

TEST(MomentLabelsRun, ThreePilesBehindACollapseLine) {
  TempJobDir dir;
  three_pile_job();
  const RunResult r = run_built("kuihan_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const FigureCounts counts = check_figures();
  EXPECT_GE(counts.figures, 8);
  EXPECT_EQ(counts.point_labels, 12);
}

}  // namespace
