// The H-section templates keep the format, reach the build's template directory byte for byte,
// and hold the fields that the section-property pages fill.
#include <gtest/gtest.h>

#include "kuihan_templates.h"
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
  expect_fields_held({{"KU_HDMN1.PFM", {0}}, {"KU_HDMN2.PFM", {0, 1, 2, 3, 4, 5, 6, 7}}});
}

// The head is five page lines and a row one, as the "$R" count of the H-section block takes them.
TEST(KuihanTemplates, LinesOfTheSectionBlock) {
  for (const TemplateEntry& e : kuihan_report_templates()) {
    if (!e.name.starts_with("KU_HDMN")) continue;
    EXPECT_EQ(split_lines(e.text)[1].substr(0, 2), e.name == "KU_HDMN1.PFM" ? "5," : "1,");
  }
}

}  // namespace
