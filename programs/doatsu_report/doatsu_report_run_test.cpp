// Whole runs of doatsu_report on hand-made DOATSU.SIK files in a temporary job directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "common/textfile.h"
#include "formats/doatsu_sik_fixture.h"
#include "tests/doatsu_test_cal.h"
#include "tests/job_dir.h"

namespace {

// The templates that the catalogue writes for the earth-pressure report.
const std::set<std::string>& catalogue() {
  static const std::set<std::string> names = [] {
    std::set<std::string> s = {"BLANK00"};
    const char* const listed[] = {
        "JO_DTS1",  "JO_DTS2",  "JO_DTS3",  "JO_DTS4",  "JS_DTS30", "JS_DTS31", "FU_DAT1",
        "FU_DAT2",  "SHINDO1",  "SHINDO2",  "SHINDO3",  "SHINDO7",  "SND_MSG",  "SND_MSG1",
        "SND_MSG2", "SND_MSG3", "SND_MSG4", "ARAYOKO1", "ARAYOKO2", "ARAYOKO3", "ARAYOKO4",
        "ARAYOKO5", "ARAYOKOH", "NIKEN1",   "NIKEN2",   "NIKEN_HD", "HYOJN1",   "HYOJN2",
        "HYOJN_HD", "JO_SDTT1", "JO_SDTT2", "JO_SDTTH", "JS_SDTT1", "JS_SDTT2", "JS_SDTTHD",
        "JO_DTK1",  "JO_DTK2",  "JO_DTKHD", "JS_DTK1",  "JS_DTK2",  "JS_DTKHD", "JS_10MSG",
        "JS_HKMSG", "JS_DLMSG", "ALF_MSG",  "DAT_MSG",  "JS_TOK1",  "JS_TOK2",  "JS_TOK4",
        "JS_TOK5",  "RWL_KYO1", "RWL_KYO2", "JO_DTJ",   "JS_DTJ",   "JO_DTT1",  "JO_DTT2",
        "JO_DTTHD", "JS_DTT1",  "JS_DTT2",  "JS_DTTHD", "JU_DTP1",  "JU_DTP2",  "JU_DTPHD",
        "DOSUI_B1", "DOSUI_B2", "DOSUI_BH", "HOKAN01",  "HOKAN02",  "HOKAN11",  "HOKAN12",
        "HOKAN21",  "HOKAN22",  "HOKAN31",  "HOKAN32",  "KAJYU_HD", "KAJYU1",   "KAJYU2",
        "KAJYUD1",  "KAJYUD2",  "KAJYUDHD", "GAI_MTM1", "GAI_MTM2", "GAI_MTMH"};
    for (const char* n : listed) s.insert(n);
    for (int i = 1; i <= 21; ++i) s.insert("JS_DTS" + std::to_string(i));
    return s;
  }();
  return names;
}

// Every template a placement or repeat-header line names must be one of the catalogue's.
void expect_catalogue_templates(const std::string& file) {
  for (const std::string& line : lines_of(read_job_file(file))) {
    if (line.size() < 5 || line[0] != '$' || std::string("01H").find(line[1]) == std::string::npos)
      continue;
    const std::string name = line.substr(4, line.find(".PFM") - 4);
    if (line.find(".PFM") == std::string::npos) continue;  // a figure alone
    EXPECT_EQ(catalogue().count(name), 1u) << file << ": " << line;
  }
}

// The value of the first field `nn` after the first placement of `tmpl`.
std::string field_after(const std::string& file, const std::string& tmpl, const std::string& nn) {
  bool inside = false;
  for (const std::string& line : lines_of(read_job_file(file))) {
    if (line.rfind("$0  " + tmpl, 0) == 0 || line.rfind("$1  " + tmpl, 0) == 0) inside = true;
    if (inside && line.rfind(nn + "  ", 0) == 0) return line.substr(4);
  }
  return "<none>";
}

TEST(DoatsuReportRun, TwoCasesWriteFourPageFilesAndTheCounters) {
  TempJobDir dir;
  write_cal_data_inf_file("岸壁");
  write_job_file("DOATSU.SIK", whole_sik(2, 1, 2));
  const RunResult run = run_built("doatsu_report");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const char* const files[][2] = {{"WBRM1001.PDT", "[常  時]土圧及び残留水圧"},
                                  {"WBRM2001.PDT", "[地震時]土圧及び残留水圧"},
                                  {"WBRM1002.PDT", "[常  時]荷重のまとめ"},
                                  {"WBRM2002.PDT", "[地震時]荷重のまとめ"}};
  for (const auto& f : files) {
    const std::string bytes = read_bytes(f[0]);
    EXPECT_EQ(bytes.rfind(std::string(f[1]) + "\r\n   0   0   0   0   0   0        岸壁\r\n", 0),
              0u)
        << f[0];
    expect_catalogue_templates(f[0]);
  }
  // Ordinary: 1 + method, residual water, passive method, loads, other forces.
  // Seismic: 1 + apparent seismic, the same four, hydrodynamic pressure.
  EXPECT_EQ(read_bytes("PRT_NO.TMP"), "6\r\n8\r\n");

  // Values known from the input: a coefficient, an intensity, the residual water pressure.
  EXPECT_EQ(field_after("WBRM1001.PDT", "JO_DTK2.PFM", "08"), "  0.2946");
  EXPECT_EQ(field_after("WBRM1001.PDT", "JO_DTK2.PFM", "15"), "  12.345");
  // pw = γw · (residual - front water level) = 10.1 · 1.0 is given as 9.81 by the header.
  EXPECT_EQ(field_after("WBRM1001.PDT", "RWL_KYO1.PFM", "00"), " 10.100");
  EXPECT_EQ(field_after("WBRM1001.PDT", "RWL_KYO1.PFM", "01"), "  1.000");
  EXPECT_EQ(field_after("WBRM1001.PDT", "RWL_KYO1.PFM", "02"), "  9.810");
  // γh of the sand row: 18.0 · 3.0.
  EXPECT_EQ(field_after("WBRM1001.PDT", "JO_SDTT2.PFM", "07"), "  54.000");
  // φ does not apply to the clay row: its soil row is the second JO_SDTT2 placement.
  const std::string normal = read_job_file("WBRM1001.PDT");
  const std::size_t clay = normal.find("$0  JO_SDTT2.PFM", normal.find("$0  JO_SDTT2.PFM") + 1);
  const std::string clay_fields = normal.substr(clay, normal.find("\n$", clay + 1) - clay);
  EXPECT_NE(clay_fields.find("\n03  ───\n"), std::string::npos) << clay_fields;
  // The seismic load summary adds the hydrodynamic pressure once its pages are written.
  EXPECT_EQ(field_after("WBRM2002.PDT", "KAJYUD2.PFM", "02"),
            "   1.000+   3.000+   0.500=    4.500");
  EXPECT_EQ(field_after("WBRM1002.PDT", "KAJYU2.PFM", "03"), "   2.000+   4.000=   6.000");
  EXPECT_EQ(field_after("WBRM1002.PDT", "GAI_MTM2.PFM", "01"), "係船柱牽引力        ");
}

TEST(DoatsuReportRun, CountersWithoutOtherForcesOrHydrodynamicPoints) {
  TempJobDir dir;
  write_cal_data_inf_file();
  write_job_file("DOATSU.SIK", whole_sik(2, 0, 0));
  ASSERT_EQ(run_built("doatsu_report").exit_code, 0);
  EXPECT_EQ(read_bytes("PRT_NO.TMP"), "5\r\n6\r\n");
  EXPECT_EQ(read_job_file("WBRM1002.PDT").find("GAI_MTM"), std::string::npos);
  // Without hydrodynamic pages the seismic summary keeps the two-term form.
  EXPECT_NE(read_job_file("WBRM2002.PDT").find("$0  KAJYU2.PFM"), std::string::npos);
}

TEST(DoatsuReportRun, OneCaseWritesOnlyTheNormalFiles) {
  TempJobDir dir;
  write_cal_data_inf_file();
  write_job_file("DOATSU.SIK", whole_sik(1, 1, 0));
  ASSERT_EQ(run_built("doatsu_report").exit_code, 0);
  EXPECT_TRUE(exists("WBRM1001.PDT"));
  EXPECT_TRUE(exists("WBRM1002.PDT"));
  EXPECT_FALSE(exists("WBRM2001.PDT"));
  EXPECT_FALSE(exists("WBRM2002.PDT"));
  EXPECT_EQ(read_bytes("PRT_NO.TMP"), "6\r\n0\r\n");
}

TEST(DoatsuReportRun, MissingOrDamagedResultFileEndsTheRun) {
  TempJobDir dir;
  write_cal_data_inf_file();
  RunResult run = run_built("doatsu_report");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find(utf8("(ERROR)-報告書データファイル(DOATSU.SIK)がオープンできません.")),
            std::string::npos);
  EXPECT_FALSE(exists("WBRM1001.PDT"));

