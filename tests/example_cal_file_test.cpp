// The example's design input CAL_FILE.DAT: the design-conditions pages it gives are valid text
// templates, and its values agree with the design sheet of the example's README.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include "common/allocate.h"
#include "common/textfile.h"
#include "formats/cal_file.h"
#include "job_dir.h"
#include "programs/hikae_calc/hikae_cal.h"
#include "report/template_check.h"

namespace {

namespace fs = std::filesystem;

// The design-conditions pages are text templates like the catalogue's.
TEST(ExampleJob, DesignConditionPagesAreValidTemplates) {
  TempJobDir dir;
  copy_example_job();
  const RunResult r = run_built("sekkei_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (int k = 0; k <= 10; ++k) {
    const std::string name = "SEKLST" + std::to_string(k) + ".PFM";
    EXPECT_EQ(check_entry({name, read_job_file(name)}), "") << name;
  }
}

// The rows of the README table that follows the line beginning with `heading` (or begins with it),
// without its two header lines.
std::vector<std::vector<std::string>> table_under(const std::string& readme,
                                                  const std::string& heading) {
  std::istringstream in(readme);
  std::vector<std::vector<std::string>> rows;
  bool found = false;
  int seen = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(heading)) found = true;
    if (!found) continue;
    if (line.empty() || line[0] != '|') {
      if (seen > 0) break;
      continue;
    }
    if (seen++ < 2) continue;
    std::vector<std::string> cells;
    std::istringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) {
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(cell);
    }
    rows.push_back(cells);
  }
  return rows;
}

// Every record of the file by number, in file order.
std::map<int, std::vector<const CalRecord*>> records_of(const CalFile& cal) {
  std::map<int, std::vector<const CalRecord*>> by;
  for (int n = 1; n <= kCalRecordCount; ++n) {
    if (!cal.r(n).fields.empty()) by[n].push_back(&cal.r(n));
  }
  auto add = [&](int n, const std::vector<CalRecord>& list) {
    for (const CalRecord& r : list) by[n].push_back(&r);
  };
  add(15, cal.forces_normal);
  add(16, cal.forces_seismic);
  add(23, cal.section_ids);
  add(38, cal.pipe_piles);
  add(55, cal.points);
  add(72, cal.pipe_joints);
  add(77, cal.pipe_reinforcement);
  for (const CalPipeBearing& b : cal.pipe_bearing) by[45].push_back(&b.r45);
  for (const CalSoilLayer& l : cal.land_layers) {
    by[49].push_back(&l.layer);
    by[50].push_back(&l.constants);
  }
  for (const CalSoilLayer& l : cal.sea_layers) by[52].push_back(&l.layer);
  for (const CalBlock& b : cal.blocks) by[60].push_back(&b.head);
  for (const CalCheckPoint& c : cal.check_points) by[65].push_back(&c.head);
  for (const CalChoice& c : cal.tie_rows) by[82].push_back(&c.count);
  by[84].push_back(&cal.wale_rows.count);
  return by;
}

// "R4.1" or "R55#3.2": the record (its i-th occurrence) and the field, 0 for the whole record.
struct Place {
  int record = 0;
  std::size_t occurrence = 0;
  int field = 0;
};
Place place_of(const std::string& text) {
  Place p;
  std::size_t at = 1;
  p.record = std::stoi(text.substr(at), &at);
  ++at;
  if (text[at] == '#') {
    std::size_t used = 0;
    p.occurrence = std::stoul(text.substr(at + 1), &used) - 1;
    at += 1 + used;
  }
  if (at < text.size() && text[at] == '.') p.field = std::stoi(text.substr(at + 1));
  return p;
}

