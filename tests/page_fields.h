// Test helper that reads the value a page-data file gives one field of one placed template, so
// that a test can hold a table of (template, field, value) for a page group.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/page_lines.h"

// The value of field `field` after the (nth+1)-th placement of `template_name` ("KU_X.PFM"), up to
// the next line starting with '$', blanks around it removed; "(no NN)" when the field is missing
// and "(no TEMPLATE)" when the template is not placed that often.
inline std::string field_value(const std::vector<std::string>& lines,
                               const std::string& template_name, int field, std::size_t nth = 0) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const bool placed =
        l.size() >= 4 + template_name.size() && l[0] == '$' &&
        std::isdigit(static_cast<unsigned char>(l[1])) &&
        l.compare(4, template_name.size(), template_name) == 0 &&
        (l.size() == 4 + template_name.size() || l[4 + template_name.size()] == ' ');
    if (!placed || seen++ != nth) continue;
    const std::string tag = (field < 10 ? "0" : "") + std::to_string(field) + "  ";
    for (std::size_t j = i + 1; j < lines.size() && lines[j][0] != '$'; ++j) {
      if (lines[j].compare(0, tag.size(), tag) != 0) continue;
      const std::string v = lines[j].substr(tag.size());
      const std::size_t first = v.find_first_not_of(' ');
      if (first == std::string::npos) return "";
      return v.substr(first, v.find_last_not_of(' ') - first + 1);
    }
    return "(no " + tag.substr(0, 2) + ")";
  }
  return "(no " + template_name + ")";
}

// One expected field: the (nth+1)-th placement of the template, the field, its value.
struct FieldCase {
  const char* template_name;
  std::size_t nth;
  int field;
  std::string value;
};

// Each field of `cases` against the value it should carry; a failure names template and field.
inline void expect_fields(const std::vector<std::string>& lines,
                          const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    EXPECT_EQ(field_value(lines, c.template_name, c.field, c.nth), c.value)
        << c.template_name << " #" << c.nth << " field " << c.field;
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
