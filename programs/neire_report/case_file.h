// The page-data files of a design case.
#pragma once

#include "common/run_info.h"
#include "common/textfile.h"

// WBRM1003.PDT and WBRM2003.PDT: the embedment; WBRM1004.PDT and WBRM2004.PDT: the moments.
enum class CaseFile { embedment = 3, moment = 4 };

// Creates the case's file and writes its title ("[常  時]" or "[地震時]" before `title`) and run
// lines; a file that cannot be made ends the run.
void open_case_file(TextWriter& out, CaseFile kind, int case_index, const char* title,
                    const RunInfo& run_info);
