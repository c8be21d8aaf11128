/*
 * Two test helpers, each working in a temporary job directory of its own: one compares freshly
 * written templates with the delivered files byte for byte, the other composes page data as one
 * string for check_page_data to read back.
 */
#include "template_set_testing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "page_data_check.h"
#include "tests/job_dir.h"

void expect_delivered(std::span<const TemplateEntry> set) {
  // Resolved before the TempJobDir exists, so that a relative path still counts from the caller's
  // working directory.
  const std::string delivered = std::filesystem::absolute(suite_template_dir());
  TempJobDir dir;
  for (const TemplateEntry& entry : set) {
    write_template(entry);
    const std::string name(entry.name);
    EXPECT_EQ(read_bytes(delivered + "/" + name), read_bytes(name)) << name;
  }
}

void expect_fields_held(const std::vector<FilledTemplate>& placed) {
  TempJobDir dir;
  std::string pdt = "TEST\n  26  12  17   4  30   0        TEST\n";
  for (const FilledTemplate& t : placed) {
    std::string placement = "$0  " + t.name;
    // The figure starts at offset 20: "$0  CW_SYM10.PFM" has 16 characters and gets 4 blanks. The
    // name may have 16 characters at most, or the unsigned difference wraps.
    if (!t.figure.empty()) placement += std::string(20 - placement.size(), ' ') + t.figure;
    pdt += placement + "\n";
    for (int field : t.fields) {
      char line[16];
      std::snprintf(line, sizeof line, "%02d  1\n", field);
      pdt += line;
    }
  }
  write_job_file("TEST.PDT", pdt);
  const PageDataCounts counts = check_page_data(TemplateSource::job_and_suite);
  EXPECT_EQ(counts.placements, static_cast<int>(placed.size()));
}