TEST(ExampleJob, CalFileAgreesWithTheDesignSheet) {
  const std::string dir = source_dir() + "/examples/harbour/";
  TempJobDir job;
  fs::copy(dir + "CAL_FILE.DAT", "CAL_FILE.DAT");
  CalFile cal;
  read_cal_file(cal);
  const auto records = records_of(cal);
  auto record_at = [&](const Place& p) -> const CalRecord& {
    return *records.at(p.record).at(p.occurrence);
  };
  std::ifstream file(dir + "README.md");
  const std::string readme((std::istreambuf_iterator<char>(file)), {});

  std::map<std::string, double> shared;
  for (const char* table : {"## Shared values", "Rule switches and the front sheet pile"}) {
    for (const auto& row : table_under(readme, table)) {
      shared[row[0].substr(1, row[0].size() - 2)] = std::stod(row[1]);
    }
  }
  std::map<std::string, std::vector<std::string>> layers;
  int land = 0, sea = 0;
  for (const auto& row : table_under(readme, "| side | top | soil |")) {
    const int k = row[0] == "land" ? ++land : ++sea;
    layers[row[0] + " layer " + std::to_string(k)] = row;
  }
  int checked = 0;
  for (const auto& row : table_under(readme, "### Where CAL_FILE.DAT holds the shared values")) {
    SCOPED_TRACE(row[0]);
    const Place p = place_of(row[1]);
    if (p.field != 0) {
      ASSERT_TRUE(shared.count(row[0]));
      EXPECT_DOUBLE_EQ(record_at(p).real(p.field), shared.at(row[0]));
    } else {
      ASSERT_TRUE(layers.count(row[0]));
      const std::vector<std::string>& layer = layers.at(row[0]);
      // top, γt, γsat, φ, c0, c grad against fields 1, 2, 3, 5, 6, 7.
      const int fields[] = {1, 2, 3, 5, 6, 7};
      const int columns[] = {1, 3, 5, 6, 7, 8};
      for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(record_at(p).real(fields[i]), std::stod(layer[columns[i]])) << i;
      }
    }
    ++checked;
  }
  EXPECT_EQ(checked, 31);
  // Every layer of the sheet is placed.
  EXPECT_EQ(static_cast<std::size_t>(land), cal.land_layers.size());
  EXPECT_EQ(static_cast<std::size_t>(sea), cal.sea_layers.size());

  int values = 0;
  for (const auto& row : table_under(readme, "### Values CAL_FILE.DAT shares with")) {
    SCOPED_TRACE(row[0]);
    const Place p = place_of(row[2]);
    EXPECT_DOUBLE_EQ(record_at(p).real(p.field), std::stod(row[1]));
    ++values;
  }
  EXPECT_GT(values, 60);
  // Every pile has the same head joint and bearing data; the sheet names them once.
  for (std::size_t i = 1; i < cal.pipe_piles.size(); ++i) {
    EXPECT_EQ(cal.pipe_joints[i].fields, cal.pipe_joints[0].fields);
    EXPECT_EQ(cal.pipe_reinforcement[i].fields, cal.pipe_reinforcement[0].fields);
    EXPECT_EQ(cal.pipe_bearing[i].r45.fields, cal.pipe_bearing[0].r45.fields);
  }
}

