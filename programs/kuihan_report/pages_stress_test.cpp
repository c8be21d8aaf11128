// The stress pages at their bounds, on hand-made records: the signs at equality (N exactly 0 is
// compression), the reduced tension allowable under both rounding rules with one footnote number
// for tension and compression, and the σca explanation at λ1 and λ2.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/rounding.h"
#include "report/page_data.h"
#include "report/page_data_check.h"
#include "stress_pages.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

// A compressed pipe pile in the linear range: λ1 18, λ2 92, σ0 140, k 0.82.
SikStress compressed(double n = 812.994) {
  SikStress s;
  s.line1 = {n, 169.73, 1336.8, 27.9, 47.9, 140.0, 115.0};
  s.line2 = {297.1, 5766.0, 27.0, 29.0};
  s.line3 = {0.442, 2.0, 140.0, 56.0, 140.0};
  s.table = {18.0, 140.0, 18.0, 92.0, 140.0, 18.0, 92.0, 1200000.0, 6700.0, 0.82};
  return s;
}

SikStress in_tension(double stress, double allowable) {
  SikStress s = compressed(-300.0);
  s.line1[5] = allowable;
  s.line3[1] = stress;
  return s;
}

KuihanReport stress_report(int cases) {
  KuihanReport state;
  state.counts = {cases, 2, 0};
  state.chapter_counter = 4;
  return state;
}

// The stress file of the given records, (pile, connected) each; checked against the templates.
std::vector<std::string> stress_file(KuihanReport& state,
                                     const std::vector<std::array<SikStress, 2>>& records,
                                     bool connected_last = false) {
  TextWriter out;
  out.create_or_fatal("KUIH3000.PDT");
  title_line(out, "杭の応力");
  run_line(out, state.run_info);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const bool connected = connected_last && i + 1 == records.size();
    write_stress_pages(out, state, records[i], connected ? 0 : static_cast<int>(i),
                       connected ? StressRow::connection : StressRow::pile);
  }
  out.close();
  check_page_data(TemplateSource::job_and_suite);
  return lines_of(read_job_file("KUIH3000.PDT"));
}

TEST(StressPageBounds, SignsAtTheirBounds) {
  TempJobDir dir;
  KuihanReport state = stress_report(2);
  SikStress at_one = compressed(0.0);  // N exactly 0 counts as compression
  at_one.line3[0] = 1.0;
  SikStress over = compressed();
  over.line3[0] = 1.0001;
  auto lines = stress_file(state, {{at_one, over}});
  EXPECT_TRUE(has_line(lines, "12    1.000"));
  EXPECT_TRUE(has_line(lines, "13  ≦"));
  EXPECT_TRUE(has_line(lines, "29  ＞"));
  EXPECT_TRUE(has_line(lines, "30  1.000 "));

  lines = stress_file(state, {{in_tension(140.0, 140.0), in_tension(211.0, 210.0)}});
  EXPECT_TRUE(has_line(lines, "15     140"));
  EXPECT_TRUE(has_line(lines, "16  ≦  140 "));
  EXPECT_TRUE(has_line(lines, "32  ＞  210 "));
  EXPECT_TRUE(has_line(lines, "12  "));
}

// Site welding in both cases of a connected record, tension in one and compression in the
// other: one footnote number for both lines, and the tension allowable reduced.
TEST(StressPageBounds, SiteWeldingFootnotes) {
  for (const int rule : {0, 1}) {
    TempJobDir dir;
    rounding_rule = rule;
    KuihanReport state = stress_report(2);
    SikStress tension = in_tension(100.0, 150.0);
    tension.joint_flag = 1;
    tension.efficiency = 83.0;
    SikStress compression = compressed();
    compression.joint_flag = 1;
    compression.efficiency = 83.0;
    const auto lines =
        stress_file(state, {{compressed(), compressed()}, {tension, compression}}, true);
    // 150 × 83 / 100 = 124.5: half to even under rule A, half up under rule B.
    const double reduced = rule == 0 ? 124.0 : 125.0;
    EXPECT_EQ(round_dec(150.0 * 83.0 / 100.0, 0), reduced);
    EXPECT_TRUE(has_line(lines, format("16  ≦%5.0f ", reduced)));
    EXPECT_TRUE(has_line(lines, "06         150"));  // the table shows the allowable as read
    EXPECT_TRUE(has_line(lines, "99  連結杭[ 1列目]"));
    EXPECT_TRUE(has_line(lines, "95   軸方向が引張 ※1"));
    EXPECT_TRUE(has_line(lines, "96   軸方向が圧縮 ※1"));
    const std::string note = "94  ※1 現場溶接のため、許容応力度を工場溶接の83%とする";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), note), 2);
    EXPECT_FALSE(has_line(lines, "98  ※1"));
  }
  rounding_rule = 0;
}

TEST(StressPageBounds, ExplanationBySlenderness) {
  struct Row {
    double slenderness;
    const char* normal;
    const char* seismic;
  };
  for (const Row& row : {Row{18.0, "CW_KORK2", "CW_KORK5"}, Row{92.0, "CW_KORK3", "CW_KORK6"},
                         Row{92.01, "CW_KORK4", "CW_KORK7"}}) {
    TempJobDir dir;
    KuihanReport state = stress_report(2);
    SikStress normal = compressed();
    normal.line1[4] = row.slenderness;
    SikStress seismic = normal;
    seismic.line1[6] = 172.0;
    const auto lines = stress_file(state, {{normal, seismic}});
    const auto at = std::find(lines.begin(), lines.end(), format("$0  %s.PFM", row.normal));
    ASSERT_NE(at, lines.end()) << row.slenderness;
    EXPECT_TRUE(has_line(lines, format("$0  %s.PFM", row.seismic)));
    if (row.slenderness == 18.0) {
      // The seismic form shows the normal σca beside the seismic one.
      const auto s = std::find(lines.begin(), lines.end(), "$0  CW_KORK5.PFM");
      EXPECT_EQ(std::vector<std::string>(s + 1, s + 6),
                (std::vector<std::string>{"00  地震時", "01   18.0", "02   18", "03    115",
                                          "04    172"}));
    }
  }
}

}  // namespace
