/*
 * Cuts the example's inputs down by exact text matches, so a reworded heading fails the calling
 * test.
 */
#include "one_case_example.h"

#include <gtest/gtest.h>

#include "job_dir.h"

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // EXPECT_NE does not stop the function, and replace at npos would throw.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string normal_case_doatsu_cal() {
  return replaced(read_job_file("DOATSU.CAL"), "$  4 計算ケース (3:常時・地震時)\n3\n",
                  "$  4 計算ケース\n1\n");
}

std::string normal_case_neire() {
  std::string text = read_job_file("NEIRE.DAT");
  const auto cut = [&text](const std::string& from, const std::string& to) {
    const std::size_t a = text.find(from);
    const std::size_t b = to.empty() ? text.size() : text.find(to);
    // ASSERT_NE leaves only the lambda: the text stays uncut and the next cut still runs.
    ASSERT_NE(a, std::string::npos) << from;
    ASSERT_NE(b, std::string::npos) << to;
    text.erase(a, b - a);
  };
  // A normal-case block stands between the two seismic ones, hence two cuts.
  cut("$ 地震時 棚底面", "$ 常時 仮想海底面");
  cut("$ 地震時 仮想海底面", "");
  return text;
}
