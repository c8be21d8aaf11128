// The design-conditions figure held as a plan: its drawing steps in the order they are written,
// with every line and text they draw, so that a text placed late can keep clear of lines drawn
// after it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/figure.h"

inline constexpr int kSjokenTextW = 70;
inline constexpr int kSjokenTextH = 75;

struct SjokenPlan {
  std::vector<std::function<void(page_figure&)>> steps;
  std::vector<fig_segment> lines;
  std::vector<text_cell> texts;
  std::vector<fig_anchor> regions;  // every region a text labels

  void line(const fig_point& a, const fig_point& b, int type = 0, int pen = 2) {
    lines.push_back({a.x, a.y, b.x, b.y});
    steps.push_back([=](page_figure& fig) {
      fig.line(fig_int(a.x), fig_int(a.y), fig_int(b.x), fig_int(b.y), type, pen);
    });
  }
  void arrow(const fig_point& a, const fig_point& b) {
    lines.push_back({a.x, a.y, b.x, b.y});
    steps.push_back([=](page_figure& fig) {
      fig.arrow(fig_int(a.x), fig_int(a.y), fig_int(b.x), fig_int(b.y), 30, 20, 1);
    });
  }
  // A text that labels `what`.
  void text(double x, double y, const std::string& t, const fig_anchor& what) {
    texts.push_back(text_cell_of(fig_int(x), fig_int(y), kSjokenTextW, kSjokenTextH, 0, t));
    steps.push_back([=](page_figure& fig) {
      fig.mark(what);
      fig.text(fig_int(x), fig_int(y), kSjokenTextW, kSjokenTextH, 0, 2, t);
    });
  }
  // Anything else drawn as it stands (the symbols), or placed once the plan is whole.
  void step(std::function<void(page_figure&)> draw) { steps.push_back(std::move(draw)); }
  void draw(page_figure& fig) const {
    for (const auto& s : steps) s(fig);
  }
};
