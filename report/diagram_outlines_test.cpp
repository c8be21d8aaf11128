/*
 * Checks the outline, caption and value-label drawing by comparing the commands it writes with
 * expected text. Most tests draw from the coordinate record of `two_layers`, altered where a case
 * needs it, through `drawn`, which returns what the figure wrote. Strokes and texts are only
 * written when the figure closes, so the expected strings show the final order and positions. The
 * last test covers the limit on the number of layers.
 */
#include "diagram_outlines.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "common/frame.h"
#include "figure_testing.h"

namespace {

// Wall at x 100; layer 1 starts on the wall at 600, layer 2 jumps at 1000.
figure_coords two_layers() {
  // Row 0 stays zero and the tests draw from layer 1, so a row index taken from 0 instead of the
  // layer number would show up as wrong coordinates.
  figure_coords c;
  c.axis_x = {100, 100};
  c.axis_y = {600, 1500};
  c.active_x[1] = {100, 300};
  c.active_y[1] = {600, 1000};
  c.active_x[2] = {250, 400};
  c.active_y[2] = {1000, 1500};
  c.passive_x[1] = {100, -200};
  c.passive_y[1] = {1000, 1500};
  return c;
}

TEST(FigActiveOutline, SolidLinesAndCaptionInMode1) {
  const figure_coords c = two_layers();
  // The range 1 to 3 leaves out its end, so layers 1 and 2 are drawn. At 1000 two lines appear, to
  // 300 and to 250, because the intensity jumps there.
  EXPECT_EQ(drawn(upright_state(), [&](page_figure& f) { fig_active_outline(f, 1, 3, c, 1); }),
            "L  100 1000  300 1000 0 2\n"  // layer 1: no top line on the wall
            "L  100  600  300 1000 0 2\n"
            "L  100 1000  250 1000 0 2\n"
            "L  100 1500  400 1500 0 2\n"
            "L  250 1000  400 1500 0 2\n"
            // ((100 + 400) / 2 - 14 * 25, 1500 + 150)
            "K -100 1650  100  100    0 2\n（主働土圧図）\n");
}

TEST(FigActiveOutline, Mode2GivesWayToTheSecondOutline) {
  figure_coords c = two_layers();
  // The second outline, counted from the first drawn layer, shares layer 1's bottom point and
  // both of layer 2's points.
  c.block_x[0] = {0, 300};
  // Block row 0 is compared with layer 1. Both remaining lines of layer 1 end at its bottom point
  // (300, 1000), so sharing that point is enough to drop them.
  c.block_y[0] = {0, 1000};
  c.block_x[1] = {250, 400};
  c.block_y[1] = {1000, 1500};
  EXPECT_EQ(drawn(upright_state(), [&](page_figure& f) { fig_active_outline(f, 1, 3, c, 2); }),
            // ((100 + 400) / 2 - 24 * 25, 1500 + 150)
            "K -350 1650  100  100    0 2\n（主働土圧＋残留水圧図）\n");
  // Only the bottom point of layer 2 now differs. Its bottom line and diagonal come back, while
  // its top line still ends at the shared point (250, 1000) and stays out.
  c.block_x[1][1] = 380;
  EXPECT_EQ(drawn(upright_state(), [&](page_figure& f) { fig_active_outline(f, 1, 3, c, 2); }),
            "L  100 1500  400 1500 1 2\n"
            "L  250 1000  400 1500 1 2\n"
            "K -350 1650  100  100    0 2\n（主働土圧＋残留水圧図）\n");
}

// Absurd pressures in DOATSU.SIK saturate the coordinates; the caption's midpoint must not
// overflow.
TEST(FigActiveOutline, SaturatedCoordinatesKeepTheCaptionAtTheEdge) {
  figure_coords c = two_layers();
  c.axis_x = {INT_MIN, INT_MIN};
  c.active_x[1] = {INT_MIN, INT_MIN};
  c.active_x[2] = {INT_MIN, INT_MIN};
  c.passive_x[1] = {INT_MIN, INT_MIN};
  const std::string active =
      drawn(upright_state(), [&](page_figure& f) { fig_active_outline(f, 1, 3, c, 1); });
  // ((INT_MIN + the seed -99999) / 2 - 14 * 25, held at the figure limit)
  EXPECT_NE(active.find(format("K %d 1650", -kFigureLimit)), std::string::npos) << active;
  const std::string passive =
      drawn(upright_state(), [&](page_figure& f) { fig_passive_outline(f, 1, 2, c, 1); });
  EXPECT_NE(passive.find(format("K %d 1650", -kFigureLimit)), std::string::npos) << passive;
}

TEST(FigPassiveOutline, CaptionOnlyWithLayers) {
  const figure_coords c = two_layers();
  // The caption's x is (100 - 200) / 2 - 14 * 25 = -400.
  EXPECT_EQ(drawn(upright_state(), [&](page_figure& f) { fig_passive_outline(f, 1, 2, c, 1); }),
            "L  100 1500 -200 1500 0 2\n"
            "L  100 1000 -200 1500 0 2\n"
            "K -400 1650  100  100    0 2\n（受働土圧図）\n");
  EXPECT_EQ(drawn(upright_state(), [&](page_figure& f) { fig_passive_outline(f, 2, 2, c, 1); }),
            "");
}

TEST(FigActiveLabels, OneLabelPerBoundaryTwoValuesWhereItJumps) {
  const figure_coords c = two_layers();
  // Rows are indexed by layer, so row 0 only fills the place before layer 1. Layer 1 ends at 10
  // and layer 2 starts at 8, which makes the jump.
  const std::array<double, 2> values[] = {{0, 0}, {0, 10}, {8, 20}};
  const level_label_room room{{600, 1000, 1500}, {}, {}, {}};
  const std::string text = drawn(upright_state(), [&](page_figure& f) {
    fig_active_labels(f, 1, 3, values, c, 1, room, 4000);
  });
  std::vector<std::string> texts;
  std::istringstream in(text);
  // A text takes two lines in the file, the K command and then its characters, so the line after
  // each K is the label.
  for (std::string line; std::getline(in, line);) {
    if (line[0] == 'K') {
      std::getline(in, line);
      texts.push_back(line);
    }
  }
  EXPECT_EQ(texts, (std::vector<std::string>{" pa=   0.000kN/m\\U2 ", " pa=  10.000kN/m\\U2 ",
                                             " pa=   8.000kN/m\\U2 ", " pa=  20.000kN/m\\U2 "}));
  // The jump at 1000 is labelled at the larger value's point (300, 1000): its leader starts 30
  // right of it; the labels are 18 characters (540) long.
  EXPECT_NE(text.find("L  330 1000"), std::string::npos) << text;
  EXPECT_NE(text.find("K  390  985   60   60    0 2\n pa=  10.000"), std::string::npos) << text;
}

TEST(FigPassiveLabels, NoLayersNoLabels) {
  const figure_coords c = two_layers();
  const std::array<double, 2> values[] = {{0, 0}, {0, 10}};
  // Layer 2 has no row in `values`, so an empty range must return before any row is read.
  EXPECT_EQ(drawn(upright_state(),
                  [&](page_figure& f) { fig_passive_labels(f, 2, 2, values, c, 1, {}, -4000); }),
            "");
}

TEST(FigureRows, MoreThanTheRecordHoldsIsFatal) {
  // The limit is inclusive: 50 layers fit and 51 do not.
  EXPECT_NO_THROW(require_figure_rows(kFigureRows));
  EXPECT_THROW(require_figure_rows(kFigureRows + 1), FatalError);
}

}  // namespace
