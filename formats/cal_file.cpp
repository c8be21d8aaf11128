#include "cal_file.h"

#include <algorithm>
#include <limits>
#include <string>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "common/textfile.h"

const char kCalFileMissing[] = "(ERROR)-入力データファイル(CAL_FILE.DAT)が見つかりません.\n";

namespace {

// The fields of each record in line order: 'i' an integer, 'r' a real, 'k' a field that neither
// listing uses (it must be present only). R76.1 and R81.1-6 are integer codes held as reals.
struct Layout {
  const char* kinds;
  bool text;
};
const Layout kLayouts[kCalRecordCount + 1] = {
    {"", false},             // no record 0
    {"i", false},            // 1 extension flag
    {"", true},              // 2 job name
    {"ii", false},           // 3 design standard, cases
    {"rrkrrr", false},       // 4 levels
    {"rrkr", false},         // 5 sea bottom, lower limit
    {"rrrri", false},        // 6 water
    {"rrrkk", false},        // 7 C.D.L., collapse angles
    {"rrrrr", false},        // 8 surcharge start x
    {"rrrrr", false},        // 9 surcharge, normal
    {"rrrrr", false},        // 10 surcharge, seismic
    {"irrrr", false},        // 11 design seismic coefficient
    {"iri", false},          // 12 apparent seismic coefficient
    {"iiii", false},         // 13 earth-pressure options
    {"ii", false},           // 14 force counts
    {"rrrr", true},          // 15 normal-case force
    {"rrrr", true},          // 16 seismic-case force
    {"iiikir", false},       // 17 sheet-pile method
    {"ii", false},           // 18 sheet-pile type
    {"iikkk", false},        // 19 grades
    {"rrk", false},          // 20 given allowable stresses
    {"rk", false},           // 21 Young's modulus
    {"ii", false},           // 22 section row counts
    {"i", false},            // 23 chosen section id
    {"i", false},            // 24 added section id
    {"rrkkk", false},        // 25 corrosion rates
    {"irii", false},         // 26 service life, reduction, digits
    {"i", false},            // 27 pipe sheet pile count
    {"irrrrrr", false},      // 28 pipe sheet pile
    {"iirk", false},         // 29 tie
    {"iiri", false},         // 30 pile calculation
    {"ik", false},           // 31 pile type
    {"kkikk", false},        // 32 H-pile grade
    {"rrk", false},          // 33 given pile allowable stresses
    {"rk", false},           // 34 Young's modulus of the piles
    {"kkrkk", false},        // 35 pile corrosion rate
    {"irkk", false},         // 36 pile service life
    {"i", false},            // 37 pipe pile count
    {"rrrrrrr", false},      // 38 pipe pile
    {"i", false},            // 39 H-pile count
    {"rrrrrrr", false},      // 40 H-pile
    {"i", false},            // 41 arbitrary pile count
    {"rrrr", false},         // 42 arbitrary pile
    {"iii", false},          // 43 installation
    {"rr", false},           // 44 bearing a, eta
    {"rrrrr", false},        // 45 N values
    {"rkkkk", false},        // 46 tip-resistance N
    {"rkkkk", false},        // 47 qu
    {"i", false},            // 48 land layer count
    {"rrrkrrr", false},      // 49 land layer
    {"iirrr", false},        // 50 land layer K data
    {"i", false},            // 51 sea layer count
    {"rrrkrrr", false},      // 52 sea layer
    {"kkkkk", false},        // 53 sea layer K data
    {"i", false},            // 54 point count
    {"irr", false},          // 55 point
    {"i", false},            // 56 segment count
    {"iii", false},          // 57 segment
    {"i", false},            // 58 block count
    {"i", false},            // 59 vertex count
    {"ikkrrr", true},        // 60 block
    {"i", false},            // 61 vertex
    {"i", false},            // 62 check point count
    {"i", false},            // 63 related block count
    {"i", false},            // 64 earth-pressure point count
    {"kir", false},          // 65 check point
    {"i", false},            // 66 related block
    {"i", false},            // 67 earth-pressure point
    {"r", false},            // 68 qu = N/X
    {"riri", false},         // 69 tie and wale corrosion
    {"i", false},            // 70 buckling length
    {"i", false},            // 71 bending moment
    {"iirrr", false},        // 72 pipe pile joint
    {"i", false},            // 73 horizontal punching shear
    {"r", false},            // 74 concrete strength
    {"r", false},            // 75 embedment rounding unit
    {"riririrr", false},     // 76 options
    {"rr", false},           // 77 reinforcement ratios
    {"iiiiirrrr", false},    // 78 joint method
    {"rrrrrrrrr", false},    // 79 factors
    {"rkrkrrrr", false},     // 80 load factors
    {"rrrrrr", false},       // 81 load kinds
    {"i", false},            // 82 chosen tie row count
    {"i", false},            // 83 chosen tie row
    {"i", false},            // 84 chosen wale row count
    {"i", false},            // 85 chosen wale row
    {"i", false},            // 86 cohesive formula
    {"irr", false},          // 87 virtual sea bottom
    {"kiiiiiiiiii", false},  // 88 construction of pipe piles
    {"ir", false},           // 89 joint reduction
    {"ii", false},           // 90 pile weight
    {"rrrrrr", false},       // 91 factors
    {"i", false},            // 92 negative root
    {"i", false},            // 93 skin friction
    {"i", false},            // 94 rounding rule
    {"ii", false},           // 95 adopted earth pressure
    {"i", false},            // 96 axial spring
    {"r", false},            // 97 passive subgrade reaction
    {"i", false},            // 98 soil per pile row
    {"i", false},            // 99 pile row layer count
    {"rrrkrrr", false},      // 100 as 49
    {"iirrr", false},        // 101 as 50
};

// Stands in the text slot until a quote opens, which clears it: so a record that lacks its text
// field is told from one whose text is empty.
const char kNoText[] = "\x01";

class CalReader {
 public:
  CalReader() { in_.open_or_fatal("CAL_FILE.DAT", kCalFileMissing); }

