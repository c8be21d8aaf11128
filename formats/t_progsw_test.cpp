/*
 * Checks the two record readers against small files written into a temporary job directory, one
 * per test or table row. Expected failures are caught as FatalError, and the mode file is read
 * under each TProgswUse to show how much of it that use demands.
 */
#include "t_progsw.h"

#include <gtest/gtest.h>

#include "common/frame.h"
#include "tests/job_dir.h"

TEST(TProgsw, ModeWordAndTargets) {
  struct Case {
    const char* word;
    int flag;
  };
  for (const Case& c : {Case{"USR", 0}, Case{"usr", 0}, Case{"Usr", 1}, Case{"STD", 1}}) {
    TempJobDir dir;
    // The lower-case name must still be found when the reader asks for T_PROGSW.DAT. Label lines
    // starting with '$' are passed over, and words after the first token are ignored.
    write_job_file("t_progsw.dat",
                   std::string("$ mode\n") + c.word + " free text\n$ a\n3.0 embed\n1.5\n");
    const TProgsw sw = read_t_progsw(TProgswUse::reals_used);
    EXPECT_EQ(sw.mode_word, c.word);
    EXPECT_EQ(sw.mode_flag, c.flag) << c.word;
    EXPECT_DOUBLE_EQ(sw.embed_target, 3.0);
    EXPECT_DOUBLE_EQ(sw.joint_target, 1.5);
  }
}

TEST(TProgsw, MissingFileOrLineIsFatalUnusedRealsNeedOnlyBePresent) {
  TempJobDir dir;
  try {
    read_t_progsw(TProgswUse::mode_word_only);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, kTProgswMissing);
  }
  // The mode-only read returns after the first line, so neither the non-numeric "abc" nor the
  // absent third line matters to it.
  write_job_file("T_PROGSW.DAT", "USR\nabc\n");
  EXPECT_EQ(read_t_progsw(TProgswUse::mode_word_only).mode_flag, 0);
  EXPECT_THROW(read_t_progsw(TProgswUse::reals_present), FatalError);  // third line missing
  write_job_file("T_PROGSW.DAT", "USR\nabc\nxyz\n");
  EXPECT_NO_THROW(read_t_progsw(TProgswUse::reals_present));
  EXPECT_THROW(read_t_progsw(TProgswUse::reals_used), FatalError);
}

TEST(PKsktm, TwoLinesAndLabels) {
  TempJobDir dir;
  // Holds two records back to back. The second call continues at "0 -1", then runs out of numbers
  // at the fourth value of "1 2 3".
  write_job_file("N.SIK", "$ E\n1 -9.5\n$\n-8.0 -10.0 40.1 45.2 30.5 60.25\n0 -1\n1 2 3\n");
  TextReader in;
  ASSERT_TRUE(in.open("N.SIK"));
  p_ksktm rec;
  read_p_ksktm(in, rec, "E");
  EXPECT_EQ(rec.ksktm_flag, 1);
  EXPECT_DOUBLE_EQ(rec.bottom_level, -9.5);
  EXPECT_DOUBLE_EQ(rec.level_a, -8.0);
  EXPECT_DOUBLE_EQ(rec.value_6, 60.25);
  EXPECT_THROW(read_p_ksktm(in, rec, "E"), FatalError);  // second line short of six values
}

TEST(TProgsw, TargetsBeyondWhatAPileCanReachAreRefused) {
  struct Case {
    const char* a;
    const char* b;
    bool refused;
  };
  // The embedment target must lie above 0 and the joint target above -100, both up to and
  // including 100. So 100 passes and 100.5 fails, while 0 is refused for the first target and
  // accepted for the second.
  for (const Case& c :
       {Case{"3.0", "0", false}, Case{"3.0", "-1.5", false}, Case{"100", "100", false},
        Case{"0", "1.5", true}, Case{"-1e308", "1.5", true}, Case{"3.0", "-1e308", true},
        Case{"3.0", "1e300", true}, Case{"100.5", "1.5", true}}) {
    TempJobDir dir;
    write_job_file("T_PROGSW.DAT", std::string("USR\n") + c.a + "\n" + c.b + "\n");
    if (c.refused) {
      EXPECT_THROW(read_t_progsw(TProgswUse::reals_used), FatalError) << c.a << " " << c.b;
      // The same numbers pass here because this use checks that the lines exist and never parses
      // them.
      EXPECT_NO_THROW(read_t_progsw(TProgswUse::reals_present));
    } else {
      EXPECT_NO_THROW(read_t_progsw(TProgswUse::reals_used)) << c.a << " " << c.b;
    }
  }
}
