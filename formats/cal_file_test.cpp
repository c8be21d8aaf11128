// CAL_FILE.DAT read from the annotated fixture: the repeated groups interleave as the layout says,
// identifiers become positions, and a file that breaks the layout is refused naming the record.
#include "cal_file.h"

#include <gtest/gtest.h>

#include "cal_file_fixture.h"
#include "common/frame.h"
#include "common/rounding.h"
#include "tests/job_dir.h"

namespace {

// Needs a live TempJobDir in the caller, because the text is written to the current directory and
// read back from there. Reading also sets the global rounding_rule, so even a call whose result is
// dropped has an effect.
CalFile read_text(const std::string& annotated) {
  write_cal_file(annotated);
  CalFile cal;
  read_cal_file(cal);
  return cal;
}

// The message that ends the run, or "" when the file is read.
std::string refusal(const std::string& annotated) {
  // Only FatalError counts as a refusal. Any other exception passes through and fails the calling
  // test instead of being taken for a message.
  try {
    read_text(annotated);
  } catch (const FatalError& e) {
    return e.message;
  }
  return "";
}

// Takes item 1 of each record, where one-value lines such as vertices and chosen rows hold their
// position. Items are counted from 1.
std::vector<int> firsts(const std::vector<CalRecord>& list) {
  std::vector<int> out;
  for (const CalRecord& r : list) out.push_back(r.integer(1));
  return out;
}

TEST(CalFile, RepeatedGroupsInterleave) {
  TempJobDir dir;
  const CalFile cal = read_text(kCalFileFixture);
  // Pipe piles: records 38 together, then 44-47 per pile, then 72 and 77 per pile.
  ASSERT_EQ(cal.pipe_piles.size(), 2u);
  EXPECT_EQ(cal.pipe_piles[1].real(7), 15.0);
  ASSERT_EQ(cal.pipe_bearing.size(), 2u);
  // The four lines R44 to R47 form one group per pile. Values of both piles are checked, since a
  // reader that took all R44 lines first would still get the sizes right.
  EXPECT_EQ(cal.pipe_bearing[0].r45.real(2), 35.0);
  EXPECT_EQ(cal.pipe_bearing[1].r44.real(2), 0.8);
  EXPECT_EQ(cal.pipe_bearing[1].r46.real(1), 45.0);
  EXPECT_EQ(cal.pipe_joints[0].integer(2), 2);
  EXPECT_EQ(cal.pipe_reinforcement.size(), 2u);
  // Layers: 49 and 50 alternate.
  ASSERT_EQ(cal.land_layers.size(), 2u);
  EXPECT_EQ(cal.land_layers[1].layer.real(1), -4.0);
  EXPECT_EQ(cal.land_layers[1].layer.real(6), 30.0);
  EXPECT_EQ(cal.land_layers[1].constants.integer(2), 6);
  EXPECT_EQ(cal.sea_layers[1].layer.real(5), 35.0);
  // Blocks: all vertex counts first, then each block with its vertices as point positions
  // (ids 1, 2, 3, 7, 5 stand at 0 to 4).
  ASSERT_EQ(cal.blocks.size(), 3u);
  // Ids become positions in the point list: id 7 stands fourth and becomes 3, id 5 stands fifth
  // and becomes 4. The outline 1, 2, 5, 7 is thus held as 0, 1, 4, 3, in the file's order.
  EXPECT_EQ(firsts(cal.blocks[0].vertices), (std::vector<int>{0, 1, 4, 3}));
  EXPECT_EQ(firsts(cal.blocks[1].vertices), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(firsts(cal.blocks[2].vertices), (std::vector<int>{4, 2, 3}));
  // The block's own number stays as the file gives it, from 1. The check points' references to
  // blocks below are positions instead.
  EXPECT_EQ(cal.blocks[2].head.integer(1), 3);
  EXPECT_EQ(cal.blocks[1].head.real(5), 10.0);
  // Check points: both counts per check point first, then each with its blocks and points.
  ASSERT_EQ(cal.check_points.size(), 2u);
  EXPECT_EQ(cal.check_points[0].head.integer(2), 3);  // point id 7 stands fourth
  EXPECT_EQ(firsts(cal.check_points[0].blocks), (std::vector<int>{0, 2}));
  EXPECT_EQ(firsts(cal.check_points[0].points), (std::vector<int>{2}));
  EXPECT_EQ(firsts(cal.check_points[1].blocks), (std::vector<int>{1}));
  EXPECT_EQ(firsts(cal.check_points[1].points), (std::vector<int>{1, 2}));
  EXPECT_EQ(cal.check_points[1].head.real(3), 0.6);
  // Segments: both ends as point positions.
  ASSERT_EQ(cal.segments.size(), 4u);
  EXPECT_EQ(cal.segments[2].integer(2), 2);
  EXPECT_EQ(cal.segments[2].integer(3), 3);
  EXPECT_EQ(cal.segments[3].integer(1), 0);
  // The records after the groups are in their places.
  EXPECT_EQ(cal.r(74).real(1), 24.0);
  EXPECT_EQ(cal.r(88).fields.size(), 11u);
}

// Quoted text is held apart in `text` and takes no item number, so integer() and real() count the
// numeric fields alone. A text at the front of a record leaves its first number at item 1.
TEST(CalFile, QuotedTextShiftsNoNumber) {
  TempJobDir dir;
  const CalFile cal = read_text(kCalFileFixture);
  EXPECT_EQ(cal.r(2).text, "試験岸壁, \"A\"工区");
  EXPECT_EQ(cal.r(3).integer(2), 2);
  EXPECT_EQ(cal.forces_normal[0].text, "牽引力");
  EXPECT_EQ(cal.forces_normal[0].real(3), 10.0);
  EXPECT_EQ(cal.blocks[0].head.text, "上部工前");
  // Inside quotes a comma does not split the field, and a doubled quote stands for one quote.
  // After that single text, 1.5 is still item 1 and 4.5 item 4.
  const CalFile quoted_first =
      read_text(with_record(kCalFileFixture, "R15", "\"a,\"\"b\"\",c\",1.5,2.5,3.5,4.5"));
  EXPECT_EQ(quoted_first.forces_normal[0].text, "a,\"b\",c");
  EXPECT_EQ(quoted_first.forces_normal[0].real(1), 1.5);
  EXPECT_EQ(quoted_first.forces_normal[0].real(4), 4.5);
}

TEST(CalFile, ChosenRowsAreStoredFromZero) {
  TempJobDir dir;
  const CalFile cal = read_text(kCalFileFixture);
  // The file counts rows from 1, so rows 3 and 5 are stored as 2 and 4. The counts keep the file's
  // value, -1 included.
  EXPECT_EQ(firsts(cal.tie_rows[0].rows), (std::vector<int>{2, 4}));
  // A count of -1 (all rows) is followed directly by the next kind's count.
  EXPECT_EQ(cal.tie_rows[1].count.integer(1), -1);
  EXPECT_TRUE(cal.tie_rows[1].rows.empty());
  EXPECT_EQ(cal.tie_rows[2].count.integer(1), 0);
  EXPECT_EQ(cal.tie_rows[3].count.integer(1), 0);
  EXPECT_EQ(firsts(cal.wale_rows.rows), (std::vector<int>{1}));
}

TEST(CalFile, NinePileRowsAlwaysFollow) {
  TempJobDir dir;
  const CalFile cal = read_text(kCalFileFixture);
  // Each pile row has its own count record even without layers. If the reader skipped a zero
  // count, everything after it would shift.
  for (const CalPileRowSoil& row : cal.pile_row_soil) {
    EXPECT_EQ(row.count.integer(1), 0);
    EXPECT_TRUE(row.layers.empty());
  }
  const std::string two_layers =
      "2\n1.0,18.0,20.0,0,30.0,0.0,0.0\n1,1,10.0,3000.0,0.0\n"
      "-5.0,16.0,16.0,0,0.0,20.0,1.5\n2,5,4.0,0.0,2800.0";
  // Occurrence 4, counted from 0, is the fifth R99 line and so lands in pile_row_soil[4]. The new
  // text holds the count 2, then two lines per layer.
  const CalFile given = read_text(with_record(kCalFileFixture, "R99", two_layers, 4));
  const CalPileRowSoil& row = given.pile_row_soil[4];
  ASSERT_EQ(row.layers.size(), 2u);
  EXPECT_EQ(row.layers[1].layer.real(7), 1.5);
  EXPECT_EQ(row.layers[1].constants.real(5), 2800.0);
  EXPECT_TRUE(given.pile_row_soil[5].layers.empty());
}

TEST(CalFile, RoundingRuleAndRealCodes) {
  TempJobDir dir;
  // The returned data is not needed: the check is on the global rounding_rule, which the fixture's
  // R94 sets to 1 and the variant below to 0.
  read_text(kCalFileFixture);
  EXPECT_EQ(rounding_rule, 1);
  // The replacements nest, each working on the still annotated result of the one inside. A
  // replaced line loses its tag, so each call names a different record.
  const CalFile cal = read_text(with_record(
      with_record(with_record(kCalFileFixture, "R94", "0"), "R76", "0.5,1,0.0,0,0.0,0,30.0,30.0"),
      "R81", "2.5,2,2,1,1,1"));
  EXPECT_EQ(rounding_rule, 0);
  // These items keep their fraction, so code that uses them has to read them with real() and not
  // integer().
  EXPECT_EQ(cal.r(76).real(1), 0.5);
  EXPECT_EQ(cal.r(81).real(1), 2.5);
  // An integer field holds a whole number: "2.9" is refused, not cut to 2.
  try {
    read_text(with_record(kCalFileFixture, "R3", "1,2.9"));
    ADD_FAILURE();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("レコード3 の項目2 が整数ではありません(\"2.9\")"), std::string::npos)
        << utf8(e.message);
  }
}

TEST(CalFile, BlockNameIsCutAtACharacter) {
  TempJobDir dir;
  // 14 bytes and a double-byte character: the 15th byte leads the pair.
  const CalFile pair = read_text(
      with_record(kCalFileFixture, "R60", "1,0.0,0.0,24.0,14.0,24.0,\"ABCDEFGHIJKLMN棚\""));
  EXPECT_EQ(pair.blocks[0].head.text, "ABCDEFGHIJKLMN");
  // Sixteen one-byte characters are cut to 15. The text above is also 14 + 2 = 16 bytes, but a cut
  // at 15 would leave half a character, so 14 stay.
  const CalFile single = read_text(
      with_record(kCalFileFixture, "R60", "1,0.0,0.0,24.0,14.0,24.0,\"ABCDEFGHIJKLMNOP\""));
  EXPECT_EQ(single.blocks[0].head.text, "ABCDEFGHIJKLMNO");
}

// Annotated variants: tables filled to their capacity are read, one more is refused.
std::string forces(int n) {
  // The second count is 0, so no R16 line may follow the n forces. The replaced range reaches R16
  // because a line left over from the fixture would be read as a later record.
  return with_records(kCalFileFixture, "R14", "R16", std::to_string(n) + ",0\n" + lines(n, [](int) {
                                                       return std::string("\"F\",1.0,1.0,1.0,1.0");
                                                     }));
}
// Each layer takes two lines, the layer and its constants. Levels fall by one from 3.0, so with 20
// layers the last stands at 3 - 19 = -16.0.
std::string layers(int n, const char* count_tag, const char* last_tag) {
  return with_records(kCalFileFixture, count_tag, last_tag,
                      std::to_string(n) + "\n" + lines(n, [](int i) {
                        return std::to_string(3 - i) + ".0,18.0,20.0,0,30.0,0.0,0.0\n" +
                               "1,1,10.0,0.0,0.0";
                      }));
}
// Replaces the first R99 line alone; the other pile rows' counts must still follow the inserted
// layers.
std::string pile_row_layers(int n) {
  return with_record(kCalFileFixture, "R99",
                     std::to_string(n) + "\n" + lines(n, [](int) {
                       return std::string("1.0,18.0,20.0,0,30.0,0.0,0.0\n1,1,10.0,0.0,0.0");
                     }));
}
// Points after the fixture's five keep their ids 1, 2, 3, 7, 5 in front.
std::string points(int n) {
  // Later records of the fixture refer to points by these ids, so n must be at least 5 for them to
  // resolve. Added points get 100 + i, starting at 105, which cannot collide with the first five.
  const int ids[] = {1, 2, 3, 7, 5};
  return with_records(kCalFileFixture, "R54", "R55",
                      std::to_string(n) + "\n" + lines(n, [&](int i) {
                        return std::to_string(i < 5 ? ids[i] : 100 + i) + ",1.0,1.0";
                      }));
}
std::string segments(int n) {
  return with_records(kCalFileFixture, "R56", "R57", std::to_string(n) + "\n" + lines(n, [](int) {
                                                       return std::string("1,1,2");
                                                     }));
}
// n blocks of v vertices; the check points refer to blocks 1 to 3.
std::string blocks(int n, int v) {
  // All n vertex counts come first, then each block's head with its v vertices directly behind it,
  // the order the reader expects. Every vertex is point 1, as repeats are accepted.
  return with_records(kCalFileFixture, "R58", "R61",
                      std::to_string(n) + "\n" + lines(n, [&](int) {
                        return std::to_string(v);
                      }) + lines(n, [&](int b) {
                        std::string block = std::to_string(b + 1) + ",0.0,0.0,24.0,14.0,24.0,\"B\"";
                        for (int i = 0; i < v; ++i) block += "\n1";
                        return block;
                      }));
}
// Both counts of each check point are 0, so a head line is all it needs. The count pairs precede
// the first head.
std::string check_points(int n) {
  return with_records(kCalFileFixture, "R62", "R67",
                      std::to_string(n) + "\n" + lines(n, [](int) { return std::string("0\n0"); }) +
                          lines(n, [](int) { return std::string("0,1,0.6"); }));
}
// One check point whose two lists vary in length separately. They repeat block 2 and point 5,
// which the fixture defines.
std::string related(int blocks_n, int points_n) {
  return with_records(kCalFileFixture, "R62", "R67",
                      "1\n" + std::to_string(blocks_n) + "\n" + std::to_string(points_n) +
                          "\n0,1,0.6\n" + lines(blocks_n, [](int) { return std::string("2"); }) +
                          lines(points_n, [](int) { return std::string("5"); }));
}
std::string pipe_sheet_piles(int n) {
  return with_record(kCalFileFixture, "R27",
                     std::to_string(n) + "\n" + lines(n, [](int) {
                       return std::string("1,1000.0,12.0,1100.0,9000.0,1500.0,200.0");
                     }));
}
// The number of pipe piles governs four places in the file, so all are rewritten for the same n.
// If one kept the fixture's two piles, later records would shift and the text for a full table
// would be refused for the wrong reason.
std::string pipe_piles(int n) {
  std::string text = with_records(kCalFileFixture, "R37", "R38",
                                  std::to_string(n) + "\n" + lines(n, [](int) {
                                    return std::string("2.0,25.0,800.0,12.0,0.0,12.0,0.0");
                                  }));
  text = with_records(text, "R44", "R47", lines(n, [](int) {
                        return std::string("2.0,1.0\n40,35,40,0,0\n40,0,0,0,0\n0,0,0,0,0");
                      }));
  // Naming R72 as both ends replaces all its lines, one per pile; with_record would change a
  // single one.
  text = with_records(text, "R72", "R72",
                      lines(n, [](int) { return std::string("1,1,0.1,0.3,0.3"); }));
  return with_records(text, "R77", "R77", lines(n, [](int) { return std::string("1.5,1.5"); }));
}
std::string h_piles(int n) {
  return with_record(kCalFileFixture, "R39",
                     std::to_string(n) + "\n" + lines(n, [](int) {
                       return std::string("2.0,25.0,400.0,400.0,13.0,21.0,0.0");
                     }));
}
std::string any_piles(int n) {
  return with_record(kCalFileFixture, "R41", std::to_string(n) + "\n" + lines(n, [](int) {
                                               return std::string("2.0,25.0,1.0e5,0.0");
                                             }));
}
// One record holds the counts of both lists. Numbers start at 100 and 200, so up to 100 chosen
// sections never share a number with an added one.
std::string sections(int chosen, int added) {
  return with_records(kCalFileFixture, "R22", "R23",
                      std::to_string(chosen) + "," + std::to_string(added) + "\n" +
                          lines(chosen, [](int i) { return std::to_string(100 + i); }) +
                          lines(added, [](int i) { return std::to_string(200 + i); }));
}
// Rewrites tie_rows[0] alone. It is the one kind with row lines in the fixture, so the last R83
// belongs to it and the other kinds' counts stay.
std::string tie_rows(int n) {
  return with_records(kCalFileFixture, "R82", "R83",
                      std::to_string(n) + "\n" + lines(n, [](int) { return std::string("1"); }));
}
std::string wale_rows(int n) {
  return with_records(kCalFileFixture, "R84", "R85",
                      std::to_string(n) + "\n" + lines(n, [](int) { return std::string("1"); }));
}

TEST(CalFile, CapacitiesAreReadAndOneMoreIsRefused) {
  const struct {
    const char* what;
    std::function<std::string(int)> text;
    int capacity;
    const char* record;
  } cases[] = {
      {"forces", forces, 5, "レコード14"},
      {"land layers", [](int n) { return layers(n, "R48", "R50"); }, 20, "レコード48"},
      {"sea layers", [](int n) { return layers(n, "R51", "R53"); }, 20, "レコード51"},
      {"pile row layers", pile_row_layers, 20, "レコード99"},
      {"points", points, 100, "レコード54"},
      {"segments", segments, 100, "レコード56"},
      {"blocks", [](int n) { return blocks(n, 3); }, 20, "レコード58"},
      {"vertices", [](int n) { return blocks(3, n); }, 20, "レコード59"},
      {"check points", check_points, 20, "レコード62"},
      {"related blocks", [](int n) { return related(n, 1); }, 20, "レコード63"},
      {"pressure points", [](int n) { return related(1, n); }, 20, "レコード64"},
      {"pipe sheet piles", pipe_sheet_piles, 16, "レコード27"},
      {"pipe piles", pipe_piles, 10, "レコード37"},
      {"H-piles", h_piles, 10, "レコード39"},
      {"arbitrary piles", any_piles, 10, "レコード41"},
      {"chosen sections", [](int n) { return sections(n, 0); }, 50, "レコード22"},
      {"added sections", [](int n) { return sections(0, n); }, 50, "レコード22"},
      {"tie rows", tie_rows, 100, "レコード82"},
      {"wale rows", wale_rows, 100, "レコード84"},
  };
  TempJobDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Reading at exactly the capacity also shows that the generated text is well formed, so the
    // refusal one step higher comes from the count: 100 points are read, 101 are not.
    EXPECT_EQ(refusal(c.text(c.capacity)), "");
    const std::string message = refusal(c.text(c.capacity + 1));
    // The record is checked along with the wording, so a surplus that merely spoiled some later
    // record would not pass.
    EXPECT_NE(message.find(c.record), std::string::npos) << message;
    EXPECT_NE(message.find("範囲にありません"), std::string::npos) << message;
  }
}

