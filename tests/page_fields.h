// Checks the values a page group prints against tables of what its fields and labelled lines
// carry.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/page_lines.h"

// Field `nn` of the (nth+1)-th placement of `placement` (a placement line or a bare template
// name) shows `value` (blanks around it aside).
struct FieldCase {
  std::string placement;
  std::size_t nth;
  int nn;
  std::string value;
};

inline void expect_fields(const std::vector<std::string>& lines,
                          const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    EXPECT_EQ(field_value(lines, c.placement, c.nth, c.nn), c.value)
        << c.placement << " #" << c.nth << " field " << c.nn;
  }
}

// The text after `label` on the (nth+1)-th line holding it, blanks around it removed; with an
// empty label the (nth+1)-th line whole. "(no LABEL)" when there is no such line.
inline std::string text_after(const std::vector<std::string>& lines, const std::string& label,
                              std::size_t nth = 0) {
  std::size_t seen = 0;
  for (const std::string& l : lines) {
    const std::size_t at = l.find(label);
    if (at == std::string::npos || seen++ != nth) continue;
    const std::string v = l.substr(at + label.size());
    const std::size_t first = v.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return v.substr(first, v.find_last_not_of(' ') - first + 1);
  }
  return "(no " + label + ")";
}

// One expected text: the label, which line holding it, the text after it.
struct TextCase {
  std::string label;
  std::size_t nth;
  std::string value;
};

inline void expect_texts(const std::vector<std::string>& lines,
                         const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(text_after(lines, c.label, c.nth), c.value) << c.label << " #" << c.nth;
  }
}
