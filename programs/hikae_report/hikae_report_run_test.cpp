// Whole runs of hikae_report in a temporary job directory on hand-made HIKAE.SIK files.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/textfile.h"
#include "report/page_data_check.h"
#include "tests/hikae_sik_fixture.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

// Eight blanks and the job title, the form used by the tie and wale files.
const char kRunLine[] = "   0   0   0   0   0   0        TEST";
// Title right-aligned in 15 columns: 11 blanks and the four letters of TEST.
const char kRunLineRight[] = "   0   0   0   0   0   0           TEST";

// One job, valid as it stands thanks to the fixtures. A test changes only the fields it is about,
// adds the anchorage blocks as text in `appended` when the structure type is 2, and then calls
// run().
struct Job {
  HikaeSikHeader header = fixture_header();
  TieRodResult tie_rod = fixture_tie_rod();
  TieMemberResult tie_member = fixture_tie_member();
  WaleResult wale = fixture_wale();
  std::string appended;

  // Writes its files by relative names, so a TempJobDir must already be alive in the calling test.
  // The result goes back unchecked because some tests expect the program to fail.
  RunResult run() const {
    write_cal_data_inf_file("TEST");
    write_hikae_sik(header, tie_rod, tie_member, wale, appended);
    // The anchorage pages draw from the fixed table that ships with the system.
    write_bytes("YAITA.FDM", read_bytes(source_dir() + "/examples/harbour/YAITA.FDM"));
    return run_built("hikae_report");
  }
};

std::vector<std::string> page(const std::string& name) {
  return lines_of(read_job_file(name));
}

// The lines from the placement of `name` up to the next placement.
std::vector<std::string> block_of(const std::vector<std::string>& lines, const std::string& name) {
  // Matches by prefix, so a placement that also names a figure is found by its page name alone.
  // Only the first match counts, so a name placed twice needs another way to reach the second.
  auto it = std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.starts_with("$0  " + name); });
  std::vector<std::string> block;
  // An empty result makes the caller's comparison fail with a readable difference instead of
  // reading past the end.
  if (it == lines.end()) return block;
  block.push_back(*it);
  // Any line starting with "$" ends the block, headings and keep lines included, not just the next
  // placement. That line is left out.
  for (++it; it != lines.end() && !it->starts_with("$"); ++it) block.push_back(*it);
  return block;
}

TEST(HikaeReportRun, TieRodAndWaleOfTwoCases) {
  TempJobDir dir;
  const Job job;
  const RunResult r = job.run();
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_bytes("PRT_NO.DAT"), "4\r\n");
  const std::vector<std::string> tie = page("WBRM3010.PDT");
  // Guards the fixed indexes below: a short file stops the test here instead of being read out of
  // range.
  ASSERT_GT(tie.size(), 4u);
  EXPECT_EQ(tie[0], "タイロッドの検討");
  EXPECT_EQ(tie[1], kRunLine);
  EXPECT_EQ(tie[2], "$M0 タイロッドの検討");
  EXPECT_EQ(tie[3], "$1  BLANK00.PFM");
  EXPECT_EQ(block_of(tie, "TAIROD1.PFM"),
            (std::vector<std::string>{"$0  TAIROD1.PFM", "00  SS400", "01   100", "02   150"}));
  EXPECT_EQ(block_of(tie, "TAIRODFS.PFM"),
            (std::vector<std::string>{"$0  TAIRODFS.PFM", "03  0.030", "04   50", "05   3.00"}));
  EXPECT_TRUE(has_line(tie, "$M1 タイロッドの張力"));
  EXPECT_TRUE(has_line(tie, "98  タイロッドの張力(kN/本)"));
  EXPECT_TRUE(has_line(tie, "$0  TAIROD3.PFM     TAIROD3.PZK"));
  EXPECT_TRUE(has_line(tie, "03   48.31"));  // d_req1 48.313 as "%6.2lf"
  EXPECT_TRUE(has_line(tie, "07   50"));     // D as "%3.0lf"
  // Stress: A "%8.2lf", sigma1 101.23 against 100 is over: "＞", "OUT"; sigma2 151.218 against
  // 150 likewise.
  const std::vector<std::string> stress = block_of(tie, "TAIROD5.PFM");
  // Compared as a whole block, so an extra field or a change in field order fails as well. The
  // sign and the verdict are separate fields and both have to follow the same comparison.
  EXPECT_EQ(stress, (std::vector<std::string>{"$0  TAIROD5.PFM", "00   50.00", "01    3.00",
                                              "02   1590.40", "03   161.000", "04     101",
                                              "06   100", "05   ＞ ", "07  OUT", "08   240.500",
                                              "09     151", "11   150", "10   ＞ ", "12  OUT"}));

  const std::vector<std::string> wale = page("WBRM3020.PDT");
  EXPECT_EQ(wale[0], "腹起こしの検討");
  EXPECT_EQ(wale[1], kRunLine);
  EXPECT_TRUE(has_line(wale, "99  タイロッド 1本に作用する張力(kN)"));
  // keep: 12 with corrosion, plus 18 for two cases.
  EXPECT_TRUE(has_line(wale, "$R  30"));
  EXPECT_TRUE(has_line(wale, "00  200 x 80 x 7.5 x 11.0"));
  EXPECT_EQ(block_of(wale, "HROKS3.PFM"),
            (std::vector<std::string>{"$0  HROKS3.PFM", "02   160.3", "03    32.200", "05   100.5",
                                      "06  140.0", "07   ≦ ", "08  OK", "09    48.100",
                                      "11   150.0", "12  210.0", "13   ≦ ", "14  OK"}));
  const PageDataCounts counts = check_page_data(TemplateSource::job_and_suite);
  // The count matches the page files written, here one for the tie and one for the wale.
  EXPECT_EQ(counts.pages, 2);
}

