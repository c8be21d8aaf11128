// Figure files (.PZK): drawing commands in integer figure units, the drawing state that the
// report programs set before each figure, and the transforms from drawing to page coordinates.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "figure_units.h"
#include "text_placement.h"

// The usual character cell of a figure's texts (figure units).
inline constexpr int kFigureText = 60;

// Box of the label placed last, in drawing coordinates.
struct label_box {
  double x_lo = 0.0;
  double x_hi = 0.0;
  double y_hi = 0.0;
  double y_lo = 0.0;
};

struct figure_state {
  int frame_x1 = 0;
  int frame_y1 = 0;
  int frame_x2 = 0;
  int frame_y2 = 0;
  int caption_x = 0;
  int caption_y = 0;
  double rot_deg = 0.0;
  double rot_cos = 1.0;
  double rot_sin = 0.0;
  double page_x0 = 0.0;
  double page_y0 = 0.0;
  int text_w = kFigureText;
  int text_h = kFigureText;
  label_box last_label;
};

// Sets `rot_deg` with its cosine and sine. Quarter turns get exact values: the library's
// cos(90°) is 6e-17, which would drop a point lying on an integer to the integer below.
void set_rotation(figure_state& state, double deg);

// Rotates (x, y) about (x0, y0) by the angle of cosine c and sine s, scales by k and moves the
// result to (X0, Y0).
fig_point fig_xform(double x, double y, double x0, double y0, double c, double s, double k,
                    double X0, double Y0);
// The same with separate scales along x and y.
fig_point fig_xform_xy(double x, double y, double x0, double y0, double c, double s, double kx,
                       double ky, double X0, double Y0);

// A figure integer: truncated toward zero. A value within 1e-7 of an integer is that integer,
// so that products like 1450.0 computed as 1449.9999999999998 do not lose a unit. As a last guard
// against values no page holds, a value beyond ±kFigureLimit is held there (and NaN reads 0), so
// that the offsets the writers add to a coordinate stay within int.
constexpr int kFigureLimit = 100000;
int fig_int(double value);
fig_ipoint fig_int(const fig_point& p);

// A drawing point through the rotation and page offset of `state`, as figure integers.
fig_ipoint to_page(const figure_state& state, double x, double y);

// How an operand the writers format either way is printed: "%4d" or "%d"; the text angle of the
// joint drawings also "%5d".
enum class Operand { padded, bare, wide };

// An open figure file and the state its figure is drawn with.
//
// Every figure a program draws keeps to one rule, whatever it places: nothing leaves the
// figure's frame (lines and arrows are clipped at it, an arc that would leave it is not drawn, a
// text is moved inside), no text cell overprints another or reads as one with it (on a shared
// reading line at least half a character lies between two texts), and no drawn line runs through
// the middle band of a text. A text that breaks the rule is moved by the least offset that clears
// every earlier text and every line of the figure, drawn before it or after it, but only where it
// still reads as labelling what it labels (its anchor, `mark`); where no such place lies near, it
// stays where it was placed: a text touching a line misleads less than a value beside the wrong
// level. A text that collides with nothing stays where it was placed. So the commands are held
// until `close`, which places the texts in the order drawn and writes the file.
class page_figure {
 public:
  // Creates `name` (a file that cannot be created ends the run).
  void create(const std::string& name);
  // Text as it stands, for the name line.
  void write(const std::string& text) { out_.write(text); }
  // The size line "46 65" (bare) or "46  64" (padded, "%2d"); until a drawn frame narrows it, the
  // figure's area (84 columns wide, `lines` page lines high) is its frame.
  void size_line(int lines, Operand form);
  // The frame that nothing drawn after it leaves.
  void set_frame(const page_box& frame) { frame_ = frame; }
  // Places the texts and writes every command held.
  void close();

  // L: straight line.
  void line(int x1, int y1, int x2, int y2, int type, int pen);
  // Q: rectangle with opposite corners (x1, y1) and (x2, y2).
  void rect(int x1, int y1, int x2, int y2, int type, int pen);
  // What the next text drawn labels (the next label's texts, when a label begins next); a text
  // without one labels only the place it is drawn at.
  void mark(const fig_anchor& what) { mark_ = what; }
  // K: text whose first character cell has its lower-left corner at (x, y).
  void text(int x, int y, int w, int h, int angle, int pen, const std::string& text,
            Operand angle_form = Operand::padded);
  // The underline of a label's text: it moves with the text whole, staying level under it.
  void underline(int x1, int y1, int x2, int y2, int pen);
  // Y: arrow with `heads` heads (1 at the end point, 2 at both ends).
  void arrow(int x1, int y1, int x2, int y2, int head_l, int head_b, int heads,
             Operand head_form = Operand::bare);
  // P: arc about (xc, yc) from (x1, y1) counterclockwise to the ray through (x3, y3); where
  // `kept_clear`, the texts keep off it as off a line (a fixed figure's texts stand where its
  // arcs leave them).
  void arc(int x1, int y1, int xc, int yc, int x3, int y3, int pen, bool kept_clear = false);
  // #: comment line.
  void comment(const std::string& text);
  // The lines held so far (a rectangle's sides, an arc kept clear as its chords) and the texts as
  // drawn: what a text that a figure places itself keeps clear of.
  std::vector<fig_segment> held_lines() const;
  std::vector<text_cell> held_texts() const;
  // The frame that nothing drawn leaves, where one is set.
  const std::optional<page_box>& frame() const { return frame_; }

