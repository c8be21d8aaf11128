// Layer rows: building, the splits at the named levels, row indices and overburden, checked
// against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/rounding.h"
#include "doatsu_calc.h"
#include "input.h"
#include "state.h"
#include "tests/doatsu_test_cal.h"
#include "tests/job_dir.h"

namespace {

// The input of `t` as the driver holds it after reading and checking.
void prepare_input(DoatsuState& state, const TestCal& t) {
  write_job_file("DOATSU.CAL", t.text());
  read_doatsu_cal("DOATSU.CAL", state.cal);
  check_surcharge(state);
  check_layer_levels(state.cal);
  append_bottom_level(state.cal);
  cohesion_at_bounds(state.cal);
  merge_embankment(state.cal);
}

// The rows of one pass up to the overburden, as the driver makes them.
struct PassRows {
  int active_n = 0;
  ActiveRows active{};
  int passive_n = 0;
  PassiveRows passive{};
};

PassRows pass_rows(DoatsuState& state) {
  PassRows p;
  const DoatsuCal& cal = state.cal;
  build_active_layers(cal, p.active_n, p.active);
  build_passive_layers(cal, p.passive_n, p.passive);
  split_named_levels(cal, p.active_n, p.active);
  split_passive_at(cal.sea_bottom_level, kSplitPassiveSeaBottom, cal.c_ref_level, p.passive_n,
                   p.passive);
  split_passive_at(cal.front_water_level, kSplitFrontWater, cal.c_ref_level, p.passive_n,
                   p.passive);
  split_sea_bottom_again(state, p.active_n, p.active);
  find_active_row_indices(state, p.active_n, p.active);
  find_passive_row_indices(state, p.passive_n, p.passive);
  active_overburden(state, p.active_n, p.active);
  passive_overburden(state, p.passive_n, p.passive);
  return p;
}

std::vector<double> tops(int n, const ActiveRows& rows) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(rows[i].top);
  return v;
}

TEST(LayerRows, RelievingPlatformWithOneSandLayerEachSide) {
  TempJobDir dir;
  DoatsuState state;
  prepare_input(state, relieving_platform_cal());
  const PassRows p = pass_rows(state);
  // The single landside layer reaches from 999.99 (the embankment) to the bottom -30; it is
  // split at the sea bottom -10, the residual water +1.33, the ground +3.0 and the slab
  // bottom +0.5.
  EXPECT_EQ(tops(p.active_n, p.active),
            (std::vector<double>{999.99, 3.0, 1.33, 0.5, -10.0, -30.0}));
  EXPECT_EQ(state.idx.active_start, 1);
  EXPECT_EQ(state.idx.row_rwl, 2);
  EXPECT_EQ(state.idx.row_slab, 3);
  EXPECT_EQ(state.idx.row_band_bottom, -1);  // -20 lies inside a sandy row: no boundary
  EXPECT_EQ(state.idx.row_super_top, -1);
  EXPECT_EQ(state.idx.row_tie, -1);
  // Soil above the slab bottom carries none (the platform takes it); below it the submerged
  // weight 10 kN/m3: 10.5 m to the sea bottom, 20 m to the bottom.
  const double ovb[][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 105.0}, {105.0, 305.0}};
  const double gamma[] = {18, 18, 10, 10, 10};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(p.active[i].ovb_top, ovb[i][0]) << i;
    EXPECT_DOUBLE_EQ(p.active[i].ovb_bottom, ovb[i][1]) << i;
    EXPECT_DOUBLE_EQ(p.active[i].gamma, gamma[i]) << i;
    EXPECT_DOUBLE_EQ(p.active[i].thick, p.active[i].top - p.active[i + 1].top) << i;
    EXPECT_DOUBLE_EQ(p.active[i].phi, 30.0 * M_PI / 180.0) << i;
    EXPECT_DOUBLE_EQ(p.active[i].delta_normal, 15.0 * M_PI / 180.0) << i;
  }
  EXPECT_EQ(p.active[0].angle_mean_kind, -1);
  // Seaside: one row from the sea bottom down; the front water lies above it, so the row is
  // submerged throughout, and its angles have the sign turned.
  ASSERT_EQ(p.passive_n, 2);
  EXPECT_EQ(state.idx.passive_start, 0);
  EXPECT_EQ(state.idx.prow_front_water, -1);
  EXPECT_DOUBLE_EQ(p.passive[0].gamma, 10.0);
  EXPECT_DOUBLE_EQ(p.passive[0].ovb_top, 0.0);
  EXPECT_DOUBLE_EQ(p.passive[0].ovb_bottom, 200.0);
  EXPECT_DOUBLE_EQ(p.passive[0].delta_seismic, -15.0 * M_PI / 180.0);
}

