// CAL_FILE.DAT, the complete design input of a job: 101 kinds of comma-separated record in a
// fixed order, read once by the design-conditions report and by the input check list.
#pragma once

#include <array>
#include <string>
#include <vector>

// One record as read. Field k (counted from 1 among the unquoted fields) holds an integer field's
// integer or a real field's value; fields that no listing uses hold 0. Point and block
// identifiers are replaced by the position they resolve to, chosen row numbers are stored minus 1.
struct CalRecord {
  std::vector<double> fields;
  std::string text;  // the quoted field, where the record has one
  int line = 0;      // of CAL_FILE.DAT

  int integer(int k) const { return static_cast<int>(fields.at(static_cast<std::size_t>(k - 1))); }
  double real(int k) const { return fields.at(static_cast<std::size_t>(k - 1)); }
};

// A soil layer: record 49 (52, 100) and the record that follows it, 50 (53, 101).
struct CalSoilLayer {
  CalRecord layer;
  CalRecord constants;
};

// A steel pipe pile's bearing data, records 44 to 47.
struct CalPipeBearing {
  CalRecord r44, r45, r46, r47;
};

// A platform block: record 60 and its vertices (record 61, point positions).
struct CalBlock {
  CalRecord head;
  std::vector<CalRecord> vertices;
};

// A check point: record 65 (field 2 a point position), its related blocks (record 66, block
// positions) and its earth-pressure points (record 67, point positions).
struct CalCheckPoint {
  CalRecord head;
  std::vector<CalRecord> blocks;
  std::vector<CalRecord> points;
};

// A chosen-row list: the count (records 82, 84; negative = all rows) and the rows (83, 85).
struct CalChoice {
  CalRecord count;
  std::vector<CalRecord> rows;
};

// The layers of one pile row: record 99 and its 100/101 pairs.
struct CalPileRowSoil {
  CalRecord count;
  std::vector<CalSoilLayer> layers;
};

constexpr int kCalRecordCount = 101;
constexpr int kTieKinds = 4;
constexpr int kPileRows = 9;
constexpr std::size_t kCalBlockNameBytes = 15;

// Every record of the file. A record read once is at once[n]; a repeated record is in its list.
struct CalFile {
  std::array<CalRecord, kCalRecordCount + 1> once;
  std::vector<CalRecord> forces_normal;                 // 15
  std::vector<CalRecord> forces_seismic;                // 16
  std::vector<CalRecord> section_ids;                   // 23
  std::vector<CalRecord> added_section_ids;             // 24
  std::vector<CalRecord> pipe_sheet_piles;              // 28
  std::vector<CalRecord> pipe_piles;                    // 38
  std::vector<CalRecord> h_piles;                       // 40
  std::vector<CalRecord> any_piles;                     // 42
  std::vector<CalPipeBearing> pipe_bearing;             // 44-47 per pipe pile
  std::vector<CalSoilLayer> land_layers;                // 49/50
  std::vector<CalSoilLayer> sea_layers;                 // 52/53
  std::vector<CalRecord> points;                        // 55
  std::vector<CalRecord> segments;                      // 57
  std::vector<CalRecord> vertex_counts;                 // 59
  std::vector<CalBlock> blocks;                         // 60/61
  std::vector<CalRecord> related_block_counts;          // 63
  std::vector<CalRecord> pressure_point_counts;         // 64
  std::vector<CalCheckPoint> check_points;              // 65-67
  std::vector<CalRecord> pipe_joints;                   // 72
  std::vector<CalRecord> pipe_reinforcement;            // 77
  std::array<CalChoice, kTieKinds> tie_rows;            // 82/83 per tie kind
  CalChoice wale_rows;                                  // 84/85
  std::array<CalPileRowSoil, kPileRows> pile_row_soil;  // 99-101

  const CalRecord& r(int n) const { return once.at(static_cast<std::size_t>(n)); }
  int case_count() const { return r(3).integer(2); }
};

extern const char
    kCalFileMissing[];  // "(ERROR)-入力データファイル(CAL_FILE.DAT)が見つかりません.\n"

// Reads CAL_FILE.DAT of the current directory and sets `rounding_rule` from record 94. A file that
// breaks its layout (a missing or short record, a count beyond its table, an identifier that
// names nothing, an over-long name) ends the run naming the record.
void read_cal_file(CalFile& cal);

// `text` cut to at most `bytes` bytes, never inside a double-byte character.
std::string cut_at_character(const std::string& text, std::size_t bytes);
