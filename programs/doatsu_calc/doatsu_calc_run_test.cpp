// Whole runs of doatsu_calc on small jobs whose results are worked out here from the
// intensities the run wrote: the virtual sea bottom, the net force and moment, the water
// pressures, and the selection of the virtual sea bottom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "calc_testing.h"
#include "run_job.h"
#include "tests/doatsu_test_cal.h"
#include "tests/job_dir.h"

namespace {

// Index of the first line equal to `text` at or after `from`.
std::size_t find_line(const std::vector<std::string>& lines, const std::string& text,
                      std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i] == text) return i;
  }
  ADD_FAILURE() << "no line " << utf8(text);
  return lines.size();
}

// The rows of the counted block that follows the label.
std::vector<std::vector<double>> block(const std::vector<std::string>& lines,
                                       const std::string& label, std::size_t from = 0) {
  std::vector<std::vector<double>> rows;
  const std::size_t at = find_line(lines, label, from);
  if (at + 1 >= lines.size()) return rows;
  const int count = std::atoi(lines[at + 1].c_str());
  for (int k = 0; k < count && at + 2 + k < lines.size(); ++k) {
    rows.push_back(numbers(lines[at + 2 + k]));
  }
  return rows;
}

// A piecewise linear diagram as the segments "top bottom v_top v_bottom ..." give it.
struct Diagram {
  std::vector<std::vector<double>> segs;
  // The value just below level z (0 outside).
  double below(double z) const {
    for (const auto& s : segs) {
      if (s[0] > z && z >= s[1]) return s[2] + (s[3] - s[2]) * (s[0] - z) / (s[0] - s[1]);
    }
    return 0.0;
  }
  double bottom() const { return segs.back()[1]; }
};

struct Found {
  double vsb = 0.0;
  double net_force = 0.0;
  double net_moment = 0.0;
};

// Walks down from the sea bottom in 1 mm steps to the first level where the passive pressure
// reaches the active one, and sums the net pressure above it (trapezoids of 1 mm).
Found work_out(const Diagram& active, const Diagram& passive, double sea_bottom,
               double moment_level) {
  const double step = 0.001;
  Found f;
  const double top = active.segs.front()[0];
  double z = sea_bottom;
  while (z > active.bottom() && passive.below(z) < active.below(z)) z -= step / 10;
  f.vsb = z;
  auto net = [&](double level) {
    return active.below(level) -
           (level <= sea_bottom ? std::min(passive.below(level), active.below(level)) : 0.0);
  };
  for (double y = top; y > f.vsb + 1e-9; y -= step) {
    const double lower = std::max(y - step, f.vsb);
    const double mid = (y + lower) / 2;
    const double force = net(mid) * (y - lower);
    f.net_force += force;
    f.net_moment += force * (moment_level - mid);
  }
  return f;
}

const char kNormal[] = "$ *  常  時  *";
const char kSeismic[] = "$ *  地震時  *";

// Structure type 1 without the platform iteration, the ground-reaction form of GAIRYOK.DAT.
TestCal sand_job() {
  TestCal cal = relieving_platform_cal();
  cal.items[3] = "6";   // calc_mode
  cal.items[14] = "1";  // sea_bottom_rule: search the virtual sea bottom
  cal.items[33] = "1";  // platform_method
  return cal;
}

