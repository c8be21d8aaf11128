#include "figure_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "catalogue.h"
#include "page_data_check.h"
#include "tests/job_dir.h"

namespace {

namespace fs = std::filesystem;

struct Box {
  double x_lo, y_lo, x_hi, y_hi;
};

bool inside(const Box& b, const Box& frame) {
  return b.x_lo >= frame.x_lo && b.x_hi <= frame.x_hi && b.y_lo >= frame.y_lo &&
         b.y_hi <= frame.y_hi;
}

bool overlap(const Box& a, const Box& b) {
  return std::min(a.x_hi, b.x_hi) - std::max(a.x_lo, b.x_lo) > 1e-6 &&
         std::min(a.y_hi, b.y_hi) - std::max(a.y_lo, b.y_lo) > 1e-6;
}

// Printed width of a text in half-width characters: a Shift-JIS double-byte character counts two,
// the superscript and subscript marks "\U" and "\D" none.
int printed_bytes(const std::string& text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      n += 2;
      ++i;
    } else if (c == '\\' && i + 1 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'D')) {
      ++i;
    } else {
      ++n;
    }
  }
  return n;
}

// A text cell "K x y w h a": (x, y) the lower-left corner of its first character, the text running
// at a degrees counterclockwise on the page (y down), bytes × w/2 long and h high.
Box text_box(int x, int y, int w, int h, int angle, const std::string& text) {
  const double a = angle * std::numbers::pi / 180.0;
  const double c = std::round(std::cos(a) * 1e9) / 1e9;
  const double s = std::round(std::sin(a) * 1e9) / 1e9;
  const double len = printed_bytes(text) * w / 2.0;
  const double xs[] = {0.0, len * c, -h * s, len * c - h * s};
  const double ys[] = {0.0, -len * s, -h * c, -len * s - h * c};
  return {x + *std::min_element(xs, xs + 4), y + *std::min_element(ys, ys + 4),
          x + *std::max_element(xs, xs + 4), y + *std::max_element(ys, ys + 4)};
}

// The printed part of a text: its box without the blanks at either end (they print nothing).
struct Ink {
  bool any = false;
  Box box{};
  int axis = 2;  // reading along x (0), along y (1), slanted (2)
};

Ink ink_of(int x, int y, int w, int h, int angle, const std::string& text) {
  std::size_t lead = 0;
  while (lead < text.size() && text[lead] == ' ') ++lead;
  std::size_t end = text.size();
  while (end > lead && text[end - 1] == ' ') --end;
  Ink ink;
  ink.any = end > lead;
  ink.axis = angle % 180 == 0 ? 0 : angle % 90 == 0 ? 1 : 2;
  const double a = angle * std::numbers::pi / 180.0;
  const double along = printed_bytes(text.substr(0, lead)) * w / 2.0;
  ink.box = text_box(static_cast<int>(std::lround(x + along * std::cos(a))),
                     static_cast<int>(std::lround(y - along * std::sin(a))), w, h, angle,
                     text.substr(lead, end - lead));
  return ink;
}

// Two texts read as one: on a shared reading line (their printed parts side by side across it) with
// less than half a character (half the cell width) between them.
bool read_as_one(const Ink& a, int wa, const Ink& b, int wb) {
  if (!a.any || !b.any || a.axis != b.axis || a.axis == 2) return false;
  const double half = std::max(wa, wb) / 2.0;
  const bool along_x = a.axis == 0;
  const double across = along_x
                            ? std::min(a.box.y_hi, b.box.y_hi) - std::max(a.box.y_lo, b.box.y_lo)
                            : std::min(a.box.x_hi, b.box.x_hi) - std::max(a.box.x_lo, b.box.x_lo);
  const double gap = along_x ? std::max(a.box.x_lo, b.box.x_lo) - std::min(a.box.x_hi, b.box.x_hi)
                             : std::max(a.box.y_lo, b.box.y_lo) - std::min(a.box.y_hi, b.box.y_hi);
  return across > 1e-6 && gap < half - 1e-6;
}

// The middle band of a text's printed part: an eighth of the cell height off either edge across it.
Box band_of(const Ink& ink, int h) {
  Box b = ink.box;
  const double e = h / 8.0;
  if (ink.axis != 1) b = {b.x_lo, b.y_lo + e, b.x_hi, b.y_hi - e};
  if (ink.axis != 0) b = {b.x_lo + e, b.y_lo, b.x_hi - e, b.y_hi};
  return b;
}

// A segment through the inside of a box, by separating axes: the box's two and the segment's
// normal.
bool strikes(const std::array<double, 4>& s, const Box& b) {
  constexpr double kHair = 1e-6;
  if (std::max(s[0], s[2]) <= b.x_lo + kHair || std::min(s[0], s[2]) >= b.x_hi - kHair ||
      std::max(s[1], s[3]) <= b.y_lo + kHair || std::min(s[1], s[3]) >= b.y_hi - kHair)
    return false;
  const double nx = s[3] - s[1];
  const double ny = s[0] - s[2];
  const double c = nx * s[0] + ny * s[1];
  double lo = 1e300;
  double hi = -1e300;
  for (double x : {b.x_lo, b.x_hi}) {
    for (double y : {b.y_lo, b.y_hi}) {
      lo = std::min(lo, nx * x + ny * y - c);
      hi = std::max(hi, nx * x + ny * y - c);
    }
  }
  return lo < -kHair && hi > kHair;
}

struct Command {
  char kind;
  std::vector<int> v;
  std::string text;  // K only
};

