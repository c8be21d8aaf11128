// Whole runs of kuihan_report on the KUIHAN.SIK that kuihan_calc writes for a small job: the
// files of the run, and a table of cut or damaged files that must end with a message naming
// KUIHAN.SIK and exit code 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "common/textfile.h"
#include "report/figure_check.h"
#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"
#include "tests/test_kuihan_cal.h"

namespace {

// A pile job run through kuihan_calc, with PRT_NO.DAT for the report.
void calculated_job(const std::string& mode_word = "STD", const std::string& method = "3",
                    int driving = 1) {
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("9") = format("%s 0 %d 2 0.0 0.0 0 100.0 1", method.c_str(), driving);
  if (driving == 2) {
    cal.insert_after("14", "15.0", "3 0");
    cal.at("15.1") = "40.0 0.0";
    cal.at("15.2") = "40.0 -1.0";
  }
  calculated_pile_job(cal, mode_word);
}

std::size_t line_after(const std::vector<std::string>& lines, const std::string& label) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == label) return k + 1;
  }
  ADD_FAILURE() << "no line " << utf8(label);
  return 0;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

TEST(KuihanReportRun, WritesTheFilesOfTheRun) {
  for (const char* mode : {"STD", "USR"}) {
    TempJobDir dir;
    calculated_job(mode);
    const RunResult r = run_built("kuihan_report");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const bool centroid = std::string(mode) == "USR";
    for (const char* name : {"KUIH0000.PDT", "KUITEI.PZK", "KUIH1001.PDT", "KUIH1002.PDT",
                             "KUIH1010.PDT", "KUIH1011.PDT", "KUIH2011.PDT"}) {
      EXPECT_TRUE(exists(name)) << name;
    }
    EXPECT_EQ(exists("KUIH1000.PDT"), centroid);
    EXPECT_EQ(exists("KU_KGR01.PZK"), centroid);
    const std::vector<std::string> spring = lines_of(read_job_file("KUIH1001.PDT"));
    ASSERT_GE(spring.size(), 2u);
    EXPECT_EQ(spring[0], "[常  時]各杭のバネ常数");
    // The case heading opens the eccentricity file where there is one.
    EXPECT_EQ(spring.size() > 2 && spring[2] == "$M1 常  時", !centroid);
    EXPECT_EQ(read_job_file("PRT_NO.DAT"), "7\n");  // never written back
  }
}

// Every method and mode: the files by method, the templates and fields named, the "$R" counts.
TEST(KuihanReportRun, PagesOfEveryMethod) {
  struct Run {
    const char* method;  // KUIHAN.CAL's code: 3 finite, 1 design standard, 2 semi-infinite
    const char* mode;
    std::vector<std::string> files;
    std::string first_heading;  // the first heading of KUIH1001.PDT
  };
  const Run runs[] = {
      {"3", "STD", {"KUIH1001.PDT", "KUIH1002.PDT", "KUIH1010.PDT", "KUIH1011.PDT"}, "$M1 常  時"},
      {"3", "USR", {"KUIH1000.PDT", "KU_KGR00.PZK", "KUIH2011.PDT"}, "$M2 各杭のバネ常数"},
      {"2", "USR", {"KUIH1000.PDT", "KUIH1010.PDT", "KUIH2011.PDT"}, "$M2 地盤の特性値(β)の算出"},
      {"2", "STD", {"KUIH1001.PDT", "KUIH1011.PDT"}, "$M1 常  時"},
      {"1", "STD", {"KUIH1000.PDT", "KU_KGR00.PZK", "KUIH1003.PDT"}, "$M2 地盤の特性値(β)の算出"},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(std::string(run.method) + " " + run.mode);
    TempJobDir dir;
    calculated_job(run.mode, run.method);
    write_job_file("T_PROGSW.DAT", std::string("$\n") + run.mode + "\n$\n3.0\n$\n1.5\n");
    const RunResult r = run_built("kuihan_report");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    for (const std::string& name : run.files) EXPECT_TRUE(exists(name)) << name;
    const std::vector<std::string> spring = lines_of(read_job_file("KUIH1001.PDT"));
    ASSERT_GE(spring.size(), 3u);
    EXPECT_EQ(spring[2], run.first_heading);
    // The section-change target 1.5 brings the section-change blocks.
    const std::string embedment =
        read_job_file(std::string(run.method) == "1" ? "KUIH1003.PDT" : "KUIH1011.PDT");
    EXPECT_NE(embedment.find("$0  KU_TUGI.PFM"), std::string::npos);
    EXPECT_TRUE(exists("ZM_MT010.PZK") || std::string(run.method) == "1");
    EXPECT_GE(check_page_data(TemplateSource::job_and_suite).keep_blocks, 10);
    EXPECT_GE(check_figures().figures, 3);
  }
}

