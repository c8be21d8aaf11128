#include "figure_check_piles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct Pile {
  std::string label;
  Seg line;  // from its top end down
};

// The command letter of a stroke, from the command its finding names ("L x1 y1 ...").
char kind_of(const Stroke& s) {
  return s.where.empty() ? ' ' : s.where[0];
}

bool upright(const Seg& s) {
  return std::abs(s[0] - s[2]) <= 1;
}

bool level(const Seg& s) {
  return std::abs(s[1] - s[3]) <= 1;
}

std::vector<Pile> piles_of(const std::vector<PrintedText>& texts,
                           const std::vector<Stroke>& strokes) {
  const auto label = [](const std::string& text) {
    return text.size() > 1 && text[0] == 'P' &&
           text.find_first_not_of("0123456789", 1) == std::string::npos;
  };
  std::vector<Pile> piles;
  for (const PrintedText& t : texts) {
    if (t.cell.angle != 0 || !label(t.cell.text)) continue;
    for (const Stroke& s : strokes) {
      if (kind_of(s) != 'L' || !upright(s.s)) continue;
      Seg line = s.s;
      if (line[1] > line[3]) line = {line[2], line[3], line[0], line[1]};
      if (std::abs(line[0] - (t.cell.x + 60)) <= 1 && std::abs(line[1] - t.cell.y) <= 1) {
        piles.push_back({t.cell.text, line});
        break;
      }
    }
  }
  return piles;
}

// The vertical arrow a dimension text stands beside: the nearest right of it, within 60, over the
// text's middle.
std::optional<Seg> arrow_of(const PrintedText& t, const std::vector<Stroke>& strokes) {
  const double mid = (t.ink.box.y_lo + t.ink.box.y_hi) / 2;
  std::optional<Seg> best;
  for (const Stroke& s : strokes) {
    if (kind_of(s) != 'Y' || !upright(s.s)) continue;
    const double gap = s.s[0] - t.ink.box.x_hi;
    if (gap < 0 || gap > 60 || std::min(s.s[1], s.s[3]) > mid || std::max(s.s[1], s.s[3]) < mid)
      continue;
    if (!best || gap < (*best)[0] - t.ink.box.x_hi) best = s.s;
  }
  return best;
}

// The pile a dimension's tick runs on to: a level line at an end of `arrow` across its x, shorter
// than 300, ending within 30 left of the pile. Returns the pile and the tick's level.
std::optional<std::pair<std::size_t, double>> pile_of(const Seg& arrow,
                                                      const std::vector<Stroke>& strokes,
                                                      const std::vector<Pile>& piles) {
  for (const double y : {arrow[1], arrow[3]}) {
    for (const Stroke& s : strokes) {
      if (kind_of(s) != 'L' || !level(s.s) || std::abs(s.s[1] - y) > 1) continue;
      const double lo = std::min(s.s[0], s.s[2]), hi = std::max(s.s[0], s.s[2]);
      if (hi - lo >= 300 || arrow[0] < lo - 1 || arrow[0] > hi + 1) continue;
      for (std::size_t p = 0; p < piles.size(); ++p) {
        const double gap = piles[p].line[0] - hi;
        if (gap >= 0 && gap <= 30) return std::pair{p, y};
      }
    }
  }
  return std::nullopt;
}

// How near a text stands to a pile: its printed part's edge, then its centre.
std::pair<double, double> nearness(const Ink& ink, const Pile& p) {
  const Box& b = ink.box;
  const double cx = (b.x_lo + b.x_hi) / 2, cy = (b.y_lo + b.y_hi) / 2;
  return {distance(b, p.line), distance(Box{cx, cy, cx, cy}, p.line)};
}

}  // namespace

void check_piles(const std::vector<PrintedText>& texts, const std::vector<Stroke>& strokes,
                 FigureCounts& counts) {
  const std::vector<Pile> piles = piles_of(texts, strokes);
  if (piles.empty()) return;
  for (const PrintedText& t : texts) {
    if (t.cell.angle != 90 || !t.ink.any) continue;
    const std::optional<Seg> arrow = arrow_of(t, strokes);
    const auto own = arrow ? pile_of(*arrow, strokes, piles) : std::nullopt;
    if (!own) continue;
    ++counts.pile_dimensions;
    const Pile& p = piles[own->first];
    if (p.line[3] < own->second - 1) {
      ++counts.misplaced_dimensions;
      ADD_FAILURE() << t.where << " \"" << t.cell.text << "\": pile " << p.label << " ends at "
                    << p.line[3] << ", above its dimension's end at " << own->second;
    }
    const auto mine = nearness(t.ink, p);
    for (const Pile& o : piles) {
      if (&o == &p) continue;
      const auto theirs = nearness(t.ink, o);
      if (theirs.first < mine.first - 1 ||
          (theirs.first <= mine.first + 1 && theirs.second < mine.second - 1)) {
        ++counts.misplaced_dimensions;
        ADD_FAILURE() << t.where << " \"" << t.cell.text << "\", a length of " << p.label
                      << ", stands nearer " << o.label << " (" << std::lround(theirs.first)
                      << " off) than its own pile (" << std::lround(mine.first) << " off)";
        break;
      }
    }
  }
}
