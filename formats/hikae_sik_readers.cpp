/*
 * Reads HIKAE.SIK back block by block from an open TextReader into plain records. A layout string
 * or a value count describes a line of numbers, and read_values turns that line into an array
 * whose indexes are the value positions in the file. The reader moves forward line by line, so the
 * functions must be called in the order in which the blocks stand in the file. Reals of
 * hikae_calc's own blocks go through a bound check, those of the outside anchorage blocks do not.
 * The header reader also sets a rule shared by the whole run, so it comes first.
 */
#include "hikae_sik_readers.h"

#include <cstring>
#include <string_view>

#include "common/readers.h"
#include "common/rounding.h"

// The extern declaration in the included header gives this const array external linkage; without
// it the definition would be local to this file.
const char kHikaeSikMissing[] = "(ERROR)-報告書データファイル(HIKAE.SIK)がオープンできません.\n";

namespace {

// Any flag other than 0 counts as seismic. The label only goes into block names for error
// messages.
const char* case_label(int case_flag) {
  return case_flag == 0 ? "[常  時]" : "[地震時]";
}

// A real of hikae_calc's own blocks: none comes near the bound, and a larger one (a damaged file)
// would run across its page. The outside anchorage calculation's blocks carry sections' I
// (cm⁴/m), which a large wall takes past it.
double own_real(std::string& line, TextReader& in, const std::string& item) {
  return bounded_real(token_double(line, in, item), in, item);
}

// One value line of a block: `layout` holds 'i' for an integer and 'r' for a real per value;
// the values go to values[1..]. Tokens after the layout's are not read. `own`: a block that
// hikae_calc writes.
template <std::size_t N>
void read_values(TextReader& in, const std::string& block, int m, std::string_view layout,
                 std::array<double, N>& values, bool own = true) {
  // The line number in a message counts from the start of the block, not of the file.
  const std::string where = block + format(" %d 行目", m);
  std::string line = require_line(in, where);
  // Values are numbered from 1 and slot 0 stays untouched, so a layout may hold at most N - 1
  // characters: eight with the nine-slot arrays used here.
  for (std::size_t n = 1; n <= layout.size(); ++n) {
    const std::string item = where + format(" %zu 番目の値", n);
    // An int widens to double without loss, so one array can carry a line of mixed kinds and
    // callers can cast the integers back exactly.
    values[n] = layout[n - 1] == 'i' ? token_int(line, in, item)
                : own                ? own_real(line, in, item)
                                     : token_double(line, in, item);
  }
}

// The same for a block whose lines all hold reals, into a plain list.
std::vector<double> read_reals(TextReader& in, const std::string& block, int m, int count) {
  // Nine slots with the first unused limit `count` to 8.
  std::array<double, 9> values{};
  read_values(in, block, m, std::string(static_cast<std::size_t>(count), 'r'), values);
  // Drops slot 0, so value 1 of the line becomes element 0 of the list, whereas arrays filled by
  // read_values directly count from 1.
  return {values.begin() + 1, values.begin() + 1 + count};
}

// The position of a layout in the list is its line number m, so the order of the entries decides
// where values land in v[m][n]. The entry "t" marks the line that holds a text instead of numbers.
void read_anchorage(TextReader& in, const std::string& block,
                    std::initializer_list<std::string_view> layouts, AnchorageResult& record) {
  // Clears a reused record, so that slots outside the layouts hold 0 and the name starts empty.
  record = AnchorageResult{};
  int m = 0;
  for (std::string_view layout : layouts) {
    ++m;
    if (layout != "t") {
      read_values(in, block, m, layout, record.v[static_cast<std::size_t>(m)], false);
      continue;
    }
    std::string line = require_line(in, block + " 4 行目");
    strip_newline(line, 256);
    // The limit counts bytes, not characters, and leaves out the terminator: a name of 67 bytes
    // just fits the 68-byte array.
    if (line.size() > kAnchorageSectionNameBytes)
      bad_input(in, block + format(" 4 行目の断面名が %zu バイトを超えています",
                                   kAnchorageSectionNameBytes));
    // One byte more than the size copies the terminating zero as well.
    std::memcpy(record.section_name, line.c_str(), line.size() + 1);
  }
}

}  // namespace

