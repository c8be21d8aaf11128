// Where a figure's texts go. A text stays where it was placed unless it leaves the frame, lies over
// an earlier text, reads as one with an earlier text on the same reading line (less than half a
// character between them) or has a drawn line through its middle band; then it moves by the least
// whole offset that clears all of these and keeps it with what it labels: nearer its own anchor
// than any other of its kind, along its reading line or across it by a quarter line, farther only
// with a short leader back to its anchor that crosses nothing and runs beside no line. Where no
// such place lies near, it stays.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "figure_anchor.h"
#include "figure_units.h"

// A text as the page shows it: its cells, and the part its printed characters cover (blanks at
// either end print nothing).
struct text_cell {
  page_box cell;
  bool inked = false;
  page_box ink;
  int axis = 2;       // reading along x (0), along y (1), or slanted (2)
  double pad = 0.0;   // half a character: the least gap to a text on the same reading line
  double band = 0.0;  // the middle band leaves this much of the ink free on either side
};

// Cosine and sine of an angle in degrees, exact for quarter turns.
std::pair<double, double> cos_sin(double deg);

// Where a text cell lies on the page: along the text its printed bytes times half the cell width
// (the superscript and subscript marks print nothing), across it the cell height; a slanted text
// by the box around it.
page_box text_extent(int x, int y, int w, int h, int angle, const std::string& text);

text_cell text_cell_of(int x, int y, int w, int h, int angle, const std::string& text);
// A box or text moved by (dx, dy).
page_box shifted(const page_box& b, double dx, double dy);
text_cell shifted(const text_cell& t, double dx, double dy);
// The middle band of the printed characters, which no line may cross.
page_box middle_band(const text_cell& t);

struct fig_segment {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
};

// Where a text or label goes: its offset, and the leader to draw from the point it was placed at
// when the offset takes it beyond its neighbourhood.
struct text_move {
  fig_ipoint offset;
  std::optional<fig_segment> leader;
};

// The leader from `from` to the printed characters of `texts`, ending a little short of them.
fig_segment leader_to(const std::vector<text_cell>& texts, fig_point from);

// A box within the frame (to a hair).
bool inside_frame(const page_box& box, const page_box& frame);

// A line that meets a leader farther than a unit from the leader's ends: a curve drawn in short
// segments runs through it where one of them ends on it.
bool runs_through(const fig_segment& leader, const fig_segment& m);
// A line nearly parallel to a leader (within 10°) that keeps nearer than `gap` to it for more than
// half `gap` of the leader's length.
bool runs_alongside(const fig_segment& leader, const fig_segment& m, double gap);
// A segment through the inside of the box (touching its edge is not).
bool crosses(const fig_segment& s, const page_box& box);
// Two texts on one reading line nearer than half a character, or overlapping.
bool run_together(const text_cell& a, const text_cell& b);

// The texts placed so far in one figure and its lines.
class text_placement {
 public:
  // A line of the figure; `group` the label it belongs to (-1 for none), whose moves leave an end
  // at `anchor` where it is. Returns its index.
  std::size_t add_line(const fig_segment& s, int group,
                       const std::optional<fig_point>& anchor = std::nullopt);
  // The line where its label has moved it.
  void move_line(std::size_t index, const fig_segment& s);
  // Every anchor of the figure, before its texts are placed: a text stays nearer its own anchor
  // than any of these of its kind.
  void add_anchor(const fig_anchor& a);
  // The least whole page offset that moves every text of label `group` (its texts moving together
  // with its lines) inside the frame, clear of every text placed so far and of every other line,
  // its lines clear of the texts placed so far, while it stays with its anchor `what`: nearer it
  // than any other anchor of its kind, and across its reading line no more than a quarter line
  // unless a leader draws it back. A leader (the label's own, stretched, or one added from `from`)
  // stays short and crosses no line, leader or text, nor runs alongside one nearer than a line. A
  // label drawn on an underline from its point leaves the point only with a leader from it.
  // (0, 0) where the texts are clear already, or where no such place lies near: the place drawn.
  text_move clearing_offset(const std::vector<text_cell>& texts, int group,
                            const std::optional<page_box>& frame, fig_point from,
                            const fig_anchor& what) const;
  void add(const text_cell& t);

  // The squares each way that the texts and lines are kept by.
  static constexpr std::size_t kSquares = 48;

 private:
  struct line {
    fig_segment s;
    int group;
    bool first_stays;   // its first end lies at the label's anchor
    bool second_stays;  // likewise its second end
  };
  std::vector<text_cell> placed_;
  std::array<std::vector<fig_anchor>, 5> anchors_;  // by kind
  std::vector<line> lines_;
  // Indices by square of the page. Each square's are chained through one store: a figure adds
  // thousands, and a list of its own for each square cost more than placing the texts.
  struct by_square {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> first = std::vector<std::size_t>(kSquares * kSquares, kNone);
    std::vector<std::pair<std::size_t, std::size_t>> entries;  // an index, the square's next entry
    void add(std::size_t square, std::size_t index) {
      entries.push_back({index, first[square]});
      first[square] = entries.size() - 1;
    }
    // The square's indices, in no particular order.
    void append(std::size_t square, std::vector<std::size_t>& out) const {
      for (std::size_t e = first[square]; e != kNone; e = entries[e].second)
        out.push_back(entries[e].first);
    }
  };
  // The texts and the lines by squares of the page, so that a text meets only its neighbours.
  by_square grid_;
  by_square line_grid_;
  std::unordered_map<int, std::vector<std::size_t>> group_lines_;
  std::vector<std::size_t> near(const page_box& region) const;
  // The texts' printed box stays nearer `what` than any other anchor of its kind.
  bool stays(const fig_anchor& what, const page_box& box) const;
  // A leader that crosses no text, no line (but where it ends) and runs alongside none.
  bool leader_clear(const fig_segment& s, int group, double height) const;
  std::vector<fig_segment> lines_near(const page_box& region, int group) const;
};
