// One design per job: a value that several inputs state, changed in one of them alone, stops the
// job before anything is written, naming both files with line and value; a value written to a
// coarser precision that rounds the same is no disagreement.
#include "formats/one_design.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "job_dir.h"
#include "one_case_example.h"
#include "run_job.h"

namespace {

// The runner's check of the inputs, run in the current directory.
RunResult check_inputs() {
  return run_command(bin_dir() + "/../tools/check_inputs", {});
}

void change(const char* file, const std::string& from, const std::string& to) {
  write_job_file(file, replaced(read_job_file(file), from, to));
}

// Every input of the example states each of its shared values as another input does, and the
// readers reach the end of every file's shared values (a reader off its layout would drop the
// file).
TEST(OneDesign, ExampleStatesEachSharedValueInTwoFilesOrMore) {
  TempJobDir dir;
  copy_example_job();
  const std::vector<StatedValue> values = stated_values();
  std::map<std::string, std::set<std::string>> files_of;
  std::map<std::string, int> per_file;
  for (const StatedValue& v : values) {
    files_of[v.quantity].insert(v.file);
    ++per_file[v.file];
  }
  for (const auto& [quantity, files] : files_of) {
    EXPECT_GE(files.size(), 2u) << utf8(quantity);
  }
  for (const char* file :
       {"DOATSU.CAL", "HIKAE.CAL", "GOGAN.CAL", "KUIHAN.CAL", "NEIRE.SIK", "CAL_FILE.DAT"}) {
    EXPECT_GT(per_file[file], 0) << file;
  }
  // The last values each reader reaches: DOATSU.CAL item 57, KUIHAN.CAL item 14, CAL_FILE.DAT's
  // third pile.
  EXPECT_EQ(files_of.count("地震時粘性土自然崩壊角"), 1u);
  EXPECT_EQ(files_of["杭重量の断面(引抜き)"].size(), 2u);
  EXPECT_EQ(files_of["杭3 の引抜きの pw"].size(), 2u);
  EXPECT_TRUE(disagreements(values).empty());
  EXPECT_EQ(check_inputs().exit_code, 0);
}

struct OneFileChange {
  const char* name;
  const char* file;
  const char* from;
  const char* to;
  const char* line;  // the check's line
};

const OneFileChange kChanges[] = {
    {"SeaBottomInDoatsuCal", "DOATSU.CAL", "設計海底面 (m)\n-7.50\n", "設計海底面 (m)\n-8.50\n",
     "(ERROR)-設計海底面 が入力ファイルで異なります: DOATSU.CAL 49 行目 項目24 = -8.50, GOGAN.CAL "
     "11 行目 4 番目 = -7.50."},
    {"HighWaterInCalFile", "CAL_FILE.DAT", "\n10.1,2.00,0.00,0.67,0\n", "\n10.1,2.50,0.00,0.67,0\n",
     "(ERROR)-H.W.L. が入力ファイルで異なります: CAL_FILE.DAT 6 行目 R6.2 = 2.50, GOGAN.CAL 9 行目 "
     "2 "
     "番目 = 2.00."},
    {"KhInGoganCal", "GOGAN.CAL", "\n0.0 0.0 0.0 0.15\n", "\n0.0 0.0 0.0 0.20\n",
     "(ERROR)-設計震度 が入力ファイルで異なります: GOGAN.CAL 15 行目 4 番目 = 0.20, DOATSU.CAL 69 "
     "行目 項目34 = 0.15."},
    // DOATSU.CAL spells both cases 3, GOGAN.CAL 2: one case in GOGAN.CAL alone.
    {"CasesInGoganCal", "GOGAN.CAL", "\n2 0 2 1 0 1 0 0\n", "\n1 0 2 1 0 1 0 0\n",
     "(ERROR)-計算ケース が入力ファイルで異なります: GOGAN.CAL 5 行目 1 番目 = 1, DOATSU.CAL 9 "
     "行目 "
     "項目4 = 3."},
    // GOGAN.CAL's 1 is 二建's formula, DOATSU.CAL's 1 γ/(γ-10)·k: the same digit, two rules.
    {"ShindoMethodInGoganCal", "GOGAN.CAL", "\n2 0.00 0 0 0 0 1 45.0 45.0\n",
     "\n1 0.00 0 0 0 0 1 45.0 45.0\n",
     "(ERROR)-見かけの震度の算出方法 が入力ファイルで異なります: GOGAN.CAL 17 行目 1 番目 = 1, "
     "DOATSU.CAL 71 行目 項目35 = 1 (符号の意味はファイルごとに異なります)."},
    // Two files, one value each: the later file's is named first.
    {"PileLengthInKuihanCal", "KUIHAN.CAL", "\n1.25 25.50 1100.0", "\n1.25 26.00 1100.0",
     "(ERROR)-杭3 の杭長 が入力ファイルで異なります: CAL_FILE.DAT 40 行目 R38.2 = 25.50, "
     "KUIHAN.CAL 75 行目 項目13 の 2 番目 = 26.00."},
    {"SlabBottomInNeireSik", "NEIRE.SIK", "\n-7.500 -17.500 0.500 0.000\n",
     "\n-7.500 -17.500 0.600 0.000\n",
     "(ERROR)-棚版底面 が入力ファイルで異なります: NEIRE.SIK ヘッダー 2 行目 3 番目 = 0.600, "
     "DOATSU.CAL 43 行目 項目21 = 0.50."},
};

class OneFileChanged : public testing::TestWithParam<OneFileChange> {};

TEST_P(OneFileChanged, StopsNamingBothFilesAndValues) {
  const OneFileChange& c = GetParam();
  TempJobDir dir;
  copy_example_job();
  change(c.file, c.from, c.to);
  const RunResult r = check_inputs();
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "[" + utf8("入力データの照合") + "] ERROR (x)\n" + utf8(c.line) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Example, OneFileChanged, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<OneFileChange>& info) {
                           return std::string(info.param.name);
                         });

