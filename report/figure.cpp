/*
 * Holds a figure's drawing commands in memory and writes them when the figure is closed, so that a
 * text can give way to lines drawn after it. Strokes, texts and ready-made lines sit in separate
 * lists, and `order_` keeps the sequence in which they were drawn. A stroke or text records the
 * frame and label in force at that moment, so the frame must be set and the label begun
 * beforehand. `close` finds one offset per label or lone text, applies it to the texts and strokes
 * of that group, and writes everything. The free functions convert drawing points to page integers
 * and build titles, frames and symbols from these commands.
 */
#include "figure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <tuple>

#include "common/frame.h"
#include "common/negative_zero.h"
#include "common/readers.h"

namespace {

// Page width of a figure's area: 84 half-width columns of 50 units.
constexpr int kAreaWidth = 84 * 50;

// A number after a blank, right-aligned in `width` columns as "%*d" writes it, at `out`; returns
// the end. A figure's strokes run to thousands, and formatting them through printf cost more than
// placing the texts.
char* put_int(char* out, int v, int width = 0) {
  // The longest int, -2147483648, takes 11 characters, so the conversion always fits.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  const int n = static_cast<int>(end - digits);
  *out++ = ' ';
  // The leading blank comes on top of the width: 7 in width 4 becomes a blank and then three
  // blanks and the digit. A longer number is written whole, not cut.
  for (int i = n; i < width; ++i) *out++ = ' ';
  return std::copy(digits, end, out);
}

// A stroke's type and pen, as they follow its ends.
std::string type_and_pen(int type, int pen) {
  // Two numbers with their blanks take at most 24 characters. The string is built from the start
  // and end pointers, so no terminating zero is needed.
  char text[32];
  return {text, put_int(put_int(text, type), pen)};
}

}  // namespace

// The angle and its cosine and sine must change together: points are turned by the cosine and
// sine, while `fig_world_text` writes the angle itself.
void set_rotation(figure_state& state, double deg) {
  state.rot_deg = deg;
  std::tie(state.rot_cos, state.rot_sin) = cos_sin(deg);
}

fig_point fig_xform(double x, double y, double x0, double y0, double c, double s, double k,
                    double X0, double Y0) {
  return fig_xform_xy(x, y, x0, y0, c, s, k, k, X0, Y0);
}

fig_point fig_xform_xy(double x, double y, double x0, double y0, double c, double s, double kx,
                       double ky, double X0, double Y0) {
  const double dx = x - x0;
  const double dy = y - y0;
  // The scales act after the rotation, so they apply along the page axes. With y pointing down, a
  // positive angle turns counterclockwise as seen: at 90 degrees the offset (10, 0) becomes (0,
  // -10), which is upward.
  return {(dx * c + dy * s) * kx + X0, (dy * c - dx * s) * ky + Y0};
}

int fig_int(double value) {
  // NaN has to be caught first, because it passes both limit comparisons below and converting it
  // to int is undefined.
  if (std::isnan(value)) return 0;
  const double nearest = std::round(value);
  const double v = std::fabs(value - nearest) < 1e-7 ? nearest : std::trunc(value);
  // The limits are applied while the value is still a double, since converting one beyond int's
  // range is undefined. An infinity also ends at the limit: its difference from its own rounding
  // is NaN, so it goes through the truncation unchanged.
  if (v >= kFigureLimit) return kFigureLimit;
  if (v <= -kFigureLimit) return -kFigureLimit;
  return static_cast<int>(v);
}

fig_ipoint fig_int(const fig_point& p) {
  return {fig_int(p.x), fig_int(p.y)};
}

fig_ipoint to_page(const figure_state& state, double x, double y) {
  const fig_point p =
      fig_xform(x, y, 0.0, 0.0, state.rot_cos, state.rot_sin, 1.0, state.page_x0, state.page_y0);
  return fig_int(p);
}

