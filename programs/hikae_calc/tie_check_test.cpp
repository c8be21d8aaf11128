/*
 * Checks the tie selection against hand-worked values and against the exact lines of the trial
 * file. Each test works in a temporary job directory: it writes a small member table there, runs
 * one check on a hand-built HikaeCal, then looks at the result record and at HIKAE.TRL read back
 * from disk. The fault tests feed bad tables and settings and expect a FatalError whose message
 * names the table or the input item.
 */
#include "tie_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "tests/job_dir.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Two load cases and no row list: with tie_row_count at -1 every row of the table counts as
// chosen. Tests override single fields afterwards.
HikaeCal rod_cal(int material, double spacing, double angle) {
  HikaeCal cal;
  cal.case_count = 2;
  cal.tie_kind = 1;
  cal.tie_rod_material = material;
  cal.tie_spacing = spacing;
  cal.tie_angle = angle;
  cal.tie_row_count = -1;
  return cal;
}

// Builds a table of a comment line starting with $, the row count and then numbered rows, so the
// count always agrees with the rows; tests of a wrong count write their text directly.
void write_rods(const std::vector<std::string>& diameters) {
  std::string text = "$ rods\n" + std::to_string(diameters.size()) + "\n";
  for (std::size_t k = 0; k < diameters.size(); ++k) {
    text += std::to_string(k + 1) + " " + diameters[k] + "\n";
  }
  write_job_file("TIRDD.DAT", text);
}

// The hand formula: 2·sqrt(T·1000/(π·σa)) + Δd, to 2 places.
double d_req(double T, double sa, double corrosion) {
  return round_dec(2 * std::sqrt(T * 1000 / kPi / sa) + corrosion, 2);
}

// Clears r before setting the reactions, as check_tie_rod expects, so nothing is left over from an
// earlier run. The trial file is closed before it is read back, and a FatalError passes through to
// the caller.
std::vector<std::string> run_rod(const HikaeCal& cal, double R1, double R2, TieRodResult& r) {
  TextWriter trial;
  trial.create("HIKAE.TRL");
  r = TieRodResult{};
  r.R1 = R1;
  r.R2 = R2;
  check_tie_rod(cal, trial, r);
  trial.close();
  return lines_of(read_job_file("HIKAE.TRL"));
}

}  // namespace

