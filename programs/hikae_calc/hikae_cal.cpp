/*
 * Reads HIKAE.CAL strictly from top to bottom into the sizing's inputs, ending the run on a
 * missing line or a value it cannot accept. Two tables list the items of fixed position and where
 * their values go; the row lists between them and the variable-length lists and soil layers after
 * them have readers of their own. Since the file is positional, unused entries are still consumed,
 * or later values would land in the wrong item. Once the reference level is known, the level items
 * are turned into depths below it, and the soil layers are converted as they are read.
 */
#include "hikae_cal.h"

#include <cmath>
#include <variant>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "numeric/levels.h"

const char kHikaeCalMissing[] = "(ERROR)-控え工データファイル(HIKAE.CAL)がオープンできません.";

namespace {

// An item that the sizing does not use: its line must be there, its value is not read.
struct Unused {};
using Target = std::variant<int HikaeCal::*, double HikaeCal::*, Unused>;
// The kind of target decides how the line is read: as an integer, as a real, or merely as present.
struct Item {
  int number;
  const char* name;
  Target target;
};

// Entries stand in file order without gaps, because the reader consumes a value per entry and
// hikae_item_place finds item n at index n - 1. An unused item must therefore keep its entry.
const Item kItems1To28[] = {
    {1, "構造形式", &HikaeCal::structure_type},
    {2, "丸め方法", &HikaeCal::rounding_rule},
    {3, "未使用", Unused{}},
    {4, "計算ケース", &HikaeCal::case_count},
    {5, "控え工の形式", &HikaeCal::item_5},
    {6, "根入れ計算方法", &HikaeCal::embedment_method},
    {7, "水位位置の扱い", &HikaeCal::item_7},
    {8, "未使用", Unused{}},
    {9, "未使用", Unused{}},
    {10, "未使用", Unused{}},
    {11, "見かけの震度の開始位置", &HikaeCal::item_11},
    {12, "崩壊面の立ち上げ位置", &HikaeCal::fixed_start_level},
    {13, "未使用", Unused{}},
    {14, "設計震度", &HikaeCal::item_14},
    {15, "見かけの震度の算出方法", &HikaeCal::item_15},
    {16, "見かけの震度", &HikaeCal::item_16},
    {17, "未使用", Unused{}},
    {18, "常時主働崩壊角", Unused{}},  // the four angles are placed by read_angles
    {19, "常時受働崩壊角", Unused{}},
    {20, "地震時主働崩壊角", Unused{}},
    {21, "地震時受働崩壊角", Unused{}},
    {22, "基準位置", &HikaeCal::item_22},
    {23, "タイ材の間隔", &HikaeCal::tie_spacing},
    {24, "タイ材の傾斜角", &HikaeCal::tie_angle},
    {25, "タイ材の種類", &HikaeCal::tie_kind},
    {26, "タイロッドの材質", &HikaeCal::tie_rod_material},
    {27, "タイ材の腐食年数", &HikaeCal::tie_corrosion_years},
    {28, "タイ材の腐食速度", &HikaeCal::tie_corrosion_rate},
};

// Starts at 35 because items 29 to 34 are read separately, with two lists of varying length among
// them. Item n stands at index n - 35.
const Item kItems35To62[] = {
    {35, "棚版底面位置", &HikaeCal::item_35},
    {36, "控え工の計算方法", &HikaeCal::anchorage_method},
    {37, "崩壊面の立ち上げ位置の指定", &HikaeCal::start_depth_switch},
    {38, "未使用", Unused{}},
    {39, "未使用", Unused{}},
    {40, "未使用", Unused{}},
    {41, "未使用", Unused{}},
    {42, "未使用", Unused{}},
    {43, "未使用", Unused{}},
    {44, "未使用", Unused{}},
    {45, "未使用", Unused{}},
    {46, "未使用", Unused{}},
    {47, "未使用", Unused{}},
    {48, "未使用", Unused{}},
    {49, "未使用", Unused{}},
    {50, "控え工地盤のN値", &HikaeCal::item_50},
    {51, "未使用", Unused{}},
    {52, "未使用", Unused{}},
    {53, "未使用", Unused{}},
    {54, "未使用", Unused{}},
    {55, "控え工の計算条件", &HikaeCal::item_55},
    {56, "未使用", Unused{}},
    {57, "未使用", Unused{}},
    {58, "未使用", Unused{}},
    {59, "未使用", Unused{}},
    {60, "未使用", Unused{}},
    {61, "未使用", Unused{}},
    {62, "未使用", Unused{}},
};

std::string item_label(int number, const std::string& name) {
  return "項目" + std::to_string(number) + "(" + name + ")";
}

// Besides text that is no number, this refuses values that are too large, such as 2e7 for the tie
// spacing.
double read_real(TextReader& in, const std::string& label) {
  return bounded_real(read_double_item(in, label), in, label);
}

void read_items(TextReader& in, const Item* begin, const Item* end, HikaeCal& cal) {
  for (const Item* item = begin; item != end; ++item) {
    const std::string label = item_label(item->number, item->name);
    if (const auto* i = std::get_if<int HikaeCal::*>(&item->target)) {
      cal.*(*i) = read_int_item(in, label);
    } else if (const auto* d = std::get_if<double HikaeCal::*>(&item->target)) {
      cal.*(*d) = read_real(in, label);
    } else if (item->number >= 18 && item->number <= 21) {
      // A member pointer cannot name an array element, so these four are placed by number: item 18
      // in slot 0, item 21 in slot 3.
      cal.tie_length_angles[static_cast<std::size_t>(item->number - 18)] = read_real(in, label);
    } else {
      // The text is not parsed, so "abc" passes here, but the end of the file does not.
      require_line(in, label);
    }
    // Taken after the read, so it is the line of the value itself and not of a label line before
    // it. Messages raised later, through hikae_item_place, depend on it.
    cal.item_line[static_cast<std::size_t>(item->number)] = in.line_number();
  }
}

// A count item and, when it is positive, its list of 1-based row numbers kept 0-based with their
// lines, which the table's check refuses when they lie outside it. 0 is refused with
// `none_text`; a negative count chooses every row.
int read_chosen_rows(TextReader& in, int number, const char* name, const char* none_text,
                     std::vector<ChosenRow>& rows) {
  const std::string label = item_label(number, name);
  const int count = read_int_item(in, label);
  // 0 stops the run here, while a negative count passes the limit below, skips the loop and is
  // returned unchanged with an empty list.
  if (count == 0) fatal_input(none_text, place_in(in, label));
  if (count > kMaxChosenRows) {
    bad_input(in, label + " " + std::to_string(count) + " が多すぎます(" +
                      std::to_string(kMaxChosenRows) + " 行まで)");
  }
  rows.clear();
  for (int k = 0; k < count; ++k) {
    // The list is the item after its count, 30 or 34, hence the number + 1 in the label.
    const int row =
        read_int_item(in, item_label(number + 1, std::string(name) + " " + std::to_string(k + 1)));
    // Widened before the subtraction, so that even the smallest int does not overflow. A row of 0
    // becomes -1 and is kept for the table's check.
    rows.push_back({static_cast<long long>(row) - 1, in.line_number()});
  }
  return count;
}

// Items 63-77: a count, then that many entries of `lines` lines each; the values are not used.
void skip_list(TextReader& in, int number, int lines) {
  // A count of 0 or less skips nothing beyond the count line itself.
  const int count = read_int_item(in, item_label(number, "未使用リストの数"));
  for (int k = 0; k < count; ++k) {
    // The lines of an entry carry consecutive item numbers: with 3 lines after count item 67, each
    // entry is items 68, 69 and 70.
    for (int j = 0; j < lines; ++j) {
      require_line(in, item_label(number + 1 + j, "未使用リスト " + std::to_string(k + 1)));
    }
  }
}

void read_soil_block(TextReader& in, double reference_level, ActiveSoilBlock& block) {
  const std::string count_label = item_label(78, "主働側土層数");
  const int n = read_int_item(in, count_label);
  // The layers go into an array of fixed size, so the count must be checked before the loop
  // indexes it.
  if (n < 0 || n > kMaxSoilBlockLayers) {
    bad_input(in, count_label + " " + std::to_string(n) + " が 0 から " +
                      std::to_string(kMaxSoilBlockLayers) + " の範囲にありません");
  }
  block.layer_count = n;
  // Runs once more than there are layers: the last pass reads just the bottom level of the lowest
  // layer and leaves the loop.
  for (int i = 0; i <= n; ++i) {
    const std::string layer = "主働側土層" + std::to_string(i + 1) + "の";
    const double depth =
        level_to_depth(reference_level, read_real(in, item_label(79, layer + "上端標高")));
    // Each level read closes the layer above it. With a reference level of 1.5, levels 2, -1 and
    // -6 give depths -0.5, 2.5 and 7.5, so two layers 3 and 5 thick.
    if (i > 0) {
      SoilBlockLayer& above = block.layers[static_cast<std::size_t>(i - 1)];
      above.bottom_depth = depth;
      above.thickness = depth - above.top_depth;
    }
    if (i == n) break;
    SoilBlockLayer& l = block.layers[static_cast<std::size_t>(i)];
    l.top_depth = depth;
    for (std::size_t k = 0; k < 3; ++k) {
      l.items_80_82[k] = read_real(in, item_label(80 + static_cast<int>(k), layer + "土質定数"));
    }
    l.item_83 = read_int_item(in, item_label(83, layer + "土質区分"));
    for (std::size_t k = 0; k < 4; ++k) {
      l.items_84_87[k] = read_real(in, item_label(84 + static_cast<int>(k), layer + "土質定数"));
    }
  }
  // These two stand once, after all the layers. They are read so that a file cut short before its
  // end is noticed.
  block.item_88 = read_real(in, item_label(88, "主働側土質定数"));
  block.item_89 = read_real(in, item_label(89, "主働側土質定数"));
}

}  // namespace