// NEIRE.SIK writes levels to 3 places, DOATSU.CAL, GOGAN.CAL and CAL_FILE.DAT to 2: a level that
// rounds to the others' at 2 places states the same design, one that does not another.
TEST(OneDesign, ComparesAtTheCoarserPrecision) {
  const std::pair<const char*, bool> kLevels[] = {
      {"-7.503", true}, {"-7.495", true}, {"-7.506", false}, {"-7.512", false}};
  for (const auto& [level, agrees] : kLevels) {
    SCOPED_TRACE(level);
    TempJobDir dir;
    copy_example_job();
    change("NEIRE.SIK", "\n-7.500 -17.500", "\n" + std::string(level) + " -17.500");
    // DOATSU.CAL's own value past its precision rounds the same as well.
    change("DOATSU.CAL", "設計海底面 (m)\n-7.50\n", "設計海底面 (m)\n-7.5004\n");
    const RunResult r = check_inputs();
    EXPECT_EQ(r.exit_code, agrees ? 0 : 1) << r.err;
    EXPECT_EQ(r.err.find("NEIRE.SIK") != std::string::npos, !agrees) << r.err;
  }
}

// The job whose design sea bottom DOATSU.CAL alone changes stops before the runner copies anything
// or any program runs: the job holds what it held.
TEST(OneDesign, JobRunnerStopsBeforeAnythingIsWritten) {
  TempJobDir dir;
  copy_example_job();
  change("DOATSU.CAL", "設計海底面 (m)\n-7.50\n", "設計海底面 (m)\n-8.50\n");
  const auto before = job_files();
  const RunResult r = run_job();
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("DOATSU.CAL 49 行目 項目24 = -8.50, GOGAN.CAL 11 行目 4 番目 = -7.50")),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("run_job: job directory '.': its input files state more than one design "
                       "(above); nothing was written.\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("== doatsu_calc"), std::string::npos) << r.err;
  EXPECT_EQ(job_files(), before);
}

// A program started alone meets the same check for the files it reads, before it writes: a
// disagreement of its own input stops it; one between files it does not read does not.
TEST(OneDesign, ProgramStartedAloneStopsBeforeItWrites) {
  struct Alone {
    const char* program;
    const char* file;
    const char* from;
    const char* to;
    const char* named;
  };
  const Alone kAlone[] = {
      {"doatsu_calc", "DOATSU.CAL", "設計海底面 (m)\n-7.50\n", "設計海底面 (m)\n-8.50\n",
       "DOATSU.CAL 49 行目 項目24 = -8.50, GOGAN.CAL 11 行目 4 番目 = -7.50"},
      {"gogan_calc", "GOGAN.CAL", "\n0.0 0.0 0.0 0.15\n", "\n0.0 0.0 0.0 0.20\n",
       "GOGAN.CAL 15 行目 4 番目 = 0.20, DOATSU.CAL 69 行目 項目34 = 0.15"},
      // Another file against the value the program's own file states, with the other files.
      {"doatsu_calc", "GOGAN.CAL", "\n0.0 0.0 0.0 0.15\n", "\n0.0 0.0 0.0 0.20\n",
       "GOGAN.CAL 15 行目 4 番目 = 0.20, DOATSU.CAL 69 行目 項目34 = 0.15"},
  };
  for (const Alone& a : kAlone) {
    SCOPED_TRACE(std::string(a.program) + " " + a.file);
    TempJobDir dir;
    copy_example_job();
    change(a.file, a.from, a.to);
    const auto before = job_files();
    const RunResult r = run_built(a.program);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(utf8(a.named)), std::string::npos) << r.err;
    EXPECT_EQ(job_files(), before);
  }
  // H.W.L. is stated by GOGAN.CAL and CAL_FILE.DAT alone: doatsu_calc reads neither.
  TempJobDir dir;
  copy_example_job();
  change("CAL_FILE.DAT", "\n10.1,2.00,0.00,0.67,0\n", "\n10.1,2.50,0.00,0.67,0\n");
  const RunResult r = run_built("doatsu_calc");
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

}  // namespace