// Structure type 2: moments about the tie; the soil begins at the ground level, not at the
// 999.99 of the embankment entry.
TEST(LayerRows, TieAndSuperstructureSplitsAndOverburdenFromTheGround) {
  TempJobDir dir;
  TestCal t = relieving_platform_cal();
  t.items[1] = "2";
  t.items[33] = "1";  // no platform: no collapse plane from its rear
  DoatsuState state;
  prepare_input(state, t);
  const PassRows p = pass_rows(state);
  EXPECT_EQ(tops(p.active_n, p.active),
            (std::vector<double>{999.99, 3.0, 1.5, 1.33, -10.0, -30.0}));
  EXPECT_EQ(state.idx.row_slab, 0);
  EXPECT_EQ(state.idx.active_start, 1);
  EXPECT_EQ(state.idx.row_super_top, 1);
  EXPECT_EQ(state.idx.row_tie, 2);
  EXPECT_EQ(state.idx.row_rwl, 3);
  // 1.5 m and 0.17 m of wet soil (18), then 11.33 m and 20 m submerged (10).
  const double ovb[][2] = {{0, 0}, {0, 27.0}, {27.0, 30.06}, {30.06, 143.36}, {143.36, 343.36}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(p.active[i].ovb_top, ovb[i][0], 1e-9) << i;
    EXPECT_NEAR(p.active[i].ovb_bottom, ovb[i][1], 1e-9) << i;
  }
}

TEST(LayerRows, TwoCasesBuildTheSameRowsAfresh) {
  TempJobDir dir;
  TestCal t = relieving_platform_cal();
  t.items[4] = "3";
  DoatsuState state;
  prepare_input(state, t);
  case_range(state.cal.case_switch, state.first_case, state.end_case);
  EXPECT_EQ(state.first_case, 0);
  EXPECT_EQ(state.end_case, 2);
  const PassRows normal = pass_rows(state);
  state.current_case = 1;
  const PassRows seismic = pass_rows(state);
  EXPECT_EQ(tops(seismic.active_n, seismic.active), tops(normal.active_n, normal.active));
  EXPECT_DOUBLE_EQ(seismic.active[4].ovb_bottom, 305.0);
}

// Three rows: a sandy one from +5 to 0, a cohesive one from 0 to -20 (c = 10 + 2 * depth
// below the reference level 0), the bottom at -20.
struct SplitTable {
  int count = 3;
  ActiveRows rows{};
  SplitTable() {
    rows[0].top = 5.0;
    rows[1].top = 0.0;
    rows[1].soil_kind = 1;
    rows[1].c0 = 10.0;
    rows[1].c_grad = 2.0;
    rows[1].c_top = 10.0;
    rows[1].c_bottom = 50.0;
    rows[2].top = -20.0;
  }
};

TEST(SplitActiveAt, BoundaryInsideACohesiveRowTakesTheLinearCohesion) {
  SplitTable t;
  EXPECT_EQ(split_active_at(-7.25, kSplitBandBottom, 0.0, t.count, t.rows), 0);
  ASSERT_EQ(t.count, 4);
  EXPECT_EQ(tops(4, t.rows), (std::vector<double>{5.0, 0.0, -7.25, -20.0}));
  EXPECT_DOUBLE_EQ(t.rows[1].c_top, 10.0);
  EXPECT_DOUBLE_EQ(t.rows[1].c_bottom, 24.5);  // 10 + 2 * 7.25
  EXPECT_DOUBLE_EQ(t.rows[2].c_top, 24.5);
  EXPECT_DOUBLE_EQ(t.rows[2].c_bottom, 50.0);
  EXPECT_EQ(t.rows[2].soil_kind, 1);
}

