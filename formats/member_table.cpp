#include "member_table.h"

#include <algorithm>
#include <sstream>

#include "common/frame.h"
#include "common/readers.h"
#include "common/textfile.h"
#include "formats/fixed_table.h"

const char kMemberTableMemoryText[] = "(ERROR)-タイ材テーブル読み込み用領域が確保できません.";

namespace {

// The bounds of a table value: what the quantity can physically be, and within what HIKAE.TRL's
// 10-byte numeric fields carry ("%1.3lf" of a tension to 100000.000, "%1.2lf" of a rod's section).
struct Quantity {
  const char* name;
  double low;
  double high;
};

constexpr Quantity kDiameter = {"径(mm)", 1.0, 500.0};
constexpr Quantity kTension1 = {"常時許容張力(kN)", 1.0, 100000.0};
constexpr Quantity kTension2 = {"地震時許容張力(kN)", 1.0, 100000.0};
constexpr Quantity kChannelH = {"H(mm)", 1.0, 1000.0};
constexpr Quantity kChannelB = {"B(mm)", 1.0, 1000.0};
constexpr Quantity kChannelT1 = {"t1(mm)", 0.1, 100.0};
constexpr Quantity kChannelT2 = {"t2(mm)", 0.1, 100.0};
constexpr Quantity kChannelZ = {"断面係数(cm3)", 0.1, 100000.0};

// The first `read_count` tokens of a row line (a lone "-" is a token like any other here: the job
// files' "value left out" reads 0, which no table value may be), and how many values the line
// holds: those and the numbers right after them. No program reads further words; they are only
// looked at, as words between blanks (an apostrophe in a remark opens nothing): a number there is
// one more value of the row (a split or doubled number, the next row run on), and the first word
// that is none begins a remark.
struct RowTokens {
  std::vector<std::string> read;
  std::size_t count;
  std::string remark;  // its first word, "" where the line ends with the values
};

RowTokens row_tokens(std::string line, const TextReader& in, const std::string& row,
                     std::size_t read_count) {
  RowTokens t;
  for (std::string token;
       t.read.size() < read_count && !(token = token_text(line, in, row)).empty();) {
    t.read.push_back(token);
    if (token == "-") line.erase(0, line.find('-') + 1);
  }
  t.count = t.read.size();
  std::istringstream further(line);
  for (std::string word; t.remark.empty() && further >> word;) {
    if (is_number_token(word)) {
      ++t.count;
    } else {
      t.remark = word;
    }
  }
  return t;
}

std::string row_label(std::size_t row) {
  return std::to_string(row + 1) + "行目のデータ";
}

// Value `k` (from 0) of the row, named by `fields` where the layout names it; `remark` is what
// stands in its place.
std::string missing_value(std::size_t row, std::size_t k, const std::vector<const char*>& fields,
                          const std::string& remark = "") {
  std::string text = row_label(row) + "に " + std::to_string(k + 1) + " 番目の値";
  if (k < fields.size()) text += std::string("(") + fields[k] + ")";
  return text + (remark.empty() ? "がありません" : "が数値ではありません(\"" + remark + "\")");
}

double value(const std::string& token, const TextReader& in, const std::string& row,
             const Quantity& q) {
  const std::string item = row + "の" + q.name;
  return real_in_range(checked_number(token, in, item), q.low, q.high, in, item);
}

// The count line, then `count` rows, each holding at least the `read_count` tokens that the
// programs read (`fields` names the layout's tokens, the unread ones among them) and turned into a
// Row by `convert` while its line is the reader's current one; then nothing but labels and blank
// lines. A row holds as many values as the table's other rows (the layout's `fields` where no
// majority shows); a file that ends short of its count is first searched for two rows run
// together.
template <class Row, class Convert>
std::vector<Row> read_rows(const char* table_name, const char* missing_text, int capacity,
                           const std::vector<const char*>& fields, std::size_t read_count,
                           Convert convert) {
  TextReader in;
  in.open_or_fatal(table_name, missing_text);
  // The count leads its line; what follows it is a label.
  std::string head = require_line(in, "行数");
  const int count = int_in_range(token_int(head, in, "行数"), 0, capacity, in, "行数");
  const int count_line = in.line_number();
  std::vector<Row> rows;
  std::vector<RowWidth> widths;
  std::vector<std::string> remarks;
  const auto refuse_odd = [&] {
    refuse_odd_rows(table_name, widths, fields.size(),
                    {[&](std::size_t row, std::size_t k) {
                       return missing_value(row, k, fields, remarks[row]);
                     },
                     [](std::size_t row, std::size_t values) {
                       return row_label(row) + format("に値が %zu 個あります", values);
                     }});
  };
  std::string line;
  for (std::size_t r = 0; r < static_cast<std::size_t>(count); ++r) {
    if (!read_line_skip_dollar(line, in)) {
      refuse_odd();
      rows_missing(in, count_line, count, static_cast<int>(r));
    }
    const std::string row = row_label(r);
    const RowTokens t = row_tokens(line, in, row, read_count);
    if (t.read.size() < read_count) bad_input(in, missing_value(r, t.read.size(), fields));
    widths.push_back({in.line_number(), t.count});
    remarks.push_back(t.remark);
    rows.push_back(convert(t.read, in, row));
  }
  if (data_line_follows(in)) rows_beyond_count(in, count);
  refuse_odd();
  return rows;
}

void refuse_long_text(const std::string& text, std::size_t max_bytes, const TextReader& in,
                      const std::string& row) {
  if (text.size() > max_bytes) {
    bad_input(
        in, row + "の \"" + text + "\" が " + std::to_string(max_bytes) + " バイトを超えています");
  }
}

}  // namespace

