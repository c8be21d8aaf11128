// Test helpers: the page-data lines that page groups write.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

// The lines that `write` appends to a fresh page-data file, in a temporary job directory that
// holds the example's YAITA.FDM (the anchorage pages draw from it).
inline std::vector<std::string> written(const std::function<void(TextWriter&)>& write) {
  TempJobDir dir;
  write_bytes("YAITA.FDM", read_bytes(source_dir() + "/examples/harbour/YAITA.FDM"));
  TextWriter out;
  out.create_or_fatal("T.PDT");
  write(out);
  out.close();
  return lines_of(read_job_file("T.PDT"));
}

// The lines that begin with `head`, in order.
inline std::vector<std::string> starting(const std::vector<std::string>& lines,
                                         const std::string& head) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.starts_with(head)) out.push_back(l);
  return out;
}
