// The pile report's templates from outside the catalogue keep the format, reach the build's
// template directory byte for byte, and hold the fields that the section-property, bearing and
// negative-friction pages fill.
#include "kuihan_templates.h"

#include <gtest/gtest.h>

#include "template_check.h"
#include "template_set_testing.h"

namespace {

TEST(KuihanTemplates, KeepTheFormat) {
  EXPECT_EQ(check_set(kuihan_report_templates()), std::vector<std::string>{});
}

TEST(KuihanTemplates, DeliveredAsWritten) {
  expect_delivered(kuihan_report_templates());
}

TEST(KuihanTemplates, HoldTheFieldsThePagesFill) {
  const std::vector<int> stability = {0,  1,  2,  3,  4,  5,  6,  9,  10,
                                      11, 12, 13, 14, 95, 96, 97, 98, 99};
  std::vector<int> stability_other = stability;
  stability_other.push_back(7);
  expect_fields_held({{"KU_HDMN1.PFM", {0}},
                      {"KU_HDMN2.PFM", {0, 1, 2, 3, 4, 5, 6, 7}},
                      {"CH_SIJ00.PFM", {96, 97}},
                      {"CH_SIJ01.PFM", {96}},
                      {"CH_SIJ07.PFM", {99, 98, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      {"CH_SIJ08.PFM", {99, 98, 1, 2, 3, 4, 5, 6, 7, 8}, "CH_SIJ08.PZK"},
                      {"CH_SIJ09.PFM", {99, 98, 1, 2, 3, 4}, "CH_SIJ09.PZK"},
                      {"CH_SYM00.PFM", {98, 97, 0}},
                      {"CH_SYM24.PFM", stability},
                      {"CC_SYM24.PFM", stability_other},
                      {"CW_SYM02.PFM", {}},
                      {"CW_SYM30.PFM", {99}},
                      {"CW_SYM40.PFM", {99}, "CW_SYM40.PZK"},
                      {"CW_SYM31.PFM", {0}},
                      {"CW_SYM41.PFM", {0}, "CW_SYM41.PZK"},
                      {"CW_SYM32.PFM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      {"CW_SYM42.PFM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "CW_SYM10.PZK"},
                      {"CW_SYM33.PFM", {}},
                      {"CW_SYM34.PFM", {}},
                      {"CW_SYM35.PFM", {0}},
                      {"CW_SYM36.PFM", {0, 1}},
                      {"CW_SYM43.PFM", {0, 1, 3, 4, 5, 6}, "CW_SYM43.PZK"},
                      {"CW_SYM44.PFM", {0, 1, 3, 4, 5, 6}, "CW_SYM44.PZK"}});
}

// The head is five page lines and a row one, as the "$R" count of the H-section block takes them.
TEST(KuihanTemplates, LinesOfTheSectionBlock) {
  for (const TemplateEntry& e : kuihan_report_templates()) {
    if (!e.name.starts_with("KU_HDMN")) continue;
    EXPECT_EQ(split_lines(e.text)[1].substr(0, 2), e.name == "KU_HDMN1.PFM" ? "5," : "1,");
  }
}

}  // namespace
