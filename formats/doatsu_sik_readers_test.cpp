/*
 * Checks that the block readers put each value into its field, stop exactly at the end of their
 * block and end the run on bad input. A test first enters a temporary job directory, then writes
 * its text there as DOATSU.SIK and opens it. Several tests put blocks one behind the other in one
 * file, so a reader that takes a line too many or too few fails the read after it. A fatal end
 * shows up as a FatalError or, through fatal_text, as the message.
 */
#include "doatsu_sik_readers.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "doatsu_sik_fixture.h"
#include "tests/fatal_text.h"
#include "tests/job_dir.h"

namespace {

// Opens `text` as DOATSU.SIK in the current (temporary) directory.
void open_sik(TextReader& in, const std::string& text) {
  // The reader is filled by reference because GoogleTest's ASSERT macros need a function that
  // returns void.
  write_job_file("DOATSU.SIK", text);
  ASSERT_TRUE(in.open("DOATSU.SIK"));
}

TEST(SikReaders, HeaderValuesAndRoundingRule) {
  TempJobDir dir;
  // Starts from 0, so the 1 expected below can only come from the header.
  rounding_rule = 0;
  TextReader in;
  // The text's first character is H1.1; it is replaced by 1 and the rest of the header stays as
  // the fixture builds it.
  open_sik(in, "1" + sik_header(2).substr(1));
  DoatsuSikHeader h;
  read_doatsu_sik_header(in, h);
  EXPECT_EQ(rounding_rule, 1);
  EXPECT_EQ(h.case_count, 2);
  EXPECT_EQ(h.shindo_method, 3);
  EXPECT_EQ(h.band_option, 2);
  EXPECT_DOUBLE_EQ(h.sea_bottom_level_minus_10, -20.0);
  EXPECT_DOUBLE_EQ(h.pw0, 9.81);
  EXPECT_EQ(h.platform_method, 2);
  EXPECT_DOUBLE_EQ(h.clay_natural_angle_seismic_deg, 55.0);
  // The rule is a global, so it is put back for the tests that run later in the same process.
  rounding_rule = 0;
}

TEST(SikReaders, SideRowsAndAnEmptySide) {
  TempJobDir dir;
  EarthPressureSide empty;
  TextReader in;
  open_sik(in, sik_side("土圧データ[常  時][主働側]", two_row_side()) +
                   sik_side("土圧データ[常  時][受働側]", empty) + "$ next\n7\n");
  EarthPressureSide side;
  read_doatsu_sik_side(in, side, "A");
  ASSERT_EQ(side.rows.size(), 2u);
  EXPECT_DOUBLE_EQ(side.s6, 15.0);
  EXPECT_DOUBLE_EQ(side.rows[0].r[4][0], 0.2946);  // R5.1
  EXPECT_DOUBLE_EQ(side.rows[1].r[0][0], 2.0);     // R1.1, cohesive
  EXPECT_DOUBLE_EQ(side.rows[1].r[5][3], 25.0);    // R6.4
  EXPECT_DOUBLE_EQ(side.rows[1].r[2][3], -9999.9);
  // Reads into the same struct again: the two rows of the first side must be gone afterwards.
  read_doatsu_sik_side(in, side, "B");
  EXPECT_TRUE(side.rows.empty());
  EXPECT_EQ(read_int_item(in, "next"), 7);  // a side of no rows is its head line alone
}

// Whole, but a tab among the blanks reads as one: a name never holds a tab.
TEST(SikReaders, OtherForcesKeepTheirNamesWhole) {
  TempJobDir dir;
  TextReader in;
  open_sik(in, sik_etc("E0", {}) + sik_etc("E1", {" \t牽引力\tA ", "$印"}) + "9\n");
  OtherForceList list;
  // The empty block has no totals line. A reader that expected one would take a line of E1 and
  // spoil the next read.
  read_doatsu_sik_etc(in, list, "E0");
  EXPECT_TRUE(list.forces.empty());
  read_doatsu_sik_etc(in, list, "E1");
  ASSERT_EQ(list.forces.size(), 2u);
  // The leading blank and the tab after it give two blanks, the tab before A gives one, and the
  // blank at the end stays.
  EXPECT_EQ(list.forces[0].name, "  牽引力 A ");
  // A name beginning with '$' must not be passed over as a label line.
  EXPECT_EQ(list.forces[1].name, "$印");
  EXPECT_DOUBLE_EQ(list.forces[1].force_value, 12.5);
  EXPECT_DOUBLE_EQ(list.sum_moment, 50.0);
  EXPECT_EQ(read_int_item(in, "next"), 9);
}

TEST(SikReaders, LoadsHydrodynamicAndShindo) {
  TempJobDir dir;
  TextReader in;
  open_sik(in, sik_loads("L", 2) + sik_dosui(3) + sik_shindo(0, 2));
  LoadIntensityTable loads;
  read_doatsu_sik_loads(in, loads, "L");
  ASSERT_EQ(loads.rows.size(), 2u);
  EXPECT_DOUBLE_EQ(loads.rows[1].level_bottom, -2.0);
  EXPECT_DOUBLE_EQ(loads.rows[1].p_hydro_bottom, 0.25);
  HydrodynamicPoints points;
  read_doatsu_sik_dosui(in, points);
  ASSERT_EQ(points.points.size(), 3u);
  // Index 2 is the third point, expected at 1.234 * 3 = 3.702.
  EXPECT_DOUBLE_EQ(points.points[2].hydro_p, 1.234 * 3);
  ShindoWork work{};
  read_shindo_block(in, work, "S");
  EXPECT_EQ(work.count, 2);
  EXPECT_EQ(work.shindo_method, 2);
  EXPECT_EQ(work.digits, 2);
  EXPECT_EQ(work.kind[1], 1);
  EXPECT_DOUBLE_EQ(work.ovb[1].bottom, 146.0);
  EXPECT_DOUBLE_EQ(work.hw[1].bottom, 11.0);
  EXPECT_DOUBLE_EQ(work.sum_sub[1], 110.0);
  EXPECT_EQ(work.kd_end_kind[0].top, 1);
  EXPECT_DOUBLE_EQ(work.theta[1].bottom, 0.263545);
}

TEST(SikReaders, BadBlocksEndTheRunNamingFileAndBlock) {
  TempJobDir dir;
  const std::string side = sik_side("X", two_row_side());
  // A layer thickness of -1e308 (first token of the first row's second line) put "inf" into the
  // page sums.
  std::string huge_row = side;
  std::size_t at = 0;
  // Steps past three newlines, those of the label, the head line and the row's first line, so `at`
  // ends on the first character of the row's second line.
  for (int k = 0; k < 3; ++k) at = huge_row.find('\n', at) + 1;
  // Replaces only the text up to the next blank, so the number of values on the line stays the
  // same.
  huge_row.replace(at, huge_row.find(' ', at) - at, "-1e308");
  struct Case {
    std::string text;
    std::function<void(TextReader&)> read;
    std::string expected;  // a part of the message
  };
  const Case cases[] = {
      // cut short in the second row
      {side.substr(0, side.size() - 30),
       [](TextReader& in) {
         EarthPressureSide s;
         read_doatsu_sik_side(in, s, "土圧データ[地震時][主働側]");
       },
       "土圧データ[地震時][主働側] の第2層"},
      {huge_row,
       [](TextReader& in) {
         EarthPressureSide s;
         read_doatsu_sik_side(in, s, "土圧データ[常  時][主働側]");
       },
       "の第1層 2行目 -1e+308 が大きすぎます"},
      {"2 0 5 -1 -1 0.0 0.0\n",
       [](TextReader& in) {
         // S.3 is 5 with only 2 rows announced. The check comes before the rows are read, so the
         // head line alone is enough.
         EarthPressureSide s;
         read_doatsu_sik_side(in, s, "S");
       },
       "表の開始行"},
      {"-1\n",
       [](TextReader& in) {
         LoadIntensityTable t;
         read_doatsu_sik_loads(in, t, "荷重データ[常  時][主働側]");
       },
       "荷重データ[常  時][主働側] の個数"},
      {"1\n1.0 abc 1.0 1.0 1.0 1.0 1.0 1.0\n",
       [](TextReader& in) {
         LoadIntensityTable t;
         read_doatsu_sik_loads(in, t, "L");
       },
       "数値ではありません"},
      {"1\n1.0 2.0 3.0 4.0\n" + std::string(33, 'N') + "\n0.0 0.0\n",
       [](TextReader& in) {
         // The name has 33 bytes, one more than the limit, while the values and the totals line
         // are well formed.
         OtherForceList l;
         read_doatsu_sik_etc(in, l, "その他外力データ[常  時]");
       },
       "32 バイト"},
      {"0 26 0 0 0 2 0\n",
       [](TextReader& in) {
         // The second value is the layer count; 26 is refused on the first line, so no layers need
         // to follow.
         ShindoWork w{};
         read_shindo_block(in, w, "見かけの震度[主働側]");
       },
       "見かけの震度[主働側] の1行目 の土層数 26"},
      // a layer index past the layer table (the 荒井・横井 note sums the layers above it)
      {"0 2 30 0 1 2 0\n",
       [](TextReader& in) {
         ShindoWork w{};
         read_shindo_block(in, w, "見かけの震度[主働側]");
       },
       "上端の土層番号 30"},
      {"1 2 0 2 1 2 0\n",
       [](TextReader& in) {
         // The top layer 0 is in range, but the water layer 2 equals the count and is the first
         // index past the two layers.
         ShindoWork w{};
         read_shindo_block(in, w, "見かけの震度[受働側]");
       },
       "水位の土層番号 2"},
      {sik_header(2).substr(0, 40),
       [](TextReader& in) {
         DoatsuSikHeader h;
         read_doatsu_sik_header(in, h);
       },
       "ヘッダー"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Each case has its own reader, and open_sik writes the file again with that case's text.
    TextReader in;
    open_sik(in, c.text);
    const std::string message = fatal_text([&] { c.read(in); });
    EXPECT_NE(message.find("DOATSU.SIK"), std::string::npos) << utf8(message);
    EXPECT_NE(message.find(c.expected), std::string::npos) << utf8(message);
  }
}

TEST(SikReaders, HeadValueNamingNoRowIsFatal) {
  const EarthPressureSide side = two_row_side();
  // Index 1 is the last row of two; 2 and -1 below are the nearest indices outside at either end.
  EXPECT_DOUBLE_EQ(side_row(side, 1, "S.4").r[0][3], 0.0);
  EXPECT_THROW(side_row(side, 2, "S.4"), FatalError);
  EXPECT_THROW(side_row(side, -1, "S.5"), FatalError);
}

}  // namespace
