// The lines of a check-list page written for the CAL_FILE.DAT fixture, for the tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "chk_pages.h"
#include "formats/cal_file_fixture.h"
#include "tests/job_dir.h"

using Writer = int (*)(TextWriter&, const CalFile&);

// The page for the fixture varied by `annotated`, written in a job directory that also holds
// `files` (name, text).
inline std::vector<std::string> page(
    Writer writer, const std::string& annotated = kCalFileFixture,
    const std::vector<std::pair<std::string, std::string>>& files = {}) {
  return written_lines(annotated, [&](TextWriter& out, const CalFile& cal) {
    for (const auto& [name, text] : files) write_job_file(name, text);
    writer(out, cal);
  });
}
