// Whole runs of every program: the frame's start, fatal stop and exit codes.
#include <gtest/gtest.h>

#include "job_dir.h"

namespace {

const char* const kPrograms[] = {"doatsu_calc",   "doatsu_report", "hikae_calc",   "hikae_report",
                                 "neire_report",  "gogan_calc",    "gogan_report", "kuihan_calc",
                                 "kuihan_report", "sekkei_report", "kekka_report", "checklist"};

class EveryProgram : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryProgram, MissingRunInformationIsFatal) {
  TempJobDir dir;
  // Some programs open the mode file before CAL_DATA.INF.
  write_job_file("T_PROGSW.DAT", "MODE\n3.0\n1.5\n");
  const RunResult r = run_built(GetParam());
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-計算処理情報ファイル(CAL_DATA.INF)が見つかりません.")),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("ERROR"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Suite, EveryProgram, ::testing::ValuesIn(kPrograms));

TEST(Checklist, MissingDesignInputIsFatal) {
  TempJobDir dir;
  write_cal_data_inf_file();
  const RunResult r = run_built("checklist");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-入力データファイル(CAL_FILE.DAT)が見つかりません.")),
            std::string::npos);
}

TEST(SekkeiReport, MissingModeFileIsFatalBeforeTheRunInformation) {
  TempJobDir dir;
  const RunResult r = run_built("sekkei_report");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-SWファイル(T_PROGSW.DAT)がオープンできません.")),
            std::string::npos)
      << r.err;
}

}  // namespace
