// The catalogue's entries keep the template and overlay formats; given entries are exact.
#include "catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "template_check.h"

namespace {

TEST(Catalogue, EveryEntryKeepsItsFormat) {
  std::set<std::string_view> names;
  // check_entry returns an empty text for a sound entry and a message otherwise, so a failure
  // shows what is wrong. The insert fails on a repeated name, which would make one written file
  // replace another.
  for (const TemplateEntry& entry : catalogue_entries()) {
    EXPECT_EQ(check_entry(entry), "") << entry.name;
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
  }
}

TEST(Catalogue, OverlayFollowsItsTemplate) {
  const auto entries = catalogue_entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].name.ends_with(".PZK")) continue;
    // The stem is the name without the four characters of ".PZK": "JO_DTJ.PZK" must come directly
    // after "JO_DTJ.PFM".
    const std::string_view stem = entries[i].name.substr(0, entries[i].name.size() - 4);
    // Stops the test before i - 1 wraps round, should an overlay be the first entry.
    ASSERT_GT(i, 0u);
    EXPECT_EQ(entries[i - 1].name, std::string(stem) + ".PFM");
  }
}

// The templates that the earth-pressure and platform reports place, with the fields that they
// fill: each must be in the catalogue and hold those fields.
TEST(Catalogue, ReportsFindTheirTemplatesAndFields) {
  // Both ends are included: range(0, 2) gives 0, 1 and 2.
  auto range = [](int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  };
  // An empty list asks only that the entry exists. The check runs one way: a field that a template
  // holds but this table does not list goes unnoticed.
  const std::map<std::string_view, std::vector<int>> placed = {
      {"BLANK00.PFM", {}},
      {"JO_DTS1.PFM", {}},
      {"JO_DTS1.PZK", {}},
      {"JO_DTS2.PFM", {97, 98, 99}},
      {"JO_DTS3.PFM", {97, 99}},
      {"JO_DTS4.PFM", {97, 99}},
      {"JS_DTS1.PZK", {}},
      {"JS_DTS2.PZK", {}},
      {"JS_DTS3.PFM", {99}},
      {"JS_DTS3.PZK", {}},
      {"JS_DTS30.PFM", {99}},
      {"JS_DTS10.PFM", {99}},
      {"JS_DTS11.PZK", {}},
      {"JS_DTS12.PFM", {99}},
      {"JS_DTS21.PFM", {97}},
      {"JS_DTS6.PFM", {98, 99}},
      {"JS_DTS9.PFM", {99}},
      {"JS_DTS7.PFM", {}},
      {"JS_DTS8.PFM", {}},
      {"JS_DTS31.PFM", {}},
      {"FU_DAT2.PFM", range(0, 2)},
      {"JO_SDTTH.PFM", {0}},
      {"JO_SDTT2.PFM", range(0, 8)},
      {"JS_SDTTHD.PFM", {0}},
      {"JS_SDTT2.PFM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99}},
      {"JS_DLMSG.PFM", {}},
      {"JO_DTK2.PFM", range(0, 15)},
      {"JS_DTK2.PFM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 98, 99}},
      {"ALF_MSG.PFM", range(0, 3)},
      {"DAT_MSG.PFM", range(0, 1)},
      {"JS_TOK1.PFM", {99}},
      {"JS_TOK2.PFM", range(0, 6)},
      {"JS_TOK5.PFM", range(0, 13)},
      {"RWL_KYO1.PFM", range(0, 2)},
      {"RWL_KYO2.PFM", {}},
      {"JO_DTJ.PZK", {}},
      {"JS_DTJ.PZK", {}},
      {"JO_DTTHD.PFM", {99}},
      {"JO_DTT2.PFM", range(0, 7)},
      {"JS_DTTHD.PFM", {99}},
      {"JS_DTT2.PFM", range(0, 11)},
      {"JU_DTP2.PFM", range(0, 7)},
      {"DOSUI_B1.PZK", {}},
      {"DOSUI_B2.PFM", range(0, 4)},
      {"SHINDO1.PFM", {}},
      {"SHINDO2.PFM", {}},
      {"SHINDO3.PFM", {98}},
      {"SHINDO7.PFM", {}},
      {"SND_MSG.PFM", range(0, 1)},
      {"SND_MSG4.PFM", {}},
      {"ARAYOKO1.PFM", {99}},
      {"ARAYOKOH.PFM", {98}},
      {"ARAYOKO2.PFM", range(0, 11)},
      {"ARAYOKO3.PFM", {}},
      {"ARAYOKO4.PFM", range(0, 5)},
      {"ARAYOKO5.PFM", {0, 1, 4, 5}},
      {"NIKEN1.PFM", {99}},
      {"NIKEN_HD.PFM", {98}},
      {"NIKEN2.PFM", range(0, 13)},
      {"HYOJN1.PFM", {99}},
      {"HYOJN_HD.PFM", {98}},
      {"HYOJN2.PFM", range(0, 7)},
      {"HOKAN02.PFM", {0, 2, 3, 4}},
      {"HOKAN12.PFM", {0, 2, 3, 4, 5, 6}},
      {"HOKAN22.PFM", {0, 2, 3, 4, 5}},
      {"HOKAN32.PFM", {0, 2, 3, 4}},
      {"KAJYU2.PFM", range(0, 5)},
      {"KAJYUD2.PFM", range(0, 5)},
      {"GAI_MTM2.PFM", range(0, 3)},
      {"JO_GDTS1.PZK", {}},
      {"JO_GDTS2.PFM", {95, 96, 98}},
      {"JO_GDTS3.PFM", {95, 96}},
      {"JO_GDTS4.PFM", {95, 96, 98}},
      {"JS_GDTS1.PZK", {}},
      {"JS_GDTS2.PZK", {}},
      {"JS_GDTS3.PFM", {99}},
      {"JS_GDTS4.PFM", {95, 96, 98}},
      {"JS_GDTS5.PFM", {95, 96}},
      {"JS_GDTS6.PFM", {}},
      {"JO_GDTTH.PFM", {0}},
      {"JO_GDTT2.PFM", range(0, 8)},
      {"JS_GDTTH.PFM", {0}},
      {"JS_GDTT2.PFM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99}},
      {"JO_GDTK2.PFM", range(0, 13)},
      {"JS_GDTK2.PFM", range(0, 15)},
      {"JO_GDTJ.PZK", {}},
      {"JS_GDTJ.PZK", {}},
      {"JU_GDTP2.PFM", range(0, 7)},
  };
  std::map<std::string_view, std::string_view> texts;
  for (const TemplateEntry& entry : catalogue_entries()) texts[entry.name] = entry.text;
  for (const auto& [name, fields] : placed) {
    const auto found = texts.find(name);
    // An assertion, not an expectation, because the loop below reads found->second, which must not
    // be done at the end of the map.
    ASSERT_NE(found, texts.end()) << name;
    for (int field : fields) {
      // Room for the dollar sign, two digits and the closing null, so field numbers must stay
      // within 0 to 99. Field 7 is looked for as "$07".
      char placeholder[4];
      std::snprintf(placeholder, sizeof placeholder, "$%02d", field);
      EXPECT_NE(found->second.find(placeholder), std::string_view::npos)
          << name << " " << placeholder;
    }
  }
}

// Overlays are drawn over their templates at these heights, some lower than the template.
TEST(Catalogue, OverlayHeights) {
  // The values are the overlays' whole second lines, compared as text, so their spacing counts
  // too.
  const std::map<std::string_view, std::string_view> heights = {
      {"JO_GDTS1.PZK", "45 15"}, {"JO_DTS1.PZK", "45 26"},  {"JS_GDTS1.PZK", "45 15"},
      {"JS_GDTS2.PZK", "45 16"}, {"JS_GDTS3.PZK", "45 12"}, {"JS_DTS1.PZK", "45 22"},
      {"JS_DTS2.PZK", "45 16"},  {"JS_DTS3.PZK", "45 10"},  {"JS_DTS11.PZK", "45 14"},
      {"JO_GDTJ.PZK", "45 31"},  {"JS_GDTJ.PZK", "45 32"},  {"JO_DTJ.PZK", "45 32"},
      {"JS_DTJ.PZK", "45 33"},   {"DOSUI_B1.PZK", "46 13"}};
  // Counts the overlays met, because the loop passes over names it does not know; without the
  // comparison at the end, a listed overlay absent from the catalogue would go unnoticed.
  std::size_t seen = 0;
  for (const TemplateEntry& entry : catalogue_entries()) {
    const auto h = heights.find(entry.name);
    if (h == heights.end()) continue;
    ++seen;
    EXPECT_EQ(split_lines(entry.text)[1], h->second) << entry.name;
  }
  EXPECT_EQ(seen, heights.size());
}

// The checker itself rejects what breaks the format.
TEST(Catalogue, CheckerRejectsBrokenEntries) {
  // One column more than the 84 that fit.
  const std::string wide = "A.PFM\n1\n" + std::string(85, 'x') + "\n";
  // A table of one row and two columns, each 12 wide, with "@" in the second column's place on all
  // three lines of the row, which merges it into the first. The merged cell then holds 12 + 12 =
  // 24 columns: 24 letters pass and 25 do not.
  auto merged = [](std::size_t n) {
    return "A.PFM\n1,2,1,0\n12,12\n2,@\n" + std::string(n, 'x') + ",@\n0100,@\n";
  };
  // Kept in a named string, like the wide one, because the table below stores bare pointers that
  // must stay valid until its loop has run.
  const std::string merged_25 = merged(25);
  const struct {
    const char* name;
    const char* text;
  } broken[] = {
      {"A.PFM", "B.PFM\n1\n\n"},                                  // foreign name
      {"A.PFM", "A.PFM\n2\n\n"},                                  // one line short
      {"A.PFM", "A.PFM\n1\n$1x\n"},                               // stray dollar
      {"A.PFM", wide.c_str()},                                    // beyond the page
      {"A.PFM", "A.PFM\n1,2,1,0\n12,12\n1,1\n$00 ,\n1111\n"},     // border line one item short
      {"A.PFM", "A.PFM\n1,2,1,0\n12,12\n1,@\n$00 ,x\n1111,@\n"},  // merged only in two lines
      {"A.PFM",
       "A.PFM\n1,2,1,0\n12,12\n1,1\n,\n1111,1111\n1111,1111\n1111,1111\n"},     // two closings
      {"A.PFM", "A.PFM\n1,2,1,0\n12,12\n3,3\n水平力 H (kN/m),x\n1111,1111\n"},  // cell too narrow
      {"A.PFM", "A.PFM\n1,2,1,0\n12,12\n1,1\nx,$00^^^^^^^^^^\n1111,1111\n"},    // field too wide
      {"A.PFM", merged_25.c_str()},                                             // run too narrow
      {"A.PZK", "A.PZK\n45 2\nL  100  201  300  400 0 3\n"},                    // beyond the height
      {"A.PZK", "A.PZK\n45 9\nL 100  200  300  400 0 3\n"},                     // out of column
  };
  // Only some message is expected, not a particular one, so a new case should break a single rule;
  // otherwise it could be rejected for another reason than the one it is meant to show.
  for (const auto& b : broken) EXPECT_NE(check_entry({b.name, b.text}), "") << b.text;
  // 84 columns fit: the markup takes none.
  EXPECT_EQ(check_entry({"A.PFM", "A.PFM\n1\n" + std::string(80, 'x') + "m$U2$Z\n"}), "");
  // The quoted comma belongs to the first cell's text, so the line still splits into two items for
  // the two columns.
  EXPECT_EQ(check_entry({"A.PFM", "A.PFM\n1,2,1,0\n12,12\n1,1\nσc\",\"t,$01*\n1111,1111\n"}), "");
  // A cell holds as many columns as it is wide: a merged run the widths of its columns, trailing
  // blanks and markup take none, a quoted comma one.
  EXPECT_EQ(check_entry({"A.PFM", merged(24)}), "");
  // The first cell's text takes 8 columns for its four full-width characters, one for the blank
  // and 3 for "(m)", exactly the 12 available; its three trailing blanks would make it 15 if they
  // counted.
  EXPECT_EQ(check_entry({"A.PFM",
                         "A.PFM\n1,2,1,0\n12,12\n3,3\n作用高さ (m)   ,(kN・m/m$U2$Z)\n"
                         "1111,1111\n"}),
            "");
  // Here σ takes 2 columns, c, the comma and t one each, and " = N/A" 6, making 11 of 12. Counting
  // the two quotation marks would give 13 and reject the entry.
  EXPECT_EQ(check_entry({"A.PFM", "A.PFM\n1,2,1,0\n12,12\n3,3\nσ$Sc\",\"t$Z = N/A,x\n1111,1111\n"}),
            "");
}

TEST(Catalogue, BlankTemplateIsOneEmptyLine) {
  // Guards the reads of entry 0 below, which also fix the blank template as the first one written.
  ASSERT_FALSE(catalogue_entries().empty());
  EXPECT_EQ(catalogue_entries()[0].name, "BLANK00.PFM");
  EXPECT_EQ(catalogue_entries()[0].text, "BLANK00.PFM\n1\n\n");
}

}  // namespace

namespace {

// The catalogue's size as its families state it: 510 templates and 28 overlays; 209 tables,
// 127 with a closing border line, of which exactly five differ from their last row's borders.
TEST(Catalogue, CountsOfTheWholeCatalogue) {
  // These totals are exact, so adding or removing an entry, or giving a table a closing border
  // line, means changing the numbers below as well.
  int templates = 0, overlays = 0, tables = 0, closing = 0;
  std::set<std::string> differing;
  for (const TemplateEntry& entry : catalogue_entries()) {
    if (entry.name.ends_with(".PZK")) {
      ++overlays;
      continue;
    }
    ++templates;
    const std::vector<std::string> lines = split_lines(entry.text);
    // A comma on the second line marks a table, whose counts are separated by commas; a text
    // template has a single line count there and is done.
    if (lines[1].find(',') == std::string::npos) continue;
    ++tables;
    // A table has three lines before its rows (name, counts, column widths) and three for each
    // row, the last of them its border line. One row gives 3 + 3 × 1 = 6 lines, and a seventh is
    // the closing border.
    const std::size_t body = 3 + 3 * std::stoul(split_items(lines[1])[0]);
    if (lines.size() == body + 1) {
      ++closing;
      // Line body - 1 is the last row's border line and line body the closing one: with one row,
      // indexes 5 and 6.
      if (lines[body] != lines[body - 1]) differing.insert(std::string(entry.name));
    }
  }
  EXPECT_EQ(templates, 510);
  EXPECT_EQ(overlays, 28);
  EXPECT_EQ(tables, 209);
  EXPECT_EQ(closing, 127);
  // Comparing the sets makes a failure show the names, and catches one table replacing another
  // where a count of five would not.
  EXPECT_EQ(differing, (std::set<std::string>{"KFK_GAI1.PFM", "KU_YMS2.PFM", "KU_YMS31.PFM",
                                              "KU_YMS32.PFM", "KU_YMS33.PFM"}));
}

}  // namespace
