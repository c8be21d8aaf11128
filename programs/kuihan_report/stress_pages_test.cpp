// The stress pages on hand-made records: compression and tension fields, the site-welding
// reduction and footnotes, and the σca explanation by slenderness range.
#include "stress_pages.h"

#include <gtest/gtest.h>

#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

// λ1 = 18, λ2 = 92, σ0 = 140, A' = 1200000, B' = 6700, k = 0.82.
SikStress record(double n, double lambda) {
  SikStress s;
  s.line1 = {n, 120.0, 900.0, 27.9, lambda, 140.0, 120.0};
  s.line2 = {297.1, 5766.0, 34.0, 21.0};
  s.line3 = {1.0, 25.0, 140.0, 55.0, 140.0};
  s.table = {18.0, 140.0, 18.0, 92.0, 140.0, 18.0, 92.0, 1200000.0, 6700.0, 0.82};
  return s;
}

std::vector<std::string> written_stress(int cases, const std::array<SikStress, 2>& stress, int pile,
                                        bool connected, int* counter = nullptr) {
  TempJobDir dir;
  KuihanReport state;
  state.counts.cases = cases;
  {
    TextWriter out;
    out.create_or_fatal("T.PDT");
    write_stress_pages(out, state, stress, pile,
                       connected ? StressRow::connection : StressRow::pile);
    out.close();
  }
  if (counter != nullptr) *counter = state.chapter_counter;
  return lines_of(read_job_file("T.PDT"));
}

TEST(StressPages, OneCaseCompression) {
  int counter = 0;
  // N = 0 counts as compression; a ratio of exactly 1.000 passes; L/r = λ1 is the first range.
  const auto lines = written_stress(1, {record(0.0, 18.0), record(0.0, 18.0)}, 0, false, &counter);
  EXPECT_EQ(counter, 1);
  EXPECT_EQ(lines[0], "$M0 杭応力の検討");
  EXPECT_EQ(lines[2], "$0  CW_KORKJ.PFM");
  EXPECT_EQ(lines[3], "99  第 1列目");
  EXPECT_TRUE(has_line(lines, "$0  CW_KORKQ.PFM"));
  EXPECT_TRUE(has_line(lines, "12    1.000"));
  EXPECT_TRUE(has_line(lines, "13  ≦"));
  EXPECT_TRUE(has_line(lines, "14  1.000 "));
  EXPECT_FALSE(has_line(lines, "17        0.000"));
  EXPECT_TRUE(has_line(lines, "95   軸方向が引張    "));
  EXPECT_TRUE(has_line(lines, "$0  CW_KORK2.PFM"));
  EXPECT_FALSE(has_line(lines, "$0  CW_KORK5.PFM"));
}

TEST(StressPages, ConnectedSiteWeldedTensionAndCompression) {
  std::array<SikStress, 2> stress = {record(-300.0, 92.0), record(500.0, 120.0)};
  for (SikStress& s : stress) {
    s.joint_flag = 1;
    s.efficiency = 90.0;
  }
  stress[0].line3[1] = 126.0;  // |σt − σbt| equal to 140·90 % = 126 passes
  const auto lines = written_stress(2, stress, 2, true);
  EXPECT_EQ(lines[0], "$1  CW_KORK1.PFM");
  EXPECT_EQ(lines[1], "99  連結杭[ 3列目]");
  EXPECT_TRUE(has_line(lines, "06         140"));  // printed before the reduction
  EXPECT_TRUE(has_line(lines, "15     126"));
  EXPECT_TRUE(has_line(lines, "16  ≦  126 "));
  EXPECT_TRUE(has_line(lines, "95   軸方向が引張 ※1"));
  EXPECT_TRUE(has_line(lines, "96   軸方向が圧縮 ※1"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "94  ※1 現場溶接のため、許容応力度を工場溶接の90%とする"),
            2);
  // L/r = λ2 in the normal case is the linear range; beyond λ2 in the seismic case.
  EXPECT_TRUE(has_line(lines, "$0  CW_KORK3.PFM"));
  EXPECT_TRUE(has_line(lines, "$0  CW_KORK7.PFM"));
}

TEST(StressPages, ConnectionOutsideTheBucklingLength) {
  std::array<SikStress, 2> stress = {record(100.0, 50.0), record(100.0, 50.0)};
  stress[1].line1[2] = 0.0;
  const auto lines = written_stress(2, stress, 0, true);
  EXPECT_TRUE(has_line(lines, "98  ※1"));
  EXPECT_TRUE(has_line(lines, "97  ※1 連結位置が座屈長の範囲外のため、許容応力度の低減は行わない"));
  EXPECT_TRUE(has_line(lines, "95   軸方向が引張    "));
}

}  // namespace
