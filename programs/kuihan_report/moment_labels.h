// Where a moment diagram's maximum labels go: each on its own curve's side of the zero axis, by
// its point, with no other curve between.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "report/figure_units.h"

// What the labels keep clear of: the curves as drawn (δ, moment with the head fixed, with the head
// pinned; each a polyline down the depth), the zero axis at axis_x, the ground line and the texts
// drawn beside them.
struct MomentDrawing {
  std::array<std::vector<fig_ipoint>, 3> curves;
  int axis_x = 0;
  int top = 0;                            // the δ axis, above which the legends and numbers stand
  std::vector<std::array<int, 4>> lines;  // the zero axis and the ground line
  std::vector<page_box> texts;
};

// A label: its text's cell from x `tx` with its foot 12 above the underline from (u1, uy) to
// (u2, uy), and, where it stands above or below its point, a leader from the point to (lx, uy) on
// the underline, or for a label below its point `to_top` of the text, a hair above it: straight,
// or with an `elbow` out level to lx and then up or down.
struct LabelPlace {
  int tx = 0;
  int uy = 0;
  int u1 = 0;
  int u2 = 0;
  int lx = 0;
  bool elbow = false;
  bool to_top = false;
};

struct MaximumLabel {
  int curve = 1;  // of MomentDrawing::curves
  fig_ipoint p;
  double m = 0.0;
  LabelPlace at;
};

// The text "Max=%+7.3f(kN･m)" of a maximum `m`.
std::string maximum_text(double m);
// The lines of a label placed at `at` for point `p`: the leader's (none, one or two) and last the
// underline.
std::vector<std::array<int, 4>> label_lines(fig_ipoint p, const LabelPlace& at);
// The text's cell of a label placed at `at`: its lower-left corner.
fig_ipoint label_cell(const LabelPlace& at);

// Places the labels one after the other, each clear of the drawing and of those before it: beside
// its point toward the axis (slid back along its underline to keep off the axis), else on the
// point's outer side, else the nearest place above or below with a leader that crosses nothing.
// Where no place is clear, the first beside its point stays: toward the axis where its text keeps
// off the axis, else on the outer side, so that it never stands across the axis.
void place_maximum_labels(std::array<MaximumLabel, 2>& labels, const MomentDrawing& d);