// The bearing pages of the driven, inner-excavation and embedded piles (the fixture's piles take
// the slip-layer rule), and the stress pages.
TEST(KuihanReportRun, BearingAndStressPages) {
  const std::pair<int, const char*> runs[] = {
      {1, "$0  CW_SIJ60.PFM"}, {2, "$1  CW_SIJ63.PFM"}, {3, "$1  CW_SIJ65.PFM"}};
  for (const auto& [driving, explanation] : runs) {
    SCOPED_TRACE(driving);
    TempJobDir dir;
    calculated_job("STD", "3", driving);
    const RunResult r = run_built("kuihan_report");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::string> bearing = lines_of(read_job_file("KUIH4000.PDT"));
    ASSERT_GE(bearing.size(), 6u);
    EXPECT_EQ(bearing[0], "支持力の検討");
    EXPECT_EQ(bearing[2], "$M0 支持力の検討");
    EXPECT_NE(std::find(bearing.begin(), bearing.end(), explanation), bearing.end());
    EXPECT_NE(std::find(bearing.begin(), bearing.end(), "$M2 地震時"), bearing.end());
    const std::vector<std::string> stress = lines_of(read_job_file("KUIH3000.PDT"));
    ASSERT_GE(stress.size(), 4u);
    EXPECT_EQ(stress[2], "$M0 杭応力の検討");
    check_page_data(TemplateSource::job_and_suite);
  }
}

