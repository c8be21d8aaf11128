/*
 * Cuts a text file with '@' marker lines into numbered page files, in two passes over the same
 * text. The first pass counts the lines under each marker and puts the counts into a second file,
 * which it closes before the next pass opens it. The second pass reads both files in step, because
 * a page's count has to stand above its lines. Both passes must therefore agree on what a marker
 * is.
 */
#include "page_split.h"

#include <cstdlib>

#include "common/frame.h"
#include "common/negative_zero.h"
#include "common/readers.h"
#include "common/textfile.h"

namespace {

constexpr std::size_t kLineBuf = 256;
const char kTemp[] = "PFMTEMP.TMP";
const char kCounts[] = "PFMCNT.TMP";

bool is_marker(const std::string& line) {
  return !line.empty() && line[0] == '@';
}

// The next line without its line end; the file must hold it.
std::string next_line(TextReader& in) {
  std::string line;
  if (!in.read_line(line, kLineBuf)) {
    fatal("(ERROR)-" + in.name() + " が途中で終わっています.");
  }
  strip_newline(line, kLineBuf);
  return line;
}

std::vector<ListPage> count_pages(MarkerSections sections) {
  TextReader temp;
  temp.open_or_fatal(kTemp, std::string("(ERROR)-") + kTemp + " が開けません.", WrittenBy::suite);
  TextWriter counts;
  counts.create_or_fatal(kCounts);
  std::vector<ListPage> pages;
  for (std::string line; temp.read_line(line, kLineBuf);) {
    strip_newline(line, kLineBuf);
    if (!is_marker(line)) {
      if (!pages.empty()) ++pages.back().lines;
      continue;
    }
    // A marker ends the page before it, so that page's count is final only here; the last page
    // gets its count after the loop. Two markers in a row give a count of 0.
    if (!pages.empty()) counts.printf("%d\n", pages.back().lines);
    pages.push_back(
        {sections == MarkerSections::parsed ? std::atoi(line.substr(2, 2).c_str()) : 0, 0});
  }
  if (!pages.empty()) counts.printf("%d\n", pages.back().lines);
  counts.close();
  return pages;
}

void write_pages(const std::string& stem, std::size_t pages) {
  TextReader counts, temp;
  counts.open_or_fatal(kCounts, std::string("(ERROR)-") + kCounts + " が開けません.",
                       WrittenBy::suite);
  temp.open_or_fatal(kTemp, std::string("(ERROR)-") + kTemp + " が開けません.", WrittenBy::suite);
  for (std::size_t k = 0; k < pages; ++k) {
    const int count = read_int_item(counts, "行数");
    const std::string name = stem + std::to_string(k) + ".PFM";
    TextWriter page;
    page.create_or_fatal(name);
    page.printf("%s\n%d\n", name.c_str(), count);
    // Reads up to and including the page's marker. Only page 0 can have lines to skip, since the
    // loop below takes exactly the counted lines of each page.
    while (!is_marker(next_line(temp))) {
    }
    // The pages' values are printed into their text: a zero computed as -0 shows as a zero.
    for (int i = 0; i < count; ++i) {
      page.printf("%s\n", without_negative_zero(next_line(temp)).c_str());
    }
    page.close();
  }
}

}  // namespace

std::vector<ListPage> split_pages(const std::string& stem, MarkerSections sections) {
  const std::vector<ListPage> pages = count_pages(sections);
  write_pages(stem, pages.size());
  return pages;
}