void page_figure::create(const std::string& name) {
  out_.create_or_fatal(name);
  name_ = name;
}

// This line goes to the file at once while drawing commands are held, so it precedes them. With 65
// lines the frame becomes 4200 by 6500 units.
void page_figure::size_line(int lines, Operand form) {
  if (form == Operand::padded) {
    out_.printf("46  %2d\n", lines);
  } else {
    out_.printf("46 %d\n", lines);
  }
  frame_ = page_box{0.0, 0.0, kAreaWidth, lines * 100.0};
}

std::optional<std::array<int, 4>> page_figure::clipped(const std::array<int, 4>& p,
                                                       const std::optional<page_box>& frame) {
  if (!frame) return p;
  const page_box& f = *frame;
  const auto [x1, y1, x2, y2] = p;
  // Liang-Barsky: the part of the segment, as parameters t0..t1, that lies inside the frame.
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  // The entries stand for the left, right, top and bottom edges. A negative one means the segment
  // enters across that edge and can only raise t0; a positive one means it leaves and can only
  // lower t1. For (0, 0) to (200, 100) and a left edge at 100, t0 becomes -100 / -200 = 0.5 and
  // the segment starts at (100, 50).
  const double pk[] = {-dx, dx, -dy, dy};
  const double q[] = {x1 - f.x_lo, f.x_hi - x1, y1 - f.y_lo, f.y_hi - y1};
  double t0 = 0.0;
  double t1 = 1.0;
  for (int k = 0; k < 4; ++k) {
    if (pk[k] == 0.0) {
      // The segment runs parallel to this edge, and a negative distance puts it wholly outside.
      // One lying exactly on the edge has distance 0 and is kept.
      if (q[k] < 0.0) return std::nullopt;
    } else if (pk[k] < 0.0) {
      t0 = std::max(t0, q[k] / pk[k]);
    } else {
      t1 = std::min(t1, q[k] / pk[k]);
    }
  }
  if (t0 > t1) return std::nullopt;
  // An unclipped segment keeps its own integers and skips the rounding below.
  if (t0 == 0.0 && t1 == 1.0) return p;
  // Rounding could carry a cut end past an edge at a fractional position, so the result is held to
  // the whole numbers inside the frame.
  const auto at = [&](double t, int a, double d, double lo, double hi) {
    return static_cast<int>(std::clamp(std::round(a + t * d), std::ceil(lo), std::floor(hi)));
  };
  return std::array<int, 4>{at(t0, x1, dx, f.x_lo, f.x_hi), at(t0, y1, dy, f.y_lo, f.y_hi),
                            at(t1, x1, dx, f.x_lo, f.x_hi), at(t1, y1, dy, f.y_lo, f.y_hi)};
}

namespace {

// The lines of a stroke in the placement (a rectangle's four sides), kept without an allocation per
// stroke: a figure's strokes run to thousands.
struct stroke_sides {
  std::array<fig_segment, 4> at{};
  // Entries from `count` on are zero filler and must not be read as lines.
  std::size_t count = 0;
};

stroke_sides sides(const std::array<int, 4>& p, char kind) {
  const auto [x1, y1, x2, y2] = p;
  const double a = x1, b = y1, c = x2, d = y2;
  // An arrow counts as its shaft alone; its heads are not among the lines that texts avoid.
  if (kind != 'Q') return stroke_sides{{{{a, b, c, d}}}, 1};
  return stroke_sides{{{{a, b, c, b}, {c, b, c, d}, {c, d, a, d}, {a, d, a, b}}}, 4};
}

}  // namespace

void page_figure::hold_stroke(char kind, const std::array<int, 4>& p, std::string tail,
                              bool underline) {
  // The index is taken before the push, so it is that of the stroke about to be added.
  order_.push_back({'S', strokes_.size()});
  strokes_.push_back({kind, p, std::move(tail), label_, underline, anchor_, frame_});
}

