// A file is in place only whole: a failed write, an error stop or a kill leaves what the name held.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "frame.h"
#include "tests/file_size_limit.h"
#include "tests/job_dir.h"
#include "textfile.h"

namespace {

TEST(WholeFiles, TheNameHoldsTheOldFileUntilTheNewOneIsClosed) {
  TempJobDir dir;
  write_bytes("DATA.DAT", "before");
  TextWriter out;
  ASSERT_TRUE(out.create("DATA.DAT"));
  out.write(std::string(20000, 'x'));
  EXPECT_EQ(read_bytes("DATA.DAT"), "before");
  out.close();
  EXPECT_EQ(read_bytes("DATA.DAT"), std::string(20000, 'x'));
  EXPECT_EQ(job_files().size(), 1u);
}

TEST(WholeFiles, AnEntryDifferingInCaseIsReplacedByTheNameAsGiven) {
  TempJobDir dir;
  write_bytes("data.dat", "before");
  TextWriter out;
  ASSERT_TRUE(out.create("DATA.DAT"));
  out.write("new\n");
  out.close();
  EXPECT_EQ(job_files(), (std::map<std::string, std::string>{{"DATA.DAT", "new\r\n"}}));
  EXPECT_EQ(find_file("Data.Dat"), "DATA.DAT");
}

// The new file takes the place of the old one with its permissions.
TEST(WholeFiles, TheFileKeepsItsPermissions) {
  TempJobDir dir;
  write_bytes("DATA.DAT", "before");
  ASSERT_EQ(chmod("DATA.DAT", 0640), 0);
  TextWriter out;
  ASSERT_TRUE(out.create("DATA.DAT"));
  out.close();
  struct stat st {};
  ASSERT_EQ(stat("DATA.DAT", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WholeFiles, AFailedWriteLeavesTheFileAsItWas) {
  TempJobDir dir;
  write_bytes("DATA.DAT", "before");
  TextWriter out;
  ASSERT_TRUE(out.create("DATA.DAT"));
  try {
    FileSizeLimit disk(4096);
    out.write(std::string(10000, 'x'));
    out.close();
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-ファイル(DATA.DAT)に書き込めません. (File too large)");
  }
  EXPECT_EQ(job_files(), (std::map<std::string, std::string>{{"DATA.DAT", "before"}}));
}

// The frame's error stop: the files being written keep what they held, and the scratch files that
// a clean run would have removed go.
int stops_while_writing() {
  TextWriter scratch;
  scratch.create_or_fatal("PASS0.TMP");
  scratch.write("scratch\n");
  scratch.close();
  mark_scratch_file("PASS0.TMP");
  // Left open past the stop, as a file the unwinding does not close.
  static TextWriter result;
  result.create_or_fatal("RESULT.DAT");
  result.write("half\n");
  TextWriter page;
  page.create_or_fatal("PAGE.PDT");
  page.write("half\n");
  fatal("(ERROR)-stop.");
}

TEST(WholeFiles, AnErrorStopRemovesWhatItWasWritingAndItsScratch) {
  TempJobDir dir;
  write_bytes("RESULT.DAT", "before");
  EXPECT_EQ(run_program("test", stops_while_writing), 1);
  EXPECT_EQ(job_files(), (std::map<std::string, std::string>{{"RESULT.DAT", "before"}}));
}

// A run that was killed left its temporary file; the next one removes it, and never the file of
// a run that is still going (the selection program runs while the earth-pressure program waits).
// A killed program that nobody has reaped yet (a zombie: its run was killed with it) has ended.
TEST(WholeFiles, TheNextRunRemovesWhatAKilledRunLeft) {
  TempJobDir dir;
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const pid_t unreaped = fork();
  if (unreaped == 0) _exit(0);
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(unreaped), nullptr, WEXITED | WNOWAIT), 0);
  const std::string left = ".qw-writing-" + std::to_string(ended) + "-DOATSU.SIK";
  const std::string running = ".qw-writing-" + std::to_string(getpid()) + "-PICKSEC.DAT";
  write_bytes(left, "cut");
  write_bytes(".qw-writing-" + std::to_string(unreaped) + "-WBRM2003.PDT", "cut");
  write_bytes(running, "going");
  write_bytes(".qw-writing-notes", "no process named");
  write_bytes("DOATSU.SIK", "whole");
  forget_file_names();
  remove_left_temporaries();
  waitpid(unreaped, nullptr, 0);
  EXPECT_EQ(
      job_files(),
      (std::map<std::string, std::string>{
          {running, "going"}, {".qw-writing-notes", "no process named"}, {"DOATSU.SIK", "whole"}}));
}

TEST(WholeFiles, AFolderInPlaceOfAFileIsNamedAsAFolder) {
  TempJobDir dir;
  ASSERT_EQ(mkdir("hroks.dat", 0755), 0);
  TextReader in;
  try {
    in.open("HROKS.DAT");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-hroks.dat はファイルではなくフォルダです.");
  }
  TextWriter out;
  try {
    out.create_or_fatal("HROKS.DAT", "(ERROR)-ファイル(HROKS.DAT)がオープンできません.");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message,
              "(ERROR)-hroks.dat はファイルではなくフォルダです.\n"
              "(ERROR)-ファイル(HROKS.DAT)がオープンできません.");
  }
}

}  // namespace
