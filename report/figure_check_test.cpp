#include "figure_check.h"

#include <gtest/gtest.h>

#include "figure_check_testing.h"
#include "tests/job_dir.h"

namespace {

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

// Two levels of the earth-pressure diagram 0.23 m apart, 20 units at its scale, each text on its
// own level in the turned level column: the second stands over the first. The same for two values
// at the top and bottom of a 0.36 m clay layer, 31 units apart; 60 apart, each reads alone.
TEST(CheckFigures, FindsTextsOfCloseLevelsWrittenOverEachOther) {
  const FigureCounts levels = checked(
      "K  990  370   60   60   90 2\n  +0.000 \nK 1010  370   60   60   90 2\n  +0.230 \n", 2);
  EXPECT_EQ(levels.run_together, 1);
  const FigureCounts values = checked(
      "K 2000 1700   60   60   90 2\n pa=  94.780kN/m\\U2 \n"
      "K 2031 1700   60   60   90 2\n pa=  54.529kN/m\\U2 \n",
      2);
  EXPECT_EQ(values.run_together, 1);
  const FigureCounts apart = checked(
      "K 2000 1700   60   60   90 2\n pa=  94.780kN/m\\U2 \n"
      "K 2060 1700   60   60   90 2\n pa=  54.529kN/m\\U2 \n",
      0);
  EXPECT_EQ(apart.texts, 2);
}

// "10" printed from 2020 to 2080 over y 2756..2816; its middle band leaves 7.5 free above and
// below.
TEST(CheckFigures, FindsTextsStruckThroughByALineOrAnArc) {
  const std::string text = "K 2020 2816   60   60    0 2\n10\n";
  struct Case {
    std::string stroke;
    int struck;
  };
  const Case cases[] = {
      {"L 2050  850 2050 5950 0 2\n", 1},  // an axis through it, drawn after it
      {"Y 1900 2790 2200 2790 30 20 1\n", 1},
      {"L 1900 2700 2200 2900 0 2\n", 1},  // slanted
      {"Q 2000 2500 2040 3000 0 2\n", 1},  // a rectangle's side
      {"L 1900 2816 2200 2816 0 2\n", 0},  // its underline
      {"L 1900 2810 2200 2810 0 2\n", 0},  // within the band's margin
      {"L 2080  850 2080 5950 0 2\n", 0},  // along its end
      {"L 1900 2700 2010 2900 0 2\n", 0},  // past it
      // Arcs of radius 120 about (2050, 2900): over the top through it, under the bottom, and
      // over the top but ending at 45 degrees, right of it.
      {"P 2170 2900 2050 2900 1930 2900 2\n", 1},
      {"P 1930 2900 2050 2900 2170 2900 2\n", 0},
      {"P 2170 2900 2050 2900 2150 2800 2\n", 0},
  };
  for (const Case& c : cases) {
    const FigureCounts before = checked(c.stroke + text, c.struck);
    const FigureCounts after = checked(text + c.stroke, c.struck);
    EXPECT_EQ(before.struck, c.struck) << c.stroke;
    EXPECT_EQ(after.struck, c.struck) << c.stroke;
  }
  // A closing degree sign prints in the left half of its cell: "45°" inks x 1100..1220, and an
  // arc of radius 150 about (1400, 1450) passing x 1255 at y 1490 leaves it clear.
  const std::string degrees = "K 1100 1550   80   80    0 2\n45\x81\x8B\n";
  EXPECT_EQ(checked(degrees + "P 1250 1450 1400 1450 1300 1550 2\n", 0).struck, 0);
  EXPECT_EQ(checked(degrees + "L 1200 1400 1200 1600 0 2\n", 1).struck, 1);
  // Blanks print nothing: a line through them strikes no text.
  EXPECT_EQ(checked("K 1900 2816   60   60    0 2\n   10\nL 1950  850 1950 5950 0 2\n", 0).struck,
            0);
}

// Two anchors of a kind, each with its text; the first text moves. Texts 60 high, 30 a character.
TEST(CheckFigures, FindsTextsNearerAnotherAnchorOfTheirKind) {
  struct Kind {
    std::string drawn, anchors, second;
  };
  // Levels at y 1000 and 1200, "109.097" standing on the second.
  const Kind levels{"L  500 1000 3000 1000 0 2\nL  500 1200 3000 1200 0 2\n",
                    "text 0 level 2 500.0 1000.0 3000.0 1000.0\n"
                    "text 1 level 2 500.0 1200.0 3000.0 1200.0\n",
                    "K 2000 1190   60   60    0 2\n109.097\n"};
  // Two strips side by side, x 500..1000 and 1000..1500, "20" inside the second.
  const Kind strips{"Q  500 2000 1000 2500 0 2\nQ 1000 2000 1500 2500 0 2\n",
                    "text 0 region 4 500 2000 1000 2000 1000 2500 500 2500\n"
                    "text 1 region 4 1000 2000 1500 2000 1500 2500 1000 2500\n",
                    "K 1350 2280   60   60    0 2\n20\n"};
  // A dimension chain of two spans at y 3000, the second's "1.000" over it.
  const Kind spans{"Y  500 3000 1000 3000 30 20 2\nY 1000 3000 1500 3000 30 20 2\n",
                   "text 0 span 2 500 3000 1000 3000\ntext 1 span 2 1000 3000 1500 3000\n",
                   "K 1300 2980   60   60    0 2\n1.000\n"};
  // Two extremes of a curve, at (1000, 4000) and (1500, 4000).
  const Kind points{"", "text 0 point 1 1000 4000\ntext 1 point 1 1500 4000\n",
                    "K 1500 3990   60   60    0 2\n-46.166\n"};
  struct Case {
    const Kind& kind;
    std::string first;
    int strayed;
  };
  const Case cases[] = {
      {levels, "K 1000  990   60   60    0 2\n34.525\n", 0},  // on its level
      {levels, "K 1000 1100   60   60    0 2\n34.525\n", 0},  // 40 below it, 100 above the next
      {levels, "K 1000 1130   60   60    0 2\n34.525\n", 0},  // midway: a tie is no stray
      {levels, "K 1000 1140   60   60    0 2\n34.525\n", 1},  // 80 below it, 60 above the next
      {levels, "K 1000 1190   60   60    0 2\n34.525\n", 1},  // on the next level
      {strips, "K  700 2280   60   60    0 2\n19\n", 0},      // inside its strip
      {strips, "K 1100 2280   60   60    0 2\n19\n", 1},      // inside the next
      {spans, "K  650 2980   60   60    0 2\n1.000\n", 0},    // over its span
      {spans, "K 1050 2980   60   60    0 2\n1.000\n", 1},    // over the next span's end
      {points, "K  900 3990   60   60    0 2\n30.777\n", 0},  // beside its extreme
      {points, "K 1250 3990   60   60    0 2\n30.777\n", 1},  // 71 from the other, 250 from its own
  };
  for (const Case& c : cases) {
    const FigureCounts counts =
        checked(c.first + c.kind.second + c.kind.drawn, c.strayed, c.kind.anchors);
    EXPECT_EQ(counts.anchored, 2) << c.first;
    EXPECT_EQ(counts.strayed, c.strayed) << c.first;
  }
}

// A figure turned a quarter: levels run along the page's x, texts upright (cells 60 across the
// level, 510 along it). Two levels 40 apart (0.20 m of a summary figure), each with its
// intensity a quarter cell off its line towards the ground: the lower level's text (x 1965..2025)
// stands over the upper one's (1925..1985), reads as one with it on the same page rows, and lies
// across the upper level, struck by its line and nearer it than its own. Below its own level it
// stands clear.
TEST(CheckFigures, FindsTurnedTextsOfCloseLevelsOverEachOther) {
  const std::string levels =
      "L 2000 1800 2000 1300 0 2\nL 2040 1800 2040 1300 0 2\n"
      "K 1985 1750   60   60   90 2\n   18.901kN/m\\U2 \n";
  const std::string anchors =
      "text 0 level 2 2000 5900 2000 4900\ntext 1 level 2 2040 5900 2040 4900\n";
  const FigureCounts over =
      checked(levels + "K 2025 1750   60   60   90 2\n   15.856kN/m\\U2 \n", 4, anchors);
  EXPECT_EQ(over.run_together, 1);
  EXPECT_EQ(over.struck, 1);
  EXPECT_EQ(over.strayed, 1);
  const FigureCounts clear =
      checked(levels + "K 2115 1750   60   60   90 2\n   15.856kN/m\\U2 \n", 0, anchors);
  EXPECT_EQ(clear.anchored, 2);
}

// A dimension chain at y 3000, its extension lines at 500, 800 and 1000 down to 3020, each
// length over its span: "2.000" (150 wide) ending 10 before "2.500" reads as one with it; "8.000"
// centred on its 200-wide span but across an extension line is struck; apart by half a character
// (30) and clear of the lines, neither.
TEST(CheckFigures, FindsChainTextsRunTogetherOrCrossed) {
  const std::string chain =
      "L  500 2700  500 3020 0 1\nL  800 2700  800 3020 0 1\nL 1000 2700 1000 3020 0 1\n"
      "Y  500 3000  800 3000 50 30 2\nY  800 3000 1000 3000 50 30 2\n";
  const std::string anchors = "text 0 span 2 500 3000 800 3000\ntext 1 span 2 800 3000 1000 3000\n";
  struct Case {
    const char* what;
    std::string texts;
    int run_together, struck;
  };
  const Case cases[] = {
      {"run together", "K  570 2985   60   60    0 2\n2.000\nK  730 2985   60   60    0 2\n2.500\n",
       1, 1},
      {"across an extension line",
       "K  575 2985   60   60    0 2\n2.000\nK  750 2910   60   60    0 2\n8.000\n", 0, 1},
      {"apart", "K  575 2985   60   60    0 2\n2.000\nK  825 2985   60   60    0 2\n2.500\n", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FigureCounts counts = checked(chain + c.texts, c.run_together + c.struck, anchors);
    EXPECT_EQ(counts.run_together, c.run_together);
    EXPECT_EQ(counts.struck, c.struck);
  }
}

// A leader a few units long prints as a speck beside its text, no tie to its point: "1.250"
// (y 4660..4720) labels a point 5 or 25 above its leader's end at 4655.
TEST(CheckFigures, FindsALeaderTooShortToSee) {
  for (const auto& [point_y, failures] : {std::pair{4650, 1}, std::pair{4630, 0}}) {
    const std::string leader = "2308 " + std::to_string(point_y) + " 2308 4655";
    checked("K 2300 4720   60   60    0 2\n1.250\nL " + leader + " 0 2\n", failures,
            "text 0 point 1 2308 " + std::to_string(point_y) + "\nleader 0 " + leader + "\n");
  }
}

// "121.279" (x 1500..1710, y 2430..2490) labels the point (1000, 3000): underlined, its leader at
// 45° from the point to the underline's start.
TEST(CheckFigures, FindsLeadersThatCrossOrRunAlongside) {
  const std::string label =
      "K 1500 2490   60   60    0 2\n121.279\nL 1500 2500 1710 2500 0 2\n"
      "L 1000 3000 1500 2500 0 2\n";
  const std::string anchors =
      "text 0 point 1 1000 3000\nunderline 0 1500 2500 1710 2500\n"
      "leader 0 1000 3000 1500 2500\n";
  struct Case {
    std::string what, body, anchors;
    int crossings, alongside, failures;
  };
  const Case cases[] = {
      {"a line across it", "L 1200 2000 1200 3500 0 2\n", "", 1, 0, 1},
      {"a line ending on it", "L 1300 2000 1300 2700 0 2\n", "", 1, 0, 1},
      {"its anchor on a line", "L  500 3000 1800 3000 0 2\n", "", 0, 0, 0},
      {"a line 21 off along it", "L 1030 3000 1530 2500 0 2\n", "", 0, 1, 1},
      {"a line 71 off along it", "L 1100 3000 1600 2500 0 2\n", "", 0, 0, 0},
      {"a line on its line for 28", "L  400 3600 1020 2980 0 2\n", "", 0, 0, 0},
      {"another label's leader 28 off along it",
       "K 1170 2570   60   60    0 2\n124.290\nL 1170 2580 1380 2580 0 2\n"
       "L  980 2980 1380 2580 0 2\n",
       "text 1 point 1 980 2980\nunderline 1 1170 2580 1380 2580\nleader 1 980 2980 1380 2580\n", 0,
       1, 1},
      {"a text it runs through (also struck)", "K 1150 2880   60   60    0 2\n9\n", "", 1, 0, 2},
      {"a leader not drawn", "", "leader 0 1500 2500 1700 2300\n", 0, 0, 1},
  };
  for (const Case& c : cases) {
    const FigureCounts counts = checked(label + c.body, c.failures, anchors + c.anchors);
    EXPECT_GE(counts.leaders, 1) << c.what;
    EXPECT_EQ(counts.leader_crossings, c.crossings) << c.what;
    EXPECT_EQ(counts.leaders_alongside, c.alongside) << c.what;
  }
}

// "81.673" (x 1460..1640, y 1970..2030) labels the point (1000, 2000), at the end of its level's
// line, across its level; its leader runs along the level out of a gap 50 wide between the lines
// of the levels 25 above and below, which run on to 1400 and 1300.
TEST(CheckFigures, LetsALeaderCarryOnItsPointsLineBesideNearLines) {
  const std::string label = "K 1460 2030   60   60    0 2\n81.673\nL 1000 2000 1430 2000 0 2\n";
  const std::string anchors = "text 0 point 1 1000 2000\nleader 0 1000 2000 1430 2000\n";
  const std::string above = "L  500 1975 1400 1975 0 2\n";
  struct Case {
    std::string what, lines;
    int alongside;
  };
  const Case cases[] = {
      {"carrying on its point's line", "L  500 2000 1000 2000 0 2\nL  500 2025 1300 2025 0 2\n", 0},
      {"its point's line ending 100 before it",
       "L  500 2000  900 2000 0 2\nL  500 2025 1300 2025 0 2\n", 2},
      {"carrying on its line with a line 8 off",
       "L  500 2000 1000 2000 0 2\nL  500 2008 1300 2008 0 2\n", 1},
  };
  for (const Case& c : cases) {
    const FigureCounts counts = checked(label + above + c.lines, c.alongside, anchors);
    EXPECT_EQ(counts.leaders_alongside, c.alongside) << c.what;
  }
}

// "121.279" printed from (1500, 2490) 210 long and 60 high, along x or upright.
TEST(CheckFigures, FindsUnderlinesNotAlongAndUnderTheirText) {
  struct Case {
    int angle;
    std::string underline;
    int misplaced;
  };
  const Case cases[] = {
      {0, "1500 2500 1710 2500", 0},   // under it
      {0, "1500 2490 1710 2490", 0},   // on its baseline
      {0, "1500 2500 1605 2500", 0},   // under half of it
      {0, "1500 2500 1710 2530", 1},   // slanted
      {0, "1500 2530 1710 2530", 1},   // 40 below it, more than half its height
      {0, "1500 2420 1710 2420", 1},   // above it
      {0, "1500 2500 1590 2500", 1},   // under less than half of it
      {90, "1510 2490 1510 2280", 0},  // beside an upright text's baseline
      {90, "1500 2500 1710 2500", 1},  // across an upright text's foot
  };
  for (const Case& c : cases) {
    const std::string body = "K 1500 2490   60   60 " + std::to_string(c.angle) +
                             " 2\n121.279\nL " + c.underline + " 0 2\n";
    const FigureCounts counts = checked(body, c.misplaced, "underline 0 " + c.underline + "\n");
    EXPECT_EQ(counts.underlines, 1) << c.underline;
    EXPECT_EQ(counts.misplaced_underlines, c.misplaced) << c.angle << " " << c.underline;
  }
}

// Where the programs record anchors, a figure without them, or with a record not read, fails: the
// check is never silently empty.
TEST(CheckFigures, FindsFiguresWithoutTheirAnchors) {
  {
    TempJobDir dir;
    write_job_file("HAND.PZK", "HAND.PZK  図\n46 65\nK  220  500   60   60    0 2\n12.000\n");
    EXPECT_NONFATAL_FAILURE(check_figures(), "HAND.PZK: no anchors recorded");
  }
  // A level of one point: not read, and so its text has no anchor.
  checked("K  220  500   60   60    0 2\n12.000\n", 2, "text 0 level 1 500 1000\n");
}

}  // namespace