TEST(TieRod, TensionRequiredDiameterAndChoice) {
  TempJobDir dir;
  write_rods({"36", "38", "40", "42", "46", "50", "56", "60", "65"});
  TieRodResult r;

  // T = l·R / cos α: 200.000 at 0°, 400.000 at 60°.
  HikaeCal cal = rod_cal(3, 2.0, 60.0);
  // The second reaction is 0 here; only the division by cos 60° = 0.5 is of interest, which
  // doubles 2.0 * 100.
  run_rod(cal, 100.0, 0.0, r);
  EXPECT_DOUBLE_EQ(r.T1, 400.0);
  cal.tie_angle = 0.0;
  std::vector<std::string> trl = run_rod(cal, 100.0, 150.0, r);
  EXPECT_DOUBLE_EQ(r.T1, 200.0);
  EXPECT_DOUBLE_EQ(r.d_req1, d_req(200.0, 130, 0.0));  // 44.26
  // The same 44.26 as the first case, since 300/195 equals 200/130. The 42 mm rod is too thin and
  // 46 is the first above it.
  EXPECT_DOUBLE_EQ(r.d_req2, d_req(300.0, 195, 0.0));
  // Materials 3 to 6: no second pass, and the up-to/over-40 columns print 0.
  EXPECT_DOUBLE_EQ(r.D, 46.0);
  EXPECT_EQ(trl.front(), "TIZAI,1,3,\"高張力鋼490\"");
  const double A = round_dec(46.0 * 46.0 * kPi / 4, 2);
  // 300000 / 1661.90 rounds to 181 N/mm2.
  EXPECT_EQ(trl.back(), format("T_TA2,300.000,%.0f,195,0,0", round_dec(300000 / A, 0)));
  EXPECT_DOUBLE_EQ(r.A, A);

  // SS400, 200 kN: 52.05 mm, and 62.05 with 2 × 50 × 0.1 mm of corrosion; both over 40 mm, so
  // a second pass at 86 N/mm² (54.42 mm) leaves only its own rows in the trial file.
  cal = rod_cal(1, 2.0, 0.0);
  EXPECT_DOUBLE_EQ(d_req(200.0, 94, 0.0), 52.05);
  trl = run_rod(cal, 100.0, 0.0, r);
  EXPECT_DOUBLE_EQ(r.d_req1, 54.42);
  EXPECT_DOUBLE_EQ(r.sa1, 86.0);
  EXPECT_DOUBLE_EQ(r.sa1_upto40, 94.0);
  EXPECT_DOUBLE_EQ(r.sa1_over40, 86.0);
  EXPECT_DOUBLE_EQ(r.D, 56.0);
  EXPECT_EQ(std::count(trl.begin(), trl.end(), "TIZAI,1,1,\"SS400\""), 1);
  // The second pass begins again at 36 mm, with 200000 / 1017.88 = 196 N/mm2 now set against 86.
  // The 94 in the next line is the limit up to 40 mm, kept for print.
  EXPECT_EQ(trl[1], "T_ELM,36,1017.88");
  EXPECT_EQ(trl[2], "T_TA1,200.000,196,86,94,86");
  EXPECT_EQ(trl[3], "T_TA2,0.000,0,129,141,129");
  cal.tie_corrosion_years = 50;
  cal.tie_corrosion_rate = 0.1;
  run_rod(cal, 100.0, 0.0, r);
  EXPECT_DOUBLE_EQ(r.corrosion, 10.0);
  // 54.42 + 10 = 64.42 mm, so of the rods written above only 65 is thick enough.
  EXPECT_DOUBLE_EQ(r.d_req1, d_req(200.0, 86, 10.0));
  EXPECT_DOUBLE_EQ(d_req(200.0, 94, 10.0), 62.05);

  // One case: T2 = 0, d_req2 is the corrosion alone and no T_TA2 line is written.
  cal.case_count = 1;
  trl = run_rod(cal, 100.0, 0.0, r);
  EXPECT_DOUBLE_EQ(r.d_req2, 10.0);
  // rfind with start position 0 can match only at the beginning of the line, so this is a prefix
  // test.
  for (const std::string& line : trl) EXPECT_NE(line.rfind("T_TA2", 0), 0u) << line;
}

TEST(TieRod, EdgeRows) {
  TempJobDir dir;
  TieRodResult r;
  HikaeCal cal = rod_cal(1, 1.0, 0.0);
  // A required diameter just under 40 mm chooses 40 exactly: no second pass.
  const double T = kPi * 94 * 19.5 * 19.5 / 1000;
  write_rods({"36", "38", "40", "42"});
  std::vector<std::string> trl = run_rod(cal, T, 0.0, r);
  EXPECT_DOUBLE_EQ(r.D, 40.0);
  EXPECT_DOUBLE_EQ(r.sa1, 94.0);
  EXPECT_DOUBLE_EQ(r.sa1_over40, 0.0);
  // One TIZAI line, then T_ELM, T_TA1 and T_TA2 for each of 36, 38 and 40. The 42 mm row is not
  // reached.
  EXPECT_EQ(trl.size(), 1u + 3 * 3);

  // A diameter equal to the required one fails the row.
  cal = rod_cal(4, 1.0, 0.0);
  // 40.40 mm, written to the table with the same two places so that the comparison meets equal
  // numbers. Material 4 has no second pass, so both trials stay in the file.
  const double d = d_req(200.0, 156, 0.0);
  write_rods({format("%.2f", d), "45"});
  trl = run_rod(cal, 200.0, 0.0, r);
  EXPECT_DOUBLE_EQ(r.D, 45.0);
  EXPECT_EQ(trl.size(), 1u + 2 * 3);

  // A rod no thicker than its corrosion allowance has no section: not tried.
  cal.tie_corrosion_years = 10;
  cal.tie_corrosion_rate = 0.5;  // 10 mm
  write_rods({"8", "10", "45"});
  trl = run_rod(cal, 200.0, 0.0, r);
  EXPECT_EQ(trl.size(), 1u + 3);
  EXPECT_EQ(trl[1], "T_ELM,45,962.11");
  // Nor is one 0.04 mm thicker: (0.04)²·π/4 = 0.0013 mm² rounds to 0.00 (σ would be inf).
  cal.tie_corrosion_years = 79;
  cal.tie_corrosion_rate = 0.12;  // 18.96 mm
  write_rods({"19", "45"});
  trl = run_rod(cal, 200.0, 0.0, r);
  EXPECT_EQ(trl.size(), 1u + 3);
  EXPECT_EQ(trl[1], format("T_ELM,45,%.2f", (45 - 18.96) * (45 - 18.96) * kPi / 4));
}

