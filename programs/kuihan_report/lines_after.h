// A lookup in the lines of a page, for the tests of the pile report.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// The `count` lines after the (which+1)-th that equals `line`, fewer at the end; none when there
// is no such line.
inline std::vector<std::string> after(const std::vector<std::string>& lines,
                                      const std::string& line, std::size_t count, int which = 0) {
  auto it = lines.begin();
  for (int k = 0; k <= which; ++k) it = std::find(it + (k > 0), lines.end(), line);
  if (it == lines.end()) return {};
  const auto left = static_cast<std::size_t>(lines.end() - it - 1);
  return std::vector<std::string>(it + 1,
                                  it + 1 + static_cast<std::ptrdiff_t>(std::min(count, left)));
}
