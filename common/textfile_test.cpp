#include "textfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frame.h"
#include "tests/file_size_limit.h"
#include "tests/job_dir.h"

namespace {

TEST(TextFiles, WriterUsesCrLfReaderAcceptsBoth) {
  TempJobDir dir;
  TextWriter out;
  ASSERT_TRUE(out.create("OUT.DAT"));
  out.printf("%d\n%.3f\n", 5, -0.0);
  out.write("last");
  out.close();
  EXPECT_EQ(read_bytes("OUT.DAT"), "5\r\n-0.000\r\nlast");
  write_bytes("IN.DAT", "a\r\nb\nc\rd\n");
  TextReader in;
  ASSERT_TRUE(in.open("in.dat"));
  std::string line;
  ASSERT_TRUE(in.read_line(line));
  EXPECT_EQ(line, "a\n");
  ASSERT_TRUE(in.read_line(line));
  EXPECT_EQ(line, "b\n");
  ASSERT_TRUE(in.read_line(line));
  EXPECT_EQ(line, "c\rd\n");  // only a CR right before LF belongs to the line end
  EXPECT_FALSE(in.read_line(line));
  EXPECT_TRUE(in.at_end());
}

TEST(TextFiles, OverlongLineIsFatal) {
  TempJobDir dir;
  write_job_file("L.DAT", std::string(254, 'x') + "\n" + std::string(255, 'y') + "\n");
  TextReader in;
  ASSERT_TRUE(in.open("L.DAT"));
  std::string line;
  EXPECT_TRUE(in.read_line(line, 256));
  EXPECT_THROW(in.read_line(line, 256), FatalError);
}

TEST(TextFiles, TwoNamesDifferingInCaseAreAnError) {
  TempJobDir dir;
  write_bytes("tibl.dat", "1\n");
  EXPECT_EQ(find_file("TIBL.DAT"), "tibl.dat");
  write_bytes("TIBL.DAT", "2\n");
  forget_file_names();  // as the next program of the job meets the directory
  try {
    find_file("Tibl.Dat");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("tibl.dat"), std::string::npos);
    EXPECT_NE(e.message.find("TIBL.DAT"), std::string::npos);
  }
}

TEST(TextFiles, NulBytesLoneCrAndUnendedLastLineAreDelivered) {
  TempJobDir dir;
  write_bytes("N.DAT", std::string("a\0b 5\r\n\rx\r\r\nend\r", 16));
  TextReader in;
  ASSERT_TRUE(in.open("N.DAT"));
  std::string line;
  const std::string expected[] = {std::string("a\0b 5\n", 6), "\rx\r\n", "end\r"};
  for (const std::string& e : expected) {
    ASSERT_TRUE(in.read_line(line));
    EXPECT_EQ(line, e);
  }
  EXPECT_FALSE(in.read_line(line));
  EXPECT_EQ(line, "end\r");
}

// A file the suite wrote ends every line with CR LF: a last line without its line end (cut inside
// its text, or between CR and LF) is a cut, named with its file and line. The same bytes from
// outside the suite read as they stand; a whole suite file reads to its end.
TEST(TextFiles, SuiteFileWhoseLastLineLacksItsEndIsACut) {
  TempJobDir dir;
  std::string line;
  for (const char* cut : {"1 2\r\n3.5", "1 2\r\n3.5\r"}) {
    write_bytes("R.SIK", cut);
    TextReader outside;
    ASSERT_TRUE(outside.open("R.SIK"));
    EXPECT_TRUE(outside.read_line(line) && outside.read_line(line));
    EXPECT_FALSE(outside.read_line(line));
    TextReader suite;
    ASSERT_TRUE(suite.open("R.SIK", WrittenBy::suite));
    ASSERT_TRUE(suite.read_line(line));
    try {
      suite.read_line(line);
      ADD_FAILURE() << cut;
    } catch (const FatalError& e) {
      EXPECT_EQ(e.message, "(ERROR)-R.SIK の 2 行目が途中で切れています(行末の改行がありません).");
    }
  }
  write_bytes("R.SIK", "1 2\r\n3.5\r\n");
  TextReader whole;
  whole.open_or_fatal("R.SIK", "missing", WrittenBy::suite);
  EXPECT_TRUE(whole.read_line(line) && whole.read_line(line));
  EXPECT_FALSE(whole.read_line(line));
}

// 0x1A as the file's last byte ends the file, after a line end or after the last line's text;
// anywhere else it is a byte of its line.
TEST(TextFiles, EndOfFileByteEndsTheFileOnlyAsItsLastByte) {
  TempJobDir dir;
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\n\x1A", {"a\n"}},
      {"a\r\nb\x1A", {"a\n", "b"}},
      {"a\x1A\r\nb\r\n", {"a\x1A\n", "b\n"}},
      {"a\r\n\x1A\x1A", {"a\n", "\x1A"}},
  };
  for (const auto& c : cases) {
    write_bytes("E.DAT", c.bytes);
    TextReader in;
    ASSERT_TRUE(in.open("E.DAT"));
    std::vector<std::string> lines;
    for (std::string line; in.read_line(line);) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << c.bytes;
  }
}

// The full disk shows at the flush, the blocked name at creation: both end the run naming the
// file, never a silent short file.
TEST(TextFiles, WriteFailuresAreFatal) {
  TempJobDir dir;
  TextWriter full;
  ASSERT_TRUE(full.create("FULL.DAT"));
  try {
    FileSizeLimit disk(4096);
    full.write(std::string(10000, 'x'));
    full.close();
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("FULL.DAT"), std::string::npos);
  }
  ASSERT_EQ(mkdir("OUT.DAT", 0755), 0);
  forget_file_names();  // the folder stands there as the program starts
  TextWriter blocked;
  EXPECT_FALSE(blocked.create("OUT.DAT"));
  try {
    blocked.create_or_fatal("OUT.DAT");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("OUT.DAT"), std::string::npos);
  }
}

// The names are read from the directory once and then kept by the program's own changes; a
// file that appears behind its back is still found when opened, and anything after
// forget_file_names().
TEST(TextFiles, NamesAreReadOnceAndKeptTrue) {
  TempJobDir dir;
  EXPECT_EQ(find_file("A.DAT"), "");
  TextWriter out;
  out.create_or_fatal("NEW.DAT");
  out.write("x\n");
  out.close();
  TextReader in;
  ASSERT_TRUE(in.open("new.Dat"));
  in.close();
  remove_file("New.dat");
  EXPECT_FALSE(exists("NEW.DAT"));
  EXPECT_FALSE(file_exists("NEW.DAT"));
  write_bytes("outside.dat", "y\n");
  EXPECT_TRUE(in.open("OUTSIDE.DAT"));
  in.close();
  ASSERT_TRUE(rename_file("outside.dat", "Renamed.dat"));
  EXPECT_FALSE(file_exists("OUTSIDE.DAT"));
  EXPECT_EQ(find_file("RENAMED.DAT"), "Renamed.dat");
  ASSERT_EQ(std::rename("Renamed.dat", "Moved.dat"), 0);
  forget_file_names();
  EXPECT_FALSE(file_exists("OUTSIDE.DAT"));
  EXPECT_EQ(find_file("MOVED.DAT"), "Moved.dat");
}

// Another job directory is another index, even where the old one is gone.
TEST(TextFiles, ChangingDirectoryStartsAFreshIndex) {
  {
    TempJobDir first;
    write_bytes("ONLY.DAT", "1\n");
    EXPECT_TRUE(file_exists("ONLY.DAT"));
  }
  TempJobDir second;
  EXPECT_FALSE(file_exists("ONLY.DAT"));
}

}  // namespace
