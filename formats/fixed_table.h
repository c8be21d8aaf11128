// What the fixed tables shipped with the system share: a row holds the values that the table's
// other rows hold. A value left out, split in two or doubled, or two rows run together, would
// shift the values after it into other columns, where most still pass for values of their own.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A row of a table: its line and how many values it holds (tokens up to the last number, or
// comma-separated fields).
struct RowWidth {
  int line;
  std::size_t values;
};
// How a table names what is wrong with row `row` (from 0): value `value` (from 0) missing, e.g.
// "2行目のデータに 4 番目の値(破断荷重)がありません", or `count` values held, e.g.
// "2行目のデータに値が 5 個あります".
struct RowWording {
  std::function<std::string(std::size_t row, std::size_t value)> missing;
  std::function<std::string(std::size_t row, std::size_t count)> surplus;
};
// The comma-separated tables' wording: "項目14 がありません", "項目が 14 個あります".
extern const RowWording kFieldWording;
// Ends the run naming the first row whose width differs from the one that more than half of the
// rows, and at least two, hold. Where no width holds such a majority (a table of one or two rows),
// the format's own layout decides: a row wider than `layout_width` is refused, then one narrower
// than the widest row.
void refuse_odd_rows(const std::string& table_name, const std::vector<RowWidth>& rows,
                     std::size_t layout_width, const RowWording& wording);
