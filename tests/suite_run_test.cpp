// Whole runs of every program: the frame's start, fatal stop and exit codes.
#include <gtest/gtest.h>

#include "job_dir.h"

namespace {

// Each program with the message of the first input it misses in an empty job directory: most
// read CAL_DATA.INF first, the report programs that read the mode file read it before.
struct FirstMissing {
  const char* program;
  const char* message;
};

const char kRunInfoMissing[] = "(ERROR)-計算処理情報ファイル(CAL_DATA.INF)が見つかりません.";
const char kModeFileMissing[] = "(ERROR)-SWファイル(T_PROGSW.DAT)がオープンできません.";

const FirstMissing kPrograms[] = {
    {"doatsu_calc", kRunInfoMissing},    {"doatsu_report", kRunInfoMissing},
    {"hikae_calc", kRunInfoMissing},     {"hikae_report", kRunInfoMissing},
    {"neire_report", kRunInfoMissing},   {"gogan_calc", kRunInfoMissing},
    {"gogan_report", kModeFileMissing},  {"kuihan_calc", kRunInfoMissing},
    {"kuihan_report", kModeFileMissing}, {"sekkei_report", kModeFileMissing},
    {"kekka_report", kModeFileMissing},  {"checklist", kRunInfoMissing}};

class EveryProgram : public ::testing::TestWithParam<FirstMissing> {};

TEST_P(EveryProgram, FirstMissingInputIsFatal) {
  TempJobDir dir;
  const RunResult r = run_built(GetParam().program);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8(GetParam().message)), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("ERROR"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Suite, EveryProgram, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.program); });

TEST(Checklist, MissingDesignInputIsFatal) {
  TempJobDir dir;
  write_cal_data_inf_file();
  const RunResult r = run_built("checklist");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-入力データファイル(CAL_FILE.DAT)が見つかりません.")),
            std::string::npos);
}

}  // namespace
