// The catalogue's entries keep the template and overlay formats; given entries are exact.
#include "catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

// Text after the last line feed is dropped, so check_entry tests for a closing line feed before it
// calls this. "a\n\n" gives two lines, "a" and "".
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.emplace_back(text.substr(start, end - start));
  return lines;
}

// Items separated by commas; a comma between two double quotes belongs to its cell.
std::vector<std::string> split_items(const std::string& line) {
  // Starting with one empty item makes an empty line count as one item and "a," as two.
  std::vector<std::string> items(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Both neighbours must be quotes: σc","t is one item, and its quotes stay in it.
    const bool quoted = i > 0 && line[i - 1] == '"' && i + 1 < line.size() && line[i + 1] == '"';
    if (line[i] == ',' && !quoted)
      items.emplace_back();
    else
      items.back().push_back(line[i]);
  }
  return items;
}

// One to four digits, without sign or blank. The callers rely on this limit: a string that passes
// can go to std::stoul or std::stoi without an exception.
bool is_number(const std::string& s) {
  if (s.empty() || s.size() > 4) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// "$" begins a value field $NN^* or the markup $S, $U, $Z, nothing else. A "$" byte is never
// the second byte of a Shift-JIS character, so a byte scan is safe.
bool dollars_ok(const std::string& line) {
  for (std::size_t i = line.find('$'); i != std::string::npos; i = line.find('$', i + 1)) {
    // At the end of the line `next` is a zero byte, which fits neither form, so a trailing "$" is
    // refused.
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    // Just the two digits are required; what follows them is not looked at. "$00" passes, "$1x"
    // does not.
    const bool field = i + 2 < line.size() && std::isdigit(static_cast<unsigned char>(next)) &&
                       std::isdigit(static_cast<unsigned char>(line[i + 2]));
    if (!field && next != 'S' && next != 'U' && next != 'Z') return false;
  }
  return true;
}

bool alignment_ok(const std::string& item) {
  return item == "1" || item == "2" || item == "3" || item == "@";
}

// Either "@" for a merged cell or exactly four digits from 0 to 2.
bool border_ok(const std::string& item) {
  if (item == "@") return true;
  if (item.size() != 4) return false;
  for (char c : item)
    if (c < '0' || c > '2') return false;
  return true;
}

// Returns the first broken rule as text, or "" when the table holds. The caller must pass at least
// three lines, because the header and the column widths are read without a size check.
std::string check_table(const std::vector<std::string>& lines) {
  const std::vector<std::string> header = split_items(lines[1]);
  if (header.size() != 4 || header[3] != "0") return "table header";
  for (const std::string& h : header)
    if (!is_number(h)) return "table header";
  const std::size_t rows = std::stoul(header[0]), columns = std::stoul(header[1]);
  if (rows == 0 || columns == 0) return "table header";
  // The name, the header and the widths make 3 lines, and each row adds 3 more. One row gives 6
  // lines, or 7 with the optional closing border line.
  const std::size_t body = 3 + 3 * rows;
  if (lines.size() != body && lines.size() != body + 1) return "row groups";
  for (std::size_t i = 2; i < lines.size(); ++i) {
    // This count has to come before the row loop, which indexes the items of each line up to
    // `columns` without testing their number.
    if (split_items(lines[i]).size() != columns) return "items on line " + std::to_string(i + 1);
    if (!dollars_ok(lines[i])) return "dollar on line " + std::to_string(i + 1);
  }
  for (const std::string& w : split_items(lines[2]))
    if (!is_number(w)) return "column widths";
  for (std::size_t r = 0; r < rows; ++r) {
    // Row r takes three lines in a row: alignments, cells, borders. Row 0 stands at indexes 3, 4
    // and 5, row 1 at 6, 7 and 8.
    const std::vector<std::string> align = split_items(lines[3 + 3 * r]);
    const std::vector<std::string> cells = split_items(lines[4 + 3 * r]);
    const std::vector<std::string> border = split_items(lines[5 + 3 * r]);
    if (cells[0] == "@") return "row begins merged";
    for (std::size_t c = 0; c < columns; ++c) {
      if (!alignment_ok(align[c]) || !border_ok(border[c]))
        return "codes of row " + std::to_string(r + 1);
      // A merged cell carries "@" in all three lines or in none: alignment "@" and border "@"
      // around the cell "x" are refused.
      if ((align[c] == "@") != (cells[c] == "@") || (border[c] == "@") != (cells[c] == "@"))
        return "merged cells of row " + std::to_string(r + 1);
    }
  }
  // The closing line belongs to no row of cells, so "@" is not allowed in it although border_ok
  // would take it.
  if (lines.size() == body + 1)
    for (const std::string& b : split_items(lines[body]))
      if (b == "@" || !border_ok(b)) return "closing border line";
  return "";
}

// "L x1 y1 x2 y2 0 3" and "P x1 y1 xc yc x3 y3 3", each coordinate in four columns.
bool command_ok(const std::string& line, int height) {
  const char kind = line.empty() ? '\0' : line[0];
  const std::size_t coordinates = kind == 'L' ? 4 : kind == 'P' ? 6 : 0;
  const std::string tail = kind == 'L' ? " 0 3" : " 3";
  // The length is fixed by the kind: 1 + 20 + 4 = 25 bytes for "L", 1 + 30 + 2 = 33 for "P".
  // Testing it first keeps the substr calls below inside the line.
  if (coordinates == 0 || line.size() != 1 + 5 * coordinates + tail.size()) return false;
  if (line.compare(1 + 5 * coordinates, std::string::npos, tail) != 0) return false;
  for (std::size_t k = 0; k < coordinates; ++k) {
    const std::string field = line.substr(1 + 5 * k, 5);
    // Each field is a blank and a number set to the right in four columns. As the last column is
    // not blank, the search for the first digit below finds a position.
    if (field[0] != ' ' || field[4] == ' ') return false;
    const std::size_t digits = field.find_first_not_of(' ');
    if (!is_number(field.substr(digits))) return false;
    // Odd positions are the y values, limited to 100 per unit of height: with height 2, 200 passes
    // and 201 does not. The x values have no limit but their four digits.
    if (k % 2 == 1 && std::stoi(field) > 100 * height) return false;
  }
  return true;
}

std::string check_overlay(const std::vector<std::string>& lines) {
  const std::string& size = lines[1];
  // "45 2" is the shortest form: the fixed first number, one blank, then a height that is_number
  // accepts.
  if (size.size() < 4 || (size.compare(0, 3, "45 ") != 0 && size.compare(0, 3, "46 ") != 0) ||
      !is_number(size.substr(3)))
    return "overlay size line";
  const int height = std::stoi(size.substr(3));
  for (std::size_t i = 2; i < lines.size(); ++i)
    if (!command_ok(lines[i], height)) return "command on line " + std::to_string(i + 1);
  return "";
}

// What is wrong with an entry ("" when nothing is).
std::string check_entry(const TemplateEntry& entry) {
  // The checks build on each other: the line end comes first because split_lines drops an
  // unfinished last line, and the line count comes before lines[1] is read.
  if (entry.text.empty() || entry.text.back() != '\n') return "last line end";
  const std::vector<std::string> lines = split_lines(entry.text);
  if (lines.size() < 2 || lines[0] != entry.name) return "line 1 is not the own name";
  if (entry.name.ends_with(".PZK")) return check_overlay(lines);
  if (!entry.name.ends_with(".PFM")) return "extension";
  if (lines[1].find(',') != std::string::npos)
    return lines.size() < 3 ? "table" : check_table(lines);
  // The name and the count line are not counted themselves, hence the 2: a count of 1 needs three
  // lines.
  if (!is_number(lines[1]) || std::stoul(lines[1]) + 2 != lines.size()) return "line count";
  for (const std::string& line : lines)
    if (!dollars_ok(line)) return "dollar";
  return "";
}

TEST(Catalogue, EveryEntryKeepsItsFormat) {
  std::set<std::string_view> names;
  for (const TemplateEntry& entry : catalogue_entries()) {
    EXPECT_EQ(check_entry(entry), "") << entry.name;
    // insert reports false in `second` when the name was already in the set.
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
  }
}

TEST(Catalogue, OverlayFollowsItsTemplate) {
  const auto entries = catalogue_entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].name.ends_with(".PZK")) continue;
    const std::string_view stem = entries[i].name.substr(0, entries[i].name.size() - 4);
    // Stops the test before entries[i - 1] would wrap around when an overlay is the first entry.
    ASSERT_GT(i, 0u);
    EXPECT_EQ(entries[i - 1].name, std::string(stem) + ".PFM");
  }
}

