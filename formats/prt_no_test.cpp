/*
 * Checks the centring of short, exact, wide and empty texts, then takes the counter file through
 * missing, read, rewritten and malformed states, each step building on the job directory the last
 * one left.
 */
#include "prt_no.h"

#include <gtest/gtest.h>

#include "common/frame.h"
#include "tests/job_dir.h"

TEST(CentreText, OddPaddingLeadsAndWideTextsStay) {
  struct Case {
    const char* text;
    int width;
    const char* expected;
  };
  const Case cases[] = {{"abc", 8, "   abc"},  // padding 5: three blanks in front
                        {"ab", 6, "  ab"},
                        {"abcdef", 6, "abcdef"},
                        {"abcdefgh", 6, "abcdefgh"},  // wider: unchanged, not cut
                        {"", 3, "  "}};
  for (const Case& c : cases) EXPECT_EQ(centre_text(c.text, c.width), c.expected) << c.text;
}

TEST(PrtNo, ReadsTheNumberAndWritesItBack) {
  TempJobDir dir;
  try {
    // Has to run before a file is written, while the counter is still missing.
    read_prt_no();
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, kPrtNoMissing);
  }
  // The lower-case name must be found when PRT_NO.DAT is opened.
  write_job_file("prt_no.dat", "7\n");
  EXPECT_EQ(read_prt_no(), 7);
  write_prt_no(12);
  EXPECT_EQ(read_bytes("PRT_NO.DAT"), "12\r\n");
  for (const char* bad : {"\n", "abc\n", "123456789\n"}) {  // no number; longer than the buffer
    write_job_file("PRT_NO.DAT", bad);
    EXPECT_THROW(read_prt_no(), FatalError) << bad;
  }
}