std::vector<TieRodRow> read_tie_rod_table(int capacity, const char* missing_text) {
  return read_rows<TieRodRow>(
      "TIRDD.DAT", missing_text, capacity, {"番号", "径"}, 2,
      [](const std::vector<std::string>& t, const TextReader& in, const std::string& row) {
        refuse_long_text(t[1], kDiameterTextBytes, in, row);
        return TieRodRow{t[1], value(t[1], in, row, kDiameter)};
      });
}

std::vector<TieMemberRow> read_tie_member_table(const char* table_name, int capacity,
                                                const char* missing_text) {
  return read_rows<TieMemberRow>(
      table_name, missing_text, capacity, {"名称", "常時許容張力", "地震時許容張力", "破断荷重"}, 3,
      [](const std::vector<std::string>& t, const TextReader& in, const std::string& row) {
        refuse_long_text(t[0], kMemberNameBytes, in, row);
        // HIKAE.TRL carries the name between double quotes: one inside would end the field there.
        if (t[0].find('"') != std::string::npos) {
          bad_input(in, row + "の名称 " + t[0] + " に二重引用符(\")は使えません");
        }
        return TieMemberRow{t[0], value(t[1], in, row, kTension1), value(t[2], in, row, kTension2)};
      });
}

std::vector<WaleRow> read_wale_table(int capacity, const char* missing_text) {
  return read_rows<WaleRow>(
      "HROKS.DAT", missing_text, capacity, {"H", "B", "t1", "t2", "断面積", "断面係数"}, 6,
      [](const std::vector<std::string>& t, const TextReader& in, const std::string& row) {
        return WaleRow{value(t[0], in, row, kChannelH), value(t[1], in, row, kChannelB),
                       value(t[2], in, row, kChannelT1), value(t[3], in, row, kChannelT2),
                       value(t[5], in, row, kChannelZ)};
      });
}

void check_chosen_rows(const std::vector<ChosenRow>& rows, int row_count,
                       const std::string& input_name, const std::string& table_name) {
  for (const ChosenRow& r : rows) {
    if (r.row < 0 || r.row >= row_count) {
      fatal("(ERROR)-" + input_name + " の " + std::to_string(r.line) + " 行目: 選択した行 " +
            std::to_string(r.row + 1) + " は " + table_name + " にありません(表の行数 " +
            std::to_string(row_count) + ").");
    }
  }
}

void set_chosen_flags(MemberTable& table, int chosen_count,
                      const std::vector<ChosenRow>& chosen_rows) {
  for (int r = 0; r < table.row_count; ++r) {
    table.chosen[static_cast<std::size_t>(r)] =
        chosen_count < 0 || std::any_of(chosen_rows.begin(), chosen_rows.end(),
                                        [r](const ChosenRow& c) { return c.row == r; });
  }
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
