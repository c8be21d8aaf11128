// The example's hand-made NEIRE.SIK checked from its own numbers: the triangles of every layered
// block, the moment balance that fixes the embedment, the simple beam's zero-shear point and
// maximum moment by statics, the sheet-pile checks, and its agreement with NEIRE.DAT and the
// design sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "formats/doatsu_sik_readers.h"
#include "formats/neire_records.h"
#include "formats/neire_sik.h"
#include "tests/job_dir.h"

namespace {

struct ExampleCase {
  LayeredPressure active, passive;
  EmbedmentResult balance;
  OtherForceList forces;
  p_ksktm bottom;
  LayeredPressure beam, shear_loads;
  ZeroShearPoint zero_shear;
  LayeredPressure max_loads;
  OtherForceList max_forces;
  MomentTable moments;
};

struct ExampleSik {
  NeireSikHeader header;
  ExampleCase cases[2];
  SheetPileStress stress;
  RoweCorrection rowe;
};

ExampleSik read_example() {
  TextReader in;
  EXPECT_TRUE(in.open("NEIRE.SIK"));
  ExampleSik s;
  read_neire_sik_header(in, s.header);
  EXPECT_EQ(s.header.case_count, 2);
  EXPECT_EQ(s.header.embedment_method, 1);
  for (ExampleCase& c : s.cases) {
    read_layered_pressure(in, c.active, "A");
    read_layered_pressure(in, c.passive, "B");
    read_embedment_result(in, c.balance, "C");
    read_doatsu_sik_etc(in, c.forces, "D");
    read_p_ksktm(in, c.bottom, "E");
    read_layered_pressure(in, c.beam, "F");
    read_layered_pressure(in, c.shear_loads, "G");
    read_zero_shear_point(in, c.zero_shear, "H");
    read_layered_pressure(in, c.max_loads, "I");
    read_doatsu_sik_etc(in, c.max_forces, "J");
    read_moment_table_sik(in, c.moments, "K");
  }
  read_sheet_pile_stress(in, s.stress);
  read_rowe_correction(in, s.rowe);
  std::string rest;
  EXPECT_FALSE(in.read_line(rest)) << rest;
  return s;
}

// Each triangle of the layers: S = p·h/2 at the third points, its arm measured down from
// `origin` (`toward` 1) or up to it (-1), M = sign·S·l; the totals are the sums.
void check_triangles(const LayeredPressure& p, double origin, double toward, double sign) {
  double sum_s = 0.0, sum_m = 0.0, other_s = 0.0, other_m = 0.0;
  for (int i = 0; i < p.layer_count; ++i) {
    const PressureLayer& l = p.layers[static_cast<std::size_t>(i)];
    SCOPED_TRACE(l.top.level);
    const double h = l.top.level - l.bottom.level;
    for (int t = 0; t < 2; ++t) {
      const PressurePoint& pt = t == 0 ? l.top : l.bottom;
      EXPECT_NEAR(pt.force, pt.intensity * h / 2, 0.0006);
      if (pt.force == 0.0) continue;
      const double centroid = l.top.level - h * (t + 1) / 3;
      EXPECT_NEAR(pt.arm, toward * (origin - centroid), 0.0006);
      EXPECT_NEAR(pt.moment, sign * pt.force * pt.arm, 0.0006 * (pt.force + pt.arm));
      sum_s += pt.force;
      sum_m += pt.moment;
    }
    other_s += l.layer_value_1;
    other_m += l.layer_value_2;
  }
  EXPECT_NEAR(p.total_force_a, sum_s, 0.002);
  EXPECT_NEAR(p.total_moment_a, sum_m, 0.002);
  EXPECT_NEAR(p.total_force_b, sum_s + other_s, 0.002);
  EXPECT_NEAR(p.total_moment_b, sum_m + other_m, 0.002);
}

double cubic(const std::array<double, 4>& k, double x) {
  return ((k[0] * x + k[1]) * x + k[2]) * x + k[3];
}

// The bending moment of the simple beam at `level` by statics: the tie reaction at the
// support, the loads of the layers above, the other forces above.
double beam_moment(const LayeredPressure& loads, const OtherForceList& forces, double support,
                   double level) {
  double m = loads.tie_reaction * (support - level);
  for (const PressureLayer& l : loads.layers) {
    const double top = l.top.level;
    if (top <= level || top > support) continue;
    const double bottom = std::max(l.bottom.level, level);
    const double h = top - bottom;
    const double p_bottom =
        l.top.intensity + (l.bottom.intensity - l.top.intensity) * h / (top - l.bottom.level);
    m -= l.top.intensity * h / 2 * (top - h / 3 - level);
    m -= p_bottom * h / 2 * (top - 2 * h / 3 - level);
  }
  for (const OtherForce& f : forces.forces) m -= f.force_value * (f.force_level - level);
  return m;
}

// A value of the example's design sheet (README).
double design_value(const std::string& name) {
  std::ifstream readme(source_dir() + "/examples/harbour/README.md");
  const std::string key = "| `" + name + "` | ";
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with(key)) return std::stod(line.substr(key.size()));
  }
  ADD_FAILURE() << name;
  return 0.0;
}

