// The invariant checks of the template formats: catalogue entries, and the text templates that
// the listing programs generate, must pass them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"

std::vector<std::string> split_lines(std::string_view text);
// Items separated by commas; a comma between two double quotes belongs to its cell.
std::vector<std::string> split_items(const std::string& line);
// What is wrong with an entry ("" when nothing is).
std::string check_entry(const TemplateEntry& entry);
