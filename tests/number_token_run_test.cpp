// Whole runs on the example job with one number of one input changed: a number followed by other
// text, or a real where an integer belongs, ends the run naming the file, the line and the item,
// in the programs' own inputs and in the result files the next program reads.
#include <gtest/gtest.h>

#include <vector>

#include "job_dir.h"

namespace {

struct Mutation {
  const char* name;
  const char* program;
  const char* before;  // the program of the job that writes the file first, or ""
  const char* file;
  int line;          // 1-based line of the file, label lines counted
  const char* was;   // the line as the example holds it
  const char* text;  // the line put in its place
  const char* message;
};

const Mutation kMutations[] = {
    // The case switch "1e1" would pass a range check as 10 and be used as 1.
    {"CaseSwitchInExponentForm", "doatsu_calc", "", "DOATSU.CAL", 9, "3", "1e1",
     "(ERROR)-DOATSU.CAL の 9 行目: 項目4(計算ケース) が整数ではありません(\"1e1\")."},
    {"UnitWeightWithTrailingText", "doatsu_calc", "", "DOATSU.CAL", 59, "10.1", "10a1",
     "(ERROR)-DOATSU.CAL の 59 行目: 項目29(水の単位体積重量) が数値ではありません(\"10a1\")."},
    // A decimal comma would be read as 2 and drop every pile load by a fifth.
    {"DecimalComma", "gogan_calc", "", "GOGAN.CAL", 7, "2.50", "2,50",
     "(ERROR)-GOGAN.CAL の 7 行目: 3行目の杭の負担幅 が数値ではありません(\"2,50\")."},
    {"InvalidByteInsideANumber", "kuihan_calc", "", "KUIHAN.CAL", 8, "1.50 3.00",
     "1.50 3.\x80"
     "00",
     "(ERROR)-KUIHAN.CAL の 8 行目: 項目2(上部工外形点) 2 y が数値ではありません(\"3.\x80"
     "00\")."},
    {"RealInAnIntegerField", "sekkei_report", "", "CAL_FILE.DAT", 3, "1,2", "1,2.5",
     "(ERROR)-CAL_FILE.DAT の 3 行目: レコード3 の項目2 が整数ではありません(\"2.5\")."},
    {"RealInAResultFileCount", "doatsu_report", "doatsu_calc", "DOATSU.SIK", 7,
     "8 1 3 5 -1 15.000000 0.000000", "8.0 1 3 5 -1 15.000000 0.000000",
     "(ERROR)-DOATSU.SIK の 7 行目: 土圧データ[常  時][主働側] の先頭行 "
     "が整数ではありません(\"8.0\")."},
};

class ChangedNumber : public ::testing::TestWithParam<Mutation> {};

TEST_P(ChangedNumber, IsRefusedNamingFileLineAndItem) {
  const Mutation& m = GetParam();
  TempJobDir dir;
  copy_example_job();
  if (*m.before) {
    ASSERT_EQ(run_built(m.before).exit_code, 0);
  }
  std::vector<std::string> lines = lines_of(read_job_file(m.file));
  ASSERT_LT(m.line - 1, static_cast<int>(lines.size()));
  ASSERT_EQ(lines[m.line - 1], m.was);
  lines[m.line - 1] = m.text;
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  write_job_file(m.file, text);
  const RunResult r = run_built(m.program);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8(m.message)), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Example, ChangedNumber, ::testing::ValuesIn(kMutations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
