// Blocks cut at a level: the parts on the two sides make up the block, lie on their side, and do
// not depend on where the outline starts.
#include "clipping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "common/frame.h"

namespace {

// The absolute value is needed because clockwise outlines have a negative signed area.
double area_of(const std::vector<ZhyPoint>& points, const VertexList& outline) {
  return std::fabs(twice_signed_area(points, outline)) / 2.0;
}

// Each job owns its points, since clipping appends crossings to them and one test run must not
// feed the next.
struct Job {
  std::vector<ZhyPoint> points;
  std::vector<Block> blocks;
  CheckPoint cp;
};

// Blocks over the given points, each a list of 1-based... here 0-based point numbers.
Job job(const std::vector<ZhyPoint>& points, const std::vector<VertexList>& outlines) {
  Job j;
  j.points = points;
  for (std::size_t k = 0; k < outlines.size(); ++k) {
    Block b;
    b.name = "B" + std::to_string(k + 1);
    // The three weights are chosen so that the results 24, 25 and 25 - 14 = 11 all differ; a
    // mixed-up weight then shows.
    b.gamma_1 = 24.0;
    b.gamma_2 = 14.0;
    b.gamma_3 = 25.0;
    b.vertices = outlines[k];
    j.blocks.push_back(b);
    // Each block is also related to the check point, so clipping takes them in the order of the
    // outlines.
    j.cp.related_blocks.push_back(b.name);
  }
  return j;
}

struct ClipCase {
  const char* name;
  std::vector<ZhyPoint> points;
  std::vector<VertexList> outlines;
  double level;
  int parts_above;
  int parts_below;
};

// GoogleTest finds this by name and prints the case's label instead of its raw bytes when a check
// fails.
void PrintTo(const ClipCase& c, std::ostream* os) {
  *os << c.name;
}

class Clipping : public ::testing::TestWithParam<ClipCase> {};

// The reference level 10.0 makes the depth of `level` 10 - level.
TEST_P(Clipping, PartsMakeUpTheBlockAndKeepToTheirSide) {
  const ClipCase& c = GetParam();
  // Each vertex of the first block takes a turn as the start, so the walk begins inside, outside
  // and on the level. Further blocks keep their order.
  for (std::size_t shift = 0; shift < c.outlines[0].size(); ++shift) {
    SCOPED_TRACE(shift);
    std::vector<VertexList> outlines = c.outlines;
    std::rotate(outlines[0].begin(), outlines[0].begin() + static_cast<long>(shift),
                outlines[0].end());
    Job j = job(c.points, outlines);
    const std::vector<BlockPart> above =
        clip_block_above(j.points, j.blocks, j.cp, 10.0, 10.0 - c.level);
    const std::vector<BlockPart> below =
        clip_block_below(j.points, j.blocks, j.cp, 10.0, 10.0 - c.level, 0);
    // This third cut runs on points that already hold the crossings of the first two.
    const std::vector<BlockPart> buoyancy =
        clip_block_below(j.points, j.blocks, j.cp, 10.0, 10.0 - c.level, 1);
    EXPECT_EQ(static_cast<int>(above.size()), c.parts_above);
    EXPECT_EQ(static_cast<int>(below.size()), c.parts_below);
    ASSERT_EQ(buoyancy.size(), below.size());
    for (const Block& b : j.blocks) {
      // The block's own vertex positions stay valid after clipping, because points are only
      // appended.
      double whole = area_of(j.points, b.vertices), parts = 0.0;
      for (const auto* side : {&above, &below}) {
        for (const BlockPart& part : *side) {
          if (part.name != b.name) continue;
          parts += area_of(j.points, part.vertices);
          // Clockwise like the block, every vertex on its side of the level.
          EXPECT_LT(twice_signed_area(j.points, part.vertices), 0.0);
          for (int v : part.vertices) {
            const double y = j.points[static_cast<std::size_t>(v)].level;
            // Positive when the vertex is on the wrong side: above needs y >= level, below needs y
            // <= level.
            const double off_side = side == &above ? c.level - y : y - c.level;
            EXPECT_LE(off_side, 1e-9);
          }
        }
      }
      // For the case cut at 0.67 the parts are 3 * 1.33 = 3.99 and 3 * 0.67 = 2.01, together the 6
      // of the whole block.
      EXPECT_NEAR(parts, whole, 1e-9) << b.name;
    }
    for (const BlockPart& part : above) EXPECT_EQ(part.gamma, 24.0);
    for (const BlockPart& part : below) EXPECT_EQ(part.gamma, 25.0);
    for (const BlockPart& part : buoyancy) EXPECT_EQ(part.gamma, 25.0 - 14.0);
  }
}

// The last two numbers of each case are the parts expected above and below. An edge lying on the
// level gives no part on its far side, so those cases expect 1 and 0 or 0 and 1. The gable cut at
// 2.5 leaves a triangle of area 0.5 above and 9.5 below.
INSTANTIATE_TEST_SUITE_P(
    Table, Clipping,
    ::testing::Values(
        ClipCase{"wholly above", {{0, 1}, {0, 2}, {3, 2}, {3, 1}}, {{0, 1, 2, 3}}, 0.5, 1, 0},
        ClipCase{"wholly below", {{0, 1}, {0, 2}, {3, 2}, {3, 1}}, {{0, 1, 2, 3}}, 2.5, 0, 1},
        ClipCase{"bottom edge on the level",
                 {{0, 1}, {0, 2}, {3, 2}, {3, 1}},
                 {{0, 1, 2, 3}},
                 1.0,
                 1,
                 0},
        ClipCase{
            "top edge on the level", {{0, 1}, {0, 2}, {3, 2}, {3, 1}}, {{0, 1, 2, 3}}, 2.0, 0, 1},
        ClipCase{"crossing twice", {{0, 0}, {0, 2}, {3, 2}, {3, 0}}, {{0, 1, 2, 3}}, 0.67, 1, 1},
        ClipCase{"gable crossing its roof",
                 {{0, 0}, {0, 2}, {2, 3}, {4, 2}, {4, 0}},
                 {{0, 1, 2, 3, 4}},
                 2.5,
                 1,
                 1},
        ClipCase{"two blocks side by side",
                 {{0, 0}, {0, 2}, {1, 2}, {1, 0}, {3, 2}, {3, 0}},
                 {{0, 1, 2, 3}, {3, 2, 4, 5}},
                 1.0,
                 2,
                 2}));

// The crossing that two blocks share is one point.
TEST(Clipping, SharedCrossingIsFoundAgain) {
  Job j = job({{0, 0}, {0, 2}, {1, 2}, {1, 0}, {3, 2}, {3, 0}}, {{0, 1, 2, 3}, {3, 2, 4, 5}});
  clip_block_above(j.points, j.blocks, j.cp, 10.0, 9.0);
  // (0, 1), (1, 1) and (3, 1): three new points, not four.
  EXPECT_EQ(j.points.size(), 9u);
  // The second cut passes the same edges at the same level, so it must find each crossing and add
  // none.
  const std::size_t count = j.points.size();
  clip_block_below(j.points, j.blocks, j.cp, 10.0, 9.0, 0);
  EXPECT_EQ(j.points.size(), count);
}

TEST(Clipping, ABlockInTwoPiecesEndsTheRun) {
  // A U shape whose two arms rise above the level.
  Job j = job({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}},
              {{0, 1, 2, 3, 4, 5, 6, 7}});
  // Depth 8 below 10 is level 2, between the bottom of the notch at 1 and the tops of the arms at
  // 3.
  EXPECT_THROW(clip_block_above(j.points, j.blocks, j.cp, 10.0, 8.0), FatalError);
  // The lower side is still one piece, so the same block is accepted here. The points already hold
  // crossings from the call that threw.
  EXPECT_EQ(clip_block_below(j.points, j.blocks, j.cp, 10.0, 8.0, 0).size(), 1u);
}

