#include "figure_check_anchors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <sstream>

#include "figure_check_curves.h"
#include "tests/job_dir.h"

namespace {

// The kinds and their points; "place", the point a text labelling nothing was drawn at, counts as
// an anchor like the others: a text moved nearer another text's place reads as that one.
bool fits(const std::string& kind, std::size_t points) {
  if (kind == "none") return points == 0;
  if (kind == "point" || kind == "place") return points == 1;
  if (kind == "level" || kind == "span") return points == 2;
  return kind == "region" && points >= 3;
}

// One record a line: "text K KIND N x1 y1 ... xN yN", "underline K x1 y1 x2 y2" or "leader K ...".
Recorded read_recorded(const std::string& name, const std::string& recorded,
                       const std::vector<PrintedText>& texts) {
  Recorded r;
  r.texts.resize(texts.size());
  for (const std::string& line : lines_of(recorded)) {
    if (line.empty()) continue;
    std::istringstream in(line);
    std::string what;
    long k = -1;
    in >> what >> k;
    bool ok = !in.fail() && k >= 0 && static_cast<std::size_t>(k) < texts.size();
    const auto at = static_cast<std::size_t>(k);
    if (what == "text") {
      Anchor a;
      std::size_t n = 0;
      in >> a.kind >> n;
      for (Pt p; a.at.size() < n && in >> p.x >> p.y;) a.at.push_back(p);
      ok = ok && !in.fail() && fits(a.kind, n) && a.at.size() == n && !r.texts[at];
      if (ok) r.texts[at] = a;
    } else if (what == "underline" || what == "leader") {
      Seg s;
      in >> s[0] >> s[1] >> s[2] >> s[3];
      ok = ok && !in.fail();
      if (ok) r.lines.push_back({at, what == "underline", s});
    } else {
      ok = false;
    }
    std::string rest;
    if (!ok || in >> rest) ADD_FAILURE() << name << ": anchor record \"" << line << "\" not read";
  }
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (!r.texts[k])
      ADD_FAILURE() << texts[k].where << " \"" << texts[k].cell.text << "\": no anchor recorded";
  }
  return r;
}

std::string shown(const std::vector<Pt>& points) {
  std::ostringstream out;
  for (std::size_t i = 0; i < points.size(); ++i)
    out << (i ? " (" : "(") << points[i].x << ", " << points[i].y << ")";
  return out.str();
}

std::string shown(const Seg& s) {
  std::ostringstream out;
  out << "from (" << s[0] << ", " << s[1] << ") to (" << s[2] << ", " << s[3] << ")";
  return out.str();
}

double shape_distance(const Box& b, const Anchor& a) {
  if (a.at.size() == 1) return distance(b, a.at[0]);
  const Seg ends{a.at[0].x, a.at[0].y, a.at[1].x, a.at[1].y};
  if (a.kind == "level") return line_distance(b, ends);
  if (a.kind == "span") return distance(b, ends);
  return area_distance(b, a.at);
}

// How near a text's printed part stands to an anchor: its edge, then its centre.
struct Nearness {
  double edge, centre;
};

Nearness nearness(const Ink& ink, const Anchor& a) {
  const Box& b = ink.box;
  const Pt c{(b.x_lo + b.x_hi) / 2, (b.y_lo + b.y_hi) / 2};
  return {shape_distance(b, a), shape_distance({c.x, c.y, c.x, c.y}, a)};
}

// Nearer by more than a unit: by the edge, and where the edges tie, by the centre.
bool nearer(Nearness a, Nearness b) {
  return a.edge < b.edge - 1 || (a.edge <= b.edge + 1 && a.centre < b.centre - 1);
}

