#include "member_table.h"

#include <algorithm>

#include "common/frame.h"
#include "common/readers.h"

const char kMemberTableMemoryText[] = "(ERROR)-タイ材テーブル読み込み用領域が確保できません.";

int read_table_count(TextReader& table, int limit) {
  const int n = read_int_item(table, "行数");
  if (n < 0 || n > limit) {
    bad_input(table, "行数 " + std::to_string(n) + " が 0 から " + std::to_string(limit) +
                         " の範囲にありません");
  }
  return n;
}

void set_chosen_flags(MemberTable& table, int chosen_count, const std::vector<int>& chosen_rows) {
  for (int r = 0; r < table.row_count; ++r) {
    table.chosen[static_cast<std::size_t>(r)] =
        chosen_count < 0 ||
        std::find(chosen_rows.begin(), chosen_rows.end(), r) != chosen_rows.end();
  }
}

std::string row_label(int row) {
  return std::to_string(row + 1) + "行目のデータ";
}

std::string row_token(std::string line, int token, std::size_t max_bytes, const TextReader& table,
                      const std::string& row) {
  std::string text;
  for (int k = 0; k < token; ++k) text = token_text(line, table, row);
  if (text.empty()) bad_input(table, row + "に " + std::to_string(token) + " 番目の値がありません");
  if (text.size() > max_bytes) {
    bad_input(table, row + "の \"" + text + "\" が " + std::to_string(max_bytes) +
                         " バイトを超えています");
  }
  return text;
}

int first_chosen(const MemberTable& table) {
  for (int r = 0; r < table.row_count; ++r) {
    if (table.chosen[static_cast<std::size_t>(r)]) return r;
  }
  return -1;
}

void no_row_tried(const std::string& table_name) {
  fatal("(ERROR)-" + table_name +
        " に検討できる行がありません(選択した行がない、または腐食後の断面がありません).");
}
