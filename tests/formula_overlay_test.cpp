// A formula overlay (the root signs, brackets and parentheses of a .PZK placed over a .PFM) lines
// up with its template's text as the viewer lays it out: one page line 100 units, one half-width
// column 50, a raised or lowered character taking its whole column. Every pair the report programs
// place is checked, filled as the example fills it and, where the example does not place it, with
// every field full.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "example_run.h"
#include "job_dir.h"
#include "report/template_check.h"

namespace {

namespace fs = std::filesystem;

// One character of a filled line: its page line, first column and width in columns.
struct Glyph {
  int line;
  int column;
  int width;
  std::string text;
  double left() const { return 50.0 * column; }
  double right() const { return 50.0 * (column + width); }
  double top() const { return 100.0 * line; }
  double bottom() const { return 100.0 * line + 100.0; }
};
using Row = std::vector<Glyph>;  // the characters of one line, blanks left out

bool markup_at(const std::string& s, std::size_t i) {
  return s[i] == '$' && i + 1 < s.size() && (s[i + 1] == 'S' || s[i + 1] == 'U' || s[i + 1] == 'Z');
}

int byte_width(const std::string& s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  return ((c >= 0x81 && c <= 0x9F) || c >= 0xE0) && i + 1 < s.size() ? 2 : 1;
}

// Calls `each(column, index, width)` for every character of a line, markup taking no column;
// gives the columns of the whole line.
template <class Each>
int walk(const std::string& line, Each each) {
  int column = 0;
  for (std::size_t i = 0; i < line.size();) {
    if (markup_at(line, i)) {
      i += 2;
      continue;
    }
    const int w = byte_width(line, i);
    each(column, i, w);
    column += w;
    i += static_cast<std::size_t>(w);
  }
  return column;
}

Row glyphs(const std::string& line, int k) {
  Row row;
  walk(line, [&](int column, std::size_t i, int w) {
    if (line[i] != ' ') row.push_back({k, column, w, line.substr(i, static_cast<std::size_t>(w))});
  });
  return row;
}

int columns(const std::string& text) {
  return walk(text, [](int, std::size_t, int) {});
}

// Field values by number; with `full`, a field without a value is filled with as many 'x' as it
// is wide, else with blanks (what the viewer prints for it).
struct Fill {
  std::map<std::string, std::string> values;
  bool full = false;
};

// The line with each "$NN^*" replaced by its value, padded to the field's width; a value wider
// than its field goes into `faults` (and pushes the rest of the line, as on the page).
std::string filled(const std::string& line, const Fill& fill, std::vector<std::string>& faults) {
  return with_fields(line, [&](const std::string& number, std::size_t width) {
    const int w = static_cast<int>(width);
    const auto v = fill.values.find(number);
    std::string value = v != fill.values.end() ? v->second
                        : fill.full            ? std::string(width, 'x')
                                               : std::string();
    if (columns(value) > w)
      faults.push_back("field $" + number + " \"" + value + "\" wider than its " +
                       std::to_string(w) + " columns");
    return value + std::string(std::max(0, w - columns(value)), ' ');
  });
}

struct Segment {
  double x1, y1, x2, y2;
  bool line;  // an "L" command, not a piece of an arc
};

// The strokes of a figure: its lines, and its arcs in short pieces (from the first point about
// the centre to the third, counter-clockwise as on the page).
std::vector<Segment> strokes(const std::vector<std::string>& lines) {
  std::vector<Segment> out;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    std::string kind;
    in >> kind;
    if (kind == "K") ++i;  // a text command: its text follows on the next line
    if (kind == "L") {
      double x1, y1, x2, y2;
      in >> x1 >> y1 >> x2 >> y2;
      out.push_back({x1, y1, x2, y2, true});
    } else if (kind == "P") {
      double x1, y1, xc, yc, x3, y3;
      in >> x1 >> y1 >> xc >> yc >> x3 >> y3;
      const double r = std::hypot(x1 - xc, y1 - yc);
      const double a1 = std::atan2(yc - y1, x1 - xc);
      const double sweep = std::fmod(std::atan2(yc - y3, x3 - xc) - a1 + 4 * M_PI, 2 * M_PI);
      constexpr int kPieces = 64;
      for (int p = 0; p < kPieces; ++p) {
        const double a = a1 + sweep * p / kPieces, b = a1 + sweep * (p + 1) / kPieces;
        out.push_back({xc + r * std::cos(a), yc - r * std::sin(a), xc + r * std::cos(b),
                       yc - r * std::sin(b), false});
      }
    }
  }
  return out;
}

