// Test helper: the field lines that a page's template placement carries.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// The lines after the (nth+1)-th line equal to `placement`, up to the next line starting with
// '$'; none when there is no such placement.
inline std::vector<std::string> fields_after(const std::vector<std::string>& lines,
                                             const std::string& placement, std::size_t nth = 0) {
  std::vector<std::string> fields;
  auto it = lines.begin();
  for (std::size_t k = 0; k <= nth; ++k) {
    it = std::find(k == 0 ? it : it + 1, lines.end(), placement);
    if (it == lines.end()) return fields;
  }
  for (++it; it != lines.end() && (*it)[0] != '$'; ++it) fields.push_back(*it);
  return fields;
}
