// The outside embedment results must belong to the job's earth pressure: where NEIRE.DAT and
// NEIRE.SIK restate GAIRYOK.DAT, the first program that reads them stops at the first value that
// differs, naming it in both files, before it computes or writes anything from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job_dir.h"
#include "run_job.h"

namespace {

const char kStop[] =
    "(ERROR)-根入れ計算の結果(%s)は, この土圧とは別の荷重で計算されています. この GAIRYOK.DAT "
    "で根入れ計算をやり直してください.";

std::string stop_text(const std::string& file) {
  std::string text = kStop;
  return text.replace(text.find("%s"), 2, file);
}

// The 1-based number of the first line of the job file `name` that begins with `start`.
int line_starting(const std::string& name, const std::string& start) {
  const std::vector<std::string> lines = lines_of(read_job_file(name));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(start)) return static_cast<int>(i) + 1;
  }
  ADD_FAILURE() << name << " has no line beginning " << start;
  return 0;
}

// The example with its earth pressure computed, as hikae_calc and neire_report find it.
void example_after_earth_pressure() {
  copy_example_job();
  ASSERT_EQ(run_built("doatsu_calc").exit_code, 0);
  write_job_file("PRT_NO.TMP", "4\n5\n");
}

// A changed design: the normal-case surcharge raised from 10 to 20 kN/m² in every input that
// states it (DOATSU.CAL item 31, HIKAE.CAL item 88, GOGAN.CAL line 6, CAL_FILE.DAT R9.1), while the
// embedment results stay those made for 10. The virtual sea bottom moves and the loads rise, so
// the simple beam's first value, ΣS of the earth and water pressures (267.001 in NEIRE.DAT), is no
// longer GAIRYOK.DAT's.
TEST(NeireBelongs, ASurchargeChangedInEveryInputStopsTheJobAtTheEmbedmentResults) {
  TempJobDir dir;
  copy_example_job();
  replace_line("DOATSU.CAL", line_starting("DOATSU.CAL", "$ 31 ") + 1, "20.0");
  replace_line("HIKAE.CAL", line_starting("HIKAE.CAL", "$ 88 ") + 1, "20.0");
  replace_line("GOGAN.CAL", line_starting("GOGAN.CAL", "$ 6 上載荷重") + 1, "2.00 20.0 5.0");
  ASSERT_EQ(lines_of(read_job_file("CAL_FILE.DAT"))[8], "10.0,0.0,0.0,0.0,0.0");
  replace_line("CAL_FILE.DAT", 9, "20.0,0.0,0.0,0.0,0.0");
  const RunResult r = run_job();
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8(stop_text("NEIRE.DAT") + "\n(ERROR)-NEIRE.DAT の 4 行目: 常時の単純ばり"
                                                     "の荷重 土圧・水圧の合力 は 267.001 です.\n"
                                                     "(ERROR)-GAIRYOK.DAT の ")),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find(utf8("GAIRYOK.DAT の 47 行目: 常時 土圧・水圧の合力 は 267.001 です.")),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("run_job: hikae_calc failed (exit code 1); the job stops here."),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(exists("GAIRYOK.DAT"));
  for (const char* name : {"HIKAE.SIK", "HIKAE.TRL", "YIT_HAN.DAT", "JYO_TOSS.DAT"}) {
    EXPECT_FALSE(exists(name)) << name;
  }
}

// One value of the example's NEIRE.DAT moved: the triangle under segment 9 of the seismic beam,
// as the example held it before it was made to agree (60.639 × 7.167 = 434.600, where
// doatsu_calc's S = 121.279 / 2 = 60.6395 → 60.640 by rule A gives 434.607). The sums agree, so
// that is the first value that differs.
TEST(NeireBelongs, HikaeCalcNamesTheFirstValueThatDiffersInBothFiles) {
  TempJobDir dir;
  example_after_earth_pressure();
  const int n_line = line_starting("NEIRE.DAT", "-7.000 121.279 60.640 7.167 434.607");
  replace_line("NEIRE.DAT", n_line, "-7.000 121.279 60.640 7.167 434.600");
  const int g_line = line_starting("GAIRYOK.DAT", "2 57.610000 60.640000");
  const RunResult r = run_built("hikae_calc");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(
      r.err.find(utf8(stop_text("NEIRE.DAT") + "\n(ERROR)-NEIRE.DAT の " + std::to_string(n_line) +
                      " 行目: 地震時の単純ばりの荷重 層9 下端 モーメント は 434.600 です.\n"
                      "(ERROR)-GAIRYOK.DAT の " +
                      std::to_string(g_line) +
                      " 行目: 地震時 地盤反力計算用曲げモーメントデータ 区間9 下端の三角形の"
                      "モーメント は 434.607 です.")),
      std::string::npos)
      << r.err;
  EXPECT_FALSE(exists("HIKAE.SIK"));
}

