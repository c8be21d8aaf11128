// Whole runs of hikae_calc in a copy of the example job and in variants of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "common/textfile.h"
#include "tests/example_run.h"
#include "tests/job_dir.h"
#include "tests/one_case_example.h"
#include "tests/test_hikae_cal.h"

namespace {

// The example after doatsu_calc, as hikae_calc finds it in a job.
void example_after_earth_pressure() {
  copy_example_job();
  ASSERT_EQ(run_built("doatsu_calc").exit_code, 0);
  keep_only_inputs({"HIKAE.CAL"});  // the tests vary HIKAE.CAL alone
}

// The example computed for the normal case alone, from DOATSU.CAL on.
void one_case_job() {
  copy_example_job();
  keep_only_inputs({"DOATSU.CAL", "HIKAE.CAL"});  // those made one-case
  write_job_file("DOATSU.CAL", normal_case_doatsu_cal());
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[4] = "1";
  write_job_file("HIKAE.CAL", cal.text());
  write_job_file("NEIRE.DAT", normal_case_neire());
  ASSERT_EQ(run_built("doatsu_calc").exit_code, 0);
}

// TNZITA.DAT's blocks as rows of four values (levels and angles).
std::vector<std::vector<std::vector<double>>> tnzita_blocks() {
  std::vector<std::vector<std::vector<double>>> blocks;
  const std::vector<std::string> lines = lines_of(read_job_file("TNZITA.DAT"));
  for (std::size_t at = 0; at < lines.size();) {
    const int n = std::atoi(lines[at++].c_str());
    blocks.emplace_back();
    for (int i = 0; i < n; ++i) {
      double v[4];
      std::sscanf(lines[at++].c_str(), "%lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]);
      blocks.back().push_back({v[0], v[1], v[2], v[3]});
    }
  }
  return blocks;
}

}  // namespace

TEST(HikaeCalcRun, ExampleWritesTheHeaderAndKeepsTheStamp) {
  TempJobDir dir;
  example_after_earth_pressure();
  const std::string stamp = read_bytes("CAL_DATA.INF");
  const RunResult r = run_built("hikae_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_bytes("CAL_DATA.INF"), stamp);
  const std::vector<std::string> sik = lines_of(read_job_file("HIKAE.SIK"));
  ASSERT_GE(sik.size(), 5u);
  const std::vector<std::string> header(sik.begin(), sik.begin() + 5);
  // Items 22 (+1.50) and 11 (+0.67) come back as the levels HIKAE.CAL gave.
  EXPECT_EQ(header, (std::vector<std::string>{
                        "0 1 2 1 1 1 1 1", "1 0.000000 10.000000", "1.500000 0.000000",
                        "56.900000 30.000000 37.800000 25.000000", "0.670000 0.150000 0.000000"}));
  EXPECT_TRUE(exists("HIKAE.TRL"));
}

// The README's hand calculation: a tie rod of 80 mm after the second pass, [250×90×11×14.5.
TEST(HikaeCalcRun, ExampleChoosesTheTieRodAndTheChannel) {
  TempJobDir dir;
  example_after_earth_pressure();
  ASSERT_EQ(run_built("hikae_calc").exit_code, 0);
  const std::vector<std::string> sik = lines_of(read_job_file("HIKAE.SIK"));
  ASSERT_EQ(sik.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(sik.begin() + 5, sik.end()),
            (std::vector<std::string>{
                "$ タイロッド許容応力データ", "50 0.030000 3.000000 108.751000 296.017000 2.000000",
                "0.000000 217.502000 592.034000 86.000000 129.000000",
                "59.750000 79.440000 80.000000 4656.630000 47.000000 127.000000",
                "$ 腹起こし許容応力データ", "50 2.000000 0.030000 3.000000 217.502000 592.034000",
                "43.500000 118.407000 118.407000 140.000000 210.000000 210.000000",
                "250.000000 90.000000 11.000000 14.500000 374.000000 285.500000 76.200000 "
                "207.400000"}));
  const std::vector<std::string> trl = lines_of(read_job_file("HIKAE.TRL"));
  EXPECT_EQ(std::count(trl.begin(), trl.end(), "TIZAI,1,1,\"SS400\""), 1);
  EXPECT_EQ(trl[1], "T_ELM,19,201.06");
  EXPECT_EQ(trl[2], "T_TA1,217.502,1082,86,94,86");  // the second pass's rows
  EXPECT_EQ(trl.back(), "RSGM2,118.407,207.4,210.0");
}

TEST(HikaeCalcRun, TieCableJobWritesTheTieMemberBlock) {
  TempJobDir dir;
  example_after_earth_pressure();
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[25] = "3";
  write_job_file("HIKAE.CAL", cal.text());
  ASSERT_EQ(run_built("hikae_calc").exit_code, 0);
  const std::vector<std::string> sik = lines_of(read_job_file("HIKAE.SIK"));
  ASSERT_EQ(sik.size(), 12u);
  // T = 2.0 × 108.751 and 2.0 × 296.017: 4S15.2 (417.6 / 626.4 kN) is the first to hold both
  // (3S15.2, 469.8 kN seismic, is the row before it).
  EXPECT_EQ(sik[0], "0 1 2 1 3 1 1 1");
  EXPECT_EQ(sik[5], "$ タイロッド以外許容応力データ");
  EXPECT_EQ(sik[7], "0.000000  3.800000  2.500000  417.600000  626.400000  4S15.2");
  const std::vector<std::string> trl = lines_of(read_job_file("HIKAE.TRL"));
  EXPECT_EQ(trl[0], "TIZAI,3,1,\"タイケーブル\"");
  EXPECT_EQ(trl[16], "T_ELM,\"4S15.2\"");
}

// A stop of the program's own text names HIKAE.CAL, the line and the item below it (a header
// line, then a label line and a value line per item).
TEST(HikaeCalcRun, StopsNameTheLineOfHikaeCal) {
  TempJobDir dir;
  example_after_earth_pressure();
  struct Case {
    int item;
    const char* value;
    const char* expected;
  } const cases[] = {
      {29, "0",
       "(ERROR)-タイ材が選択されていません.\n"
       "(ERROR)-HIKAE.CAL の 59 行目: 項目29(タイ材の選択数) を確かめてください."},
      {25, "5",
       "(ERROR)-指定したタイ材の種類は、システムに定義されていません.\n"
       "(ERROR)-HIKAE.CAL の 51 行目: 項目25(タイ材の種類) を確かめてください."},
      {26, "7",
       "(ERROR)-タイロッドの材質の指定が間違っています.\n"
       "(ERROR)-HIKAE.CAL の 53 行目: 項目26(タイロッドの材質) を確かめてください."},
  };
  for (const Case& c : cases) {
    TestHikaeCal cal = relieving_platform_hikae_cal();
    cal.items[c.item] = c.value;
    write_job_file("HIKAE.CAL", cal.text());
    const RunResult r = run_built("hikae_calc");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(utf8(c.expected)), std::string::npos) << r.err;
  }
}

// A tie rod too thin for the load: the warning's three answers.
TEST(HikaeCalcRun, WarningAnswers) {
  TempJobDir dir;
  example_after_earth_pressure();
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[29] = "1";
  cal.tie_rows = {1};  // 19 mm
  write_job_file("HIKAE.CAL", cal.text());
  struct Case {
    const char* input;
    int exit_code;
  };
  for (const Case& c :
       {Case{"yes\n", 0}, Case{"no\nok\n", 1}, Case{"no\ncancel\n", 0}, Case{"", 0}}) {
    std::remove("HIKAE.SIK");
    const RunResult r = run_built("hikae_calc", c.input);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.input;
    EXPECT_NE(r.err.find(utf8("(注意!!)-計算したタイロッド径が大きすぎます.")), std::string::npos);
    if (c.exit_code == 0) {
      const std::vector<std::string> sik = lines_of(read_job_file("HIKAE.SIK"));
      ASSERT_EQ(sik.size(), 13u);
      EXPECT_NE(sik[8].find(" 19.000000 "), std::string::npos) << sik[8];
    } else {
      EXPECT_FALSE(exists("HIKAE.SIK"));  // stopped in the tie check: no file cut after its header
    }
  }
}

TEST(HikaeCalcRun, OneCaseReadsOneCaseOfNeireDat) {
  TempJobDir dir;
  example_after_earth_pressure();
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[4] = "1";
  write_job_file("HIKAE.CAL", cal.text());
  const std::string both_cases = read_bytes("NEIRE.DAT");
  const std::string one_case = normal_case_neire();
  write_job_file("NEIRE.DAT", one_case);
  const RunResult r = run_built("hikae_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<std::string> sik = lines_of(read_job_file("HIKAE.SIK"));
  ASSERT_EQ(sik.size(), 13u);
  EXPECT_EQ(sik[0], "0 1 1 1 1 1 1 1");
  // The seismic reaction, tension, moment and stresses are 0; no seismic trial lines.
  EXPECT_EQ(sik[6], "50 0.030000 3.000000 108.751000 0.000000 2.000000");
  EXPECT_EQ(sik[7].substr(0, 42), "0.000000 217.502000 0.000000 86.000000 129");
  EXPECT_EQ(sik[10], "50 2.000000 0.030000 3.000000 217.502000 0.000000");
  EXPECT_EQ(sik[12].substr(sik[12].size() - 9), " 0.000000");
  for (const std::string& line : lines_of(read_job_file("HIKAE.TRL"))) {
    EXPECT_TRUE(line.rfind("T_TA2", 0) != 0 && line.rfind("RSGM2", 0) != 0) << line;
  }

  // The same file beside a two-case HIKAE.CAL is one case short.
  write_job_file("HIKAE.CAL", relieving_platform_hikae_cal().text());
  const RunResult two = run_built("hikae_calc");
  EXPECT_EQ(two.exit_code, 1);
  EXPECT_NE(two.err.find(utf8("NEIRE.DAT の")), std::string::npos) << two.err;
  EXPECT_NE(two.err.find(utf8("地震時の層別荷重")), std::string::npos) << two.err;

  // A two-case NEIRE.DAT beside a one-case HIKAE.CAL is refused as such before any trace.
  cal.items[4] = "1";
  write_job_file("HIKAE.CAL", cal.text());
  write_bytes("NEIRE.DAT", both_cases);
  std::remove("JYO_TOSS.DAT");
  const RunResult more = run_built("hikae_calc");
  EXPECT_EQ(more.exit_code, 1);
  EXPECT_NE(more.err.find(utf8("HIKAE.CAL の計算ケース(項目4)は 1 ケースですが, NEIRE.DAT には"
                               " 1 ケース分の結果の後ろにもデータがあります")),
            std::string::npos)
      << more.err;
  EXPECT_FALSE(exists("JYO_TOSS.DAT"));
}

// After the one case, blank lines and labels are nothing, but data after them may be another case.
TEST(HikaeCalcRun, NeireDatEndsAtTheLastCase) {
  TempJobDir dir;
  one_case_job();
  const std::string neire = read_job_file("NEIRE.DAT");
  write_job_file("NEIRE.DAT", neire + "\n   \n$ end\n\n\x1A");
  const RunResult r = run_built("hikae_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  write_job_file("NEIRE.DAT", neire + "\n   \n$ end\n1 0.0 0.0 0.0\n");
  const RunResult more = run_built("hikae_calc");
  EXPECT_EQ(more.exit_code, 1);
  const std::string line = std::to_string(lines_of(neire).size() + 4);
  EXPECT_NE(more.err.find(utf8("(ERROR)-NEIRE.DAT の " + line + " 行目: HIKAE.CAL の計算ケース")),
            std::string::npos)
      << more.err;
}

TEST(HikaeCalcRun, MissingInputsEndTheRunWithTheirTexts) {
  TempJobDir dir;
  copy_example_job();
  std::remove("NEIRE.DAT");
  RunResult r = run_built("hikae_calc");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-根入れデータファイル(NEIRE.DAT)がオープンできません.")),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(exists("HIKAE.SIK"));
  std::remove("HIKAE.CAL");
  r = run_built("hikae_calc");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-控え工データファイル(HIKAE.CAL)がオープンできません.")),
            std::string::npos)
      << r.err;
}

// The job runner gives a job the member tables it lacks, and leaves those it has.
TEST(HikaeCalcRun, JobRunnerSuppliesMissingMemberTables) {
  TempJobDir dir;
  copy_example_job();
  std::remove("HROKS.DAT");
  std::remove("TIRDD.DAT");
  write_job_file("tirdd.dat", "$ own table\n1\n1 70\n");
  const RunResult r = run_command(source_dir() + "/scripts/run_job", {"."});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_bytes("HROKS.DAT"), read_bytes(source_dir() + "/examples/harbour/HROKS.DAT"));
  EXPECT_EQ(read_job_file("tirdd.dat"), "$ own table\n1\n1 70\n");
  EXPECT_FALSE(exists("TIRDD.DAT"));
  EXPECT_NE(lines_of(read_job_file("HIKAE.SIK"))[8].find(" 70.000000 "), std::string::npos);
  EXPECT_NE(r.err.find("HROKS.DAT copied"), std::string::npos) << r.err;
}

// The failure planes start at the virtual sea bottoms of NEIRE.DAT and end at the platform
// bottom with x = Σ h / tan ζ̄ over the TNZITA.DAT rows crossed.
TEST(HikaeCalcRun, ExampleTracesBothFailurePlanes) {
  TempJobDir dir;
  example_after_earth_pressure();
  ASSERT_EQ(run_built("hikae_calc").exit_code, 0);
  EXPECT_EQ(read_bytes("YIT_HAN.DAT"), "108.751000\r\n296.017000\r\n");
  const auto blocks = tnzita_blocks();
  ASSERT_EQ(blocks.size(), 2u);
  const double reference = 0.5;  // HIKAE.CAL item 35
  const double bottoms[2] = {-8.977, -10.551};
  const char* const files[2] = {"JYO_TOSS.DAT", "JIS_TOSS.DAT"};
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(files[c]);
    double x = 0.0;
    for (const std::vector<double>& row : blocks[c]) {
      const double top = std::max(row[1], bottoms[c]);
      if (top >= row[0]) continue;  // below the start
      x += (row[0] - top) / std::tan((row[2] + row[3]) / 2 * 0.017453292519943295);
    }
    const std::vector<std::string> lines = lines_of(read_job_file(files[c]));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], format("%f 0.000000", reference - bottoms[c]));
    EXPECT_EQ(lines[lines.size() - 2], format("0.000000  %f", x));
  }
}

