// Conventions of the embedment report's pages: signed terms of a printed formula, the relation
// field, and the levels that the moment diagram marks.
#pragma once

#include <string>
#include <vector>

#include "common/textfile.h"
#include "formats/doatsu_sik.h"

// A value that a printed formula adds: sign field " - " for a negative value, else " + ", and its
// magnitude in the value field as "%<width>.<places>lf".
void added_term(TextWriter& out, int sign_field, int value_field, int width, int places,
                double value);
// A value that a printed formula subtracts: sign field " + " for a negative value, else " - ".
void subtracted_term(TextWriter& out, int sign_field, int value_field, int width, int places,
                     double value);
// " ＜ " when `first` is less than `second`, else " ＞ ".
void relation_field(TextWriter& out, int nn, double first, double second);
// "1/2x%8.3lfx%7.3lf": the resultant of a triangle of intensity p over a thickness h.
std::string half_load(double intensity, double thickness);
// "常  時" for case 0, "地震時" for case 1.
const char* case_name(int case_index);

// The levels the moment diagram marks: the other forces' levels in row order, with the platform
// bottom put in once, in front of the first force below it, or at the end.
std::vector<double> moment_level_list(const OtherForceList& forces, double platform_bottom_level);
