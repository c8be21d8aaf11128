#include "textfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frame.h"
#include "job_dir.h"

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

// The full disk shows at the flush, the blocked name at creation: both end the run naming the
// file, never a silent short file.
TEST(TextFiles, WriteFailuresAreFatal) {
  TempJobDir dir;
  ASSERT_EQ(symlink("/dev/full", "FULL.DAT"), 0);
  TextWriter full;
  ASSERT_TRUE(full.create("FULL.DAT"));
  full.printf("%d\n", 1);
  try {
    full.close();
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("FULL.DAT"), std::string::npos);
  }
  ASSERT_EQ(mkdir("OUT.DAT", 0755), 0);
  TextWriter blocked;
  EXPECT_FALSE(blocked.create("OUT.DAT"));
  try {
    blocked.create_or_fatal("OUT.DAT");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("OUT.DAT"), std::string::npos);
  }
}

}  // namespace