TEST(SplitActiveAt, NothingChangesOnABoundaryOrForTheBandInSand) {
  SplitTable t;
  EXPECT_EQ(split_active_at(0.00005, kSplitGround, 0.0, t.count, t.rows), 0);
  EXPECT_EQ(split_active_at(2.0, kSplitBandBottom, 0.0, t.count, t.rows), 0);  // sandy row
  EXPECT_EQ(t.count, 3);
  EXPECT_EQ(split_active_at(-30.0, kSplitBandBottom, 0.0, t.count, t.rows), -1);
  EXPECT_EQ(t.count, 3);
  EXPECT_EQ(split_active_at(5.0, kSplitGround, 0.0, t.count, t.rows), 0);  // the first top
  EXPECT_EQ(t.count, 3);
}

std::string split_failure(double level, int kind, SplitTable& t) {
  try {
    split_active_at(level, kind, 0.0, t.count, t.rows);
  } catch (const FatalError& e) {
    return e.message;
  }
  return "";
}

TEST(SplitActiveAt, LevelOutsideTheRowsNamesTheLevel) {
  const char* const expected[] = {
      "(ERROR)-陸側の土層内に海底面がありません.",
      "(ERROR)-陸側の土層内に残留水位がありません.",
      "(ERROR)-陸側の土層内に地表面天端がありません.",
      "",
      "(ERROR)-陸側の土層内に上部工天端がありません.",
      "(ERROR)-陸側の土層内にタイ材位置がありません.",
      "(ERROR)-陸側の土層内に棚版底面位置がありません.",
      "(ERROR)-陸側の土層内に海底面位置がありません.",
  };
  for (int kind = 0; kind <= 7; ++kind) {
    for (double level : {5.5, -20.0}) {  // above the first top; on the bottom (not inside)
      SplitTable t;
      const std::string text = expected[kind];
      EXPECT_EQ(split_failure(level, kind, t),
                text.empty() ? text : text + "\n(ERROR)-DOATSU.CAL を確かめてください.")
          << kind << " " << level;
    }
  }
}

TEST(SplitActiveAt, AFullTableIsRefused) {
  SplitTable t;
  for (int i = 0; t.count < kMaxLayerRows; ++i) {
    split_active_at(-1.0 - 0.5 * i, kSplitGround, 0.0, t.count, t.rows);
  }
  EXPECT_EQ(split_failure(-19.0, kSplitGround, t),
            "(ERROR)-陸側の土層が分割で 25 行の表に収まりません.\n"
            "(ERROR)-DOATSU.CAL を確かめてください.");
  EXPECT_EQ(t.count, kMaxLayerRows);
}

TEST(SplitPassiveAt, OnlyTheSeaBottomMustLieInside) {
  int count = 2;
  PassiveRows rows{};
  rows[0].top = -10.0;
  rows[1].top = -30.0;
  EXPECT_EQ(split_passive_at(1.0, kSplitFrontWater, 0.0, count, rows), -1);
  EXPECT_EQ(count, 2);
  try {
    split_passive_at(-9.0, kSplitPassiveSeaBottom, 0.0, count, rows);
    ADD_FAILURE() << "no fatal stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message,
              "(ERROR)-海側の土層内に海底面がありません.\n(ERROR)-DOATSU.CAL を確かめてください.");
  }
  EXPECT_EQ(split_passive_at(-12.0, kSplitFrontWater, 0.0, count, rows), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(passive_index_of(-12.00009, count, rows), 1);
  EXPECT_EQ(passive_index_of(-12.0002, count, rows), -1);
}

// Two cohesive landside layers below sand, from -4 and from -15, on one law of cohesion
// c = 20 + 1.5 * depth below the reference level 0; submerged weights 7 and 8.
TestCal clay_band_cal(const char* band_option, const char* no_decrease) {
  TestCal t = relieving_platform_cal();
  t.items[11] = band_option;
  t.items[12] = no_decrease;
  const TestLayer clay{.top = -4.0,
                       .gamma_wet = 17.0,
                       .gamma_sub = 7.0,
                       .gamma_sat = 17.0,
                       .soil_kind = 1,
                       .phi_deg = 0.0,
                       .c0 = 20.0,
                       .c_grad = 1.5};
  TestLayer lower = clay;
  lower.top = -15.0;
  lower.gamma_sub = 8.0;
  t.land = {TestLayer{.top = 3.0}, clay, lower};
  return t;
}

