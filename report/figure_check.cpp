/*
 * Reads the .PZK files of the current directory, turns their one-letter drawing commands into text
 * cells, strokes and arc chords, and checks how these lie to the frame and to each other.
 * check_figures drives it: a file's size line and commands give its frame, each command is checked
 * as it is read, and the checks that need the whole drawing follow. Faults are reported as
 * non-fatal test failures, so one bad figure does not hide the next, while a single FigureCounts
 * adds up over all figures.
 */
#include "figure_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "catalogue.h"
#include "figure_check_anchors.h"
#include "figure_check_levels.h"
#include "figure_check_piles.h"
#include "page_data_check.h"
#include "tests/job_dir.h"

namespace {

namespace fs = std::filesystem;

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
    // Only the numbers really read are kept. sscanf returns a negative value when nothing follows
    // the letter, and the max turns that into an empty list.
    c.v.assign(v, v + std::max(n, 0));
    // The next line is the text itself and is taken here, so that a text that is empty or starts
    // with '#' or a command letter is not read as a line of its own.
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
  // A size line of 30 gives an area 4200 wide and 3000 high.
  return {0, 0, 84 * 50, lines * 100.0};
}

// The templates and fixed figures a program does not draw: the catalogue and the outside sets.
std::set<std::string> fixed_figures() {
  // check_figures looks names up here by the upper-cased file name, so an entry leaves a figure
  // out only when it is spelled in capitals.
  std::set<std::string> names;
  for (const TemplateEntry& e : catalogue_entries()) names.insert(std::string(e.name));
  for (const auto& e : fs::directory_iterator(suite_template_dir()))
    names.insert(e.path().filename().string());
  return names;
}

// The figure's anchors where the programs record them (an unset QW_FIGURE_ANCHORS: nowhere).
void check_recorded_anchors(const std::string& name, const std::vector<PrintedText>& texts,
                            const std::vector<Stroke>& strokes, FigureCounts& counts) {
  const char* dir = std::getenv("QW_FIGURE_ANCHORS");
  if (!dir) return;
  const fs::path recorded = fs::path(dir) / name;
  if (!fs::exists(recorded)) {
    ADD_FAILURE() << name << ": no anchors recorded in " << dir;
    return;
  }
  const std::string record = read_bytes(recorded);
  check_anchors(name, record, texts, strokes, counts);
  check_level_rows(record, texts);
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
    // The first number is read only to reach the second, the height in page lines. A file that
    // fails here is not counted as a figure.
    if (lines.size() < 2 || std::sscanf(lines[1].c_str(), "%d %d", &kind, &height) != 2) {
      ADD_FAILURE() << name << ": no size line";
      continue;
    }
    ++counts.figures;
    const std::vector<Command> cmds = commands_of(lines);
    const Box frame = frame_of(cmds, height);
    std::vector<PrintedText> texts;
    std::vector<Stroke> strokes;
    std::vector<Stroke> arcs;  // as chords: they strike texts, but label nothing
    for (const Command& c : cmds) {
      const std::size_t operands = c.kind == 'K' ? 5 : c.kind == 'P' ? 6 : 4;
      std::string command(1, c.kind);
      for (int v : c.v) command += " " + std::to_string(v);
      const std::string where = name + ": " + command;
      // Must come before the fixed indexes into c.v below; a short command is reported and left
      // out of all later checks.
      if (c.v.size() < operands) {
        ADD_FAILURE() << where << ": too few operands";
        continue;
      }
      if (c.kind == 'K') {
        ++counts.texts;
        const TextCell cell{c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.text};
        const Box b = cell_box(cell);
        EXPECT_TRUE(inside(b, frame)) << where << " outside the frame: " << c.text;
        const PrintedText p{cell, ink_of(cell), where};
        // Only the texts before this one are compared, and it joins them after the loop, so each
        // pair is tested once and no text meets itself.
        for (const PrintedText& o : texts) {
          EXPECT_FALSE(overlap(b, cell_box(o.cell)))
              << where << " \"" << c.text << "\" over \"" << o.cell.text << "\"";
          if (read_as_one(p.ink, p.cell.w, o.ink, o.cell.w)) {
            ++counts.run_together;
            ADD_FAILURE() << where << " \"" << c.text << "\" reads as one with \"" << o.cell.text
                          << "\"";
          }
        }
        // Order matters: the recorded anchors name a text by its index in this vector.
        texts.push_back(p);
      } else if (c.kind == 'L' || c.kind == 'Q' || c.kind == 'Y') {
        ++counts.strokes;
        const double x1 = c.v[0], y1 = c.v[1], x2 = c.v[2], y2 = c.v[3];
        const Box b{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
        EXPECT_TRUE(inside(b, frame)) << where << " leaves the frame";
        if (c.kind == 'Q') {
          // Four sides from two opposite corners, each under the whole rectangle's command. The
          // inside is no stroke, so a text may stand in a rectangle without being struck.
          for (const Seg& e :
               {Seg{x1, y1, x2, y1}, Seg{x2, y1, x2, y2}, Seg{x2, y2, x1, y2}, Seg{x1, y2, x1, y1}})
            strokes.push_back({e, command});
        } else {
          strokes.push_back({{x1, y1, x2, y2}, command});
        }
      } else if (c.kind == 'P') {
        ++counts.strokes;
        const double r = std::hypot(c.v[0] - c.v[2], c.v[1] - c.v[3]);
        // The box of the whole circle about the second point, however little of it is drawn: from
        // (130, 240) about (100, 200) the radius is 50, so x 50 to 150 and y 150 to 250 must fit.
        EXPECT_TRUE(inside({c.v[2] - r, c.v[3] - r, c.v[2] + r, c.v[3] + r}, frame))
            << where << " leaves the frame";
        for (const Seg& e : arc_chords({1.0 * c.v[0], 1.0 * c.v[1]}, {1.0 * c.v[2], 1.0 * c.v[3]},
                                       {1.0 * c.v[4], 1.0 * c.v[5]}, 5.0))
          arcs.push_back({e, command});
      }
    }
    // A line or an arc through a text, drawn before it or after it.
    std::vector<Stroke> drawn = strokes;
    // Joined in a copy, because the anchor and pile checks below take the strokes without the
    // arcs.
    drawn.insert(drawn.end(), arcs.begin(), arcs.end());
    for (const PrintedText& p : texts) {
      if (!p.ink.any) continue;
      const Box band = band_of(p.ink, p.cell.h);
      for (const Stroke& s : drawn) {
        if (!strikes(s.s, band)) continue;
        ++counts.struck;
        ADD_FAILURE() << p.where << " \"" << p.cell.text << "\" struck through by " << s.where;
        // One finding a text, however many lines run through it.
        break;
      }
    }
    // Needs the complete lists: an anchor record may name any text, and its leader or underline is
    // looked up among all the strokes.
    check_recorded_anchors(name, texts, strokes, counts);
    check_piles(texts, strokes, counts);
  }
  return counts;
}
