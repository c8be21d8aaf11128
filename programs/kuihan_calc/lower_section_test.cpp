// A connected pile whose design moment lies below the connection is checked there, in the lower
// section's row, with that section and its grade; the stress page shows the section the row used,
// and the ratio over 1 reaches KUIHAN.KEK. The check is worked out by hand from the pile's
// section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "bearing.h"
#include "common/textfile.h"
#include "kuihan_calc.h"
#include "pile_test_numbers.h"
#include "stress.h"
#include "tests/job_dir.h"
#include "tests/test_kuihan_cal.h"

namespace {

// The small job with pile 1 (vertical at 1.5, its head 9.902 m above the collapse line) made of
// φ800 × 16 down to 8.0 m and φ800 × 7 below, and the larger of the head-fixed and head-pinned
// moments taken: the head-pinned one, which lies in the soil, below the connection.
void connected_job(const std::string& grades = "1 1", const std::string& moment_rule = "0") {
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("5") = "2.0 2 " + moment_rule + " 0.0";
  cal.at("13.1") = "1.5 20.0 800.0 16.0 7.0 " + grades + " 0.0 8.0 0.1 0.1 0.01 0.1 0.01 1 1";
  write_pile_job(cal);
  write_job_file("PRT_NO.DAT", "7\n");
}

// A steel pipe's area and moment of inertia.
double pipe_area(double d, double t) {
  return rounded(M_PI * (d * d - (d - 2.0 * t) * (d - 2.0 * t)) / 4.0, 5);
}
double pipe_inertia(double d, double t) {
  return rounded(M_PI * (std::pow(d, 4) - std::pow(d - 2.0 * t, 4)) / 64.0, 8);
}

struct Check {
  double ratio;
  double a;  // m²
  double z;  // m³
};

// N/A/σca + M/Z/σta for SKK400 (grade 1) with N the head force plus the upper section's weight
// (77 kN/m³ over Lu 8.0 m), stresses in whole N/mm², and σca from the slenderness.
Check hand_check(double head_n, double moment, double buckling, double t, bool seismic) {
  const double d = 0.8;
  const double a = pipe_area(d, t);
  const double i = pipe_inertia(d, t);
  const double z = rounded(2.0 * i / d, 6);
  const double n = rounded(pipe_area(d, 0.016) * 77.0 * 8.0 + head_n, 3);
  const double lambda = rounded(buckling / rounded(std::sqrt(i / a), 3), 1);
  double sigma_ca = 140.0;
  if (lambda > 92.0) {
    sigma_ca = std::round(1200000.0 / (lambda * lambda + 6700.0));
  } else if (lambda > 18.0) {
    sigma_ca = std::round(140.0 - (lambda - 18.0) * 0.82);
  }
  const double factor = seismic ? 1.5 : 1.0;
  const double sigma_c = std::round(n / a / 1000.0);
  const double sigma_b = std::round(std::fabs(moment) / z / 1000.0);
  return {rounded(sigma_c / (factor * sigma_ca) + sigma_b / (factor * 140.0), 3), a, z};
}

TEST(LowerSection, DesignMomentBelowTheConnectionIsCheckedThere) {
  TempJobDir dir;
  connected_job();
  KuihanState state;
  TextWriter chwrite;
  start_of_run(state, chwrite);
  method_stage(state);
  stress_stage(state);
  chwrite.close();
  for (int w = 0; w < 2; ++w) {
    SCOPED_TRACE(w);
    const PileResult& p = state.results[w].piles[0];
    const StressEntry& e = state.kui_strs_lower[w][0];
    ASSERT_GT(p.z_design, 8.0);  // in the lower section
    // The buckling length 1/β + protrusion reaches below the moment's depth.
    const double l = rounded(1.0 / state.models[w].group[0].average_beta + 9.902, 3);
    ASSERT_GT(l, p.z_design);
    const Check lower = hand_check(rounded(p.n, 3), rounded(p.m_design, 3), l, 0.007, w == 1);
    EXPECT_DOUBLE_EQ(e.ratio, lower.ratio);
    EXPECT_DOUBLE_EQ(e.a, lower.a);
    EXPECT_DOUBLE_EQ(e.z, lower.z);
    // Normal case: M 373.387 kN·m at 10.46 m, N 977.316 kN; A2 174.4 cm², Z2 3427 cm³,
    // λ = 13.064 / 0.280 = 46.7, σca = 140 - 28.7 · 0.82 = 116: 56/116 + 109/140 = 1.261.
    EXPECT_GT(e.ratio, 1.0);
    // The upper section would have carried the same moment (0.566 in the normal case).
    EXPECT_LT(hand_check(rounded(p.n, 3), rounded(p.m_design, 3), l, 0.016, w == 1).ratio, 1.0);
    // The connection keeps its own check, at Lu with the joint's efficiency.
    EXPECT_DOUBLE_EQ(state.kui_strs_r[w][0].m, rounded(std::fabs(p.m_joint), 3));
    EXPECT_EQ(state.kui_strs_r[w][0].joint_flag, 0);
  }
}

// The row takes the lower section's grade: SKK490 (σ0 185) over SKK400 (140) and the other way.
TEST(LowerSection, GradeOfTheLowerSection) {
  for (const auto& [grades, sigma0] : {std::pair{"2 1", 140.0}, std::pair{"1 2", 185.0}}) {
    TempJobDir dir;
    connected_job(grades);
    KuihanState state;
    TextWriter chwrite;
    start_of_run(state, chwrite);
    method_stage(state);
    stress_stage(state);
    chwrite.close();
    EXPECT_DOUBLE_EQ(state.kui_strs_lower[0][0].table[1], sigma0) << grades;
    EXPECT_DOUBLE_EQ(state.kui_strs_lower[0][0].sigma_ta, 1000.0 * sigma0) << grades;
  }
}

// The steel check of the negative friction takes the lower section's area and grade (SKK400
// under SKK490: 140 N/mm², 210 seismic), whether the bending is checked at the head (head-fixed
// moment, rule 1) or below the connection (rule 0).
TEST(LowerSection, NegativeFrictionSteelTakesTheLowerGradeWhereverTheMomentLies) {
  for (const auto& [rule, below] : {std::pair{"1", false}, std::pair{"0", true}}) {
    SCOPED_TRACE(rule);
    TempJobDir dir;
    connected_job("2 1", rule);
    KuihanState state;
    TextWriter chwrite;
    start_of_run(state, chwrite);
    method_stage(state);
    stress_stage(state);
    bearing_stage(state);
    chwrite.close();
    EXPECT_EQ(state.results[0].piles[0].z_design > 8.0, below);
    EXPECT_DOUBLE_EQ(state.neg_f[0][0][4], 140.0);
    EXPECT_DOUBLE_EQ(state.neg_f[1][0][4], 210.0);
    // 1.5 σta times the lower section's steel area, φ800 × 7.
    EXPECT_DOUBLE_EQ(state.neg_f[0][0][9], rounded(M_PI / 4.0 * (0.64 - 0.786 * 0.786), 3));
    EXPECT_DOUBLE_EQ(state.neg_f[0][0][11], 1.5 * 140000.0);
  }
}

// The values the page rows print: A in cm², Z in cm³, the ratio and its sign.
TEST(LowerSection, ReportedOverTheLimitOnTheStressPageAndInKuihanKek) {
  TempJobDir dir;
  connected_job();
  ASSERT_EQ(run_built("kuihan_calc").exit_code, 0);
  KuihanState state;
  TextWriter chwrite;
  start_of_run(state, chwrite);
  method_stage(state);
  stress_stage(state);
  chwrite.close();
  const StressEntry& normal = state.kui_strs_lower[0][0];
  const StressEntry& seismic = state.kui_strs_lower[1][0];
  ASSERT_GT(seismic.ratio, 1.0);

  const std::vector<std::string> kek = lines_of(read_job_file("KUIHAN.KEK"));
  const auto at = std::find(kek.begin(), kek.end(), "$軸方向圧縮");
  ASSERT_NE(at, kek.end());
  EXPECT_EQ(*(at + 1), format("%f 1.0 %f 1.0", normal.ratio, seismic.ratio));

  ASSERT_EQ(run_built("kuihan_report").exit_code, 0);
  const std::vector<std::string> page = lines_of(read_job_file("KUIH3000.PDT"));
  const auto first = std::find(page.begin(), page.end(), "99  下杭[ 1列目]");
  ASSERT_NE(first, page.end());
  const auto next = std::find(first + 1, page.end(), "99  第 2列目");
  const std::vector<std::string> pile(first, next);
  auto has = [&](const std::string& line) {
    return std::find(pile.begin(), pile.end(), line) != pile.end();
  };
  const double a_cm2 = (std::round(normal.a * 1.0e5) / 1.0e5) * 1.0e4;
  EXPECT_TRUE(has(format("08  %10.1f", a_cm2))) << a_cm2;
  EXPECT_TRUE(has(format("25  %10.0f", seismic.z * 1.0e6)));
  EXPECT_TRUE(has(format("28   %6.3f", seismic.ratio)));
  EXPECT_TRUE(has("29  ＞"));
}

}  // namespace
