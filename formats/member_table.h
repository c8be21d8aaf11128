// The member tables shipped with the system (TIRDD.DAT, TIBL.DAT, TIKBL.DAT, TIROP.DAT,
// HROKS.DAT): a count line, then one row per line; '$' lines are labels.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/textfile.h"

constexpr int kMaxTableRows = 100;
constexpr std::size_t kRowTextBytes = 32;

// The rows of a member table that the check may try.
struct MemberTable {
  int row_count;
  std::array<int, kMaxTableRows> chosen;
};

extern const char
    kMemberTableMemoryText[];  // "(ERROR)-タイ材テーブル読み込み用領域が確保できません."

// Reads the count line of the open table: a count above `limit` (or negative) is refused
// naming the table and the limit.
int read_table_count(TextReader& table, int limit);
// Chosen flags: every row for a negative `chosen_count`, else the rows of `chosen_rows`
// (0-based; entries that match no row are ignored).
void set_chosen_flags(MemberTable& table, int chosen_count, const std::vector<int>& chosen_rows);
// Token `token` (1-based) of a row line; longer than `max_bytes` is refused naming the row.
std::string row_token(std::string line, int token, std::size_t max_bytes, const TextReader& table,
                      const std::string& row);
// The first chosen row, -1 when none is chosen.
int first_chosen(const MemberTable& table);
// Ends the run: no row of the table is chosen (or none could be tried).
[[noreturn]] void no_row_tried(const std::string& table_name);
std::string row_label(int row);
