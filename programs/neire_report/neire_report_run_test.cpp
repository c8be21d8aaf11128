// Whole runs of neire_report on the deflection-curve test job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "common/textfile.h"
#include "report/figure_check.h"
#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

const char* const kJobFiles[] = {"CAL_DATA.INF", "PRT_NO.TMP", "T_PROGSW.DAT", "NEIRE.SIK"};

// The deflection-curve job (its one-case NEIRE.SIK with `one_case`) in the current directory.
void copy_dc_job(bool one_case = false) {
  const std::string job = source_dir() + "/tests/jobs/deflection_curve/";
  for (const char* name : kJobFiles) {
    const bool sik = std::string(name) == "NEIRE.SIK";
    write_bytes(name, read_bytes(job + (sik && one_case ? "one_case/" : "") + name));
  }
  // The fixed table of the corroded-section chart comes with the system, as in the example.
  write_bytes("YAITA.FDM", read_bytes(source_dir() + "/examples/harbour/YAITA.FDM"));
}

std::vector<std::string> pdt_lines(const std::string& name) {
  return lines_of(read_job_file(name));
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(NeireReportRun, DeflectionCurveEmbedmentPagesOfBothCases) {
  TempJobDir dir;
  copy_dc_job();
  const RunResult r = run_built("neire_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(read_bytes("WBRM1003.PDT").find("根入れの計算\r\n"), std::string::npos);
  const Lines normal = pdt_lines("WBRM1003.PDT");
  EXPECT_EQ(normal[0], "[常  時]根入れの計算");
  // Case 0 has four trials at the toe positions 10, 11, 12, 13 and finds 14.
  EXPECT_EQ(count_line(normal, "$0  TYM_NEI2.PFM"), 4);
  EXPECT_EQ(fields_after(normal, "$0  TYM_NEI2.PFM", 3),
            (Lines{"00      13.000", "01      10.000", "02      53.000", "03      17.000"}));
  EXPECT_EQ(fields_after(normal, "$1  TYM_NEI1.PFM"), (Lines{"98  -10.000", "97  1.2"}));
  EXPECT_EQ(fields_after(normal, "$0  TYM_NEI4.PFM"), (Lines{"99   12.000", "98   13.000"}));
  EXPECT_EQ(fields_after(normal, "$0  TYM_NEI9.PFM"),
            (Lines{"00      14.000", "01     -20.000", "02      54.000", "03      16.000"}));
  // l = 5.4 below the sea bottom -10.0; the angle is zero at -14.5, a subtracted negative level.
  EXPECT_EQ(fields_after(normal, "$0  TYM_NEI5.PFM"),
            (Lines{"99  1.2", "00  -10.000", "03   + ", "01   14.500", "02    5.400", "04  常  時",
                   "05  -15.400"}));
  EXPECT_EQ(fields_after(normal, "$0  TYM_NEI6.PFM"), (Lines{"00    54.000"}));

  const Lines seismic = pdt_lines("WBRM2003.PDT");
  EXPECT_EQ(seismic[0], "[地震時]根入れの計算");
  EXPECT_EQ(count_line(seismic, "$0  TYM_NEI2.PFM"), 5);
  EXPECT_EQ(fields_after(seismic, "$0  TYM_NEI5.PFM")[5], "04  地震時");
}

TEST(NeireReportRun, DeflectionCurveMomentPages) {
  TempJobDir dir;
  copy_dc_job();
  ASSERT_EQ(run_built("neire_report").exit_code, 0);
  // Case 0: ten rows at +1.0, 0.0, ... with M = 10·r·(10 − r) and V = 5·(10 − 2r).
  const Lines normal = pdt_lines("WBRM1004.PDT");
  EXPECT_EQ(normal[0], "[常  時]各深度の曲げモーメント");
  EXPECT_EQ(count_line(normal, "$0  TYM_MO2.PFM"), 10);
  EXPECT_EQ(fields_after(normal, "$0  TYM_MO2.PFM", 3),
            (Lines{"00    -2.000", "01         210.000", "02      20.000"}));
  // The maximum at row 5, the first zero at row 10 (one of the two rows not listed).
  EXPECT_EQ(fields_after(normal, "$0  TYM_MO4.PFM"),
            (Lines{"00   250.000", "01   -4.000", "02   -9.000"}));
  const Lines seismic = pdt_lines("WBRM2004.PDT");
  EXPECT_EQ(count_line(seismic, "$0  TYM_MO2.PFM"), 11);
  EXPECT_EQ(fields_after(seismic, "$0  TYM_MO4.PFM")[0], "00   300.000");  // 10·5·6
  // The diagrams, each alone on a new page after the table, every line inside the frame.
  for (const auto& [pdt, pzk, mmax] : {std::tuple{"WBRM1004.PDT", "ZM_ZMT00.PZK", "250.000"},
                                       std::tuple{"WBRM2004.PDT", "ZM_ZMT01.PZK", "300.000"}}) {
    EXPECT_EQ(pdt_lines(pdt).back(), std::string("$1                  ") + pzk);
    const Lines figure = pdt_lines(pzk);
    EXPECT_EQ(figure[1], "46  64");
    EXPECT_EQ(figure.back(), std::string("Mmax=   ") + mmax + "(kN･m)");
    // The curve is one chain through its segments (the short one rebuilt from the loads).
    int curve_lines = 0, last_x = -1, last_y = -1;
    bool curve = false;
    for (const std::string& line : figure) {
      if (line[0] == '#') curve = true;  // the curve follows its comment line
      if (line[0] != 'L') continue;
      int x1, y1, x2, y2, type, pen;
      ASSERT_EQ(std::sscanf(line.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &type, &pen),
                6);
      for (int x : {x1, x2}) EXPECT_TRUE(x >= 100 && x <= 4000) << line;
      for (int y : {y1, y2}) EXPECT_TRUE(y >= 300 && y <= 6200) << line;
      if (!curve || pen != 3) continue;
      if (curve_lines++ > 0) {
        // Within the unit that truncation may lose where two steps meet.
        EXPECT_TRUE(std::abs(x1 - last_x) <= 1 && std::abs(y1 - last_y) <= 1) << line;
      }
      last_x = x2;
      last_y = y2;
    }
    EXPECT_GT(curve_lines, 100);
  }
}

TEST(NeireReportRun, OneCaseWritesNoSeismicFiles) {
  TempJobDir dir;
  copy_dc_job(true);
  ASSERT_EQ(run_built("neire_report").exit_code, 0);
  EXPECT_TRUE(exists("WBRM1003.PDT"));
  EXPECT_TRUE(exists("WBRM1004.PDT"));
  EXPECT_TRUE(exists("WBRM3000.PDT"));
  EXPECT_FALSE(exists("WBRM2003.PDT"));
  EXPECT_FALSE(exists("WBRM2004.PDT"));
}

TEST(NeireReportRun, MissingInputsAreNamedInTheOrderTheyAreRead) {
  const struct {
    std::vector<std::string> present;
    std::string message;
  } cases[] = {
      {{"CAL_DATA.INF", "T_PROGSW.DAT", "NEIRE.SIK"},
       "(ERROR)-見出し番号ファイル(PRT_NO.TMP)がオープンできません."},
      {{"CAL_DATA.INF", "PRT_NO.TMP"}, "(ERROR)-SWファイル(T_PROGSW.DAT)がオープンできません."},
      {{"CAL_DATA.INF", "PRT_NO.TMP", "T_PROGSW.DAT"},
       "(ERROR)-報告書データファイル(NEIRE.SIK)がオープンできません."},
  };
  for (const auto& c : cases) {
    TempJobDir dir;
    copy_dc_job();
    for (const char* name : kJobFiles) {
      if (std::find(c.present.begin(), c.present.end(), name) == c.present.end()) {
        std::remove(name);
      }
    }
    const RunResult r = run_built("neire_report");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(utf8(c.message)), std::string::npos) << r.err;
    EXPECT_FALSE(exists("WBRM1003.PDT"));
  }
}

TEST(NeireReportRun, TheModeWordDoesNotChangeTheReport) {
  std::vector<std::string> reports;
  for (const char* word : {"USR", "usr", "Usr", "STD"}) {
    TempJobDir dir;
    copy_dc_job();
    write_job_file("T_PROGSW.DAT", std::string("$ mode\n") + word + "\n3.0\n1.5\n");
    ASSERT_EQ(run_built("neire_report").exit_code, 0);
    reports.push_back(read_bytes("WBRM1003.PDT") + read_bytes("WBRM1004.PDT") +
                      read_bytes("WBRM2003.PDT") + read_bytes("WBRM2004.PDT") +
                      read_bytes("WBRM3000.PDT"));
  }
  for (const std::string& report : reports) EXPECT_EQ(report, reports[0]);
}

TEST(NeireReportRun, ShortPrtNoOrNeireSikEndsTheRun) {
  {
    TempJobDir dir;
    copy_dc_job();
    write_job_file("PRT_NO.TMP", "3\n");
    const RunResult r = run_built("neire_report");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("PRT_NO.TMP"), std::string::npos);
  }
  {
    TempJobDir dir;
    copy_dc_job();
    write_job_file("PRT_NO.TMP", std::string(80, '1') + "\n1\n");
    EXPECT_EQ(run_built("neire_report").exit_code, 1);  // a line longer than 79 bytes
  }
  {
    TempJobDir dir;
    copy_dc_job();
    const std::string sik = read_job_file("NEIRE.SIK");
    write_job_file("NEIRE.SIK", sik.substr(0, sik.size() / 2));
    const RunResult r = run_built("neire_report");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("NEIRE.SIK"), std::string::npos);
    EXPECT_NE(r.err.find(utf8("[地震時]")), std::string::npos) << r.err;
  }
}

