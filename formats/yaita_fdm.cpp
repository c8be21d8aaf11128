#include "yaita_fdm.h"

#include <optional>

#include "common/frame.h"
#include "common/readers.h"
#include "common/textfile.h"
#include "formats/fixed_table.h"

const char kYaitaMissing[] = "(ERROR)-鋼矢板の腐食の表ﾃﾞｰﾀﾌｧｲﾙ(YAITA.FDM)がｵｰﾌﾟﾝできません.";

namespace {

constexpr std::size_t kNumericFields = 14;
constexpr std::size_t kNameBytes = 47;
// A grid of more lines than this would cover the chart solid; no real table asks for it.
constexpr int kMostGridLines = 1000;

// The chart's axes: section modulus per metre of wall (cm³/m) and corrosion thickness (mm), as far
// as a sheet-pile wall reaches.
constexpr int kMostModulus = 100000;
constexpr int kMostThickness = 100;

int scale_int(const CsvRecord& record, std::size_t k, const TextReader& in, const std::string& id,
              const char* item, int low, int high) {
  return int_in_range(csv_int(record, k, in, id + item), low, high, in, id + item);
}

// Grid intervals of one axis, as the chart counts them: range / step × divisions.
long long grid_lines(int lo, int hi, int step, int div) {
  return (static_cast<long long>(hi) - lo) / step * div;
}

void check_axis(const TextReader& in, const std::string& id, const char* axis, int lo, int hi,
                int step, int div) {
  if (hi <= lo) bad_input(in, id + axis + "の範囲が空です");
  if (grid_lines(lo, hi, step, div) > kMostGridLines)
    bad_input(in, id + axis + format("の格子線が %d 本を超えます", kMostGridLines));
}

// A row, every field checked whatever its id.
YaitaRow row_of(const CsvRecord& record, const TextReader& in) {
  YaitaRow row{};
  YaitaScale& s = row.scale;
  s.row_id = csv_int(record, 0, in, "row_id");
  const std::string id = format("断面番号 %d の", s.row_id);
  s.z_min = scale_int(record, 1, in, id, "z_min", 0, kMostModulus);
  s.z_max = scale_int(record, 2, in, id, "z_max", 0, kMostModulus);
  s.z_step = scale_int(record, 3, in, id, "z_step", 1, kMostModulus);
  s.z_div = scale_int(record, 4, in, id, "z_div", 1, kMostGridLines);
  s.t_min = scale_int(record, 5, in, id, "t_min", 0, kMostThickness);
  s.t_max = scale_int(record, 6, in, id, "t_max", 0, kMostThickness);
  s.t_step = scale_int(record, 7, in, id, "t_step", 1, kMostThickness);
  s.t_div = scale_int(record, 8, in, id, "t_div", 1, kMostGridLines);
  check_axis(in, id, "断面係数軸", s.z_min, s.z_max, s.z_step, s.z_div);
  check_axis(in, id, "腐食厚軸", s.t_min, s.t_max, s.t_step, s.t_div);
  // An α line ends on the thickness axis.
  for (std::size_t k = 0; k < s.t_end.size(); ++k) {
    const std::string item = id + format("t_end %zu", k + 1);
    s.t_end[k] = real_in_range(csv_double(record, 9 + k, in, item), s.t_min, s.t_max, in, item);
  }
  row.section_name = record.text_fields[0];
  if (row.section_name.empty()) bad_input(in, id + "断面名がありません");
  if (row.section_name.size() > kNameBytes)
    bad_input(in, id + format("断面名が %zu バイトを超えています", kNameBytes));
  return row;
}

}  // namespace

YaitaRow read_yaita_row(int section_id) {
  TextReader in;
  in.open_or_fatal("YAITA.FDM", kYaitaMissing);
  std::optional<YaitaRow> found;
  std::vector<RowWidth> widths;
  for (;;) {
    // A fresh record per line: a short line must not inherit the fields of the line before.
    CsvRecord record(kNumericFields, 1);
    record.refuse_further_fields = false;
    const int kind = read_csv_line(in, record);
    if (kind < 0) break;
    if (kind == 1 || record.blank) continue;
    const YaitaRow row = row_of(record, in);
    widths.push_back({in.line_number(), record.num_count});
    if (!found && row.scale.row_id == section_id) found = row;
  }
  refuse_odd_rows("YAITA.FDM", widths, kNumericFields, kFieldWording);
  if (!found) {
    fatal(format("(ERROR)-鋼矢板の腐食の表(YAITA.FDM)に断面番号 %d の行がありません.", section_id));
  }
  return *found;
}
