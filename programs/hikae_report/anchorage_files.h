// Structure type 2: the anchorage file WBRM3030.PDT, the tie-length files of the cases
// (WBRM3040.PDT, WBRM3050.PDT) and the decision file WBRM3060.PDT, from the blocks that the
// outside anchorage calculation appends to HIKAE.SIK.
#pragma once

#include <string>

#include "common/textfile.h"
#include "hikae_state.h"

// Reads every block after the wale block and writes the four files.
void anchorage_files(TextReader& in, const HikaeReport& state);

// Title and run line: eight blanks before the job title for the tie and wale files, the title
// right-aligned in 15 columns for the files of structure type 2.
enum class RunLine { eight_blanks, right_aligned };
void open_page_file(TextWriter& out, const char* name, const std::string& title, RunLine form,
                    const HikaeReport& state);
