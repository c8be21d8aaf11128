// HIKAE.CAL: every value the first token of its own line, items in a fixed order with lists that
// a count line leads. Items 1-37 hold what hikae_calc uses; the ground level (item 8), the
// active-side soil block and the surcharges (items 78-89) it reads and uses nowhere, so they
// state nothing a report prints.
#include <string>

#include "stated_values.h"

namespace {

using namespace quantity;

std::string hikae_item(int number) {
  return "項目" + std::to_string(number);
}

struct HikaeItem {
  int number;
  const char* quantity;
  int decimals;
  CodeMap code = same_code;
};

// Reads the lines of items `from` to `to`, one value each, stating the ones listed; the lines
// stay readable through `lines` (item `from` first).
std::vector<const DataLine*> hikae_items(FileStatements& f, int from, int to,
                                         std::initializer_list<HikaeItem> list) {
  std::vector<const DataLine*> lines;
  for (int n = from; n <= to; ++n) {
    const DataLine& l = f.next();
    lines.push_back(&l);
    for (const HikaeItem& item : list) {
      if (item.number == n) f.add(item.quantity, l, 0, item.decimals, hikae_item(n), item.code);
    }
  }
  return lines;
}

// The entries of a list whose count line has been read, `per_entry` lines each.
void skip_entries(FileStatements& f, std::size_t count, std::size_t per_entry) {
  for (std::size_t k = 0; k < count * per_entry; ++k) f.next();
}

void read_hikae_values(FileStatements& f) {
  hikae_items(f, 1, 5, {{2, kRounding, 0}, {4, kCases, 0}});
  const DataLine& method = f.next();  // item 6
  // 1 free earth support, any other value the deflection curve method.
  f.add(kEmbedmentMethod, method, 0, 0, hikae_item(6), one_or_zero);
  const auto levels = hikae_items(f, 7, 12, {{11, kResidualWater, 2}});
  const auto ties = hikae_items(f, 13, 29,
                                {{14, kKh, 2},
                                 {15, kShindoMethod, 0},
                                 {22, kTie, 2},
                                 {23, kTieSpacing, 2},
                                 {25, kTieKind, 0},
                                 {26, kTieMaterial, 0},
                                 {27, kTieYears, 0},
                                 {28, kTieRate, 2},
                                 {29, kTieRows, 0, row_count}});
  const double tie_rows = f.number(*ties.back(), 0);
  if (tie_rows > 0) skip_entries(f, f.count(*ties.back(), 0), 1);  // item 30
  const auto wales = hikae_items(
      f, 31, 33, {{31, kWaleYears, 0}, {32, kWaleRate, 2}, {33, kWaleRows, 0, row_count}});
  const double wale_rows = f.number(*wales.back(), 0);
  if (wale_rows > 0) skip_entries(f, f.count(*wales.back(), 0), 1);  // item 34
  const auto start = hikae_items(f, 35, 37, {{35, kSlabBottom, 2}});
  // Item 37: 0 starts the failure plane where the embedment calculation puts it (with the free
  // earth support method the virtual sea bottom), 1 at the level of item 12.
  const double start_switch = f.number(*start.back(), 0);
  if (start_switch == 1) {
    f.add(kSeaBottom, *levels.back(), 0, 2, hikae_item(12));
    f.add_value(kFailurePlaneStart, start.back()->line, hikae_item(37), start.back()->tokens[0], 1,
                0);
  } else if (start_switch == 0 && f.number(method, 0) == 1) {
    f.add_value(kFailurePlaneStart, start.back()->line, hikae_item(37), start.back()->tokens[0], 2,
                0);
  }
}

}  // namespace

void state_hikae_cal(std::vector<StatedValue>& out) {
  state_file(out, "HIKAE.CAL", read_hikae_values);
}
