// Whole runs of gogan_calc: the run's frame of files, exit codes and the refusals of bad input.
#include <gtest/gtest.h>

#include <filesystem>

#include "clock.h"
#include "gogan_test_cal.h"
#include "job_dir.h"

namespace {

// The caller must already be in a job directory and have written YIT_HAN.DAT if the run is to get
// that far.
RunResult run_job(const TestGoganCal& cal) {
  write_cal_data_inf_file("QUAY");
  write_job_file("GOGAN.CAL", cal.text());
  return run_built("gogan_calc");
}

// The comparison is with the text write_cal_data_inf_file leaves, its date and time lines still 0,
// so it fails if a refused run wrote its stamp.
bool stamp_untouched() {
  return read_job_file("CAL_DATA.INF") == "QUAY\nnote\n0\n0\n0\n0\n0\n0\n";
}

// Searches for the message anywhere in the error output, so a case may give only part of the full
// text.
bool ends_with_message(const RunResult& r, const std::string& message) {
  return r.exit_code == 1 && r.err.find(utf8(message)) != std::string::npos;
}

TEST(GoganCalcRun, WholePlatformAloneAndWithACheckPointStampTheRun) {
  // With the whole platform alone, the loop over intermediate points makes no pass; the second
  // input takes both paths.
  for (const TestGoganCal& cal :
       {whole_platform_only_gogan_cal(), relieving_platform_gogan_cal()}) {
    TempJobDir dir;
    write_yit_han_dat(62.5, 84.25);
    const LocalTime now = local_now();
    const RunResult r = run_job(cal);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::string> info = lines_of(read_job_file("CAL_DATA.INF"));
    ASSERT_EQ(info.size(), 8u);
    EXPECT_EQ(info[0], "QUAY");
    // The year is stamped without its century and without padding: 2031 gives 31, 2005 gives 5.
    EXPECT_EQ(info[2], std::to_string(now.year % 100));
    EXPECT_EQ(info[3], std::to_string(now.month));
    EXPECT_EQ(info[4], std::to_string(now.day));
    // Read as raw bytes to see the line ending itself: four letters, CR and LF make the six.
    EXPECT_EQ(read_bytes("CAL_DATA.INF").substr(0, 6), "QUAY\r\n");
  }
}

TEST(GoganCalcRun, MissingOrShortFilesEndTheRun) {
  struct Case {
    bool gogan_cal;
    const char* yit_han;  // nullptr: no file
    const char* message;
  } const cases[] = {
      {false, "1.0\n2.0\n", "(ERROR)-護岸計算用ファイル(GOGAN.CAL)がオープンできません."},
      {true, nullptr, "(ERROR)-作用力の合計表ファイル(YIT_HAN.DAT)がオープンできません."},
      // One line only: the seismic reaction is not the normal one read again.
      {true, "$ tie\n62.5\n",
       "(ERROR)-YIT_HAN.DAT が途中で終わっています(地震時の矢板反力 がありません)."},
      {true, "62.5\nx\n", "YIT_HAN.DAT の 2 行目: 地震時の矢板反力 が数値ではありません"},
  };
  // A fresh directory for each case keeps one case's files from satisfying the next. CAL_DATA.INF
  // is present throughout, so the run gets as far as the file under test.
  for (const Case& c : cases) {
    TempJobDir dir;
    write_cal_data_inf_file("QUAY");
    if (c.gogan_cal) write_job_file("GOGAN.CAL", relieving_platform_gogan_cal().text());
    if (c.yit_han) write_job_file("YIT_HAN.DAT", c.yit_han);
    const RunResult r = run_built("gogan_calc");
    EXPECT_TRUE(ends_with_message(r, c.message)) << r.exit_code << r.err;
    EXPECT_TRUE(stamp_untouched());
  }
}

TEST(GoganCalcRun, RefusedInputAndAWholePlatformOffTheBottom) {
  struct Case {
    // The lambdas capture nothing, so they convert to plain function pointers. The first case
    // fails while GOGAN.CAL is used, the second at the level check of the last point.
    void (*change)(TestGoganCal&);
    const char* message;
  } const cases[] = {
      {[](TestGoganCal& t) { t.check_points[0].names = "擁壁"; },
       "このブロック名は入力されていません. 擁壁\n"},
      {[](TestGoganCal& t) { t.check_points[1].line = "6 0"; },
       "(ERROR)-最終検討点の高さは、棚底面高と同一高さに設定してください."},
  };
  for (const Case& c : cases) {
    TempJobDir dir;
    write_yit_han_dat(62.5, 84.25);
    // Built anew in each pass, so the changes do not add up.
    TestGoganCal cal = relieving_platform_gogan_cal();
    c.change(cal);
    const RunResult r = run_job(cal);
    EXPECT_TRUE(ends_with_message(r, c.message)) << r.exit_code << r.err;
    EXPECT_TRUE(stamp_untouched());
  }
}

// The bundled example, with the tie reactions of its NEIRE.DAT (Ap) written here until the sizing
// hands them on.
TEST(GoganCalcRun, ExampleJobRunsThrough) {
  TempJobDir dir;
  for (const auto& e : std::filesystem::directory_iterator(source_dir() + "/examples/harbour")) {
    if (e.path().extension() != ".md") std::filesystem::copy(e.path(), dir.path());
  }
  if (!exists("YIT_HAN.DAT")) write_yit_han_dat(108.751, 184.936);
  const RunResult r = run_built("gogan_calc");
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

}  // namespace
