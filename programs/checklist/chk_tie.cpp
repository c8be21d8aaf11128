#include <climits>
#include <new>
#include <string>
#include <vector>

#include "chk_page.h"
#include "chk_pages.h"
#include "common/frame.h"
#include "common/readers.h"
#include "formats/member_table.h"
#include "switches.h"

namespace {

// The row texts of one member table. It grows with the table; when memory runs out the run
// ends with the table's own text.
struct MemberTableText {
  std::vector<std::string> rows;
};

// How one table is listed: its file, the text when it is missing, the heading, the indent of its
// rows and how a row line becomes its text.
struct TableListing {
  const char* file;
  const char* missing;
  const char* heading;
  int indent;
  std::string (*row_text)(const std::string& line, TextReader& in, const std::string& row);
};

std::string tie_rod_row(const std::string& line, TextReader& in, const std::string& row) {
  return "φ " + row_token(line, 2, kRowTextBytes - 3, in, row);
}

std::string model_row(const std::string& line, TextReader& in, const std::string& row) {
  return row_token(line, 1, kRowTextBytes, in, row);
}

std::string wale_row(const std::string& line, TextReader& in, const std::string& row) {
  std::string rest = line;
  double v[4];
  for (double& x : v) x = bounded_real(token_double(rest, in, row), in, row);
  return format("%5.1lfx%5.1lfx%5.1lfx%5.1lf", v[0], v[1], v[2], v[3]);
}

MemberTableText read_member_table(const TableListing& listing, const char* memory_text) {
  try {
    MemberTableText table;
    TextReader in;
    in.open_or_fatal(listing.file, listing.missing);
    const int n = read_table_count(in, INT_MAX);
    for (int r = 0; r < n; ++r) {
      const std::string row = row_label(r);
      const std::string line = require_line(in, row);
      table.rows.push_back(listing.row_text(line, in, row));
    }
    return table;
  } catch (const std::bad_alloc&) {
    fatal(memory_text);
  }
}

// The chosen rows of one table: "全選択" for a negative count, else the heading and each chosen
// row within the table, in input order.
void list_choice(TextWriter& out, const CalChoice& choice_rows, const char* all_rows,
                 const TableListing& listing, const char* memory_text) {
  if (choice_rows.count.integer(1) < 0) {
    out.printf("%s\n", all_rows);
    return;
  }
  const MemberTableText table = read_member_table(listing, memory_text);
  out.printf("%s\n", listing.heading);
  for (const CalRecord& chosen : choice_rows.rows) {
    const int r = chosen.integer(1);  // stored from 0: the row number read less 1
    if (r >= 0 && r < static_cast<int>(table.rows.size())) {
      out.printf("%*s%s\n", listing.indent, "", table.rows[static_cast<std::size_t>(r)].c_str());
    }
  }
}

const TableListing kTieTables[] = {
    {"TIRDD.DAT", "(ERROR)-タイロッド標準寸法ファイル(TIRDD.DAT)が見つかりません.",
     " ◎ タイロッド選択              径", 30, tie_rod_row},
    {"TIBL.DAT", "(ERROR)-タイブル標準寸法ファイル(TIBL.DAT)が見つかりません.",
     " ◎ タイブル選択               型番", 30, model_row},
    {"TIKBL.DAT", "(ERROR)-タイケーブル標準寸法ファイル(TIKBL.DAT)が見つかりません.",
     " ◎ タイケーブル選択           型番", 30, model_row},
    {"TIROP.DAT", "(ERROR)-タイロープ標準寸法ファイル(TIROP.DAT)が見つかりません.",
     " ◎ タイロープ選択             型番", 30, model_row},
};

const TableListing kWaleTable = {"HROKS.DAT",
                                 "(ERROR)-腹おこし標準寸法ファイル(HROKS.DAT)が見つかりません.",
                                 " ◎ 腹おこし材選択            H     B     t1    t2", 28, wale_row};

}  // namespace

int write_chk_tie(TextWriter& out, const CalFile& cal) {
  const int kind = tie_kind(cal);
  page_head(out, "@-13", "【タイ材】");
  const char* const kinds[] = {"タイロッド", "タイブル", "タイケーブル"};
  choice(out, " ◎ タイ材の種類              ", name_of(kind, 1, kinds, "タイロープ"));
  if (kind == 1) {
    const char* const grades[] = {"SS400", "SS490", "高張力鋼490", "高張力鋼590", "高張力鋼690"};
    choice(out, " ◎ タイロッドの種別          ",
           name_of(cal.r(29).integer(2), 1, grades, "高張力鋼740"));
  }
  out.printf(" ◎ タイ材の負担幅            %16.2lf\n", cal.r(29).real(3));
  const CalRecord& corrosion = cal.r(69);
  if (kind == 1) {
    out.printf(" ◎ 腐食速度(mm/年) [タイ材]  %16.3lf\n", corrosion.real(1));
    out.printf(" ◎ 耐用年数(年)              %16d\n", corrosion.integer(2));
  }
  out.printf(" ◎ 腐食速度(mm/年) [腹おこし]%16.3lf\n", corrosion.real(3));
  out.printf(" ◎ 耐用年数(年)              %16d\n", corrosion.integer(4));
  // Any kind but 1 to 3 is listed as a tie rope, with the rope's rows.
  const std::size_t index = kind >= 1 && kind <= 3 ? static_cast<std::size_t>(kind - 1) : 3;
  list_choice(out, cal.tie_rows[index], " ◎ タイ材選択                全選択", kTieTables[index],
              kMemberTableMemoryText);
  list_choice(out, cal.wale_rows, " ◎ 腹おこし材選択            全選択", kWaleTable,
              "(ERROR)-腹おこし材テーブル読み込み用領域が確保できません.");
  out.write("\n");
  return 0;
}