TEST(ActiveOverburden, BandBelowTheSeaBottomInCohesiveRows) {
  TempJobDir dir;
  // Rows 999.99, 3, 1.33, 0.5, -4, -10, -15, -20, -30. Overburden from the slab bottom:
  // 0.5 to -4 sand 4.5 * 10 = 45; -4 to -10 clay 6 * 7 = 42 (87 at the sea bottom);
  // -10 to -15 5 * 7 = 35 (122); -15 to -20 5 * 8 = 40 (162).
  // The row from -15 lies in the band. Option 1 takes its own top and the 5 m down to -20;
  // the others take the sea bottom (87) and 10 m of the row's weight (87 + 80).
  struct Case {
    const char* band_option;
    const char* no_decrease;
    double ovb_band[2];
    double c_band[2];  // c_sea_bottom, c_band_bottom
  } const cases[] = {
      {"1", "0", {122.0, 162.0}, {42.5, 50.0}},  // c at -15 and at -20
      {"4", "0", {87.0, 167.0}, {35.0, 50.0}},   // c at -10 and at -20
      {"3", "1", {87.0, 167.0}, {35.0, 50.0}},
      {"3", "0", {87.0, 167.0}, {0.0, 0.0}},
  };
  for (const Case& c : cases) {
    DoatsuState state;
    prepare_input(state, clay_band_cal(c.band_option, c.no_decrease));
    EXPECT_EQ(state.cohesive_across_sea_bottom, 1);
    const PassRows p = pass_rows(state);
    ASSERT_EQ(tops(p.active_n, p.active),
              (std::vector<double>{999.99, 3.0, 1.33, 0.5, -4.0, -10.0, -15.0, -20.0, -30.0}));
    EXPECT_EQ(state.idx.row_band_bottom, 7);
    const ActiveLayer& r = p.active[6];
    EXPECT_DOUBLE_EQ(p.active[5].ovb_top, 87.0);
    EXPECT_DOUBLE_EQ(r.ovb_top, 122.0);
    EXPECT_DOUBLE_EQ(r.ovb_bottom, 162.0);
    EXPECT_DOUBLE_EQ(r.ovb_band_top, c.ovb_band[0]) << c.band_option;
    EXPECT_DOUBLE_EQ(r.ovb_band_bottom, c.ovb_band[1]) << c.band_option;
    EXPECT_DOUBLE_EQ(r.c_sea_bottom, c.c_band[0]) << c.band_option;
    EXPECT_DOUBLE_EQ(r.c_band_bottom, c.c_band[1]) << c.band_option;
    // The split at the sea bottom gave both sides the cohesion there.
    EXPECT_DOUBLE_EQ(p.active[4].c_bottom, 35.0);
    EXPECT_DOUBLE_EQ(p.active[5].c_top, 35.0);
    // The row above the sea bottom lies outside the band.
    EXPECT_DOUBLE_EQ(p.active[4].ovb_band_top, 0.0);
  }
}

TEST(FillShindo, WorkAreasFromTheRows) {
  TempJobDir dir;
  DoatsuState state;
  prepare_input(state, relieving_platform_cal());
  const PassRows p = pass_rows(state);
  ShindoWork active{};
  active.side = 0;
  active.count = p.active_n - 1;
  fill_shindo_active(state, active, p.active);
  EXPECT_EQ(active.water_row, 2);  // residual water +1.33
  EXPECT_EQ(active.top_row, 3);    // slab bottom +0.5
  EXPECT_EQ(active.band_option, 1);
  EXPECT_EQ(active.water_level_rule, 2);
  EXPECT_EQ(active.digits, 2);
  EXPECT_DOUBLE_EQ(active.kh, 0.15);
  EXPECT_DOUBLE_EQ(active.gamma_water, 10.1);
  EXPECT_DOUBLE_EQ(active.level_top[3], 0.5);
  EXPECT_DOUBLE_EQ(active.level_bottom[3], -10.0);
  EXPECT_DOUBLE_EQ(active.h[3], 10.5);
  EXPECT_DOUBLE_EQ(active.gamma[1], 18.0);
  EXPECT_DOUBLE_EQ(active.gamma[2], 10.0);
  EXPECT_DOUBLE_EQ(active.gamma_sat[4], 20.0);

  ShindoWork passive{};
  passive.side = 1;
  passive.count = p.passive_n - 1;
  fill_shindo_passive(state, passive, p.passive);
  EXPECT_EQ(passive.band_option, 2);
  EXPECT_EQ(passive.top_row, 0);
  EXPECT_EQ(passive.water_row, -1);  // the front water lies above the seaside rows
  EXPECT_DOUBLE_EQ(passive.gamma[0], 10.0);
}

}  // namespace
