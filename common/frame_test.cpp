/*
 * Tests the message boxes, the CP932 literals and the exit codes of run_program. The box tests
 * replace standard input with prepared text and capture stderr, then compare the returned answer,
 * the text shown and what is left unread. The exit code test runs small drivers that return, stop
 * or throw.
 */
#include "frame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "tests/job_dir.h"

namespace {

// Feeds `input` as standard input for the duration of one box call.
class StdinFeed {
 public:
  // Replaces descriptor 0 itself, because read_stdin_line calls read() on it and would not notice
  // a change to a stdio stream. The flush puts the bytes into the file and the rewind sets its
  // offset to 0; the duplicated descriptor shares that offset.
  explicit StdinFeed(const std::string& input) {
    std::FILE* f = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), f);
    std::fflush(f);
    std::rewind(f);
    saved_ = dup(0);
    dup2(fileno(f), 0);
    file_ = f;
  }
  ~StdinFeed() {
    // Standard input is put back before the temporary file is closed, so later tests read from the
    // original one.
    dup2(saved_, 0);
    close(saved_);
    std::fclose(file_);
  }
  // What is left unread on standard input.
  std::string rest() {
    std::string s;
    char c;
    while (::read(0, &c, 1) == 1) s.push_back(c);
    return s;
  }

 private:
  int saved_;
  std::FILE* file_;
};

// `input` holds the answers to both boxes, one per line; `expected` is 0 for going on and -1 for
// ending.
struct WarnCase {
  const char* input;
  int expected;
};

class WarnBox : public ::testing::TestWithParam<WarnCase> {};

TEST_P(WarnBox, AnswersMapToGoOnOrEnd) {
  StdinFeed feed(GetParam().input);
  // Keeps the prompts out of the test output; each capture must be ended by GetCapturedStderr
  // before the next begins.
  testing::internal::CaptureStderr();
  EXPECT_EQ(warn_box_yesno(-1, "test"), GetParam().expected);
  testing::internal::GetCapturedStderr();
}

INSTANTIATE_TEST_SUITE_P(Answers, WarnBox,
                         ::testing::Values(WarnCase{"yes\n", 0}, WarnCase{"Y\n", 0},
                                           WarnCase{"no\nok\n", -1}, WarnCase{"n\nOK\n", -1},
                                           WarnCase{"no\ncancel\n", 0},
                                           // End of input: Yes is the first box's default.
                                           WarnCase{"", 0},
                                           // No, then end of input: Cancel is the default.
                                           WarnCase{"no\n", 0},
                                           // An answer not understood takes the default.
                                           WarnCase{"no\nmaybe\n", 0}));

TEST(MessageBox, ReadsOneLineAndLeavesTheRest) {
  StdinFeed feed("no\n2\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(message_box("q", "waring", Buttons::yes_no, Icon::warning), kIdNo);
  const std::string err = testing::internal::GetCapturedStderr();
  // The first answer takes "no\n" and nothing more, which a buffered read would not keep to.
  EXPECT_EQ(feed.rest(), "2\n");
  EXPECT_NE(err.find("waring"), std::string::npos);
  EXPECT_NE(err.find("-> No"), std::string::npos);
}

TEST(MessageBox, EndOfInputSaysWhichButtonWasTaken) {
  StdinFeed feed("");
  testing::internal::CaptureStderr();
  EXPECT_EQ(message_box("q", "c", Buttons::ok_cancel, Icon::warning, true), kIdCancel);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Cancel (end of input"), std::string::npos);
}

TEST(ErrorBox, ReturnsZeroAndShowsUtf8Text) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(error_box(-1, "土圧"), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("ERROR"), std::string::npos);
  EXPECT_NE(err.find("\xe5\x9c\x9f\xe5\x9c\xa7"), std::string::npos);  // 土圧 in UTF-8
}

TEST(Charset, LiteralsAreCp932Bytes) {
  const std::string title = "土圧の計算";
  // Five characters of two bytes each; this fails if the compiler's execution character set is not
  // CP932.
  EXPECT_EQ(title, "\x93\x79\x88\xb3\x82\xcc\x8c\x76\x8e\x5a");
  // Half-width katakana take one byte each in CP932, and the voicing mark counts as a character: 6
  // in all.
  EXPECT_EQ(std::string("ﾒｯｾｰｼﾞ").size(), 6u);
}

int driver_ok() {
  return 0;
}
int driver_fatal() {
  fatal("(ERROR)-stop");
}
int driver_refused() {
  end_run();
}
// A library exception (here std::out_of_range) must not escape the frame: no abort, exit 1.
int driver_library_throw() {
  // substr throws std::out_of_range, as 5 lies beyond the two characters.
  return static_cast<int>(std::string("ab").substr(5).size());
}

TEST(RunProgram, ExitCodes) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program("t", driver_ok), 0);
  EXPECT_EQ(run_program("t", driver_fatal), 1);
  EXPECT_EQ(run_program("t", driver_refused), 1);
  EXPECT_EQ(run_program("t", driver_library_throw), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("(ERROR)-stop"), std::string::npos);
  // A first and a last position that differ prove two messages; driver_refused adds none.
  EXPECT_NE(err.find("(ERROR)-"), err.rfind("(ERROR)-"));  // the second stop is shown too
}

}  // namespace
