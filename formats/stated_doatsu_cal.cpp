// DOATSU.CAL: each value the first token of its own line, items 1-40, the layer groups of both
// sides (13 lines each), the other forces of both cases (3 lines each), items 45-57.
#include <string>

#include "stated_values.h"

namespace {

using namespace quantity;

// DoatsuItem 4: 1 the normal case, 3 both; 2 (the seismic case alone) doatsu_calc refuses.
double doatsu_cases(double code) {
  return code == 1 ? 1 : code == 3 ? 2 : kNotCompared;
}
// Soil kind 0 sandy, 1 cohesive.
double doatsu_soil_kind(double code) {
  return code == 0 || code == 1 ? code : kNotCompared;
}

struct DoatsuItem {
  int number;
  const char* quantity;
  int decimals;
  CodeMap code = same_code;
};

const DoatsuItem kItems1To40[] = {
    {2, kRounding, 0},
    {4, kCases, 0, doatsu_cases},
    {9, kSeismicClay, 0, seismic_clay_rule},
    {15, kNormalClay, 0, normal_clay_rule},
    {16, kFrontWater, 2},
    {17, kResidualWater, 2},
    {18, kGround, 2},
    {20, kTie, 2},
    {21, kSlabBottom, 2},
    {22, kPlatformA, 2},
    {23, kPlatformB, 2},
    {24, kSeaBottom, 2},
    {25, kCohesionLevel, 2},
    {26, kCalcBottom, 2},
    {29, kGammaWater, 1},
    {31, kSurchargeNormal, 1},
    {32, kSurchargeSeismic, 1},
    {34, kKh, 2},
    {35, kShindoMethod, 0},
    {37, kHydrodynamic, 0, one_or_zero},
};
const DoatsuItem kItems45To57[] = {

    {47, kClayAngleNormal, 1},       {48, kClayAngleSeismic, 1},
    {49, kNikenTop, 0, zero_or_one}, {54, kShindoRounding, 0, zero_or_one},
    {56, kNaturalAngleNormal, 0},    {57, kNaturalAngleSeismic, 0},
};

std::string doatsu_item(int number) {
  return "項目" + std::to_string(number);
}

void doatsu_items(FileStatements& f, int from, int to, const DoatsuItem* list, std::size_t count) {
  const DoatsuItem* item = list;
  for (int n = from; n <= to; ++n) {
    const DataLine& l = f.next();
    if (item != list + count && item->number == n) {
      f.add(item->quantity, l, 0, item->decimals, doatsu_item(n), item->code);
      ++item;
    }
  }
}

void doatsu_layers(FileStatements& f, const char* side, const char* count_quantity, int item) {
  const DataLine& count_line = f.next();
  f.add(count_quantity, count_line, 0, 0, doatsu_item(item));
  const std::size_t count = f.count(count_line, 0);
  struct Value {
    const char* what;
    int decimals;
    CodeMap code;
    bool land_only = false;
  };
  // Lines 1-8 of a group; 9-13 are kept and not used. CAL_FILE.DAT holds neither γ' nor the soil
  // kind (no reader takes its R49.4), GOGAN.CAL the landside layers alone: the seaside's γ' and
  // kind DOATSU.CAL alone states.
  const bool land = item == 41;
  const Value values[] = {{"上端", 2, same_code},
                          {"γt", 1, same_code},
                          {"γ'", 1, same_code, true},
                          {"γsat", 1, same_code},
                          {"土質区分", 0, doatsu_soil_kind, true},
                          {"φ", 1, same_code},
                          {"c0", 1, same_code},
                          {"c の増加率", 2, same_code}};
  for (std::size_t k = 0; k < count; ++k) {
    for (const Value& v : values) {
      const DataLine& l = f.next();
      if (v.land_only && !land) continue;
      f.add(layer(side, k, v.what), l, 0, v.decimals, "", v.code);
    }
    for (int skip = 0; skip < 5; ++skip) f.next();
  }
}

void doatsu_forces(FileStatements& f, int c) {
  const DataLine& count_line = f.next();
  f.add(c == 0 ? kForcesNormal : kForcesSeismic, count_line, 0, 0, doatsu_item(43 + c));
  const std::size_t count = f.count(count_line, 0);
  for (std::size_t i = 0; i < count; ++i) {
    f.next();  // the name
    f.add(force(c, i, "水平力"), f.next(), 0, 1, "");
    f.add(force(c, i, "作用位置"), f.next(), 0, 2, "");
  }
}

void read_doatsu_values(FileStatements& f) {
  doatsu_items(f, 1, 40, kItems1To40, std::size(kItems1To40));
  doatsu_layers(f, "陸側", kLandLayers, 41);
  doatsu_layers(f, "海側", kSeaLayers, 42);
  doatsu_forces(f, 0);
  doatsu_forces(f, 1);
  doatsu_items(f, 45, 57, kItems45To57, std::size(kItems45To57));
}

}  // namespace

void state_doatsu_cal(std::vector<StatedValue>& out) {
  state_file(out, "DOATSU.CAL", read_doatsu_values);
}