TEST(DoatsuCalcRun, SandJobVirtualSeaBottomAndResultants) {
  TempJobDir dir;
  const RunResult r = run_job(sand_job());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto lines = lines_of(read_job_file("GAIRYOK.DAT"));
  const std::size_t from = find_line(lines, kNormal);
  const Diagram active{block(lines, "$ フリーアースサポート法根入れ計算用[主働側]", from)};
  const Diagram passive{block(lines, "$ フリーアースサポート法根入れ計算用[受働側]", from)};
  ASSERT_FALSE(active.segs.empty());
  ASSERT_FALSE(passive.segs.empty());
  // Moments about the slab bottom (+0.5) for a relieving platform.
  const Found f = work_out(active, passive, -10.0, 0.5);
  ASSERT_LT(f.vsb, -10.0);
  const std::size_t vsb_line = find_line(lines, "$ 仮想海底面データ", from);
  const std::vector<double> vsb = numbers(lines.at(vsb_line + 1));
  ASSERT_EQ(vsb.size(), 8u);
  EXPECT_NEAR(vsb[7], f.vsb, 0.002);
  const std::vector<double> totals = numbers(lines.at(vsb_line - 1));
  ASSERT_EQ(totals.size(), 4u);
  EXPECT_NEAR(totals[0], f.net_force, 0.02 + 1e-4 * f.net_force);
  EXPECT_NEAR(totals[2], f.net_moment, 0.1 + 1e-4 * std::fabs(f.net_moment));
  EXPECT_DOUBLE_EQ(totals[1], totals[0]);  // no other forces
  // DOATSU.SIK: one case, header first, and only the side file of the pass stays behind.
  const auto sik = lines_of(read_job_file("DOATSU.SIK"));
  EXPECT_EQ(numbers(sik.at(0)).at(1), 1.0);
  EXPECT_TRUE(exists("DOATSU0.TMP"));
  for (const char* gone : {"KAJYU0.TMP", "ETC0.TMP"}) EXPECT_FALSE(exists(gone)) << gone;
}

// Without a relieving platform the soil bears on the wall from the ground surface (+3.0) down:
// the lists handed on start there, not at the 999.99 of the embankment entry above it.
TEST(DoatsuCalcRun, WithoutRelievingPlatformTheHandedOnBlocksStartAtTheGround) {
  struct Case {
    const char* structure_type;
    const char* calc_mode;
  } const cases[] = {{"0", "6"}, {"0", "5"}, {"2", "6"}, {"2", "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.structure_type) + " " + c.calc_mode);
    TempJobDir dir;
    TestCal cal = sand_job();
    cal.items[1] = c.structure_type;
    cal.items[3] = c.calc_mode;
    cal.items[4] = "3";
    cal.forces[1] = {{"Bollard", 20.0, 2.0}};
    const RunResult r = run_job(cal);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto tnzita = lines_of(read_job_file("TNZITA.DAT"));
    ASSERT_GE(tnzita.size(), 2u);
    EXPECT_EQ(numbers(tnzita[1]).at(0), 3.0);
    const auto gairyok = lines_of(read_job_file("GAIRYOK.DAT"));
    const auto sik = lines_of(read_job_file("DOATSU.SIK"));
    for (const char* banner : {kNormal, kSeismic}) {
      const std::size_t from = find_line(gairyok, banner);
      std::vector<std::string> labels = {"$ フリーアースサポート法根入れ計算用[主働側]"};
      if (c.calc_mode == std::string("6")) {
        labels.push_back("$ 地盤反力計算用[主働側]");
        labels.push_back("$ 地盤反力計算用曲げモーメントデータ");
      } else {
        EXPECT_EQ(gairyok.at(find_line(gairyok, "$ たわみ曲線法荷重強度データ", from) + 2),
                  "999.9 3.000000 0.0 0.0");
      }
      for (const std::string& label : labels) {
        SCOPED_TRACE(utf8(label));
        const auto rows = block(gairyok, label, from);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().at(0), 3.0);
      }
    }
    for (const char* label : {"$ 荷重データ[常  時][主働側]", "$ 荷重データ[地震時][主働側]"}) {
      const auto rows = block(sik, label);
      ASSERT_FALSE(rows.empty()) << utf8(label);
      EXPECT_EQ(rows.front().at(0), 3.0) << utf8(label);
    }
  }
}

