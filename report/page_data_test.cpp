#include "page_data.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/frame.h"
#include "page_data_check.h"
#include "tests/job_dir.h"

namespace {

// What one writer call puts into a fresh file, as the bytes on disk.
std::string written(const std::function<void(TextWriter&)>& write) {
  TempJobDir dir;
  TextWriter out;
  out.create_or_fatal("T.PDT");
  write(out);
  out.close();
  return read_bytes("T.PDT");
}

TEST(PageData, EachLineKindIsSpelledExactly) {
  RunInfo info;
  info.title = "岸壁A";
  const int stamp[6] = {26, 12, 17, 1, 2, 3};
  std::copy(stamp, stamp + 6, info.stamp);
  struct Case {
    std::function<void(TextWriter&)> write;
    std::string bytes;
  };
  const Case cases[] = {
      {[](TextWriter& o) { title_line(o, "[常  時]土圧及び残留水圧"); },
       "[常  時]土圧及び残留水圧\r\n"},
      {[&](TextWriter& o) { run_line(o, info); }, "  26  12  17   1   2   3        岸壁A\r\n"},
      // "岸壁A" is 5 bytes: ten blanks put it right-aligned in 15 columns.
      {[&](TextWriter& o) { run_line_right(o, info); },
       "  26  12  17   1   2   3          岸壁A\r\n"},
      {[](TextWriter& o) { heading_line(o, 0, "矢板の設計"); }, "$M0 矢板の設計\r\n"},
      {[](TextWriter& o) { heading_line(o, 2, "主働土圧の算定"); }, "$M2 主働土圧の算定\r\n"},
      {[](TextWriter& o) { placement_line(o, kSamePage, "BLANK00.PFM"); }, "$0  BLANK00.PFM\r\n"},
      {[](TextWriter& o) { placement_line(o, kNewPage, "BLANK00.PFM"); }, "$1  BLANK00.PFM\r\n"},
      {[](TextWriter& o) { placement_line(o, kSamePage, "JO_DTS1.PFM", "JO_DTS1.PZK"); },
       "$0  JO_DTS1.PFM     JO_DTS1.PZK\r\n"},
      {[](TextWriter& o) { placement_line(o, kSamePage, "JS_DTS11.PFM", "JS_DTS11.PZK"); },
       "$0  JS_DTS11.PFM    JS_DTS11.PZK\r\n"},
      {[](TextWriter& o) { figure_line(o, kNewPage, "DOATU_Z0.PZK"); },
       "$1                  DOATU_Z0.PZK\r\n"},
      {[](TextWriter& o) { repeat_header(o, "JO_DTKHD.PFM"); }, "$H  JO_DTKHD.PFM\r\n"},
      {[](TextWriter& o) { repeat_header_clear(o); }, "$H\r\n"},
      {[](TextWriter& o) { repeat_footer(o, "FOOT.PFM"); }, "$F  FOOT.PFM\r\n"},
      {[](TextWriter& o) { repeat_footer_clear(o); }, "$F\r\n"},
      {[](TextWriter& o) { keep_lines(o, 7); }, "$R  7\r\n"},
      {[](TextWriter& o) { keep_lines(o, 7, true); }, "$R   7\r\n"},
      {[](TextWriter& o) { keep_lines(o, 42, true); }, "$R  42\r\n"},
      {[](TextWriter& o) { table_open(o); }, "$T\r\n"},
      {[](TextWriter& o) { table_close(o); }, "$L\r\n"},
      {[](TextWriter& o) { end_marker(o); }, "$E\r\n"},
      {[](TextWriter& o) { field_number(o, 7, 8, 3, -12.3456); }, "07   -12.346\r\n"},
      {[](TextWriter& o) { field_number(o, 0, 6, 2, 1.5); }, "00    1.50\r\n"},
      {[](TextWriter& o) { field_line(o, 99, format(" (β = %5.1f°)", 0.0)); },
       "99   (β =   0.0°)\r\n"},
      {[](TextWriter& o) { field_dash(o, 4, 4); }, "04  ────\r\n"},
      {[](TextWriter& o) { field_dash(o, 3, 3); }, "03  ───\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(written(c.write), c.bytes);
  }
}

TEST(PageData, FigureNameStartsAtColumn21) {
  const std::string line = written([](TextWriter& o) {
    placement_line(o, kNewPage, "A.PFM", "A.PZK");
    figure_line(o, kSamePage, "B.PZK");
  });
  const std::size_t second = line.find("\r\n") + 2;
  EXPECT_EQ(line.substr(20, 5), "A.PZK");
  EXPECT_EQ(line.substr(second + 20, 5), "B.PZK");
}

TEST(PageData, DashRunIsTwoBytesPerDash) {
  EXPECT_EQ(dash_value(0), "");
  EXPECT_EQ(dash_value(14).size(), 28u);  // CP932: "─" is 0x84 0x9F
  EXPECT_EQ(dash_value(1), "\x84\x9f");
}

TEST(PageData, ValuesThatAreNotNumbersNeverReachAPage) {
  EXPECT_THROW(fixed(8, 3, INFINITY), FatalError);
  EXPECT_THROW(fixed(8, 3, NAN), FatalError);
  EXPECT_THROW(
      written([](TextWriter& o) { placement_line(o, kSamePage, "VERY_LONG_NAME.PFM", "X.PZK"); }),
      FatalError);
}

// A value that rounds to zero prints as zero in its spelling, never with a minus; a text built
// elsewhere loses the minus of a zero at the field writer.
TEST(PageData, NoNegativeZero) {
  EXPECT_EQ(fixed(8, 3, -0.0004), "   0.000");
  EXPECT_EQ(fixed(8, 3, -0.0005), "  -0.001");
  EXPECT_EQ(written([](TextWriter& o) {
              field_number(o, 0, 8, 3, -0.0);
              field_spelled(o, 1, "%+7.3f m", -0.0002);
              field_line(o, 2, format("%8.3f%8.3f", -0.0001, -2.5));
            }),
            "00     0.000\r\n01   +0.000 m\r\n02     0.000  -2.500\r\n");
}

TEST(PageData, CheckVerdicts) {
  EXPECT_EQ(check_verdict(true, Bound::upper).sign, "≦");
  EXPECT_EQ(check_verdict(false, Bound::upper).sign, "＞");
  EXPECT_EQ(check_verdict(true, Bound::lower).sign, "≧");
  EXPECT_EQ(check_verdict(false, Bound::lower).sign, "＜");
  EXPECT_EQ(check_verdict(true, Bound::lower).verdict, "OK");
  EXPECT_EQ(check_verdict(false, Bound::upper).verdict, "OUT");
}

}  // namespace

namespace {

void check_here() {
  check_page_data(TemplateSource::job_and_suite);
}

// A heading below printed lines on its page must stand inside a "$R" block with what follows it;
// at the top of a page, or before a new page, it cannot be left alone at a page's foot.
TEST(PageDataCheck, HeadingAloneAtTheFootOfAPage) {
  TempJobDir dir;
  write_job_file("A.PDT", "T\nRUN\n$0  KEKKA.PFM\n$M2 X\n$0  KEKKA.PFM\n");
  EXPECT_NONFATAL_FAILURE(check_here(), "may stand alone at the foot of the page");
  const char* const kept[] = {
      "T\nRUN\n$0  KEKKA.PFM\n$R  2\n$M2 X\n$0  KEKKA.PFM\n",  // kept with it
      "T\nRUN\n$0  KEKKA.PFM\n$M2 X\n$1  KEKKA.PFM\n",         // a new page
      "T\nRUN\n$M0 X\n$1  BLANK00.PFM\n$M1 Y\n$0  BLANK00.PFM\n$M2 Z\n$0  KEKKA.PFM\n",  // top
  };
  for (const char* text : kept) {
    write_job_file("A.PDT", text);
    check_here();
  }
}

// A table's values as printed fit their cells: the blanks that lead a value take no room in a
// value cell, its digits do (KFK_GAI2: 6, 14, 14, 14 columns).
TEST(PageDataCheck, ValueWiderThanItsCell) {
  TempJobDir dir;
  write_job_file("A.PDT", "T\nRUN\n$0  KFK_GAI2.PFM\n00   P1 \n01  123456789012.345\n");
  EXPECT_NONFATAL_FAILURE(check_here(), "KFK_GAI2.PFM does not hold its text");
  write_job_file("A.PDT", "T\nRUN\n$0  KFK_GAI2.PFM\n00   P1 \n01          1234567890.123\n");
  check_here();
}

}  // namespace