bool horizontal(const Segment& s) {
  return s.line && s.y1 == s.y2;
}
bool vertical(const Segment& s) {
  return s.line && s.x1 == s.x2;
}

// The length of the stroke that lies in the character's cell, its edges included: a stroke
// running along a cell's edge strikes the character as one through it does.
double length_in(const Segment& s, const Glyph& g) {
  double t0 = 0, t1 = 1;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {s.x1 - g.left(), g.right() - s.x1, s.y1 - g.top(), g.bottom() - s.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return 0;
    } else if (p[i] < 0) {
      t0 = std::max(t0, q[i] / p[i]);
    } else {
      t1 = std::min(t1, q[i] / p[i]);
    }
  }
  return t0 < t1 ? (t1 - t0) * std::hypot(dx, dy) : 0;
}

// A horizontal line on a line boundary passes under the text above it, which keeps clear of its
// line's bottom. A bar not joined to a vertical stroke (a root's bar, a bar over a symbol) rests
// on the text below it; a bracket's arm does not.
bool may_touch(const Segment& s, const Glyph& g, const std::vector<Segment>& all) {
  if (!horizontal(s)) return false;
  if (s.y1 == g.bottom()) return true;
  if (s.y1 != g.top()) return false;
  return std::none_of(all.begin(), all.end(), [&](const Segment& v) {
    return vertical(v) && ((v.x1 == s.x1 && v.y1 == s.y1) || (v.x1 == s.x2 && v.y1 == s.y2) ||
                           (v.x2 == s.x1 && v.y2 == s.y1) || (v.x2 == s.x2 && v.y2 == s.y2));
  });
}

// Runs of characters with at most one blank column between them: a numerator, a denominator.
struct Group {
  int first, last;  // columns
  std::string text;
};
std::vector<Group> groups(const Row& row) {
  std::vector<Group> out;
  for (const Glyph& g : row) {
    if (!out.empty() && g.column <= out.back().last + 2) {
      out.back().last = g.column + g.width - 1;
      out.back().text += g.text;
    } else {
      out.push_back({g.column, g.column + g.width - 1, g.text});
    }
  }
  return out;
}

const std::string kBar = "─";

// Each run of "─" has text over it and under it, and what stands there keeps within its columns.
void check_bars(const std::vector<Row>& rows, std::vector<std::string>& faults) {
  for (std::size_t k = 0; k < rows.size(); ++k) {
    std::vector<std::pair<int, int>> runs;
    for (const Glyph& g : rows[k]) {
      if (g.text != kBar) continue;
      if (!runs.empty() && runs.back().second + 1 == g.column)
        runs.back().second = g.column + 1;
      else
        runs.push_back({g.column, g.column + 1});
    }
    for (const auto& [a, b] : runs) {
      for (const int side : {-1, 1}) {
        const std::string where = "bar of line " + std::to_string(k) + " columns " +
                                  std::to_string(a) + "-" + std::to_string(b) + ": ";
        const long other = static_cast<long>(k) + side;
        int over = 0;
        if (other >= 0 && other < static_cast<long>(rows.size())) {
          for (const Group& g : groups(rows[static_cast<std::size_t>(other)])) {
            if (g.last < a || g.first > b) continue;
            ++over;
            if (g.first < a || g.last > b)
              faults.push_back(where + "\"" + g.text + "\" at columns " + std::to_string(g.first) +
                               "-" + std::to_string(g.last));
          }
        }
        if (over == 0)
          faults.push_back(where + (side < 0 ? "nothing over it" : "nothing under it"));
      }
    }
  }
}

