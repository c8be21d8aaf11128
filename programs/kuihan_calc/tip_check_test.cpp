// Pile tips against the bearing layer; the crossings are worked out by hand in each case.
#include "tip_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/frame.h"
#include "pile_test_numbers.h"

namespace {

// `angle` as KUIHAN.CAL gives it: positive puts the toe landward of the head.
PileRow pile(double x, double angle, double length, double lu = 0.0, int two_section = 0) {
  PileRow p;
  p.x = x;
  p.input_x = x;
  p.batter = -angle;
  p.length = length;
  p.lu = lu;
  p.two_section = two_section;
  return p;
}

struct Crossing {
  const char* name;
  PileRow pile;
  double depth;
  double slope;
  double expected;
};

TEST(TipCheck, DistanceToBearingLine) {
  const double t10 = std::tan(10.0 * kDeg);
  const double t5 = std::tan(5.0 * kDeg);
  const Crossing cases[] = {
      {"vertical pile, level layer", pile(1.5, 0.0, 20.0), 12.5, 0.0, 12.5},
      {"battered pile, level layer", pile(4.5, 10.0, 20.0), 12.5, 0.0,
       12.5 / std::cos(10.0 * kDeg)},
      // The top runs through depth 12.5 at offset 0 and rises by tan 5° per metre of offset.
      {"vertical pile, sloped layer", pile(4.0, 0.0, 20.0), 12.5, 5.0, 12.5 - 4.0 * t5},
      // z = 12.5 - (4.5 + z tan 10°) tan 5°.
      {"battered pile, sloped layer", pile(4.5, 10.0, 20.0), 12.5, 5.0,
       (12.5 - 4.5 * t5) / (1.0 + t10 * t5) / std::cos(10.0 * kDeg)},
      {"pile leaning the other way", pile(4.5, -10.0, 20.0), 12.5, 5.0,
       (12.5 - 4.5 * t5) / (1.0 - t10 * t5) / std::cos(10.0 * kDeg)},
  };
  for (const Crossing& c : cases) {
    double s = 0.0;
    ASSERT_TRUE(distance_to_bearing_line(c.pile, c.depth, c.slope, s)) << c.name;
    EXPECT_NEAR(s, c.expected, 1e-9) << c.name;
  }
}

struct TipCase {
  const char* name;
  PileRow pile;
  const char* message;  // "" when the tip stands in the layer
};

TEST(TipCheck, TipInsideAboveBelowAndConnection) {
  const char* const kTipOutside =
      "(ERROR)-杭の先端が支持層内に存在しません.\n"
      "(ERROR)-KUIHAN.CAL: 項目13(杭1) 杭長 を確かめてください.";
  const TipCase cases[] = {
      {"inside", pile(1.5, 0.0, 20.0), ""},
      {"at the top", pile(1.5, 0.0, 12.5), ""},
      {"at the bottom", pile(1.5, 0.0, 30.5), ""},
      {"above", pile(1.5, 0.0, 12.4), kTipOutside},
      {"below", pile(1.5, 0.0, 30.6), kTipOutside},
      // 12.5 / cos 20° = 13.30: 13.0 along a 20° pile stays above the layer.
      {"battered, above", pile(1.5, 20.0, 13.0), kTipOutside},
      {"battered, inside", pile(1.5, 20.0, 13.4), ""},
      {"connection above the layer", pile(1.5, 0.0, 20.0, 12.5, 1), ""},
      {"connection in the layer", pile(1.5, 0.0, 20.0, 12.6, 1),
       "(ERROR)-杭の連結位置が支持層に届いています.\n"
       "(ERROR)-KUIHAN.CAL: 項目13(杭1) 上杭長 を確かめてください."},
      {"one section ignores Lu", pile(1.5, 0.0, 20.0, 12.6, 0), ""},
  };
  std::vector<PileSoil> soil(1);
  soil[0].bearing_top = 12.5;
  soil[0].bearing_bottom = 30.5;
  for (const TipCase& c : cases) {
    PileTable table;
    table.piles = {c.pile};
    std::string failure;
    try {
      check_pile_tips(table, soil, 0.0);
    } catch (const FatalError& e) {
      failure = e.message;
    }
    EXPECT_EQ(failure, c.message) << c.name;
  }
}

}  // namespace