std::vector<Command> commands_of(const std::vector<std::string>& lines) {
  std::vector<Command> out;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.empty() || l[0] == '#') continue;
    Command c{l[0], {}, ""};
    int v[7];
    const int n = std::sscanf(l.c_str() + 1, "%d %d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3],
                              &v[4], &v[5], &v[6]);
    c.v.assign(v, v + std::max(n, 0));
    if (c.kind == 'K' && i + 1 < lines.size()) c.text = lines[++i];
    out.push_back(c);
  }
  return out;
}

// The frame: the title box's rectangle (drawn first, before its caption rule and 150-unit caption),
// the full-page diagram frame of four lines from (100, 300) to (4000, 6200), or else the figure's
// area, 84 half-width columns of 50 units across and its size line's page lines of 100 down.
Box frame_of(const std::vector<Command>& cmds, int lines) {
  if (cmds.size() > 2 && cmds[0].kind == 'Q' && cmds[2].kind == 'K' && cmds[2].v.size() >= 4 &&
      cmds[2].v[2] == 150) {
    const std::vector<int>& q = cmds[0].v;
    return {static_cast<double>(std::min(q[0], q[2])), static_cast<double>(std::min(q[1], q[3])),
            static_cast<double>(std::max(q[0], q[2])), static_cast<double>(std::max(q[1], q[3]))};
  }
  if (!cmds.empty() && cmds[0].kind == 'L' && cmds[0].v.size() >= 4 && cmds[0].v[0] == 100 &&
      cmds[0].v[1] == 300 && cmds[0].v[2] == 4000 && cmds[0].v[3] == 300) {
    return {100, 300, 4000, 6200};
  }
  return {0, 0, 84 * 50, lines * 100.0};
}

// The templates and fixed figures a program does not draw: the catalogue and the outside sets.
std::set<std::string> fixed_figures() {
  std::set<std::string> names;
  for (const TemplateEntry& e : catalogue_entries()) names.insert(std::string(e.name));
  for (const auto& e : fs::directory_iterator(suite_template_dir()))
    names.insert(e.path().filename().string());
  return names;
}

}  // namespace

FigureCounts check_figures() {
  const std::set<std::string> fixed = fixed_figures();
  FigureCounts counts;
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!upper.ends_with(".PZK") || fixed.contains(upper)) continue;
    const std::vector<std::string> lines = lines_of(read_job_file(name));
    int kind = 0;
    int height = 0;
    if (lines.size() < 2 || std::sscanf(lines[1].c_str(), "%d %d", &kind, &height) != 2) {
      ADD_FAILURE() << name << ": no size line";
      continue;
    }
    ++counts.figures;
    const std::vector<Command> cmds = commands_of(lines);
    const Box frame = frame_of(cmds, height);
    std::vector<std::pair<Box, std::string>> cells;
    struct Printed {
      Ink ink;
      int w, h;
      std::string where, text;
    };
    std::vector<Printed> printed;
    std::vector<std::array<double, 4>> segments;
    for (const Command& c : cmds) {
      const std::size_t operands = c.kind == 'K' ? 5 : c.kind == 'P' ? 6 : 4;
      std::string where = name + ": " + c.kind;
      for (int v : c.v) where += " " + std::to_string(v);
      if (c.v.size() < operands) {
        ADD_FAILURE() << where << ": too few operands";
        continue;
      }
      if (c.kind == 'K') {
        ++counts.texts;
        const Box b = text_box(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.text);
        EXPECT_TRUE(inside(b, frame)) << where << " outside the frame: " << c.text;
        for (const auto& [other, text] : cells)
          EXPECT_FALSE(overlap(b, other))
              << where << " \"" << c.text << "\" over \"" << text << "\"";
        cells.emplace_back(b, c.text);
        const Printed p{ink_of(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.text), c.v[2], c.v[3],
                        where, c.text};
        for (const Printed& o : printed) {
          if (read_as_one(p.ink, p.w, o.ink, o.w)) {
            ++counts.run_together;
            ADD_FAILURE() << where << " \"" << c.text << "\" reads as one with \"" << o.text
                          << "\"";
          }
        }
        printed.push_back(p);
      } else if (c.kind == 'L' || c.kind == 'Q' || c.kind == 'Y') {
        ++counts.strokes;
        const double x1 = c.v[0], y1 = c.v[1], x2 = c.v[2], y2 = c.v[3];
        const Box b{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
        EXPECT_TRUE(inside(b, frame)) << where << " leaves the frame";
        if (c.kind == 'Q') {
          for (const auto& e : {std::array{x1, y1, x2, y1}, std::array{x2, y1, x2, y2},
                                std::array{x2, y2, x1, y2}, std::array{x1, y2, x1, y1}})
            segments.push_back(e);
        } else {
          segments.push_back({x1, y1, x2, y2});
        }
      } else if (c.kind == 'P') {
        ++counts.strokes;
        const double r = std::hypot(c.v[0] - c.v[2], c.v[1] - c.v[3]);
        EXPECT_TRUE(inside({c.v[2] - r, c.v[3] - r, c.v[2] + r, c.v[3] + r}, frame))
            << where << " leaves the frame";
      }
    }
    // A line through a text, drawn before it or after it.
    for (const Printed& p : printed) {
      if (!p.ink.any) continue;
      const Box band = band_of(p.ink, p.h);
      for (const auto& s : segments) {
        if (!strikes(s, band)) continue;
        ++counts.struck;
        ADD_FAILURE() << p.where << " \"" << p.text << "\" struck through by a line from (" << s[0]
                      << ", " << s[1] << ") to (" << s[2] << ", " << s[3] << ")";
        break;
      }
    }
  }
  return counts;
}