  CalRecord next(int n) {
    const Layout& layout = kLayouts[n];
    const std::string kinds = layout.kinds;
    // Record 2 has no numeric field; one slot lets the reader tell a stray number.
    CsvRecord csv(std::max<std::size_t>(kinds.size(), 1), layout.text ? 1 : 0);
    if (layout.text) csv.text_fields[0] = kNoText;
    const int got = read_csv_line(in_, csv);
    if (got < 0) {
      fatal("(ERROR)-CAL_FILE.DAT が途中で終わっています(レコード" + std::to_string(n) +
            " がありません).");
    }
    if (got == 1) refuse(n, "注釈行(#)は置けません");
    bool empty = !layout.text || csv.text_fields[0] == kNoText;
    for (const std::string& slot : csv.num_fields) empty = empty && slot.empty();
    if (empty) refuse(n, "空の行は置けません");
    if (kinds.empty() && !csv.num_fields[0].empty()) refuse(n, "項目の数が多すぎます");
    CalRecord rec;
    rec.line = in_.line_number();
    rec.fields.resize(kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      const std::string item = label(n) + " の項目" + std::to_string(k + 1);
      if (kinds[k] == 'i') {
        rec.fields[k] = csv_int(csv, k, in_, item);
      } else if (kinds[k] == 'r') {
        rec.fields[k] = bounded_real(csv_double(csv, k, in_, item), in_, item);
      } else if (csv.num_fields[k].empty()) {
        refuse(n, "項目" + std::to_string(k + 1) + " がありません");
      }
    }
    if (layout.text) {
      if (csv.text_fields[0] == kNoText) refuse(n, "引用符で囲んだ文字項目がありません");
      rec.text = csv.text_fields[0];
    }
    return rec;
  }

  // Field k of `rec` as the number of a repetition: low to capacity.
  int count(const CalRecord& rec, int k, int n, const char* name, int capacity, int low = 0) {
    const int c = rec.integer(k);
    if (c < low || c > capacity) {
      refuse(n, std::string(name) + " " + std::to_string(c) + " が " + std::to_string(low) +
                    " から " + std::to_string(capacity) + " の範囲にありません");
    }
    return c;
  }

  std::vector<CalRecord> repeat(int n, int times) {
    std::vector<CalRecord> list;
    for (int i = 0; i < times; ++i) list.push_back(next(n));
    return list;
  }

  [[noreturn]] void refuse(int n, const std::string& what) {
    bad_input(in_, label(n) + ": " + what);
  }

  // Only blank lines (blanks and tabs too) may follow the last record.
  bool at_end() {
    std::string line;
    while (in_.read_line(line)) {
      if (!blanks_only(line)) return false;
    }
    return true;
  }

