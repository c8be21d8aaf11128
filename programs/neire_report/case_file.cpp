/*
 * Builds a page-data file's name from case and kind, case_index 1 with moment giving WBRM2004.PDT,
 * and starts it.
 */
#include "case_file.h"

#include "report/page_data.h"

void open_case_file(TextWriter& out, CaseFile kind, int case_index, const char* title,
                    const RunInfo& run_info) {
  out.create_or_fatal(format("WBRM%d%03d.PDT", case_index + 1, static_cast<int>(kind)));
  title_line(out, std::string(case_index == 0 ? "[常  時]" : "[地震時]") + title);
  run_line(out, run_info);
}
