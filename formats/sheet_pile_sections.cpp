#include "sheet_pile_sections.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/frame.h"
#include "common/readers.h"
#include "common/textfile.h"
#include "formats/fixed_table.h"

const char kSectionRowsMemory[] = "(ERROR)-任意矢板用領域が確保できません.";

namespace {

constexpr std::size_t kTableFields = 13;
constexpr std::size_t kAddedFields = 6;
const char kNoName[] = "\x01";

// A section property per metre of wall, bounded by what a sheet-pile wall can have.
struct Property {
  const char* name;
  double high;
};
constexpr Property kZ = {"断面係数 Z(cm3/m)", 100000.0};
constexpr Property kI = {"断面二次モーメント I(cm4/m)", 10000000.0};
constexpr Property kA = {"断面積 A(cm2/m)", 10000.0};

double property(const CsvRecord& csv, std::size_t k, const TextReader& in, const Property& p) {
  const std::string item = "項目" + std::to_string(k) + "の" + p.name;
  return real_in_range(csv_double(csv, k - 1, in, item), 1.0, p.high, in, item);
}

// A section row: the id, the quoted name and the three properties (the fields between them are
// not read and may be empty).
ChosenSection section_of(const CsvRecord& csv, const TextReader& in, std::size_t z, std::size_t i,
                         std::size_t a) {
  if (csv.text_fields[0] == kNoName) bad_input(in, "引用符で囲んだ断面の名称がありません");
  ChosenSection row{};
  row.id = csv_int(csv, 0, in, "断面番号");
  std::strcpy(row.name, csv.text_fields[0].c_str());
  row.Z = property(csv, z, in, kZ);
  row.I = property(csv, i, in, kI);
  row.A = property(csv, a, in, kA);
  return row;
}

// The next line into a fresh record (slots never keep an earlier line's values), fields past the
// layout's not read: -1 at the end of the file, 1 for a '#' line, 0 for a record. The name slot
// holds kNoName until a quote opens, so a row without its name is told from one with an empty name.
int next_record(TextReader& in, CsvRecord& csv, std::size_t fields) {
  csv = CsvRecord(fields, 1);
  csv.refuse_further_fields = false;
  csv.text_fields[0] = kNoName;
  return read_csv_line(in, csv);
}

}  // namespace

int load_sheet_pile_rows(SectionRows& section_rows, const std::vector<int>& chosen_table_ids) {
  std::vector<ChosenSection> table_rows;
  for (int j = 1; j <= 4; ++j) {
    char name[16];
    std::snprintf(name, sizeof name, "YAITA.D%02d", j);
    TextReader in;
    in.open_or_fatal(name, std::string("矢板データファイル(") + name + ")がオープンできません.");
    CsvRecord csv(kTableFields, 1);
    std::vector<RowWidth> widths;
    for (int got; (got = next_record(in, csv, kTableFields)) >= 0;) {
      if (got == 1 || csv.blank) continue;
      table_rows.push_back(section_of(csv, in, 2, 9, 13));
      widths.push_back({in.line_number(), csv.num_count});
    }
    refuse_odd_rows(name, widths, kTableFields, kFieldWording);
  }
  for (std::size_t p = 0; p < chosen_table_ids.size(); ++p) {
    const auto found =
        std::find_if(table_rows.begin(), table_rows.end(),
                     [&](const ChosenSection& r) { return r.id == chosen_table_ids[p]; });
    // A chosen section without its row would print with a blank name and no properties.
    if (found == table_rows.end()) {
      fatal(
          format("(ERROR)-CAL_FILE.DAT で選ばれた矢板の断面番号 %d は YAITA.D01-D04 のどの表にも"
                 "ありません.",
                 chosen_table_ids[p]));
    }
    section_rows.rows[p] = *found;
  }
  return 0;
}

int load_added_sheet_piles(SectionRows& section_rows, const std::vector<int>& chosen_added_ids,
                           std::size_t n_table) {
  if (chosen_added_ids.empty()) return 0;
  TextReader in;
  // The program's own text names no file: a second line does.
  in.open_or_fatal("KOUYAITA.APD", "追加矢板ファイルがオープンできません.\n" +
                                       input_place_line({"KOUYAITA.APD"}, "がオープンできません"));
  // The title is a label, not read: a tab in it is text.
  std::string title;
  if (in.read_line(title)) refuse_control_bytes(title, in, true);
  // The count leads its line; what follows it is a label.
  CsvRecord count_record(1, 0);
  count_record.refuse_further_fields = false;
  const int got = read_csv_line(in, count_record);
  if (got < 0) fatal("(ERROR)-KOUYAITA.APD が途中で終わっています(断面の数の行がありません).");
  if (got == 1) bad_input(in, "注釈行(#)は置けません");
  const int n = csv_int(count_record, 0, in, "断面の数");
  if (n < 0) bad_input(in, "断面の数 " + std::to_string(n) + " が負です");
  const int count_line = in.line_number();
  // Every row is read, so that the count is checked against them; rows are taken in the file's
  // order until every chosen id has its row.
  CsvRecord csv(kAddedFields, 1);
  std::size_t q = 0;
  std::vector<RowWidth> widths;
  for (int line = 0; line < n; ++line) {
    const int got = next_record(in, csv, kAddedFields);
    if (got < 0) {
      refuse_odd_rows("KOUYAITA.APD", widths, kAddedFields, kFieldWording);
      rows_missing(in, count_line, n, line);
    }
    if (got == 1) bad_input(in, "注釈行(#)は置けません");
    const ChosenSection row = section_of(csv, in, 3, 2, 6);
    widths.push_back({in.line_number(), csv.num_count});
    if (q < chosen_added_ids.size() && std::find(chosen_added_ids.begin(), chosen_added_ids.end(),
                                                 row.id) != chosen_added_ids.end()) {
      section_rows.rows[n_table + q++] = row;
    }
  }
  // Blank lines after the last row are nothing.
  for (int got; (got = next_record(in, csv, kAddedFields)) >= 0;) {
    if (got == 1 || !csv.blank) rows_beyond_count(in, n);
  }
  refuse_odd_rows("KOUYAITA.APD", widths, kAddedFields, kFieldWording);
  for (int id : chosen_added_ids) {
    const auto taken = section_rows.rows.begin() + static_cast<std::ptrdiff_t>(n_table);
    if (std::none_of(taken, taken + static_cast<std::ptrdiff_t>(q),
                     [&](const ChosenSection& r) { return r.id == id; })) {
      fatal(
          format("(ERROR)-CAL_FILE.DAT で選ばれた追加矢板の断面番号 %d は KOUYAITA.APD の表に"
                 "ありません.",
                 id));
    }
  }
  return 0;
}
