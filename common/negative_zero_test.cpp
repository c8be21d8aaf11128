#include "negative_zero.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(NegativeZero, NegativeZeroLosesItsMinus) {
  const std::pair<const char*, const char*> cases[] = {
      {"  -0.000", "   0.000"},  // a padded zero: the minus becomes the pad
      {"-0.000", " 0.000"},      // at the start of a field, likewise
      {"-0", " 0"},
      {"(-0.00)", "(0.00)"},  // after another character the minus goes
      {"x=-0.000 y=-0.500", "x=0.000 y=-0.500"},
      {"-0.001", "-0.001"},    // not zero
      {"-10.000", "-10.000"},  // not zero
      {"-0.0001", "-0.0001"},
      {"1-0", "1-0"},  // a minus after a digit is no sign
      {"E-0.0", "E-0.0"},
      {"-", "-"},
      {"-.5", "-.5"},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(without_negative_zero(text), want) << text;
}

}  // namespace
