/*
 * Builds the text of a HIKAE.CAL from values held in memory. A test takes the starting set, alters
 * items, rows, lists or soil, and text() then writes them in ascending item order. List and soil
 * counts come from the vectors, but those of items 29 and 33 are tokens in the item map.
 */
#include "test_hikae_cal.h"

#include "common/textfile.h"

TestHikaeCal relieving_platform_hikae_cal() {
  TestHikaeCal cal;
  const std::map<int, std::string> items = {
      {1, "1"},     {2, "0"},     {3, "0"},     {4, "2"},     {5, "1"},     {6, "1"},
      {7, "1"},     {8, "3.00"},  {9, "0.0"},   {10, "0.0"},  {11, "0.67"}, {12, "-7.50"},
      {13, "0.0"},  {14, "0.15"}, {15, "1"},    {16, "0.00"}, {17, "0"},    {18, "56.9"},
      {19, "30.0"}, {20, "37.8"}, {21, "25.0"}, {22, "1.50"}, {23, "2.0"},  {24, "0.0"},
      {25, "1"},    {26, "1"},    {27, "50"},   {28, "0.03"}, {29, "-1"},   {31, "50"},
      {32, "0.03"}, {33, "-1"},   {35, "0.50"}, {36, "1"},    {37, "0"},    {50, "10.0"},
      {55, "0.0"},
  };
  cal.items = items;
  // try_emplace skips keys already in the table, so items 50 and 55 keep "10.0" and "0.0".
  for (int n = 38; n <= 62; ++n) cal.items.try_emplace(n, "0");
  cal.soil = {TestSoilLayer{.top = 3.0}, TestSoilLayer{.top = -4.0}, TestSoilLayer{.top = -12.0}};
  return cal;
}

namespace {

void add_item(std::string& out, int number, const std::string& value) {
  out += "$ item " + std::to_string(number) + "\n" + value + " label\n";
}

void add_rows(std::string& out, const TestHikaeCal& cal, int count_item,
              const std::vector<int>& rows) {
  add_item(out, count_item, cal.items.at(count_item));
  // With a count of zero or less, such as the starting "-1", rows in the vector stay unwritten
  // until the token is made positive too.
  if (std::atoi(cal.items.at(count_item).c_str()) <= 0) return;
  for (int r : rows) add_item(out, count_item + 1, std::to_string(r));
}

void add_list(std::string& out, int number, const std::vector<std::string>& entries,
              int lines_per_entry) {
  // Counts entries, not strings: six strings in list_67, at three lines each, give 2.
  add_item(out, number, std::to_string(entries.size() / static_cast<std::size_t>(lines_per_entry)));
  for (const std::string& e : entries) out += e + "\n";
}

}  // namespace

std::string TestHikaeCal::text() const {
  std::string out = "$ HIKAE.CAL for a test\n";
  for (int n = 1; n <= 28; ++n) add_item(out, n, items.at(n));
  add_rows(out, *this, 29, tie_rows);
  add_item(out, 31, items.at(31));
  add_item(out, 32, items.at(32));
  add_rows(out, *this, 33, wale_rows);
  for (int n = 35; n <= 62; ++n) add_item(out, n, items.at(n));
  add_list(out, 63, list_63, 1);
  add_list(out, 65, list_65, 1);
  add_list(out, 67, list_67, 3);
  add_list(out, 71, list_71, 6);
  add_item(out, 78, std::to_string(soil.size()));
  for (const TestSoilLayer& l : soil) out += format("%g\n", l.top) + l.values;
  out += format("%g\n", soil_bottom);
  out += "10.0\n0.0\n";
  return out;
}
