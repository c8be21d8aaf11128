/*
 * Checks the building blocks of the intensity lists with hand-computed numbers: the hydrodynamic
 * formula and its points, the cutting of two segments against each other, and the insertion of
 * levels. The inputs are plain values and small lists, so no calculation state is needed.
 */
#include "intensity_lists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc_testing.h"
#include "common/frame.h"

namespace {

TEST(Westergaard, ClosedForm) {
  EXPECT_NEAR(westergaard_term(0.15, 10.1, 7.5, 3.0), 7.0 / 8.0 * 0.15 * 10.1 * std::sqrt(22.5),
              1e-12);
  // Exactly 0, because a zero product returns before the square root.
  EXPECT_EQ(westergaard_term(0.15, 10.1, 7.5, 0.0), 0.0);
}

// Input levels with the expected depths and start level; empty depths mean that no points are
// expected.
struct HydroCase {
  double front_water, sea_bottom, slab;
  std::vector<double> depths;
  double start_level;
};

class HydroPoints : public ::testing::TestWithParam<HydroCase> {};

TEST_P(HydroPoints, DepthsOneMetreApartWithWestergaardValues) {
  const HydroCase& c = GetParam();
  const HydrodynamicPoints p = hydrodynamic_points(0.15, 10.1, c.front_water, c.sea_bottom, c.slab);
  ASSERT_EQ(p.points.size(), c.depths.size());
  if (c.depths.empty()) {
    // An early return leaves the step at its default, which tells it from a computed result.
    EXPECT_EQ(p.hydro_step, 0.0);
    return;
  }
  EXPECT_EQ(p.hydro_step, 1.0);
  EXPECT_DOUBLE_EQ(p.hydro_start_level, c.start_level);
  const double h = c.front_water - c.sea_bottom;
  for (std::size_t k = 0; k < c.depths.size(); ++k) {
    EXPECT_NEAR(p.points[k].hydro_depth, c.depths[k], 1e-9) << k;
    EXPECT_DOUBLE_EQ(p.points[k].hydro_p, round3(0.875 * 0.15 * 10.1 * std::sqrt(h * c.depths[k])))
        << k;
  }
}

// The first case starts at the water surface, as the slab lies above it; the second starts at the
// slab, 0.5 + 1.8 = 2.3 deep. In the third the 0.0005 left over is below 1 mm and adds no point.
INSTANTIATE_TEST_SUITE_P(
    Cases, HydroPoints,
    ::testing::Values(HydroCase{0.5, -5.0, 2.0, {0, 1, 2, 3, 4, 5, 5.5}, 0.5},
                      HydroCase{0.5, -5.0, -1.8, {2.3, 3.3, 4.3, 5.3, 5.5}, -1.8},
                      HydroCase{0.0, -5.0005, 1.0, {0, 1, 2, 3, 4, 5}, 0.0},
                      HydroCase{-5.0, -5.0, 1.0, {}, 0.0},   // no water above the sea bottom
                      HydroCase{0.5, -5.0, -6.0, {}, 0.0},   // slab bottom below the sea bottom
                      HydroCase{0.5, -5.0, -5.0, {}, 0.0}),  // slab bottom on the sea bottom
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ListStep, CutValueLiesBetweenTheSegmentEnds) {
  // Passive intensity falling with depth: the cut value is the linear value, 6, not 10.
  ListSegment active{-2.0, -4.0, 1.0, 3.0};
  ListSegment passive{-2.0, -6.0, 8.0, 4.0};
  EXPECT_EQ(list_step(active, passive), 0);
  EXPECT_DOUBLE_EQ(passive.bottom_level, -4.0);
  EXPECT_DOUBLE_EQ(passive.bottom_value, 6.0);
  // The active side is cut this time: 10 + 6 * 1 / 3 = 12 at -5.
  ListSegment rising{-4.0, -7.0, 10.0, 16.0};
  ListSegment short_passive{-4.0, -5.0, 6.0, 5.0};
  EXPECT_EQ(list_step(rising, short_passive), 1);
  EXPECT_DOUBLE_EQ(rising.bottom_level, -5.0);
  EXPECT_DOUBLE_EQ(rising.bottom_value, 12.0);
  // The bottoms differ by 0.00001, less than the 0.0001 tolerance.
  ListSegment a{-5.0, -7.0, 0, 0}, p{-5.0, -7.00001, 0, 0};
  EXPECT_EQ(list_step(a, p), -1);
}

// One segment from 0 to -4 with earth pressure falling 10 to 2, that is 2 per metre, and its
// closing entry.
std::vector<ActiveIntensity> falling_list() {
  std::vector<ActiveIntensity> list(2);
  list[0] = {0.0, 10.0, 2.0, 1.0, 1.0, 0.5, 0.5};
  list[1].level = -4.0;
  return list;
}

TEST(InsertLevel, ActiveSplitsTheSegmentLinearly) {
  std::vector<ActiveIntensity> list = falling_list();
  EXPECT_EQ(insert_active_level(list, -1.0), 0);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_DOUBLE_EQ(list[0].p_earth_bottom, 8.0);
  EXPECT_DOUBLE_EQ(list[1].level, -1.0);
  EXPECT_DOUBLE_EQ(list[1].p_earth_top, 8.0);
  EXPECT_DOUBLE_EQ(list[1].p_earth_bottom, 2.0);
  EXPECT_DOUBLE_EQ(list[2].level, -4.0);
}

TEST(InsertLevel, ExistingOrOutsideLevelsChangeNothing) {
  std::vector<ActiveIntensity> list = falling_list();
  // The first two levels lie within 0.0001 of an entry, the other two outside the list.
  for (double x : {0.00005, -3.99995, 0.5, -4.5}) EXPECT_EQ(insert_active_level(list, x), -1) << x;
  EXPECT_EQ(list.size(), 2u);
  std::vector<PassiveIntensity> passive{{-2.0, 8.0, 4.0}, {-6.0, 0.0, 0.0}};
  EXPECT_EQ(insert_passive_level(passive, -2.0), -1);
  // Three of the four metres down: 8 - 4 * 3 / 4 = 5.
  EXPECT_EQ(insert_passive_level(passive, -5.0), 0);
  EXPECT_DOUBLE_EQ(passive[1].p_top, 5.0);
  EXPECT_DOUBLE_EQ(passive[0].p_bottom, 5.0);
}

TEST(InsertLevel, FullListIsFatal) {
  std::vector<PassiveIntensity> passive;
  // The entries run from 0 down in 1 m steps, so -0.5 falls inside the first segment and the
  // insert reaches the capacity check instead of returning -1.
  for (int k = 0; k < kListCapacity; ++k) passive.push_back({-1.0 * k, 0.0, 0.0});
  EXPECT_THROW(insert_passive_level(passive, -0.5), FatalError);
}

}  // namespace
