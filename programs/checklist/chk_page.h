// The conventions every check-list page follows.
#pragma once

#include <string>

#include "common/textfile.h"

// The page marker, the title in 【】 and the empty line after it.
void page_head(TextWriter& out, const std::string& marker, const char* title);
// A choice item: the label, then the name of the chosen code ending the line. With no name
// (a code the page lists no name for) the next line continues this one.
void choice(TextWriter& out, const char* label, const char* name);
// The name of `code` among `names` (codes first .. first + count - 1), or `other` for any other.
template <std::size_t N>
const char* name_of(int code, int first, const char* const (&names)[N], const char* other) {
  return code >= first && code < first + static_cast<int>(N) ? names[code - first] : other;
}
