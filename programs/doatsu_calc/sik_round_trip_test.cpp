// DOATSU.SIK as doatsu_calc writes it, block by block, read back by the report's readers: the two
// programs must agree on every line of the layout.
#include <gtest/gtest.h>

#include "formats/doatsu_sik_fixture.h"
#include "formats/doatsu_sik_readers.h"
#include "shindo.h"
#include "sik_file.h"
#include "tests/job_dir.h"

namespace {

// Reads the blocks in the order they were written, since a reader starts where the one before it
// stopped. The values are binary fractions with few decimals, such as 7.125, so they survive
// printing with six decimals and can be compared for equality.
TEST(SikRoundTrip, EveryBlockReadsBackAsWritten) {
  TempJobDir dir;
  DoatsuSikHeader header;
  header.rounding_rule = 1;
  header.case_count = 2;
  header.band_option = 4;
  header.no_decrease_below = 1;
  header.kd_input = 0.25;
  header.sea_bottom_level_minus_10 = -21.5;
  header.pw0 = 7.125;
  header.platform_method = 3;
  header.clay_natural_angle_seismic_deg = 52.5;
  const EarthPressureSide active = [] {
    EarthPressureSide s = two_row_side();
    s.s2 = 0;
    s.s3 = 1;
    s.s4 = 1;
    s.s5 = 0;
    s.rows[1].r[8] = {1.0, -4.25};  // a row with negative earth pressure
    return s;
  }();
  EarthPressureSide passive = two_row_side();
  passive.s2 = passive.s3 = passive.s4 = 1;
  // Fields not set below are zero. The row values checked later sit at index 1, where top_row and
  // water_row point.
  ShindoWork work{};
  work.side = 1;
  work.count = 2;
  work.top_row = 1;
  work.water_row = 1;
  work.shindo_method = 2;
  work.digits = 2;
  work.level_top = {3.0, 1.0};
  work.ovb[1] = {40.0, 150.0};
  work.kd_end_kind[1] = {2, 2};
  work.theta_sea_bottom[1] = {0.25, 0.0};
  work.sum_sub_uniform[1] = 12.5;
  LoadIntensityTable loads;
  // Eight different numbers, so a mix-up of columns is caught: p_earth_bottom is the fourth, 3.0,
  // and p_hydro_bottom the last, 7.0.
  loads.rows = {{1.0, 0.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}};
  OtherForceList forces;
  forces.forces = {{1.5, 2.0, 12.5, 25.0, "牽引力"}};
  forces.sum_moment = 25.0;
  forces.sum_value = 12.5;
  HydrodynamicPoints points;
  points.hydro_step = 1.0;
  points.points = {{1.0, 2.5}, {2.0, 3.5}};
  {
    TextWriter out;
    out.create_or_fatal("DOATSU.SIK");
    write_doatsu_sik_header(out, header);
    write_earth_pressure_side(out, active, 1, true);
    write_earth_pressure_side(out, passive, 1, false);
    write_shindo_block(out, work);
    write_hydrodynamic_points(out, points);
    // One table serves both sides, but it is written as two blocks and has to be read twice below.
    write_load_intensity_tables(out, loads, loads, 1);
    write_other_force_list(out, forces, 1);
    out.close();
  }
  TextReader in;
  ASSERT_TRUE(in.open("DOATSU.SIK"));
  DoatsuSikHeader h;
  read_doatsu_sik_header(in, h);
  EXPECT_EQ(h.rounding_rule, 1);
  EXPECT_EQ(h.band_option, 4);
  EXPECT_EQ(h.no_decrease_below, 1);
  EXPECT_DOUBLE_EQ(h.kd_input, 0.25);
  EXPECT_DOUBLE_EQ(h.sea_bottom_level_minus_10, -21.5);
  EXPECT_DOUBLE_EQ(h.pw0, 7.125);
  EXPECT_EQ(h.platform_method, 3);
  EXPECT_DOUBLE_EQ(h.clay_natural_angle_seismic_deg, 52.5);

  EarthPressureSide side;
  read_doatsu_sik_side(in, side, "A");
  EXPECT_EQ(side.s3, 1);
  EXPECT_EQ(side.s5, 0);
  ASSERT_EQ(side.rows.size(), 2u);
  for (std::size_t m = 0; m < 2; ++m) {
    for (std::size_t k = 0; k < 9; ++k) {
      // Compares just the tokens a line holds, as the row array is wider than some lines. Equality
      // also requires the fixture to hold -9999.9 wherever the writer puts that filler.
      for (int t = 0; t < kSideRowTokens[k]; ++t) {
        EXPECT_DOUBLE_EQ(side.rows[m].r[k][t], active.rows[m].r[k][t]) << m << " " << k << " " << t;
      }
    }
  }
  read_doatsu_sik_side(in, side, "P");
  EXPECT_EQ(side.s4, 1);
  // s5 was not set for the passive side above; -1 is what comes back.
  EXPECT_EQ(side.s5, -1);
  EXPECT_DOUBLE_EQ(side.rows[1].r[0][4], -10.0);

  ShindoWork w{};
  read_shindo_block(in, w, "S");
  EXPECT_EQ(w.side, 1);
  EXPECT_EQ(w.shindo_method, 2);
  EXPECT_DOUBLE_EQ(w.ovb[1].bottom, 150.0);
  EXPECT_EQ(w.kd_end_kind[1].bottom, 2);
  EXPECT_DOUBLE_EQ(w.theta_sea_bottom[1].top, 0.25);
  EXPECT_DOUBLE_EQ(w.sum_sub_uniform[1], 12.5);

  HydrodynamicPoints p;
  read_doatsu_sik_dosui(in, p);
  ASSERT_EQ(p.points.size(), 2u);
  EXPECT_DOUBLE_EQ(p.points[1].hydro_p, 3.5);
  LoadIntensityTable t;
  read_doatsu_sik_loads(in, t, "LA");
  EXPECT_DOUBLE_EQ(t.rows[0].p_hydro_bottom, 7.0);
  read_doatsu_sik_loads(in, t, "LP");
  EXPECT_DOUBLE_EQ(t.rows[0].p_earth_bottom, 3.0);
  OtherForceList f;
  read_doatsu_sik_etc(in, f, "E");
  ASSERT_EQ(f.forces.size(), 1u);
  EXPECT_EQ(f.forces[0].name, "牽引力");
  EXPECT_DOUBLE_EQ(f.sum_value, 12.5);
  std::string rest;
  // Nothing may be left over: a further line would mean that a reader stopped short of its block's
  // end.
  EXPECT_FALSE(in.read_line(rest));
}

}  // namespace
