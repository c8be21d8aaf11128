#include "fixed_table.h"

#include <algorithm>

#include "common/frame.h"

void refuse_short_rows(const std::string& table_name, const std::vector<RowWidth>& rows,
                       const MissingValue& missing) {
  std::vector<std::size_t> widths;
  for (const RowWidth& r : rows) widths.push_back(r.values);
  std::sort(widths.begin(), widths.end());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto longer = static_cast<std::size_t>(
        widths.end() - std::upper_bound(widths.begin(), widths.end(), rows[r].values));
    if (2 * longer > rows.size() - 1) {
      fatal("(ERROR)-" + table_name + " の " + std::to_string(rows[r].line) +
            " 行目: " + missing(r, rows[r].values) + "(表のほかの行の多くにはあります).");
    }
  }
}

std::string missing_field(std::size_t, std::size_t field) {
  return "項目" + std::to_string(field + 1) + " がありません";
}