class ExampleNeireSik : public ::testing::Test {
 protected:
  void SetUp() override {
    copy_example_job();
    sik = read_example();
  }
  TempJobDir dir;
  ExampleSik sik;
};

}  // namespace

TEST_F(ExampleNeireSik, HeaderLevelsAreThoseOfTheDesignSheet) {
  EXPECT_DOUBLE_EQ(sik.header.platform_bottom_level, design_value("slab_bottom_level"));
  EXPECT_DOUBLE_EQ(sik.header.support_level, design_value("slab_bottom_level"));
  EXPECT_DOUBLE_EQ(sik.header.sea_bottom_level, design_value("sea_bottom_level"));
  // Free earth support with the required factors 1.5 and 1.2, no Rowe, no cathodic protection.
  EXPECT_EQ(sik.header.rowe_switch, 0);
  EXPECT_EQ(sik.header.corrosion_protection, 1);
  EXPECT_DOUBLE_EQ(sik.header.required_factor_input[0], 1.5);
  EXPECT_DOUBLE_EQ(sik.header.required_factor_input[1], 1.2);
  EXPECT_GE(sik.stress.corrosion_switch, 0);
}

// The steel pipe sheet pile φ1100 × 14 every 1.100 + 0.200 m: I and Z of one pipe, per metre of
// wall, and after the allowance t1 = 0.100 mm/year × 50 years off the whole outer surface.
TEST_F(ExampleNeireSik, PipeSheetPileSection) {
  const SheetPileStress& l = sik.stress;
  EXPECT_EQ(l.section_kind, 1);
  EXPECT_DOUBLE_EQ(l.allowance_t1[1], 0.100 * 50);
  EXPECT_DOUBLE_EQ(l.allowance_t2[1], 0.030 * 50);
  const auto i_of = [](double d, double t) {  // cm⁴ from mm
    return std::numbers::pi * (std::pow(d / 10, 4) - std::pow((d - 2 * t) / 10, 4)) / 64;
  };
  const double spacing = 1.300;
  EXPECT_DOUBLE_EQ(l.pipe_b_plus_d, spacing);  // m, as the page prints it
  EXPECT_NEAR(l.pipe_i, i_of(1100, 14), 0.5);
  EXPECT_NEAR(l.pipe_z, i_of(1100, 14) / 55.0, 0.5);
  EXPECT_NEAR(l.i_before, i_of(1100, 14) / spacing, 0.5);
  EXPECT_NEAR(l.z_before, i_of(1100, 14) / 55.0 / spacing, 0.5);
  const double c = l.allowance_t1[1];
  EXPECT_NEAR(l.i_after, i_of(1100 - 2 * c, 14 - c) / spacing, 0.5);
  EXPECT_NEAR(l.z_after, i_of(1100 - 2 * c, 14 - c) / (55.0 - c / 10) / spacing, 0.5);
  // SKY400: 140 N/mm² normal and 1.5 times that seismic.
  EXPECT_DOUBLE_EQ(l.sigma_a[0], 140.0);
  EXPECT_DOUBLE_EQ(l.sigma_a[1], 210.0);
  for (std::size_t k = 0; k < 2; ++k) EXPECT_LE(l.sigma[k], l.sigma_a[k]);
  // The longer embedment, 6.721 m, from the head +1.00 (0.50 m into the slab): 15.221 m,
  // rounded up to 0.5 m: 15.50 m, the toe at -14.50.
  EXPECT_DOUBLE_EQ(l.pile_length_terms[2], std::max(l.embed_length[0], l.embed_length[1]));
  EXPECT_NEAR(l.pile_length_terms[3],
              l.pile_length_terms[0] - (l.pile_length_terms[1] - l.pile_length_terms[2]), 0.0005);
  EXPECT_DOUBLE_EQ(l.pile_length_terms[4], std::ceil(l.pile_length_terms[3] / 0.5) * 0.5);
  EXPECT_NEAR(l.toe_terms[2], l.toe_terms[0] - l.toe_terms[1], 0.0005);
}

