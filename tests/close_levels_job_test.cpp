// The example's stability job with R.W.L. at +0.62 in place of +0.67: on the whole platform's
// summary figures (structure scale 2200/6 units a metre) the level +0.620 comes to lie 0.12 m,
// 44 units, above the platform bottom +0.500, under a text height (60), and the seismic balance
// level at -0.388. Every row of those figures still stands on its own stub, each value beside its
// own level.
#include <gtest/gtest.h>

#include <filesystem>

#include "example_run.h"
#include "job_dir.h"
#include "one_case_example.h"
#include "report/figure_check.h"

namespace {

namespace fs = std::filesystem;

TEST(CloseLevelsJob, EveryRowStandsOnItsOwnStub) {
  TempJobDir dir;
  copy_example_run();
  // Only the figures this job draws anew are checked, against the anchors of this run.
  for (const auto& e : fs::directory_iterator(".")) {
    if (e.path().extension() == ".PZK") fs::remove(e.path());
  }
  keep_only_inputs({"GOGAN.CAL"});  // R.W.L. changed for the platform's figures alone
  write_job_file("GOGAN.CAL", replaced(read_job_file("GOGAN.CAL"), "\n10.1 2.00 0.00 0.67\n",
                                       "\n10.1 2.00 0.00 0.62\n"));
  for (const char* program : {"gogan_calc", "gogan_report"}) {
    const RunResult r = run_built(program);
    ASSERT_EQ(r.exit_code, 0) << program << ": " << r.err;
  }
  // The whole platform's level column holds the crowded levels.
  for (const char* file : {"SOKTZ10.PZK", "SOKTZ11.PZK"}) {
    const std::string figure = read_job_file(file);
    for (const char* level : {"\n  +0.620 \n", "\n  +0.500 \n"})
      EXPECT_NE(figure.find(level), std::string::npos) << file << level;
  }
  // No finding: no row of a level column off its stub, and the number of the thin layer's upper
  // triangle (44 units thick, too thin for it) clear past the structure's end with its leader.
  const FigureCounts counts = check_figures();
  EXPECT_EQ(counts.figures, 6);  // the summaries of both check points and cases, the divisions
  EXPECT_GT(counts.underlines, 30);
}

}  // namespace
