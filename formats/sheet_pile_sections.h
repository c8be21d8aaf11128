// The sheet-pile section tables YAITA.D01 to YAITA.D04 and the added sections of KOUYAITA.APD:
// the properties of the sections the design input chooses by id. A row holds at least the fields
// up to the last one read, and as many fields as most rows of its file (as the layout's 13 or 6
// where no majority shows); the fields between those read may be empty, further ones are not read.
// Blank lines are nothing in YAITA.D01-D04, and after KOUYAITA.APD's last row.
#pragma once

#include <array>
#include <vector>

constexpr std::size_t kSectionNameBytes = 64;
constexpr std::size_t kSectionRows = 50 + 50 + 1;  // chosen and added ids, and a spare

// One chosen section.
struct ChosenSection {
  int id;
  char name[kSectionNameBytes + 1];
  double I;  // cm4/m
  double Z;  // cm3/m
  double A;  // cm2/m
};

struct SectionRows {
  std::array<ChosenSection, kSectionRows> rows;
};

extern const char kSectionRowsMemory[];  // "(ERROR)-任意矢板用領域が確保できません."

// Rows 0 .. n_table - 1 from the four tables. Every chosen id is looked up in all of them, so a
// list out of table order finds its sections too. All four files must exist; an id that none
// holds ends the run naming it.
int load_sheet_pile_rows(SectionRows& section_rows, const std::vector<int>& chosen_table_ids);
// Rows n_table onward from KOUYAITA.APD, in the file's order; the file is read only when an
// added section is chosen, and an id that it does not hold ends the run naming it.
int load_added_sheet_piles(SectionRows& section_rows, const std::vector<int>& chosen_added_ids,
                           std::size_t n_table);