TEST_F(ExampleNeireSik, EveryTriangleAndTotal) {
  const double support = sik.header.support_level;
  for (const ExampleCase& c : sik.cases) {
    check_triangles(c.active, support, 1.0, 1.0);
    check_triangles(c.passive, support, 1.0, 1.0);
    check_triangles(c.beam, support, 1.0, 1.0);
    check_triangles(c.shear_loads, support, 1.0, 1.0);
    // Block I: arms up to the zero-shear point, moments against the tie reaction.
    check_triangles(c.max_loads, c.zero_shear.zero_shear_level, -1.0, -1.0);
    // Ap + RD = ΣS and RD·lT = ΣM about the platform bottom.
    EXPECT_NEAR(c.beam.tie_reaction + c.beam.bottom_reaction, c.beam.total_force_b, 0.002);
    EXPECT_NEAR(c.beam.bottom_reaction * c.beam.support_span, c.beam.total_moment_b, 0.005);
  }
}

TEST_F(ExampleNeireSik, TheBalanceFixesTheEmbedment) {
  for (int k = 0; k < 2; ++k) {
    const ExampleCase& c = sik.cases[k];
    const EmbedmentResult& r = c.balance;
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(r.safety_factor, k == 0 ? 1.5 : 1.2);
    // The moments about the platform bottom at the top and bottom of the balance layer.
    double ma_top = 0.0, ma_bottom = 0.0, mp_top = 0.0, mp_bottom = 0.0;
    for (const PressureLayer& l : c.active.layers) {
      const double m = l.top.moment + l.bottom.moment + l.layer_value_2;
      if (l.bottom.level >= r.layer_top_level) ma_top += m;
      ma_bottom += m;
    }
    for (const PressureLayer& l : c.passive.layers) {
      const double m = l.top.moment + l.bottom.moment;
      if (l.bottom.level >= r.layer_top_level) mp_top += m;
      mp_bottom += m;
    }
    EXPECT_NEAR(r.fma_top, r.safety_factor * ma_top, 0.005);
    EXPECT_NEAR(r.fma_bottom, r.safety_factor * ma_bottom, 0.005);
    EXPECT_NEAR(r.mp_top, mp_top, 0.005);
    EXPECT_NEAR(r.mp_bottom, mp_bottom, 0.005);
    EXPECT_GT(r.fma_top, r.mp_top);
    EXPECT_LT(r.fma_bottom, r.mp_bottom);
    // Each side's cubic is its moment at X; the balance cubic is F·Ma − Mp; X is its root.
    std::array<double, 4> ma{}, mp{};
    for (std::size_t i = 0; i < 4; ++i) {
      ma[i] = r.side_terms[0][14 + i];
      mp[i] = r.side_terms[1][14 + i];
      EXPECT_NEAR(r.balance_coef[i], r.safety_factor * ma[i] - mp[i], 0.002);
    }
    EXPECT_NEAR(cubic(ma, 0.0), ma_top, 0.005);
    const double h = r.layer_top_level - r.layer_bottom_level;
    EXPECT_NEAR(cubic(ma, h) * r.safety_factor, r.fma_bottom, 0.005 * h * h * h);
    EXPECT_NEAR(cubic(mp, h), r.mp_bottom, 0.005 * h * h * h);
    EXPECT_LT(
        cubic(r.balance_coef, r.balance_x - 0.001) * cubic(r.balance_coef, r.balance_x + 0.001),
        0.0);
    const double depth = r.depth_origin_level() - r.balance_x;
    EXPECT_DOUBLE_EQ(r.depth_origin_level(), r.layer_top_level);
    // Block L: the embedment length from the design sea bottom and F = Mp/Ma at the balance.
    const SheetPileStress& l = sik.stress;
    EXPECT_NEAR(l.length_terms[k][1], depth, 0.0005);
    EXPECT_NEAR(l.embed_length[k], l.length_terms[k][0] - l.length_terms[k][1], 0.0005);
    const auto& b = l.balance[static_cast<std::size_t>(k)];
    EXPECT_NEAR(b.ma, cubic(ma, r.balance_x), 0.005);
    EXPECT_NEAR(b.mp, cubic(mp, r.balance_x), 0.005);
    EXPECT_NEAR(b.factor, b.mp / b.ma, 0.0005);
    EXPECT_NEAR(b.factor, r.safety_factor, 0.002);
  }
}

