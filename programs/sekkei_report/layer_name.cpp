#include "layer_name.h"

#include <algorithm>
#include <cmath>

#include "sjoken_plan.h"

namespace {

constexpr double kSecondBelow = 105.0;  // the second text's line under the first's (17.5 + 87.5)
constexpr double kStepAcross = 35.0;    // one printed character
constexpr double kStepDown = 10.0;

bool inside(const std::vector<fig_point>& polygon, fig_point p) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const fig_point a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

fig_point centre(const page_box& b) {
  return {(b.x_lo + b.x_hi) / 2, (b.y_lo + b.y_hi) / 2};
}

text_cell cell(fig_point at, const std::string& text) {
  return text_cell_of(fig_int(at.x), fig_int(at.y), kSjokenTextW, kSjokenTextH, 0, text);
}

// Both texts inside the figure's area and in their layer as drawn, clear of every line and text.
bool clear(const LayerName& name, const text_cell& a, const text_cell& b,
           const std::vector<fig_segment>& lines, const std::vector<text_cell>& texts,
           const page_box& area) {
  for (const text_cell* c : {&a, &b}) {
    if (!inside_frame(c->ink, area)) return false;
    const fig_point m = centre(c->ink);
    if (m.y <= name.top || m.y >= name.bottom || !inside(name.region.at, m)) return false;
    const auto [lo, hi] = name.across(m.y);
    if (c->ink.x_lo < lo || c->ink.x_hi > hi) return false;
    const page_box band = middle_band(*c);
    for (const fig_segment& s : lines)
      if (crosses(s, band)) return false;
    for (const text_cell& t : texts)
      if (run_together(*c, t)) return false;
  }
  return true;
}

}  // namespace

std::pair<fig_point, fig_point> place_layer_name(const LayerName& name,
                                                 const std::vector<fig_segment>& lines,
                                                 const std::vector<text_cell>& texts,
                                                 const page_box& area) {
  const fig_point spec_second{name.at.x, name.at.y + kSecondBelow};
  if (clear(name, cell(name.at, name.first), cell(spec_second, name.second), lines, texts, area))
    return {name.at, spec_second};
  const double first_w = cell(name.at, name.first).ink.x_hi - name.at.x;
  const double gap = 2 * kStepAcross;
  // The texts one above the other, as the Part has them, then side by side on one line through
  // the layer's middle.
  struct Form {
    fig_point second;  // the second text from the first
    fig_point spec;    // the first text where the form starts
  };
  const double middle = (name.top + name.bottom) / 2 + kSjokenTextH / 2.0;
  const Form forms[] = {{{0.0, kSecondBelow}, name.at},
                        {{first_w + gap, 0.0}, {name.at.x - (first_w + gap) / 2, middle}}};
  for (const Form& f : forms) {
    std::vector<fig_point> candidates;
    for (double y = name.top; y <= name.bottom + kSjokenTextH; y += kStepDown)
      for (double x = area.x_lo; x <= area.x_hi; x += kStepAcross) candidates.push_back({x, y});
    const auto far = [&](fig_point p) { return std::hypot(p.x - f.spec.x, p.y - f.spec.y); };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](fig_point p, fig_point q) { return far(p) < far(q); });
    for (fig_point p : candidates) {
      const fig_point second{p.x + f.second.x, p.y + f.second.y};
      if (clear(name, cell(p, name.first), cell(second, name.second), lines, texts, area))
        return {p, second};
    }
  }
  return {name.at, spec_second};
}
