// The outside templates of the check chapters carry exactly the fields that the stress, bearing
// and negative-friction pages fill in them, and each overlay lies over the template it is placed
// with.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "kuihan_templates.h"
#include "template_set_testing.h"

namespace {

std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int k = first; k <= last; ++k) out.push_back(k);
  return out;
}

std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const std::vector<int>& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const std::vector<FilledTemplate>& filled() {
  static const std::vector<FilledTemplate> placed = {
      {"CH_SIJ00.PFM", {97, 96}},
      {"CH_SIJ01.PFM", {96}},
      {"CH_SIJ07.PFM", joined({{99, 98}, range(1, 10)})},
      {"CH_SIJ08.PFM", joined({{99, 98}, range(1, 8)}), "CH_SIJ08.PZK"},
      {"CH_SIJ09.PFM", joined({{99, 98}, range(1, 4)}), "CH_SIJ09.PZK"},
      {"CH_SYM00.PFM", {98, 97, 0}},
      {"CH_SYM24.PFM", joined({range(0, 6), range(9, 14), range(95, 99)})},
      {"CC_SYM24.PFM", joined({range(0, 7), range(9, 14), range(95, 99)})},
      {"CW_SYM02.PFM", {}},
      {"CW_SYM30.PFM", {99}},
      {"CW_SYM31.PFM", {0}},
      {"CW_SYM32.PFM", range(0, 10)},
      {"CW_SYM33.PFM", {}},
      {"CW_SYM34.PFM", {}},
      {"CW_SYM35.PFM", {0}},
      {"CW_SYM36.PFM", {0, 1}},
      {"CW_SYM40.PFM", {99}, "CW_SYM40.PZK"},
      {"CW_SYM41.PFM", {0}, "CW_SYM41.PZK"},
      {"CW_SYM42.PFM", range(0, 10), "CW_SYM10.PZK"},
      {"CW_SYM43.PFM", {0, 1, 3, 4, 5, 6}, "CW_SYM43.PZK"},
      {"CW_SYM44.PFM", {0, 1, 3, 4, 5, 6}, "CW_SYM44.PZK"},
  };
  return placed;
}

TEST(CheckChapterTemplates, HoldTheFieldsThePagesFill) {
  expect_fields_held(filled());
}

// No field that the pages leave empty: the viewer would print it blank.
TEST(CheckChapterTemplates, HoldNoOtherField) {
  std::map<std::string, std::string> texts;
  for (const TemplateEntry& e : kuihan_report_templates()) texts[std::string(e.name)] = e.text;
  const std::regex field(R"(\$(\d\d))");
  for (const FilledTemplate& f : filled()) {
    ASSERT_TRUE(texts.contains(f.name)) << f.name;
    std::set<int> held;
    const std::string& text = texts[f.name];
    for (auto it = std::sregex_iterator(text.begin(), text.end(), field);
         it != std::sregex_iterator(); ++it) {
      held.insert(std::stoi((*it)[1]));
    }
    EXPECT_EQ(held, std::set<int>(f.fields.begin(), f.fields.end())) << f.name;
  }
}

// An overlay's area lies within every template it is placed over.
TEST(CheckChapterTemplates, OverlaysFitTheirTemplates) {
  std::map<std::string, int> lines;
  for (const TemplateEntry& e : kuihan_report_templates()) {
    const std::string text(e.text);
    const std::size_t second = text.find('\n') + 1;
    lines[std::string(e.name)] =
        std::atoi(text.c_str() + second + (e.name.ends_with(".PZK") ? 3 : 0));
  }
  for (const FilledTemplate& f : filled()) {
    if (f.figure.empty()) continue;
    EXPECT_LE(lines.at(f.figure), lines.at(f.name)) << f.figure << " over " << f.name;
  }
}

}  // namespace
