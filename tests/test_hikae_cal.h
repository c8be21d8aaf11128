// A HIKAE.CAL for tests: the example job's input, whose items can be changed one by one.
#pragma once

#include <map>
#include <string>
#include <vector>

struct TestSoilLayer {
  double top = 0.0;
  std::string values = "18.0\n10.0\n20.0\n0\n30.0\n0.0\n0.0\n15.0\n";  // items 80-87
};

struct TestHikaeCal {
  std::map<int, std::string> items;  // item number (1-29, 31-33, 35-62) -> its token
  std::vector<int> tie_rows;         // 1-based, written when item 29 is positive
  std::vector<int> wale_rows;        // likewise for item 33
  // Items 63-77: the entry lines of each of the four lists, written after their counts.
  std::vector<std::string> list_63, list_65, list_67, list_71;
  std::vector<TestSoilLayer> soil;  // items 79-87
  double soil_bottom = -25.0;
  // The file's text, '$' label lines included.
  std::string text() const;
};

// Structure type 1, both cases, free earth support; a tie rod of SS400 and every row of both
// member tables; reference level (item 35) +0.50, item 22 +1.50.
TestHikaeCal relieving_platform_hikae_cal();
