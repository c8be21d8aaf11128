/*
 * Reads GAIRYOK.DAT from top to bottom, keeping the values that are restated later and stepping
 * over the rest by their counts. Each case's block starts with its other forces and two lists that
 * are skipped; the label before the next data line then decides whether the block ends early or
 * goes on to the beam and the virtual sea bottom. As nothing but the counts marks where a part
 * ends, every part must be passed in file order, even when its values are not used.
 */
#include "gairyok_dat.h"

#include <algorithm>

#include "common/readers.h"
#include "doatsu_sik_readers.h"

namespace {

// The next data line, keeping the last '$' label before it: the label tells the two forms of a
// block apart.
std::string labelled_line(TextReader& in, std::string& label, const std::string& item) {
  std::string line;
  for (;;) {
    if (!in.read_line(line, 256)) file_ends_before(in, item);
    if (line.empty() || line[0] != '$') break;
    // Of several labels in a row the last one counts; without a label the string stays empty.
    label = line;
  }
  refuse_control_bytes(line, in, true);
  strip_newline(line, 256);
  return line;
}

void read_doubles(std::string& line, TextReader& in, const std::string& item,
                  std::initializer_list<double*> values) {
  for (double* v : values) *v = token_double(line, in, item);
}

void skip_lines(TextReader& in, int n, const std::string& item) {
  for (int i = 0; i < n; ++i) require_line(in, item);
}

void read_beam(TextReader& in, GairyokBlock& block, const std::string& name) {
  const int n = read_count_item(in, name + " 曲げモーメントデータの区間数");
  block.beam_count_line = in.line_number();
  for (int j = 0; j < n; ++j) {
    const std::string item = name + " 曲げモーメントデータ 区間" + std::to_string(j + 1);
    BeamSegment& s = block.beam.emplace_back();
    std::string line = require_line(in, item);
    s.line = in.line_number();
    read_doubles(line, in, item, {&s.top_level, &s.bottom_level, &s.v_top, &s.v_bottom});
    line = require_line(in, item + "の三角形");
    s.triangle_line = in.line_number();
    s.triangles = token_int(line, in, item + "の三角形の数");
    read_doubles(line, in, item + "の三角形",
                 {&s.force[0], &s.force[1], &s.arm[0], &s.arm[1], &s.moment[0], &s.moment[1]});
  }
  std::string line = require_line(in, name + " 合力とモーメント");
  block.sums_line = in.line_number();
  read_doubles(line, in, name + " 合力とモーメント",
               {&block.net_force, &block.total_force, &block.net_moment, &block.total_moment});
  line = require_line(in, name + " 仮想海底面データ");
  p_ksktm& b = block.bottom;
  // The flag and the values share one line, so both fields get the same number.
  b.flag_line = b.values_line = in.line_number();
  b.ksktm_flag = token_int(line, in, name + " 仮想海底面データ");
  read_doubles(
      line, in, name + " 仮想海底面データ",
      {&b.level_a, &b.level_b, &b.value_3, &b.value_4, &b.value_5, &b.value_6, &b.bottom_level});
}

GairyokBlock read_block(TextReader& in, std::string& first_line, int c) {
  const std::string name = load_case_name(c);
  GairyokBlock block;
  // The caller has already read this line while looking for the block, so the count is taken from
  // it and not from the reader.
  read_other_force_entries(in, token_count(first_line, in, name + " その他外力の数"),
                           block.other_forces, name + " その他外力");
  // The count is an argument, so its line is read before skip_lines starts to step over the
  // entries.
  skip_lines(in, read_count_item(in, name + " 主働側の区間数"), name + " 主働側の区間");
  skip_lines(in, read_count_item(in, name + " 受働側の区間数"), name + " 受働側の区間");
  std::string label;
  std::string line = labelled_line(in, label, name + " 荷重強度データ");
  const int n = token_count(line, in, name + " 荷重強度データの数");
  if (label.find("たわみ曲線法") != std::string::npos) {
    // The line of the first level stands also when there is no segment.
    skip_lines(in, std::max(n, 1), name + " たわみ曲線法荷重強度データ");
    return block;
  }
  block.ground_reaction = true;
  skip_lines(in, n, name + " 地盤反力計算用[主働側]");
  skip_lines(in, read_count_item(in, name + " 地盤反力計算用[受働側]の区間数"),
             name + " 地盤反力計算用[受働側]");
  read_beam(in, block, name);
  return block;
}

}  // namespace

std::vector<GairyokBlock> read_gairyok_dat(TextReader& in_file) {
  // The first number is not kept, but it must be read to bring the reader to the first block.
  read_int_item(in_file, "1行目");
  std::vector<GairyokBlock> blocks;
  std::string line;
  while (read_line_skip_dollar(line, in_file)) {
    if (blanks_only(line)) continue;
    // Blank lines after the second block are accepted; any other data line there ends the run.
    if (blocks.size() == 2) bad_input(in_file, "常時と地震時のブロックの後ろにもデータがあります");
    // The size before the push is the case number: 0 for the normal case, 1 for the seismic one.
    blocks.push_back(read_block(in_file, line, static_cast<int>(blocks.size())));
  }
  return blocks;
}

const char* load_case_name(int c) {
  return c == 0 ? "常時" : "地震時";
}
