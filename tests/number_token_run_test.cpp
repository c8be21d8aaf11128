// Whole runs on the example job with one number of one input changed: a number followed by other
// text, or a fraction where an integer belongs, ends the run naming the file, the line and the
// item, in the programs' own inputs and in the result files the next program reads.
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
  int token;         // 0-based value of that line
  const char* text;  // what the value becomes
  const char* message;
};

const Mutation kMutations[] = {
    // The case switch "1.5" would pass a range check and be used as 1.
    {"CaseSwitchAsAFraction", "doatsu_calc", "", "DOATSU.CAL", 9, 0, "1.5",
     "(ERROR)-DOATSU.CAL の 9 行目: 項目4(計算ケース) が整数ではありません(\"1.5\")."},
    {"UnitWeightWithTrailingText", "doatsu_calc", "", "DOATSU.CAL", 59, 0, "10a1",
     "(ERROR)-DOATSU.CAL の 59 行目: 項目29(水の単位体積重量) が数値ではありません(\"10a1\")."},
    // A decimal comma would be read as 2 and drop every pile load by a fifth.
    {"DecimalComma", "gogan_calc", "", "GOGAN.CAL", 7, 0, "2,50",
     "(ERROR)-GOGAN.CAL の 7 行目: 3行目の杭の負担幅 が数値ではありません(\"2,50\")."},
    {"InvalidByteInsideANumber", "kuihan_calc", "", "KUIHAN.CAL", 8, 1,
     "3.\x80"
     "00",
     "(ERROR)-KUIHAN.CAL の 8 行目: 項目2(上部工外形点) 2 y が数値ではありません(\"3.\x80"
     "00\")."},
    {"RealInAnIntegerField", "sekkei_report", "", "CAL_FILE.DAT", 3, 1, "2.5",
     "(ERROR)-CAL_FILE.DAT の 3 行目: レコード3 の項目2 が整数ではありません(\"2.5\")."},
    {"RealInAResultFileCount", "doatsu_report", "doatsu_calc", "DOATSU.SIK", 7, 0, "8.5",
     "(ERROR)-DOATSU.SIK の 7 行目: 土圧データ[常  時][主働側] の先頭行 "
     "が整数ではありません(\"8.5\")."},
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
  // The values of a line: blank-separated, comma-separated in CAL_FILE.DAT.
  const char separator = std::string(m.file) == "CAL_FILE.DAT" ? ',' : ' ';
  std::string& line = lines[m.line - 1];
  std::size_t begin = 0;
  for (int k = 0; k < m.token; ++k) begin = line.find(separator, begin) + 1;
  ASSERT_TRUE(m.token == 0 || begin != 0) << "line " << m.line << " has no value " << m.token;
  line.replace(begin, line.find(separator, begin) - begin, m.text);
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
