// The listing programs write all their pages into PFMTEMP.TMP and then cut it into one text
// template per page, since a page's line count is known only once it is written.
#pragma once

#include <string>
#include <vector>

// How a page takes its section number: from characters 3 and 4 of its marker ("@-07" is 7), or
// not at all (every marker is just a page start).
enum class MarkerSections { parsed, none };

// One page cut from PFMTEMP.TMP: its section number (0 when none) and its line count.
struct ListPage {
  int section = 0;
  int lines = 0;
  bool operator==(const ListPage&) const = default;
};

// Passes 2 and 3 on the closed PFMTEMP.TMP: PFMCNT.TMP gets each page's line count, and page k
// becomes <stem><k>.PFM (its own name, the count, the lines). Lines before the first marker belong
// to no page and are dropped. Returns one entry per page. Both temporary files stay on disk.
std::vector<ListPage> split_pages(const std::string& stem, MarkerSections sections);