void check_strays(const std::vector<PrintedText>& texts, const Recorded& r, FigureCounts& counts) {
  // Each anchor once, with the first text it labels.
  std::vector<std::pair<const Anchor*, std::size_t>> anchors;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<Anchor>& a = r.texts[i];
    if (a && a->kind != "none" &&
        std::none_of(anchors.begin(), anchors.end(), [&](const auto& o) { return *o.first == *a; }))
      anchors.emplace_back(&*a, i);
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<Anchor>& a = r.texts[i];
    const PrintedText& t = texts[i];
    if (!a || a->kind == "none" || !t.ink.any) continue;
    ++counts.anchored;
    const Nearness own = nearness(t.ink, *a);
    std::optional<std::pair<Nearness, std::size_t>> best;
    for (const auto& [other, first] : anchors) {
      if (other->kind != a->kind || *other == *a) continue;
      const Nearness n = nearness(t.ink, *other);
      if (nearer(n, own) && (!best || nearer(n, best->first))) best = {n, first};
    }
    if (!best) continue;
    ++counts.strayed;
    ADD_FAILURE() << t.where << " \"" << t.cell.text << "\" stands nearer the " << a->kind << " "
                  << shown(r.texts[best->second]->at) << " of \"" << texts[best->second].cell.text
                  << "\" (" << std::lround(best->first.edge) << " off) than its own "
                  << shown(a->at) << " (" << std::lround(own.edge) << " off)";
  }
}

// Along its reading line within a unit, on the baseline side within half a text height of the
// printed part's bottom edge, under at least half of it.
void check_underline(const PrintedText& t, const Seg& s, FigureCounts& counts) {
  if (!t.ink.any) return;
  ++counts.underlines;
  const Pt a = in_text_frame(t.cell, {s[0], s[1]});
  const Pt b = in_text_frame(t.cell, {s[2], s[3]});
  const double under =
      std::min(std::max(a.x, b.x), t.ink.to) - std::max(std::min(a.x, b.x), t.ink.from);
  const char* fault = std::abs(a.y - b.y) > 1 ? "slants across its reading line"
                      : std::min(a.y, b.y) < -t.cell.h / 2.0 - 1 || std::max(a.y, b.y) > 1
                          ? "lies off its baseline"
                      : under < (t.ink.to - t.ink.from) / 2 ? "lies under less than half of it"
                                                            : nullptr;
  if (!fault) return;
  ++counts.misplaced_underlines;
  ADD_FAILURE() << t.where << " \"" << t.cell.text << "\": its underline " << shown(s) << " "
                << fault;
}

// The same line, either way round, within a unit.
bool same(const Seg& a, const Seg& b) {
  auto at = [](double x1, double y1, double x2, double y2) {
    return std::abs(x1 - x2) <= 1 && std::abs(y1 - y2) <= 1;
  };
  return (at(a[0], a[1], b[0], b[1]) && at(a[2], a[3], b[2], b[3])) ||
         (at(a[0], a[1], b[2], b[3]) && at(a[2], a[3], b[0], b[1]));
}

// A leader that carries on a line of the figure: the line lies on the leader's own line, within a
// unit, behind its start and ending within a text height of it (a tick along the level of the point
// that ends the outline's level line there).
bool carries_on(const Seg& leader, const Seg& line, double h) {
  const double len = std::hypot(leader[2] - leader[0], leader[3] - leader[1]);
  if (len == 0.0 || std::hypot(line[2] - line[0], line[3] - line[1]) == 0.0) return false;
  const double ux = (leader[2] - leader[0]) / len;
  const double uy = (leader[3] - leader[1]) / len;
  double nearest = -std::numeric_limits<double>::infinity();
  for (const auto& [x, y] : {std::pair{line[0], line[1]}, std::pair{line[2], line[3]}}) {
    const double along = (x - leader[0]) * ux + (y - leader[1]) * uy;
    const double off = (x - leader[0]) * uy - (y - leader[1]) * ux;
    if (std::abs(off) > 1 || along > 1) return false;
    nearest = std::max(nearest, along);
  }
  return nearest >= -h;
}

