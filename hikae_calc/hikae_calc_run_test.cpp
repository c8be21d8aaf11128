// Whole runs of hikae_calc in a copy of the example job and in variants of it.
#include <gtest/gtest.h>

#include <cstdio>

#include "job_dir.h"
#include "test_hikae_cal.h"

namespace {

// The example after doatsu_calc, as hikae_calc finds it in a job.
void example_after_earth_pressure() {
  copy_example_job();
  ASSERT_EQ(run_built("doatsu_calc").exit_code, 0);
}

// The example's NEIRE.DAT without its seismic records.
std::string normal_case_neire() {
  std::string text = read_job_file("NEIRE.DAT");
  const auto cut = [&text](const std::string& from, const std::string& to) {
    const std::size_t a = text.find(from);
    const std::size_t b = to.empty() ? text.size() : text.find(to);
    ASSERT_NE(a, std::string::npos);
    text.erase(a, b - a);
  };
  cut("$ 地震時 棚底面", "$ 常時 仮想海底面");
  cut("$ 地震時 仮想海底面", "");
  return text;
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

TEST(HikaeCalcRun, OneCaseReadsOneCaseOfNeireDat) {
  TempJobDir dir;
  example_after_earth_pressure();
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[4] = "1";
  write_job_file("HIKAE.CAL", cal.text());
  const std::string one_case = normal_case_neire();
  write_job_file("NEIRE.DAT", one_case);
  const RunResult r = run_built("hikae_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(lines_of(read_job_file("HIKAE.SIK"))[0], "0 1 1 1 1 1 1 1");

  // The same file beside a two-case HIKAE.CAL is one case short.
  write_job_file("HIKAE.CAL", relieving_platform_hikae_cal().text());
  const RunResult two = run_built("hikae_calc");
  EXPECT_EQ(two.exit_code, 1);
  EXPECT_NE(two.err.find(utf8("NEIRE.DAT の")), std::string::npos) << two.err;
  EXPECT_NE(two.err.find(utf8("地震時の層別荷重")), std::string::npos) << two.err;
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
