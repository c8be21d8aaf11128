// KUIHAN.KEK fixtures laid out as kuihan_calc writes them, read and turned into the pile pages.
#include "pile_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/frame.h"
#include "kek_fixtures.h"
#include "report/page_data.h"
#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

using Lines = std::vector<std::string>;

// Sends the text through the real reader and writer and returns the resulting lines. The files are
// named without a directory, so the calling test must make its TempJobDir first.
Lines pile_pages(const std::string& kek, int case_count, double embed_target = 3.0) {
  write_job_file("KUIHAN.KEK", kek);
  TextWriter out;
  out.create_or_fatal("PAGES.PDT");
  title_line(out, "計算結果");
  run_line(out, RunInfo{});
  write_pile_pages(out, read_kuihan_kek("missing"), case_count, embed_target);
  out.close();
  const Lines lines = lines_of(read_job_file("PAGES.PDT"));
  // Drops the lines of title_line and run_line, so that the result starts with the pile pages.
  return Lines(lines.begin() + 2, lines.end());
}

// Must equal the dash text that the pages write for kTableDashes.
const std::string kDashes = "──────────────";

// With two cases the normal case fills the even fields of the stress, bearing and joint tables and
// the seismic case the odd ones. The two piles differ in load direction, so both branches of these
// tables are met.
TEST(PilePages, PipePilesAllowableStressJointsTwoCases) {
  TempJobDir dir;
  const Lines lines = pile_pages(kPipeAllowable, 2);
  // The material heading starts a new page with "$1", and the head displacement precedes the
  // stress tables.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 10),
            (Lines{"$1  KEKKA.PFM", "99    杭    材 : 鋼管杭", "$0  BLANK00.PFM", "$0  KEKKA.PFM",
                   "99    頭部変位量", "$0  BLANK00.PFM", "$0  KKEKKA12.PFM", "00     1.500",
                   "01     2.800", "$0  BLANK00.PFM"}));
  // A compression ratio equal to its limit passes.
  EXPECT_EQ(
      block(lines, "$R  11", 15),
      (Lines{"$R  11", "$0  KEKKA.PFM", "99    杭応力", "$0  BLANK00.PFM", "$0  KKEKKA11.PFM",
             "99  [第 1列] ", "98  3.0/β[深度]  (m)", "00       0.456 ≦       1.0  OK ",
             "02  " + kDashes, "04     1.234", "06   -18.500", "01       1.000 ≦       1.1  OK ",
             "03  " + kDashes, "05     2.345", "07   -19.200"}));
  // Pile 2 is pulled in the seismic case: the tension check with σta'.
  EXPECT_EQ(block(lines, "99  [第 2列] ", 11),
            (Lines{"99  [第 2列] ", "98  3.0/β[深度]  (m)", "00       0.200 ≦       1.0  OK ",
                   "02  " + kDashes, "04     1.100", "06   -18.000", "01  " + kDashes,
                   "03         225 ＞σta'= 210  OUT", "05     2.200", "07   -18.700",
                   "$0  BLANK00.PFM"}));
  // The bearing table has 5 lines and the heading 2, hence 7.
  EXPECT_EQ(block(lines, "$R  7", 10),
            (Lines{"$R  7", "$0  KEKKA.PFM", "99    支持力", "$0  BLANK00.PFM", "$0  KKEKKA13.PFM",
                   "99  [第 1列]", "00    612.300 ≦ Ra =1500.0  OK ", "02  " + kDashes,
                   "01    720.000 ≦ Ra'=2250.0  OK ", "03  " + kDashes}));
  // The second pile has no heading, so its count is the bare 5. Field 01 holds dashes and 03 the
  // pull check: the seismic case is pulled.
  EXPECT_EQ(block(lines, "$R  5", 7),
            (Lines{"$R  5", "$0  KKEKKA13.PFM", "99  [第 2列]", "00    200.000 ≦ Ra =1510.0  OK ",
                   "02  " + kDashes, "01  " + kDashes, "03     35.000 ＞ Ra'=  30.0  OUT"}));
  // Only pile 2 carries negative friction.
  EXPECT_EQ(block(lines, "$R  6", 9),
            (Lines{"$R  6", "$0  KEKKA.PFM", "99    負の周面摩擦力", "$0  BLANK00.PFM",
                   "$0  KKEKKA14.PFM", "99  [第 2列]", "00  1500.0 ≦ 1600.0  OK ",
                   "04  1520.0 ＞ 1390.0  OUT", "$0  BLANK00.PFM"}));
  // Pile 1 is not flagged, so the template is placed once for two piles.
  EXPECT_EQ(count_line(lines, "$0  KKEKKA14.PFM"), 1);
  // The last argument skips one match: the stress section of pile 1 also starts with "$R  11".
  EXPECT_EQ(
      block(lines, "$R  11", 17, 1),
      (Lines{"$R  11", "$0  KEKKA.PFM", "99    杭とフーチングの結合部の検討", "$0  BLANK00.PFM",
             "$0  KKEKKA16.PFM", "99  [第 1列]", "00     3.21 ≦ σca =  5.40  OK ",
             "02     0.45 ≦ τa  =  0.80  OK ", "04  " + kDashes, "06     2.00 ≦ σca =  5.45  OK ",
             "08     0.30 ≦ τa  =  0.85  OK ", "01     4.00 ≦ σca'=  8.10  OK ",
             "03     0.60 ≦ τa' =  1.20  OK ", "05  " + kDashes, "07     3.00 ≦ σca'=  8.15  OK ",
             "09  " + kDashes, "$0  BLANK00.PFM"}));
  // Pile 2: pulled in the seismic case, the shear line is the pull-out check against τat'.
  EXPECT_EQ(block(lines, "$R  9", 13, 1),
            (Lines{"$R  9", "$0  KKEKKA16.PFM", "99  [第 2列]", "00     1.00 ≦ σca =  5.40  OK ",
                   "02     0.10 ≦ τa  =  0.80  OK ", "04  " + kDashes,
                   "06     2.10 ≦ σca =  5.46  OK ", "08  " + kDashes, "01  " + kDashes,
                   "03  " + kDashes, "05     1.30 ＞ τat'=  1.20  OUT",
                   "07     3.10 ≦ σca'=  8.16  OK ", "09     0.51 ≦ τa' =  1.26  OK "}));
}

