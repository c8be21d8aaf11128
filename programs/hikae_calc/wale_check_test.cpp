#include "wale_check.h"

#include <gtest/gtest.h>

#include "common/frame.h"
#include "common/rounding.h"
#include "tests/job_dir.h"

namespace {

HikaeCal wale_cal(int cases, double spacing, int years, double rate) {
  HikaeCal cal;
  cal.case_count = cases;
  cal.tie_spacing = spacing;
  cal.wale_corrosion_years = years;
  cal.wale_corrosion_rate = rate;
  cal.wale_row_count = -1;
  return cal;
}

std::vector<std::string> run_wale(const HikaeCal& cal, double T1, double T2, WaleResult& r) {
  TextWriter trial;
  trial.create("HIKAE.TRL");
  r = WaleResult{};
  r.T1 = T1;
  r.T2 = T2;
  check_wale(cal, trial, r);
  trial.close();
  return lines_of(read_job_file("HIKAE.TRL"));
}

// Z' = [B'H'³ − (B' − t1')(H' − 2t2')³] / (6H'), dimensions less c cm on every face.
double z_eff(double H, double B, double t1, double t2, double c) {
  const double h = H / 10 - c, b = B / 10 - c, a = t1 / 10 - c, d = t2 / 10 - c;
  return (b * h * h * h - (b - a) * (h - 2 * d) * (h - 2 * d) * (h - 2 * d)) / (6 * h);
}

}  // namespace

TEST(Wale, MomentStressAndEffectiveModulus) {
  TempJobDir dir;
  write_job_file("HROKS.DAT", "$ channels\n1\n300 90 9 13 48.57 429\n");
  WaleResult r;
  // R = 100, l = 2: T = 200, M = l·T/10 = 40.000, σ = M/(2Z) = 46.6 with Z = 429.
  std::vector<std::string> trl = run_wale(wale_cal(1, 2.0, 0, 0.0), 200.0, 0.0, r);
  EXPECT_DOUBLE_EQ(r.M1, 40.0);
  EXPECT_DOUBLE_EQ(r.Z_eff, 429.0);
  EXPECT_DOUBLE_EQ(r.sigma1, 46.6);
  EXPECT_EQ(r.chosen_row, 1);
  EXPECT_EQ(trl, (std::vector<std::string>{"HROKS,429.0,\"2[ 300 x 90 x 9.0 x 13.0\"",
                                           "RSGM1,40.000,46.6,140.0"}));
  // With corrosion the section is the corroded one: 424.3 as c → 0, 350.0 with c = 0.2 cm.
  EXPECT_NEAR(z_eff(300, 90, 9, 13, 0.0), 424.3, 0.05);
  run_wale(wale_cal(1, 2.0, 1, 0.001), 200.0, 0.0, r);
  EXPECT_DOUBLE_EQ(r.Z_eff, round_dec(z_eff(300, 90, 9, 13, 0.0002), 1));
  run_wale(wale_cal(2, 2.0, 10, 0.1), 200.0, 0.0, r);
  EXPECT_DOUBLE_EQ(r.Z_eff, 350.0);
  EXPECT_NEAR(z_eff(300, 90, 9, 13, 0.2), 350.0, 0.05);
}

TEST(Wale, GoverningCaseEqualityAndSkippedRows) {
  TempJobDir dir;
  WaleResult r;
  // Equal required moduli (M2 = 1.5·M1) let the seismic case govern.
  write_job_file("HROKS.DAT", "1\n300 90 9 13 48.57 429\n");
  run_wale(wale_cal(2, 1.0, 0, 0.0), 100.0, 150.0, r);
  EXPECT_DOUBLE_EQ(r.M_gov, 15.0);
  EXPECT_DOUBLE_EQ(r.sa_gov, 210.0);

  // σ = 40000/(2·142.9) = 140.0 equals σa and fails.
  write_job_file("HROKS.DAT", "2\n200 80 7.5 11 31.33 142.9\n200 90 8 13.5 38.65 249\n");
  std::vector<std::string> trl = run_wale(wale_cal(1, 2.0, 0, 0.0), 200.0, 0.0, r);
  EXPECT_EQ(trl.size(), 4u);
  EXPECT_EQ(trl[1], "RSGM1,40.000,140.0,140.0");
  EXPECT_EQ(r.chosen_row, 2);
  // Nor is one whose web is corroded away: [150×75×6.5×10 with 8 mm (t1' = −0.15 cm).
  write_job_file("HROKS.DAT", "2\n150 75 6.5 10 23.71 115\n300 90 10 15.5 55.74 494\n");
  trl = run_wale(wale_cal(1, 2.0, 40, 0.1), 20.0, 0.0, r);
  ASSERT_EQ(trl.size(), 2u);
  EXPECT_NE(trl[0].find("\"2[ 300 x 90"), std::string::npos);
  EXPECT_EQ(r.chosen_row, 2);
  // Nor is a row whose flanges are thicker than half its height: with 6 mm of corrosion
  // (50 years × 0.06 mm × 2) a 6 mm high row has H' = 0, and Z' divided by it (inf, chosen).
  write_job_file("HROKS.DAT", "2\n6 90 8 13.5 1 249\n300 90 10 15.5 55.74 494\n");
  trl = run_wale(wale_cal(1, 2.0, 50, 0.06), 20.0, 0.0, r);
  ASSERT_EQ(trl.size(), 2u);
  EXPECT_NE(trl[0].find("\"2[ 300 x 90"), std::string::npos);
  EXPECT_EQ(r.chosen_row, 2);
}

TEST(Wale, FaultsEndTheRunNamingTheTable) {
  TempJobDir dir;
  std::string long_table = "31\n";
  for (int k = 0; k < 31; ++k) long_table += "300 90 9 13 48.57 429\n";
  struct Case {
    std::string table;
    std::vector<ChosenRow> rows;
    const char* expected;
  };
  const Case cases[] = {
      {"0\n", {}, "(ERROR)-HROKS.DAT に検討できる行がありません"},
      {"1\n300 90 9 13 48.57 429\n",
       {{3, 40}},
       "(ERROR)-HIKAE.CAL の 40 行目: 選択した行 4 は HROKS.DAT にありません(表の行数 1)."},
      {"1\n75 40 5 7 8.8 20.1\n", {}, "(ERROR)-HROKS.DAT に検討できる行がありません"},  // corroded
      {long_table, {}, "行数 31 が 0 から 30 の範囲にありません"},
      {"2\n300 90 9 13 48.57 429\n",
       {},
       "HROKS.DAT の 1 行目: 行数 2 に対して行が 1 行しかありません"},
      {"1\n300 90 9 x 48.57 429\n",
       {},
       "HROKS.DAT の 2 行目: 1行目のデータのt2(mm) が数値ではありません"},
      {"1\n300 90 9 13 48.57\n", {}, "1行目のデータに 6 番目の値(断面係数)がありません"},
  };
  for (const Case& c : cases) {
    write_job_file("HROKS.DAT", c.table);
    HikaeCal cal = wale_cal(1, 1.0, 50, 0.1);
    if (!c.rows.empty()) {
      cal.wale_row_count = 1;
      cal.wale_rows = c.rows;
    }
    WaleResult r;
    try {
      run_wale(cal, 10.0, 0.0, r);
      ADD_FAILURE() << c.expected;
    } catch (const FatalError& e) {
      EXPECT_NE(e.message.find(c.expected), std::string::npos) << utf8(e.message);
    }
  }
}
