#include "catalogue.h"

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