std::array<int, 4> page_figure::moved(const stroke& s, fig_ipoint move) const {
  if (move == fig_ipoint{}) return s.p;
  std::array<int, 4> p = s.p;
  for (std::size_t e = 0; e < 4; e += 2) {
    // A leader's end on the anchor stays while its other end follows the text. With the anchor at
    // (300, 1000) and a move of (0, -40), a leader to (390, 1000) becomes one to (390, 960). An
    // underline moves at both ends even if one of them touches the anchor.
    if (!s.underline && fig_ipoint{p[e], p[e + 1]} == s.anchor) continue;
    p[e] += move.x;
    p[e + 1] += move.y;
  }
  // A stroke that the move would carry wholly out of the frame keeps its unmoved position.
  return clipped(p, s.frame).value_or(s.p);
}

void page_figure::line(int x1, int y1, int x2, int y2, int type, int pen) {
  const auto seg = clipped({x1, y1, x2, y2}, frame_);
  // A line wholly outside the frame is dropped without a trace in the file.
  if (seg) hold_stroke('L', *seg, type_and_pen(type, pen));
}

void page_figure::underline(int x1, int y1, int x2, int y2, int pen) {
  const auto seg = clipped({x1, y1, x2, y2}, frame_);
  if (seg) hold_stroke('L', *seg, type_and_pen(0, pen), true);
}

void page_figure::rect(int x1, int y1, int x2, int y2, int type, int pen) {
  if (frame_) {
    const page_box& f = *frame_;
    // Corners are held at the frame one coordinate at a time, so the result is still a rectangle,
    // with overhanging sides laid on the frame's edge.
    const auto cut = [](int v, double lo, double hi) {
      return static_cast<int>(std::clamp(static_cast<double>(v), std::ceil(lo), std::floor(hi)));
    };
    x1 = cut(x1, f.x_lo, f.x_hi);
    x2 = cut(x2, f.x_lo, f.x_hi);
    y1 = cut(y1, f.y_lo, f.y_hi);
    y2 = cut(y2, f.y_lo, f.y_hi);
  }
  hold_stroke('Q', {x1, y1, x2, y2}, type_and_pen(type, pen));
}

void page_figure::text(int x, int y, int w, int h, int angle, int pen, const std::string& text,
                       Operand angle_form) {
  order_.push_back({'T', texts_.size()});
  // Inside a label the text joins the label's group; otherwise it takes a new number. Every text
  // therefore has a group below `groups_`, which `close` relies on to size and index its offsets.
  // A label's mark is kept in `marks_`, so its texts carry none of their own.
  texts_.push_back({x, y, w, h, angle, pen, without_negative_zero(text), angle_form,
                    label_ >= 0 ? label_ : groups_++, frame_, label_ >= 0 ? std::nullopt : mark_});
  // A mark serves one lone text only and must not pass to the next.
  if (label_ < 0) mark_.reset();
}

void page_figure::arrow(int x1, int y1, int x2, int y2, int head_l, int head_b, int heads,
                        Operand head_form) {
  const auto seg = clipped({x1, y1, x2, y2}, frame_);
  if (!seg) return;
  hold_stroke('Y', *seg,
              head_form == Operand::padded ? format(" %4d %4d %d", head_l, head_b, heads)
                                           : format(" %d %d %d", head_l, head_b, heads));
}

void page_figure::arc(int x1, int y1, int xc, int yc, int x3, int y3, int pen, bool kept_clear) {
  const double r = std::hypot(x1 - xc, y1 - yc);
  // The test takes the box of the whole circle, not just of the part swept.
  if (frame_ && !inside_frame(page_box{xc - r, yc - r, xc + r, yc + r}, *frame_)) return;
  order_.push_back({'R', raw_.size()});
  raw_.push_back(format("P %4d %4d %4d %4d %4d %4d %d\n", x1, y1, xc, yc, x3, y3, pen));
  if (!kept_clear) return;
  // The arc is written as a ready-made line and never moves, so its chords are kept apart from the
  // strokes, just for the placement and `held_lines`.
  const std::vector<fig_segment> chords = arc_chords(x1, y1, xc, yc, x3, y3);
  arc_chords_.insert(arc_chords_.end(), chords.begin(), chords.end());
}

