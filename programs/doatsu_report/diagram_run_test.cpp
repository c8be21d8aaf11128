// Whole runs of doatsu_report: the diagram of each case, its area and its page.
#include <gtest/gtest.h>

#include <sstream>

#include "formats/doatsu_sik_fixture.h"
#include "tests/job_dir.h"

namespace {

// Every L, Q and K record of a full-page figure lies within its frame, x 0-3900, y 0-5900.
void expect_inside_the_page(const std::string& name) {
  std::istringstream in(read_job_file(name));
  std::string line;
  int records = 0;
  std::getline(in, line);
  EXPECT_EQ(line.rfind(name + "  土圧・残留水圧図[", 0), 0u) << line;
  std::getline(in, line);
  EXPECT_EQ(line, "46 65");
  while (std::getline(in, line)) {
    std::istringstream record(line);
    std::string command;
    record >> command;
    const int points = command == "K" ? 1 : 2;
    ASSERT_TRUE(command == "L" || command == "Q" || command == "K") << line;
    for (int i = 0; i < points; ++i) {
      int x = -1;
      int y = -1;
      record >> x >> y;
      EXPECT_TRUE(0 <= x && x <= 3900 && 0 <= y && y <= 5900) << name << ": " << line;
    }
    if (command == "K") std::getline(in, line);  // its text
    ++records;
  }
  EXPECT_GT(records, 20) << name;
}

// The fixture's result file with residual water pressure in the active rows as doatsu_calc
// writes it: 0 at the top, pw (9.81, as in the header) from the front water level 0.0 down.
std::string sik_with_water(int cases) {
  std::string text = whole_sik(cases, 1, 2);
  EarthPressureSide active = two_row_side();
  active.rows[0].r[5][5] = 9.81;
  active.rows[1].r[5][4] = active.rows[1].r[5][5] = 9.81;
  int replaced = 0;
  for (const char* label : {"土圧データ[常  時][主働側]", "土圧データ[地震時][主働側]"}) {
    const std::string plain = sik_side(label, two_row_side());
    const std::size_t at = text.find(plain);
    if (at == std::string::npos) continue;
    text.replace(at, plain.size(), sik_side(label, active));
    ++replaced;
  }
  EXPECT_EQ(replaced, cases);
  return text;
}

// The diagrams of a finished run: the normal case's closes WBRM1001.PDT after the passive
// table; the seismic case's follows its passive table, before the hydrodynamic pages.
void expect_diagrams(int cases) {
  const std::string page0 = read_job_file("WBRM1001.PDT");
  EXPECT_TRUE(page0.ends_with("$0  BLANK00.PFM\n$H\n$1                  DOATU_Z0.PZK\n")) << page0;
  expect_inside_the_page("DOATU_Z0.PZK");
  EXPECT_EQ(exists("DOATU_Z1.PZK"), cases == 2);
  if (cases == 2) {
    const std::string page1 = read_job_file("WBRM2001.PDT");
    const std::size_t at = page1.find("$0  BLANK00.PFM\n$H\n$1                  DOATU_Z1.PZK\n");
    EXPECT_NE(at, std::string::npos) << page1;
    EXPECT_LT(at, page1.find("$M2 分割後の動水圧の算定")) << page1;
    expect_inside_the_page("DOATU_Z1.PZK");
  }
}

TEST(DoatsuReportRun, EachCaseDrawsItsDiagramOnItsOwnPage) {
  for (int cases : {1, 2}) {
    TempJobDir dir;
    write_cal_data_inf_file();
    write_job_file("DOATSU.SIK", sik_with_water(cases));
    const RunResult run = run_built("doatsu_report");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    if (cases == 2) {  // the fixture has hydrodynamic pages to be placed before
      EXPECT_NE(read_job_file("WBRM2001.PDT").find("$M2 分割後の動水圧の算定"), std::string::npos);
    }
    expect_diagrams(cases);
  }
}

// The bundled example job, from its earth-pressure input.
TEST(DoatsuReportRun, ExampleJobDrawsBothDiagrams) {
  TempJobDir dir;
  copy_example_job();
  for (const char* program : {"doatsu_calc", "doatsu_report"}) {
    const RunResult run = run_built(program);
    ASSERT_EQ(run.exit_code, 0) << program << run.err;
  }
  expect_diagrams(2);
}

}  // namespace
