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

// How one table is listed: its file, the text when it is missing, the heading, the indent of its
// rows and the reader that gives its row texts.
struct TableListing {
  const char* file;
  const char* missing;
  const char* heading;
  int indent;
  std::vector<std::string> (*row_texts)(const TableListing& listing);
};

std::vector<std::string> tie_rod_rows(const TableListing& listing) {
  std::vector<std::string> texts;
  for (const TieRodRow& row : read_tie_rod_table(kMaxTableRows, listing.missing)) {
    texts.push_back("φ " + row.diameter_text);
  }
  return texts;
}

std::vector<std::string> model_rows(const TableListing& listing) {
  std::vector<std::string> texts;
  for (const TieMemberRow& row :
       read_tie_member_table(listing.file, kMaxTableRows, listing.missing)) {
    texts.push_back(row.member_name);
  }
  return texts;
}

std::vector<std::string> wale_rows(const TableListing& listing) {
  std::vector<std::string> texts;
  for (const WaleRow& r : read_wale_table(kMaxWaleRows, listing.missing)) {
    texts.push_back(format("%5.1lfx%5.1lfx%5.1lfx%5.1lf", r.H, r.B, r.t1, r.t2));
  }
  return texts;
}

// The chosen rows of one table: "全選択" for a negative count, else the heading and each chosen
// row, in input order; a chosen row outside the table ends the run naming its line.
void list_choice(TextWriter& out, const CalChoice& choice_rows, const char* all_rows,
                 const TableListing& listing, const char* memory_text) {
  if (choice_rows.count.integer(1) < 0) {
    out.printf("%s\n", all_rows);
    return;
  }
  std::vector<std::string> texts;
  try {
    texts = listing.row_texts(listing);
  } catch (const std::bad_alloc&) {
    fatal(memory_text);
  }
  std::vector<ChosenRow> chosen;
  for (const CalRecord& row : choice_rows.rows) {
    chosen.push_back({static_cast<long long>(row.real(1)), row.line});  // stored from 0
  }
  check_chosen_rows(chosen, static_cast<int>(texts.size()), "CAL_FILE.DAT", listing.file);
  out.printf("%s\n", listing.heading);
  for (const ChosenRow& r : chosen) {
    out.printf("%*s%s\n", listing.indent, "", texts[static_cast<std::size_t>(r.row)].c_str());
  }
}

const TableListing kTieTables[] = {
    {"TIRDD.DAT", "(ERROR)-タイロッド標準寸法ファイル(TIRDD.DAT)が見つかりません.",
     " ◎ タイロッド選択              径", 30, tie_rod_rows},
    {"TIBL.DAT", "(ERROR)-タイブル標準寸法ファイル(TIBL.DAT)が見つかりません.",
     " ◎ タイブル選択               型番", 30, model_rows},
    {"TIKBL.DAT", "(ERROR)-タイケーブル標準寸法ファイル(TIKBL.DAT)が見つかりません.",
     " ◎ タイケーブル選択           型番", 30, model_rows},
    {"TIROP.DAT", "(ERROR)-タイロープ標準寸法ファイル(TIROP.DAT)が見つかりません.",
     " ◎ タイロープ選択             型番", 30, model_rows},
};

const TableListing kWaleTable = {
    "HROKS.DAT", "(ERROR)-腹おこし標準寸法ファイル(HROKS.DAT)が見つかりません.",
    " ◎ 腹おこし材選択            H     B     t1    t2", 28, wale_rows};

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
