#include "rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Case {
  double amount, places, rule_a, rule_b;
};

// Hand-worked JIS Z 8401 cases: rule A rounds half to even, rule B half up, both on the magnitude.
const Case kCases[] = {
    {2.5, 0, 2, 3},
    {3.5, 0, 4, 4},
    {-2.5, 0, -2, -3},
    {2.345, 2, 2.34, 2.35},
    {2.355, 2, 2.36, 2.36},
    {0.125, 2, 0.12, 0.13},
    {2.549995, 1, 2.6, 2.5},
    {2.449995, 1, 2.4, 2.4},
    {0.0005, 3, 0, 0.001},
    {12.34567, 3, 12.346, 12.346},
    {0.0, 3, 0, 0},
    {-0.125, 2, -0.12, -0.13},
    {1234.5, 0, 1234, 1235},
    {0.00049, 3, 0, 0},
    // Fractions a hair under one half: rule A takes them as one half, rule B rounds them down.
    {1.0049999999, 2, 1.00, 1.00},
    {1.0149999999, 2, 1.02, 1.01},
    {0.0149999, 2, 0.02, 0.01},
    // Below 1 after scaling the nudge shrinks with x (n = -1 here) and changes nothing.
    {0.00004, 3, 0, 0},
    {0.0015, 3, 0.002, 0.002},
    {-0.0004, 3, 0, 0},
};

class RoundDec : public ::testing::TestWithParam<Case> {
 protected:
  void TearDown() override { rounding_rule = 0; }
};

TEST_P(RoundDec, RuleA) {
  rounding_rule = 0;
  EXPECT_DOUBLE_EQ(round_dec(GetParam().amount, GetParam().places), GetParam().rule_a);
}

TEST_P(RoundDec, RuleB) {
  rounding_rule = 1;
  EXPECT_DOUBLE_EQ(round_dec(GetParam().amount, GetParam().places), GetParam().rule_b);
}

INSTANTIATE_TEST_SUITE_P(Table, RoundDec, ::testing::ValuesIn(kCases));

// A value whose scaled magnitude overflows must come back as it is, not through an undefined
// conversion of log10(inf) to an integer.
TEST(RoundDecNonFinite, PassesThrough) {
  for (int rule : {0, 1}) {
    rounding_rule = rule;
    EXPECT_EQ(round_dec(1e306, 3), std::numeric_limits<double>::infinity());
    EXPECT_EQ(round_dec(-std::numeric_limits<double>::infinity(), 2),
              -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(round_dec(std::nan(""), 2)));
  }
  rounding_rule = 0;
}

}  // namespace
