// The tie-length pages on hand-made sides and tie-length blocks.
#include "pages_tie_length.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/rounding.h"
#include "common/textfile.h"
#include "formats/doatsu_sik_fixture.h"
#include "page_testing.h"
#include "tests/hikae_sik_fixture.h"
#include "tests/job_dir.h"

namespace {

TEST(TieLengthPages, EmptySideTablesAnnounceTheirFrame) {
  EarthPressureSide side = two_row_side();
  side.s3 = 2;  // the first printed row is the row count
  const HikaeSikHeader h = fixture_header();
  const std::vector<std::string> lines = written([&](TextWriter& out) {
    pages_active_collapse_angles(out, side, 0);
    pages_apparent_seismic_table(out, side, 0, h);
  });
  EXPECT_EQ(starting(lines, "$R"), (std::vector<std::string>{"$R  7", "$R  8"}));
  EXPECT_EQ(lines.front(), "$R  7");
  EXPECT_TRUE(has_line(lines, "$T"));
  EXPECT_TRUE(has_line(lines, "$0  JO_ZITA3.PFM"));
  EXPECT_TRUE(has_line(lines, "$L"));
  EXPECT_FALSE(has_line(lines, "$0  JO_ZITA2.PFM"));
}

TEST(TieLengthPages, MeanCollapseAngleByTheRoundingRule) {
  EarthPressureSide side = two_row_side();
  side.rows[0].r[5][6] = 31.0;  // R6.7 and R6.8: the mean is exactly 31.25
  side.rows[0].r[5][7] = 31.5;
  for (const auto& [rule, mean] : {std::pair{0, "31.2"}, std::pair{1, "31.3"}}) {
    rounding_rule = rule;
    const std::vector<std::string> lines =
        written([&](TextWriter& out) { pages_active_collapse_angles(out, side, 0); });
    EXPECT_TRUE(has_line(lines, std::string("06    ") + mean)) << rule;
  }
  rounding_rule = 0;
}

TEST(TieLengthPages, SeismicAnglesOfClayOnThePassiveSideAreDashed) {
  const EarthPressureSide side = two_row_side();  // sand over clay
  const std::vector<std::string> active =
      written([&](TextWriter& out) { pages_active_collapse_angles(out, side, 1); });
  const std::vector<std::string> passive =
      written([&](TextWriter& out) { pages_passive_collapse_angles(out, side, 1); });
  EXPECT_FALSE(has_line(active, "06  ───"));
  EXPECT_TRUE(has_line(passive, "06  ───"));
  EXPECT_TRUE(has_line(passive, "07  ───"));
  EXPECT_EQ(std::count_if(passive.begin(), passive.end(),
                          [](const std::string& l) { return l.starts_with("08  "); }),
            2);
}

// H5.1 = 0.00, the boundary of the two rows: the clay's top lies on it, the sand's bottom too.
TEST(TieLengthPages, ApparentSeismicValuesAgainstTheLevel) {
  const EarthPressureSide side = two_row_side();
  HikaeSikHeader h = fixture_header();
  h.item_11_level = 0.0;
  h.item_15 = 1;  // the HYOJN tables
  for (const int item_7 : {1, 2}) {
    h.item_7 = item_7;
    const std::vector<std::string> lines =
        written([&](TextWriter& out) { pages_apparent_seismic_table(out, side, 0, h); });
    // Sand 3.00 to 0.00: top above, bottom at the level (above): both dashed.
    // Clay 0.00 to -10.00: top at the level prints its k' unless H1.8 is 2.
    const auto dashes = std::count(lines.begin(), lines.end(), "04  ───");
    EXPECT_EQ(dashes, item_7 == 2 ? 2 : 1) << item_7;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "05  ───"), 1);
    EXPECT_TRUE(has_line(lines, "$0  HYOJN1.PFM"));
    EXPECT_TRUE(has_line(lines, "$F  HYOJN_FT.PFM"));
  }
  h.item_15 = 2;
  const std::vector<std::string> niken =
      written([&](TextWriter& out) { pages_apparent_seismic_table(out, side, 1, h); });
  EXPECT_TRUE(has_line(niken, "$0  NIKEN1.PFM"));
  EXPECT_TRUE(has_line(niken, "99  2) 受働側"));
  EXPECT_TRUE(has_line(niken, "08  ────"));
  EXPECT_TRUE(has_line(niken, "$R  14"));  // two rows of three lines and eight
}

