// Whole runs of checklist: the catalogue lands in the job directory, the same on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "formats/cal_file_fixture.h"
#include "report/catalogue.h"
#include "report/template_check.h"
#include "tests/job_dir.h"

namespace {

// The expected texts hold bare LF while the files on disk hold CR LF. The input must not contain
// CR LF already, since its CR would then be doubled.
std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) (c == '\n' ? out += "\r\n" : out += c);
  return out;
}

// Runs the program in a temporary job directory of its own and returns the directory's files as
// name and content, inputs included. The directory object ends with this call, so callers work on
// the returned map. The exit code is checked with EXPECT because ASSERT cannot be used in a
// function that returns a value.
std::map<std::string, std::string> run_checklist() {
  TempJobDir dir;
  write_cal_data_inf_file();
  write_cal_file();
  copy_fixed_tables();
  const RunResult r = run_built("checklist");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  return job_files();
}

TEST(ChecklistRun, WritesTheCatalogueWithCrLf) {
  const std::map<std::string, std::string> files = run_checklist();
  for (const TemplateEntry& entry : catalogue_entries()) {
    const auto found = files.find(std::string(entry.name));
    // Must stop the test here: the next line dereferences the iterator.
    ASSERT_NE(found, files.end()) << entry.name;
    EXPECT_EQ(found->second, crlf(std::string(entry.text))) << entry.name;
  }
  // A literal check beside the loop, which takes its expected text from the same catalogue that
  // the program writes from.
  EXPECT_EQ(files.at("BLANK00.PFM"), "BLANK00.PFM\r\n1\r\n\r\n");
}

// Entries given whole, as they must lie on disk.
TEST(ChecklistRun, GivenEntriesAreExact) {
  const std::map<std::string, std::string> files = run_checklist();
  const struct {
    const char* name;
    const char* text;
  } given[] = {
      {"HOKAN11.PFM",
       "HOKAN11.PFM\n3,6,1,0\n14,6,8,8,6,6\n2,@,@,@,@,@\n(海底面位置のみかけの震度),@,@,@,@,@\n"
       "0100,@,@,@,@,@\n3,3,3,3,3,3\n土層,h,∑γ$St$Zh$Sj$Z,∑γh$Sj$Z,k',θ\n"
       "1011,1011,1011,1011,1011,1011\n3,3,3,3,3,3\n(m),(m),(kN/m$U2$Z),(kN/m$U2$Z),,(度)\n"
       "1110,1110,1110,1110,1110,1110\n"},
      {"HOKAN12.PFM",
       "HOKAN12.PFM\n1,6,1,0\n14,6,8,8,6,6\n1,1,1,1,1,1\n$00 ,$02 ,$03 ,$04 ,$05 ,$06 \n"
       "1111,1111,1111,1111,1111,1111\n1111,1111,1111,1111,1111,1111\n"},
      {"JS_GDTS3.PFM",
       "JS_GDTS3.PFM\n12\n(粘性土土圧強度)\n\n      (Σγh +ω)sin(ζ$Sa$Z+θ)        c\n"
       "  P$Sa$Z= ─────────── - ──────\n          cosθsinζ$Sa$Z          cosζ$Sa$Zsinζ$Sa$Z\n\n"
       "                 Σγh +2ω\n ζ$Sa$Z= tan$U-1$Z  1- ────── tanθ\n                      2c \n\n"
       " ルート内が負の値になった場合、$99^^°を使用する\n\n"},
      {"JS_GDTS3.PZK",
       "JS_GDTS3.PZK\n45 12\nL  500  850  550  900 0 3\nL  550  900  650  580 0 3\n"
       "L  650  580 1700  580 0 3\nP  810  600 1110  750  810  900 3\nP 1390  900 1090  750 1390  "
       "600 3\n"},
  };
  for (const auto& g : given) {
    const auto found = files.find(g.name);
    ASSERT_NE(found, files.end()) << g.name;
    EXPECT_EQ(found->second, crlf(g.text)) << g.name;
  }
}

// A comma inside a cell and a "%" reach the file as they stand: no format is interpreted.
TEST(ChecklistRun, EntryTextIsWrittenUnchanged) {
  TempJobDir dir;
  const std::string text = "CELLS.PFM\n1,2,1,0\n8,8\n1,1\nσc\",\"t,$98%\n1111,1111\n";
  write_template({"CELLS.PFM", text});
  EXPECT_EQ(read_bytes("CELLS.PFM"), crlf(text));
}

TEST(ChecklistRun, TwoRunsWriteTheSameFiles) {
  // Each call has its own directory, so the second run cannot pick up files left by the first.
  // Comparing the maps covers both the set of names and the bytes.
  EXPECT_EQ(run_checklist(), run_checklist());
}

TEST(ChecklistRun, UnwritableCatalogueFileIsFatal) {
  TempJobDir dir;
  write_cal_data_inf_file();
  write_cal_file();
  copy_fixed_tables();
  // A directory under a template's name makes creating that file fail, which gives a write error
  // without touching permissions.
  std::filesystem::create_directory("BLANK00.PFM");
  const RunResult r = run_built("checklist");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("BLANK00.PFM"), std::string::npos) << r.err;
}

