// The anchorage templates keep the format, reach the build's template directory byte for byte, and
// hold every field that the anchorage pages fill.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "hikae_templates.h"
#include "template_check.h"
#include "template_set_testing.h"

namespace {

TEST(HikaeTemplates, KeepTheFormat) {
  EXPECT_EQ(check_set(hikae_report_templates()), std::vector<std::string>{});
}

TEST(HikaeTemplates, DeliveredAsWritten) {
  expect_delivered(hikae_report_templates());
}

// Each template with the fields that the pages fill in it.
TEST(HikaeTemplates, HoldTheFieldsThePagesFill) {
  expect_fields_held({
      {"HKE_TITL.PFM", {99}},
  });
}

// The cross-reference fails where a page names what is not there.
TEST(HikaeTemplates, CrossReferenceCatchesMissingFieldsAndTemplates) {
  EXPECT_NONFATAL_FAILURE(expect_fields_held({{"HKE_TITL.PFM", {98}}}), "HKE_TITL.PFM lacks $98");
  EXPECT_NONFATAL_FAILURE(expect_fields_held({{"NOSUCH.PFM", {}}}), "NOSUCH.PFM is nowhere");
}

}  // namespace
