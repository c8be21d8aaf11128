// The invariants of the template format, checked over the catalogue and every set of templates
// from outside it.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"

// What is wrong with an entry ("" when nothing is): line 1 its own name, the line count of a
// text template, the shape of a table (row groups, items per line, merged cells, at most one
// closing border line), "$" only before a field or markup, overlay commands inside the area.
std::string check_entry(const TemplateEntry& entry);

// Every fault of a set of templates from outside the catalogue, one "NAME: what" each: the
// entry's own faults, a name twice or shared with the catalogue, an overlay that does not follow
// a template whose name begins with the overlay's stem.
std::vector<std::string> check_set(std::span<const TemplateEntry> set);

// The first cell of a table template that its text, with the page data's field values in place of
// their placeholders (blanks for a field not given), does not fit: "row R cell C: text", or ""
// when every cell fits and for a text template. The check of a table's data as printed; a value
// cell (alignment 1) is printed flush right, so the blanks leading its text take no room.
std::string overfull_filled_cell(std::string_view template_text,
                                 const std::map<std::string, std::string>& values);

// The text with each field placeholder "$NN^*" replaced by what `value` gives for the field's
// number NN and its width in columns (the placeholder's length).
std::string with_fields(std::string_view text,
                        const std::function<std::string(const std::string&, std::size_t)>& value);

// The lines of a text, without their "\n".
std::vector<std::string> split_lines(std::string_view text);
// Items separated by commas; a comma between two double quotes belongs to its cell.
std::vector<std::string> split_items(const std::string& line);