// A root sign: a tick down to the foot of a rising stroke, whose top carries the bar. A number
// standing alone above the tick, within the root's reach, is its index: it stands in the notch,
// left of the rising stroke.
void check_root_indexes(const std::vector<Row>& rows, const std::vector<Segment>& all,
                        std::vector<std::string>& faults) {
  for (const Segment& r : all) {
    if (!r.line) continue;
    const bool up = r.y2 < r.y1;
    const double fx = up ? r.x1 : r.x2, fy = up ? r.y1 : r.y2;  // foot
    const double tx = up ? r.x2 : r.x1, ty = up ? r.y2 : r.y1;  // top
    if (!(tx > fx && ty < fy && std::abs(fy - ty) > std::abs(tx - fx))) continue;
    const auto bar = std::find_if(all.begin(), all.end(), [&](const Segment& b) {
      return horizontal(b) && std::min(b.x1, b.x2) == tx && b.y1 == ty;
    });
    const auto tick = std::find_if(all.begin(), all.end(), [&](const Segment& t) {
      return t.line && &t != &r && ((t.x2 == fx && t.y2 == fy) || (t.x1 == fx && t.y1 == fy));
    });
    if (bar == all.end() || tick == all.end()) continue;
    const double tick_top = std::min(tick->y1, tick->y2);
    const double reach_left = std::min(tick->x1, tick->x2) - 100,
                 reach_right = std::max(bar->x1, bar->x2);
    for (const Row& row : rows) {
      if (row.empty() || row[0].bottom() > tick_top || row[0].bottom() <= ty) continue;
      for (const Group& g : groups(row)) {
        const bool number = std::all_of(g.text.begin(), g.text.end(), [](char c) {
          return std::isdigit(static_cast<unsigned char>(c));
        });
        if (!number || 50.0 * (g.last + 1) < reach_left || 50.0 * g.first > reach_right) continue;
        const double stroke_x = fx + (tx - fx) * (fy - row[0].bottom()) / (fy - ty);
        if (50.0 * (g.last + 1) > stroke_x)
          faults.push_back("root index \"" + g.text + "\" on line " + std::to_string(row[0].line) +
                           " right of its root's rising stroke");
      }
    }
  }
}

// Everything that does not line up, one line each.
std::vector<std::string> misalignments(const std::string& pfm, const std::string& pzk,
                                       const Fill& fill) {
  std::vector<std::string> faults;
  const std::vector<std::string> t = lines_of(pfm);
  if (t.size() < 2 || t[1].find(',') != std::string::npos) return {"not a text template"};
  std::vector<Row> rows;
  for (std::size_t k = 2; k < t.size(); ++k)
    rows.push_back(glyphs(filled(t[k], fill, faults), static_cast<int>(k - 2)));
  const std::vector<Segment> all = strokes(lines_of(pzk));
  std::set<std::string> struck;
  for (const Segment& s : all) {
    for (const Row& row : rows) {
      for (const Glyph& g : row) {
        if (may_touch(s, g, all) || length_in(s, g) <= 1) continue;
        struck.insert("a stroke strikes \"" + g.text + "\" on line " + std::to_string(g.line) +
                      " column " + std::to_string(g.column));
      }
    }
  }
  faults.insert(faults.end(), struck.begin(), struck.end());
  check_bars(rows, faults);
  check_root_indexes(rows, all, faults);
  return faults;
}

std::string joined(const std::vector<std::string>& faults) {
  std::string s;
  for (const std::string& f : faults) s += "\n  " + f;
  return s;
}

