// The example job run by scripts/run_job: every template and figure that a page-data file names is
// in the job directory afterwards (the catalogue written by checklist, the outside templates
// delivered by the runner), and every field that the page data fills exists in the template placed
// last. The runner never overwrites a template that the job holds. Every input file of the example
// agrees with the design sheet of its README.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "gogan_cal.h"
#include "job_dir.h"
#include "levels.h"
#include "page_data_check.h"
#include "textfile.h"

namespace {

namespace fs = std::filesystem;

RunResult run_job() {
  return run_command(source_dir() + "/scripts/run_job", {"."});
}

TEST(ExampleJob, PageDataNamesOnlyTemplatesAndFieldsThatExist) {
  TempJobDir dir;
  copy_example_job();
  const RunResult r = run_job();
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const PageDataCounts counts = check_page_data(TemplateSource::job_directory);
  // The page-data files of the earth-pressure and tie-member reports, with content.
  EXPECT_EQ(counts.pages, 4);
  EXPECT_GT(counts.placements, 20);
  EXPECT_GT(counts.fields, 100);
}

// Every outside template reaches the job, except where the job holds its own copy under any case
// of the name: that copy stays byte for byte.
TEST(ExampleJob, RunnerDeliversTemplatesAndKeepsTheJobsOwn) {
  TempJobDir dir;
  write_bytes("hke_titl.pfm", "HKE_TITL.PFM\r\n1\r\nour own\r\n");
  run_job();  // stops at the first program (no CAL_DATA.INF); the templates are there before
  EXPECT_EQ(read_bytes("hke_titl.pfm"), "HKE_TITL.PFM\r\n1\r\nour own\r\n");
  EXPECT_FALSE(exists("HKE_TITL.PFM"));
  int delivered = 0;
  for (const auto& entry : fs::directory_iterator(suite_template_dir())) {
    const std::string name = entry.path().filename();
    if (name == "HKE_TITL.PFM") continue;
    ++delivered;
    EXPECT_EQ(read_bytes(name), read_bytes(entry.path())) << name;
  }
  EXPECT_GT(delivered, 0);
}

// The design sheet of the example's README: the shared values by name and the soil layers of
// both sides, each as top, γt, γ', γsat, φ, c0, c grad.
struct DesignSheet {
  std::map<std::string, double> values;
  std::vector<std::vector<double>> land, sea;
};

DesignSheet read_design_sheet() {
  std::ifstream readme(source_dir() + "/examples/harbour/README.md");
  DesignSheet sheet;
  for (std::string line; std::getline(readme, line);) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '|');) {
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(cell);
    }
    if (cells.size() < 3) continue;
    if (cells[1].size() > 2 && cells[1].front() == '`') {
      sheet.values[cells[1].substr(1, cells[1].size() - 2)] = std::atof(cells[2].c_str());
    } else if ((cells[1] == "land" || cells[1] == "sea") && cells.size() >= 10) {
      std::vector<double> layer;
      for (int k : {2, 4, 5, 6, 7, 8, 9}) layer.push_back(std::atof(cells[k].c_str()));
      (cells[1] == "land" ? sheet.land : sheet.sea).push_back(layer);
    }
  }
  return sheet;
}

// Every value of the sheet is either carried by the file (and equal) or named as not carried,
// so that a value added to the sheet is placed for every file.
void expect_file_agrees(const DesignSheet& sheet,
                        const std::map<std::string, std::function<double()>>& carried,
                        const std::set<std::string>& not_carried) {
  ASSERT_FALSE(sheet.values.empty());
  for (const auto& [name, value] : sheet.values) {
    if (not_carried.count(name)) continue;
    ASSERT_TRUE(carried.count(name)) << name;
    EXPECT_NEAR(carried.at(name)(), value, 1e-9) << name;
  }
  for (const auto& [name, get] : carried) EXPECT_TRUE(sheet.values.count(name)) << name;
}

// The values of DOATSU.CAL by item: items 1-40 and 45-57 by number; the layer groups of both
// sides as rows of their first eight values.
struct DoatsuCalValues {
  std::map<int, double> item;
  std::vector<std::vector<double>> land, sea;
};

DoatsuCalValues read_doatsu_cal_values(const std::string& text) {
  std::vector<std::string> v;
  for (const std::string& line : lines_of(text)) {
    if (!line.empty() && line[0] != '$') v.push_back(line);
  }
  DoatsuCalValues cal;
  std::size_t at = 0;
  auto next = [&]() { return std::atof(v.at(at++).c_str()); };
  for (int n = 1; n <= 40; ++n) cal.item[n] = next();
  for (auto* side : {&cal.land, &cal.sea}) {
    const int count = static_cast<int>(next());
    for (int k = 0; k < count; ++k) {
      std::vector<double> layer;
      for (int i = 0; i < 13; ++i) layer.push_back(next());
      layer.resize(8);
      side->push_back(layer);
    }
  }
  for (int c = 0; c < 2; ++c) at += 3 * static_cast<std::size_t>(next());
  for (int n = 45; n <= 57; ++n) cal.item[n] = next();
  return cal;
}