// Driving method 4 (cast in place, which kuihan_calc does not write): the bearing chapter keeps
// its title and run lines only, the records are read all the same, and the negative friction
// takes the cast-in-place pages.
TEST(KuihanReportRun, CastInPlaceBearingChapterIsEmpty) {
  TempJobDir dir;
  calculated_job();
  std::vector<std::string> lines = lines_of(read_job_file("KUIHAN.SIK"));
  std::string& gaibu3 = lines[3];
  gaibu3 = gaibu3.substr(0, gaibu3.rfind(' ')) + " 4";
  write_job_file("KUIHAN.SIK", joined(lines));
  const RunResult r = run_built("kuihan_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(lines_of(read_job_file("KUIH4000.PDT")).size(), 2u);
  const std::string nsf = read_job_file("KUIH5000.PDT");
  EXPECT_NE(nsf.find("CW_SYM40.PFM"), std::string::npos);
  check_page_data(TemplateSource::job_and_suite);
}

// The limit-state joint chapter on a KUIHAN.SIK of kuihan_calc (the long KAJYUU.DAT form).
TEST(KuihanReportRun, LimitStateJointPages) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("8") = "2 0 2 0.0 50 0 24.0";
  cal.add_limit_state_block();
  write_pile_job(cal);
  write_job_file("KAJYUU.DAT", long_kajyuu_dat());
  write_job_file("PRT_NO.DAT", "7\n");
  ASSERT_EQ(run_built("kuihan_calc").exit_code, 0);
  const RunResult r = run_built("kuihan_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(exists("GKT_ZU.PZK"));
  const std::vector<std::string> joint = lines_of(read_job_file("KUIH6000.PDT"));
  ASSERT_GE(joint.size(), 4u);
  EXPECT_EQ(joint[3], "$1  CW_GKT00.PFM    CW_GKT00.PZK");
  EXPECT_EQ(joint.back(), "$E");
  check_page_data(TemplateSource::job_and_suite);
  check_figures();
}

// Connected piles of 29 m, the lower section 27 m down, computed as semi-infinite: each length the
// figure draws is the one the embedment record finds (about 14 and 12 m in the stiff clay), so the
// connections at 0.50 − 27 = −26.50 (pile 1) and 0.50 − 27·cos 10° = −26.09 (pile 2) lie far
// below the figure depth. Each figure reaches down to −26.50: the outline 6 m × 2.5 m up to +3.00
// gives k = min(2500/6, 3500/29.5) and the centre (3, −11.75) on (2250, 2750); each pile is drawn
// down to its connection, and the dimension chain's extension lines run on to 400 below −26.50.
// The piles 1.5 m apart (178 units) leave each one's dimensions the column beside it: the texts'
// edge (178 − 60)/2 − 2 = 57 left of the pile, the shorter one's arrow 10 nearer, the longer
// one's (the connection's) at 2/5 of that, 18, its tick from 33 to 5 left of the pile.
TEST(KuihanReportRun, ConnectionsBelowTheFigureDepth) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("8") = "2 0 1 0.0 50 1 24.0";  // the protrusion from the design sea bottom
  cal.at("9") = "2 0 1 2 0.0 0.0 0 100.0 1";
  for (const char* pile : {"11.1", "11.2"}) {
    cal.at(std::string(pile) + ".2") = "2 -4.0 100.0 2.0 2 6 0.0 0.0 0";
    cal.at(std::string(pile) + ".3") = "3 -28.0 0.0 0.0 3 2 40.0 0.0 0";
  }
  cal.at("13.1") = "4.0 29.0 800.0 12.0 9.0 1 1 0.0 27.0 0.1 0.1 0.01 0.1 0.01 1 1";
  cal.at("13.2") = "1.5 29.0 800.0 12.0 9.0 1 1 10.0 27.0 0.1 0.1 0.01 0.1 0.01 1 1";
  calculated_pile_job(cal);
  const RunResult r = run_built("kuihan_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The protrusion and the connection of each pile, in both figures, each in its pile's column.
  EXPECT_EQ(check_figures().pile_dimensions, 8);
  const double k = std::min(2500.0 / 6.0, 3500.0 / 29.5);
  const int x_left = static_cast<int>((0.0 - 3.0) * k + 2250.0);
  const auto map_y = [&](double y) { return static_cast<int>((-11.75 - y) * k + 2750.0); };
  const int y_low = map_y(-26.5);
  const int x_pile1 = static_cast<int>((4.0 - 3.0) * k + 2250.0);
  const int x_pile2 = static_cast<int>((5.5 - 3.0) * k + 2250.0);
  for (const char* name : {"KU_ZIT00.PZK", "KU_ZIT01.PZK"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = lines_of(read_job_file(name));
    // Pile 1's connection: its depth below the head and its level.
    EXPECT_TRUE(has_line(lines, "27.000"));
    EXPECT_TRUE(has_line(lines, " -26.500"));
    EXPECT_TRUE(
        has_line(lines, format("L %4d %4d %4d %4d 0 1", x_pile1 - 33, y_low, x_pile1 - 5, y_low)));
    EXPECT_TRUE(
        has_line(lines, format("L %4d %4d %4d %4d 0 2", x_pile1, map_y(0.5) - 25, x_pile1, y_low)));
    EXPECT_TRUE(has_line(
        lines, format("L %4d %4d %4d %4d 0 2", x_pile2, map_y(0.5) - 25, x_pile2, map_y(-26.09))));
    EXPECT_TRUE(has_line(
        lines, format("L %4d %4d %4d %4d 0 1", x_left, map_y(0.5) + 20, x_left, y_low + 400)));
    // Pile 2's connection at -26.09 lies less than a text's height above pile 1's: each level
    // stands on its own line, pile 1's left of it (right, its line would pass under pile 2's
    // end), pile 2's right of it.
    const auto cell_of = [&](const std::string& text) {
      int x = 0, y = 0;
      for (std::size_t k = 1; k < lines.size(); ++k) {
        if (lines[k] == text) std::sscanf(lines[k - 1].c_str(), "K %d %d", &x, &y);
      }
      return std::pair{x, y};
    };
    const auto [x_upper, y_upper] = cell_of(" -26.090");
    const auto [x_lower, y_lower] = cell_of(" -26.500");
    EXPECT_EQ(y_upper, map_y(-26.09));
    EXPECT_EQ(y_lower, y_low);
    EXPECT_GE(x_upper, x_pile2 + 20);
    EXPECT_LE(x_lower + 8 * 30, x_pile1 - 57 - 60);
  }
}

struct Damage {
  const char* name;
  std::function<void(std::vector<std::string>&)> change;
};

class DamagedSik : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSik, EndsWithAMessage) {
  TempJobDir dir;
  calculated_job();
  std::vector<std::string> lines = lines_of(read_job_file("KUIHAN.SIK"));
  GetParam().change(lines);
  write_job_file("KUIHAN.SIK", joined(lines));
  const RunResult r = run_built("kuihan_report");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("KUIHAN.SIK"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSik,
    testing::Values(
        Damage{"CutInTheMomentTables",
               [](std::vector<std::string>& l) {
                 l.resize(line_after(l, "$最大モーメントと１ｍおきのＭ，Ｓ ") + 3);
               }},
        Damage{"CutAfterTheHeader", [](std::vector<std::string>& l) { l.resize(8); }},
        Damage{"MomentCountBeyondItsLines",
               [](std::vector<std::string>& l) {
                 const std::size_t k = line_after(l, "$最大モーメントと１ｍおきのＭ，Ｓ ");
                 l[k] = "1 900";
               }},
        Damage{"NegativeElementCount",
               [](std::vector<std::string>& l) { l[line_after(l, "$第 0 列の杭")] = "-2"; }},
        Damage{"NonNumberInTheReactions",
               [](std::vector<std::string>& l) {
                 l[line_after(l, "$  杭反力と杭頭作用力 ")] = "1.0 x 2.0 3.0 4.0 5.0";
               }},
        Damage{"ExtraIntegerNamesNoPoint",
               [](std::vector<std::string>& l) {
                 l[line_after(l, "$ka_case.h  杭群中心と合力の偏心距離 ") - 2] = "40";
               }},
        Damage{"OutlineWithoutHeight",
               [](std::vector<std::string>& l) {
                 const std::size_t k = line_after(l, "$zhy.h\t上部工構成座標");
                 for (std::size_t p = k; p < k + 4; ++p)
                   l[p] = l[p].substr(0, l[p].find(' ')) + " 1.0";
               }},
        Damage{"CutInTheStressSection",
               [](std::vector<std::string>& l) {
                 l.resize(line_after(l, "$ 杭の応力を求める ") + 4);
               }},
        Damage{"NoEmptyLineBeforeAStressBlock",
               [](std::vector<std::string>& l) {
                 l.erase(l.begin() + static_cast<long>(line_after(l, "$ 杭の応力を求める ")));
               }},
        Damage{"NonNumberInOsnk",
               [](std::vector<std::string>& l) { l[line_after(l, "$ケース番号  0") + 1] = "1 x"; }},
        Damage{
            "CaseCountThree",
            [](std::vector<std::string>& l) { l[line_after(l, "$ケース数と杭本数")] = "3 2 0"; }}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(KuihanReportRun, MissingSik) {
  TempJobDir dir;
  calculated_job();
  remove_file("KUIHAN.SIK");
  const RunResult r = run_built("kuihan_report");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("報告書データファイル(KUIHAN.SIK)がオープンできません")),
            std::string::npos);
}

}  // namespace
