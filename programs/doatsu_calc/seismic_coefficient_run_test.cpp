// Whole runs: the apparent seismic coefficient of the landside of a wall without relieving
// platform, worked out by hand from the soil below the ground surface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc_testing.h"
#include "tests/doatsu_test_cal.h"
#include "tests/job_dir.h"

namespace {

// Line 1 (kind, k' top, k' bottom, top, bottom) of each row of the seismic active block.
std::vector<std::vector<double>> seismic_active_rows(const std::string& sik) {
  const std::vector<std::string> lines = lines_of(sik);
  std::vector<std::vector<double>> rows;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != "$ 土圧データ[地震時][主働側]") continue;
    const int count = std::atoi(lines[i + 1].c_str());
    for (int r = 0; r < count && i + 2 + 9 * r < lines.size(); ++r) {
      rows.push_back(numbers(lines[i + 2 + 9 * r]));
    }
  }
  return rows;
}

// 二建: k' = (Σγh + γw·hw + w) / (Σγh + w) · k, to 2 places.
double niken(double ovb, double hw) {
  return std::round((ovb + 10.1 * hw) / ovb * 0.15 * 100.0) / 100.0;
}

TEST(ApparentSeismicRun, TiedWallCountsTheSoilFromTheGroundSurface) {
  TempJobDir dir;
  TestCal cal = relieving_platform_cal();
  cal.items[1] = "2";   // tied wall, no relieving platform
  cal.items[4] = "3";   // both cases
  cal.items[33] = "1";  // platform method: none
  cal.items[35] = "2";  // 二建
  write_job_file("DOATSU.CAL", cal.text());
  write_cal_data_inf_file();
  const RunResult r = run_built("doatsu_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto rows = seismic_active_rows(read_job_file("DOATSU.SIK"));
  // Rows: 999.99, ground +3.0, tie +1.5, residual water +1.33, sea bottom -10.0, bottom -30.0.
  ASSERT_EQ(rows.size(), 5u);
  // Above the residual water the coefficient is k itself.
  EXPECT_DOUBLE_EQ(rows[1][1], 0.15);
  EXPECT_DOUBLE_EQ(rows[2][2], 0.15);
  // The overburden at -10.0: 1.5 m and 0.17 m of wet sand (18), 11.33 m submerged (10).
  const double at_sea_bottom = 1.5 * 18.0 + 0.17 * 18.0 + 11.33 * 10.0;
  ASSERT_DOUBLE_EQ(rows[3][3], 1.33);
  EXPECT_DOUBLE_EQ(rows[3][1], 0.15);  // the top of the water row takes k (rule 2)
  EXPECT_DOUBLE_EQ(rows[3][2], niken(at_sea_bottom, 11.33));  // 0.27
  EXPECT_DOUBLE_EQ(rows[4][1], niken(at_sea_bottom, 11.33));
  EXPECT_DOUBLE_EQ(rows[4][2], niken(at_sea_bottom + 20.0 * 10.0, 31.33));  // 0.29
}

}  // namespace