 private:
  static std::string label(int n) { return "レコード" + std::to_string(n); }
  TextReader in_;
};

// The position of the first record whose field 1 is `id`; refused when none is.
double position_of(CalReader& reader, const std::vector<CalRecord>& list, double id, int n,
                   const char* what) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].fields[0] == id) return static_cast<double>(i);
  }
  reader.refuse(n,
                std::string(what) + " " + std::to_string(static_cast<int>(id)) + " がありません");
}

void resolve_point(CalReader& reader, const CalFile& cal, CalRecord& rec, int k, int n) {
  double& f = rec.fields[static_cast<std::size_t>(k - 1)];
  f = position_of(reader, cal.points, f, n, "点番号");
}

std::vector<CalSoilLayer> read_layers(CalReader& reader, int first, int times) {
  std::vector<CalSoilLayer> layers;
  for (int i = 0; i < times; ++i) {
    CalSoilLayer l;
    l.layer = reader.next(first);
    l.constants = reader.next(first + 1);
    layers.push_back(std::move(l));
  }
  return layers;
}

CalChoice read_choice(CalReader& reader, int n, const char* name) {
  CalChoice choice;
  choice.count = reader.next(n);
  const int c = reader.count(choice.count, 1, n, name, 100, std::numeric_limits<int>::min());
  choice.rows = reader.repeat(n + 1, c);
  for (CalRecord& row : choice.rows) row.fields[0] -= 1;  // stored counted from 0
  return choice;
}

void read_head(CalReader& reader, CalFile& cal) {
  for (int n = 1; n <= 14; ++n) cal.once[n] = reader.next(n);
  const int nfn = reader.count(cal.r(14), 1, 14, "常時のその他外力の数", 5);
  const int nfs = reader.count(cal.r(14), 2, 14, "地震時のその他外力の数", 5);
  cal.forces_normal = reader.repeat(15, nfn);
  cal.forces_seismic = reader.repeat(16, nfs);
  for (const auto* list : {&cal.forces_normal, &cal.forces_seismic}) {
    for (const CalRecord& force : *list) {
      if (force.text.size() > 32) {
        reader.refuse(list == &cal.forces_normal ? 15 : 16, "外力名が 32 バイトを超えています");
      }
    }
  }
}

void read_sheet_pile_and_piles(CalReader& reader, CalFile& cal) {
  for (int n = 17; n <= 22; ++n) cal.once[n] = reader.next(n);
  cal.section_ids = reader.repeat(23, reader.count(cal.r(22), 1, 22, "選択断面の数", 50));
  cal.added_section_ids = reader.repeat(24, reader.count(cal.r(22), 2, 22, "追加断面の数", 50));
  for (int n = 25; n <= 27; ++n) cal.once[n] = reader.next(n);
  cal.pipe_sheet_piles = reader.repeat(28, reader.count(cal.r(27), 1, 27, "鋼管矢板の数", 16));
  for (int n = 29; n <= 37; ++n) cal.once[n] = reader.next(n);
  const int npp = reader.count(cal.r(37), 1, 37, "鋼管杭の数", 10);
  cal.pipe_piles = reader.repeat(38, npp);
  cal.once[39] = reader.next(39);
  cal.h_piles = reader.repeat(40, reader.count(cal.r(39), 1, 39, "H形鋼杭の数", 10));
  cal.once[41] = reader.next(41);
  cal.any_piles = reader.repeat(42, reader.count(cal.r(41), 1, 41, "任意杭の数", 10));
  cal.once[43] = reader.next(43);
  for (int i = 0; i < npp; ++i) {
    CalPipeBearing b;
    b.r44 = reader.next(44);
    b.r45 = reader.next(45);
    b.r46 = reader.next(46);
    b.r47 = reader.next(47);
    cal.pipe_bearing.push_back(std::move(b));
  }
}

void read_soil(CalReader& reader, CalFile& cal) {
  cal.once[48] = reader.next(48);
  cal.land_layers = read_layers(reader, 49, reader.count(cal.r(48), 1, 48, "主働側の土層数", 20));
  cal.once[51] = reader.next(51);
  cal.sea_layers = read_layers(reader, 52, reader.count(cal.r(51), 1, 51, "受働側の土層数", 20));
}

