// The example job run by scripts/run_job: every template and figure that a page-data file names is
// in the job directory afterwards (the catalogue written by checklist, the outside templates
// delivered by the runner), and every field that the page data fills exists in the template placed
// last. The runner never overwrites a template that the job holds. Every input file of the example
// agrees with the design sheet of its README.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>

#include "common/allocate.h"
#include "common/textfile.h"
#include "example_run.h"
#include "example_values.h"
#include "formats/neire_records.h"
#include "formats/neire_sik.h"
#include "job_dir.h"
#include "numeric/levels.h"
#include "programs/gogan_calc/gogan_cal.h"
#include "programs/hikae_calc/hikae_cal.h"
#include "programs/kekka_report/trial_files.h"
#include "report/figure_check.h"
#include "report/page_data_check.h"
#include "run_job.h"

namespace {

namespace fs = std::filesystem;

TEST(ExampleJob, PageDataNamesOnlyTemplatesAndFieldsThatExist) {
  const RunResult& r = example_run().result;
  ASSERT_EQ(r.exit_code, 0) << r.err;
  InExampleRun job;
  const PageDataCounts counts = check_page_data(TemplateSource::job_directory);
  // The page-data files of the reports in the job: earth pressure 4, tie member and wale 2,
  // embedment 5, stability (per check point 2 per case and the block division; two check points),
  // piles 13 (conditions, 4 per case, stresses, bearing, negative friction, joint), design
  // conditions 1, results 2, check list 1.
  EXPECT_EQ(counts.pages, 4 + 2 + 5 + 2 * 5 + 13 + 1 + 2 + 1);
  EXPECT_GT(counts.placements, 20);
  EXPECT_GT(counts.fields, 100);
  // Every figure the programs drew keeps inside its frame, no text over another or read as one with
  // another, none struck through by a line.
  const FigureCounts figures = check_figures();
  EXPECT_GT(figures.figures, 20);
  EXPECT_GT(figures.texts, 500);
  // Each of the twelve maxima of the moment diagrams stands by its own curve.
  EXPECT_GE(figures.point_labels, 12);
  // The condition figures' two lengths on each of the three piles, each in its pile's column.
  EXPECT_EQ(figures.pile_dimensions, 12);
}

// Every outside template and fixed table reaches the job, except where the job holds its own copy
// under any case of the name: that copy stays byte for byte.
TEST(ExampleJob, RunnerDeliversTemplatesAndKeepsTheJobsOwn) {
  TempJobDir dir;
  write_bytes("hke_titl.pfm", "HKE_TITL.PFM\r\n1\r\nour own\r\n");
  write_empty_job_inputs();
  run_job();  // stops at the first program (an empty CAL_DATA.INF); the templates are there before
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
  EXPECT_EQ(read_bytes("YAITA.FDM"), read_bytes(source_dir() + "/examples/harbour/YAITA.FDM"));
}

// The values of DOATSU.CAL by item: items 1-40 and 45-57 by number; the layer groups of both
// sides as rows of their first eight values.
struct CalValues {
  std::map<int, double> item;
  std::vector<std::vector<double>> land, sea;
};

CalValues read_cal(const std::string& text) {
  std::vector<std::string> v;
  for (const std::string& line : lines_of(text)) {
    if (!line.empty() && line[0] != '$') v.push_back(line);
  }
  CalValues cal;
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

FileValues doatsu_cal_values() {
  const CalValues cal = read_cal(read_job_file("DOATSU.CAL"));
  const std::map<std::string, int> item_of = {
      {"case_switch", 4},        {"front_water_level", 16}, {"residual_water_level", 17},
      {"ground_level", 18},      {"super_top_level", 19},   {"tie_level", 20},
      {"slab_bottom_level", 21}, {"platform_a", 22},        {"platform_b", 23},
      {"sea_bottom_level", 24},  {"calc_bottom_level", 26}, {"gamma_water", 29},
      {"surcharge_normal", 31},  {"surcharge_seismic", 32}, {"kh", 34},
      {"delta_deg", 45},         {"rounding_rule", 2},      {"c_ref_level", 25},
      {"seismic_clay_rule", 9},  {"normal_clay_rule", 15}};
  FileValues f{"DOATSU.CAL", {}, {}, {}, true};
  for (const auto& [name, item] : item_of) f.named[name] = cal.item.at(item);
  for (const auto* side : {&cal.land, &cal.sea}) {
    for (const std::vector<double>& l : *side) {
      (side == &cal.land ? f.land : f.sea).push_back({l[0], l[1], l[2], l[3], l[5], l[6], l[7]});
    }
  }
  return f;
}

FileValues hikae_cal_values() {
  HikaeCal cal;
  auto soil = std::make_unique<ActiveSoilBlock>();
  read_hikae_cal(cal, *soil);
  const double ref = cal.reference_level;
  FileValues f{"HIKAE.CAL", {}, {}, {}, false};
  f.named = {{"case_count", cal.case_count},
             {"rounding_rule", cal.rounding_rule},
             {"slab_bottom_level", depth_to_level(ref, cal.item_35)},
             {"tie_level", depth_to_level(ref, cal.item_22)},
             {"residual_water_level", depth_to_level(ref, cal.item_11)},
             {"kh", cal.item_14},
             {"surcharge_normal", soil->item_88},
             {"surcharge_seismic", soil->item_89},
             {"delta_deg", soil->layers[0].items_84_87[3]},
             {"embedment_method", cal.embedment_method}};
  // Item 37: 0 starts the failure plane where the embedment calculation says (the virtual sea
  // bottom of the free earth support method), 1 at the depth of item 12.
  if (cal.start_depth_switch == 0) {
    f.named["failure_plane_start"] = cal.embedment_method == 1 ? 2 : 0;
  } else {
    f.named["sea_bottom_level"] = depth_to_level(ref, cal.fixed_start_level);
    f.named["failure_plane_start"] = 1;
  }
  for (int i = 0; i < soil->layer_count; ++i) {
    const SoilBlockLayer& l = soil->layers[static_cast<std::size_t>(i)];
    f.land.push_back({depth_to_level(ref, l.top_depth), l.items_80_82[0], l.items_80_82[1],
                      l.items_80_82[2], l.items_84_87[0], l.items_84_87[1], l.items_84_87[2]});
  }
  f.named["calc_bottom_level"] = depth_to_level(
      ref, soil->layers[static_cast<std::size_t>(soil->layer_count - 1)].bottom_depth);
  return f;
}

FileValues neire_dat_values() {
  TextReader in;
  EXPECT_TRUE(in.open("NEIRE.DAT"));
  LayeredPressure p[2];
  p_ksktm b[2];
  for (LayeredPressure& c : p) read_layered_pressure(in, c, "NEIRE.DAT");
  for (p_ksktm& c : b) read_p_ksktm(in, c, "NEIRE.DAT");
  FileValues f{"NEIRE.DAT", {}, {}, {}, false};
  f.named = {{"slab_bottom_level", p[0].head_value_4},
             {"virtual_sea_bottom_normal", b[0].bottom_level},
             {"virtual_sea_bottom_seismic", b[1].bottom_level}};
  EXPECT_DOUBLE_EQ(p[1].head_value_4, p[0].head_value_4);
  return f;
}

FileValues neire_trl_values() {
  auto rec = allocate_cleared<TrialRecord>(kTrialRecordText);
  read_neire_trl(*rec);
  FileValues f{"NEIRE.TRL", {{"case_count", rec->TRLSW}}, {}, {}, false};
  const TrialSlot& adopted = *last_trial(rec->front_trials);
  f.named["sigma_a_normal"] = adopted.value3[0];
  f.named["sigma_a_seismic"] = adopted.value3[1];
  return f;
}

// NEIRE.SIK's header and its sheet-pile block, which follows the cases.
FileValues neire_sik_values() {
  TextReader in;
  EXPECT_TRUE(in.open("NEIRE.SIK"));
  NeireSikHeader h;
  read_neire_sik_header(in, h);
  FileValues f{"NEIRE.SIK", {}, {}, {}, false};
  f.named = {{"case_count", h.case_count},
             {"rounding_rule", h.rounding_rule},
             {"slab_bottom_level", h.platform_bottom_level},
             {"sea_bottom_level", h.sea_bottom_level},
             {"embedment_method", h.embedment_method},
             {"rowe_switch", h.rowe_switch},
             {"cathodic_protection", h.corrosion_protection == 1 ? 0 : 1},
             {"required_factor_normal", h.required_factor_input[0]},
             {"required_factor_seismic", h.required_factor_input[1]}};
  // The sheet pile is held at the slab bottom.
  EXPECT_DOUBLE_EQ(h.support_level, h.platform_bottom_level);
  std::string line;
  while (in.read_line(line) && !line.starts_with("$ 矢板の応力度")) {
  }
  SheetPileStress l;
  read_sheet_pile_stress(in, l);
  f.named.insert({{"sheet_pile_top_level", l.pile_length_terms[0]},
                  {"sheet_pile_rate_sea", l.rate_sea},
                  {"sheet_pile_rate_land", l.rate_land},
                  {"sheet_pile_life", l.service_life},
                  {"sigma_a_normal", l.sigma_a[0]},
                  {"sigma_a_seismic", l.sigma_a[1]},
                  {"sheet_pile_young_modulus", l.young_modulus}});
  // The embedment lengths count from the design sea bottom, the toe from the head.
  EXPECT_DOUBLE_EQ(l.length_terms[0][0], h.sea_bottom_level);
  EXPECT_DOUBLE_EQ(l.length_terms[1][0], h.sea_bottom_level);
  EXPECT_DOUBLE_EQ(l.toe_terms[0], l.pile_length_terms[0]);
  return f;
}

FileValues gogan_cal_values() {
  TextReader in;
  EXPECT_TRUE(in.open("GOGAN.CAL"));
  GoganCal cal;
  read_gogan_cal(in, cal);
  const GoganSettings& s = cal.settings;
  const auto level = [&s](double depth) { return depth_to_level(s.reference_level, depth); };
  double top = -1e38;
  for (const ZhyPoint& p : cal.zhy) top = std::max(top, p.level);
  FileValues f{"GOGAN.CAL", {}, {}, {}, false};
  // The wall friction angle is the platform calculation's own 15 degrees.
  f.named = {{"case_count", s.case_count},
             {"front_water_level", level(s.lwl_depth)},
             {"residual_water_level", level(s.rwl_depth)},
             {"ground_level", s.reference_level},
             {"super_top_level", top},
             {"slab_bottom_level", s.platform_bottom_level},
             {"platform_a", s.rear_corner_x},
             {"sea_bottom_level", s.sea_bottom_level},
             {"c_ref_level", level(s.z_ref_depth)},
             {"calc_bottom_level", level(cal.soil.rows.back().bottom)},
             {"gamma_water", s.gamma_water},
             {"surcharge_normal", s.surcharge[0]},
             {"surcharge_seismic", s.surcharge[1]},
             {"kh", s.kh},
             {"delta_deg", 15.0},
             {"seismic_clay_rule", s.seismic_clay_rule},
             {"normal_clay_rule", s.normal_clay_rule}};
  // The bollard pull of each case (its only other force) and its load kind.
  for (const std::vector<ExternalForce>& forces : cal.gai_xy) {
    EXPECT_EQ(forces.size(), 1u);
    for (const ExternalForce& force : forces) {
      EXPECT_EQ(force.kind, cal.gai_xy[0].front().kind);
      f.named["bollard_kind"] = force.kind;
    }
  }
  for (const LayerRow& r : cal.soil.rows) {
    f.land.push_back({level(r.top), r.gamma_t, r.gamma_sub, r.gamma_sat, r.phi, r.c0, r.c1});
  }
  return f;
}

std::vector<std::string> table_cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream row(line);
  for (std::string cell; std::getline(row, cell, '|');) {
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
  }
  return cells;
}

// Every input of the example carries the values and rule switches of the README's design sheet
// (one map per file): any two files that disagree fail here.
TEST(ExampleJob, InputsAgreeWithTheSharedValues) {
  TempJobDir dir;
  copy_example_job();
  const FileValues files[] = {doatsu_cal_values(), hikae_cal_values(), neire_dat_values(),
                              neire_sik_values(),  gogan_cal_values(), neire_trl_values(),
                              kuihan_cal_values()};
  std::map<std::string, double> sheet;
  std::vector<std::vector<double>> land, sea;
  std::ifstream readme(source_dir() + "/examples/harbour/README.md");
  for (std::string line; std::getline(readme, line);) {
    const std::vector<std::string> cells = table_cells(line);
    if (cells.size() < 3) continue;
    if (cells[1].size() > 2 && cells[1].front() == '`' && cells[1].back() == '`') {
      sheet[cells[1].substr(1, cells[1].size() - 2)] = std::atof(cells[2].c_str());
    } else if ((cells[1] == "land" || cells[1] == "sea") && cells.size() >= 10) {
      std::vector<double> row;  // top, γt, γ', γsat, φ, c0, c grad (the soil name is cell 3)
      for (std::size_t k : {2, 4, 5, 6, 7, 8, 9}) row.push_back(std::atof(cells[k].c_str()));
      (cells[1] == "land" ? land : sea).push_back(row);
    }
  }
  std::map<std::string, int> used;
  for (const FileValues& f : files) {
    SCOPED_TRACE(f.file);
    for (const auto& [name, value] : f.named) {
      ASSERT_TRUE(sheet.count(name)) << name << " is not on the design sheet";
      EXPECT_NEAR(value, sheet.at(name), 1e-9) << name;
      ++used[name];
    }
    if (!f.land.empty()) {
      EXPECT_EQ(f.land, land);
    }
    if (f.has_sea) {
      EXPECT_EQ(f.sea, sea);
    }
  }
  for (const auto& [name, value] : sheet) EXPECT_TRUE(used.count(name)) << name << " in no file";
}

// The failure-plane trace of hikae_calc starts at HIKAE.CAL's reference level (item 35), which
// must be the first level of each TNZITA.DAT block, and at each case's virtual sea bottom, which
// must lie inside the block's rows.
TEST(ExampleJob, TraceStartsInsideTheCollapseRows) {
  TempJobDir dir;
  copy_example_job();
  ASSERT_EQ(run_built("doatsu_calc").exit_code, 0);
  HikaeCal cal;
  auto soil = std::make_unique<ActiveSoilBlock>();
  read_hikae_cal(cal, *soil);
  const FileValues neire = neire_dat_values();
  const double bottoms[2] = {neire.named.at("virtual_sea_bottom_normal"),
                             neire.named.at("virtual_sea_bottom_seismic")};
  const std::vector<std::string> lines = lines_of(read_job_file("TNZITA.DAT"));
  std::size_t at = 0;
  for (int c = 0; c < 2; ++c) {
    ASSERT_LT(at, lines.size());
    const int n = std::atoi(lines[at++].c_str());
    ASSERT_GT(n, 0);
    const double first = std::atof(lines[at].c_str());
    EXPECT_DOUBLE_EQ(first, depth_to_level(cal.reference_level, cal.item_35)) << c;
    at += static_cast<std::size_t>(n);
    double last_top = 0.0, last_bottom = 0.0;
    std::sscanf(lines[at - 1].c_str(), "%lf %lf", &last_top, &last_bottom);
    EXPECT_LT(bottoms[c], first) << c;
    EXPECT_GE(bottoms[c], last_bottom) << c;
  }
}

// The seismic active pressure of the alluvial clay is the larger of the seismic formula and
// Kc·(Σγh + ω), as GOGAN.CAL and CAL_FILE.DAT take it. At its top, -4.00 m, below -3.38 (where
// the collapse plane from the platform's rear end meets the sheet pile) the whole overburden and
// the surcharge act: Σγh = 18.0 × (3.00 - 0.67) + 10.0 × (0.67 + 4.00) = 88.64 kN/m², ω = 5.0,
// c = 30.0, k' = 16/(16 - 10) × 0.15 = 0.40, θ = atan 0.40 rounded to 0.1° = 21.8°; tan ζ = √(1 -
// tan θ·(Σγh + 2ω)/(2c)), ζ rounded to 0.1° = 30.3°; q = Σγh + ω, F = q·sin(ζ + θ)/(cos θ·sin ζ) -
// c/(sin ζ·cos ζ) = 88.864 > Kc·q = 46.820. With the residual water 0.67 × 10.1 = 6.767 and
// Westergaard's 7/8 × 0.15 × 10.1 × √(7.5 × 4.0) = 7.261 GAIRYOK.DAT gives the embedment
// calculation 102.892 kN/m² there.
TEST(ExampleJob, SeismicClayTakesTheLargerFormula) {
  TempJobDir dir;
  copy_example_job();
  ASSERT_EQ(run_built("doatsu_calc").exit_code, 0);
  const double deg = std::numbers::pi / 180.0;
  const double ovb = 88.64, w = 5.0, c = 30.0, q = ovb + w;
  const double theta = std::round(std::atan(16.0 / 6.0 * 0.15) / deg * 10) / 10 * deg;
  const double zeta_exact = std::atan(std::sqrt(1 - std::tan(theta) * (ovb + 2 * w) / (2 * c)));
  const double zeta = std::round(zeta_exact / deg * 10) / 10 * deg;
  const double f = q * std::sin(zeta + theta) / (std::cos(theta) * std::sin(zeta)) -
                   c / (std::sin(zeta) * std::cos(zeta));
  EXPECT_NEAR(f, 88.864, 0.0005);
  EXPECT_GT(f, 0.5 * q);
  const double water = 0.67 * 10.1 + 7.0 / 8.0 * 0.15 * 10.1 * std::sqrt(7.5 * 4.0);
  // The seismic block's free-earth-support active list: the segment that starts at -4.00.
  const std::vector<std::string> lines = lines_of(read_job_file("GAIRYOK.DAT"));
  const auto seismic = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("地震時") != std::string::npos;
  });
  ASSERT_NE(seismic, lines.end());
  bool found = false;
  for (auto it = seismic; it != lines.end(); ++it) {
    double top = 0.0, bottom = 0.0, p_top = 0.0, p_bottom = 0.0;
    if (std::sscanf(it->c_str(), "%lf %lf %lf %lf", &top, &bottom, &p_top, &p_bottom) != 4) {
      continue;
    }
    if (top != -4.0) continue;
    EXPECT_NEAR(p_top, 88.864 + water, 0.002);
    found = true;
    break;
  }
  EXPECT_TRUE(found);
}

}  // namespace
