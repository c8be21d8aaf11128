// The rows of a face's layer table as the report prints them.
#pragma once

#include <vector>

#include "formats/gogan_sik.h"

// One printed row: a layer, or the two halves of a layer split at the level where the earth
// pressure turns positive, merged into one.
struct PrintedRow {
  DoatsuRow row;    // top values from the first half, the rest from the second
  double gh = 0.0;  // γh of the whole row
  int source = 0;   // index of the (second) row it comes from
  bool merged = false;
  double first_top = 0.0;  // for the note on a merged pair: the first half's top level
};

// Every row as it stands (the passive side).
std::vector<PrintedRow> plain_rows(const Doatsu& face);
// Split pairs merged (the active side and the faces).
std::vector<PrintedRow> merged_rows(const Doatsu& face);
