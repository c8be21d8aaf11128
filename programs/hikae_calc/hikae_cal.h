// HIKAE.CAL, the input of the tie-member and wale sizing.
#pragma once

#include <array>
#include <vector>

#include "common/readers.h"
#include "formats/member_table.h"

// The chosen rows of a member table that HIKAE.CAL can list (items 30 and 34).
constexpr int kMaxChosenRows = 100;
// Layers of the active-side soil block: DOATSU.CAL's landside layers.
constexpr int kMaxSoilBlockLayers = 24;

// The inputs kept after reading. Items 11, 12, 22 and 35 hold depths below `reference_level`.
struct HikaeCal {
  int structure_type = 0;  // 1: relieving platform, 2: anchorage
  int rounding_rule = 0;
  int case_count = 0;
  int item_5 = 0;
  int embedment_method = 0;  // 1: free earth support, else deflection curve
  int item_7 = 0;
  double item_11 = 0.0;
  double fixed_start_level = 0.0;  // item 12
  double item_14 = 0.0;
  int item_15 = 0;
  double item_16 = 0.0;
  std::array<double, 4> tie_length_angles{};  // items 18-21
  double item_22 = 0.0;
  double tie_spacing = 0.0;  // m
  double tie_angle = 0.0;    // degrees
  int tie_kind = 0;          // 1 rod, 2 bar, 3 cable, 4 rope
  int tie_rod_material = 0;
  int tie_corrosion_years = 0;
  double tie_corrosion_rate = 0.0;  // mm per year and face
  int tie_row_count = 0;            // negative: every row
  std::vector<ChosenRow> tie_rows;  // 0-based, with their lines
  int wale_corrosion_years = 0;
  double wale_corrosion_rate = 0.0;
  int wale_row_count = 0;
  std::vector<ChosenRow> wale_rows;  // 0-based, with their lines
  double item_35 = 0.0;
  int anchorage_method = 0;
  int start_depth_switch = 0;
  double item_50 = 0.0;
  double item_55 = 0.0;
  double reference_level = 0.0;     // item 35 (structure type 1) or item 22, as a level
  std::array<int, 63> item_line{};  // the line of HIKAE.CAL items 1-62 stood on
};

struct SoilBlockLayer {
  double top_depth;
  double bottom_depth;
  double thickness;
  std::array<double, 3> items_80_82;
  int item_83;
  std::array<double, 4> items_84_87;
};

// Items 78-89: read to reach the end of the file; nothing uses them.
struct ActiveSoilBlock {
  int layer_count;
  std::array<SoilBlockLayer, kMaxSoilBlockLayers> layers;
  double item_88;
  double item_89;
};

extern const char kHikaeCalMissing[];

// Where item `number` (1-28, 35-62) of HIKAE.CAL stood, for a stop that one item decides.
InputPlace hikae_item_place(const HikaeCal& cal, int number);

// Reads HIKAE.CAL from the current directory; every fault ends the run naming the item. Sets
// the rounding rule of the run.
void read_hikae_cal(HikaeCal& cal, ActiveSoilBlock& soil_block);