TEST(NeireReportRun, DeflectionCurveJobNamesOnlyTemplatesAndFieldsThatExist) {
  TempJobDir dir;
  copy_dc_job();
  ASSERT_EQ(run_built("neire_report").exit_code, 0);
  const PageDataCounts counts = check_page_data(TemplateSource::job_and_suite);
  EXPECT_EQ(counts.pages, 5);
  EXPECT_GT(counts.fields, 100);
  EXPECT_GT(check_figures().figures, 0);
}

// The example job (free earth support, both cases): the numbers of the README's worked
// calculation on the pages, every figure placed where the pages name it.
TEST(NeireReportRun, ExampleFreeEarthSupportPages) {
  TempJobDir dir;
  copy_example_job();
  write_job_file("PRT_NO.TMP", "4\n5\n");
  const RunResult r = run_built("neire_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const struct {
    const char* embedment;
    const char* moment;
    const char* factor;
    const char* fma;
    const char* depth;
    const char* rd;
    const char* ap;
    const char* mmax;
  } cases[] = {
      {"WBRM1003.PDT", "WBRM1004.PDT", " 1.5", "   28802.184", "-12.502", " 168.250", " 108.751",
       "Mmax=   338.414(kN･m)"},
      {"WBRM2003.PDT", "WBRM2004.PDT", " 1.2", "   40380.862", "-14.221", " 400.501", " 296.017",
       "Mmax=  1256.607(kN･m)"},
  };
  for (int c = 0; c < 2; ++c) {
    const auto& k = cases[c];
    const Lines e = pdt_lines(k.embedment);
    EXPECT_EQ(fields_after(e, "$1  FRE_NEI.PFM"), (Lines{std::string("98  ") + k.factor}));
    // Class 1 (the bollard pull acts above the platform bottom): the summary table, whose last
    // row's field 07 is F·Ma.
    const long rows = count_line(e, "$0  FRE_TMT2.PFM");
    ASSERT_GT(rows, 0);
    const Lines last = fields_after(e, "$0  FRE_TMT2.PFM", static_cast<std::size_t>(rows - 1));
    EXPECT_NE(std::find(last.begin(), last.end(), std::string("07  ") + k.fma), last.end());
    EXPECT_NE(std::find(e.begin(), e.end(), "$0  FRE_NE1.PFM     FRE_NEI.PZK"), e.end());
    const Lines ne5 = fields_after(e, "$0  FRE_NE5.PFM");
    EXPECT_NE(std::find(ne5.begin(), ne5.end(), std::string("16  ") + k.depth), ne5.end());
    const Lines m = pdt_lines(k.moment);
    // The virtual sea bottom inside a layer: KASOU2.
    EXPECT_EQ(count_line(m, "$0  KASOU2.PFM"), 1);
    const Lines shnr = fields_after(m, "$0  FRE_SHNR.PFM");
    EXPECT_EQ(shnr[5], std::string("04  ") + k.rd);
    EXPECT_EQ(shnr[7], std::string("06  ") + k.ap);
    const std::string diagram = format("ZM_ZMT%02d.PZK", c);
    EXPECT_EQ(m.back(), "$1                  " + diagram);
    EXPECT_EQ(pdt_lines(diagram).back(), k.mmax);
  }
  EXPECT_EQ(read_bytes("FRE_NEI.PZK").substr(0, 13), "FRE_NEI.PZK  ");
  // The load diagrams, each alone on a new page where the pages name it; every figure inside its
  // frame, no text over another.
  for (const auto& [pdt, pzk] :
       {std::pair{"WBRM1003.PDT", "FRE_NMZ0.PZK"}, std::pair{"WBRM1004.PDT", "FRE_HNR0.PZK"},
        std::pair{"WBRM1004.PDT", "FRE_MO0.PZK"}, std::pair{"WBRM2004.PDT", "FRE_MO1.PZK"}}) {
    EXPECT_EQ(count_line(pdt_lines(pdt), std::string("$1                  ") + pzk), 1) << pzk;
  }
  EXPECT_GE(check_figures().figures, 9);

  // The determination from block L: l = -7.500 - (-12.502), l' = -7.500 - (-14.221), the longer
  // adopted, the toe +1.00 - 15.50 = -14.500, F = Mp/Ma = 7279.787/4854.175 and
  // 12255.382/10213.136, σ = Mmax/Z = 338.414/6302 and 1256.607/6302 against SKY400's 140 / 210.
  const Lines d = pdt_lines("WBRM3000.PDT");
  const Lines nef1 = fields_after(d, "$0  YIT_NEF1.PFM");
  EXPECT_NE(std::find(nef1.begin(), nef1.end(), "02    5.002"), nef1.end());
  EXPECT_NE(std::find(nef1.begin(), nef1.end(), "06    6.721"), nef1.end());
  EXPECT_EQ(fields_after(d, "$0  YIT_NEI2.PFM")[3], "03    6.721");
  EXPECT_EQ(fields_after(d, "$0  YIT_NEI4.PFM")[2], "02  -14.500");
  EXPECT_EQ(fields_after(d, "$0  Y_FRE_F3.PFM", 0)[2], format("03  %6.2f", 7279.787 / 4854.175));
  EXPECT_EQ(fields_after(d, "$0  Y_FRE_F3.PFM", 1)[2], format("03  %6.2f", 12255.382 / 10213.136));
  EXPECT_EQ(fields_after(d, "$0  Y_ORYK2.PFM")[3], format("02  %7.1f", 338.414 * 1000 / 6302));
  EXPECT_EQ(fields_after(d, "$0  Y_ORYK2.PFM")[4], "03   140.0");
  EXPECT_EQ(fields_after(d, "$0  Y_ORYK3.PFM")[3], format("02  %7.1f", 1256.607 * 1000 / 6302));
  EXPECT_EQ(fields_after(d, "$0  Y_ORYK3.PFM")[4], "03   210.0");
  // A steel pipe sheet pile φ1100 × 14 every 1.300 m without cathodic protection: I per metre
  // π(110⁴ - 107.2⁴)/64/1.3 = 541759 cm⁴/m, after 5.00 mm off the outside
  // π(109⁴ - 107.2⁴)/64/1.3 = 343452 cm⁴/m and Z = I/54.5 = 6302 cm³/m; no section chart.
  EXPECT_EQ(fields_after(d, "$0  KOKAN_FM.PFM"),
            (Lines{"07     1.300", "08      541759", "09        9850"}));
  const Lines kokan = fields_after(d, "$0  KOKAN_FS.PFM");
  EXPECT_EQ(Lines(kokan.end() - 4, kokan.end()),
            (Lines{"06   1.50", "07     1.300", "08      343452", "09        6302"}));
  EXPECT_EQ(count_line(d, "$0                  FYAITA.PZK"), 0);
  // Rowe's method is off: no Rowe page.
  for (const char* page : {"$0  ROW_NE1.PFM", "$0  ROW_MF1.PFM", "$0  ROW_TF1.PFM"}) {
    EXPECT_EQ(count_line(d, page), 0) << page;
  }
  // Steel's Young's modulus, 200 kN/mm².
  EXPECT_EQ(fields_after(d, "$0  YAITA.PFM")[1], "04       200.0");
}
