// The anchorage templates keep the format, reach the build's template directory byte for byte, and
// hold every field that the anchorage pages fill.
#include "hikae_templates.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "template_check.h"
#include "template_set_testing.h"

namespace {

// The expected value is an empty list rather than a call to empty(), so when the two differ the
// test's output prints the strings that check_set returned, and not just that there were some.
TEST(HikaeTemplates, KeepTheFormat) {
  EXPECT_EQ(check_set(hikae_report_templates()), std::vector<std::string>{});
}

// This takes the same entries as the format test but is kept apart from it, so a template that
// breaks the format and one that does not arrive as written fail under different test names.
TEST(HikaeTemplates, DeliveredAsWritten) {
  expect_delivered(hikae_report_templates());
}

// Each template with the fields that the pages fill in it.
TEST(HikaeTemplates, HoldTheFieldsThePagesFill) {
  // A row gives a template's name, the numbers of the fields it must hold and, for some, a figure
  // file. Field 99 here is what a failure message calls $99. A row with an empty list still
  // counts: its template must be found, as the NOSUCH.PFM case below shows. The figure's name is
  // written out because it cannot be derived from the template's: CYANMO41.PFM and CYANMO42.PFM
  // both go with CYANMO4.PZK. When a page starts to fill another field, its number belongs in that
  // template's row.
  expect_fields_held({
      {"HKE_TITL.PFM", {99}},
      // Head groups of both methods
      {"HKEJKN.PFM", {0, 1, 2}},
      {"HKEKOU.PFM", {99, 3, 0, 1, 2, 4}},
      {"HKE_FT.PFM", {98, 97, 5, 6, 3, 4}},
      {"HKE_FS.PFM", {99, 0, 1, 2, 3, 4, 7}},
      {"HKE_FZ.PFM", {98, 97, 5, 6, 0, 1, 2, 3, 4, 7}},
      {"HKEYKOU.PFM", {}},
      {"HKE_YK.PFM", {99, 98, 3, 4, 5, 6}},
      {"KHKSKC.PFM", {98, 99, 0, 1, 2, 3}},
      // Chang's method
      {"CYAN1.PFM", {}, "CYAN1.PZK"},
      {"CYAN2.PFM", {99, 98, 97, 96, 0, 1, 2}, "CYAN2.PZK"},
      {"CYANMO1.PFM", {}},
      {"CYANMO21.PFM", {96, 0, 2, 3}},
      {"CYANMO22.PFM", {96, 0, 2, 3}},
      {"CYANMO3.PFM", {}, "CYANMO3.PZK"},
      {"CYANMO41.PFM", {96, 0, 1, 2, 4}, "CYANMO4.PZK"},
      {"CYANMO42.PFM", {96, 0, 1, 2, 4}, "CYANMO4.PZK"},
      {"CYANMO51.PFM", {4, 6, 7, 8, 9, 10}},
      {"CYANMO52.PFM", {4, 6, 7, 8, 9, 10}},
      {"CYANMO61.PFM", {4, 6, 99, 7, 8, 9, 10}},
      {"CYANMO62.PFM", {4, 6, 99, 7, 8, 9, 10}},
      {"CYANMO7.PFM", {5}},
      {"CYANLEN.PFM", {0, 2, 3, 5, 6, 7, 8, 9}},
      {"CYANY01.PFM", {}},
      {"CYANY021.PFM", {96, 98, 97, 0, 2, 3, 4}},
      {"CYANY022.PFM", {96, 98, 97, 0, 2, 3, 4}},
      {"CYANY03.PFM", {}},
      {"CYANY041.PFM", {96, 98, 97, 0, 2, 3, 4, 5}},
      {"CYANY042.PFM", {96, 98, 97, 0, 2, 3, 4, 5}},
      // The 港研 method
      {"HKEJYO.PFM", {}},
      {"KOKEN.PFM", {}},
      {"HKEJYOT.PFM", {}},
      {"HKEJYO1.PFM", {95, 98, 97, 0, 1, 99, 94, 96, 4, 5}},
      {"HKKKNMO1.PFM", {99, 98, 97, 96, 95}},
      {"HKKKNMO2.PFM", {99, 98, 97, 96, 0, 1, 2, 4}},
      {"HKKKNMO3.PFM", {99, 98, 97, 96, 0, 1, 2, 4}},
      {"HKKKNMO4.PFM", {4, 6, 7, 8, 9, 10}},
      {"HKKKNMO5.PFM", {4, 6, 7, 8, 9, 10}},
      {"HKKKNMO6.PFM", {4, 6, 99, 7, 8, 9, 10}},
      {"HKKKNMO7.PFM", {4, 6, 99, 7, 8, 9, 10}},
      {"HKKKNMO8.PFM", {5}},
      {"HKKKNLN1.PFM", {99, 98, 96, 95}},
      {"HKKKNLNA.PFM", {99, 98, 96, 0, 1, 2, 4, 5}},
      {"HKKKNLNB.PFM", {99, 98, 96, 0, 1, 2, 4, 5}},
      {"HKKKNLN3.PFM", {0, 1, 2, 3, 4}},
      {"HKKKNLN4.PFM", {3, 4}},
      {"HKKKNLN5.PFM", {0, 1, 2, 3}},
      {"HKKKNLN6.PFM", {0, 1, 2}},
      {"HKKKNY01.PFM", {99, 98, 97, 96, 95, 94}},
      {"HKKKNY02.PFM", {99, 98, 97, 94, 96, 0, 1, 2, 4}},
      {"HKKKNY03.PFM", {99, 98, 97, 94, 96, 0, 1, 2, 4}},
      {"KOKEN1.PFM", {}},
      {"KOKEN2.PFM", {99, 98, 97, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"KOKEN3.PFM", {0, 1, 2, 3}},
      {"KOKEN4.PFM", {99, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"KOKEN5.PFM", {}},
      {"KOKEN99.PFM", {99}},
      {"KOKEN98.PFM", {0}},
      {"KOKEN6.PFM",
       {99, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
      {"KOKEN7.PFM", {}},
      {"KOKEN8.PFM", {99, 98, 97, 96, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"KOKENLN.PFM", {}},
      {"K_ORYK1.PFM", {}},
      {"K_ORYK2.PFM", {99, 0, 1, 2, 3, 4, 5}},
      {"K_ORYK3.PFM", {99, 0, 1, 2, 3, 4, 5}},
      {"K_MMAX1.PFM", {}},
      {"K_MMAX2.PFM", {99, 0, 6, 98, 1, 3, 4, 5}},
      {"K_MMAX3.PFM", {99, 0, 6, 98, 1, 3, 4, 5}},
      {"K_MMAX4.PFM", {5}},
      {"K_HENI1.PFM", {}},
      {"K_HENI2.PFM", {99, 1}},
      {"K_HENI3.PFM", {99, 1}},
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
  // The macro passes only if the statement raises exactly one non-fatal failure and its message
  // contains the given text. The template has to be a real one, listed above with field 99, so
  // that the missing field 98 is what fails. If HKE_TITL.PFM ever gains a field 98, this case
  // needs another number.
  EXPECT_NONFATAL_FAILURE(expect_fields_held({{"HKE_TITL.PFM", {98}}}), "HKE_TITL.PFM lacks $98");
  // With no fields asked for, the unknown name alone can cause the failure. The lookup must report
  // it once: a second failure for the same row would make this expectation fail too.
  EXPECT_NONFATAL_FAILURE(expect_fields_held({{"NOSUCH.PFM", {}}}), "NOSUCH.PFM is nowhere");
}

}  // namespace