// One case selects the templates whose first digit is 2 and leaves the odd fields out.
TEST(PilePages, HPilesLimitStateJointsOneCase) {
  TempJobDir dir;
  // An embedment target other than the default 3.0 shows that the argument reaches field 98.
  const Lines lines = pile_pages(kHLimitState, 1, 2.5);
  // Design-standard method: no ground-surface displacement; an axial force of 0.0 is tension.
  EXPECT_EQ(block(lines, "$0  KKEKKA21.PFM", 7),
            (Lines{"$0  KKEKKA21.PFM", "99  [第 1列] ", "98  2.5/β[深度]  (m)", "00  " + kDashes,
                   "02          12 ≦σta = 140  OK ", "04  ────", "06   -17.500"}));
  EXPECT_EQ(block(lines, "$0  KKEKKA22.PFM", 3),
            (Lines{"$0  KKEKKA22.PFM", "00     0.900", "$0  BLANK00.PFM"}));
  // Two checks are switched on: 2 * 2 + 3 lines and 2 for the heading make 9. The first "$R  9" is
  // the stress table of pile 2, hence the skipped match.
  EXPECT_EQ(
      block(lines, "$R  9", 16, 1),
      (Lines{"$R  9", "$0  KEKKA.PFM", "99    杭とフーチングの結合部の検討", "$0  BLANK00.PFM",
             "$0  KKEKKA27.PFM", "99  [第 1列]", "$0  KKEKKA28.PFM", "99   押し抜きせん断/",
             "98      引き抜きせん断 ", "00     0.42   ≦      1.0    OK $S$Z", "02  $S$Z",
             "$0  KKEKKA28.PFM", "99   曲げモーメント", "98  ",
             "00    0.650 m ＞    0.600 m  OUT$S$Z", "02  $S$Z"}));
  // Pile 2 keeps 7 lines without the heading. The bearing section of pile 1 has the same count and
  // comes first.
  EXPECT_EQ(block(lines, "$R  7", 2, 1), (Lines{"$R  7", "$0  KKEKKA27.PFM"}));
  // Two piles with two checks shown.
  EXPECT_EQ(count_line(lines, "$0  KKEKKA28.PFM"), 4);
  // The odd fields belong to the seismic case, so no line may begin with one; rfind from position
  // 0 tests just the start of the line.
  for (const std::string& line : lines) {
    for (const char* field : {"01  ", "03  ", "05  ", "07  ", "09  ", "11  "}) {
      EXPECT_NE(line.rfind(field, 0), 0u) << line;
    }
  }
}

