// The example's hand-made NEIRE.DAT checked from its own numbers: each triangle's force and
// moment, and the equilibrium of the simple beam between the platform bottom and the virtual
// sea bottom.
#include <gtest/gtest.h>

#include <cmath>

#include "formats/neire_records.h"
#include "tests/job_dir.h"

TEST(ExampleNeireDat, TrianglesAndSupportReactionsAreInEquilibrium) {
  TempJobDir dir;
  copy_example_job();
  TextReader in;
  ASSERT_TRUE(in.open("NEIRE.DAT"));
  LayeredPressure cases[2];
  read_layered_pressure(in, cases[0], "常時");
  read_layered_pressure(in, cases[1], "地震時");
  p_ksktm bottoms[2];
  for (p_ksktm& b : bottoms) read_p_ksktm(in, b, "仮想海底面");
  std::string rest;
  EXPECT_FALSE(in.read_line(rest)) << rest;

  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    const LayeredPressure& p = cases[c];
    const p_ksktm& b = bottoms[c];
    const double support = p.head_value_4;  // the platform bottom
    ASSERT_EQ(p.layers.size(), static_cast<std::size_t>(p.layer_count));
    EXPECT_NEAR(p.support_span, support - b.bottom_level, 1e-9);
    EXPECT_DOUBLE_EQ(p.layers.front().top.level, support);
    EXPECT_DOUBLE_EQ(p.layers.back().bottom.level, b.bottom_level);
    double sum_s = 0.0, sum_m = 0.0, other_s = 0.0, other_m = 0.0;
    for (const PressureLayer& l : p.layers) {
      const double h = l.top.level - l.bottom.level;
      const double top_depth = support - l.top.level;
      int loaded = 0;
      for (int t = 0; t < 2; ++t) {
        const PressurePoint& pt = t == 0 ? l.top : l.bottom;
        EXPECT_NEAR(pt.force, pt.intensity * h / 2, 0.0006) << pt.level;
        if (pt.force == 0.0) continue;
        ++loaded;
        EXPECT_NEAR(pt.arm, top_depth + h * (t + 1) / 3, 0.0006) << pt.level;
        EXPECT_NEAR(pt.moment, pt.force * pt.arm, 0.0006 * (pt.force + pt.arm)) << pt.level;
        sum_s += pt.force;
        sum_m += pt.moment;
      }
      EXPECT_EQ(l.layer_kind, loaded);
      other_s += l.layer_value_1;
      other_m += l.layer_value_2;
    }
    EXPECT_NEAR(p.total_force_a, sum_s, 1e-6);
    EXPECT_NEAR(p.total_moment_a, sum_m, 1e-6);
    EXPECT_NEAR(p.total_force_b, sum_s + other_s, 1e-6);
    EXPECT_NEAR(p.total_moment_b, sum_m + other_m, 1e-6);
    // Ap + RD = ΣS; RD·lT = ΣM about the platform bottom.
    EXPECT_NEAR(p.tie_reaction + p.bottom_reaction, p.total_force_b, 1e-6);
    EXPECT_NEAR(p.bottom_reaction * p.support_span, p.total_moment_b, 0.0005 * p.support_span);
    // The virtual sea bottom lies in its layer, where the net intensity is zero.
    EXPECT_GE(b.level_a, b.bottom_level);
    EXPECT_GE(b.bottom_level, b.level_b);
    const double net_top = b.value_3 - b.value_5, net_bottom = b.value_4 - b.value_6;
    const double zero = b.level_a - (b.level_a - b.level_b) * net_top / (net_top - net_bottom);
    EXPECT_NEAR(b.bottom_level, zero, 0.0005);
  }
}
