// A small complete CAL_FILE.DAT for tests, written with one annotation per record ("  // Rn ..."),
// and the helpers that vary it and write it into a job directory.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cal_file.h"
#include "common/textfile.h"
#include "tests/page_fields.h"

// Two cases, two pipe piles, two layers per side, five points (id 7 standing fourth), three
// blocks and two check points, tie-rod rows 3 and 5, all rows of タイブル, wale row 2.
extern const char kCalFileFixture[];

// The fixture with every value that the design-conditions listing and the check list print apart
// from every other (two levels, the two cases, neighbouring rates and factors).
std::string distinct_cal_fixture();

// The file's text: every annotation and the blanks before it removed.
std::string strip_annotations(const std::string& annotated);
// `annotated` with the `occurrence`-th line tagged `tag` (its annotation begins "// <tag> ")
// replaced by `content` (which may hold several lines, or none when empty).
std::string with_record(const std::string& annotated, const std::string& tag,
                        const std::string& content, int occurrence = 0);
// `annotated` with the lines from the first one tagged `first_tag` to the last one tagged
// `last_tag` replaced by `content`.
std::string with_records(const std::string& annotated, const std::string& first_tag,
                         const std::string& last_tag, const std::string& content);
// `count` lines, line i (from 0) made by `line(i)`.
std::string lines(int count, const std::function<std::string(int)>& line);
// Copies the example job's fixed tables (sheet-pile sections, member tables) into the current
// directory: the fixture's chosen sections and rows are in them.
void copy_fixed_tables();
// Writes the stripped text as CAL_FILE.DAT (CR LF) into the current directory.
void write_cal_file(const std::string& annotated = kCalFileFixture);

// The lines that `write` puts into a file for the fixture varied by `annotated`, read in a fresh
// temporary job directory.
std::vector<std::string> written_lines(
    const std::string& annotated, const std::function<void(TextWriter&, const CalFile&)>& write);

// Whether `lines` hold `line` whole, or a line holding `text`.
bool has(const std::vector<std::string>& lines, const std::string& line);
bool has_text(const std::vector<std::string>& lines, const std::string& text);
// The line after `line`, or "" when `line` is not there or is the last.
std::string after(const std::vector<std::string>& lines, const std::string& line);

// One page of a table of pages: its writer, the fixture varied as the page needs, and the texts
// it should show after their labels.
struct FixturePage {
  const char* name;
  std::function<void(TextWriter&, const CalFile&)> write;
  std::string annotated;
  std::vector<TextCase> texts;
};
// Each page written for its fixture in a fresh job directory, and its texts checked.
void expect_page_texts(const std::vector<FixturePage>& pages);
