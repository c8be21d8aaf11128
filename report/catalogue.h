#pragma once

#include <span>
#include <string_view>

// One file of the catalogue: its name and its whole text (line 1 is the name), every line
// ended by "\n", in Shift-JIS.
struct TemplateEntry {
  std::string_view name;
  std::string_view text;
};

// Every catalogue file in writing order.
std::span<const TemplateEntry> catalogue_entries();

// The page lines of a template, as a "$R" block counts them: a text template's line count or a
// table template's row count, both on its second line.
int template_page_lines(std::string_view text);

// Creates the entry's file in the current directory, replacing any file of that name.
void write_template(const TemplateEntry& entry);

// Writes the page-format template catalogue into the current directory.
void write_all_templates();