// Variants of the tie and wale files, each against what it must and must not hold.
TEST(HikaeReportRun, Variants) {
  // `change` is a plain function pointer, so the lambdas in the table cannot capture anything. The
  // lists hold whole lines, which must match exactly, trailing blanks included.
  struct Case {
    const char* name;
    void (*change)(Job&);
    std::vector<std::string> tie_has, tie_lacks, wale_has, wale_lacks;
  };
  const Case cases[] = {
      {"tie cable, one case",
       [](Job& j) {
         // With one case the single-case pages (TAIZAI2, HROKS2) replace the two-case ones, and
         // the seismic values 240.500 and 48.100 must not appear. The wale's keep is 12 for
         // corrosion plus 12 for one case, so 24.
         j.header.tie_kind = 3;
         j.header.case_count = 1;
       },
       {"タイケーブルの検討", "$0  TAIZAI2.PFM", "$0  TAIZAI4.PFM",
        "00  タイケーブルは、次のものを用いる", "01  F130TH              ", "07   161.000",
        "05   300.000"},
       {"$0  TAIZAI1.PFM", "01    80.500", "11   240.500"},
       {"$0  HROKS2.PFM", "$0  HROKS4.PFM", "$R  24"},
       {"03   240.500", "09    48.100"}},
      {"no corrosion",
       [](Job& j) {
         // The tie and the wale each carry their own corrosion value, so both are cleared. The
         // keep falls to 8 + 12 = 20, and the pages on corrosion disappear from both files.
         j.tie_rod.corrosion = 0.0;
         j.wale.corrosion = 0.0;
         j.header.case_count = 1;
       },
       {"$0  TAIROD2.PFM", "$0  TAIROD4.PFM     TAIROD4.PZK", "$0  TAIROD6.PFM"},
       {"$0  TAIRODFS.PFM", "02   150"},
       {"$R  20"},
       {"$0  HROKSFSK.PFM"}},
      {"tension equal to the allowable tension",
       [](Job& j) {
         j.header.tie_kind = 2;
         // Equality is the edge of the check: a tension that just reaches the allowable value
         // still gets ≦ and OK.
         j.tie_member.Ta1 = j.tie_member.T1;
         // The last millionth is lost in three printed decimals, yet the expected sign is ＞. The
         // comparison has to use the value as read, not as printed.
         j.tie_member.T2 = 450.000001;
       },
       {"06   ≦ ", "08  OK", "10   ＞ ", "12  OUT"},
       {},
       {"$R  30"},
       {}},
      {"tie kind outside 1 to 4",
       [](Job& j) { j.header.tie_kind = 5; },
       {"の検討", "$M0 の検討", "98  の張力(kN/本)", "00  は、次のものを用いる"},
       {},
       {"99   1本に作用する張力(kN)", "98  の取付間隔(m)"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new directory for each variant, so a file left by the previous one cannot satisfy a check.
    TempJobDir dir;
    Job job;
    c.change(job);
    const RunResult r = job.run();
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::string> tie = page("WBRM3010.PDT"), wale = page("WBRM3020.PDT");
    for (const std::string& l : c.tie_has) EXPECT_TRUE(has_line(tie, l)) << l;
    for (const std::string& l : c.tie_lacks) EXPECT_FALSE(has_line(tie, l)) << l;
    for (const std::string& l : c.wale_has) EXPECT_TRUE(has_line(wale, l)) << l;
    for (const std::string& l : c.wale_lacks) EXPECT_FALSE(has_line(wale, l)) << l;
    check_page_data(TemplateSource::job_and_suite);
  }
}

TEST(HikaeReportRun, StructureTypeTwoWritesTheHeadsAndLeavesTheChapterCounter) {
  TempJobDir dir;
  Job job;
  job.header.structure_type = 2;
  // Method 3 leads to Chang's pages, as the expected titles below show.
  job.header.anchorage_method = 3;
  job.header.case_count = 1;
  job.header.item_50 = 10.0;  // N; the block's k is 2.0
  job.appended = appended_blocks_text(1);
  // A number other than 4 is planted so that the check after the run can tell an untouched counter
  // from one set by the branch for the other structure types.
  write_job_file("PRT_NO.DAT", "7\n");
  const RunResult r = job.run();
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_bytes("PRT_NO.DAT"), "7\r\n");
  EXPECT_FALSE(exists("WBRM3050.PDT"));
  const struct {
    const char* file;
    std::vector<std::string> head;
  } heads[] = {
      {"WBRM3030.PDT",
       {"控え工(チャンの方式)の検討", kRunLineRight, "$1  HKE_TITL.PFM",
        "99  控え工（チャンの方式）の検討"}},
      {"WBRM3040.PDT", {"[常  時]タイ材長さの検討", kRunLineRight, "$1  TAILEN.PFM"}},
      {"WBRM3060.PDT", {"タイ材長さの決定", kRunLineRight}},
  };
  for (const auto& h : heads) {
    const std::vector<std::string> lines = page(h.file);
    // Makes sure the file is long enough before an iterator is moved by the length of the head.
    // Only the opening lines are compared, and what follows them is checked elsewhere.
    ASSERT_GE(lines.size(), h.head.size()) << h.file;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + h.head.size()), h.head)
        << h.file;
  }
  // Five page files: WBRM3010, 3020, 3030, 3040 and 3060. WBRM3050 belongs to the seismic case and
  // is missing with one case.
  EXPECT_EQ(check_page_data(TemplateSource::job_and_suite).pages, 5);
  // Chang's method, form 1: the figures drawn at their places.
  const std::vector<std::string> anchorage = page("WBRM3030.PDT");
  for (const char* line :
       {"$0                  FHKE.PZK", "$0  KHKSKC.PFM      KHKSKC.PZK",
        "$1  CYAN1.PFM       CYAN1.PZK", "$0  CYANMO1.PFM", "$0  CYANLEN.PFM", "$0  CYANY01.PFM"})
    EXPECT_TRUE(has_line(anchorage, line)) << line;
  // 2700 - 1250 (0.30103 + 1) is 1073.7, and the figure holds 1073: the coordinate is cut off, not
  // rounded.
  EXPECT_NE(read_job_file("KHKSKC.PZK").find("L  500 1073 1750 1073 0 3\n"), std::string::npos);
  EXPECT_TRUE(read_job_file("FHKE.PZK").starts_with("FHKE.PZK    腐食後控え矢板の断面表\n"));
}