TEST(CalFile, BrokenFilesAreRefused) {
  // Occurrence 8, counted from 0, is the ninth R99 line. Without it the file ends while one more
  // count is expected.
  const std::string first_r99_dropped = with_record(kCalFileFixture, "R99", "", 8);
  const struct {
    const char* what;
    // Each text breaks the fixture in one place, so the refusal can be tied to that record.
    std::string text;
    const char* expected;  // parts of the message
    const char* detail;
  } cases[] = {
      {"negative count", with_record(kCalFileFixture, "R14", "-1,1"), "レコード14", "範囲"},
      {"negative vertex count", with_record(kCalFileFixture, "R59", "-1", 1), "レコード59", "範囲"},
      {"short record", with_record(kCalFileFixture, "R4", "3.00,3.00,0.0,3.00,0.50"),
       "レコード4 の項目6", "ありません"},
      {"short kept field", with_record(kCalFileFixture, "R19", "1,1,0,0"), "レコード19", "項目5"},
      {"text missing", with_record(kCalFileFixture, "R15", "0.0,0.0,10.0,3.00"), "レコード15",
       "文字項目"},
      {"number for the job name", with_record(kCalFileFixture, "R2", "1,\"X\""), "レコード2",
       "多すぎ"},
      {"unresolved segment point", with_record(kCalFileFixture, "R57", "1,1,9"), "レコード57",
       "点番号 9"},
      {"unresolved vertex", with_record(kCalFileFixture, "R61", "8"), "レコード61", "点番号 8"},
      {"unresolved check point", with_record(kCalFileFixture, "R65", "0,6,0.6"), "レコード65",
       "点番号 6"},
      {"unresolved pressure point", with_record(kCalFileFixture, "R67", "4"), "レコード67",
       "点番号 4"},
      {"unresolved block", with_record(kCalFileFixture, "R66", "4"), "レコード66",
       "ブロック番号 4"},
      {"missing last record", first_r99_dropped, "途中で終わっています", "レコード99"},
      {"comment line", with_record(kCalFileFixture, "R31", "# piles\n4,0"), "レコード31", "#"},
      {"empty line", with_record(kCalFileFixture, "R31", "\n4,0"), "レコード31", "空の行"},
      {"line after the last record", kCalFileFixture + std::string("0\n"), "レコード101",
       "残っています"},
      {"non-number", with_record(kCalFileFixture, "R17", "1,x,1,0,2,1.00"), "レコード17 の項目2",
       "数値ではありません"},
      {"force name over 32 bytes",
       with_record(kCalFileFixture, "R16", "\"" + std::string(33, 'N') + "\",0.0,0.0,5.0,3.00"),
       "レコード16", "32 バイト"},
      {"huge real", with_record(kCalFileFixture, "R75", "1e300"), "レコード75", ""},
  };
  TempJobDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string message = refusal(c.text);
    // A refusal has to name the input file as well as the record, whatever the fault.
    EXPECT_NE(message.find("CAL_FILE.DAT"), std::string::npos) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    EXPECT_NE(message.find(c.detail), std::string::npos) << message;
  }
  // A force name of 32 bytes is read.
  EXPECT_EQ(refusal(with_record(kCalFileFixture, "R16",
                                "\"" + std::string(32, 'N') + "\",0.0,0.0,5.0,3.00")),
            "");
  // A negative chosen-row count means all rows.
  EXPECT_EQ(refusal(with_records(kCalFileFixture, "R82", "R83", "-5")), "");
}

TEST(CalFile, MissingFileIsFatal) {
  TempJobDir dir;
  CalFile cal;
  try {
    // Called directly, because read_text would first write the file whose absence is tested.
    read_cal_file(cal);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-入力データファイル(CAL_FILE.DAT)が見つかりません.\n");
  }
}

}  // namespace