std::vector<fig_segment> page_figure::held_lines() const {
  std::vector<fig_segment> out;
  // These are the strokes as clipped and drawn. Label offsets are not known until `close`, so a
  // leader may still end elsewhere in the file.
  for (const stroke& st : strokes_) {
    const stroke_sides drawn = sides(st.p, st.kind);
    out.insert(out.end(), drawn.at.begin(), drawn.at.begin() + static_cast<long>(drawn.count));
  }
  out.insert(out.end(), arc_chords_.begin(), arc_chords_.end());
  return out;
}

std::vector<text_cell> page_figure::held_texts() const {
  std::vector<text_cell> out;
  for (const held_text& t : texts_)
    out.push_back(text_cell_of(t.x, t.y, t.w, t.h, t.angle, t.text));
  return out;
}

void page_figure::comment(const std::string& text) {
  order_.push_back({'R', raw_.size()});
  raw_.push_back("#" + text + "\n");
}

void page_figure::begin_label(fig_ipoint anchor) {
  // Labels and lone texts share one counter, so a group number names one offset in `close`. Labels
  // do not nest: a second call before `end_label` starts a new group and later strokes and texts
  // belong to that.
  label_ = groups_++;
  anchor_ = anchor;
  anchors_[label_] = anchor;
  // The anchor is where the leader starts; the mark is what the label describes and may be a whole
  // level or span. Without a mark the anchor point serves as both.
  marks_[label_] =
      mark_ ? *mark_ : anchor_point({static_cast<double>(anchor.x), static_cast<double>(anchor.y)});
  mark_.reset();
}

void page_figure::end_label() {
  label_ = -1;
}

fig_point page_figure::leader_start(const fig_anchor& what, const text_cell& drawn) {
  const page_box& b = drawn.inked ? drawn.ink : drawn.cell;
  const fig_point c{(b.x_lo + b.x_hi) / 2.0, (b.y_lo + b.y_hi) / 2.0};
  if (what.at.empty()) return c;
  // The foot of the perpendicular from the text onto a level or span (a span's within its ends).
  const auto foot = [&](bool bounded) {
    const fig_point& a = what.at[0];
    const fig_point& e = what.at[1];
    const double dx = e.x - a.x, dy = e.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // Two coinciding points have no direction; t = 0 then gives the first point and avoids a
    // division by zero.
    double t = len2 > 0.0 ? ((c.x - a.x) * dx + (c.y - a.y) * dy) / len2 : 0.0;
    if (bounded) t = std::clamp(t, 0.0, 1.0);
    return fig_point{std::round(a.x + t * dx), std::round(a.y + t * dy)};
  };
  switch (what.k) {
    case fig_anchor::kind::point:
      return what.at[0];
    case fig_anchor::kind::level:
      return foot(false);
    case fig_anchor::kind::span:
      return foot(true);
    default:
      return c;
  }
}

