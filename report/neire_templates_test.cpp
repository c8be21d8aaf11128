// The side-flag-1 corrosion templates keep the format, reach the build's template directory byte
// for byte, and hold the fields of the catalogue templates they stand in for.
#include "neire_templates.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "template_check.h"
#include "template_set_testing.h"

namespace {

TEST(NeireTemplates, KeepTheFormat) {
  EXPECT_EQ(check_set(neire_report_templates()), std::vector<std::string>{});
}

TEST(NeireTemplates, DeliveredAsWritten) {
  expect_delivered(neire_report_templates());
}

// Every field that the sheet-pile determination pages fill.
TEST(NeireTemplates, HoldTheFieldsThePagesFill) {
  const std::vector<int> corrosion = {96, 95, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<int> residual = corrosion;
  residual.insert(residual.end(), {98, 97, 10, 11});
  const std::vector<int>& pipe = corrosion;  // 07 is B + D there, α here
  expect_fields_held(
      {{"YAITA_EH.PFM", corrosion}, {"YAITA_EY.PFM", residual}, {"KOKAN_EH.PFM", pipe}});
}

// Each variant has the line count of the template it stands in for, so the pages' "$R" counts
// hold for both.
TEST(NeireTemplates, SameHeightAsTheirCatalogueNeighbours) {
  const std::map<std::string_view, std::string_view> neighbour = {{"YAITA_EH.PFM", "YAITA_ES.PFM"},
                                                                  {"YAITA_EY.PFM", "YAITA_EZ.PFM"},
                                                                  {"KOKAN_EH.PFM", "KOKAN_ES.PFM"}};
  std::map<std::string_view, std::string_view> catalogue;
  for (const TemplateEntry& e : catalogue_entries()) catalogue[e.name] = e.text;
  for (const TemplateEntry& e : neire_report_templates())
    EXPECT_EQ(split_lines(e.text)[1], split_lines(catalogue.at(neighbour.at(e.name)))[1]) << e.name;
}

// The balance pages print the terms of EmbedmentResult: per side the top intensity and S1's
// coefficient (00, 01), d (02), the top and bottom intensities (05, 06), the thickness h (07), d
// of the lower triangle (10); the lower triangle's resultant lies 2X/3 below the layer top and the
// moment about the platform bottom of the loads above it does not grow with X.
TEST(NeireTemplates, BalanceFormulasPrintTheRecordsTerms) {
  std::map<std::string_view, std::string_view> text;
  for (const TemplateEntry& e : catalogue_entries()) text[e.name] = e.text;
  const std::string times = "\x81\x45";  // "・" in Shift-JIS
  const std::vector<std::string> ne4_terms = {"$99 = $00^^^^^ ",
                                              "$98 = $01^^^^^",
                                              "d  = $02^^^^ m",
                                              "$97 = $05^^^^^ ,  $96 = $06^^^^^",
                                              "h = $07^^^^ m",
                                              "d  = $10^^^^ m",
                                              "(d + 2" + times + "X / 3)"};
  for (const std::string& held : ne4_terms) {
    EXPECT_NE(text.at("FRE_NE4.PFM").find(held), std::string_view::npos) << held;
  }
  const std::string_view ne2 = text.at("FRE_NE2.PFM");
  EXPECT_NE(ne2.find("(d + 2" + times + "X / 3)"), std::string_view::npos);
  EXPECT_EQ(ne2.find(" + \x83\xb0S"), std::string_view::npos);  // no "+ ΣS·X" term
}

// The maximum moment adds ΣM, the moments about the zero-shear point as the table above it sums
// them, through its sign field (98): the formula over the numbers must add it too.
TEST(NeireTemplates, MaximumMomentAddsTheMomentsAboutTheZeroShearPoint) {
  std::string_view text;
  for (const TemplateEntry& e : catalogue_entries()) {
    if (e.name == "FRE_NMO4.PFM") text = e.text;
  }
  EXPECT_NE(text.find("h + \x83\xb0M\n          = $03^^^^^ x $02^^^^$98$04^^^^^"),
            std::string_view::npos);
}

// NEIRE.SIK gives Young's modulus of the sheet pile in kN/mm².
TEST(NeireTemplates, SectionPagePrintsYoungsModulusInKilonewtonsPerSquareMillimetre) {
  std::string_view text;
  for (const TemplateEntry& e : catalogue_entries()) {
    if (e.name == "YAITA.PFM") text = e.text;
  }
  EXPECT_NE(text.find("E = $04^^^^^^^ kN/mm$U2$Z\n"), std::string_view::npos);
}

// NEIRE.SIK gives the zero-shear equation's terms as c0, c1, c2 of c0 + c1·X + c2·X² and the
// page puts them into fields 06, 07/08 and 09/10: the catalogue's equation line must read so.
TEST(NeireTemplates, ZeroShearEquationInTheRecordsOrder) {
  std::string_view text;
  for (const TemplateEntry& e : catalogue_entries()) {
    if (e.name == "FRE_S0E1.PFM") text = e.text;
  }
  // "・" in Shift-JIS.
  const std::string times_x = "\x81\x45X";
  EXPECT_NE(text.find("$06^^^^^$07$08^^^^^" + times_x + "$09$10^^^^^" + times_x + "$U2$Z = 0"),
            std::string_view::npos);
}

}  // namespace
