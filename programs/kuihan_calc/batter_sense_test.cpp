// One sense of the batter angle in every step: a positive KUIHAN.CAL angle puts the toe landward
// of the head in the protrusion, the pile-tip check, the bearing segments and the pile group
// alike. Every number is worked out by hand here from the job's geometry.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "bearing.h"
#include "kuihan_calc.h"
#include "pile_test_numbers.h"
#include "stress.h"
#include "tests/job_dir.h"
#include "tests/test_kuihan_cal.h"

namespace {

const double kT10 = std::tan(10.0 * kDeg);
const double kC10 = std::cos(10.0 * kDeg);
const double kT25 = std::tan(25.0 * kDeg);

// Three φ800 × 12 piles: P1 vertical at 2.0 and P2 at 4.0 battered 10° with the toe seaward
// (input -10.0), both 20 m, and P3 at 6.0, 10.0 m long, battered 10° with the toe landward
// (input +10.0): P2 and P3 spread toward their toes. The soil of the small job (sand, clay from
// depth 4.5, bearing sand from 12.5 to 30.5 at the wall), its bearing layer rising landward at 25°.
// The collapse line runs at 45° from depth 10.0 at the wall up to the pile head at 10.0 m. The
// loads push seaward through the group centre 4.0 (USR: e = (MR - MD) / V = 4.0, so M = 0).
TestKuihanCal battered_job(const std::string& p3_angle = "10.0") {
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("9") = "3 0 1 2 25.0 0.0 0 100.0 1";
  cal.at("10") = "1 3";
  std::string previous = "11.2b";
  for (const char* part : {"", ".1", ".2", ".3", "b"}) {
    const std::string key = std::string("11.3") + part;
    cal.insert_after(previous, key, cal.at(std::string("11.2") + part));
    previous = key;
  }
  const std::string tail = " 0.0 0.1 0.1 0.01 0.1 0.01 1 1";
  cal.at("13.1") = "2.0 20.0 800.0 12.0 12.0 1 1 0.0" + tail;
  cal.at("13.2") = "2.0 20.0 800.0 12.0 12.0 1 1 -10.0" + tail;
  cal.insert_after("13.2", "13.3", "2.0 10.0 800.0 12.0 12.0 1 1 " + p3_angle + tail);
  cal.insert_after("15.2", "15.3", "40.0 40.0");
  write_pile_job(cal, "USR");
  const std::string toss =
      "10.000000 0.000000\n0.000000 10.000000\n0.000000 10.000000 45.000000 45.000000 "
      "45.000000\n";
  write_job_file("JYO_TOSS.DAT", toss);
  write_job_file("JIS_TOSS.DAT", toss);
  write_job_file("KAJYUU.DAT",
                 "$\n2\n$\n0  0\n1  0\n$\n2\n$\n"
                 "0  300.000000  300.000000  1200.000000  0.000000\n"
                 "1  300.000000  450.000000  1200.000000  0.000000\n");
  return cal;
}

KuihanState calculated(TextWriter& chwrite) {
  KuihanState state;
  start_of_run(state, chwrite);
  method_stage(state);
  return state;
}

TEST(BatterSense, ProtrusionsAlongTheAxes) {
  TempJobDir dir;
  battered_job();
  TextWriter chwrite;
  const KuihanState state = calculated(chwrite);
  // The collapse line: offset x = 10 - z. A pile at x0 whose toe lies landward by tan θ per metre
  // of depth meets it at x0 + z tan θ = 10 - z; the protrusion is z / cos θ along the axis.
  const double p1 = 8.0;
  const double p2 = 6.0 / (1.0 - kT10) / kC10;  // 7.397; toe landward it would be 5.179
  const double p3 = 4.0 / (1.0 + kT10) / kC10;  // 3.453; toe seaward it would be 4.931
  for (int w = 0; w < 2; ++w) {
    EXPECT_DOUBLE_EQ(state.protrusion[w][0], r3(p1)) << w;
    EXPECT_DOUBLE_EQ(state.protrusion[w][1], r3(p2)) << w;
    EXPECT_DOUBLE_EQ(state.protrusion[w][2], r3(p3)) << w;
  }
  EXPECT_DOUBLE_EQ(r3(p2), 7.397);
  EXPECT_DOUBLE_EQ(r3(p3), 3.453);
}

// The bearing top lies at depth 12.5 - x tan 25° at offset x. P3's axis meets it at
// z = 12.5 - (6 + z tan 10°) tan 25°, 9.103 m along the axis: its 10.0 m tip stands in the
// layer. With the toe seaward the crossing would lie 10.734 m along, below the tip.
TEST(BatterSense, TipCheckAndBearingSegmentsOnTheSameAxis) {
  TempJobDir dir;
  battered_job();
  TextWriter chwrite;
  KuihanState state = calculated(chwrite);
  const double z = (12.5 - 6.0 * kT25) / (1.0 + kT10 * kT25);
  const double s_top = z / kC10;
  EXPECT_NEAR(s_top, 9.103, 0.0005);
  const double p3 = r3(4.0 / (1.0 + kT10) / kC10);  // ends in the sand, above depth 4.5
  const double sand = 4.5 / kC10;
  // The elements: the protrusion, the rest of the sand, the clay down to the crossing, the
  // bearing sand to the tip.
  const elm& model = state.models[0].group[2];
  ASSERT_EQ(model.count(), 4);
  EXPECT_NEAR(model.elements[0].l, p3, 1e-9);
  EXPECT_NEAR(model.elements[1].l, sand - p3, 1e-9);
  EXPECT_NEAR(model.elements[2].l, s_top - sand, 1e-9);
  EXPECT_NEAR(model.elements[3].l, 10.0 - s_top, 1e-9);

  stress_stage(state);
  bearing_stage(state);
  for (int w = 0; w < 2; ++w) {
    const std::vector<Segment>& segments = state.bearing[w][2].segments;
    ASSERT_EQ(segments.size(), 3u) << w;
    EXPECT_DOUBLE_EQ(segments[0].length, r3(sand - p3)) << w;
    EXPECT_DOUBLE_EQ(segments[1].length, r3(s_top - sand)) << w;
    EXPECT_EQ(segments[1].layer_flag, 1);  // the clay
    EXPECT_DOUBLE_EQ(segments[2].length, r3(10.0 - s_top)) << w;
    EXPECT_EQ(segments[2].layer_flag, 2);  // the bearing sand
  }
  chwrite.close();

  // The same job runs through; the same pile leaning seaward stops at the tip check.
  EXPECT_EQ(run_built("kuihan_calc").exit_code, 0);
  battered_job("-10.0");
  const RunResult r = run_built("kuihan_calc");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-杭の先端が支持層内に存在しません.")), std::string::npos)
      << r.err;
}

// The group equations from the head springs, each pile's axis written from its input angle θ:
// in the footing's axes (x seaward, y down) the axis points to the toe along (-sin θ, cos θ) and
// across it along (cos θ, sin θ). A footing movement (u, v, α) moves the head of the pile at arm
// x by (u, v + x α): axially by da = -u sin θ + (v + x α) cos θ, across by dp = u cos θ +
// (v + x α) sin θ. The pile answers N = Kv da, Hp = K1 dp - K2 α, Mp = -K2 dp + K4 α, and the
// footing balances (H, V, MD - MR) with the sum of what the piles take by virtual work.
TEST(BatterSense, GroupForcesFollowTheSameAxis) {
  TempJobDir dir;
  battered_job();
  TextWriter chwrite;
  const KuihanState state = calculated(chwrite);
  const double theta[3] = {0.0, -10.0 * kDeg, 10.0 * kDeg};  // toe landward for θ > 0
  const double arm[3] = {2.0, 0.0, -2.0};                    // the centre 4.0 minus the positions
  for (int w = 0; w < 2; ++w) {
    const KiCaseModel& m = state.models[w];
    double k[3][3] = {};
    std::array<std::array<double, 3>, 3> rows[3];  // per pile: da, dp, α per unit u, v, α
    for (int i = 0; i < 3; ++i) {
      const double s = std::sin(theta[i]);
      const double c = std::cos(theta[i]);
      rows[i] = {{{-s, c, arm[i] * c}, {c, s, arm[i] * s}, {0.0, 0.0, 1.0}}};
      const double k1 = m.springs[i][2];
      const double k2 = m.springs[i][3];
      const double k4 = m.springs[i][1];
      const double local[3][3] = {{m.kv[i], 0.0, 0.0}, {0.0, k1, -k2}, {0.0, -k2, k4}};
      for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
          for (int p = 0; p < 3; ++p) {
            for (int q = 0; q < 3; ++q) k[a][b] += rows[i][p][a] * local[p][q] * rows[i][q][b];
          }
        }
      }
    }
    const double h = w == 0 ? 300.0 : 450.0;
    const double f[3] = {h, 300.0, 0.0};  // M = (4.0 - e) V = 0 becomes MD = 0
    // Cramer's rule.
    auto det = [](const double a[3][3]) {
      return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
             a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
             a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    double d[3];
    for (int j = 0; j < 3; ++j) {
      double kj[3][3];
      for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) kj[a][b] = b == j ? f[a] : k[a][b];
      }
      d[j] = det(kj) / det(k);
    }
    double n[3];
    for (int i = 0; i < 3; ++i) {
      const double da = rows[i][0][0] * d[0] + rows[i][0][1] * d[1] + rows[i][0][2] * d[2];
      n[i] = m.kv[i] * da;
      EXPECT_NEAR(state.results[w].piles[i].n, n[i], 0.0015) << "ki " << w << " pile " << i + 1;
    }
    // Pushed seaward, the pile whose toe lies landward is pulled, the vertical one pushed and the
    // one whose toe lies seaward pushed hardest (normal case: -318.5, 54.9 and 556.1 kN).
    EXPECT_LT(n[2], 0.0) << w;
    EXPECT_GT(n[0], 0.0) << w;
    EXPECT_GT(n[1], n[0]) << w;
  }
}

}  // namespace
