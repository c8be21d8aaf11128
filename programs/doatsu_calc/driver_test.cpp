// Steps of the driver: the order of the splits around the apparent-seismic work areas and the
// level of the moments.
#include <gtest/gtest.h>

#include <vector>

#include "doatsu_calc.h"
#include "input.h"
#include "state.h"
#include "tests/doatsu_test_cal.h"
#include "tests/job_dir.h"

namespace {

std::vector<double> active_tops(const DoatsuState& state, int& count, ActiveRows& rows) {
  build_active_layers(state.cal, count, rows);
  split_named_levels(state.cal, count, rows);
  std::vector<double> v;
  for (int i = 0; i < count; ++i) v.push_back(rows[i].top);
  return v;
}

// Arai-Yokoi (method 3) keeps the sea bottom out of the rows that fill the work areas; the
// second splits bring it in for the earth pressures.
TEST(Driver, SeaBottomSplitFollowsTheWorkAreasWithArai) {
  TempJobDir dir;
  struct Case {
    const char* shindo_method;
    const char* band_option;
    std::vector<double> first;
    std::vector<double> again;
  } const cases[] = {
      {"3", "1", {999.99, 3.0, 1.33, 0.5, -30.0}, {999.99, 3.0, 1.33, 0.5, -10.0, -30.0}},
      {"1", "1", {999.99, 3.0, 1.33, 0.5, -10.0, -30.0}, {999.99, 3.0, 1.33, 0.5, -10.0, -30.0}},
      {"1", "2", {999.99, 3.0, 1.33, 0.5, -30.0}, {999.99, 3.0, 1.33, 0.5, -30.0}},
  };
  for (const Case& c : cases) {
    TestCal t = relieving_platform_cal();
    t.items[35] = c.shindo_method;
    t.items[11] = c.band_option;
    write_job_file("DOATSU.CAL", t.text());
    DoatsuState state;
    read_doatsu_cal("DOATSU.CAL", state.cal);
    append_bottom_level(state.cal);
    merge_embankment(state.cal);
    int count = 0;
    ActiveRows rows{};
    EXPECT_EQ(active_tops(state, count, rows), c.first) << c.shindo_method << c.band_option;
    split_sea_bottom_again(state, count, rows);
    EXPECT_EQ(count, static_cast<int>(c.again.size()));
    for (int i = 0; i < count && i < static_cast<int>(c.again.size()); ++i) {
      EXPECT_DOUBLE_EQ(rows[i].top, c.again[i]) << i;
    }
  }
}

TEST(Driver, MomentLevelByStructureType) {
  DoatsuState state;
  state.cal.slab_bottom_level = 0.5;
  state.cal.tie_level = 1.5;
  const double expected[][2] = {{0, -12.25}, {1, 0.5}, {2, 1.5}, {3, 1.5}};
  for (const auto& e : expected) {
    state.cal.structure_type = static_cast<int>(e[0]);
    set_moment_level(state, -12.25);
    EXPECT_DOUBLE_EQ(state.moment_level, e[1]) << e[0];
  }
}

}  // namespace
