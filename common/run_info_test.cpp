#include "run_info.h"

#include <gtest/gtest.h>

#include "frame.h"
#include "tests/job_dir.h"

namespace {

TEST(RunInfoFile, RoundTripKeepsEveryField) {
  TempJobDir dir;
  // 32 bytes of Shift-JIS: 16 double-byte characters.
  const std::string title = "岸壁岸壁岸壁岸壁岸壁岸壁岸壁岸壁";
  ASSERT_EQ(title.size(), 32u);
  write_job_file("cal_data.inf", title + "\nメモ\n07\n12\n 3\n23\n59\n0\n");
  RunInfo info;
  read_cal_data_inf(info);
  EXPECT_EQ(info.title, title);
  EXPECT_EQ(info.note, "メモ");
  const int stamp[6] = {7, 12, 3, 23, 59, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(info.stamp[i], stamp[i]);
  write_cal_data_inf(info);
  // The other-case entry is replaced, not left beside the new file.
  EXPECT_FALSE(exists("cal_data.inf"));
  EXPECT_EQ(read_bytes("CAL_DATA.INF"), title + "\r\nメモ\r\n7\r\n12\r\n3\r\n23\r\n59\r\n0\r\n");
  RunInfo again;
  read_cal_data_inf(again);
  EXPECT_EQ(again.title, title);
}

// A stamp line is a whole number however written; a line without digits is 0; a fraction is no
// stamp.
TEST(RunInfoFile, StampLinesReadAsWholeNumbers) {
  TempJobDir dir;
  write_job_file("CAL_DATA.INF", "t\nn\n26.0\n\n \t\nx\n1e1\n+5\n");
  RunInfo info;
  read_cal_data_inf(info);
  const int stamp[6] = {26, 0, 0, 0, 10, 5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(info.stamp[i], stamp[i]) << i;
  write_job_file("CAL_DATA.INF", "t\nn\n26\n12\n2.5\n0\n0\n0\n");
  try {
    read_cal_data_inf(info);
    ADD_FAILURE();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-CAL_DATA.INF の 5 行目: 日 が整数ではありません(\"2.5\").");
  }
}

TEST(RunInfoFile, MissingShortOrOverlongIsFatal) {
  TempJobDir dir;
  RunInfo info;
  try {
    read_cal_data_inf(info);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-計算処理情報ファイル(CAL_DATA.INF)が見つかりません.");
  }
  write_job_file("CAL_DATA.INF", "t\nn\n1\n2\n");
  EXPECT_THROW(read_cal_data_inf(info), FatalError);
  write_job_file("CAL_DATA.INF", std::string(33, 'a') + "\nn\n1\n2\n3\n4\n5\n6\n");
  EXPECT_THROW(read_cal_data_inf(info), FatalError);
  // Digits with other text are no number.
  write_job_file("CAL_DATA.INF", "t\nn\n1\n2\n3x\n4\n5\n6\n");
  EXPECT_THROW(read_cal_data_inf(info), FatalError);
  // The number was read up to the NUL.
  write_job_file("CAL_DATA.INF", std::string("t\nn\n1\n2\n3\0\n4\n5\n6\n", 17));
  try {
    read_cal_data_inf(info);
    ADD_FAILURE();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, "(ERROR)-CAL_DATA.INF の 5 行目: 2 バイト目に制御文字(0x00)があります.");
  }
}

// Every page prints the stamp: each number must be one of its calendar (0 for the month and the
// day of a job not yet calculated).
TEST(RunInfoFile, StampsOutsideTheCalendarAreFatal) {
  TempJobDir dir;
  RunInfo info;
  write_job_file("CAL_DATA.INF", "t\nn\n99\n0\n0\n23\n59\n59\n");
  EXPECT_EQ(read_cal_data_inf(info), 0);
  const char* const stamps[] = {"-2147483648\n1\n1\n0\n0\n0\n", "100\n1\n1\n0\n0\n0\n",
                                "1\n13\n1\n0\n0\n0\n",          "1\n1\n32\n0\n0\n0\n",
                                "1\n1\n1\n24\n0\n0\n",          "1\n1\n1\n0\n60\n0\n",
                                "1\n1\n1\n0\n0\n-1\n"};
  for (const char* stamp : stamps) {
    write_job_file("CAL_DATA.INF", std::string("t\nn\n") + stamp);
    try {
      read_cal_data_inf(info);
      ADD_FAILURE() << stamp;
    } catch (const FatalError& e) {
      EXPECT_NE(e.message.find("CAL_DATA.INF"), std::string::npos) << e.message;
      EXPECT_NE(e.message.find("の範囲にありません"), std::string::npos) << e.message;
    }
  }
}

}  // namespace
