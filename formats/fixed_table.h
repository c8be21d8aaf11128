// What the fixed tables shipped with the system share: a row holds at least the values that are
// read, and further ones are neither read nor refused. A row that lacks a value is then caught by
// the table as a whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A row of a table: its line and the tokens or comma-separated fields it holds.
struct RowWidth {
  int line;
  std::size_t values;
};
// How a table's own check names the value `value` (from 0) missing from row `row` (from 0), e.g.
// "2行目のデータに 4 番目の値(破断荷重)がありません".
using MissingValue = std::function<std::string(std::size_t row, std::size_t value)>;
// Ends the run at the first row that holds fewer values than most of the table's other rows: a
// value left out there would shift the ones after it into other columns.
void refuse_short_rows(const std::string& table_name, const std::vector<RowWidth>& rows,
                       const MissingValue& missing);
// The comma-separated tables' wording, field `field` (from 0): "項目14 がありません".
std::string missing_field(std::size_t row, std::size_t field);
