// The rule every figure a program draws keeps: each text cell lies inside the figure's frame and
// clear of every other text cell, each line, arrow and arc inside the frame. One checker for the
// example and every test job.
#pragma once

struct FigureCounts {
  int figures = 0;  // figures a program drew
  int texts = 0;    // text cells checked
  int strokes = 0;  // lines, rectangles, arrows and arcs checked
};

// Checks every figure of the current directory that a program drew (not the catalogue's fixed
// figures, nor those from outside it) with test expectations that name file and command; returns
// what it read, so that a caller can see the check was not empty.
FigureCounts check_figures();