void page_figure::close() {
  // The offset of every label or lone text, set as its texts are placed in the order drawn.
  std::vector<fig_ipoint> moves(static_cast<std::size_t>(groups_));
  text_placement placement;
  // Keeps the placement's handle for each side of each stroke, so that the lines of a moved label
  // can be updated later.
  std::vector<std::array<std::size_t, 4>> lines_of(strokes_.size());
  // All lines enter the placement before any text is placed, which is what lets a text avoid lines
  // drawn after it.
  for (std::size_t k = 0; k < strokes_.size(); ++k) {
    const stroke& st = strokes_[k];
    const std::optional<fig_point> anchor =
        st.group >= 0 && !st.underline ? std::optional(fig_point{static_cast<double>(st.anchor.x),
                                                                 static_cast<double>(st.anchor.y)})
                                       : std::nullopt;
    const stroke_sides drawn = sides(st.p, st.kind);
    for (std::size_t e = 0; e < drawn.count; ++e)
      lines_of[k][e] = placement.add_line(drawn.at[e], st.group, anchor);
  }
  for (const fig_segment& s : arc_chords_) placement.add_line(s, -1);
  // What each text labels: its label's anchor, its own, or the place it is drawn at.
  std::vector<fig_anchor> whats(texts_.size());
  std::vector<text_cell> drawn(texts_.size());
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    const held_text& t = texts_[i];
    drawn[i] = text_cell_of(t.x, t.y, t.w, t.h, t.angle, t.text);
    const auto mark = marks_.find(t.group);
    if (mark != marks_.end()) {
      whats[i] = mark->second;
    } else if (t.what) {
      whats[i] = *t.what;
    } else {
      const page_box& b = drawn[i].inked ? drawn[i].ink : drawn[i].cell;
      whats[i] = {fig_anchor::kind::place, {{(b.x_lo + b.x_hi) / 2.0, (b.y_lo + b.y_hi) / 2.0}}};
    }
    // A label's texts follow one another in the list, so comparing with the previous text
    // registers the shared anchor once per label.
    if (mark == marks_.end() || i == 0 || texts_[i - 1].group != t.group)
      placement.add_anchor(whats[i]);
  }
  std::vector<bool> placed(static_cast<std::size_t>(groups_), false);
  // The leaders of texts moved across their reading line, drawn after the rest.
  std::vector<std::string> leaders;
  std::vector<std::string> leader_notes;
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    const int group = texts_[i].group;
    // A label is placed as a whole at its first text, so its later texts are passed over here.
    if (placed[static_cast<std::size_t>(group)]) continue;
    std::vector<const held_text*> members;
    std::vector<text_cell> cells;
    for (std::size_t j = i; j < texts_.size(); ++j) {
      if (texts_[j].group != group) continue;
      members.push_back(&texts_[j]);
      cells.push_back(drawn[j]);
    }
    // A label's leader starts at its anchor, a lone text's on what it labels.
    const auto anchor = anchors_.find(group);
    const fig_point from = anchor != anchors_.end()
                               ? fig_point{static_cast<double>(anchor->second.x),
                                           static_cast<double>(anchor->second.y)}
                               : leader_start(whats[i], drawn[i]);
    // Earlier groups are already in the placement at their final positions, so this one gives way
    // to them and not the reverse.
    const text_move placed_at =
        placement.clearing_offset(cells, group, texts_[i].frame, from, whats[i]);
    const fig_ipoint move = placed_at.offset;
    if (placed_at.leader) {
      const fig_segment& s = *placed_at.leader;
      const std::array<int, 4> p{fig_int(s.x1), fig_int(s.y1), fig_int(s.x2), fig_int(s.y2)};
      if (const auto seg = clipped(p, texts_[i].frame)) {
        const std::string ends =
            format("%4d %4d %4d %4d", (*seg)[0], (*seg)[1], (*seg)[2], (*seg)[3]);
        leaders.push_back("L " + ends + format(" 0 %d\n", texts_[i].pen));
        leader_notes.push_back(format("leader %zu ", i) + ends + "\n");
        // The new leader becomes a line of the placement too, so texts placed after it keep clear
        // of it.
        placement.add_line({static_cast<double>((*seg)[0]), static_cast<double>((*seg)[1]),
                            static_cast<double>((*seg)[2]), static_cast<double>((*seg)[3])},
                           group);
      }
    }
    for (const held_text* t : members) {
      // The text is entered where it will be written, not where it was drawn; later texts are
      // tested against this position.
      placement.add(text_cell_of(t->x + move.x, t->y + move.y, t->w, t->h, t->angle, t->text));
    }
    moves[static_cast<std::size_t>(group)] = move;
    placed[static_cast<std::size_t>(group)] = true;
    if (move == fig_ipoint{}) continue;
    // The label's own lines are shifted in the placement as well. Otherwise later texts would
    // avoid the places those lines have left and could land on the new ones.
    for (std::size_t k = 0; k < strokes_.size(); ++k) {
      if (strokes_[k].group != group) continue;
      const stroke_sides now = sides(moved(strokes_[k], move), strokes_[k].kind);
      for (std::size_t e = 0; e < now.count; ++e) placement.move_line(lines_of[k][e], now.at[e]);
    }
  }
  for (const held& h : order_) {
    if (h.kind == 'R') {
      out_.write(raw_[h.index]);
    } else if (h.kind == 'S') {
      const stroke& s = strokes_[h.index];
      const auto p = s.group >= 0 ? moved(s, moves[static_cast<std::size_t>(s.group)]) : s.p;
      // The kind and four numbers take at most 1 + 4 * 12 = 49 characters, which leaves 78 for the
      // tail and one for the newline.
      char line[128];
      char* end = line;
      *end++ = s.kind;
      for (int v : p) end = put_int(end, v, 4);
      const std::string_view written(line, static_cast<std::size_t>(end - line));
      // The strict comparison keeps that last place free for the newline. A longer tail goes out
      // in separate writes.
      if (s.tail.size() + written.size() < sizeof line) {
        end = std::copy(s.tail.begin(), s.tail.end(), end);
        *end++ = '\n';
        out_.write({line, static_cast<std::size_t>(end - line)});
      } else {
        out_.write(written);
        out_.write(s.tail + "\n");
      }
    } else {
      const held_text& t = texts_[h.index];
      const fig_ipoint move = moves[static_cast<std::size_t>(t.group)];
      const int x = t.x + move.x;
      const int y = t.y + move.y;
      // The three forms differ only in the width of the angle, which must come out as the caller
      // asked.
      if (t.form == Operand::padded) {
        out_.printf("K %4d %4d %4d %4d %4d %d\n", x, y, t.w, t.h, t.angle, t.pen);
      } else if (t.form == Operand::wide) {
        out_.printf("K %4d %4d %4d %4d %5d %d\n", x, y, t.w, t.h, t.angle, t.pen);
      } else {
        out_.printf("K %4d %4d %4d %4d %d %d\n", x, y, t.w, t.h, t.angle, t.pen);
      }
      out_.printf("%s\n", t.text.c_str());
    }
  }
  for (const std::string& l : leaders) out_.write(l);
  if (std::getenv("QW_FIGURE_ANCHORS")) {
    // The label lines as written, each under the label's first text.
    std::map<int, std::size_t> first;
    // `try_emplace` keeps the first index it is given, so each group maps to its first text, the
    // number the leader notes use as well.
    for (std::size_t i = 0; i < texts_.size(); ++i) first.try_emplace(texts_[i].group, i);
    for (const stroke& s : strokes_) {
      const auto f = first.find(s.group);
      if (s.group < 0 || f == first.end()) continue;
      const auto p = moved(s, moves[static_cast<std::size_t>(s.group)]);
      leader_notes.push_back(format("%s %zu %d %d %d %d\n", s.underline ? "underline" : "leader",
                                    f->second, p[0], p[1], p[2], p[3]));
    }
    write_anchors(whats, leader_notes);
  }
  order_.clear();
  strokes_.clear();
  texts_.clear();
  raw_.clear();
  anchors_.clear();
  marks_.clear();
  mark_.reset();
  groups_ = 0;
  out_.close();
}