// Chang's method with the tie above the ground (H2.2 from 0.0001 on) and two cases.
TEST(HikaeReportRun, ChangFormTwo) {
  TempJobDir dir;
  Job job;
  job.header.structure_type = 2;
  // Method 0 must lead to the same family of CYAN pages that method 3 gives in the test above.
  job.header.anchorage_method = 0;
  // Any height from 0.0001 up selects the second form, so 1.5 is well clear of the limit.
  job.header.item_55 = 1.5;
  job.header.item_50 = 10.0;
  job.appended = appended_blocks_text(2);
  const RunResult r = job.run();
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<std::string> anchorage = page("WBRM3030.PDT");
  for (const char* line : {"$0  CYANMO3.PFM     CYANMO3.PZK", "$0  CYANMO42.PFM    CYANMO4.PZK",
                           "$0  CYANY042.PFM", "$R  48", "$R  30"})
    EXPECT_TRUE(has_line(anchorage, line)) << line;
  EXPECT_TRUE(exists("WBRM3050.PDT"));
  // One more than with a single case, because the seismic tie-length file WBRM3050.PDT is added.
  EXPECT_EQ(check_page_data(TemplateSource::job_and_suite).pages, 6);
}

// A type-2 HIKAE.SIK cut anywhere after the wale block, or straight from hikae_calc without the
// appended blocks, ends the run naming the file and the block, never printing zeros.
TEST(HikaeReportRun, CutTypeTwoFileNamesItsBlock) {
  // Kept as the common base. Each cut works on a copy, so the text appended for one cut does not
  // carry over to the next.
  Job job;
  job.header.structure_type = 2;
  job.header.anchorage_method = 3;
  const std::string appended = appended_blocks_text(2);
  const std::vector<std::string> lines = lines_of(appended);
  const struct {
    std::size_t keep;  // appended lines kept, the label line in front of each block included
    const char* block;
  } cuts[] = {{0, "控え工(チャンの方式) 1 行目"},
              {4, "控え工(チャンの方式) 4 行目"},
              {12, "控え工(チャンの方式) 12 行目"},
              {13, "土圧データ[常  時][主働側]"},
              {lines.size() - 3, "タイ材長さ[地震時] 4 行目"},
              {lines.size() - 1, "タイ材長さの決定 1 行目"}};
  for (const auto& cut : cuts) {
    TempJobDir dir;
    std::string text;
    for (std::size_t i = 0; i < cut.keep; ++i) text += lines[i] + "\n";
    Job j = job;
    j.appended = text;
    const RunResult r = j.run();
    // A cut file has to end the run with code 1. The message is then checked for both the file and
    // the block, since either alone would not tell the user where the data stops.
    EXPECT_EQ(r.exit_code, 1) << cut.keep;
    EXPECT_NE(r.err.find("HIKAE.SIK"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(utf8(cut.block)), std::string::npos) << cut.keep << "\n" << r.err;
  }
}

TEST(HikaeReportRun, MissingFileAndBadValuesAreFatal) {
  {
    // The inner braces end this directory's life before the cases below create their own.
    TempJobDir dir;
    // CAL_DATA.INF is read before HIKAE.SIK is opened, so it must exist for the run to get as far
    // as the error under test.
    write_cal_data_inf_file("TEST");
    const RunResult r = run_built("hikae_report");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(utf8("(ERROR)-報告書データファイル(HIKAE.SIK)がオープンできません.\n")),
              std::string::npos)
        << r.err;
  }
  // An empty message marks a case that must succeed. The others must exit with 1 and show the text
  // somewhere in the error output.
  const struct {
    const char* name;
    void (*change)(Job&);
    const char* message;
  } cases[] = {
      {"long member name",
       [](Job& j) {
         // The member block is read only for kinds other than 1. With the fixture's tie rod the
         // long name would never be looked at.
         j.header.tie_kind = 2;
         std::snprintf(j.tie_member.member_name.data(), j.tie_member.member_name.size(), "%s",
                       "ABCDEFGHIJKLMNOPQRSTUVW");
       },
       ""},
      {"case count 3", [](Job& j) { j.header.case_count = 3; }, "ケース数 3 は 1 か 2 です"},
      // Printed whole, such a value ran across its page.
      {"tension beyond any tie", [](Job& j) { j.tie_rod.T1 = 1e7; },
       "タイロッド許容応力データ 2 行目 2 番目の値 10000000 が大きすぎます"},
      {"allowable tension beyond any tie",
       [](Job& j) {
         j.header.tie_kind = 2;
         // A negative number this large is refused too, so the limit applies to the size of the
         // value whatever its sign.
         j.tie_member.Ta1 = -1e9;
       },
       "Ta1 -1000000000 が大きすぎます"},
      {"section name of 68 bytes",
       [](Job& j) {
         j.header.structure_type = 2;
         j.appended = chang_block_text("0 102 0 0");
         // Sixty-eight letters are one more than the 67 bytes allowed. If the fixture no longer
         // held "SP-III", find would return npos and replace would throw, so the case cannot pass
         // unnoticed with the normal name.
         j.appended.replace(j.appended.find("SP-III"), 6, std::string(68, 'S'));
       },
       "4 行目の断面名が 67 バイトを超えています"},
      {"tie-length rows outside the block",
       [](Job& j) {
         j.header.structure_type = 2;
         j.appended = appended_blocks_text(1);
         // Changes the row numbers from 0 and 1 to 1 and 3. The first is still in range and the
         // second breaks the upper limit of 2, so the message must quote both.
         j.appended.replace(j.appended.find("2 0 1\n"), 6, "2 1 3\n");
       },
       "の行番号 1, 3 が 0 ≦ T1.2 ≦ T1.3 ≦ 2 を外れています"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempJobDir dir;
    Job job;
    c.change(job);
    // Applied after the change, because the blocks appended by these cases are built for a single
    // case and for Chang's method.
    if (job.header.structure_type == 2) {
      job.header.case_count = 1;
      job.header.anchorage_method = 3;  // Chang's method
    }
    const RunResult r = job.run();
    if (*c.message == '\0') {
      EXPECT_EQ(r.exit_code, 0) << r.err;  // 23 bytes fit
      continue;
    }
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(utf8(c.message)), std::string::npos) << r.err;
  }
}

}  // namespace

