#include "template_lines.h"

#include <cstdlib>
#include <string>

#include "common/frame.h"
#include "report/catalogue.h"
#include "report/neire_templates.h"

namespace {

int second_line_count(std::string_view text) {
  const std::size_t first_end = text.find('\n');
  return first_end == std::string_view::npos
             ? 0
             : std::atoi(std::string(text.substr(first_end + 1, 8)).c_str());
}

}  // namespace

int template_lines(const char* name) {
  for (const auto& entries : {catalogue_entries(), neire_report_templates()}) {
    for (const TemplateEntry& e : entries) {
      if (e.name == name) return second_line_count(e.text);
    }
  }
  fatal(std::string("(ERROR)-様式(") + name + ")が様式集にありません.");
}