// The markers of PFMTEMP.TMP, in order.
std::vector<std::string> markers() {
  // Reads the file that pass 1 leaves in the current job directory, so the result describes the
  // latest run there. A line counts as a marker by its first character alone.
  std::vector<std::string> found;
  for (const std::string& line : lines_of(read_job_file("PFMTEMP.TMP"))) {
    if (!line.empty() && line[0] == '@') found.push_back(line);
  }
  return found;
}

// Unlike run_checklist, this makes no directory: the caller holds a TempJobDir, so the output can
// still be inspected after the run. A second call in the same directory replaces the input and the
// page file.
RunResult run_on(const std::string& annotated) {
  write_cal_data_inf_file();
  write_cal_file(annotated);
  copy_fixed_tables();
  return run_built("checklist");
}

TEST(ChecklistRun, PagesAreNumberedByPosition) {
  TempJobDir dir;
  // One case and no other forces: neither @-3 nor @-4.
  const RunResult r =
      run_on(with_record(with_records(kCalFileFixture, "R14", "R16", "0,0"), "R3", "1,1"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<std::string> found = markers();
  // Guards the index 2 used next.
  ASSERT_GE(found.size(), 3u);
  // With @-3 and @-4 left out, @-5 is the third page and so becomes CHKLST2.PFM: the file number
  // is the position counted from 0, not the number in the marker.
  EXPECT_EQ(found[2], "@-5");
  EXPECT_EQ(lines_of(read_job_file("CHKLST2.PFM"))[2], "【上部工-構成座標】");
  const std::vector<std::string> pdt = lines_of(read_job_file("CHECKLST.PDT"));
  // The title and the run line stand ahead of the pages, so page k is at index k + 2.
  ASSERT_EQ(pdt.size(), found.size() + 2);
  EXPECT_EQ(pdt[0], "入力データチェックリスト");
  EXPECT_EQ(pdt[1], "   0   0   0   0   0   0        TEST");
  for (std::size_t k = 0; k < found.size(); ++k) {
    const std::string name = "CHKLST" + std::to_string(k) + ".PFM";
    EXPECT_EQ(pdt[k + 2], "$0  " + name);
    // Each page a text template whose every line fits the page.
    EXPECT_EQ(check_entry({name, read_job_file(name)}), "") << name;
  }
  // The number just past the last page must have no file.
  EXPECT_FALSE(exists("CHKLST" + std::to_string(found.size()) + ".PFM"));
  EXPECT_TRUE(exists("PFMCNT.TMP"));
}

TEST(ChecklistRun, OneBlockPagePerBlock) {
  TempJobDir dir;
  ASSERT_EQ(run_on(kCalFileFixture).exit_code, 0);
  std::vector<std::string> blocks;
  for (const std::string& m : markers()) {
    if (m.starts_with("@-7")) blocks.push_back(m);
  }
  // The fixture has three blocks, and the marker's suffix counts them from 0.
  EXPECT_EQ(blocks, (std::vector<std::string>{"@-7-0", "@-7-1", "@-7-2"}));
  // No blocks and so no check point referring to one: no block page.
  const std::string none =
      with_records(with_records(kCalFileFixture, "R58", "R61", "0"), "R62", "R67", "0");
  // Runs in the same directory, so the markers read below come from this second run.
  ASSERT_EQ(run_on(none).exit_code, 0);
  for (const std::string& m : markers()) EXPECT_FALSE(m.starts_with("@-7")) << m;
}

// Input text never stands at the start of a line, so names that look like markers make no page.
TEST(ChecklistRun, NamesLikeMarkersMakeNoPage) {
  TempJobDir dir;
  ASSERT_EQ(run_on(kCalFileFixture).exit_code, 0);
  // Kept before the next run overwrites PFMTEMP.TMP.
  const std::vector<std::string> plain = markers();
  // The three replaced records carry names that read like page markers, one of them like a further
  // block page, @-7-9. Each is printed behind other text on its line, so the list of markers must
  // stay the same.
  std::string text = with_record(kCalFileFixture, "R2", "\"@-1\"");
  text = with_record(text, "R15", "\"@-4\",0.0,0.0,10.0,3.00");
  text = with_record(text, "R60", "1,0.0,0.0,24.0,14.0,24.0,\"@-7-9\"");
  const RunResult r = run_on(text);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(markers(), plain);
}

TEST(ChecklistRun, BrokenDesignInputEndsTheRunBeforeTheCatalogue) {
  TempJobDir dir;
  // The run must fail while reading the design input and name record 54 in its message. Templates
  // are written only after that step, so BLANK00.PFM must not exist.
  const RunResult r = run_on(with_record(kCalFileFixture, "R54", "101"));
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("レコード54")), std::string::npos) << r.err;
  EXPECT_FALSE(exists("BLANK00.PFM"));
}

}  // namespace
