#include "catalogue.h"

#include <cstdlib>
#include <string>

#include "common/textfile.h"

// A file that cannot be created or written ends the run: a catalogue left incomplete must not
// pass for a finished one.
void write_template(const TemplateEntry& entry) {
  TextWriter out;
  const std::string name(entry.name);
  out.create_or_fatal(name);
  out.write(std::string(entry.text));
  out.close();
}

void write_all_templates() {
  for (const TemplateEntry& entry : catalogue_entries()) write_template(entry);
}

int template_page_lines(std::string_view text) {
  const std::size_t first_end = text.find('\n');
  return first_end == std::string_view::npos
             ? 0
             : std::atoi(std::string(text.substr(first_end + 1, 8)).c_str());
}
