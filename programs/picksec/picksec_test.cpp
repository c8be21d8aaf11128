/*
 * Runs the built picksec program in a temporary job directory with prepared standard input, then
 * checks its exit code, its stderr text and the PICKSEC.DAT it leaves. An accepted answer must
 * replace the first line alone; a refused one must leave the contents unchanged.
 */
#include <gtest/gtest.h>

#include "tests/job_dir.h"

namespace {

// Case 1 makes the menu say 地震時; the second line is carried along, and three levels make 0 to 2
// the valid answers.
const char kThreeLevels[] = "1\n0\n  -9.250\n -11.500\n -14.125\n";

// For a refused answer first_line is "1", the case number that the file started with.
struct Exchange {
  const char* input;
  int exit_code;
  const char* first_line;
};

class PicksecExchange : public ::testing::TestWithParam<Exchange> {};

TEST_P(PicksecExchange, AnswerLandsOnTheFirstLine) {
  TempJobDir dir;
  write_job_file("PICKSEC.DAT", kThreeLevels);
  const RunResult r = run_built("picksec", GetParam().input);
  EXPECT_EQ(r.exit_code, GetParam().exit_code) << r.err;
  EXPECT_NE(r.err.find("-14.125"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(utf8("地震時")), std::string::npos) << r.err;
  const std::string expected =
      std::string(GetParam().first_line) + "\n0\n  -9.250\n -11.500\n -14.125\n";
  // The first CR LF must come straight after the answer, which pins the line ending in the raw
  // bytes; `expected` is written with bare newlines.
  EXPECT_EQ(read_bytes("PICKSEC.DAT").find("\r\n"), std::string(GetParam().first_line).size());
  EXPECT_EQ(read_job_file("PICKSEC.DAT"), expected);
  EXPECT_EQ(job_files().size(), 1u);  // nothing left beside it
}

INSTANTIATE_TEST_SUITE_P(Answers, PicksecExchange,
                         ::testing::Values(Exchange{"2\n", 0, "2"}, Exchange{" 1 \r\n", 0, "1"},
                                           Exchange{"", 0, "0"},  // end of input takes the top one
                                           Exchange{"3\n", 1, "1"}, Exchange{"x\n", 1, "1"},
                                           Exchange{"-1\n", 1, "1"}),
                         [](const auto& info) { return "answer" + std::to_string(info.index); });

TEST(Picksec, MissingOrEmptyExchangeFileFails) {
  TempJobDir dir;
  RunResult r = run_built("picksec", "0\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("PICKSEC.DAT"), std::string::npos) << r.err;
  // Both leading lines are present here, so the run fails on the empty list of levels and not on a
  // missing line.
  write_job_file("PICKSEC.DAT", "0\n0\n");
  r = run_built("picksec", "0\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("候補がありません")), std::string::npos) << r.err;
}

}  // namespace