void page_figure::write_anchors(const std::vector<fig_anchor>& anchors,
                                const std::vector<std::string>& lines) const {
  namespace fs = std::filesystem;
  // The variable must be set, since a path cannot be built from a null pointer; `close` checks it
  // before calling.
  const fs::path dir = std::getenv("QW_FIGURE_ANCHORS");
  std::error_code ec;
  // A failure here is not reported on its own: the file then cannot be opened, and the stream
  // check at the end ends the run.
  fs::create_directories(dir, ec);
  std::ofstream out(dir / fs::path(name_).filename(), std::ios::binary);
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    out << "text " << i << ' ' << anchor_kind_name(anchors[i].k) << ' ' << anchors[i].at.size();
    for (const fig_point& p : anchors[i].at) out << format(" %.1f %.1f", p.x, p.y);
    out << '\n';
  }
  for (const std::string& l : lines) out << l;
  if (!out) fatal(format("(ERROR)-%s: the figure's anchors cannot be written.", name_.c_str()));
}

int fig_title_box(page_figure& fig, const std::string& caption, int vertical) {
  const figure_state& s = fig.state;
  constexpr int kCell = 150;
  // The two corners may come in any order, so the smaller and larger values are sorted out here.
  // The frame is set first so that it bounds the rule and the caption.
  fig.set_frame({static_cast<double>(std::min(s.frame_x1, s.frame_x2)),
                 static_cast<double>(std::min(s.frame_y1, s.frame_y2)),
                 static_cast<double>(std::max(s.frame_x1, s.frame_x2)),
                 static_cast<double>(std::max(s.frame_y1, s.frame_y2))});
  fig.rect(s.frame_x1, s.frame_y1, s.frame_x2, s.frame_y2, 0, 3);
  if (vertical == 0) {
    fig.line(s.frame_x1, s.caption_y, s.frame_x2, s.caption_y, 0, 3);
    fig.text(s.frame_x1 + 100, s.caption_y - 75, kCell, kCell, 0, 3, caption, Operand::bare);
  } else {
    fig.line(s.caption_x, s.frame_y1, s.caption_x, s.frame_y2, 0, 3);
    fig.text(s.frame_x1 + 225, s.frame_y1 - 100, kCell, kCell, 90, 3, caption, Operand::bare);
  }
  return 0;
}

