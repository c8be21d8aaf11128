// The pile checks on hand-made figures: two piles 156 apart (P1 at 1000, P2 at 1156, from 1000
// down to 3000), as the example's condition figure draws them.
#include "figure_check_piles.h"

#include <gtest/gtest.h>

#include "figure_check_testing.h"

namespace {

const std::string kPiles =
    "K  940 1000   60   60 0 2\nP1\nL 1000 1000 1000 3000 0 2\n"
    "K 1096 1000   60   60 0 2\nP2\n";

std::string pile2_to(int tip) {
  return "L 1156 1000 1156 " + std::to_string(tip) + " 0 2\n";
}

// P2's connection 12.000 down to 2000: its arrow, its tick running on to near P2, and its upright
// text, whose printed part spans 60 left of `text_x`.
std::string connection(int arrow_x, int tick_from, int tick_to, int text_x) {
  return "Y " + std::to_string(arrow_x) + " 1000 " + std::to_string(arrow_x) +
         " 2000   50   30 2\nL " + std::to_string(tick_from) + " 2000 " + std::to_string(tick_to) +
         " 2000 0 1\nK " + std::to_string(text_x) + " 1590   60   60 90 2\n12.000\n";
}

TEST(CheckPiles, FindsADimensionTextNearerAnotherPile) {
  struct Case {
    std::string dimension;
    int failures;
  };
  const Case cases[] = {
      // The usual places, 180 and 200 left of P2: the text's printed part 896-956 lies 44 from
      // P1 and 200 from P2.
      {connection(976, 956, 1136, 956), 1},
      // Shrunk into P2's column: the text's printed part 1050-1110, 46 from P2 and 50 from P1.
      {connection(1140, 1125, 1151, 1110), 0},
  };
  for (const Case& c : cases) {
    const FigureCounts counts = checked(kPiles + pile2_to(3000) + c.dimension, c.failures);
    EXPECT_EQ(counts.pile_dimensions, 1);
    EXPECT_EQ(counts.misplaced_dimensions, c.failures);
  }
}

TEST(CheckPiles, FindsAPileEndingAboveItsConnection) {
  const FigureCounts counts =
      checked(kPiles + pile2_to(1800) + connection(1140, 1125, 1151, 1110), 1);
  EXPECT_EQ(counts.misplaced_dimensions, 1);
  checked(kPiles + pile2_to(2000) + connection(1140, 1125, 1151, 1110), 0);
}

// A length of the piles at the left, its tip line running 400 on to P1, is no pile's own: it
// stands as far out as it likes.
TEST(CheckPiles, LeavesTheLengthsAtTheLeftAlone) {
  const FigureCounts counts =
      checked(kPiles + pile2_to(3000) +
                  "Y  600 1000  600 3000   50   30 2\nL  580 3000  980 3000 0 1\n"
                  "K  580 2090   60   60 90 2\n20.000\n",
              0);
  EXPECT_EQ(counts.pile_dimensions, 0);
}

TEST(CheckPiles, FindsATextOutsideTheFrame) {
  checked(kPiles + pile2_to(3000) + "K -200 1000   60   60    0 2\nζ=60.0°\n", 1);
}

}  // namespace
