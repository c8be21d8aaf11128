// Whole runs of doatsu_calc: the run's frame of files, exit codes and the refusals of bad input.
#include <gtest/gtest.h>

#include <sstream>

#include "common/clock.h"
#include "run_job.h"
#include "tests/doatsu_test_cal.h"
#include "tests/job_dir.h"

namespace {

// The six zeros after the note are where a finished run puts its stamp; the test below finds year,
// month and day in the first three. Comparing the whole text shows that a stopped run left the
// file as it was.
bool stamp_untouched() {
  return read_job_file("CAL_DATA.INF") == "QUAY\nnote\n0\n0\n0\n0\n0\n0\n";
}

TEST(DoatsuCalcRun, OneAndTwoCasesRunThroughAndStampTheRun) {
  for (const char* case_switch : {"1", "3"}) {
    TempJobDir dir;
    TestCal cal = relieving_platform_cal();
    // Item numbers serve as indexes: items[4] is the case switch, 1 for the normal case alone and
    // 3 for both.
    cal.items[4] = case_switch;
    const LocalTime now = local_now();
    const RunResult r = run_job(cal);
    EXPECT_EQ(r.exit_code, 0) << case_switch << r.err;
    const std::vector<std::string> info = lines_of(read_job_file("CAL_DATA.INF"));
    ASSERT_EQ(info.size(), 8u);
    EXPECT_EQ(info[0], "QUAY");
    // The year has two digits at most and no leading zero: 2005 would stand as 5.
    EXPECT_EQ(info[2], std::to_string(now.year % 100));
    EXPECT_EQ(info[3], std::to_string(now.month));
    EXPECT_EQ(info[4], std::to_string(now.day));
    EXPECT_EQ(read_bytes("GAIRYOK.DAT").substr(0, 3), "0\r\n");
    EXPECT_TRUE(exists("TNZITA.DAT"));
  }
}

TEST(DoatsuCalcRun, MissingInputIsToldWithoutIcon) {
  TempJobDir dir;
  write_cal_data_inf_file("QUAY");
  // DOATSU.CAL is not written here, so the program is started directly instead of through run_job,
  // which takes an input to run with.
  const RunResult r = run_built("doatsu_calc");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("] ERROR\nデータファイル(DOATSU.CAL)が見つかりません.\n")),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(stamp_untouched());
  EXPECT_FALSE(exists("GAIRYOK.DAT"));
}

TEST(DoatsuCalcRun, BadInputEndsTheRunWithItsMessage) {
  struct Case {
    void (*change)(TestCal&);
    const char* message;
  } const cases[] = {
      {[](TestCal& t) { t.items[17] = "-31.0"; }, "(ERROR)-陸側の土層内に残留水位がありません."},
      {[](TestCal& t) { t.items[18] = "oops"; }, "項目18(地表面天端) が数値ではありません"},
      {[](TestCal& t) { t.items[4] = "2"; }, "項目4(計算ケース) 2 は扱えません"},
      // Items 1-40 take two lines each, a layer count two and a layer 13: the places below.
      {[](TestCal& t) { t.sea[0].top = -11.0; },
       "(ERROR)-海側土層の開始位置が設計海底面位置より下になっています.\n"
       "(ERROR)-DOATSU.CAL の 98 行目: 海側の土層1の上端標高 を確かめてください."},
      {[](TestCal& t) { t.land.push_back(TestLayer{.top = 4.0}); },
       "(ERROR)-陸側の土層の標高が逆転しています.\n"
       "(ERROR)-DOATSU.CAL の 96 行目: 陸側の土層2の上端標高 を確かめてください."},
      {[](TestCal& t) { t.items[26] = "5.0"; },
       "(ERROR)-計算下端位置が陸側の最下層の上端より下にありません.\n"
       "(ERROR)-DOATSU.CAL の 52 行目: 項目26(計算下端) を確かめてください."},
      {[](TestCal& t) {
         t.items[38] = "1";
         t.items[39] = "5.0";
       },
       "指定した仮想海底面位置が、最大の土層位置よりも高くなっています．\n"
       "(ERROR)-DOATSU.CAL の 78 行目: 項目39(常時仮想海底面) を確かめてください."},
  };
  for (const Case& c : cases) {
    TempJobDir dir;
    TestCal cal = relieving_platform_cal();
    c.change(cal);
    const RunResult r = run_job(cal);
    EXPECT_EQ(r.exit_code, 1) << utf8(c.message);
    EXPECT_NE(r.err.find(utf8(c.message)), std::string::npos) << r.err;
    EXPECT_TRUE(stamp_untouched());
  }
}

TEST(DoatsuCalcRun, ShortFileIsRefused) {
  TempJobDir dir;
  write_cal_data_inf_file("QUAY");
  const std::string text = relieving_platform_cal().text();
  // Cuts the text just before the seaside heading, so the landside layers still read and the
  // seaside layer count, item 42, is the first thing found missing.
  write_job_file("DOATSU.CAL", text.substr(0, text.find("$ seaside layers")));
  const RunResult r = run_built("doatsu_calc");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-DOATSU.CAL が途中で終わっています(項目42(海側の土層数)")),
            std::string::npos)
      << r.err;
}

TEST(DoatsuCalcRun, ZeroClayAngleAsksWhetherToGoOn) {
  const std::string question = utf8(
      "waring (!)\n常時-粘性土崩壊角既定値に0.0が設定されています｡\n\n"
      "現在の主働土圧の計算方法で粘性土が存在する場合は必須です。\n\n処理を続行しますか?");
  struct Case {
    const char* answer;
    int exit_code;
  } const cases[] = {{"no\n", 1}, {"yes\n", 0}, {"", 0}};
  // Answering no ends the run with code 1 and no stamp; yes goes on, and so does an empty input.
  for (const Case& c : cases) {
    TempJobDir dir;
    TestCal cal = relieving_platform_cal();
    cal.items[47] = "0.0";
    const RunResult r = run_job(cal, c.answer);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.answer;
    EXPECT_NE(r.err.find(question), std::string::npos) << r.err;
    EXPECT_EQ(stamp_untouched(), c.exit_code == 1);
  }
}

}  // namespace