void fig_world_line(page_figure& fig, double x1, double y1, double x2, double y2, int type) {
  const fig_ipoint a = to_page(fig.state, x1, y1);
  const fig_ipoint b = to_page(fig.state, x2, y2);
  fig.line(a.x, a.y, b.x, b.y, type, 2);
}

void fig_diagram_frame(page_figure& fig) {
  const page_box& f = kDiagramFrame;
  const int left = static_cast<int>(f.x_lo), top = static_cast<int>(f.y_lo);
  const int right = static_cast<int>(f.x_hi), bottom = static_cast<int>(f.y_hi);
  // Set before drawing, because a stroke is clipped at the frame in force when it is drawn. The
  // border lines lie exactly on its edges and are kept.
  fig.set_frame(f);
  fig.line(left, top, right, top, 0, 3);
  fig.line(right, top, right, bottom, 0, 3);
  fig.line(right, bottom, left, bottom, 0, 3);
  fig.line(left, bottom, left, top, 0, 3);
  fig.line(left, 500, right, 500, 0, 3);
}

void fig_closed_outline(page_figure& fig, const std::vector<fig_point>& vertices) {
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    const fig_point& a = vertices[v];
    // The remainder leads from the last vertex back to the first. With no vertices the loop does
    // not run, so there is no division by zero.
    const fig_point& b = vertices[(v + 1) % vertices.size()];
    fig_world_line(fig, a.x, a.y, b.x, b.y, 0);
  }
}

