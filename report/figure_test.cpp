#include "figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <sstream>

#include "figure_testing.h"

namespace {

TEST(FigXform, RotatesAboutAPointScalesAndMoves) {
  struct Case {
    double x, y, x0, y0, c, s, k, X0, Y0, want_x, want_y;
  };
  const Case cases[] = {
      {3, 4, 0, 0, 1, 0, 1, 0, 0, 3, 4},        // identity
      {3, 4, 1, 1, 1, 0, 2, 10, 20, 14, 26},    // scale about (1, 1), move to (10, 20)
      {3, 4, 0, 0, 0, 1, 1, 0, 5900, 4, 5897},  // quarter turn: (y, Y0 - x)
      {5, 1, 1, 1, -1, 0, 1, 0, 0, -4, 0},      // half turn about (1, 1)
      {2, 0, 0, 0, 0.6, 0.8, 5, 0, 0, 6, -8},   // 3-4-5 rotation, k = 5
  };
  for (const Case& t : cases) {
    const fig_point p = fig_xform(t.x, t.y, t.x0, t.y0, t.c, t.s, t.k, t.X0, t.Y0);
    EXPECT_DOUBLE_EQ(p.x, t.want_x) << t.x << "," << t.y;
    EXPECT_DOUBLE_EQ(p.y, t.want_y) << t.x << "," << t.y;
  }
  const fig_point q = fig_xform_xy(7, -3, 5, -5, 1, 0, 10, 100, 1000, 2050);
  EXPECT_DOUBLE_EQ(q.x, 1020);
  EXPECT_DOUBLE_EQ(q.y, 2250);
}

TEST(SetRotation, QuarterTurnsAreExact) {
  struct Case {
    double deg, c, s;
  };
  const Case cases[] = {{0, 1, 0},    {90, 0, 1},   {180, -1, 0},
                        {270, 0, -1}, {-90, 0, -1}, {450, 0, 1}};
  for (const Case& t : cases) {
    figure_state s;
    set_rotation(s, t.deg);
    EXPECT_EQ(s.rot_deg, t.deg);
    EXPECT_EQ(s.rot_cos, t.c) << t.deg;
    EXPECT_EQ(s.rot_sin, t.s) << t.deg;
  }
  figure_state s;
  set_rotation(s, 30);
  EXPECT_DOUBLE_EQ(s.rot_cos, std::cos(std::numbers::pi / 6));
  EXPECT_DOUBLE_EQ(s.rot_sin, 0.5);
}

TEST(FigInt, TruncatesTowardZeroButKeepsValuesOnAnInteger) {
  struct Case {
    double v;
    int want;
  };
  const Case cases[] = {{-0.7, 0},
                        {12.9, 12},
                        {-12.9, -12},
                        {0.5, 0},
                        {1450.0 - 2.3e-13, 1450},  // a product meant to be 1450
                        {-600.0 + 1e-12, -600},
                        {99999.0, 99999},
                        {2147483648.0, kFigureLimit},  // beyond any page, and beyond int
                        {-1e20, -kFigureLimit},
                        {std::numeric_limits<double>::infinity(), kFigureLimit},
                        {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const Case& t : cases) EXPECT_EQ(fig_int(t.v), t.want) << t.v;
}

TEST(FigLineWorld, QuarterTurnLandsOnTheIntendedIntegers) {
  figure_state s;
  set_rotation(s, 90);
  s.page_x0 = 0;
  s.page_y0 = 5900;
  // Drawing (x, y) lands on page (y, 5900 - x). With cos 90° taken as 6e-17 the first point
  // would come out at page x 0 (0.99999999999994 truncated).
  const int points[][2] = {{-1000, 1}, {0, 0}, {3640, 600}, {100, 3500}, {5440, 2050}};
  std::string want;
  for (const auto& p : points)
    want += format("L %4d %4d %4d %4d 0 2\n", p[1], 5900 - p[0], 0, 5893);
  EXPECT_EQ(drawn(s,
                  [&](page_figure& fig) {
                    for (const auto& p : points) fig_line_world(fig, {p[0], 7}, {p[1], 0});
                  }),
            want);
}

TEST(PageFigure, EachCommandsExactText) {
  struct Case {
    std::function<void(page_figure&)> draw;
    std::string want;
  };
  const Case cases[] = {
      {[](page_figure& f) { f.line(0, 5900, 3900, -5, 1, 2); }, "L    0 5900 3900   -5 1 2\n"},
      {[](page_figure& f) { f.rect(0, 5900, 3900, 0, 0, 3); }, "Q    0 5900 3900    0 0 3\n"},
      {[](page_figure& f) { f.text(225, 5800, 150, 150, 90, 3, "図"); },
       "K  225 5800  150  150   90 3\n図\n"},
      {[](page_figure& f) { f.text(100, 225, 150, 150, 0, 3, "図", Operand::bare); },
       "K  100  225  150  150 0 3\n図\n"},
      {[](page_figure& f) { f.arrow(10, 20, 300, 20, 30, 20, 2); },
       "Y   10   20  300   20 30 20 2\n"},
      {[](page_figure& f) { f.arrow(10, 20, 300, 20, 30, 20, 1, Operand::padded); },
       "Y   10   20  300   20   30   20 1\n"},
      {[](page_figure& f) { f.arc(810, 600, 1110, 750, 810, 900, 3); },
       "P  810  600 1110  750  810  900 3\n"},
      {[](page_figure& f) { f.comment("   ﾓｰﾒﾝﾄ Ｍ"); }, "#   ﾓｰﾒﾝﾄ Ｍ\n"},
  };
  for (const Case& t : cases) EXPECT_EQ(drawn(upright_state(), t.draw), t.want);
}

TEST(PageFigure, LinesEndInCrLfOnDisk) {
  TempJobDir dir;
  page_figure fig;
  fig.create("T.PZK");
  fig.write("T.PZK  図\n46 65\n");
  fig.line(1, 2, 3, 4, 0, 2);
  fig.close();
  EXPECT_EQ(read_bytes("T.PZK"), "T.PZK  図\r\n46 65\r\nL    1    2    3    4 0 2\r\n");
}

// Inside a figure of 10 page lines (0..4200 × 0..1000): a line is cut at the frame, one wholly
// outside is not drawn, one inside stays as it is.
TEST(PageFigure, LinesAreClippedAtTheFrame) {
  const std::string text = drawn(figure_state{}, [](page_figure& f) {
    f.size_line(10, Operand::bare);
    f.line(3200, 500, 5200, 1500, 0, 2);  // leaves at x = 4200, y = 500 + 1000 / 2
    f.line(100, 1200, 300, 1300, 0, 2);
    f.line(100, 100, 300, 300, 1, 2);
    f.arrow(4000, 900, 4000, 1100, 30, 20, 1);
  });
  EXPECT_EQ(text,
            "46 10\n"
            "L 3200  500 4200 1000 0 2\n"
            "L  100  100  300  300 1 2\n"
            "Y 4000  900 4000 1000 30 20 1\n");
}

// A text cell over an earlier one moves by the least offset that clears every earlier cell, along
// its reading line before across it (a unit across weighs two along; 30 to the right would leave it
// on the line of "12" with no gap: it would read "123"), a text past the frame moves inside, and a
// text that meets nothing stays.
TEST(PageFigure, TextsKeepClearOfEachOtherAndInsideTheFrame) {
  const std::string text = drawn(figure_state{}, [](page_figure& f) {
    f.size_line(10, Operand::bare);
    f.text(100, 500, 60, 60, 0, 2, "12");
    f.text(130, 520, 60, 60, 0, 2, "3");    // over it by 30 × 40: 60 aside, not 40 down
    f.text(100, 500, 60, 60, 0, 2, "12");   // on it: 90 to the left, not a cell up
    f.text(4150, 500, 60, 60, 0, 2, "45");  // 60 wide from 4150: 10 past the right side
    f.text(100, 800, 60, 60, 0, 2, "6");
    f.text(1000, 500, 60, 60, 90, 2, "-0.000");  // upright: from y 500 up by 6 × 30
    f.text(980, 400, 60, 60, 0, 2, "7");         // inside the upright text's cell 940..1000
  });
  EXPECT_EQ(text,
            "46 10\n"
            "K  100  500   60   60    0 2\n12\n"
            "K  190  520   60   60    0 2\n3\n"
            "K   10  500   60   60    0 2\n12\n"
            "K 4140  500   60   60    0 2\n45\n"
            "K  100  800   60   60    0 2\n6\n"
            "K 1000  500   60   60   90 2\n 0.000\n"
            "K 1000  400   60   60    0 2\n7\n");
}

TEST(FigTitleBox, HorizontalAndVerticalCaption) {
  figure_state s;
  s.frame_x1 = 0;
  s.frame_y1 = 5900;
  s.frame_x2 = 3900;
  s.frame_y2 = 0;
  s.caption_x = 300;
  s.caption_y = 250;
  EXPECT_EQ(drawn(s, [](page_figure& f) { fig_title_box(f, "（図）", 1); }),
            "Q    0 5900 3900    0 0 3\n"
            "L  300 5900  300    0 0 3\n"
            "K  225 5800  150  150 90 3\n（図）\n");
  EXPECT_EQ(drawn(s, [](page_figure& f) { fig_title_box(f, "（図）", 0); }),
            "Q    0 5900 3900    0 0 3\n"
            "L    0  250 3900  250 0 3\n"
            "K  100  175  150  150 0 3\n（図）\n");
}

}  // namespace

// A line through a text's middle band (the cell less an eighth of its height above and below),
// drawn before or after it, moves the text by the least offset that clears it; a line along its
// underline or through its blanks leaves it where it was placed.
TEST(PageFigure, TextsMoveOffTheLinesThroughThem) {
  const std::string text = drawn(figure_state{}, [](page_figure& f) {
    f.size_line(10, Operand::bare);
    f.text(100, 500, 60, 60, 0, 2, "10");  // band 447.5..492.5
    f.line(0, 480, 1000, 480, 0, 2);       // 13 up puts the band's foot on it
    f.text(400, 700, 60, 60, 0, 2, "20");
    f.line(0, 700, 1000, 700, 0, 2);  // its underline
    f.line(2030, 100, 2030, 900, 0, 2);
    f.text(2000, 800, 60, 60, 0, 2, "30");  // 30 left or right clears the axis: left first
    f.line(3030, 100, 3030, 900, 0, 2);
    f.text(3000, 800, 60, 60, 0, 2, " 4");  // the axis through its leading blank
  });
  EXPECT_EQ(text,
            "46 10\n"
            "K  100  487   60   60    0 2\n10\n"
            "L    0  480 1000  480 0 2\n"
            "K  400  700   60   60    0 2\n20\n"
            "L    0  700 1000  700 0 2\n"
            "L 2030  100 2030  900 0 2\n"
            "K 1970  800   60   60    0 2\n30\n"
            "L 3030  100 3030  900 0 2\n"
            "K 3000  800   60   60    0 2\n 4\n");
}

// A label moves as one with its underline; the end of its leader at the anchor stays.
TEST(PageFigure, ALabelMovesWithItsOwnLines) {
  const std::string text = drawn(figure_state{}, [](page_figure& f) {
    f.size_line(10, Operand::bare);
    f.line(0, 470, 1000, 470, 0, 2);
    f.begin_label({100, 600});
    f.text(300, 485, 60, 60, 0, 2, "v");  // band 432.5..477.5: 8 up clears the line
    f.line(300, 500, 400, 500, 0, 2);
    f.line(100, 600, 300, 500, 0, 2);
    f.end_label();
  });
  EXPECT_EQ(text,
            "46 10\n"
            "L    0  470 1000  470 0 2\n"
            "K  300  477   60   60    0 2\nv\n"
            "L  300  492  400  492 0 2\n"
            "L  100  600  300  492 0 2\n");
}

// A label's leader keeps its end at the anchor as the label moves: it is the leader so drawn that
// keeps clear of the texts placed before it, not the leader moved whole.
TEST(PageFigure, AMovedLabelsLeaderKeepsClearOfEarlierTexts) {
  const std::string text = drawn(figure_state{}, [](page_figure& f) {
    f.size_line(30, Operand::bare);
    f.text(1020, 1995, 20, 20, 0, 2, "abcd");  // band 1977.5..1992.5 over x 1020..1060
    f.line(0, 1970, 3000, 1970, 0, 2);         // through the label's text: 23 up or down clears it
    f.begin_label({1000, 2000});
    f.text(1100, 2000, 60, 60, 0, 2, "AB");
    f.line(1000, 2000, 1100, 2000, 0, 2);  // 23 up, it would run from 2000 to 1977 through "abcd"
    f.end_label();
  });
  const page_box band = middle_band(text_cell_of(1020, 1995, 20, 20, 0, "abcd"));
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    fig_segment s;
    if (std::sscanf(line.c_str(), "L %lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2) == 4) {
      EXPECT_FALSE(crosses(s, band)) << line << "\n" << text;
    }
  }
  EXPECT_NE(text.find("K 1020 1995   20   20    0 2\nabcd\n"), std::string::npos) << text;
}

// A level's value moves only where it stays nearer its level than the next. "1.5" on its level
// (y 500) lies under a row of "#" across the frame: along its reading line nothing is clear, and a
// leader up through the row would cross it. Hanging from its level line (box 500..560) it is 0 from
// its level and 60 from a level at 620: it moves there. With the next level at 560 the box touches
// both, and it would read as either's: it keeps the place it was drawn at.
TEST(PageFigure, AValueNeverMovesToTheNextLevel) {
  for (const int next : {620, 560}) {
    const std::string text = drawn(figure_state{}, [&](page_figure& f) {
      f.size_line(10, Operand::bare);
      f.text(0, 500, 60, 60, 0, 2, std::string(140, '#'));
      f.mark(anchor_level({0, 500}, {1000, 500}));
      f.text(100, 500, 60, 60, 0, 2, "1.5");
      f.mark(anchor_level({0, 1.0 * next}, {1000, 1.0 * next}));
      f.text(2000, next, 60, 60, 0, 2, "2.5");
    });
    const std::string at = next == 620 ? "K  100  560" : "K  100  500";
    EXPECT_NE(text.find(at + "   60   60    0 2\n1.5\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("L "), std::string::npos) << text;
  }
}

// A curve's maximum keeps its underline level under its text when the label moves (here 31 up,
// clear of a line through its band 1435.5..1480.5; 15 down its leader would run beside that line),
// not stretched from the maximum into a slant, and a leader from the maximum ties it to its point.
TEST(PageFigure, AnUnderlineStaysLevelUnderItsMovedText) {
  const std::string text = drawn(figure_state{}, [](page_figure& f) {
    f.size_line(30, Operand::bare);
    f.line(0, 1450, 4200, 1450, 0, 2);
    f.begin_label({1000, 1500});
    f.underline(1000, 1500, 1600, 1500, 2);
    f.text(1060, 1488, 60, 60, 0, 2, "Max=1.000");
    f.end_label();
  });
  EXPECT_NE(text.find("L 1000 1469 1600 1469 0 2\nK 1060 1457   60   60    0 2\nMax=1.000\n"
                      "L 1000 1500 1052 1465 0 2\n"),
            std::string::npos)
      << text;
}

// A text moved within its neighbourhood needs no leader, and a move along its reading line goes
// before one as far across it: "3" on "12" in a strip between two lines (x 30 and 400) moves 60 to
// the left, half a character before "12", and stays in the strip; not a line up.
TEST(PageFigure, ANearMoveKeepsAlongTheReadingLineAndHasNoLeader) {
  const std::string text = drawn(figure_state{}, [](page_figure& f) {
    f.size_line(10, Operand::bare);
    f.line(30, 0, 30, 1000, 0, 2);
    f.line(400, 0, 400, 1000, 0, 2);
    f.text(100, 500, 60, 60, 0, 2, "12");
    f.text(100, 500, 60, 60, 0, 2, "3");
  });
  EXPECT_EQ(text,
            "46 10\n"
            "L   30    0   30 1000 0 2\n"
            "L  400    0  400 1000 0 2\n"
            "K  100  500   60   60    0 2\n12\n"
            "K   40  500   60   60    0 2\n3\n");
}

// A leader along (0, 0)-(100, 0) with a gap of 60. The other line counts along the whole part of
// it that keeps nearer than the gap: a long line at 4.4° whose ends lie 80 off passes through the
// leader's whole length within 10 of it; worked out by hand for each case.
TEST(FigureLeaders, RunsAlongsideWhereTheLineKeepsNearWhateverItsEnds) {
  const fig_segment leader{0.0, 0.0, 100.0, 0.0};
  const struct {
    fig_segment other;
    bool alongside;
  } cases[] = {
      {{-1000.0, 80.0, 1100.0, -80.0}, true},  // ends far off, near all along the leader
      {{0.0, 59.0, 100.0, 59.0}, true},        // parallel, just within the gap
      {{0.0, 60.0, 100.0, 60.0}, false},       // parallel at the gap
      {{80.0, 10.0, 200.0, 10.0}, false},      // near for 20 of the leader, under half the gap
      {{60.0, 10.0, 200.0, 10.0}, true},       // near for 40
      {{0.0, 10.0, 100.0, 40.0}, false},       // 16.7°, across rather than along
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runs_alongside(leader, c.other, 60.0), c.alongside)
        << c.other.x1 << " " << c.other.y1 << " " << c.other.x2 << " " << c.other.y2;
  }
}