TEST(DoatsuCalcRun, TwoCasesWithClayResidualWaterAndHydrodynamicPressure) {
  TempJobDir dir;
  TestCal cal = sand_job();
  cal.items[4] = "3";      // both cases
  cal.items[25] = "-4.0";  // c_ref_level
  cal.items[37] = "1";     // hydrodynamic pressure
  cal.land = {TestLayer{.top = 3.0}, TestLayer{.top = -4.0,
                                               .gamma_wet = 16,
                                               .gamma_sub = 6,
                                               .gamma_sat = 16,
                                               .soil_kind = 1,
                                               .phi_deg = 0,
                                               .c0 = 30,
                                               .c_grad = 2}};
  const RunResult r = run_job(cal);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const double kh = 0.15, gw = 10.1, fwl = 1.0, rwl = 1.33, sb = -10.0, slab = 0.5;
  const double h = fwl - sb;
  const auto sik = lines_of(read_job_file("DOATSU.SIK"));
  EXPECT_EQ(numbers(sik.at(0)).at(1), 2.0);
  const double pw0 = round3((rwl - fwl) * gw);
  EXPECT_DOUBLE_EQ(numbers(sik.at(2)).at(4), pw0);

  // Points 1 m apart from the slab bottom (below the water surface) to the sea bottom.
  const std::size_t d = find_line(sik, "$ 動水圧データ");
  const std::vector<double> head = numbers(sik.at(d + 1));
  ASSERT_EQ(head.size(), 3u);
  ASSERT_EQ(head[0], 12);  // 0.5, 1.5, ... 10.5 and 11.0
  EXPECT_EQ(head[1], 1.0);
  EXPECT_EQ(head[2], slab);
  for (int k = 0; k < 12; ++k) {
    const std::vector<double> point = numbers(sik.at(d + 2 + k));
    const double y = std::min(0.5 + k, h);
    EXPECT_NEAR(point.at(0), y, 1e-6) << k;
    EXPECT_NEAR(point.at(1), round3(7.0 / 8.0 * kh * gw * std::sqrt(h * y)), 1e-6) << k;
  }

  // The seismic load table: residual water and Westergaard values at each segment top.
  const auto loads = block(sik, "$ 荷重データ[地震時][主働側]");
  ASSERT_FALSE(loads.empty());
  int hydro_segments = 0;
  for (const auto& s : loads) {
    const double z = s[0];
    const double water = z > rwl ? 0.0 : z > fwl ? round3(pw0 * (rwl - z) / (rwl - fwl)) : pw0;
    EXPECT_NEAR(s[4], water, 1e-6) << z;
    if (z <= slab + 1e-4 && z > sb) {
      ++hydro_segments;
      EXPECT_NEAR(s[6], round3(7.0 / 8.0 * kh * gw * std::sqrt(h * (fwl - z))), 1e-6) << z;
      EXPECT_NEAR(s[7], round3(7.0 / 8.0 * kh * gw * std::sqrt(h * (fwl - s[1]))), 1e-6) << z;
    } else {
      EXPECT_EQ(s[6], 0.0) << z;
    }
  }
  EXPECT_GE(hydro_segments, 11);  // every point level starts a segment
  // The normal-case table has no hydrodynamic pressure.
  for (const auto& s : block(sik, "$ 荷重データ[常  時][主働側]")) EXPECT_EQ(s[6], 0.0);

  for (const char* gone : {"SHINDO.TMP", "KAJYU0.TMP", "KAJYU1.TMP", "ETC0.TMP", "ETC1.TMP"}) {
    EXPECT_FALSE(exists(gone)) << gone;
  }
  for (const char* kept : {"DOATSU0.TMP", "DOATSU1.TMP", "DOSUI.TMP"}) EXPECT_TRUE(exists(kept));
  const auto gairyok = lines_of(read_job_file("GAIRYOK.DAT"));
  EXPECT_EQ(gairyok.at(0), "0");
  EXPECT_LT(find_line(gairyok, kNormal), find_line(gairyok, kSeismic));
  const auto tnzita = lines_of(read_job_file("TNZITA.DAT"));
  EXPECT_EQ(std::count_if(tnzita.begin(), tnzita.end(),
                          [](const std::string& l) { return numbers(l).size() == 1; }),
            2);
}

