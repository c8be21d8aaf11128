// The study-condition figure of a case, KU_ZIT<c>.PZK: the outline, the soil levels and the
// collapse line with its angles, the piles with their protrusion and connection, and the
// dimension chain of the pile row.
#pragma once

#include <vector>

#include "report/figure.h"
#include "report_state.h"

// The radius of the angle arc about (x, y): 90, or where that would run through one of `texts`
// (or within 5 of it), the largest of 80, 70, … 30 that keeps clear of them all (90 where none
// does).
int angle_arc_radius(int x, int y, double zeta_deg, const std::vector<page_box>& texts);
// "P": the arc of radius r about (x, y) from the horizontal to the angle ζ.
void draw_angle_arc(page_figure& fig, int x, int y, double zeta_deg, int r);
// That arc as the texts keep off it.
std::vector<fig_segment> angle_arc_chords(int x, int y, double zeta_deg, int r);
// Where the angle's text stands: its cell's lower-left corner.
struct angle_place {
  int x = 0;
  int base = 0;
};
text_cell angle_text_cell(double zeta_deg, const angle_place& p);
// The angle's text of the collapse line's point (x, y) on its level: right of the arc, over the
// level (under it where another level lies nearer the text's middle over it), or the nearest place
// along the level either side of the point, over or under it, that keeps clear of `lines` and
// `texts` and nearer its level than any other of `levels`; else straddling its level (its level's
// lines broken for it); where none does, the first.
angle_place place_angle_text(int x, int y, double zeta_deg, const std::vector<fig_segment>& lines,
                             const std::vector<text_cell>& texts, const std::vector<int>& levels);
// The angle's text where it was placed, led from the middle of the arc of radius r.
void draw_angle_text(page_figure& fig, int x, int y, double zeta_deg, int r, const angle_place& p);

// What a dimension chain's texts keep clear of: the extension lines through the tiers above it,
// and the spans other texts label above it, which a text over the chain stays farther from.
struct chain_room {
  std::vector<int> uprights;
  std::vector<fig_segment> spans;
};

// A length of the chain where it stands: its cell's lower-left corner, and the span it labels
// (`marked` where it spans something).
struct chain_text {
  int x = 0;
  int base = 0;
  std::string text;
  fig_anchor span;
  bool marked = true;
};

// The texts of a horizontal dimension chain at `y`: each length over its span (starting at
// `start_x`, `k` figure units per metre), centred or slid along it clear of the extension lines,
// in the lowest of three tiers 75 units apart where it clears the texts before it by half a
// character and stands nearer the chain than the room's spans. A span too short for its text (or
// whose tiers are taken) has it beside the chain's end where it ends the chain, else in the row
// just under the chain, its middle over its span.
std::vector<chain_text> plan_dimension_texts(const std::vector<double>& lengths, int start_x, int y,
                                             double k, const chain_room& room);
page_box chain_text_box(const chain_text& t);
void draw_dimension_texts(page_figure& fig, const std::vector<chain_text>& texts);

void write_condition_figure(const KuihanReport& state, const SikEccentricity& e, int c);