InputPlace hikae_item_place(const HikaeCal& cal, int number) {
  // Valid for 1 to 28 and 35 to 62; items 29 to 34 are in neither table, so asking for one would
  // index outside the first.
  const Item& item =
      number < kItems35To62[0].number ? kItems1To28[number - 1] : kItems35To62[number - 35];
  return {"HIKAE.CAL", cal.item_line[static_cast<std::size_t>(number)],
          item_label(item.number, item.name)};
}

void read_hikae_cal(HikaeCal& cal, ActiveSoilBlock& soil_block) {
  TextReader in;
  in.open_or_fatal("HIKAE.CAL", kHikaeCalMissing);
  // From here the calls follow the order of the file and cannot be rearranged.
  read_items(in, std::begin(kItems1To28), std::end(kItems1To28), cal);
  rounding_rule = cal.rounding_rule;
  // NEIRE.DAT, TNZITA.DAT and the result files know these two only.
  if (cal.case_count != 1 && cal.case_count != 2) {
    bad_input(in, item_label(4, "計算ケース") + " " + std::to_string(cal.case_count) +
                      " は扱えません(1:常時 または 2:常時と地震時)");
  }
  // T = l·R / cos α: a vertical tie carries no horizontal reaction.
  if (std::fabs(cal.tie_angle) >= 90.0) {
    bad_input(in, item_label(24, "タイ材の傾斜角") +
                      format(" %g は -90 度と 90 度の間にありません", cal.tie_angle));
  }
  cal.tie_row_count = read_chosen_rows(in, 29, "タイ材の選択数",
                                       "(ERROR)-タイ材が選択されていません.", cal.tie_rows);
  cal.wale_corrosion_years = read_int_item(in, item_label(31, "腹起こしの腐食年数"));
  cal.wale_corrosion_rate = read_real(in, item_label(32, "腹起こしの腐食速度"));
  cal.wale_row_count = read_chosen_rows(in, 33, "腹起こし材の選択数",
                                        "(ERROR)-腹おこし材が選択されていません.", cal.wale_rows);
  read_items(in, std::begin(kItems35To62), std::end(kItems35To62), cal);
  // Four lists follow with 1, 1, 3 and 6 lines per entry, numbered 64, 66, 68 to 70 and 72 to 77.
  // A wrong line count would shift the soil block behind them.
  skip_list(in, 63, 1);
  skip_list(in, 65, 1);
  skip_list(in, 67, 3);
  skip_list(in, 71, 6);

  // Must be copied before the loop below, which overwrites both candidates with depths; the chosen
  // one becomes 0. For structure type 1 with item 35 at 0.5 and item 22 at 1.5, item 22 ends as
  // -1, that is 1 m above the reference.
  cal.reference_level = cal.structure_type == 1 ? cal.item_35 : cal.item_22;
  for (double* level : {&cal.item_35, &cal.item_22, &cal.fixed_start_level, &cal.item_11}) {
    *level = level_to_depth(cal.reference_level, *level);
  }
  // Needs the reference level set above, since the layer levels are converted while being read.
  read_soil_block(in, cal.reference_level, soil_block);
  in.close();
}
