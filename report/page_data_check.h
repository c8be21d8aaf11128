// The cross-reference of page data and templates: every template and figure that a page-data file
// names exists, every field that it fills exists in the template placed last, every "$R n"
// keeps as many lines as the templates of its block place, a heading below printed lines on its
// page stands inside a "$R" block with what follows it, and every table cell holds its text with
// the values filled in. One checker for the example and every test job.
#pragma once

#include <string>

// Where a named template or figure may be found.
enum class TemplateSource {
  // Only in the job directory: the example after scripts/run_job, which delivers them.
  job_directory,
  // In the job directory, among the outside templates the build writes, or in the catalogue:
  // a test job that runs single programs.
  job_and_suite,
};

struct PageDataCounts {
  int pages = 0;        // page-data files read
  int placements = 0;   // templates placed
  int fields = 0;       // field lines
  int keep_blocks = 0;  // "$R" blocks counted
};

// Checks every *.PDT of the current directory with test expectations that name file, line and
// template; returns what it read, so that a caller can see the check was not empty.
PageDataCounts check_page_data(TemplateSource source);

// The directory into which the build writes the templates from outside the catalogue.
std::string suite_template_dir();
