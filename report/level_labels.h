// Labels at the levels of a diagram whose levels run down its drawing y (the earth-pressure and
// load diagrams): the values at each boundary and the column of levels. A label stands at its own
// level, never pushed onto the next one: each of its texts stays nearer its level than any other
// level the figure labels, and the labels of one series keep clear of each other. Where a level
// lies too near the next for that, the label stands on an underline of its own off the level, in
// the order of the levels, a tick from its level leading to it; or, where that finds no room, the
// text straddles the level, led to by a tick on it. No text hangs under its level's tick.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "figure.h"

// One label, in drawing coordinates: `text1`, with `text2` under it where the value jumps at the
// level (else text2 == text1); `joined` holds both values in one text, for a level too crowded to
// take them one above the other ("" where there is none; without blanks at its ends, which the
// leader leaves).
struct level_label {
  std::string text1;
  std::string text2;
  std::string joined;
  fig_point anchor;  // the point the label marks; its y is the level
  double x = 0.0;    // where the label starts (its left end), as the figure places it
  int side = 0;      // 0 right of the anchor, 1 left of it
};

// What the labels of one figure share: every level it labels (drawing y), the lines that no text
// may cross and the texts drawn before them (drawing coordinates).
struct level_label_room {
  std::vector<double> levels;
  std::vector<std::array<double, 4>> lines;
  std::vector<page_box> boxes;                   // texts drawn before the labels
  std::vector<std::array<double, 4>> stretches;  // taken by another series' leaders
};

// The stretch of each level between the label's anchor and its start, which its leader takes: the
// texts of another series beside these keep off it (`stretches`).
void add_leader_stretches(level_label_room& room, const std::vector<level_label>& labels,
                          double text_h);

// One series of labels (one side's values, or the level column), each kept between x_lo and x_hi
// along its level.
void fig_level_label_series(page_figure& fig, const level_label_room& room,
                            const std::vector<level_label>& labels, double x_lo, double x_hi);
// Whether the same series finds a place for every label, none clashing with another.
bool level_label_series_clear(const page_figure& fig, const level_label_room& room,
                              const std::vector<level_label>& labels, double x_lo, double x_hi);
// The boxes of the texts the same series would draw.
std::vector<page_box> level_label_series_boxes(const page_figure& fig, const level_label_room& room,
                                               const std::vector<level_label>& labels, double x_lo,
                                               double x_hi);
// The leaders and underlines that the same series would draw in the same room: a series drawn
// before it, which shares its room, keeps off them.
std::vector<std::array<double, 4>> level_label_series_lines(const page_figure& fig,
                                                            const level_label_room& room,
                                                            const std::vector<level_label>& labels,
                                                            double x_lo, double x_hi);
