// The outside tie-member result tables keep the format, reach the build's template directory byte
// for byte, and hold every field that the final tie table fills.
#include "kekka_templates.h"

#include <gtest/gtest.h>

#include "template_check.h"
#include "template_set_testing.h"

namespace {

TEST(KekkaTemplates, KeepTheFormat) {
  EXPECT_EQ(check_set(kekka_report_templates()), std::vector<std::string>{});
}

TEST(KekkaTemplates, DeliveredAsWritten) {
  expect_delivered(kekka_report_templates());
}

// The value, the tie length and the verdict of each case, and the adopted length.
TEST(KekkaTemplates, HoldTheFieldsThePagesFill) {
  expect_fields_held({{"TKEKKA10.PFM", {0, 2, 20, 10, 12, 30, 40}},
                      {"TKEKKA11.PFM", {0, 2, 20, 40}},
                      {"TKEKKA20.PFM", {0, 2, 20, 10, 12, 30, 40}},
                      {"TKEKKA21.PFM", {0, 2, 20, 40}}});
}

}  // namespace