TEST(TieRod, FaultsEndTheRunNamingTheTable) {
  TempJobDir dir;
  TieRodResult r;
  struct Case {
    std::string table;
    int material;
    std::vector<ChosenRow> rows;  // chosen, 0-based, with HIKAE.CAL lines; empty: every row
    const char* expected;
  };
  // One row more than the limit of 100 that the expected message gives.
  std::string long_table = "101\n";
  for (int k = 0; k < 101; ++k) long_table += "1 40\n";
  const Case cases[] = {
      {"0\n", 1, {}, "(ERROR)-TIRDD.DAT に検討できる行がありません"},
      {"2\n1 36\n2 40\n",
       1,
       {{1, 30}, {7, 31}},
       "(ERROR)-HIKAE.CAL の 31 行目: 選択した行 8 は TIRDD.DAT にありません(表の行数 2)."},
      {"2\n1 2\n2 3\n", 1, {}, "(ERROR)-TIRDD.DAT に検討できる行がありません"},  // no section
      {"2\n1 36\n2 40\n",
       7,
       {},
       "(ERROR)-タイロッドの材質の指定が間違っています.\n"
       "(ERROR)-HIKAE.CAL: 項目26(タイロッドの材質) を確かめてください."},
      {long_table, 1, {}, "行数 101 が 0 から 100 の範囲にありません"},
      {"3\n1 36\n2 40\n", 1, {}, "TIRDD.DAT の 1 行目: 行数 3 に対して行が 2 行しかありません"},
      {"2\n1 36\n2 abc\n",
       1,
       {},
       "TIRDD.DAT の 3 行目: 2行目のデータの径(mm) が数値ではありません"},
      {"2\n1 36\n2\n", 1, {}, "TIRDD.DAT の 3 行目: 2行目のデータに 2 番目の値(径)がありません"},
      {"1\n1 123456789012345678901234567890123\n", 1, {}, "バイトを超えています"},
  };
  for (const Case& c : cases) {
    write_job_file("TIRDD.DAT", c.table);
    HikaeCal cal = rod_cal(c.material, 1.0, 0.0);
    // An empty list leaves the -1 from rod_cal in place, which chooses every row.
    if (c.rows.size() > 0) {
      cal.tie_row_count = static_cast<int>(c.rows.size());
      cal.tie_rows = c.rows;
    }
    cal.tie_corrosion_years = 1;
    cal.tie_corrosion_rate = 1.5;  // 3 mm
    try {
      run_rod(cal, 10.0, 0.0, r);
      // Reached only when no FatalError came, so the message that was missed is shown.
      ADD_FAILURE() << c.expected;
    } catch (const FatalError& e) {
      EXPECT_NE(e.message.find(c.expected), std::string::npos) << utf8(e.message);
    }
  }
  // The loop above has left a table behind; it has to go before the missing-file message can be
  // tested.
  std::remove("TIRDD.DAT");
  try {
    run_rod(rod_cal(1, 1.0, 0.0), 10.0, 0.0, r);
    ADD_FAILURE();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-タイロッド標準寸法ファイル(TIRDD.DAT)が見つかりません.");
  }
}