  // The texts and lines drawn from `begin_label` to `end_label` are one label: its texts move
  // together and take their underline and leader along (a line's end at `anchor` stays; a label
  // moved across its reading line without a leader of its own gets one from `anchor`, a lone text
  // from its anchor or from where it was placed), and its own lines never count as running through
  // its texts. The label labels what `mark` gave before it, or else the point `anchor`.
  void begin_label(fig_ipoint anchor);
  void end_label();

  figure_state state;

 private:
  struct stroke {
    char kind = 'L';
    std::array<int, 4> p{};
    std::string tail;  // the operands after the end points, as written
    int group = -1;
    bool underline = false;
    fig_ipoint anchor{};
    std::optional<page_box> frame;
  };
  struct held_text {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int angle = 0;
    int pen = 0;
    std::string text;
    Operand form = Operand::padded;
    int group = -1;
    std::optional<page_box> frame;
    std::optional<fig_anchor> what;
  };
  struct held {
    char kind;  // 'S' stroke, 'T' text, 'R' a line written as it stands
    std::size_t index;
  };

  // The segment clipped at the frame; nothing when it lies wholly outside.
  static std::optional<std::array<int, 4>> clipped(const std::array<int, 4>& p,
                                                   const std::optional<page_box>& frame);
  void hold_stroke(char kind, const std::array<int, 4>& p, std::string tail,
                   bool underline = false);
  // Where the leader of a lone text starts: on its anchor, nearest the text as drawn.
  static fig_point leader_start(const fig_anchor& what, const text_cell& drawn);
  // The texts' anchors and their labels' lines beside the figure, for the tests' checks, where
  // QW_FIGURE_ANCHORS names a folder.
  void write_anchors(const std::vector<fig_anchor>& anchors,
                     const std::vector<std::string>& leaders) const;
  // The stroke as drawn once its label has moved by `move`, clipped at the frame.
  std::array<int, 4> moved(const stroke& s, fig_ipoint move) const;

  TextWriter out_;
  std::string name_;
  std::optional<page_box> frame_;
  std::optional<fig_anchor> mark_;
  std::vector<held> order_;
  std::vector<stroke> strokes_;
  std::vector<held_text> texts_;
  std::vector<std::string> raw_;
  std::vector<fig_segment> arc_chords_;  // the arcs kept clear, which texts keep off
  int groups_ = 0;
  int label_ = -1;
  fig_ipoint anchor_{};
  std::map<int, fig_ipoint> anchors_;  // of each label
  std::map<int, fig_anchor> marks_;    // what each label labels
};

// An arc about (xc, yc) from (x1, y1) counterclockwise on the page (y down) to the ray through
// (x3, y3), as chords of 20 at most (half a unit off the arc for the arcs the figures draw).
std::vector<fig_segment> arc_chords(int x1, int y1, int xc, int yc, int x3, int y3);

// The pile report's arrows: heads 50 × 30, and a double arrow (`heads` 2) over a span of 100 units
// or less written with the count 3.
void fig_pile_arrow(page_figure& fig, int x1, int y1, int x2, int y2, int heads);

// The frame, the caption rule and the caption (cell 150), vertical or horizontal.
int fig_title_box(page_figure& fig, const std::string& caption, int vertical);
// A line between two drawing points, through the state's rotation and page offset, pen 2.
void fig_world_line(page_figure& fig, double x1, double y1, double x2, double y2, int type);
// The frame of a full-page diagram, and its drawing with its caption rule at 500.
inline constexpr page_box kDiagramFrame{100.0, 300.0, 4000.0, 6200.0};
void fig_diagram_frame(page_figure& fig);
// A closed polygon: a line from each vertex to the next and from the last back to the first.
void fig_closed_outline(page_figure& fig, const std::vector<fig_point>& vertices);
int fig_line_world(page_figure& fig, const std::array<int, 2>& xs, const std::array<int, 2>& ys);
// A text at a drawing point, with cell w x h, at the state's angle, pen 2.
void fig_world_text(page_figure& fig, double x, double y, int w, int h, const std::string& text);

// The ground hatching with its point (a, b) on the ground line: three groups of short strokes and
// sloped strokes in the two gaps, all turned by `angle_rad` about (a, b).
void fig_ground_symbol(page_figure& fig, double a, double b, double angle_rad);