TEST(TieLengthPages, PassiveRowsLastFirstNumberedFromOne) {
  TieLengthCase tie;
  tie.row_total = 10;
  tie.first_active = 2;
  tie.first_passive = 6;
  tie.line2 = {7.5, 6.5, 14.0, 4.0, 5.0};
  for (int r = 0; r < 10; ++r) tie.rows.push_back({r * 1.0, 0.5, 30.0, 1.0});
  const std::vector<std::string> lines =
      written([&](TextWriter& out) { pages_tie_length_rows(out, tie, 1); });
  EXPECT_EQ(starting(lines, "$R"), (std::vector<std::string>{"$R  19", "$R  17"}));
  // Passive: rows 9, 8, 7, 6 as 1 to 4 (value 1 of row r is r).
  const auto passive = std::find(lines.begin(), lines.end(), "99  2) 受働");
  ASSERT_NE(passive, lines.end());
  std::vector<std::string> numbered;
  for (auto it = passive; it != lines.end(); ++it)
    if (it->starts_with("00  ") || it->starts_with("03  ")) numbered.push_back(*it);
  EXPECT_EQ(numbered,
            (std::vector<std::string>{"00    1", "03     9.000", "00    2", "03     8.000",
                                      "00    3", "03     7.000", "00    4", "03     6.000",
                                      "00     6.500", "00     7.500"}));
  EXPECT_TRUE(has_line(lines, "99  (5)"));
  EXPECT_TRUE(has_line(lines, "02    14.000"));
}

TEST(TieLengthPages, DecisionPage) {
  TieLengthDecision d;
  d.v = {12.5, 12.5, 12.5, 13.0};
  const std::vector<std::string> two =
      written([&](TextWriter& out) { tie_length_decision_page(out, d, 2); });
  EXPECT_EQ(two, (std::vector<std::string>{"$1  TAI_LEN1.PFM", "00    12.500", "01    12.500",
                                           "02   ＞ ", "03    12.500", "04    13.000"}));
  const std::vector<std::string> one =
      written([&](TextWriter& out) { tie_length_decision_page(out, d, 1); });
  EXPECT_EQ(one, (std::vector<std::string>{"$1  TAI_LEN2.PFM", "03    12.500", "04    13.000"}));
}

// The reused soil table: no band values from this program's header (a tie_kind of 4 is not the
// earth-pressure report's band option), no mark, three lines per row and six.
TEST(TieLengthPages, SoilTableTakesNoBandFromTheHeader) {
  HikaeSikHeader h = fixture_header();
  h.tie_kind = 4;
  EarthPressureSide side = two_row_side();
  TieLengthCase tie;
  const std::vector<std::string> lines =
      written([&](TextWriter& out) { tie_length_case_pages(out, 1, side, side, tie, h); });
  EXPECT_FALSE(has_line(lines, "99  ※"));
  EXPECT_FALSE(has_line(lines, "$0  JS_DLMSG.PFM"));
  EXPECT_TRUE(has_line(lines, "$R  12"));  // 3 · 2 + 6
}

// A side without relieving platform: S.3 = 0 is the 999.99 filler row, S.2 = 1 the ground. Every
// table of the case starts at the ground row.
TEST(TieLengthPages, TablesStartAtTheGroundRow) {
  EarthPressureSide side = two_row_side();
  side.rows.insert(side.rows.begin(), sand_row(999.99, 3.0, 0.3, 0.0, 0.0));
  side.s3 = 0;
  side.s2 = 1;
  const HikaeSikHeader h = fixture_header();
  TieLengthCase tie;
  const std::vector<std::string> lines =
      written([&](TextWriter& out) { tie_length_case_pages(out, 1, side, side, tie, h); });
  for (const std::string& l : lines) EXPECT_EQ(l.find("999.99"), std::string::npos) << l;
  EXPECT_EQ(starting(lines, "$R")[0], "$R  14");  // the seismic tables: two rows
  EXPECT_TRUE(has_line(lines, "$R  13"));         // the collapse angles: two rows
}

}  // namespace
