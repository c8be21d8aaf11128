// Test helpers that look for lines in the lines of a page or a file (lines_of).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

inline bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Signed, so that it compares with a plain number in an assertion.
inline long count_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

// The `count` lines from the (skip+1)-th that equals `from` on, fewer at the end; a line naming
// `from` when there is none, so that a failed comparison says what was missing.
inline std::vector<std::string> block(const std::vector<std::string>& lines,
                                      const std::string& from, std::size_t count, int skip = 0) {
  auto it = lines.begin();
  for (int i = 0; i <= skip; ++i) {
    it = std::find(i > 0 ? it + 1 : it, lines.end(), from);
    if (it == lines.end()) return {"(" + from + " not found)"};
  }
  const auto left = static_cast<std::size_t>(lines.end() - it);
  return std::vector<std::string>(it, it + static_cast<std::ptrdiff_t>(std::min(count, left)));
}

// Whether `line` (one line, or several joined by "\n") stands as whole lines in the text of a
// file, after its first line.
inline bool has_line_in_text(const std::string& text, const std::string& line) {
  return text.find("\n" + line + "\n") != std::string::npos;
}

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

// Whether `line` places `placement`: the placement line itself ("$0  KU_X.PFM"), or for a bare
// template name ("KU_X.PFM") a placement of it at any level, with or without what follows it.
inline bool places(const std::string& line, const std::string& placement) {
  if (placement.empty() || placement[0] == '$') return line == placement;
  const std::size_t n = placement.size();
  return line.size() >= 4 + n && line[0] == '$' && line[1] >= '0' && line[1] <= '9' &&
         line.compare(2, 2, "  ") == 0 && line.compare(4, n, placement) == 0 &&
         (line.size() == 4 + n || line[4 + n] == ' ');
}

// Field `nn` of the (nth+1)-th placement of `placement` (see `places`), without the blanks around
// it: the value a page shows whatever the width of its column; "(none)" when the placement or
// field is missing.
inline std::string field_value(const std::vector<std::string>& lines, const std::string& placement,
                               std::size_t nth, int nn) {
  char key[8];
  std::snprintf(key, sizeof key, "%02d  ", nn);
  std::size_t seen = 0;
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (!places(*it, placement) || seen++ != nth) continue;
    for (++it; it != lines.end() && (*it)[0] != '$'; ++it) {
      if (it->rfind(key, 0) != 0) continue;
      const std::size_t from = it->find_first_not_of(' ', 4);
      const std::size_t to = it->find_last_not_of(' ');
      return from == std::string::npos ? std::string() : it->substr(from, to - from + 1);
    }
    return "(none)";
  }
  return "(none)";
}