std::vector<fig_segment> arc_chords(int x1, int y1, int xc, int yc, int x3, int y3) {
  const double r = std::hypot(x1 - xc, y1 - yc);
  // The y difference is reversed because y grows downward, so that angles grow counterclockwise as
  // seen on the page.
  const double from = std::atan2(yc - y1, x1 - xc);
  double sweep = std::atan2(yc - y3, x3 - xc) - from;
  // A sweep from 90 degrees to 0 comes out as -90 and becomes 270, keeping the direction
  // counterclockwise. Coinciding rays give a sweep of 0 and one chord of no length, not a full
  // circle.
  if (sweep < 0.0) sweep += 2.0 * std::numbers::pi;
  // A quarter circle of radius 100 is 157.1 long, and 157.1 / 20 rounds up to 8 chords.
  const int n = std::max(1, static_cast<int>(std::ceil(sweep * r / 20.0)));
  std::vector<fig_segment> out;
  double px = x1, py = y1;
  for (int i = 1; i <= n; ++i) {
    const double a = from + sweep * i / n;
    // Points keep the radius of the start point, so (x3, y3) gives only the direction of the end.
    const double qx = xc + r * std::cos(a), qy = yc - r * std::sin(a);
    out.push_back({px, py, qx, qy});
    px = qx;
    py = qy;
  }
  return out;
}

void fig_pile_arrow(page_figure& fig, int x1, int y1, int x2, int y2, int heads) {
  constexpr double kShortSpan = 100.0;
  // The span is measured before clipping, so a long arrow cut short by the frame keeps its count.
  const bool short_span = std::hypot(x2 - x1, y2 - y1) <= kShortSpan;
  fig.arrow(x1, y1, x2, y2, 50, 30, heads == 2 && short_span ? 3 : heads, Operand::padded);
}

int fig_line_world(page_figure& fig, const std::array<int, 2>& xs, const std::array<int, 2>& ys) {
  fig_world_line(fig, xs[0], ys[0], xs[1], ys[1], 0);
  return 0;
}

void fig_world_text(page_figure& fig, double x, double y, int w, int h, const std::string& text) {
  const fig_ipoint p = to_page(fig.state, x, y);
  // The angle is written in whole degrees, although the position uses the exact cosine and sine.
  fig.text(p.x, p.y, w, h, fig_int(fig.state.rot_deg), 2, text);
}

void fig_ground_symbol(page_figure& fig, double a, double b, double angle_rad) {
  const double c = std::cos(angle_rad);
  const double s = std::sin(angle_rad);
  // Turning about (a, b) and moving back to it leaves that point fixed. The state's rotation and
  // offset are not applied, so (a, b) must already be in page coordinates.
  const auto stroke = [&](double x1, double y1, double x2, double y2) {
    const fig_point p = fig_xform(x1, y1, a, b, c, s, 1.0, a, b);
    const fig_point q = fig_xform(x2, y2, a, b, c, s, 1.0, a, b);
    fig.line(fig_int(p.x), fig_int(p.y), fig_int(q.x), fig_int(q.y), 0, 2);
  };
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k) {
      // With a = 0 the first group starts at 0, 20 and 40, the next at 100; each stroke runs 20
      // left and 50 down before the turn.
      const double x = a + 100 * r + 20 * k;
      stroke(x, b, x - 20, b + 50);
    }
  }
  // The slope 0.4 is the 20 / 50 of the short strokes, so the strokes drawn with this angle stand
  // square to them.
  const double theta = std::atan(0.4);
  const double st = std::sin(theta);
  const double ct = std::cos(theta);
  for (int r = 0; r < 2; ++r) {
    for (int k = 0; k < 3; ++k) {
      // Each stroke runs from the line of one group's last short stroke to that of the next
      // group's first, and the next lies 10 further along them. With a = b = 0 and k = 0 it goes
      // from (40, 0) to (91, 20) after truncation.
      const double run = 10.0 * k + 60.0 * st;
      stroke(fig_int(a + 100 * r + 40 - 10.0 * k * st), fig_int(b + 10.0 * k * ct),
             fig_int(a + 100 * r + 100 - run * st), fig_int(b + run * ct));
    }
  }
}