TEST_F(ExampleNeireSik, ZeroShearPointAndMaximumMomentByStatics) {
  const double support = sik.header.support_level;
  for (int k = 0; k < 2; ++k) {
    const ExampleCase& c = sik.cases[k];
    const ZeroShearPoint& z = c.zero_shear;
    SCOPED_TRACE(k);
    ASSERT_GE(z.rows.size(), 2u);
    const double upper = z.rows[z.rows.size() - 2][0];
    EXPECT_NEAR(z.zero_shear_level, upper - z.x, 0.0005);
    // Q = Q0 − [p0 + (p1 + p2·X)]·X/2 = c0 + c1·X + c2·X² vanishes at X: c0 is the shear at the
    // interval's top, Q0.
    const auto& t = z.shear_terms;
    // X is printed to 0.001 m: Q(X) is zero to within half of that times Q's slope there.
    const double slope = std::fabs(t[5] + 2 * t[6] * z.x);
    EXPECT_NEAR(t[4] + t[5] * z.x + t[6] * z.x * z.x, 0.0, 0.0005 * slope + 0.001);
    EXPECT_DOUBLE_EQ(t[4], t[0]);
    EXPECT_NEAR(t[5], -(t[1] + t[2]) / 2, 0.001);
    EXPECT_NEAR(t[6], -t[3] / 2, 0.001);
    EXPECT_NEAR(z.intensity, t[2] + t[3] * z.x, 0.0005);
    // The shear at DL by statics from block G and the forces of D.
    double load = 0.0;
    for (const PressureLayer& l : c.shear_loads.layers) {
      if (l.top.level <= z.zero_shear_level || l.top.level > support) continue;
      const double bottom = std::max(l.bottom.level, z.zero_shear_level);
      const double p = l.top.intensity + (l.bottom.intensity - l.top.intensity) *
                                             (l.top.level - bottom) /
                                             (l.top.level - l.bottom.level);
      load += (l.top.intensity + p) * (l.top.level - bottom) / 2;
    }
    EXPECT_NEAR(c.shear_loads.tie_reaction - c.forces.sum_value - load, 0.0, 0.0005 * slope + 0.01);
    // Block I's extra entry: DL, h and Mmax, which equals the beam's moment at DL.
    const PressureLayer& extra = c.max_loads.layers.back();
    ASSERT_EQ(c.max_loads.extra_layer, 1);
    EXPECT_DOUBLE_EQ(extra.top.level, z.zero_shear_level);
    EXPECT_NEAR(extra.top.arm, support - z.zero_shear_level, 0.0005);
    const double m_statics = beam_moment(c.shear_loads, c.forces, support, z.zero_shear_level);
    EXPECT_NEAR(extra.top.moment, m_statics, 0.02);
    EXPECT_NEAR(extra.top.moment,
                c.max_loads.tie_reaction * extra.top.arm + c.max_loads.total_moment_b, 0.002);
    // Block K: its maximum row is Mmax at DL; the beam's moment is 0 at the virtual sea bottom.
    const MomentTable& m = c.moments;
    const MomentRow& max = m.rows[static_cast<std::size_t>(m.max_row)];
    EXPECT_DOUBLE_EQ(max.moment, extra.top.moment);
    EXPECT_DOUBLE_EQ(max.level, z.zero_shear_level);
    EXPECT_DOUBLE_EQ(m.rows[static_cast<std::size_t>(m.row_count - 1)].level,
                     c.bottom.bottom_level);
    for (int r = 0; r < m.row_count; ++r) {
      const MomentRow& row = m.rows[static_cast<std::size_t>(r)];
      if (row.level == z.zero_shear_level) continue;
      // Ap to 0.001 over an arm of up to 11 m, and the rounded triangles.
      EXPECT_NEAR(row.moment, beam_moment(c.shear_loads, c.forces, support, row.level), 0.02)
          << row.level;
    }
    EXPECT_NEAR(sik.stress.max_moment[static_cast<std::size_t>(k)], extra.top.moment, 0.0005);
    // σ = M / Z after corrosion.
    EXPECT_NEAR(sik.stress.sigma[static_cast<std::size_t>(k)],
                extra.top.moment * 1000.0 / sik.stress.z_after, 0.05);
  }
}

