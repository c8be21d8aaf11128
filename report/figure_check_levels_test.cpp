#include "figure_check_levels.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "figure_check.h"
#include "tests/job_dir.h"

namespace {

// A hand-made figure of level rows with its anchors, in a fresh job directory.
void write_figure(const TempJobDir& dir, const std::string& body, const std::string& anchors) {
  write_job_file("HAND.PZK", "HAND.PZK  図\n46 65\n" + body);
  std::filesystem::create_directories(dir.anchors());
  write_bytes(dir.anchors() + "/HAND.PZK", anchors);
}

// Two rows of a level column, levels 2000 and 2160 from x 1000, each led to from 1030: "+0.000"
// drawn with its foot at `first_y` and the line `first_line` leading to it; "-0.382" on its
// underline as usual.
void write_rows(const TempJobDir& dir, const std::string& first_at, const std::string& first_line) {
  write_figure(dir,
               "K " + first_at + "   60   60    0 2\n+0.000\nL " + first_line + " 0 2\n" +
                   "K 1090 2145   60   60    0 2\n-0.382\n" +
                   "L 1090 2160 1270 2160 0 2\nL 1030 2160 1090 2160 0 2\n",
               "text 0 level 2 1000 2000 2000 2000\nleader 0 " + first_line +
                   "\ntext 1 level 2 1000 2160 2000 2160\n"
                   "underline 1 1090 2160 1270 2160\nleader 1 1030 2160 1090 2160\n");
}

// A row's text stands on its stub, or its level's tick runs into its middle; a text that hangs
// under its tick stands where the next row's text stands on its own stub, and is found.
TEST(CheckLevelRows, FindsARowHangingUnderItsStub) {
  TempJobDir dir;
  const char* const fine[][2] = {
      {"1090 1985", "1030 2000 1090 2000"},  // on the tick as on an underline
      {"1120 2030", "1030 2000 1090 2000"},  // the level through its middle
  };
  for (const auto& [at, line] : fine) {
    write_rows(dir, at, line);
    EXPECT_EQ(check_figures().texts, 2) << at;
  }
  write_rows(dir, "1090 2075", "1030 2000 1090 2000");
  EXPECT_NONFATAL_FAILURE(check_figures(), "\"+0.000\" hangs under its stub from (1030, 2000)");
}

// The same upright, as the quarter-turned summary figures draw it: the level a vertical line at
// x 2000, the text's foot toward larger x.
TEST(CheckLevelRows, FindsARowHangingUnderItsStubTurnedAQuarter) {
  TempJobDir dir;
  const auto rows = [&](int foot) {
    const std::string text = "K " + std::to_string(foot) + "  370   60   60   90 2\n+0.000\n";
    write_figure(dir, text + "L 2000  430 2000  400 0 2\n",
                 "text 0 level 2 2000 0 2000 1000\nleader 0 2000 430 2000 400\n");
  };
  rows(2000);
  EXPECT_EQ(check_figures().texts, 1);
  rows(2075);
  EXPECT_NONFATAL_FAILURE(check_figures(), "hangs under its stub");
}

}  // namespace