TEST(HikaeCalcRun, OneCaseTracesTheNormalCaseAndLeavesJisToss) {
  TempJobDir dir;
  one_case_job();
  write_job_file("JIS_TOSS.DAT", "from an earlier run\n");
  ASSERT_EQ(run_built("hikae_calc").exit_code, 0);
  EXPECT_EQ(read_bytes("YIT_HAN.DAT"), "108.751000\r\n0.000000\r\n");
  EXPECT_EQ(read_job_file("JIS_TOSS.DAT"), "from an earlier run\n");
  EXPECT_EQ(lines_of(read_job_file("JYO_TOSS.DAT"))[0], "9.477000 0.000000");
}

TEST(HikaeCalcRun, AnchoredWallWritesNoTraceFiles) {
  TempJobDir dir;
  copy_example_job();  // no TNZITA.DAT
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[1] = "2";
  write_job_file("HIKAE.CAL", cal.text());
  const RunResult r = run_built("hikae_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (const char* name : {"JYO_TOSS.DAT", "JIS_TOSS.DAT", "YIT_HAN.DAT"}) {
    EXPECT_FALSE(exists(name)) << name;
  }
}

TEST(HikaeCalcRun, StartDepthByItsThreeRules) {
  TempJobDir dir;
  example_after_earth_pressure();
  // Item 37 = 1: item 12 (-8.00) for both cases, whatever the method.
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[37] = "1";
  cal.items[12] = "-8.00";
  write_job_file("HIKAE.CAL", cal.text());
  ASSERT_EQ(run_built("hikae_calc").exit_code, 0);
  EXPECT_EQ(lines_of(read_job_file("JYO_TOSS.DAT"))[0], "8.500000 0.000000");
  EXPECT_EQ(lines_of(read_job_file("JIS_TOSS.DAT"))[0], "8.500000 0.000000");

  // Deflection curve method: the row of the first zero of the bending moment.
  cal = relieving_platform_hikae_cal();
  cal.items[6] = "2";
  write_job_file("HIKAE.CAL", cal.text());
  std::string neire = read_job_file("NEIRE.DAT");
  neire.erase(neire.find("$ 常時 仮想海底面"));
  neire +=
      "$ 常時 曲げモーメント\n2 1 2\n0.5 108.8 0.0\n-4.0 -20.0 250.0\n-9.25 -60.0 0.0\n"
      "-12.0 0.0 -40.0\n";
  neire += "$ 地震時\n1 1 2\n0.5 185.0 0.0\n-5.0 -30.0 400.0\n-10.0 0.0 -1.0\n";
  write_job_file("NEIRE.DAT", neire);
  const RunResult r = run_built("hikae_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(lines_of(read_job_file("JYO_TOSS.DAT"))[0], "9.750000 0.000000");
  EXPECT_EQ(lines_of(read_job_file("JIS_TOSS.DAT"))[0], "10.500000 0.000000");
}

TEST(HikaeCalcRun, MalformedCollapseAnglesEndTheRun) {
  TempJobDir dir;
  example_after_earth_pressure();
  const std::string tnzita = read_job_file("TNZITA.DAT");
  struct Case {
    std::string text;
    const char* expected;
  };
  const std::size_t seismic = tnzita.find("5\n0.500000 -3.380000");
  ASSERT_NE(seismic, std::string::npos);
  std::string zero_angle = tnzita;
  zero_angle.replace(zero_angle.find("-3.380000 -4.000000 37.800000 37.800000"), 39,
                     "-3.380000 -4.000000 0.000000 0.000000");
  const Case cases[] = {
      {tnzita.substr(0, seismic), "TNZITA.DAT が途中で終わっています(地震時の崩壊角データ 行数"},
      {tnzita.substr(0, tnzita.find('\n', seismic + 2) + 1),
       "TNZITA.DAT が途中で終わっています(地震時の崩壊角データ 2行目"},
      // A file the earth-pressure calculation wrote ends every line: one that ends inside a line
      // was cut.
      {tnzita.substr(0, seismic + 40), "TNZITA.DAT の 8 行目が途中で切れています"},
      {zero_angle, "TNZITA.DAT)の地震時 2 行目"},
  };
  for (const Case& c : cases) {
    write_job_file("TNZITA.DAT", c.text);
    const RunResult r = run_built("hikae_calc");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(utf8(c.expected)), std::string::npos) << r.err;
  }
  std::remove("TNZITA.DAT");
  const RunResult r = run_built("hikae_calc");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-崩壊角データファイル(TNZITA.DAT)がオープンできません.")),
            std::string::npos);
}

