/*
 * Builds a figure as a list of drawing closures and settles where the texts go only when draw
 * runs. Lines, arrows and kept-clear boxes also leave segments behind, and texts leave anchors,
 * and these are what the placement tests against. draw first moves the ordinary texts, then asks
 * each name's placer for two positions, and finally runs the closures in the order they were
 * added. The cells in placed_ are kept afterwards, so a plan serves one draw.
 */
#include "sjoken_plan.h"

#include <algorithm>
#include <cmath>

namespace {

// A page area no level's text leaves: under the caption's rule, within the frame; past the
// drawing's right edge where a platform reaching nearly to it leaves no room inside for the texts
// of the levels beside it.
constexpr page_box kTextArea{10.0, 300.0, 3890.0, 5890.0};
constexpr double kStep = 37.5;  // half a character
constexpr int kSteps = 24;      // the farthest a level's text moves along its line, in steps

}  // namespace

text_cell sjoken_cell(fig_point at, const std::string& text) {
  return text_cell_of(fig_int(at.x), fig_int(at.y), kSjokenTextW, kSjokenTextH, 0, text);
}

bool nearer_another(const fig_anchor& own, const text_cell& c,
                    const std::vector<fig_anchor>& anchors) {
  return std::any_of(anchors.begin(), anchors.end(), [&](const fig_anchor& a) {
    return a.k == own.k && !(a == own) && !reads_as_own(own, a, c.ink, 2.0);
  });
}

void SjokenPlan::line(const fig_point& a, const fig_point& b, int type, int pen) {
  lines_.push_back({a.x, a.y, b.x, b.y});
  steps_.push_back([=](page_figure& fig) {
    fig.line(fig_int(a.x), fig_int(a.y), fig_int(b.x), fig_int(b.y), type, pen);
  });
}

void SjokenPlan::arrow(const fig_point& a, const fig_point& b) {
  lines_.push_back({a.x, a.y, b.x, b.y});
  steps_.push_back([=](page_figure& fig) {
    fig.arrow(fig_int(a.x), fig_int(a.y), fig_int(b.x), fig_int(b.y), 30, 20, 1);
  });
}

void SjokenPlan::keep_clear(const page_box& b) {
  lines_.push_back({b.x_lo, b.y_lo, b.x_hi, b.y_lo});
  lines_.push_back({b.x_hi, b.y_lo, b.x_hi, b.y_hi});
  lines_.push_back({b.x_hi, b.y_hi, b.x_lo, b.y_hi});
  lines_.push_back({b.x_lo, b.y_hi, b.x_lo, b.y_lo});
}

void SjokenPlan::add_anchor(const fig_anchor& what) {
  // Both texts of a layer's name carry the same region, so the duplicate check keeps that anchor
  // once.
  if (std::find(anchors_.begin(), anchors_.end(), what) == anchors_.end()) anchors_.push_back(what);
}

void SjokenPlan::text(double x, double y, const std::string& t, const fig_anchor& what) {
  add_anchor(what);
  const std::size_t i = texts_.size();
  texts_.push_back({{x, y}, t, what});
  // The closure holds an index, not the text: texts_ may still grow, and draw changes the position
  // later. It also holds this, so the plan must stay at the same address until it is drawn.
  steps_.push_back([this, i](page_figure& fig) {
    const Text& placed = texts_[i];
    fig.mark(placed.what);
    fig.text(fig_int(placed.at.x), fig_int(placed.at.y), kSjokenTextW, kSjokenTextH, 0, 2,
             placed.text);
  });
}

void SjokenPlan::name(const std::string& first, const std::string& second, const fig_anchor& region,
                      NamePlacer place) {
  // The index is taken before the two text calls append, so it is the first text's and the second
  // is one after it. Their 0,0 position lasts until draw stores the placer's result.
  names_.push_back({texts_.size(), std::move(place)});
  for (const std::string& t : {first, second}) text(0.0, 0.0, t, region);
}

fig_point SjokenPlan::clear_place(const Text& t) const {
  const auto clear = [&](fig_point at) {
    const text_cell c = sjoken_cell(at, t.text);
    if (!inside_frame(c.ink, kTextArea)) return false;
    const page_box band = middle_band(c);
    for (const fig_segment& s : lines_)
      if (crosses(s, band)) return false;
    for (const text_cell& o : placed_)
      if (run_together(c, o)) return false;
    return !nearer_another(t.what, c, anchors_);
  };
  // Along its line, then under it.
  for (int i = 0; i <= kSteps; ++i) {
    // Each distance tries the text's own line before the one 75 below, and right before left. Step
    // 2, for example, tries +75 and -75 on the line, then both under it; the last step reaches 24
    // × 37.5 = 900 units.
    for (double under : {0.0, static_cast<double>(kSjokenTextH)}) {
      for (int side : {1, -1}) {
        const fig_point at{t.at.x + side * i * kStep, t.at.y + under};
        if (clear(at)) return at;
      }
    }
  }
  // With no clear place found, the text keeps its own place, and draw still records its cell for
  // later texts to avoid.
  return t.at;
}

void SjokenPlan::draw(page_figure& fig) {
  std::vector<bool> named(texts_.size(), false);
  for (const Name& n : names_) named[n.first] = named[n.first + 1] = true;
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    if (named[i]) continue;
    texts_[i].at = clear_place(texts_[i]);
    placed_.push_back(sjoken_cell(texts_[i].at, texts_[i].text));
  }
  for (const Name& n : names_) {
    // The placer reads this plan, so it sees the ordinary texts and the names placed before it; a
    // layer named earlier has first choice.
    const auto [a, b] = n.place(*this);
    texts_[n.first].at = a;
    texts_[n.first + 1].at = b;
    for (std::size_t i : {n.first, n.first + 1})
      placed_.push_back(sjoken_cell(texts_[i].at, texts_[i].text));
  }
  for (const auto& s : steps_) s(fig);
}
