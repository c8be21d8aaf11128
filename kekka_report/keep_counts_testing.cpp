/*
 * Checks finished page lines: for each $R count it adds up the heights of the templates placed
 * after it and expects the sum to equal the count.
 */
#include "keep_counts_testing.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "catalogue.h"

void expect_keep_counts_cover_their_tables(const std::vector<std::string>& lines) {
  auto height = [](const std::string& name) {
    for (const TemplateEntry& e : catalogue_entries()) {
      if (e.name != name) continue;
      const std::string text(e.text);
      // The height is the leading integer of the template's second line.
      const std::size_t start = text.find('\n') + 1;
      return std::atoi(text.c_str() + start);  // N of a text template, R of a table
    }
    ADD_FAILURE() << name << " is not in the catalogue";
    return 0;
  };
  int blocks = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("$R  ", 0) != 0) continue;
    ++blocks;
    const int n = std::atoi(lines[i].c_str() + 4);
    int placed = 0;
    bool table = false;
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      if (lines[j].rfind("$0  ", 0) != 0) continue;
      const std::string name = lines[j].substr(4);
      placed += height(name);
      // A blank before the first table row is counted but does not close the block.
      if (name == "BLANK00.PFM" && table) break;
      if (name != "BLANK00.PFM" && name != "KEKKA.PFM") table = true;
    }
    EXPECT_EQ(placed, n) << "line " << i + 1;
  }
  // Without this, lines that hold no $R would pass unchecked.
  EXPECT_GT(blocks, 0);
}