// Seaside: a dense sand, a soft clay and a dense sand again: the passive pressure reaches the
// active one, falls back below it in the clay and reaches it again in the lower sand.
TestCal several_candidates_job() {
  TestCal cal = sand_job();
  cal.items[25] = "-10.0";  // c_ref_level
  cal.sea = {TestLayer{.top = -10.0, .phi_deg = 35},
             TestLayer{.top = -11.0,
                       .gamma_wet = 16,
                       .gamma_sub = 6,
                       .gamma_sat = 16,
                       .soil_kind = 1,
                       .phi_deg = 0,
                       .c0 = 5,
                       .c_grad = 0},
             TestLayer{.top = -14.0, .phi_deg = 35}};
  return cal;
}

TEST(DoatsuCalcRun, SeveralCandidatesAnsweredThroughStandardInput) {
  TempJobDir dir;
  const RunResult r = run_job(several_candidates_job(), "2\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto pick = lines_of(read_job_file("PICKSEC.DAT"));
  ASSERT_GE(pick.size(), 5u);  // the answer, "0" and at least three levels
  EXPECT_EQ(pick[0], "2");
  const double third = numbers(pick[4]).at(0);
  EXPECT_NE(r.err.find(pick[4].substr(pick[4].find_first_not_of(' '))), std::string::npos) << r.err;
  const auto lines = lines_of(read_job_file("GAIRYOK.DAT"));
  const std::size_t v = find_line(lines, "$ 仮想海底面データ");
  EXPECT_NEAR(numbers(lines.at(v + 1)).at(7), third, 1e-9);
}

TEST(DoatsuCalcRun, GivenLevelOrCalcMode7AsksNoSelection) {
  {
    TempJobDir dir;
    TestCal cal = several_candidates_job();
    cal.items[38] = "1";      // vsb_given
    cal.items[39] = "-12.5";  // inside the clay, between two found levels
    const RunResult r = run_job(cal);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_FALSE(exists("PICKSEC.DAT"));
    const auto lines = lines_of(read_job_file("GAIRYOK.DAT"));
    const std::size_t v = find_line(lines, "$ 仮想海底面データ");
    EXPECT_DOUBLE_EQ(numbers(lines.at(v + 1)).at(7), -12.5);
  }
  {
    TempJobDir dir;
    TestCal cal = several_candidates_job();
    cal.items[3] = "7";  // calc_mode: the virtual sea bottom is the sea bottom
    const RunResult r = run_job(cal);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_FALSE(exists("PICKSEC.DAT"));
    const auto lines = lines_of(read_job_file("GAIRYOK.DAT"));
    find_line(lines, "$ たわみ曲線法荷重強度データ");
  }
}

TEST(DoatsuCalcRun, FailedSelectionEndsTheRun) {
  TempJobDir dir;
  const RunResult r = run_job(several_candidates_job(), "9\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("仮想海底面の選択プログラムが選択なしで終了しました")),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(exists("DOATSU.SIK"));
}

// The bundled example: a fresh copy runs through with no input at all.
TEST(DoatsuCalcRun, ExampleJobRunsThrough) {
  TempJobDir dir;
  copy_example_job();
  const RunResult r = run_built("doatsu_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (const char* name : {"DOATSU.SIK", "TNZITA.DAT", "GAIRYOK.DAT"}) {
    const std::string bytes = read_bytes(name);
    ASSERT_FALSE(bytes.empty()) << name;
    // Every line ends in CR LF.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
              std::count(bytes.begin(), bytes.end(), '\r'))
        << name;
  }
}

}  // namespace
