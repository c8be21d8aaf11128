/*
 * Looks a template up by exact name, the catalogue before the report's own list, so the
 * catalogue's entry wins when both hold the name.
 */
#include "template_lines.h"

#include <string>

#include "common/frame.h"
#include "report/catalogue.h"
#include "report/neire_templates.h"

int template_lines(const char* name) {
  for (const auto& entries : {catalogue_entries(), neire_report_templates()}) {
    for (const TemplateEntry& e : entries) {
      if (e.name == name) return template_page_lines(e.text);
    }
  }
  fatal(std::string("(ERROR)-様式(") + name + ")が様式集にありません.");
}