// The checker finds each kind of misalignment in a hand-made pair and none in its mended form.
TEST(FormulaOverlay, FindsEachMisalignment) {
  const std::string root =
      "A.PZK\n46 3\nL  500  250  550  300 0 3\nL  550  300  600    0 0 3\n"
      "L  600    0 1000    0 0 3\n";
  const std::string arc = "A.PZK\n45 3\nP  610    0  910  150  610  300 3\n";
  const std::string bracket =
      "A.PZK\n45 3\nL  600    0  650    0 0 3\nL  600    0  600  300 0 3\n"
      "L  600  300  650  300 0 3\n";
  const struct {
    std::string pfm, pzk;
    std::map<std::string, std::string> values;
    std::vector<std::string> faults;  // what each fault found begins with, in order
  } cases[] = {
      // the index inside the radical, under its bar; in the notch
      {"A.PFM\n3\n            4  ab\n       b =    ──\n              2\n",
       root,
       {},
       {"root index"}},
      {"A.PFM\n3\n          4   ab\n       b =    ──\n              2\n", root, {}, {}},
      // a numerator that begins before its bar, a bar with nothing under it
      {"A.PFM\n3\n            abcd\n       b =    ──\n\n", root, {}, {"bar", "bar"}},
      // an arc through a character, and clear of it
      {"A.PFM\n3\n\n          qq\n\n", arc, {}, {"a stroke"}},
      {"A.PFM\n3\n\n         qq\n\n", arc, {}, {}},
      // a bracket's stroke along the edge of a character; a field wider than its place
      {"A.PFM\n3\n\n            $00\n\n", bracket, {{"00", "a "}}, {"a stroke"}},
      {"A.PFM\n3\n\n             $00\n\n", bracket, {{"00", "a2 a"}}, {"field"}},
      {"A.PFM\n3\n\n             $00\n\n", bracket, {{"00", "a2 "}}, {}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> found = misalignments(c.pfm, c.pzk, {c.values, false});
    ASSERT_EQ(found.size(), c.faults.size()) << c.pfm << joined(found);
    for (std::size_t i = 0; i < found.size(); ++i)
      EXPECT_TRUE(found[i].starts_with(c.faults[i])) << c.pfm << joined(found);
  }
}

// Every template that a report program places with an overlay, and the overlay it places.
const std::vector<std::pair<std::string, std::string>> kPairs = {
    {"JO_DTS1.PFM", "JO_DTS1.PZK"},   {"JS_DTS1.PFM", "JS_DTS1.PZK"},
    {"JS_DTS2.PFM", "JS_DTS2.PZK"},   {"JS_DTS3.PFM", "JS_DTS3.PZK"},
    {"JS_DTS11.PFM", "JS_DTS11.PZK"}, {"JO_DTJ.PFM", "JO_DTJ.PZK"},
    {"JS_DTJ.PFM", "JS_DTJ.PZK"},     {"DOSUI_B1.PFM", "DOSUI_B1.PZK"},
    {"JO_GDTS1.PFM", "JO_GDTS1.PZK"}, {"JS_GDTS1.PFM", "JS_GDTS1.PZK"},
    {"JS_GDTS2.PFM", "JS_GDTS2.PZK"}, {"JS_GDTS3.PFM", "JS_GDTS3.PZK"},
    {"JO_GDTJ.PFM", "JO_GDTJ.PZK"},   {"JS_GDTJ.PFM", "JS_GDTJ.PZK"},
    {"PG_DSUI.PFM", "PG_DSUI.PZK"},   {"PG_DSUI1.PFM", "PG_DSUI1.PZK"},
    {"PG_DSUI2.PFM", "PG_DSUI2.PZK"}, {"FRE_NE1.PFM", "FRE_NEI.PZK"},
    {"FRE_NE2.PFM", "FRE_NE2.PZK"},   {"FRE_NE4.PFM", "FRE_NE4.PZK"},
    {"KHKSKC.PFM", "KHKSKC.PZK"},     {"TAIROD3.PFM", "TAIROD3.PZK"},
    {"TAIROD4.PFM", "TAIROD4.PZK"},   {"CYAN1.PFM", "CYAN1.PZK"},
    {"CYAN2.PFM", "CYAN2.PZK"},       {"CYANMO3.PFM", "CYANMO3.PZK"},
    {"CYANMO41.PFM", "CYANMO4.PZK"},  {"CYANMO42.PFM", "CYANMO4.PZK"},
    {"ZITA_TT1.PFM", "ZITA_TT1.PZK"}, {"ZITA_TT2.PFM", "ZITA_TT2.PZK"},
    {"ZITA_TT3.PFM", "ZITA_TT3.PZK"}, {"ZITA_TT4.PFM", "ZITA_TT4.PZK"},
    {"KU_BETA.PFM", "KU_BETA.PZK"},   {"KU_BETA4.PFM", "KU_BETA4.PZK"},
    {"KU_NEI.PFM", "KU_NEI.PZK"},     {"CW_SYM00.PFM", "CW_SYM00.PZK"},
    {"CW_SYM5M.PFM", "CW_SYM5M.PZK"}, {"CW_SYM40.PFM", "CW_SYM40.PZK"},
    {"CW_SYM41.PFM", "CW_SYM41.PZK"}, {"CW_SYM42.PFM", "CW_SYM10.PZK"},
    {"CW_SYM43.PFM", "CW_SYM43.PZK"}, {"CW_SYM44.PFM", "CW_SYM44.PZK"},
    {"CH_SIJ08.PFM", "CH_SIJ08.PZK"}, {"CH_SIJ09.PFM", "CH_SIJ09.PZK"},
    {"CW_GKT00.PFM", "CW_GKT00.PZK"}, {"CW_GKT05.PFM", "CW_GKT05.PZK"},
};

struct Placed {
  std::string page, pfm, pzk;
  Fill fill;
};

// The placements of the example's page data that lay an overlay over their template, with the
// fields that follow them.
std::vector<Placed> placed_with_overlays() {
  std::vector<Placed> out;
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename();
    if (entry.path().extension() != ".PDT") continue;
    Placed* current = nullptr;
    for (const std::string& line : lines_of(read_job_file(name))) {
      if (line.size() > 4 && line[0] == '$' && std::isdigit(static_cast<unsigned char>(line[1])) &&
          line.compare(2, 2, "  ") == 0) {
        std::istringstream in(line.substr(4));
        std::string pfm, pzk;
        in >> pfm >> pzk;
        current = nullptr;
        if (pzk.empty()) continue;
        out.push_back({name, pfm, pzk, {}});
        current = &out.back();
      } else if (!line.empty() && line[0] == '$') {
        current = nullptr;
      } else if (current && line.size() >= 4 && line.compare(2, 2, "  ") == 0) {
        current->fill.values[line.substr(0, 2)] = line.substr(4);
      }
    }
  }
  return out;
}