namespace {

// The 港研 method: C-type ground in the summary form, S-type ground in the detailed form with a
// detail per case; both with two cases, every file cross-referenced.
TEST(HikaeReportRun, KokenForms) {
  // The method number picks the ground type in the title: 1 gives Ｃ型地盤 and 2 gives Ｓ型地盤.
  // `anchorage` is the text placed where the other tests have Chang's block.
  struct Case {
    int method;
    double item_55;
    std::string anchorage;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1,
       0.0,
       koken_block_text("0 102 0 0"),
       {"99  控え工（港研方式 Ｃ型地盤）の検討", "$1  HKEJYO.PFM", "$0  HKKKNMO3.PFM",
        "$0  HKKKNLNB.PFM", "$0  HKKKNY03.PFM", "99  0.28846"}},
      {2,
       1.5,
       koken_block_text("0 102 0 0") + koken_detail_text() + koken_detail_text(),
       {"99  控え工（港研方式 Ｓ型地盤）の検討", "$1  KOKEN.PFM", "$0  KOKEN6.PFM", "99  2) 地震時",
        "$0  K_ORYK3.PFM", "$0  KOKENLN.PFM", "$0  K_HENI3.PFM"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    TempJobDir dir;
    Job job;
    job.header.structure_type = 2;
    job.header.anchorage_method = c.method;
    job.header.item_55 = c.item_55;
    job.header.item_50 = 5.0;
    // The blocks for both cases follow the anchorage text. With details present, that text must
    // already hold one detail for each case, or the reader would meet the next block too early.
    job.appended = appended_blocks_text(2, 2, c.anchorage);
    write_job_file("PRT_NO.DAT", "7\n");
    const RunResult r = job.run();
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::string> anchorage = page("WBRM3030.PDT");
    for (const std::string& line : c.lines) EXPECT_TRUE(has_line(anchorage, line)) << line;
    EXPECT_TRUE(exists("KHKSKC.PZK"));
    EXPECT_TRUE(exists("FHKE.PZK"));
    EXPECT_EQ(read_bytes("PRT_NO.DAT"), "7\r\n");
    // The same six files as for Chang's method with two cases: neither the summary nor the
    // detailed form adds a file of its own.
    EXPECT_EQ(check_page_data(TemplateSource::job_and_suite).pages, 6);
    // The decision file prints the job's V1 to V4.
    EXPECT_EQ(page("WBRM3060.PDT"),
              (std::vector<std::string>{"タイ材長さの決定", kRunLineRight, "$1  TAI_LEN1.PFM",
                                        "00    10.500", "01    11.500", "02   ＜ ", "03    12.500",
                                        "04    13.500"}));
  }
}

}  // namespace
