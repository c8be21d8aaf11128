/*
 * Checks the text the DOATSU.SIK block writers produce, the joining of the scratch files, and the
 * seismic coefficient as it enters a side record. Block tests hand a lambda to a helper that
 * writes OUT.TXT in a temporary job directory and returns its bytes, so line ends, decimals and
 * filler tokens all count. The joining tests use small marked files instead of real blocks and
 * also look at which files remain.
 */
#include "sik_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/frame.h"
#include "state.h"
#include "tests/job_dir.h"

namespace {

// Takes a plain function pointer, so the lambdas can capture nothing and build their records
// inside. The writer is closed before the file is read back.
std::string written(void (*write)(TextWriter&)) {
  {
    TextWriter out;
    out.create_or_fatal("OUT.TXT");
    write(out);
    out.close();
  }
  return read_bytes("OUT.TXT");
}

TEST(SikFile, ActiveSideLinesWithFillers) {
  TempJobDir dir;
  const std::string bytes = written([](TextWriter& out) {
    EarthPressureSide side;
    side.s2 = 1;
    side.s3 = 0;
    side.s4 = -1;
    side.s5 = 2;
    side.s6 = 15.0;
    side.s7 = 0.0;
    EarthPressureRow row;
    // Gives each token a value that tells its place: r[3][1] is 3 + 0.5 × 1 = 3.5. Where -9999.9
    // is expected instead, the writer replaced the stored value.
    for (int k = 0; k < 9; ++k) {
      for (int t = 0; t < 8; ++t) row.r[k][t] = k + 0.5 * t;
    }
    row.r[0][0] = 2;   // cohesive
    row.r[8][0] = -1;  // no tension mark
    row.r[8][1] = -0.0;
    side.rows.push_back(row);
    write_earth_pressure_side(out, side, 0, true);
  });
  // The row count comes first, then s2 to s7. A row takes nine lines of 5, 5, 6, 6, 6, 8, 8, 4 and
  // 2 tokens; places past those aren't written.
  EXPECT_EQ(bytes,
            "$ 土圧データ[常  時][主働側]\r\n"
            "1 1 0 -1 2 15.000000 0.000000\r\n"
            "2 0.500000 1.000000 1.500000 2.000000\r\n"
            "1.000000 1.500000 2.000000 2.500000 3.000000\r\n"
            "2.000000 2.500000 3.000000 -9999.9 -9999.9 4.500000\r\n"
            "3.000000 3.500000 -9999.9 -9999.9 5.000000 5.500000\r\n"
            "4.000000 4.500000 5.000000 5.500000 6.000000 6.500000\r\n"
            "5.000000 5.500000 6.000000 6.500000 7.000000 7.500000 8.000000 8.500000\r\n"
            "6.000000 6.500000 7.000000 7.500000 8.000000 8.500000 9.000000 9.500000\r\n"
            "7.000000 7.500000 8.000000 8.500000\r\n"
            "-1 -0.000000\r\n");
}

TEST(SikFile, PassiveSideLinesWithFillers) {
  TempJobDir dir;
  const std::string bytes = written([](TextWriter& out) {
    EarthPressureSide side;
    side.s2 = side.s3 = side.s4 = 0;
    side.s6 = -0.0;  // -delta_deg with no wall friction
    side.s7 = 0.0;
    EarthPressureRow row;
    // Marks the places again: 52.000000 is r[5][2]. The last line is expected as -999 -9999.9
    // although 80 and 81 are stored, so the writer replaces both.
    for (int k = 0; k < 9; ++k) {
      for (int t = 0; t < 8; ++t) row.r[k][t] = 10 * k + t;
    }
    row.r[0][0] = 1;
    side.rows.push_back(row);
    write_earth_pressure_side(out, side, 1, false);
  });
  EXPECT_EQ(bytes,
            "$ 土圧データ[地震時][受働側]\r\n"
            "1 0 0 0 -1 -0.000000 0.000000\r\n"
            "1 1.000000 2.000000 3.000000 4.000000\r\n"
            "10.000000 11.000000 12.000000 13.000000 14.000000\r\n"
            "20.000000 21.000000 22.000000 -9999.9 -9999.9 25.000000\r\n"
            "30.000000 31.000000 -9999.9 -9999.9 34.000000 35.000000\r\n"
            "40.000000 41.000000 42.000000 43.000000 -9999.9 -9999.9\r\n"
            "-9999.9 -9999.9 52.000000 53.000000 -9999.9 -9999.9 56.000000 57.000000\r\n"
            "-9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9\r\n"
            "70.000000 71.000000 72.000000 -9999.9\r\n"
            "-999 -9999.9\r\n");
}

TEST(SikFile, LoadForceAndHydrodynamicBlocks) {
  TempJobDir dir;
  const std::string bytes = written([](TextWriter& out) {
    LoadIntensityTable active, passive;
    active.rows.push_back({3.0, -2.5, 0.0, 12.5, 0.0, 1.25, 0.0, 0.0});
    // A stored -9999.9 prints as that short token, while ordinary values get six decimals.
    passive.rows.push_back({-7.5, -12.0, 0.0, 98.25, -9999.9, -9999.9, -9999.9, -9999.9});
    write_load_intensity_tables(out, active, passive, 0);
    OtherForceList forces;
    forces.forces.push_back({3.0, -7.5, 10.0, -75.0, "牽引力"});
    forces.sum_moment = -75.0;
    forces.sum_value = 10.0;
    write_other_force_list(out, forces, 1);
    // An empty force list ends after its count of 0, with no line of sums. An empty point list
    // still carries its step and start level on the count line.
    write_other_force_list(out, OtherForceList{}, 0);
    HydrodynamicPoints points;
    points.hydro_step = 1.0;
    points.hydro_start_level = -1.5;
    points.points.push_back({0.0, 0.0});
    write_hydrodynamic_points(out, points);
    write_hydrodynamic_points(out, HydrodynamicPoints{});
  });
  EXPECT_EQ(bytes,
            "$ 荷重データ[常  時][主働側]\r\n1\r\n"
            "3.000000 -2.500000 0.000000 12.500000 0.000000 1.250000 0.000000 0.000000\r\n"
            "$ 荷重データ[常  時][受働側]\r\n1\r\n"
            "-7.500000 -12.000000 0.000000 98.250000 -9999.9 -9999.9 -9999.9 -9999.9\r\n"
            "$ その他外力データ[地震時]\r\n1\r\n3.000000 -7.500000 10.000000 -75.000000\r\n"
            "牽引力\r\n-75.000000 10.000000\r\n"
            "$ その他外力データ[常  時]\r\n0\r\n"
            "$ 動水圧データ\r\n1 1.000000 -1.500000\r\n0.000000 0.000000\r\n"
            "$ 動水圧データ\r\n0 0.000000 0.000000\r\n");
}

TEST(SikFile, HeaderLines) {
  TempJobDir dir;
  const std::string bytes = written([](TextWriter& out) {
    DoatsuSikHeader h;
    h.rounding_rule = 1;
    h.case_count = 2;
    h.band_option = 2;
    h.delta_deg = 15.0;
    h.kh = 0.15;
    h.sea_bottom_level = -7.5;
    h.sea_bottom_level_minus_10 = -17.5;
    h.gamma_water = 10.1;
    h.pw0 = 5.05;
    h.slab_bottom_level = 1.0;
    h.platform_method = 2;
    h.clay_angle_normal_deg = 45.0;
    write_doatsu_sik_header(out, h);
  });
  EXPECT_EQ(bytes,
            "1 2 0 0 2 0 0 0 0 0 0\r\n"
            "15.000000 0.150000 0.000000 0.000000 0.000000 -7.500000 -17.500000\r\n"
            "10.100000 0.000000 0.000000 0.000000 5.050000\r\n"
            "1.000000 2\r\n"
            "45.000000 0.000000 0.000000 0.000000\r\n");
}

// Puts the file's own name inside it, so the joined text tells which file went where.
void write_scratch(const std::string& name) {
  write_job_file(name, "$ " + name + "\n1\n");
}

TEST(AssembleDoatsuSik, TwoCasesInFileOrder) {
  TempJobDir dir;
  for (const char* name : {"DOATSU0.TMP", "SHINDO.TMP", "DOATSU1.TMP", "DOSUI.TMP", "KAJYU0.TMP",
                           "KAJYU1.TMP", "ETC0.TMP", "ETC1.TMP"}) {
    write_scratch(name);
  }
  {
    TextWriter out;
    out.create_or_fatal("DOATSU.SIK");
    // 3 asks for both cases. Loads of both cases come before the forces of both, so the output
    // isn't simply grouped by case.
    assemble_doatsu_sik(out, 3);
    out.close();
  }
  EXPECT_EQ(read_job_file("DOATSU.SIK"),
            "$ DOATSU0.TMP\n1\n$ SHINDO.TMP\n1\n$ DOATSU1.TMP\n1\n$ DOSUI.TMP\n1\n"
            "$ KAJYU0.TMP\n1\n$ KAJYU1.TMP\n1\n$ ETC0.TMP\n1\n$ ETC1.TMP\n1\n");
  for (const char* gone : {"SHINDO.TMP", "KAJYU0.TMP", "KAJYU1.TMP", "ETC0.TMP", "ETC1.TMP"}) {
    EXPECT_FALSE(exists(gone)) << gone;
  }
  for (const char* kept : {"DOATSU0.TMP", "DOATSU1.TMP", "DOSUI.TMP"}) EXPECT_TRUE(exists(kept));
}

TEST(AssembleDoatsuSik, OneCase) {
  TempJobDir dir;
  // With a switch of 1 these three files are enough, and the result holds nothing else.
  for (const char* name : {"DOATSU0.TMP", "KAJYU0.TMP", "ETC0.TMP"}) write_scratch(name);
  TextWriter out;
  out.create_or_fatal("DOATSU.SIK");
  assemble_doatsu_sik(out, 1);
  out.close();
  EXPECT_EQ(read_job_file("DOATSU.SIK"), "$ DOATSU0.TMP\n1\n$ KAJYU0.TMP\n1\n$ ETC0.TMP\n1\n");
}

TEST(AssembleDoatsuSik, MissingScratchFileIsFatal) {
  TempJobDir dir;
  // The side file exists, so the run gets past it and stops at the load file, the next in order.
  // ETC0.TMP is missing too but isn't reached.
  write_scratch("DOATSU0.TMP");
  TextWriter out;
  out.create_or_fatal("DOATSU.SIK");
  try {
    assemble_doatsu_sik(out, 1);
    FAIL() << "no fatal stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-荷重用中間ファイル(kajyu0.tmp)がオープンできません.");
  }
}

}  // namespace

