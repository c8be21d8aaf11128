// The member tables shipped with the system (TIRDD.DAT, TIBL.DAT, TIKBL.DAT, TIROP.DAT,
// HROKS.DAT): a line led by the row count (a label may follow it), then exactly that many rows, one
// per line, each holding the tokens read and as many numbers after them as the table's other rows
// (a remark after the numbers is not read); '$' lines are labels, and blank lines after the last
// row are nothing. Every program reads them here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "formats/hikae_sik.h"

// The rows a tie table and HROKS.DAT may hold: what hikae_calc's checks hold; checklist lists a
// table only within them, so that it refuses what hikae_calc refuses.
constexpr int kMaxTableRows = 100;
constexpr int kMaxWaleRows = 30;
// checklist's listing keeps a row as text of 32 bytes: "φ " and the diameter as written.
constexpr std::size_t kDiameterTextBytes = 29;

// TIRDD.DAT: a row number (not read) and the nominal diameter, mm.
struct TieRodRow {
  std::string diameter_text;  // as written
  double D;
  bool operator==(const TieRodRow&) const = default;
};
// TIBL.DAT, TIKBL.DAT, TIROP.DAT: the name (an apostrophe-quoted name keeps its apostrophes), the
// allowable tensions of the normal and the seismic case, kN; a breaking load may follow (not read).
struct TieMemberRow {
  std::string member_name;  // at most kMemberNameBytes
  double Ta1;
  double Ta2;
  bool operator==(const TieMemberRow&) const = default;
};
// HROKS.DAT: one channel's H, B, t1, t2 (mm), its area (not read) and its modulus Z (cm³).
struct WaleRow {
  double H, B, t1, t2, Z;
  bool operator==(const WaleRow&) const = default;
};

// Each reader ends the run naming the table, its line and the item for a count above `capacity`, a
// count other than the rows that follow, a row short of the tokens read or holding fewer or more
// values than most of the table's other rows (read shifted; in a table of one or two rows, more
// than the layout's: TIRDD.DAT 2, the tie tables 4 with the breaking load, HROKS.DAT 6), a control
// byte, and a value that is no number or lies outside what the quantity can be and what
// HIKAE.TRL's 10-byte fields carry.
// `missing_text` is the program's text for a table that is not there.
std::vector<TieRodRow> read_tie_rod_table(int capacity, const char* missing_text);
std::vector<TieMemberRow> read_tie_member_table(const char* table_name, int capacity,
                                                const char* missing_text);
std::vector<WaleRow> read_wale_table(int capacity, const char* missing_text);

// A row that the design input chooses: its number less 1 and the input's line that names it.
struct ChosenRow {
  long long row;
  int line;
};
// Ends the run naming `input_name`, the line and `table_name` for a chosen row that is not one of
// the table's `row_count` rows (0, negative, or beyond the last).
void check_chosen_rows(const std::vector<ChosenRow>& rows, int row_count,
                       const std::string& input_name, const std::string& table_name);

// The rows of a member table that the check may try.
struct MemberTable {
  int row_count;
  std::array<int, kMaxTableRows> chosen;
};

extern const char
    kMemberTableMemoryText[];  // "(ERROR)-タイ材テーブル読み込み用領域が確保できません."

// Chosen flags: every row for a negative `chosen_count`, else the rows of `chosen_rows`, which
// check_chosen_rows has passed.
void set_chosen_flags(MemberTable& table, int chosen_count,
                      const std::vector<ChosenRow>& chosen_rows);
// The first chosen row, -1 when none is chosen.
int first_chosen(const MemberTable& table);
// Ends the run: no row of the table is chosen (or none could be tried).
[[noreturn]] void no_row_tried(const std::string& table_name);