// Switches on the last check alone, whose value and limit stand in separate rows.
TEST(PilePages, LimitStateHorizontalPunchingShear) {
  TempJobDir dir;
  std::string kek = kHLimitState;
  // Replaces the first match, which has to be the line of switches; both texts are 8 characters
  // long.
  kek.replace(kek.find("1 0 1 0\n"), 8, "0 0 0 1\n");
  const Lines lines = pile_pages(kek, 1);
  // The value row, field 02, is written before field 00 with the limit and verdict.
  EXPECT_EQ(block(lines, "99   水平方向", 4),
            (Lines{"99   水平方向", "98      押し抜きせん断 ", "02     10.00 kN/m$U2$Z",
                   "00          ≦  200.0 kN/m$U2$Z  OK "}));
  // The second pile has its horizontal punching switch off, so it gets dashes but keeps its
  // labels.
  EXPECT_EQ(block(lines, "99   水平方向", 4, 1), (Lines{"99   水平方向", "98      押し抜きせん断 ",
                                                        "00  " + kDashes + "$S$Z", "02  $S$Z"}));
  // One check shown: 2 + 3 lines for the second pile (the bearing table's "$R  5" comes first).
  EXPECT_EQ(block(lines, "$R  5", 2, 1), (Lines{"$R  5", "$0  KKEKKA27.PFM"}));
}

// A pile type other than 1 and 2 drops the stress section and leaves the others in place.
TEST(PilePages, ArbitraryPilesHaveNoStressSection) {
  TempJobDir dir;
  std::string kek = kHLimitState;
  // Overwrites the nine characters of the header. The third number is the pile count and must
  // still match the blocks that follow.
  kek.replace(0, 9, "1 3 2 2 2");
  const Lines lines = pile_pages(kek, 1);
  EXPECT_EQ(count_line(lines, "99    杭応力"), 0);
  EXPECT_EQ(count_line(lines, "99    支持力"), 1);
  EXPECT_EQ(count_line(lines, "99    杭とフーチングの結合部の検討"), 1);
}

// Four piles, of which 2 and 4 are flagged: the heading must come with pile 2 although it is not
// the first pile, and must not come again with pile 4.
TEST(PilePages, NegativeFrictionOnlyForFlaggedPiles) {
  TempJobDir dir;
  std::string kek = "0 3 4 1 1\n任意杭\n";
  for (int i = 0; i < 4; ++i) kek += "1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n";
  kek += "$杭頭変位量\n1 2\n";
  // The third number of the switch line is the friction flag; the two zeros before it make both
  // cases push-in.
  for (int flag : {0, 1, 0, 1}) {
    kek += "$ 軸力SW\n0 0 " + std::to_string(flag) + "\n1 2 3 4\n0 0 0 0\n";
  }
  // Unflagged piles have friction lines in the file too, so the loop covers all four.
  for (int i = 1; i <= 4; ++i) kek += format("%d.0 100.0\n%d.0 100.0\n", i, i);
  for (int i = 0; i < 4; ++i) kek += "1 0 1 0\n1 2 1 2\n1 2 1 2\n1 2 1 2\n1 2 1 2\n";
  const Lines lines = pile_pages(kek, 2);
  // Four lines of table and two of heading give 6 for the first flagged pile; pile 4 then gets 4.
  EXPECT_EQ(block(lines, "$R  6", 6),
            (Lines{"$R  6", "$0  KEKKA.PFM", "99    負の周面摩擦力", "$0  BLANK00.PFM",
                   "$0  KKEKKA14.PFM", "99  [第 2列]"}));
  EXPECT_EQ(block(lines, "$R  4", 3), (Lines{"$R  4", "$0  KKEKKA14.PFM", "99  [第 4列]"}));
  EXPECT_EQ(count_line(lines, "$0  KKEKKA14.PFM"), 2);
  EXPECT_EQ(count_line(lines, "99    負の周面摩擦力"), 1);
}

// Without a flagged pile even the heading must be missing.
TEST(PilePages, NoFlaggedPileWritesNoFrictionSection) {
  TempJobDir dir;
  const Lines lines = pile_pages(kHLimitState, 1);
  EXPECT_EQ(count_line(lines, "99    負の周面摩擦力"), 0);
}