TEST(FormulaOverlay, EveryPairLinesUpFilledAsTheExampleFillsIt) {
  InExampleRun in_run;
  const std::vector<Placed> placed = placed_with_overlays();
  ASSERT_FALSE(placed.empty());
  for (const Placed& p : placed) {
    EXPECT_NE(std::find(kPairs.begin(), kPairs.end(), std::make_pair(p.pfm, p.pzk)), kPairs.end())
        << p.page << " places " << p.pfm << " with " << p.pzk << ", not in the list";
    const std::vector<std::string> faults =
        misalignments(read_job_file(p.pfm), read_job_file(p.pzk), p.fill);
    EXPECT_TRUE(faults.empty()) << p.page << " " << p.pfm << " " << p.pzk << joined(faults);
  }
}

TEST(FormulaOverlay, EveryPairLinesUpWithEveryFieldFull) {
  InExampleRun in_run;
  for (const auto& [pfm, pzk] : kPairs) {
    // A figure that a program draws exists only where the job drew it.
    if (!exists(pzk)) continue;
    const std::vector<std::string> faults =
        misalignments(read_job_file(pfm), read_job_file(pzk), {{}, true});
    EXPECT_TRUE(faults.empty()) << pfm << " " << pzk << joined(faults);
  }
}

}  // namespace
