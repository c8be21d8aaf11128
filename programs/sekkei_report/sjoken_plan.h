// The design-conditions figure held as a plan: its drawing steps in the order they are written,
// with every line, text and anchor they draw, so that the texts are placed once the figure is
// whole: the levels' and the surcharge's texts first, then the layers' names, each clear of every
// line and of the texts placed before it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/figure.h"
#include "report/text_placement.h"

inline constexpr int kSjokenTextW = 70;
inline constexpr int kSjokenTextH = 75;

text_cell sjoken_cell(fig_point at, const std::string& text);
// Whether a text stands as near another anchor of its own's kind as its own, or nearer (with a
// unit to spare for the check's rounding).
bool nearer_another(const fig_anchor& own, const text_cell& c,
                    const std::vector<fig_anchor>& anchors);

class SjokenPlan {
 public:
  // A layer's names: placed from what the figure holds once its other texts are placed; returns
  // the lower-left corners of its two texts.
  using NamePlacer = std::function<std::pair<fig_point, fig_point>(const SjokenPlan&)>;

  void line(const fig_point& a, const fig_point& b, int type = 0, int pen = 2);
  void arrow(const fig_point& a, const fig_point& b);
  // An extent the texts keep clear of (a symbol's), as the four sides of its box.
  void keep_clear(const page_box& b);
  // A text that labels `what`, at its own place: it stays there when nothing is in the way,
  // else it takes the nearest clear place along its line or just under it.
  void text(double x, double y, const std::string& t, const fig_anchor& what);
  // A layer's two texts, labelling `region`.
  void name(const std::string& first, const std::string& second, const fig_anchor& region,
            NamePlacer place);
  // Anything else drawn as it stands (the symbols).
  void step(std::function<void(page_figure&)> draw) { steps_.push_back(std::move(draw)); }

  // Places the texts, then draws everything in the order planned.
  void draw(page_figure& fig);

  const std::vector<fig_segment>& lines() const { return lines_; }
  // The texts placed so far.
  const std::vector<text_cell>& placed() const { return placed_; }
  // What every text labels.
  const std::vector<fig_anchor>& anchors() const { return anchors_; }

 private:
  struct Text {
    fig_point at;
    std::string text;
    fig_anchor what;
  };
  struct Name {
    std::size_t first;  // its texts' index; the second follows
    NamePlacer place;
  };
  void add_anchor(const fig_anchor& what);
  fig_point clear_place(const Text& t) const;

  std::vector<std::function<void(page_figure&)>> steps_;
  std::vector<fig_segment> lines_;
  std::vector<fig_anchor> anchors_;
  std::vector<Text> texts_;
  std::vector<Name> names_;
  std::vector<text_cell> placed_;
};
