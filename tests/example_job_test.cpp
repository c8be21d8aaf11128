// The example job run through the programs that exist, in job order: every template and figure
// that a page-data file names is in the job directory afterwards, and every field that the page
// data fills exists in the template placed last.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "job_dir.h"
#include "textfile.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

TEST(ExampleJob, PageDataNamesOnlyTemplatesAndFieldsThatExist) {
  TempJobDir dir;
  copy_example_job();
  for (const char* program : {"doatsu_calc", "doatsu_report", "checklist"}) {
    const RunResult r = run_built(program);
    ASSERT_EQ(r.exit_code, 0) << program << "\n" << r.err;
  }
  int pages = 0, placements = 0, fields = 0;
  for (const auto& entry : fs::directory_iterator(".")) {
    if (entry.path().extension() != ".PDT") continue;
    ++pages;
    const std::string pdt = entry.path().filename();
    std::istringstream lines(read_job_file(pdt));
    std::string line, current, current_text;
    for (int number = 1; std::getline(lines, line); ++number) {
      SCOPED_TRACE(pdt + " line " + std::to_string(number) + ": " + line);
      const bool places = line.size() > 2 && line[0] == '$' &&
                          std::string("01HF").find(line[1]) != std::string::npos;
      if (places) {
        const std::vector<std::string> names = words(line.substr(2));
        for (const std::string& name : names) EXPECT_FALSE(find_file(name).empty()) << name;
        if (!names.empty() && names[0].ends_with(".PFM")) {
          current = names[0];
          current_text = read_bytes(find_file(current));
          ++placements;
        }
      } else if (line.size() >= 4 && isdigit(static_cast<unsigned char>(line[0])) &&
                 isdigit(static_cast<unsigned char>(line[1])) && line.compare(2, 2, "  ") == 0) {
        ASSERT_FALSE(current.empty());
        // The passive seismic table repeats k in a field its caption template lacks; the viewer
        // drops it, and the page data keeps the original's lines.
        const bool known_extra = current == "HYOJN1.PFM" && line.compare(0, 2, "98") == 0;
        if (!known_extra) {
          EXPECT_NE(current_text.find("$" + line.substr(0, 2)), std::string::npos) << current;
        }
        ++fields;
      }
    }
  }
  // The four page-data files of the earth-pressure report, with content.
  EXPECT_EQ(pages, 4);
  EXPECT_GT(placements, 20);
  EXPECT_GT(fields, 100);
}

}  // namespace