// A leader crosses where it meets another line more than a unit from its own ends (it ends at its
// anchor, which may lie on a line), and runs alongside where it stays nearer than a text height,
// within 10 degrees, for more than half a text height. A leader that carries on its point's line
// reads as that line's beside lines as near as the figure's own, and runs alongside only what comes
// nearer than a sixth of a text height. Two leaders are one finding, whichever is read first.
void check_leaders(const std::vector<PrintedText>& texts, const std::vector<Stroke>& strokes,
                   const Recorded& r, const std::vector<std::optional<std::size_t>>& drawn,
                   FigureCounts& counts) {
  std::set<std::pair<std::size_t, std::size_t>> crossed;
  std::set<std::pair<std::size_t, std::size_t>> beside;
  for (std::size_t l = 0; l < r.lines.size(); ++l) {
    const LabelLine& line = r.lines[l];
    if (line.underline || !drawn[l]) continue;
    ++counts.leaders;
    const PrintedText& t = texts[line.text];
    std::set<std::size_t> own;
    for (std::size_t m = 0; m < r.lines.size(); ++m) {
      if (r.lines[m].text == line.text && drawn[m]) own.insert(*drawn[m]);
    }
    const double h = t.cell.h;
    const double len = std::hypot(line.s[2] - line.s[0], line.s[3] - line.s[1]);
    const bool carried = std::any_of(strokes.begin(), strokes.end(),
                                     [&](const Stroke& m) { return carries_on(line.s, m.s, h); });
    const double gap = carried ? h / 6.0 : h;
    if (len < h / 8.0) {
      ADD_FAILURE() << t.where << " \"" << t.cell.text << "\": its leader " << shown(line.s)
                    << " is a speck, shorter than an eighth of a text height";
    }
    for (std::size_t j = 0; j < strokes.size(); ++j) {
      if (own.contains(j)) continue;
      const auto pair = std::minmax(*drawn[l], j);
      const std::optional<double> at = meeting(line.s, strokes[j].s);
      if (at && *at > 1 && *at < len - 1 && crossed.insert(pair).second) {
        ++counts.leader_crossings;
        ADD_FAILURE() << t.where << " \"" << t.cell.text << "\": its leader " << shown(line.s)
                      << " crosses " << strokes[j].where;
      }
      if (alongside(line.s, strokes[j].s, gap, 10) > h / 2 && beside.insert(pair).second) {
        ++counts.leaders_alongside;
        ADD_FAILURE() << t.where << " \"" << t.cell.text << "\": its leader " << shown(line.s)
                      << " runs alongside " << strokes[j].where << " nearer than "
                      << (carried ? "a sixth of a text height" : "a text height");
      }
    }
    // The label's own texts: those that share its anchor.
    const std::optional<Anchor>& a = r.texts[line.text];
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const PrintedText& o = texts[i];
      if (i == line.text || (a && a->kind != "none" && r.texts[i] == a) || !o.ink.any ||
          !strikes(line.s, band_of(o.ink, o.cell.h)))
        continue;
      ++counts.leader_crossings;
      ADD_FAILURE() << t.where << " \"" << t.cell.text << "\": its leader " << shown(line.s)
                    << " crosses the text \"" << o.cell.text << "\" (" << o.where << ")";
    }
  }
}

}  // namespace

void check_anchors(const std::string& name, const std::string& recorded,
                   const std::vector<PrintedText>& texts, const std::vector<Stroke>& strokes,
                   FigureCounts& counts) {
  const Recorded r = read_recorded(name, recorded, texts);
  check_strays(texts, r, counts);
  // The line that draws each underline and leader.
  std::vector<std::optional<std::size_t>> drawn(r.lines.size());
  for (std::size_t l = 0; l < r.lines.size(); ++l) {
    const LabelLine& line = r.lines[l];
    const auto j = std::find_if(strokes.begin(), strokes.end(),
                                [&](const Stroke& s) { return same(s.s, line.s); });
    const PrintedText& t = texts[line.text];
    if (j == strokes.end()) {
      ADD_FAILURE() << t.where << " \"" << t.cell.text << "\": its "
                    << (line.underline ? "underline " : "leader ") << shown(line.s)
                    << " is not among the figure's lines";
      continue;
    }
    drawn[l] = static_cast<std::size_t>(j - strokes.begin());
    if (line.underline) check_underline(t, line.s, counts);
  }
  check_leaders(texts, strokes, r, drawn, counts);
  check_point_labels(texts, strokes, r, drawn, counts);
}
