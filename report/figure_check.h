// The rule every figure a program draws keeps: each text cell lies inside the figure's frame and
// clear of every other text cell, at least half a character from any text on its reading line,
// with no line, rectangle side or arrow through the middle band of its printed characters; each
// line, arrow and arc inside the frame. One checker for the
// example and every test job.
#pragma once

struct FigureCounts {
  int figures = 0;       // figures a program drew
  int texts = 0;         // text cells checked
  int strokes = 0;       // lines, rectangles, arrows and arcs checked
  int run_together = 0;  // pairs of texts that read as one (each also a test failure)
  int struck = 0;        // texts with a line through their middle band (each also a failure)
};

// Checks every figure of the current directory that a program drew (not the catalogue's fixed
// figures, nor those from outside it) with test expectations that name file and command; returns
// what it read, so that a caller can see the check was not empty.
FigureCounts check_figures();
