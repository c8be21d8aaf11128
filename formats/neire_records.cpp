/*
 * Reads the layered pressures, the moment table and the virtual sea bottom from the current
 * position of an open text file, one input line at a time. Values are taken from a line in order,
 * and each is checked as it is taken, so a bad one ends the run under its own name. The two
 * readers for depths first run the plain reader and then convert the levels in place. Counts from
 * the file are trusted for looping but not for reserving memory.
 */
#include "neire_records.h"

#include "common/readers.h"
#include "numeric/levels.h"

namespace {

double real_token(std::string& line, TextReader& in, const std::string& item) {
  return bounded_real(token_double(line, in, item), in, item);
}

// Zero is accepted and gives an empty list; -1 ends the run.
int count_token(std::string& line, TextReader& in, const std::string& item) {
  const int n = token_int(line, in, item);
  if (n < 0) bad_input(in, item + " " + std::to_string(n) + " が負です");
  return n;
}

void read_point(TextReader& in, PressurePoint& p, const std::string& item) {
  std::string line = require_line(in, item);
  p.level = real_token(line, in, item + " 標高");
  p.intensity = real_token(line, in, item + " 荷重強度");
  p.force = real_token(line, in, item + " 荷重");
  p.arm = real_token(line, in, item + " アーム長");
  p.moment = real_token(line, in, item + " モーメント");
  p.line = in.line_number();
}

// The counts are read as they come (up to the largest int): the sums with them are taken wide.
void read_row_index(std::string& line, TextReader& in, int row_count, int& index,
                    const std::string& item) {
  // A table has row_count + 2 rows numbered from 0, so the last valid index is row_count + 1: for
  // a count of 1 the range is 0 to 2. The sum is widened because the largest int plus 1 would
  // overflow.
  index = token_int(line, in, item);
  const long long last_row = static_cast<long long>(row_count) + 1;
  if (index < 0 || index > last_row) {
    bad_input(in, item + " " + std::to_string(index) + " が行 0 から " + std::to_string(last_row) +
                      " の範囲にありません");
  }
}

}  // namespace

void read_layered_pressure(TextReader& in_file, LayeredPressure& record, const std::string& block) {
  std::string line = require_line(in_file, block + " 1行目");
  // Taken before the next line is read, as the reader's line number moves on with it.
  record.head_line = in_file.line_number();
  record.layer_count = count_token(line, in_file, block + " 層数");
  record.tie_reaction = real_token(line, in_file, block + " タイ材位置の反力");
  record.bottom_reaction = real_token(line, in_file, block + " 仮想海底面の反力");
  record.head_value_4 = real_token(line, in_file, block + " 1行目の4番目の値");

  line = require_line(in_file, block + " 2行目");
  record.sums_line = in_file.line_number();
  record.total_force_a = real_token(line, in_file, block + " 土圧・水圧の合力");
  record.total_force_b = real_token(line, in_file, block + " 全外力の合力");
  record.support_span = real_token(line, in_file, block + " 支点間距離");
  record.total_moment_a = real_token(line, in_file, block + " 土圧・水圧のモーメント");
  record.total_moment_b = real_token(line, in_file, block + " 全外力のモーメント");
  record.extra_layer = token_int(line, in_file, block + " 追加層フラグ");
  // The flag enters the loop condition below as a number, so another value would change how many
  // layers are read.
  if (record.extra_layer != 0 && record.extra_layer != 1) {
    bad_input(in_file, block + " 追加層フラグ " + std::to_string(record.extra_layer) +
                           " が 0 でも 1 でもありません");
  }

  // Callers pass the same record again for later blocks, whose layers must not be added to the old
  // ones.
  record.layers.clear();
  // The flag is subtracted from i instead of added to the count, which would overflow for
  // 2147483647 layers with the flag set. With 3 layers and flag 1, i runs from 0 to 3.
  for (int i = 0; i - record.extra_layer < record.layer_count; ++i) {
    const std::string layer = block + " 層" + std::to_string(i + 1);
    PressureLayer l;
    line = require_line(in_file, layer);
    l.line = in_file.line_number();
    l.layer_kind = token_int(line, in_file, layer + " 区分");
    l.layer_value_1 = real_token(line, in_file, layer + " その他外力");
    l.layer_value_2 = real_token(line, in_file, layer + " その他外力のモーメント");
    read_point(in_file, l.top, layer + " 上端");
    // The extra layer is the one with i equal to layer_count. Reading a bottom point for it would
    // consume the first line of the next record.
    if (i < record.layer_count) read_point(in_file, l.bottom, layer + " 下端");
    record.layers.push_back(l);
  }
}

void read_moment_table_sik(TextReader& in_file, MomentTable& table, const std::string& block) {
  std::string line = require_line(in_file, block + " 1行目");
  table.row_count = count_token(line, in_file, block + " 行数");
  read_row_index(line, in_file, table.row_count, table.max_row, block + " 最大曲げモーメントの行");
  read_row_index(line, in_file, table.row_count, table.zero_row, block + " 曲げモーメント 0点の行");
  table.rows.clear();
  // Written as a subtraction for the same reason as in the layer loop. A row count of 0 still
  // gives rows 0 and 1.
  for (int i = 0; i - 2 < table.row_count; ++i) {
    const std::string row = block + " 行" + std::to_string(i);
    line = require_line(in_file, row);
    MomentRow r;
    r.level = real_token(line, in_file, row + " 標高");
    r.shear = real_token(line, in_file, row + " せん断力");
    r.moment = real_token(line, in_file, row + " 曲げモーメント");
    table.rows.push_back(r);
  }
}

void read_neire_deflection(TextReader& in_file, MomentTable& table, double reference_level,
                           const std::string& block) {
  read_moment_table_sik(in_file, table, block);
  // A depth is the reference level minus the level: from 0.5 m, level -3.5 becomes 4.0. Shear and
  // moment stay as read.
  for (MomentRow& r : table.rows) r.level = level_to_depth(reference_level, r.level);
}

void read_neire_fes_bottom(TextReader& in_file, p_ksktm& record, double reference_level,
                           const std::string& block) {
  read_p_ksktm(in_file, record, block);
  // Called for its check alone: a value beyond the bound ends the run before the levels are
  // converted. The intensities, value_3 to value_6, are checked too but not converted.
  for (double* v : {&record.bottom_level, &record.level_a, &record.level_b, &record.value_3,
                    &record.value_4, &record.value_5, &record.value_6}) {
    bounded_real(*v, in_file, block);
  }
  record.bottom_level = level_to_depth(reference_level, record.bottom_level);
  record.level_a = level_to_depth(reference_level, record.level_a);
  record.level_b = level_to_depth(reference_level, record.level_b);
}