struct SikCase {
  const char* what;
  const char* line_start;  // of the NEIRE.SIK line changed
  const char* changed;
  const char* stop;   // the NEIRE.SIK item and its value; "" where the run goes on
  const char* other;  // the start of the line naming the other file's value
};

// neire_report checks NEIRE.SIK before it writes a page: the header against DOATSU.SIK's, the
// seismic virtual sea bottom (block E) and the normal case's bollard pull (block D) against
// GAIRYOK.DAT. NEIRE.SIK states to 0.001: a value written finer is the same where it rounds to
// GAIRYOK.DAT's. The user's inputs are left out: with them, the check that the inputs state one
// design meets a changed header first.
TEST(NeireBelongs, NeireReportComparesBeforeItWritesAPage) {
  const SikCase cases[] = {
      {"another rounding rule", "0 1 2 1 1 ", "1 1 2 1 1 1.500 1.200 0.000 0.000 0 0 0",
       "ヘッダー 丸め方法 は 1 です.", "DOATSU.SIK の 1 行目: ヘッダー 丸め方法 は 0 です."},
      {"another design sea bottom", "-7.500 -17.500", "-8.500 -17.500 0.500 0.000",
       "ヘッダー 海底面 は -8.500 です.", "DOATSU.SIK の 2 行目: ヘッダー 海底面 は -7.500 です."},
      {"another virtual sea bottom", "0 -10.551", "0 -10.552",
       "ブロックE(仮想海底面)[地震時] 標高 は -10.552 です.", "GAIRYOK.DAT の "},
      {"the same one written finer", "0 -10.551", "0 -10.5514", "", ""},
      {"another bollard pull", "3.000 -2.500 10.000 -25.000", "3.000 -2.500 12.000 -25.000",
       "ブロックD(その他外力)[常  時] 第1外力の荷重 は 12.000 です.", "GAIRYOK.DAT の "},
  };
  for (const SikCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempJobDir dir;
    example_after_earth_pressure();
    keep_only_inputs({"NEIRE.SIK"});
    const int n_line = line_starting("NEIRE.SIK", c.line_start);
    replace_line("NEIRE.SIK", n_line, c.changed);
    const RunResult r = run_built("neire_report");
    if (*c.stop == '\0') {
      EXPECT_EQ(r.exit_code, 0) << r.err;
      continue;
    }
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(
        r.err.find(utf8(stop_text("NEIRE.SIK") + "\n(ERROR)-NEIRE.SIK の " +
                        std::to_string(n_line) + " 行目: " + c.stop + "\n(ERROR)-" + c.other)),
        std::string::npos)
        << r.err;
    EXPECT_FALSE(exists("WBRM1003.PDT"));
  }
}

// A DOATSU.CAL whose embedment form is the deflection curve method's (calculation mode 5) hands
// over no simple beam and no virtual sea bottom: the free-earth-support results are compared in
// nothing else but the other forces, which agree.
TEST(NeireBelongs, LoadsWithoutTheSimpleBeamLeaveNothingToCompare) {
  TempJobDir dir;
  copy_example_job();
  replace_line("DOATSU.CAL", line_starting("DOATSU.CAL", "$  3 ") + 1, "5");
  ASSERT_EQ(run_built("doatsu_calc").exit_code, 0);
  write_job_file("PRT_NO.TMP", "4\n5\n");
  ASSERT_NE(read_job_file("GAIRYOK.DAT").find("$ たわみ曲線法荷重強度データ"), std::string::npos);
  for (const char* program : {"hikae_calc", "neire_report"}) {
    const RunResult r = run_built(program);
    EXPECT_EQ(r.exit_code, 0) << program << r.err;
  }
}

}  // namespace
