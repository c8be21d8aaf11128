// The texts of a figure as the checker reads them: where a K command prints, in page figure units.
#pragma once

#include <string>

#include "figure_check_geometry.h"

// "K x y w h a" and its text: (x, y) the lower-left corner of its first character, the text
// running at a degrees counterclockwise on the page (y down), bytes × w/2 long and h high.
struct TextCell {
  int x, y, w, h, angle;
  std::string text;
};

// Printed width of a text in half-width characters.
int printed_bytes(const std::string& text);
Box cell_box(const TextCell& c);

// The printed part of a text: its box without the blanks at either end (they print nothing).
struct Ink {
  bool any = false;
  Box box{};
  int axis = 2;     // reading along x (0), along y (1), slanted (2)
  double from = 0;  // along the reading direction from (x, y), where the printed part starts
  double to = 0;    // and ends
};
Ink ink_of(const TextCell& c);

// A point in the text's own frame: along its reading direction from (x, y), and up across it from
// its baseline.
Pt in_text_frame(const TextCell& c, Pt p);

// Two texts that read as one: on a shared reading line with less than half a character between.
bool read_as_one(const Ink& a, int wa, const Ink& b, int wb);
// The middle band of a text's printed part: an eighth of the cell height off either edge across it.
Box band_of(const Ink& ink, int h);

// A text of the figure, with the command that drew it for the findings.
struct PrintedText {
  TextCell cell;
  Ink ink;
  std::string where;
};
