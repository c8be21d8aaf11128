/*
 * Writes the page head and choice items as printf arguments to the caller's TextWriter.
 */
#include "chk_page.h"

void page_head(TextWriter& out, const std::string& marker, const char* title) {
  out.printf("%s\n%s\n\n", marker.c_str(), title);
}

void choice(TextWriter& out, const char* label, const char* name) {
  out.write(label);
  if (name) out.printf("%s\n", name);
}
