// Whole runs of kuihan_calc, and the protrusions of both ki cases from their own collapse lines.
#include <gtest/gtest.h>

#include <cmath>

#include "common/frame.h"
#include "kuihan_calc.h"
#include "tests/job_dir.h"
#include "tests/test_kuihan_cal.h"

namespace {

TEST(KuihanCalcRun, RunsThroughWithAnEmptyCheckFile) {
  TempJobDir dir;
  write_pile_job(small_kuihan_cal());
  const RunResult r = run_built("kuihan_calc");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(exists("CHWRITE"));
  EXPECT_EQ(read_bytes("CHWRITE"), "");
  const std::vector<std::string> info = lines_of(read_job_file("CAL_DATA.INF"));
  ASSERT_EQ(info.size(), 8u);
  EXPECT_NE(info[2], "0");  // stamped with the year of the run
}

TEST(KuihanCalcRun, SeismicCollapseLineIsRequired) {
  TempJobDir dir;
  write_pile_job(small_kuihan_cal());
  remove_file("JIS_TOSS.DAT");
  const RunResult r = run_built("kuihan_calc");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-杭の突出長ファイル(JIS_TOSS.DAT)がオープンできません.")),
            std::string::npos)
      << r.err;
  EXPECT_EQ(lines_of(read_job_file("CAL_DATA.INF"))[2], "0");
}

TEST(KuihanCalcRun, ProtrusionOfBothKiCases) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("7") = "0.0 0.0 0.5 10.0 0.25 0.5 -4.0";  // the collapse line's x origin at 0.25
  write_pile_job(cal);
  // Seismic: one 40° segment from depth 12.5 straight up to the head.
  write_job_file("JIS_TOSS.DAT",
                 "12.500000 0.000000\n0.000000 14.896824\n"
                 "0.000000 12.500000 40.000000 40.000000 40.000000\n");
  KuihanState state;
  TextWriter chwrite;
  start_of_run(state, chwrite);
  method_stage(state);
  ASSERT_EQ(state.protrusion.size(), 2u);

  const double deg = M_PI / 180.0;
  const double t10 = std::tan(10.0 * deg);
  auto rounded = [](double v) { return std::round(v * 1000.0) / 1000.0; };
  // Normal (test_toss_dat): pile 1 vertical at 1.5 on the 60° segment x = 0.25 + (12.5 - z) s;
  // pile 2 battered 10° at 4.5 on the 45° segment x = 0.25 + 9.119 - z.
  const double s = 4.619 / 8.0;
  EXPECT_DOUBLE_EQ(state.protrusion[0][0], rounded(12.5 - 1.25 / s));
  EXPECT_DOUBLE_EQ(state.protrusion[0][1],
                   rounded((9.369 - 4.5) / (1.0 + t10) / std::cos(10.0 * deg)));
  // Seismic: x = 0.25 + (12.5 - z) q with q = 14.897 / 12.5.
  const double q = 14.897 / 12.5;
  EXPECT_DOUBLE_EQ(state.protrusion[1][0], rounded(12.5 - 1.25 / q));
  EXPECT_DOUBLE_EQ(state.protrusion[1][1],
                   rounded((12.5 * q + 0.25 - 4.5) / (q + t10) / std::cos(10.0 * deg)));
  EXPECT_EQ(state.collapse[1].segments.size(), 1u);
  EXPECT_DOUBLE_EQ(state.collapse[1].x[1], 14.897 + 0.25);
}

}  // namespace
