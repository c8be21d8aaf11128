// The related blocks of a check point cut at a level (R.W.L.): the parts above and below.
#pragma once

#include <string>
#include <vector>

#include "gogan_cal.h"
#include "polygon.h"

// One clipped part: its block's name, the unit weight that applies to it and its outline.
struct BlockPart {
  std::string name;
  double gamma = 0.0;
  VertexList vertices;
};

// The block of that exact name; none ends the run.
const Block& find_block(const std::vector<Block>& blocks, const std::string& name);

// Crossing points are added to `points`. `depth` is below `reference_level`.
std::vector<BlockPart> clip_block_above(std::vector<ZhyPoint>& points,
                                        const std::vector<Block>& blocks, const CheckPoint& cp,
                                        double reference_level, double depth);
// mode 0: the submerged self weight (γ3); mode 1: the buoyancy (γ3 - γ2).
std::vector<BlockPart> clip_block_below(std::vector<ZhyPoint>& points,
                                        const std::vector<Block>& blocks, const CheckPoint& cp,
                                        double reference_level, double depth, int mode);
