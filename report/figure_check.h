// The rule every figure a program draws keeps: each text cell lies inside the figure's frame and
// clear of every other text cell, at least half a character from any text on its reading line,
// with no line, rectangle side or arrow through the middle band of its printed characters; each
// line, arrow and arc inside the frame. Where the programs record their figures' anchors
// (QW_FIGURE_ANCHORS), also: each anchored text stands nearer its own anchor than any other of its
// kind, no leader crosses or runs alongside a line, another leader or a text, and each underline
// lies along and under its text. One checker for the example and every test job.
#pragma once

struct FigureCounts {
  int figures = 0;       // figures a program drew
  int texts = 0;         // text cells checked
  int strokes = 0;       // lines, rectangles, arrows and arcs checked
  int run_together = 0;  // pairs of texts that read as one (each also a test failure)
  int struck = 0;        // texts with a line through their middle band (each also a failure)
  // From the anchors; each finding also a failure.
  int anchored = 0;              // texts that label something, checked against their anchors
  int strayed = 0;               // of them, nearer another anchor of their kind than their own
  int leaders = 0;               // leader lines checked
  int leader_crossings = 0;      // leaders across another leader, a line or a text
  int leaders_alongside = 0;     // leaders beside a line or leader, nearer than a text height
  int underlines = 0;            // underlines checked
  int misplaced_underlines = 0;  // underlines not along and under their text
  int point_labels = 0;          // labels of a point with lines of their own, checked
  int labels_astray = 0;         // of them, off their point or across a line from it
  int pile_dimensions = 0;       // lengths dimensioned on a pile, checked
  int misplaced_dimensions = 0;  // of them, nearer another pile, or below their pile's end
};

// Checks every figure of the current directory that a program drew (not the catalogue's fixed
// figures, nor those from outside it) with test expectations that name file and command; returns
// what it read, so that a caller can see the check was not empty. With QW_FIGURE_ANCHORS set, a
// figure whose anchors are missing there is a failure.
FigureCounts check_figures();