TEST(Clipping, UnknownBlockNameEndsTheRun) {
  Job j = job({{0, 1}, {0, 2}, {3, 2}, {3, 1}}, {{0, 1, 2, 3}});
  j.cp.related_blocks = {"X"};
  // Caught by hand, not with EXPECT_THROW, so that the whole message can be compared; FAIL covers
  // the case where nothing is thrown.
  try {
    clip_block_above(j.points, j.blocks, j.cp, 10.0, 8.0);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message,
              "このブロック名は入力されていません. X\n\n(ERROR)-GOGAN.CAL を確かめてください.");
  }
}

TEST(CombSort, OrdersLikeStdSort) {
  // The fixed seed repeats the same keys on each run.
  std::mt19937 random(7);
  for (int n : {0, 1, 2, 9, 10, 11, 12, 14, 15, 40, 200}) {
    std::vector<double> keys;
    std::vector<int> positions;
    for (int k = 0; k < n; ++k) {
      keys.push_back(std::uniform_real_distribution<double>(-5, 5)(random));
      positions.push_back(k);
    }
    std::vector<double> want = keys;
    std::sort(want.begin(), want.end());
    const std::vector<double> original = keys;
    comb_sort_by_key(keys, positions);
    EXPECT_EQ(keys, want) << n;
    // Each position must have moved along with its key, so it still leads back to where that key
    // stood before sorting.
    for (int k = 0; k < n; ++k)
      EXPECT_EQ(original[static_cast<std::size_t>(positions[k])], keys[k]);
  }
}

TEST(Polygon, StartVertexIsTheHighestThenTheLeftmost) {
  // Vertices 1 and 3 are equally high at 2; the start must be vertex 1, which is further left.
  const std::vector<ZhyPoint> points = {{0, 0}, {0, 2}, {1, 2.00005}, {3, 2}, {3, 0}};
  const Simplified s = simplify_polygon(points, {0, 1, 2, 3, 4});
  // (1, 2.00005) lies on the top edge within the slope tolerance: dropped.
  EXPECT_EQ(s.polygon, (VertexList{0, 1, 3, 4}));
  EXPECT_EQ(s.polygon[s.start], 1);
  const Simplified t = simplify_polygon({{0, 0}, {0, 2}, {1, 2.00005}, {3, 1}}, {0, 1, 2, 3});
  EXPECT_EQ(t.polygon[t.start], 1);  // within 0.0001 of the highest and further left
}

TEST(Polygon, RelativePositionAlongAndAcross) {
  // The offset from (1, 1) to (2, 3) is (1, 2). Along the 45 degree direction that is (1 + 2) /
  // √2, and across it (2 - 1) / √2, positive to the left.
  const auto [t, u] = relative_position(1.0, 1.0, std::atan2(1.0, 1.0), 2.0, 3.0);
  EXPECT_NEAR(t, 3.0 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(u, 1.0 / std::sqrt(2.0), 1e-12);
}

}  // namespace
