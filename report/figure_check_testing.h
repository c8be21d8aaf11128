// Test helper: figure_check on a hand-made figure.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "figure_check.h"
#include "tests/job_dir.h"

// A hand-made figure of 65 page lines holding `body`, checked alone in a fresh job directory with
// its anchors (a text that `anchors` does not name labels nothing); expects `failures` findings,
// each naming the figure.
inline FigureCounts checked(const std::string& body, int failures,
                            const std::string& anchors = "") {
  TempJobDir dir;
  write_job_file("HAND.PZK", "HAND.PZK  図\n46 65\n" + body);
  std::string recorded = anchors;
  int k = 0;
  for (const std::string& line : lines_of(body)) {
    const std::string text = "text " + std::to_string(k) + " ";
    if (!line.starts_with("K ")) continue;
    if (anchors.find(text) == std::string::npos) recorded += text + "none 0\n";
    ++k;
  }
  std::filesystem::create_directories(dir.anchors());
  write_bytes(dir.anchors() + "/HAND.PZK", recorded);
  testing::TestPartResultArray found;
  FigureCounts counts;
  {
    const testing::ScopedFakeTestPartResultReporter intercept(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &found);
    counts = check_figures();
  }
  std::string messages;
  for (int i = 0; i < found.size(); ++i) {
    const std::string message = found.GetTestPartResult(i).message();
    EXPECT_NE(message.find("HAND.PZK"), std::string::npos) << message;
    messages += message + "\n";
  }
  EXPECT_EQ(found.size(), failures) << messages;
  return counts;
}