TEST(ExampleJob, DoatsuCalAgreesWithTheSharedValues) {
  const DesignSheet sheet = read_design_sheet();
  const DoatsuCalValues cal =
      read_doatsu_cal_values(read_job_file(source_dir() + "/examples/harbour/DOATSU.CAL"));
  const std::map<std::string, int> item_of = {{"case_switch", 4},
                                              {"front_water_level", 16},
                                              {"residual_water_level", 17},
                                              {"ground_level", 18},
                                              {"super_top_level", 19},
                                              {"tie_level", 20},
                                              {"slab_bottom_level", 21},
                                              {"platform_a", 22},
                                              {"platform_b", 23},
                                              {"sea_bottom_level", 24},
                                              {"c_ref_level", 25},
                                              {"calc_bottom_level", 26},
                                              {"gamma_water", 29},
                                              {"surcharge_normal", 31},
                                              {"surcharge_seismic", 32},
                                              {"kh", 34},
                                              {"delta_deg", 45}};
  std::map<std::string, std::function<double()>> carried;
  for (const auto& [name, item] : item_of)
    carried[name] = [&cal, item] { return cal.item.at(item); };
  expect_file_agrees(sheet, carried, {});
  // top, γt, γ', γsat, φ, c0, c grad; the layer group has the soil kind in between.
  for (const auto& [want, got] :
       {std::pair{&sheet.land, &cal.land}, std::pair{&sheet.sea, &cal.sea}}) {
    ASSERT_EQ(want->size(), got->size());
    for (std::size_t k = 0; k < got->size(); ++k) {
      const std::vector<double>& g = (*got)[k];
      EXPECT_EQ((std::vector<double>{g[0], g[1], g[2], g[3], g[5], g[6], g[7]}), (*want)[k]) << k;
    }
  }
}

TEST(ExampleJob, GoganCalAgreesWithTheSharedValues) {
  const DesignSheet sheet = read_design_sheet();
  TempJobDir dir;
  fs::copy(source_dir() + "/examples/harbour/GOGAN.CAL", "GOGAN.CAL");
  TextReader in;
  ASSERT_TRUE(in.open("GOGAN.CAL"));
  GoganCal cal;
  read_gogan_cal(in, cal);
  const GoganSettings& s = cal.settings;
  const auto level = [&s](double depth) { return depth_to_level(s.reference_level, depth); };
  const std::map<std::string, std::function<double()>> carried = {
      {"case_switch", [&] { return s.case_count == 2 ? 3.0 : 1.0; }},
      {"front_water_level", [&] { return level(s.lwl_depth); }},
      {"residual_water_level", [&] { return level(s.rwl_depth); }},
      {"ground_level", [&] { return s.reference_level; }},
      {"super_top_level",
       [&] {
         double top = -1e38;
         for (const ZhyPoint& p : cal.zhy) top = std::max(top, p.level);
         return top;
       }},
      {"slab_bottom_level", [&] { return s.platform_bottom_level; }},
      {"platform_a", [&] { return s.rear_corner_x; }},
      {"sea_bottom_level", [&] { return s.sea_bottom_level; }},
      {"c_ref_level", [&] { return level(s.z_ref_depth); }},
      {"calc_bottom_level", [&] { return level(cal.soil.rows.back().bottom); }},
      {"gamma_water", [&] { return s.gamma_water; }},
      {"surcharge_normal", [&] { return s.surcharge[0]; }},
      {"surcharge_seismic", [&] { return s.surcharge[1]; }},
      {"kh", [&] { return s.kh; }}};
  // The wall friction angle is the program's own 15 degrees; the tie and the sheet pile are not
  // part of the platform.
  expect_file_agrees(sheet, carried, {"delta_deg", "tie_level", "platform_b"});
  // The landside layers, with the unit weights in GOGAN.CAL's order.
  ASSERT_EQ(cal.soil.rows.size(), sheet.land.size());
  for (std::size_t k = 0; k < sheet.land.size(); ++k) {
    const LayerRow& r = cal.soil.rows[k];
    EXPECT_EQ(
        (std::vector<double>{level(r.top), r.gamma_t, r.gamma_sub, r.gamma_sat, r.phi, r.c0, r.c1}),
        sheet.land[k])
        << k;
  }
  EXPECT_EQ(sheet.values.at("delta_deg"), 15.0);
}

}  // namespace
