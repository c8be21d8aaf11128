// Checks the numbers a page group prints against a table of the values its fields carry.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "page_lines.h"

// Field `nn` of the (nth+1)-th placement of `placement` shows `value` (blanks around it aside).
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
