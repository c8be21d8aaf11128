#include "figure_check.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/job_dir.h"

namespace {

// A hand-made figure of 65 page lines holding `body`, checked alone in a fresh job directory.
FigureCounts checked(const std::string& body, int failures) {
  TempJobDir dir;
  write_job_file("HAND.PZK", "HAND.PZK  図\n46 65\n" + body);
  FigureCounts counts;
  if (failures == 0) {
    counts = check_figures();
  } else {
    EXPECT_NONFATAL_FAILURE(counts = check_figures(), "HAND.PZK");
  }
  return counts;
}

// Cells 60 wide: "12.000" ends at 400, so a text on its line must start at 430 or farther.
TEST(CheckFigures, FindsLabelsThatReadAsOne) {
  const FigureCounts touching =
      checked("K  220  500   60   60    0 2\n12.000\nK  400  500   60   60    0 2\n9.885\n", 1);
  EXPECT_EQ(touching.run_together, 1);
  const FigureCounts upright =  // along y: "8.913" runs from 900 up to 750, "11.818" from 735 up
      checked("K 1000  900   60   60   90 2\n8.913\nK 1010  735   60   60   90 2\n11.818\n", 1);
  EXPECT_EQ(upright.run_together, 1);
  // Half a character apart, on different lines, or apart by a leading blank: each reads alone.
  const FigureCounts apart = checked(
      "K  220  500   60   60    0 2\n12.000\nK  430  500   60   60    0 2\n9.885\n"
      "K  400  560   60   60    0 2\n1.500\n"
      "K  220  800   60   60    0 2\n12.000\nK  400  800   60   60    0 2\n 9.885\n",
      0);
  EXPECT_EQ(apart.run_together, 0);
  EXPECT_EQ(apart.texts, 5);
}

// "10" printed from 2020 to 2080 over y 2756..2816; its middle band leaves 7.5 free above and
// below.
TEST(CheckFigures, FindsTextsStruckThroughByALine) {
  const std::string text = "K 2020 2816   60   60    0 2\n10\n";
  struct Case {
    std::string stroke;
    int struck;
  };
  const Case cases[] = {
      {"L 2050  850 2050 5950 0 2\n", 1},  // an axis through it, drawn after it
      {"Y 1900 2790 2200 2790 30 20 1\n", 1}, {"L 1900 2700 2200 2900 0 2\n", 1},  // slanted
      {"Q 2000 2500 2040 3000 0 2\n", 1},  // a rectangle's side
      {"L 1900 2816 2200 2816 0 2\n", 0},  // its underline
      {"L 1900 2810 2200 2810 0 2\n", 0},  // within the band's margin
      {"L 2080  850 2080 5950 0 2\n", 0},  // along its end
      {"L 1900 2700 2010 2900 0 2\n", 0},  // past it
  };
  for (const Case& c : cases) {
    const FigureCounts before = checked(c.stroke + text, c.struck);
    const FigureCounts after = checked(text + c.stroke, c.struck);
    EXPECT_EQ(before.struck, c.struck) << c.stroke;
    EXPECT_EQ(after.struck, c.struck) << c.stroke;
  }
  // Blanks print nothing: a line through them strikes no text.
  EXPECT_EQ(checked("K 1900 2816   60   60    0 2\n   10\nL 1950  850 1950 5950 0 2\n", 0).struck,
            0);
}

}  // namespace