void read_hikae_sik_header(TextReader& in_file, HikaeSikHeader& header) {
  const std::string block = "ヘッダー";
  std::array<double, 9> v{};
  read_values(in_file, block, 1, "iiiiiiii", v);
  header.rounding_rule = static_cast<int>(v[1]);
  header.structure_type = static_cast<int>(v[2]);
  header.case_count = static_cast<int>(v[3]);
  header.item_5 = static_cast<int>(v[4]);
  header.tie_kind = static_cast<int>(v[5]);
  header.tie_rod_material = static_cast<int>(v[6]);
  header.item_15 = static_cast<int>(v[7]);
  header.item_7 = static_cast<int>(v[8]);
  read_values(in_file, block, 2, "irr", v);
  header.anchorage_method = static_cast<int>(v[1]);
  header.item_55 = v[2];
  header.item_50 = v[3];
  read_values(in_file, block, 3, "rr", v);
  header.item_22_level = v[1];
  header.tie_angle = v[2];
  read_values(in_file, block, 4, "rrrr", v);
  for (std::size_t k = 0; k < 4; ++k) header.tie_length_angles[k] = v[k + 1];
  read_values(in_file, block, 5, "rrr", v);
  header.item_11_level = v[1];
  header.item_14 = v[2];
  header.item_16 = v[3];
  // The cases index two-case tables throughout the pages.
  if (header.case_count != 1 && header.case_count != 2)
    bad_input(in_file, format("ケース数 %d は 1 か 2 です", header.case_count));
  // The bare name is the run's shared rule, not the field. It is set only after the case count has
  // been accepted.
  rounding_rule = header.rounding_rule;
}

// Leaves sa1_upto40, sa2_upto40, sa1_over40 and sa2_over40 as the caller's record had them, since
// no value here is stored in them.
void read_sik_tie_rod(TextReader& in_file, TieRodResult& r) {
  const std::string block = "タイロッド許容応力データ";
  std::array<double, 9> v{};
  read_values(in_file, block, 1, "irrrrr", v);
  r.years = static_cast<int>(v[1]);
  r.rate = v[2];
  r.corrosion = v[3];
  r.R1 = v[4];
  r.R2 = v[5];
  r.spacing = v[6];
  const std::vector<double> l2 = read_reals(in_file, block, 2, 5);
  r.angle = l2[0];
  r.T1 = l2[1];
  r.T2 = l2[2];
  r.sa1 = l2[3];
  r.sa2 = l2[4];
  const std::vector<double> l3 = read_reals(in_file, block, 3, 6);
  r.d_req1 = l3[0];
  r.d_req2 = l3[1];
  r.D = l3[2];
  r.A = l3[3];
  r.sigma1 = l3[4];
  r.sigma2 = l3[5];
}

void read_sik_tie_member(TextReader& in_file, TieMemberResult& r) {
  const std::string block = "タイロッド以外許容応力データ";
  const std::vector<double> l1 = read_reals(in_file, block, 1, 6);
  r.R1 = l1[0];
  r.R2 = l1[1];
  r.spacing = l1[2];
  r.angle = l1[3];
  r.T1 = l1[4];
  r.T2 = l1[5];
  std::string line = require_line(in_file, block + " 2 行目");
  for (std::size_t k = 0; k < 3; ++k)
    r.fixed_values[k] = own_real(line, in_file, block + format(" 2 行目 %zu 番目の値", k + 1));
  r.Ta1 = own_real(line, in_file, block + " 2 行目 Ta1");
  r.Ta2 = own_real(line, in_file, block + " 2 行目 Ta2");
  const std::string name = token_text(line, in_file, block + " 2 行目 部材名");
  if (name.size() > kMemberNameBytes)
    bad_input(in_file, block + format(" の部材名が %zu バイトを超えています", kMemberNameBytes));
  // The length check above keeps this copy, terminator included, within the 24 bytes of the array.
  std::memcpy(r.member_name.data(), name.c_str(), name.size() + 1);
}

