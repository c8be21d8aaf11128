/*
 * Finds the first row of a table whose number of values does not fit and ends the run with its
 * line. The expected width comes from the rows themselves when one width has a clear majority, and
 * otherwise from the layout and the widest row. The caller measures the rows and supplies the
 * wording.
 */
#include "fixed_table.h"

#include <algorithm>
#include <map>
#include <optional>

#include "common/frame.h"
#include "common/textfile.h"

const RowWording kFieldWording = {
    [](std::size_t, std::size_t field) {
      return "項目" + std::to_string(field + 1) + " がありません";
    },
    [](std::size_t, std::size_t count) { return format("項目が %zu 個あります", count); }};

namespace {

std::optional<std::size_t> majority_width(const std::vector<RowWidth>& rows) {
  std::map<std::size_t, std::size_t> held;
  for (const RowWidth& r : rows) ++held[r.values];
  for (const auto& [width, count] : held) {
    // Of 5 rows, 3 of one width decide (6 > 5); of 4 rows, 2 do not (4 > 4). At most one width can
    // pass, so the map's order does not matter.
    if (count >= 2 && 2 * count > rows.size()) return width;
  }
  return std::nullopt;
}

[[noreturn]] void refuse(const std::string& table_name, const RowWidth& row,
                         const std::string& what) {
  fatal("(ERROR)-" + table_name + " の " + std::to_string(row.line) + " 行目: " + what + ".");
}

}  // namespace

void refuse_odd_rows(const std::string& table_name, const std::vector<RowWidth>& rows,
                     std::size_t layout_width, const RowWording& wording) {
  if (const std::optional<std::size_t> width = majority_width(rows)) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::size_t values = rows[r].values;
      // The row's width is also the index from 0 of its first missing value: a row of 3 lacks
      // index 3, worded as 項目4.
      if (values < *width) {
        refuse(table_name, rows[r],
               wording.missing(r, values) + "(表のほかの行の多くにはあります)");
      }
      if (values > *width) {
        refuse(table_name, rows[r],
               wording.surplus(r, values) + format("(表のほかの行の多くは %zu 個です)", *width));
      }
    }
    return;
  }
  std::size_t widest = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].values > layout_width) {
      refuse(table_name, rows[r],
             wording.surplus(r, rows[r].values) +
                 format("(この表の形式では %zu 個までです)", layout_width));
    }
    widest = std::max(widest, rows[r].values);
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].values < widest) {
      refuse(table_name, rows[r],
             wording.missing(r, rows[r].values) + "(表のほかの行にはあります)");
    }
  }
}
