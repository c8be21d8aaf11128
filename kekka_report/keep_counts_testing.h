// The keep-lines counts of the results pages against the catalogue's templates.
#pragma once

#include <string>
#include <vector>

// Every "$R n" keeps exactly the lines of the templates it is followed by, up to the blank
// line that closes the table: heading, blank and table rows, and the closing blank.
void expect_keep_counts_cover_their_tables(const std::vector<std::string>& lines);
