#include "yaita_fdm.h"

#include "common/frame.h"
#include "common/readers.h"
#include "common/textfile.h"

const char kYaitaMissing[] = "(ERROR)-鋼矢板の腐食の表ﾃﾞｰﾀﾌｧｲﾙ(YAITA.FDM)がｵｰﾌﾟﾝできません.";

namespace {

constexpr std::size_t kNumericFields = 14;
constexpr std::size_t kNameBytes = 47;
// A grid of more lines than this would cover the chart solid; no real table asks for it.
constexpr long long kMostGridLines = 1000;

int scale_int(const CsvRecord& record, std::size_t k, const TextReader& in, const char* item) {
  return static_cast<int>(bounded_real(csv_int(record, k, in, item), in, item));
}

// Grid intervals of one axis, as the chart counts them: range / step × divisions.
long long grid_lines(int lo, int hi, int step, int div) {
  return (static_cast<long long>(hi) - lo) / step * div;
}

void check_axis(const TextReader& in, int section_id, const char* axis, int lo, int hi, int step,
                int div) {
  const std::string id = format("断面番号 %d の%s", section_id, axis);
  if (step <= 0 || div <= 0) bad_input(in, id + "の目盛り間隔または分割数が 0 以下です");
  if (hi <= lo) bad_input(in, id + "の範囲が空です");
  if (grid_lines(lo, hi, step, div) > kMostGridLines)
    bad_input(in, id + format("の格子線が %lld 本を超えます", kMostGridLines));
}

YaitaRow row_of(const CsvRecord& record, const TextReader& in, int section_id) {
  YaitaRow row{};
  YaitaScale& s = row.scale;
  s.row_id = section_id;
  s.z_min = scale_int(record, 1, in, "z_min");
  s.z_max = scale_int(record, 2, in, "z_max");
  s.z_step = scale_int(record, 3, in, "z_step");
  s.z_div = scale_int(record, 4, in, "z_div");
  s.t_min = scale_int(record, 5, in, "t_min");
  s.t_max = scale_int(record, 6, in, "t_max");
  s.t_step = scale_int(record, 7, in, "t_step");
  s.t_div = scale_int(record, 8, in, "t_div");
  for (std::size_t k = 0; k < s.t_end.size(); ++k) {
    const std::string item = format("t_end %zu", k + 1);
    s.t_end[k] = bounded_real(csv_double(record, 9 + k, in, item), in, item);
  }
  check_axis(in, section_id, "断面係数軸", s.z_min, s.z_max, s.z_step, s.z_div);
  check_axis(in, section_id, "腐食厚軸", s.t_min, s.t_max, s.t_step, s.t_div);
  row.section_name = record.text_fields[0];
  if (row.section_name.empty())
    bad_input(in, format("断面番号 %d の断面名がありません", section_id));
  if (row.section_name.size() > kNameBytes)
    bad_input(in,
              format("断面番号 %d の断面名が %zu バイトを超えています", section_id, kNameBytes));
  return row;
}

}  // namespace

YaitaRow read_yaita_row(int section_id) {
  TextReader in;
  in.open_or_fatal("YAITA.FDM", kYaitaMissing);
  for (;;) {
    // A fresh record per line: a short line must not inherit the fields of the line before.
    CsvRecord record(kNumericFields, 1);
    const int kind = read_csv_line(in, record);
    if (kind < 0) break;
    if (kind == 1) continue;
    if (csv_int(record, 0, in, "row_id") == section_id) return row_of(record, in, section_id);
  }
  fatal(format("(ERROR)-鋼矢板の腐食の表(YAITA.FDM)に断面番号 %d の行がありません.", section_id));
}
