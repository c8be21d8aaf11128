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
      // Tie length
      {"TAILEN.PFM", {}},
      {"TAILNJKN.PFM", {99, 0, 1, 2, 3}},
      {"ZITA_TT1.PFM", {99}, "ZITA_TT1.PZK"},
      {"ZITA_TT2.PFM", {99}, "ZITA_TT2.PZK"},
      {"ZITA_TT3.PFM", {99}, "ZITA_TT3.PZK"},
      {"ZITA_TT4.PFM", {99}, "ZITA_TT4.PZK"},
      {"JO_ZITA1.PFM", {}},
      {"JO_ZITAH.PFM", {}},
      {"JO_ZITAF.PFM", {}},
      {"JO_ZITA2.PFM", {0, 1, 2, 3, 4, 5, 6}},
      {"JO_ZITA3.PFM", {}},
      {"JS_ZITA1.PFM", {}},
      {"JS_ZITAH.PFM", {}},
      {"JS_ZITAF.PFM", {}},
      {"JS_ZITA2.PFM", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"JS_ZITA3.PFM", {}},
      {"TLEN_TT.PFM", {99}},
      {"TLEN1.PFM", {99}},
      {"TLEN2.PFM", {0, 3, 1, 2, 4}},
      {"TLEN3.PFM", {0}},
      {"TIZICAL.PFM", {0, 1, 2}},
      {"SHINDO4.PFM", {}},
      {"SHINDO5.PFM", {}},
      {"SHINDO6.PFM", {98}},
      {"NIKEN3.PFM", {}},
      {"NIKEN_FT.PFM", {}},
      {"HYOJN3.PFM", {}},
      {"HYOJN_FT.PFM", {}},
      {"TAI_LEN1.PFM", {0, 1, 2, 3, 4}},
      {"TAI_LEN2.PFM", {3, 4}},
  });
}

// The cross-reference fails where a page names what is not there.
TEST(HikaeTemplates, CrossReferenceCatchesMissingFieldsAndTemplates) {
  EXPECT_NONFATAL_FAILURE(expect_fields_held({{"HKE_TITL.PFM", {98}}}), "HKE_TITL.PFM lacks $98");
  EXPECT_NONFATAL_FAILURE(expect_fields_held({{"NOSUCH.PFM", {}}}), "NOSUCH.PFM is nowhere");
}

}  // namespace
