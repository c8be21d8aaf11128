// The rows of a level column as a reader takes them: each row's text stands on its own underline,
// or its level's tick runs into it; a text that hangs under the line leading to it stands on the
// next row's stub and reads as that level's value.
#pragma once

#include <string>
#include <vector>

#include "figure_check_texts.h"

// Checks the labels of a figure whose texts label a level (from its anchors `recorded`), with
// test expectations that name file, text and its stub.
void check_level_rows(const std::string& recorded, const std::vector<PrintedText>& texts);
