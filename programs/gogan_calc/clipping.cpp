/*
 * Cuts the outlines of a check point's related blocks at one level and returns the pieces on one
 * side, each with its unit weight. Blocks are looked up by name, walked vertex by vertex, and
 * dropped when fewer than three vertices remain. Outlines hold positions in the shared points
 * vector, which grows as crossings are added, so callers must go on using that same vector. An
 * unknown name, or a block that falls apart on the requested side, ends the run.
 */
#include "clipping.h"

#include <algorithm>
#include <cmath>

#include "common/frame.h"
#include "common/readers.h"
#include "common/textfile.h"
#include "numeric/geometry.h"
#include "numeric/levels.h"

const Block& find_block(const std::vector<Block>& blocks, const std::string& name) {
  for (const Block& b : blocks) {
    if (b.name == name) return b;
  }
  fatal_input(format("このブロック名は入力されていません. %s\n", name.c_str()), {"GOGAN.CAL"});
}

namespace {

// A part that falls into separate pieces comes out of the walk joined by edges along the level
// that lie over one another (the closing edge runs back over the bridge between the pieces).
bool joins_pieces(const std::vector<ZhyPoint>& points, const VertexList& part, double level) {
  // For the U (0,0) (0,3) (1,3) (1,1) (2,1) (2,3) (3,3) (3,0) cut at 2, the upper part has level
  // edges over x 1 to 2 and 0 to 3; they overlap by 1, so it is two pieces. The lower part has 0
  // to 1 and 2 to 3, which do not overlap.
  std::vector<std::pair<double, double>> spans;
  for (std::size_t k = 0; k < part.size(); ++k) {
    const ZhyPoint& a = point_at(points, part[k]);
    const ZhyPoint& b = point_at(points, part[(k + 1) % part.size()]);
    if (std::fabs(a.level - level) < 1e-5 && std::fabs(b.level - level) < 1e-5) {
      spans.emplace_back(std::min(a.x, b.x), std::max(a.x, b.x));
    }
  }
  for (std::size_t i = 0; i < spans.size(); ++i) {
    for (std::size_t j = i + 1; j < spans.size(); ++j) {
      if (std::min(spans[i].second, spans[j].second) - std::max(spans[i].first, spans[j].first) >
          1e-9) {
        return true;
      }
    }
  }
  return false;
}

// The walk of one block's outline, keeping the vertices on the inside of the level and the
// crossing points of the edges that pass it. A vertex exactly at the level is outside.
VertexList clip_outline(std::vector<ZhyPoint>& points, const Block& block, double level,
                        bool keep_above) {
  const auto inside = [&](double y) { return keep_above ? y > level : y < level; };
  const VertexList& outline = block.vertices;
  const std::size_t n = outline.size();
  const auto crossing = [&](int from, int to) {
    const ZhyPoint& a = point_at(points, from);
    const ZhyPoint& b = point_at(points, to);
    double x = 0.0;
    interp_linear(a.level, a.x, b.level, b.x, level, x);
    // a and b must not be read after this call, because adding a point can move the vector's
    // storage.
    return find_or_add_point(points, x, level);
  };
  VertexList part;
  // A vertex on the level and the crossing found there are one entry.
  const auto add = [&](int position) {
    if (part.empty() || part.back() != position) part.push_back(position);
  };
  bool previous_outside = false, inside_seen = false;
  // Step n visits the first vertex again, so the closing edge is cut too. For (0,0) (0,2) (3,2)
  // (3,0) kept above 0.67 the entries are (0,0.67), (0,2), (3,2), (3,0.67).
  for (std::size_t k = 0; k <= n; ++k) {
    const int v = outline[k % n];
    const int previous = outline[(k + n - 1) % n];
    const double y = point_at(points, v).level;
    const bool on_level = std::fabs(y - level) < 1e-5;
    if (inside(y)) {
      inside_seen = true;
      if (previous_outside) {
        add(crossing(previous, v));
        if (!on_level) add(v);
      } else {
        add(v);
      }
      previous_outside = false;
    } else if (previous_outside || !inside_seen) {
      // An outside vertex adds nothing before an inside one has been seen; if the outline starts
      // just after leaving the inside, step n adds that crossing.
      previous_outside = true;
    } else {
      add(on_level ? v : crossing(previous, v));
      previous_outside = true;
    }
  }
  // A walk that starts inside meets its first vertex again at step n.
  if (part.size() > 1 && part.back() == part.front()) part.pop_back();
  if (part.size() > 2 && joins_pieces(points, part, level)) {
    fatal_input(
        format("(ERROR)-ブロック%sは R.W.L. で二つ以上の部分に分かれます. ブロックを R.W.L. "
               "で分けて入力してください.",
               block.name.c_str()),
        {"GOGAN.CAL"});
  }
  return part;
}

std::vector<BlockPart> clip(std::vector<ZhyPoint>& points, const std::vector<Block>& blocks,
                            const CheckPoint& cp, double level, bool keep_above, int mode) {
  std::vector<BlockPart> parts;
  for (const std::string& name : cp.related_blocks) {
    const Block& block = find_block(blocks, name);
    VertexList outline = clip_outline(points, block, level, keep_above);
    if (outline.size() <= 2) continue;
    double gamma = block.gamma_1;
    // With weights 24, 14 and 25 the upper part gets 24, the lower one 25 in mode 0 and 11
    // otherwise.
    if (!keep_above) gamma = mode == 0 ? block.gamma_3 : block.gamma_3 - block.gamma_2;
    parts.push_back(BlockPart{block.name, gamma, std::move(outline)});
  }
  return parts;
}

}  // namespace

std::vector<BlockPart> clip_block_above(std::vector<ZhyPoint>& points,
                                        const std::vector<Block>& blocks, const CheckPoint& cp,
                                        double reference_level, double depth) {
  return clip(points, blocks, cp, depth_to_level(reference_level, depth), true, 0);
}

std::vector<BlockPart> clip_block_below(std::vector<ZhyPoint>& points,
                                        const std::vector<Block>& blocks, const CheckPoint& cp,
                                        double reference_level, double depth, int mode) {
  return clip(points, blocks, cp, depth_to_level(reference_level, depth), false, mode);
}
