#include "figure_check_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The nearest point of a box to p.
Pt nearest(const Box& b, Pt p) {
  return {std::clamp(p.x, b.x_lo, b.x_hi), std::clamp(p.y, b.y_lo, b.y_hi)};
}

}  // namespace

void check_point_labels(const std::vector<PrintedText>& texts, const std::vector<Stroke>& strokes,
                        const Recorded& r, const std::vector<std::optional<std::size_t>>& drawn,
                        FigureCounts& counts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<Anchor>& a = r.texts[i];
    const PrintedText& t = texts[i];
    if (!a || a->kind != "point" || !t.ink.any) continue;
    const Pt p = a->at[0];
    std::set<std::size_t> own;
    std::vector<Seg> lines;
    std::optional<Pt> far;  // the end of its leader farthest from the point
    for (std::size_t l = 0; l < r.lines.size(); ++l) {
      const LabelLine& line = r.lines[l];
      if (line.text != i) continue;
      lines.push_back(line.s);
      if (drawn[l]) own.insert(*drawn[l]);
      if (line.underline) continue;
      for (const Pt e : {Pt{line.s[0], line.s[1]}, Pt{line.s[2], line.s[3]}}) {
        if (!far || std::hypot(e.x - p.x, e.y - p.y) > std::hypot(far->x - p.x, far->y - p.y))
          far = e;
      }
    }
    if (lines.empty()) continue;
    ++counts.point_labels;
    // A line of the label passes the point, or its text stands right at it.
    const bool tied = distance(t.ink.box, p) <= t.cell.h / 8.0 ||
                      std::any_of(lines.begin(), lines.end(), [&](const Seg& s) {
                        return distance(Box{p.x, p.y, p.x, p.y}, s) <= 1.5;
                      });
    if (!tied) {
      ++counts.labels_astray;
      ADD_FAILURE() << t.where << " \"" << t.cell.text << "\" stands off its point (" << p.x << ", "
                    << p.y << "): no line of its label reaches it";
      continue;
    }
    // Clear of every other line: none runs into its text (a curve drawn thick reads as touching it
    // from an eighth of a text height off), and none is met by an end of its underline or leader
    // away from the point, which would tie the label to that line. Near the point the line met is
    // the point's curve.
    const double clearance = t.cell.h / 8.0;
    const auto near_point = [&](Pt e) {
      return std::hypot(e.x - p.x, e.y - p.y) <= t.cell.h / 4.0;
    };
    std::vector<Pt> ends;
    for (const Seg& l : lines) {
      for (const Pt e : {Pt{l[0], l[1]}, Pt{l[2], l[3]}}) {
        if (!near_point(e)) ends.push_back(e);
      }
    }
    bool touched = false;
    for (std::size_t j = 0; j < strokes.size() && !touched; ++j) {
      const Seg& s = strokes[j].s;
      if (own.contains(j) || distance(Box{p.x, p.y, p.x, p.y}, s) <= t.cell.h / 4.0) continue;
      const bool at_text = distance(t.ink.box, s) < clearance;
      const bool at_line = std::any_of(ends.begin(), ends.end(), [&](Pt e) {
        return distance(Box{e.x, e.y, e.x, e.y}, s) < clearance / 2.0;
      });
      if (!at_text && !at_line) continue;
      touched = true;
      ++counts.labels_astray;
      ADD_FAILURE() << t.where << " \"" << t.cell.text << "\" touched by " << strokes[j].where
                    << (at_text ? " at its text" : " at an end of its line");
    }
    if (touched) continue;
    // From the point a curve through it, drawn in short segments, may start a hair aside: what
    // the sight line meets within a quarter of a text height of it is the point's own curve.
    const Pt from = far.value_or(p);
    const Pt to = nearest(t.ink.box, from);
    const Seg sight{from.x, from.y, to.x, to.y};
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    for (std::size_t j = 0; j < strokes.size(); ++j) {
      if (own.contains(j)) continue;
      const std::optional<double> at = meeting(sight, strokes[j].s);
      if (!at || *at <= t.cell.h / 4.0 || *at >= len - 1) continue;
      ++counts.labels_astray;
      ADD_FAILURE() << t.where << " \"" << t.cell.text << "\" stands across " << strokes[j].where
                    << " from its point (" << p.x << ", " << p.y << ")";
      break;
    }
  }
}