// Every template named exists, every field filled is in its template, and every "$R n" keeps
// the rows of the templates it is followed by and the closing blank (KKEKKA11: 1 + 1 + 8 + 1).
TEST(PilePages, PageDataHoldsItsTemplatesFieldsAndKeepCounts) {
  TempJobDir dir;
  for (const char* kek : {kPipeAllowable, kHLimitState}) {
    // The case count is an argument, not part of the KEK text, so both fixtures can be run with
    // one and with two cases, which covers both template sets.
    for (int cases : {1, 2}) {
      // The returned lines are not needed; the call is made for the PAGES.PDT it leaves in the job
      // directory.
      pile_pages(kek, cases);
      // Guards against a check that finds nothing to examine. Two piles give at least 6 blocks:
      // two each for stress, bearing and joints.
      EXPECT_GT(check_page_data(TemplateSource::job_and_suite).keep_blocks, 5);
    }
  }
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The message is a part of the expected text, not the whole.
struct KekRefusal {
  const char* name;
  std::string kek;
  const char* message;
};

class KuihanKekRefusal : public ::testing::TestWithParam<KekRefusal> {};

TEST_P(KuihanKekRefusal, EndsTheRunNamingTheFileAndBlock) {
  TempJobDir dir;
  write_job_file("KUIHAN.KEK", GetParam().kek);
  try {
    read_kuihan_kek("missing");
    // Reached when the reader takes the damaged file without throwing.
    FAIL() << "accepted";
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find(GetParam().message), std::string::npos) << utf8(e.message);
  }
}

// If `at` is not found the whole text comes back, and the test then fails because the intact file
// is accepted.
std::string cut_before(const std::string& text, const std::string& at) {
  return text.substr(0, text.find(at));
}

// Changes the first match. `from` must occur in the text: otherwise replace throws
// std::out_of_range.
std::string with(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Each entry damages the valid pipe-pile file in one place: cut short, a word for a number, a
// wrong pile count, a surplus line, a long name or a short header. The expected texts name line
// numbers and blocks, so a changed fixture may need them changed too.
INSTANTIATE_TEST_SUITE_P(
    Files, KuihanKekRefusal,
    ::testing::Values(
        KekRefusal{"CutInsideTheJointBlock",
                   cut_before(kPipeAllowable,
                              "$ 水平支圧応力度\n2.000000 5.450000 3.000000 8.150000\n"
                              "$ 水平方向押抜きせん断応力度\n0.300000 0.850000 "
                              "0.500000 1.250000\n$ 杭とフーチングの結合部の検討 第2杭"),
                   "KUIHAN.KEK が途中で終わっています(結合部の検討 第1杭 検討3"},
        KekRefusal{"NonNumberInABearingLine",
                   with(kPipeAllowable, "612.300000 1500.000000", "612.300000 abc"),
                   "支持力 第1杭 押し込み力 が数値ではありません"},
        KekRefusal{"NegativePileCount", with(kPipeAllowable, "0 1 2 1 1", "0 1 -2 1 1"),
                   "KUIHAN.KEK の 1 行目: 杭の本数が負です"},
        KekRefusal{"MorePilesThanBlocks", with(kPipeAllowable, "0 1 2 1 1", "0 1 3 1 1"),
                   "KUIHAN.KEK の 25 行目: 杭の応力 第3杭 軸方向圧縮"},
        KekRefusal{"DataAfterTheLastBlock",
                   std::string(kPipeAllowable) + "0.300000 0.800000 0.500000 1.200000\n",
                   "KUIHAN.KEK の 64 行目: 最後のデータの後ろにも行があります"},
        KekRefusal{"LongPileTypeName",
                   with(kPipeAllowable, "鋼管杭\n", "鋼管杭鋼管杭鋼管杭鋼管杭鋼管杭\n"),
                   "KUIHAN.KEK の 2 行目: 杭種名が 27 バイトを超えています"},
        KekRefusal{"ShortHeader", with(kPipeAllowable, "0 1 2 1 1", "0 1 2 1"), "ヘッダー"}),
    [](const auto& info) { return info.param.name; });

// The reader's argument is the complete message for a missing file, with nothing added to it.
TEST(KuihanKek, MissingFileHasTheGivenText) {
  TempJobDir dir;
  try {
    read_kuihan_kek("no KUIHAN.KEK");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "no KUIHAN.KEK");
  }
}

// The reader keeps each line's own limit where two lines carry the same allowable.
TEST(KuihanKek, EachJointLineKeepsItsLimit) {
  TempJobDir dir;
  write_job_file("KUIHAN.KEK", kPipeAllowable);
  const kuihan_kek r = read_kuihan_kek("missing");
  EXPECT_EQ(r.joints[0].lines[0][1], 5.4);
  EXPECT_EQ(r.joints[0].lines[2][1], 5.45);
  EXPECT_EQ(r.stresses[1].ground[3], -18.7);
  EXPECT_EQ(r.bearing[1].flags[2], 1);
}

}  // namespace