// Here the spacing comes before the rate, while the tie-rod block has the rate second and the
// spacing last on its first line. chosen_row is not filled.
void read_sik_wale(TextReader& in_file, WaleResult& r) {
  const std::string block = "腹起こし許容応力データ";
  std::array<double, 9> v{};
  read_values(in_file, block, 1, "irrrrr", v);
  r.years = static_cast<int>(v[1]);
  r.spacing = v[2];
  r.rate = v[3];
  r.corrosion = v[4];
  r.T1 = v[5];
  r.T2 = v[6];
  const std::vector<double> l2 = read_reals(in_file, block, 2, 6);
  r.M1 = l2[0];
  r.M2 = l2[1];
  r.M_gov = l2[2];
  r.sa1 = l2[3];
  r.sa2 = l2[4];
  r.sa_gov = l2[5];
  const std::vector<double> l3 = read_reals(in_file, block, 3, 8);
  r.H = l3[0];
  r.B = l3[1];
  r.t1 = l3[2];
  r.t2 = l3[3];
  r.Z = l3[4];
  r.Z_eff = l3[5];
  r.sigma1 = l3[6];
  r.sigma2 = l3[7];
}

void read_sik_chang(TextReader& in_file, ChangResult& record) {
  read_anchorage(in_file, "控え工(チャンの方式)",
                 {"iiii", "rrrr", "rirrrr", "t", "rrrrrrrr", "rrrrr", "rrrrr", "rrrrr", "rrrrr",
                  "rrrrr", "rrrrr", "rrrrr"},
                 record);
}

void read_sik_koken(TextReader& in_file, KokenResult& record) {
  read_anchorage(in_file, "控え工(港研方式)",
                 {"iiii", "rrrr", "rirrrr", "t", "rrrrrrrr", "rrrrr", "rrrr", "rrrrrr", "rrrrrr",
                  "rrrr", "rrrrr", "rrrrr", "rrrrr"},
                 record);
}

// Both records are indexed by the line number within the block, so the second one starts at d[6],
// not d[1].
void read_sik_koken_case(TextReader& in_file, int case_flag, KokenDetailLines& first,
                         KokenDetailLines& second) {
  static constexpr int kReals[14] = {0, 2, 8, 8, 8, 4, 6, 8, 8, 8, 8, 2, 8, 2};
  const std::string block = std::string("控え工(港研方式)詳細") + case_label(case_flag);
  first = KokenDetailLines{};
  second = KokenDetailLines{};
  for (int m = 1; m <= 13; ++m) {
    KokenDetailLines& record = m <= 5 ? first : second;
    read_values(in_file, block, m, std::string(static_cast<std::size_t>(kReals[m]), 'r'),
                record.d[static_cast<std::size_t>(m)], false);
  }
}

void read_sik_tie_length(TextReader& in_file, int case_flag, TieLengthCase& record) {
  const std::string block = std::string("タイ材長さ") + case_label(case_flag);
  // Rows are appended below, so a reused record has to be emptied first.
  record = TieLengthCase{};
  std::array<double, 9> v{};
  read_values(in_file, block, 1, "iii", v);
  record.row_total = static_cast<int>(v[1]);
  record.first_active = static_cast<int>(v[2]);
  record.first_passive = static_cast<int>(v[3]);
  // The pages run from T1.2 to T1.3 - 1 and from T1.1 - 1 down to T1.3.
  if (record.row_total < 0) bad_input(in_file, block + " の行数が負です");
  // Equal numbers are allowed and leave a side empty. With 5 rows, T1.2 = 0 and T1.3 = 3, rows 0
  // to 2 are active and rows 3 and 4 passive.
  if (record.first_active < 0 || record.first_active > record.first_passive ||
      record.first_passive > record.row_total)
    bad_input(in_file, block + format(" の行番号 %d, %d が 0 ≦ T1.2 ≦ T1.3 ≦ %d を外れています",
                                      record.first_active, record.first_passive, record.row_total));
  const std::vector<double> l2 = read_reals(in_file, block, 2, 5);
  std::copy(l2.begin(), l2.end(), record.line2.begin());
  for (int r = 0; r < record.row_total; ++r) {
    const std::vector<double> row = read_reals(in_file, block, 3 + r, 4);
    record.rows.push_back({row[0], row[1], row[2], row[3]});
  }
}

void read_sik_tie_length_result(TextReader& in_file, TieLengthDecision& record) {
  // The count of 4 has to match the size of record.v, which the copy fills from its start.
  const std::vector<double> v = read_reals(in_file, "タイ材長さの決定", 1, 4);
  std::copy(v.begin(), v.end(), record.v.begin());
}
