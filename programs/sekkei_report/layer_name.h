// Where a soil layer's two texts (its unit weights, then φ or the cohesion) stand in the design-
// conditions figure: at their own place when nothing is in the way; else the nearest place in the
// layer, as it is drawn at that height, that keeps clear of every line and text of the figure; in a
// layer too thin for the two lines one above the other, side by side on one line. Where no place in
// the layer is clear (a layer thinner than a text, or one the platform, its piles and the surcharge
// leave no room in), the place nearest the layer, on its side of the wall, that breaks the fewest
// of these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/figure_anchor.h"
#include "report/text_placement.h"

struct LayerName {
  std::string first;
  std::string second;
  fig_point at;  // the first text's own place; the second stands under it
  fig_anchor region;
  double top = 0.0;  // the layer's top and bottom line (figure y)
  double bottom = 0.0;
  // The layer's extent across at height y, where it is drawn (beside the platform, it begins at
  // the platform's end).
  std::function<std::pair<double, double>(double y)> across;
};

// What the texts keep clear of: the figure's lines and texts, and every anchor it labels, of which
// each text stands nearer its own layer than any other region.
struct LayerNameRoom {
  const std::vector<fig_segment>& lines;
  const std::vector<text_cell>& texts;
  const std::vector<fig_anchor>& anchors;
  page_box area;
};

// The two texts' lower-left corners.
std::pair<fig_point, fig_point> place_layer_name(const LayerName& name, const LayerNameRoom& room);