// The checker itself rejects what breaks the format.
TEST(Catalogue, CheckerRejectsBrokenEntries) {
  const struct {
    const char* name;
    const char* text;
  } broken[] = {
      {"A.PFM", "B.PFM\n1\n\n"},                                // foreign name
      {"A.PFM", "A.PFM\n2\n\n"},                                // one line short
      {"A.PFM", "A.PFM\n1\n$1x\n"},                             // stray dollar
      {"A.PFM", "A.PFM\n1,2,1,0\n4,4\n1,1\n$00 ,\n1111\n"},     // border line one item short
      {"A.PFM", "A.PFM\n1,2,1,0\n4,4\n1,@\n$00 ,x\n1111,@\n"},  // merged only in two lines
      {"A.PFM", "A.PFM\n1,2,1,0\n4,4\n1,1\n,\n1111,1111\n1111,1111\n1111,1111\n"},  // two closings
      {"A.PZK", "A.PZK\n45 2\nL  100  201  300  400 0 3\n"},  // beyond the height
      {"A.PZK", "A.PZK\n45 9\nL 100  200  300  400 0 3\n"},   // out of column
  };
  for (const auto& b : broken) EXPECT_NE(check_entry({b.name, b.text}), "") << b.text;
  // The accepted entry has a quoted comma in its first cell, so the row still counts two items,
  // and its 6 lines leave out the closing border line.
  EXPECT_EQ(check_entry({"A.PFM", "A.PFM\n1,2,1,0\n4,4\n1,1\nσc\",\"t,$01*\n1111,1111\n"}), "");
}

TEST(Catalogue, BlankTemplateIsOneEmptyLine) {
  // An assertion, not an expectation: the lines below index the first entry.
  ASSERT_FALSE(catalogue_entries().empty());
  EXPECT_EQ(catalogue_entries()[0].name, "BLANK00.PFM");
  EXPECT_EQ(catalogue_entries()[0].text, "BLANK00.PFM\n1\n\n");
}

}  // namespace