TEST_F(ExampleNeireSik, VirtualSeaBottomAndBeamAreNeireDatsRecords) {
  TextReader in;
  ASSERT_TRUE(in.open("NEIRE.DAT"));
  LayeredPressure beams[2];
  p_ksktm bottoms[2];
  for (LayeredPressure& b : beams) read_layered_pressure(in, b, "NEIRE.DAT");
  for (p_ksktm& b : bottoms) read_p_ksktm(in, b, "NEIRE.DAT");
  for (int k = 0; k < 2; ++k) {
    const ExampleCase& c = sik.cases[k];
    const LayeredPressure& d = beams[k];
    EXPECT_EQ(c.beam.layer_count, d.layer_count);
    EXPECT_EQ(c.beam.tie_reaction, d.tie_reaction);
    EXPECT_EQ(c.beam.bottom_reaction, d.bottom_reaction);
    EXPECT_EQ(c.beam.total_moment_b, d.total_moment_b);
    EXPECT_EQ(c.beam.support_span, d.support_span);
    ASSERT_EQ(c.beam.layers.size(), d.layers.size());
    for (std::size_t i = 0; i < d.layers.size(); ++i) {
      const PressureLayer &a = c.beam.layers[i], &b = d.layers[i];
      EXPECT_EQ(a.layer_kind, b.layer_kind);
      EXPECT_EQ(a.layer_value_2, b.layer_value_2);
      for (auto [p, q] : {std::pair{a.top, b.top}, std::pair{a.bottom, b.bottom}}) {
        EXPECT_EQ(p.level, q.level);
        EXPECT_EQ(p.intensity, q.intensity);
        EXPECT_EQ(p.moment, q.moment);
      }
    }
    const p_ksktm &e = c.bottom, &f = bottoms[k];
    EXPECT_EQ(e.ksktm_flag, f.ksktm_flag);
    EXPECT_EQ(e.bottom_level, f.bottom_level);
    EXPECT_EQ(e.level_a, f.level_a);
    EXPECT_EQ(e.value_6, f.value_6);
  }
}