TEST(TieMember, AllowableTensionStrictlyAboveInTableOrder) {
  TempJobDir dir;
  // C4 is weaker than the row before it, so the table is not in order of strength. The search
  // stops at 'C 3' and does not get to C4.
  write_job_file("TIKBL.DAT",
                 "$ cables\n5\nC1 100.0 150.0 250\nC2 200.0 400.0 500\n'C 3' 300.0 450.0 750\n"
                 "C4 250.0 350.0 625\n'C 5' 500.0 700.0 1250\n");
  HikaeCal cal = rod_cal(1, 2.0, 0.0);
  cal.tie_kind = 3;
  TieMemberResult r{};
  r.R1 = 100.0;
  r.R2 = 150.0;  // T1 = 200, T2 = 300
  {
    TextWriter trial;
    trial.create("HIKAE.TRL");
    check_tie_member(cal, trial, r);
    trial.close();
  }
  // C2's Ta1 equals T1: it fails; 'C 3' passes, its apostrophes kept.
  EXPECT_EQ(
      lines_of(read_job_file("HIKAE.TRL")),
      (std::vector<std::string>{
          "TIZAI,3,1,\"タイケーブル\"", "T_ELM,\"C1\"", "T_TA1,200.000,0.0,100.000,0.0,0.0",
          "T_TA2,300.000,0.0,150.000,0.0,0.0", "T_ELM,\"C2\"", "T_TA1,200.000,0.0,200.000,0.0,0.0",
          "T_TA2,300.000,0.0,400.000,0.0,0.0", "T_ELM,\"'C 3'\"",
          "T_TA1,200.000,0.0,300.000,0.0,0.0", "T_TA2,300.000,0.0,450.000,0.0,0.0"}));
  EXPECT_STREQ(r.member_name.data(), "'C 3'");

  // Rows 5 and 3 chosen (in that order) are tried as 3, then 5.
  cal.tie_row_count = 2;
  // 0-based: 4 is 'C 5' and 2 is 'C 3'. The second numbers stand for lines of HIKAE.CAL and serve
  // only the error messages.
  cal.tie_rows = {{4, 30}, {2, 31}};
  cal.case_count = 1;
  r = TieMemberResult{};
  // The tension 2.0 * 160 = 320 is above the 300 of 'C 3' but below the 500 of 'C 5'. With one
  // load case no T_TA2 lines are written.
  r.R1 = 160.0;  // T1 = 320: 'C 3' fails
  {
    TextWriter trial;
    trial.create("HIKAE.TRL");
    check_tie_member(cal, trial, r);
    trial.close();
  }
  EXPECT_EQ(lines_of(read_job_file("HIKAE.TRL")),
            (std::vector<std::string>{"TIZAI,3,1,\"タイケーブル\"", "T_ELM,\"'C 3'\"",
                                      "T_TA1,320.000,0.0,300.000,0.0,0.0", "T_ELM,\"'C 5'\"",
                                      "T_TA1,320.000,0.0,500.000,0.0,0.0"}));
  EXPECT_DOUBLE_EQ(r.Ta1, 500.0);
  EXPECT_DOUBLE_EQ(r.fixed_values[1], 3.8);
}

TEST(TieMember, FaultsEndTheRun) {
  TempJobDir dir;
  struct Case {
    int kind;
    std::string table;
    const char* expected;
  };
  // Kind 5 must fail before any table is opened. An empty table text means that no file is
  // written, and the 24-letter name is one byte over the 23 allowed.
  const Case cases[] = {
      {5, "1\nA 1 2 3\n",
       "(ERROR)-指定したタイ材の種類は、システムに定義されていません.\n"
       "(ERROR)-HIKAE.CAL: 項目25(タイ材の種類) を確かめてください."},
      {4, "", "(ERROR)-タイロープ寸法ファイル[TIROP.DAT]が開けません."},
      {2, "1\nABCDEFGHIJKLMNOPQRSTUVWX 1 2 3\n",
       "1行目のデータの \"ABCDEFGHIJKLMNOPQRSTUVWX\" が 23 バイト"},
      {2, "2\nA 100 200 300\nB x 300 400\n",
       "2行目のデータの常時許容張力(kN) が数値ではありません"},
      {2, "2\nA 100 200 300\n", "TIBL.DAT の 1 行目: 行数 2 に対して行が 1 行しかありません"},
      {2, "0\n", "(ERROR)-TIBL.DAT に検討できる行がありません"},
  };
  for (const Case& c : cases) {
    // Both tables are removed first; one left from an earlier case would hide the missing file.
    std::remove("TIBL.DAT");
    std::remove("TIROP.DAT");
    if (!c.table.empty()) write_job_file(c.kind == 4 ? "TIROP.DAT" : "TIBL.DAT", c.table);
    HikaeCal cal = rod_cal(1, 1.0, 0.0);
    cal.tie_kind = c.kind;
    TieMemberResult r{};
    r.R1 = 150.0;
    TextWriter trial;
    trial.create("HIKAE.TRL");
    try {
      check_tie_member(cal, trial, r);
      ADD_FAILURE() << c.expected;
    } catch (const FatalError& e) {
      // A substring is enough, since a message may hold more text around the expected part.
      EXPECT_NE(e.message.find(c.expected), std::string::npos) << utf8(e.message);
    }
  }
}
