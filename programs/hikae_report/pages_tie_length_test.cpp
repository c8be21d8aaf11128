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
#include "tests/page_fields.h"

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

namespace {

// Row n: Rk.t = n·100 + 10k + t + 0.5, each slot its own value; levels and kind as given.
EarthPressureRow distinct_tie_row(int n, double top, double bottom) {
  EarthPressureRow row;
  for (std::size_t k = 0; k < row.r.size(); ++k) {
    for (std::size_t t = 0; t < row.r[k].size(); ++t) {
      row.r[k][t] =
          n * 100.0 + 10.0 * static_cast<double>(k + 1) + static_cast<double>(t + 1) + 0.5;
    }
  }
  row.r[0][0] = 1.0;
  row.r[0][3] = top;
  row.r[0][4] = bottom;
  return row;
}

std::string one(const EarthPressureRow& row, int k, int t, int places) {
  return format("%.*f", places,
                row.r[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(t - 1)]);
}

}  // namespace

// The seismic tables of a side whose second row begins at the level of item 11 (0.0): its k'
// shown, the first row's dashed above it; the conditions page each value in its field.
TEST(TieLengthPages, FieldsCarryTheirOwnValues) {
  EarthPressureSide side;
  side.rows = {distinct_tie_row(1, 2.0, 0.0), distinct_tie_row(2, 0.0, -3.0)};
  const EarthPressureRow& b = side.rows[1];
  HikaeSikHeader h = fixture_header();
  h.item_11_level = 0.0;
  h.item_14 = 0.17;
  h.item_22_level = 1.25;
  h.tie_angle = 2.5;
  TieLengthCase tie;
  tie.line2 = {11.5, 12.5, 13.5, 14.5, 15.5};
  // Rows 0, 1 active, 2, 3 passive (listed from the last up).
  tie.row_total = 4;
  tie.first_active = 0;
  tie.first_passive = 2;
  tie.rows = {{1.5, 2.5, 3.5, 4.5},
              {5.5, 6.5, 7.5, 8.5},
              {9.5, 10.5, 11.5, 12.5},
              {13.5, 14.25, 15.5, 16.5}};
  std::vector<std::string> lines =
      written([&](TextWriter& out) { pages_tie_length_rows(out, tie, 1); });
  for (int method : {2, 1}) {
    h.item_15 = method;
    const auto table = written([&](TextWriter& out) {
      page_tie_length_conditions(out, tie, 1, h);
      pages_apparent_seismic_table(out, side, 0, h);
      pages_active_collapse_angles(out, side, 1);
    });
    lines.insert(lines.end(), table.begin(), table.end());
  }
  const char* n = "$0  NIKEN2.PFM";
  const char* y = "$0  HYOJN2.PFM";
  const char* z = "$0  JS_ZITA2.PFM";
  const char* t = "$0  TLEN2.PFM";
  expect_fields(lines, {{t, 1, 0, "2"},
                        {t, 1, 3, "5.500"},
                        {t, 1, 1, "6.500"},
                        {t, 1, 2, "7.5"},
                        {t, 1, 4, "8.500"},
                        {t, 2, 0, "1"},
                        {t, 2, 3, "13.500"},
                        {t, 2, 1, "14.250"},
                        {"$0  TLEN3.PFM", 0, 0, "11.500"},
                        {"$0  TLEN3.PFM", 1, 0, "12.500"},
                        {"$0  TIZICAL.PFM", 0, 0, "11.500"},
                        {"$0  TIZICAL.PFM", 0, 1, "12.500"},
                        {"$0  TIZICAL.PFM", 0, 2, "13.500"},
                        {"$0  TAILNJKN.PFM", 0, 0, "14.500"},
                        {"$0  TAILNJKN.PFM", 0, 1, "15.500"},
                        {"$0  TAILNJKN.PFM", 0, 2, "1.250"},
                        {"$0  TAILNJKN.PFM", 0, 3, "2.5"},
                        {"$0  NIKEN1.PFM", 0, 98, "0.17"},
                        {n, 0, 8, "────"},
                        {n, 0, 9, "────"},
                        {n, 1, 2, one(b, 2, 1, 2)},
                        {n, 1, 3, one(b, 3, 6, 3)},
                        {n, 1, 4, one(b, 3, 1, 3)},
                        {n, 1, 5, one(b, 3, 2, 3)},
                        {n, 1, 6, one(b, 2, 2, 3)},
                        {n, 1, 7, one(b, 2, 3, 3)},
                        {n, 1, 8, one(b, 2, 4, 3)},  // its top at the level: below (item 7 not 2)
                        {n, 1, 9, one(b, 2, 5, 3)},
                        {n, 1, 11, one(b, 1, 3, 2)},
                        {n, 1, 12, one(b, 5, 3, 1)},
                        {n, 1, 13, one(b, 5, 4, 1)},
                        {y, 1, 3, one(b, 3, 3, 3)},
                        {y, 1, 5, one(b, 1, 3, 2)},
                        {y, 1, 6, one(b, 5, 3, 1)},
                        {y, 1, 7, one(b, 5, 4, 1)},
                        {z, 1, 0, "0.00"},
                        {z, 1, 1, "-3.00"},
                        {z, 1, 2, one(b, 3, 1, 3)},
                        {z, 1, 3, one(b, 3, 2, 3)},
                        {z, 1, 4, one(b, 2, 2, 3)},
                        {z, 1, 5, one(b, 2, 3, 3)},
                        {z, 1, 6, one(b, 6, 7, 1)},
                        {z, 1, 7, one(b, 6, 8, 1)},
                        {z, 1, 8, "268.0"}});  // (267.5 + 268.5)/2
}