  const std::string whole = whole_sik(2, 1, 1);
  write_job_file("DOATSU.SIK", whole.substr(0, whole.rfind('\n', whole.size() - 40) + 1));
  run = run_built("doatsu_report");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("DOATSU.SIK"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(utf8("その他外力データ[地震時]")), std::string::npos) << run.err;
  EXPECT_FALSE(exists("PRT_NO.TMP"));
}

// The bundled example through doatsu_calc and doatsu_report, as the suite's first command runs it.
TEST(DoatsuReportRun, ExampleJobAfterTheCalculation) {
  TempJobDir dir;
  copy_example_job();
  ASSERT_EQ(run_built("doatsu_calc").exit_code, 0);
  const RunResult run = run_built("doatsu_report");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The run line carries the stamp that doatsu_calc wrote into CAL_DATA.INF.
  const std::vector<std::string> info = lines_of(read_job_file("CAL_DATA.INF"));
  ASSERT_GE(info.size(), 8u);
  std::string run_line;
  for (int i = 2; i < 8; ++i) run_line += format("%4d", std::atoi(info[i].c_str()));
  run_line += "        " + info[0];
  for (const char* file : {"WBRM1001.PDT", "WBRM2001.PDT", "WBRM1002.PDT", "WBRM2002.PDT"}) {
    const std::vector<std::string> lines = lines_of(read_job_file(file));
    ASSERT_GE(lines.size(), 3u) << file;
    EXPECT_EQ(lines[1], run_line) << file;
    expect_catalogue_templates(file);
  }
  EXPECT_EQ(lines_of(read_job_file("WBRM2001.PDT"))[0], "[地震時]土圧及び残留水圧");
  // Sand fill φ = 30°, δ = 15°, level ground, vertical wall (Coulomb):
  // Ka = cos²φ / (cosδ (1 + √(sin(φ+δ) sinφ / cosδ))²) = 0.30142, Ka·cosδ = 0.2911.
  EXPECT_EQ(field_after("WBRM1001.PDT", "JO_DTK2.PFM", "08"), "  0.2911");
  // Its intensity at -4.00 m: 0.2911 · Σγh, Σγh = 10.0 kN/m³ · 4.50 m below the slab.
  EXPECT_EQ(field_after("WBRM1001.PDT", "JO_DTK2.PFM", "15"), "  13.100");
  // Residual water pressure γw (RWL - LWL) = 10.1 · 0.67.
  EXPECT_EQ(field_after("WBRM1001.PDT", "RWL_KYO1.PFM", "02"), "  6.767");
  // The clay from -4.00 m has no φ.
  const std::string normal = read_job_file("WBRM1001.PDT");
  EXPECT_NE(normal.find("00   -4.00\n01   -6.07\n02    2.07\n03  ───\n"), std::string::npos);
  // Both cases carry other forces (the bollard pull) and the seismic case hydrodynamic pressure.
  EXPECT_EQ(read_bytes("PRT_NO.TMP"), "6\r\n8\r\n");
}

TEST(DoatsuReportRun, OneCaseJobAfterTheCalculation) {
  TempJobDir dir;
  write_cal_data_inf_file();
  write_job_file("DOATSU.CAL", relieving_platform_cal().text());
  ASSERT_EQ(run_built("doatsu_calc").exit_code, 0);
  const RunResult run = run_built("doatsu_report");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(exists("WBRM1001.PDT"));
  EXPECT_TRUE(exists("WBRM1002.PDT"));
  EXPECT_FALSE(exists("WBRM2001.PDT"));
  EXPECT_FALSE(exists("WBRM2002.PDT"));
  const std::vector<std::string> counters = lines_of(read_job_file("PRT_NO.TMP"));
  ASSERT_EQ(counters.size(), 2u);
  EXPECT_EQ(counters[1], "0");
}

}  // namespace
