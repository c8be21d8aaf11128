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
#include "tests/page_fields.h"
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

// A single-section pile's stress page field by field: the normal case in 01-16, the seismic in
// 17-32, and the σca explanation of each case from its own table (beyond λ2 in the normal case,
// between λ1 and λ2 in the seismic one); no two slots hold one value.
TEST(StressPageFields, BothCasesAndTheirExplanations) {
  TempJobDir dir;
  KuihanReport state = stress_report(2);
  SikStress normal = compressed();
  normal.line1 = {812.994, 169.73, 1336.8, 27.9, 95.5, 140.0, 115.0};  // N, M, l, r, λ, σta, σca
  normal.line2 = {297.1, 5766.0, 27.0, 29.0};                          // A, Z, σc, σb
  normal.line3[0] = 0.442;
  SikStress seismic = compressed();
  seismic.line1 = {905.125, 201.5, 1402.3, 28.4, 49.4, 210.0, 172.0};
  seismic.line2 = {296.3, 5712.0, 31.0, 35.0};
  seismic.line3[0] = 0.611;
  seismic.table = {20.0, 210.0, 20.0, 90.0, 210.0, 20.0, 90.0, 1800000.0, 10050.0, 0.85};
  const auto lines = stress_file(state, {{normal, seismic}});
  expect_fields(lines, {{"CW_KORKP.PFM", 0, 1, "812.994"},  {"CW_KORKP.PFM", 0, 2, "169.730"},
                        {"CW_KORKP.PFM", 0, 3, "1336.8"},   {"CW_KORKP.PFM", 0, 4, "27.9"},
                        {"CW_KORKP.PFM", 0, 5, "95.5"},     {"CW_KORKP.PFM", 0, 6, "140"},
                        {"CW_KORKP.PFM", 0, 7, "115"},      {"CW_KORKP.PFM", 0, 8, "297.1"},
                        {"CW_KORKP.PFM", 0, 9, "5766"},     {"CW_KORKP.PFM", 0, 10, "27"},
                        {"CW_KORKP.PFM", 0, 11, "29"},      {"CW_KORKP.PFM", 0, 12, "0.442"},
                        {"CW_KORKP.PFM", 0, 17, "905.125"}, {"CW_KORKP.PFM", 0, 18, "201.500"},
                        {"CW_KORKP.PFM", 0, 19, "1402.3"},  {"CW_KORKP.PFM", 0, 20, "28.4"},
                        {"CW_KORKP.PFM", 0, 21, "49.4"},    {"CW_KORKP.PFM", 0, 22, "210"},
                        {"CW_KORKP.PFM", 0, 23, "172"},     {"CW_KORKP.PFM", 0, 24, "296.3"},
                        {"CW_KORKP.PFM", 0, 25, "5712"},    {"CW_KORKP.PFM", 0, 26, "31"},
                        {"CW_KORKP.PFM", 0, 27, "35"},      {"CW_KORKP.PFM", 0, 28, "0.611"},
                        {"CW_KORK4.PFM", 0, 1, "95.5"},     {"CW_KORK4.PFM", 0, 2, "92"},
                        {"CW_KORK4.PFM", 0, 3, "1200000"},  {"CW_KORK4.PFM", 0, 4, "6700"},
                        {"CW_KORK4.PFM", 0, 5, "115"},      {"CW_KORK6.PFM", 0, 1, "20"},
                        {"CW_KORK6.PFM", 0, 2, "49.4"},     {"CW_KORK6.PFM", 0, 3, "90"},
                        {"CW_KORK6.PFM", 0, 4, "210"},      {"CW_KORK6.PFM", 0, 5, "0.85"},
                        {"CW_KORK6.PFM", 0, 6, "20)"},      {"CW_KORK6.PFM", 0, 7, "172"}});
}

}  // namespace