void read_platform(CalReader& reader, CalFile& cal) {
  cal.once[54] = reader.next(54);
  cal.points = reader.repeat(55, reader.count(cal.r(54), 1, 54, "構成座標の数", 100));
  cal.once[56] = reader.next(56);
  cal.segments = reader.repeat(57, reader.count(cal.r(56), 1, 56, "構成線分の数", 100));
  for (CalRecord& s : cal.segments) {
    resolve_point(reader, cal, s, 2, 57);
    resolve_point(reader, cal, s, 3, 57);
  }
  cal.once[58] = reader.next(58);
  const int nbk = reader.count(cal.r(58), 1, 58, "ブロックの数", 20);
  cal.vertex_counts = reader.repeat(59, nbk);
  std::vector<int> vertices;
  for (const CalRecord& v : cal.vertex_counts) {
    vertices.push_back(reader.count(v, 1, 59, "ブロックの頂点の数", 20));
  }
  for (int b = 0; b < nbk; ++b) {
    CalBlock block;
    block.head = reader.next(60);
    block.head.text = cut_at_character(block.head.text, kCalBlockNameBytes);
    block.vertices = reader.repeat(61, vertices[static_cast<std::size_t>(b)]);
    for (CalRecord& v : block.vertices) resolve_point(reader, cal, v, 1, 61);
    cal.blocks.push_back(std::move(block));
  }
  cal.once[62] = reader.next(62);
  const int nck = reader.count(cal.r(62), 1, 62, "検討点の数", 20);
  std::vector<int> related, pressure;
  for (int c = 0; c < nck; ++c) {
    cal.related_block_counts.push_back(reader.next(63));
    related.push_back(reader.count(cal.related_block_counts.back(), 1, 63, "関連ブロックの数", 20));
    cal.pressure_point_counts.push_back(reader.next(64));
    pressure.push_back(reader.count(cal.pressure_point_counts.back(), 1, 64, "土圧作用点の数", 20));
  }
  std::vector<CalRecord> block_heads;
  for (const CalBlock& b : cal.blocks) block_heads.push_back(b.head);
  for (int c = 0; c < nck; ++c) {
    CalCheckPoint cp;
    cp.head = reader.next(65);
    resolve_point(reader, cal, cp.head, 2, 65);
    cp.blocks = reader.repeat(66, related[static_cast<std::size_t>(c)]);
    for (CalRecord& b : cp.blocks) {
      b.fields[0] = position_of(reader, block_heads, b.fields[0], 66, "ブロック番号");
    }
    cp.points = reader.repeat(67, pressure[static_cast<std::size_t>(c)]);
    for (CalRecord& p : cp.points) resolve_point(reader, cal, p, 1, 67);
    cal.check_points.push_back(std::move(cp));
  }
}

void read_tail(CalReader& reader, CalFile& cal) {
  const int npp = static_cast<int>(cal.pipe_piles.size());
  for (int n = 68; n <= 71; ++n) cal.once[n] = reader.next(n);
  cal.pipe_joints = reader.repeat(72, npp);
  for (int n = 73; n <= 76; ++n) cal.once[n] = reader.next(n);
  cal.pipe_reinforcement = reader.repeat(77, npp);
  for (int n = 78; n <= 81; ++n) cal.once[n] = reader.next(n);
  for (CalChoice& kind : cal.tie_rows) kind = read_choice(reader, 82, "タイ材の選択行の数");
  cal.wale_rows = read_choice(reader, 84, "腹起しの選択行の数");
  for (int n = 86; n <= 98; ++n) cal.once[n] = reader.next(n);
  for (CalPileRowSoil& row : cal.pile_row_soil) {
    row.count = reader.next(99);
    row.layers = read_layers(reader, 100, reader.count(row.count, 1, 99, "杭列の土層数", 20));
  }
}

}  // namespace

std::string cut_at_character(const std::string& text, std::size_t bytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const bool pair =
        end + 1 < text.size() && is_sjis_pair(static_cast<unsigned char>(text[end]),
                                              static_cast<unsigned char>(text[end + 1]));
    const std::size_t width = pair ? 2 : 1;
    if (end + width > bytes) break;
    end += width;
  }
  return text.substr(0, end);
}

void read_cal_file(CalFile& cal) {
  CalReader reader;
  read_head(reader, cal);
  read_sheet_pile_and_piles(reader, cal);
  read_soil(reader, cal);
  read_platform(reader, cal);
  read_tail(reader, cal);
  if (!reader.at_end()) reader.refuse(kCalRecordCount, "最後のレコードの後ろに行が残っています");
  rounding_rule = cal.r(94).integer(1);
}
