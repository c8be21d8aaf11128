// What the check chapters of the pile report share: the sign and verdict of a check in the
// spellings the pages pad them to, and the case count of the joint section.
#pragma once

#include <cstddef>
#include <string>

#include "page_data.h"
#include "textfile.h"

// The sign and verdict fields nn and nn + 1 of an upper-bound check, as "≦ "/"OK " or "＞ "/"OUT".
void upper_check_fields(TextWriter& out, int nn, bool pass);

// The joint section's own case count: the pages index it by the header's cases, so a section
// that holds another count ends the run naming KUIHAN.SIK and the section.
void check_joint_case_count(int cases, std::size_t count, const std::string& section);