// The front wall is a steel pipe sheet pile: the piles of R28 are the README's (D, t, B and the
// properties per metre of wall, I = π(D⁴ - d⁴)/64/(D + B), Z = 2I/D, A = π(D² - d²)/4/(D + B)),
// no section of the section tables is chosen; the chosen tie and wale rows are HIKAE.CAL's.
TEST(ExampleJob, CalFileChoosesWhatTheTablesAndHikaeCalHold) {
  TempJobDir dir;
  copy_example_job();
  CalFile cal;
  read_cal_file(cal);
  EXPECT_EQ(cal.r(18).integer(1), 4);
  EXPECT_TRUE(cal.section_ids.empty());
  EXPECT_TRUE(cal.added_section_ids.empty());
  std::ifstream file(source_dir() + "/examples/harbour/README.md");
  const std::string readme((std::istreambuf_iterator<char>(file)), {});
  const auto pipes = table_under(readme, "### Steel pipe sheet piles");
  ASSERT_EQ(cal.pipe_sheet_piles.size(), pipes.size());
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    const CalRecord& r = cal.pipe_sheet_piles[i];
    const std::vector<std::string>& row = pipes[i];
    SCOPED_TRACE(row[0]);
    EXPECT_EQ(r.integer(1), 3);  // (P-P)型[φ165.2xt11.0]
    for (int k = 2; k <= 7; ++k) EXPECT_DOUBLE_EQ(r.real(k), std::stod(row[k - 1])) << k;
    const double d = r.real(2) / 10, inner = d - 2 * r.real(3) / 10;  // cm
    const double per_m = (r.real(2) + r.real(4)) / 1000;              // m of wall per pipe
    const double i_pipe = std::numbers::pi * (std::pow(d, 4) - std::pow(inner, 4)) / 64;
    EXPECT_NEAR(r.real(5), i_pipe / per_m, 0.5);
    EXPECT_NEAR(r.real(6), i_pipe / (d / 2) / per_m, 0.5);
    EXPECT_NEAR(r.real(7), std::numbers::pi * (d * d - inner * inner) / 4 / per_m, 0.05);
  }

  HikaeCal hikae;
  auto soil = allocate_cleared<ActiveSoilBlock>("ActiveSoilBlock");
  read_hikae_cal(hikae, *soil);
  const CalChoice& tie = cal.tie_rows.at(static_cast<std::size_t>(hikae.tie_kind - 1));
  EXPECT_EQ(cal.r(29).integer(1), hikae.tie_kind);
  EXPECT_EQ(tie.count.integer(1), hikae.tie_row_count);
  auto rows_of = [](const auto& list, auto row) {
    std::vector<long long> rows;
    for (const auto& r : list) rows.push_back(row(r));
    return rows;
  };
  auto cal_row = [](const CalRecord& r) { return static_cast<long long>(r.integer(1)); };
  auto hikae_row = [](const ChosenRow& r) { return r.row; };
  EXPECT_EQ(rows_of(tie.rows, cal_row), rows_of(hikae.tie_rows, hikae_row));
  EXPECT_EQ(cal.wale_rows.count.integer(1), hikae.wale_row_count);
  EXPECT_EQ(rows_of(cal.wale_rows.rows, cal_row), rows_of(hikae.wale_rows, hikae_row));
}

// Every pile of KUIHAN.CAL (item 13) is the pile of CAL_FILE.DAT (records 38, 72 and 77): position,
// length, section, batter (positive toe landward in both), upper length and the head joint.
TEST(ExampleJob, CalFilePilesAreKuihanCalPiles) {
  TempJobDir dir;
  copy_example_job();
  CalFile cal;
  read_cal_file(cal);
  std::vector<std::vector<double>> kuihan;
  bool in_item = false;
  for (const std::string& line : lines_of(read_job_file("KUIHAN.CAL"))) {
    if (line.starts_with("$")) {
      if (in_item) break;
      in_item = line.starts_with("$ 13 ");
      continue;
    }
    if (!in_item) continue;
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    kuihan.push_back(v);
  }
  ASSERT_EQ(kuihan.size(), cal.pipe_piles.size());
  for (std::size_t i = 0; i < kuihan.size(); ++i) {
    SCOPED_TRACE("pile " + std::to_string(i + 1));
    const std::vector<double>& k = kuihan[i];
    const CalRecord& pile = cal.pipe_piles[i];
    const CalRecord& joint = cal.pipe_joints.at(i);
    const CalRecord& steel = cal.pipe_reinforcement.at(i);
    ASSERT_EQ(k.size(), 16u);
    // Spacing, length, D, t (upper), Lu, t (lower), batter.
    const std::pair<int, int> same[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {8, 5}, {4, 6}, {7, 7}};
    for (const auto& [token, field] : same) EXPECT_DOUBLE_EQ(k[token], pile.real(field)) << field;
    // Grades; embedded length and slab above the head, pushed and pulled; pw pushed and pulled.
    EXPECT_DOUBLE_EQ(k[5], joint.real(1));
    EXPECT_DOUBLE_EQ(k[6], joint.real(2));
    EXPECT_DOUBLE_EQ(k[9], joint.real(3));
    EXPECT_DOUBLE_EQ(k[10], joint.real(4));
    EXPECT_DOUBLE_EQ(k[12], joint.real(5));
    EXPECT_DOUBLE_EQ(k[11], steel.real(1));
    EXPECT_DOUBLE_EQ(k[13], steel.real(2));
  }
}

}  // namespace