namespace {

TEST(SikRecords, ApparentSeismicCoefficientAsPrinted) {
  auto state = std::make_unique<DoatsuState>();
  // Two rows give one record: the second supplies the level where the first ends, hence r[0][4] =
  // -8.0 below.
  state->active_count = 2;
  state->active_rows[0].top = -5.0;
  state->active_rows[1].top = -8.0;
  ActiveLayer& row = state->active_rows[0];
  row.kd_top = row.kd_bottom = 0.234;
  row.kd_kind[0] = 1;  // above the water: as computed
  row.kd_kind[1] = 2;
  struct Case {
    int shindo_method, kd_round_005;
    double bottom;
  };
  // The bottom coefficient 0.234 prints to the nearest 0.05 (0.25), to two decimals (0.23), or
  // unchanged when shindo_method is 0, even with kd_round_005 set. The angle follows the printed
  // value: atan 0.25 is 14.04°, giving 14.0, while 0.234 gives 13.2. The top value stays 0.234
  // throughout because its kd_kind is 1.
  for (const Case& c : {Case{1, 1, 0.25}, Case{1, 0, 0.23}, Case{0, 1, 0.234}}) {
    state->cal.shindo_method = c.shindo_method;
    state->cal.kd_round_005 = c.kd_round_005;
    const EarthPressureSide side = active_side_record(*state);
    ASSERT_EQ(side.rows.size(), 1u);
    const auto& r = side.rows[0].r;
    EXPECT_DOUBLE_EQ(r[0][1], 0.234);
    EXPECT_DOUBLE_EQ(r[0][2], c.bottom) << c.shindo_method << c.kd_round_005;
    // θ = atan k' of the printed value, to 0.1°.
    EXPECT_DOUBLE_EQ(r[4][3], std::round(std::atan(c.bottom) * 1800.0 / M_PI) / 10.0);
    EXPECT_DOUBLE_EQ(r[0][4], -8.0);
  }
}

}  // namespace