// The pile calculation always reads JIS_TOSS.DAT: after a one-case hikae_calc the runner gives it
// the normal case's line.
TEST(HikaeCalcRun, JobRunnerCopiesTheNormalTraceForOneCase) {
  // Only the tie-member inputs were made one-case: the others the runner wants of a job stand
  // empty and later programs may refuse them; the copy happens right after hikae_calc.
  const auto one_case_job_for_the_runner = [] {
    one_case_job();
    for (const char* name : {"GOGAN.CAL", "KUIHAN.CAL", "CAL_FILE.DAT", "NEIRE.SIK"})
      write_bytes(name, "");
  };
  TempJobDir dir;
  one_case_job_for_the_runner();
  write_job_file("JIS_TOSS.DAT", "from an earlier run\n");
  RunResult r = run_command(source_dir() + "/scripts/run_job", {"."});
  ASSERT_NE(r.err.find("== hikae_report"), std::string::npos) << r.err;
  EXPECT_EQ(read_bytes("JIS_TOSS.DAT"), read_bytes("JYO_TOSS.DAT"));
  EXPECT_NE(r.err.find("JYO_TOSS.DAT copied"), std::string::npos) << r.err;

  // An earlier one under a lower-case name is replaced, not given an upper-case twin.
  TempJobDir lower;
  one_case_job_for_the_runner();
  write_job_file("jis_toss.dat", "from an earlier run\n");
  r = run_command(source_dir() + "/scripts/run_job", {"."});
  ASSERT_NE(r.err.find("== hikae_report"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists("jis_toss.dat"));
  EXPECT_EQ(read_bytes("JIS_TOSS.DAT"), read_bytes("JYO_TOSS.DAT"));

  // The example's two cases: hikae_calc's own seismic trace stays.
  const ExampleRun& example = example_run();
  ASSERT_EQ(example.result.exit_code, 0) << example.result.err;
  EXPECT_NE(read_bytes(example.job + "/JIS_TOSS.DAT"), read_bytes(example.job + "/JYO_TOSS.DAT"));
  EXPECT_EQ(example.result.err.find("JYO_TOSS.DAT copied"), std::string::npos)
      << example.result.err;
}

// The warnings of the other tie kinds and of the wale, each with its own blanks; the run goes on
// with the last row tried.
TEST(HikaeCalcRun, TieCableAndWaleWarnings) {
  TempJobDir dir;
  example_after_earth_pressure();
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[25] = "3";
  cal.items[29] = "1";
  cal.tie_rows = {1};  // 1S15.2
  cal.items[33] = "1";
  cal.wale_rows = {1};  // [75×40×5×7
  write_job_file("HIKAE.CAL", cal.text());
  const RunResult r = run_built("hikae_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find(utf8("(注意!!)-指定した最大のタイケーブルでも応力が入りません.\n\n      "
                            "処理を続行します.よろしいですか?")),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find(utf8("(注意!!)-指定した最大の腹起こし材でも応力が入りません.\n\n        "
                            "処理を続行します.よろしいですか?")),
            std::string::npos)
      << r.err;
  const std::vector<std::string> sik = lines_of(read_job_file("HIKAE.SIK"));
  ASSERT_EQ(sik.size(), 12u);
  EXPECT_EQ(sik[7], "0.000000  3.800000  2.500000  104.400000  156.600000  1S15.2");
  EXPECT_EQ(sik[11].rfind("75.000000 40.000000 5.000000 7.000000 20.100000 ", 0), 0u) << sik[11];
}
