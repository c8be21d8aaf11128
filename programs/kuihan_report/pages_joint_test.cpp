// The joint chapter in both forms on hand-made records: the fixed drawings byte for byte against
// the drawings' command lists, the limit-state verdicts at their bounds and just over, the load
// rows that show and the "$R" counts with one and two cases, and the head forces, dimensions and
// checks of the allowable-stress form.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "footing_gkt.h"
#include "footing_kfk.h"
#include "lines_after.h"
#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

std::string golden(const std::string& name) {
  std::ifstream in(source_dir() + "/programs/kuihan_report/testdata/" + name + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

long count_starting(const std::vector<std::string>& lines, const std::string& prefix) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.starts_with(prefix); });
}

TEST(JointFigures, AsTheCommandListsSay) {
  TempJobDir dir;
  draw_gkt_zu();
  draw_kfk_zu();
  EXPECT_EQ(utf8(read_job_file("GKT_ZU.PZK")), golden("GKT_ZU.PZK"));
  EXPECT_EQ(utf8(read_job_file("KFK_ZU.PZK")), golden("KFK_ZU.PZK"));
}

// Limit-state form: two piles, the second at the footing edge.
SikJointLsdPile lsd_pile(int edge) {
  SikJointLsdPile p;
  for (auto& h : p.head) h = {0.0, 0.0, 0.0};
  p.head[0] = {100.0, 20.0, 30.0};
  p.head[2] = {50.0, 0.0, 0.0};
  for (auto& f : p.factors) f = {1.1, 1.2, 1.3};
  p.design = {165.0, 24.0, 39.0};
  p.condition = {1, edge, 0};
  p.geometry = {0.5, 0.8, 1.0, 0.8, 0.004};
  p.forces = {165.0, 24.0, 39.0};
  p.betas = {1.19, 0.74, 1.5};
  p.strengths = {2.513, 4.084, 18.5, 0.86};
  p.punching = {1620.0, 0.11};
  p.anchorage = {1.2, 0.3};
  p.moment = {18500.0, 0.4};
  p.horizontal = {0.05, 0.66};
  return p;
}

SikJointLsd lsd(int cases, std::array<int, 4> switches) {
  SikJointLsd j;
  j.piles = {{0.8, 1.0, 0.5, 0.004, 0.45, 0.003}, {0.8, 1.0, 0.5, 0.004, 0.45, 0.003}};
  j.switches = switches;
  j.member_factors = {1.3, 1.3, 1.3, 1.3};
  j.gamma_c = 1.3;
  for (int c = 0; c < cases; ++c) {
    SikJointLsdCase lc;
    lc.gamma_i = 1.1;
    lc.loads[0] = {500.0, 100.0, 200.0, 0.0};
    lc.loads[2] = {0.00009, -0.00009, 0.0, 0.0};  // no row
    lc.loads[3] = {0.0, 80.0, 0.0, 0.0};
    lc.piles = {lsd_pile(0), lsd_pile(1)};
    j.cases.push_back(lc);
  }
  return j;
}

KuihanReport lsd_report(int cases) {
  KuihanReport state;
  state.counts = {cases, 2, 0};
  state.header.sigma_ck = 24.0;
  state.chapter_counter = 8;
  return state;
}

std::vector<std::string> gkt_file(KuihanReport& state, const SikJointLsd& j) {
  write_footing_chapter_gkt(state, j);
  if (!exists("KUIH6000.PDT")) return {};
  check_page_data(TemplateSource::job_and_suite);
  return lines_of(read_job_file("KUIH6000.PDT"));
}

TEST(GktPageChecks, ChecksAtTheirBounds) {
  TempJobDir dir;
  KuihanReport state = lsd_report(1);
  SikJointLsd j = lsd(1, {1, 1, 1, 1});
  SikJointLsdPile& p = j.cases[0].piles[1];
  p.punching[1] = 1.0;
  p.anchorage[1] = 1.0;  // = l
  p.moment[1] = 1.0;
  p.horizontal = {0.66, 0.66};
  SikJointLsdPile& q = j.cases[0].piles[0];
  q.punching[1] = 1.0001;
  q.moment[1] = 1.0001;
  const auto lines = gkt_file(state, j);
  EXPECT_EQ(after(lines, "$0  CW_GKT03.PFM", 1, 1), (std::vector<std::string>{"99   1)"}));
  // The verdict fields of the check placed `which`-th by `placed`.
  const auto verdicts = [&](const char* placed, int which) {
    auto block = after(lines, placed, 30, which);
    const auto at = std::find_if(block.begin(), block.end(),
                                 [](const std::string& l) { return l.starts_with("20  "); });
    return at == block.end() ? block : std::vector<std::string>(at, at + 2);
  };
  EXPECT_EQ(verdicts("$0  CW_GKT03.PFM", 0), (std::vector<std::string>{"20  ＞ ", "21  OUT"}));
  EXPECT_EQ(verdicts("$0  CW_GKT03.PFM", 1), (std::vector<std::string>{"20  ≦ ", "21  OK "}));
  EXPECT_EQ(verdicts("$0  CW_GKT04.PFM", 1), (std::vector<std::string>{"20  ≦ ", "21  OK "}));
  EXPECT_EQ(verdicts("$0  CW_GKT05.PFM    CW_GKT05.PZK", 0),
            (std::vector<std::string>{"20  ＞ ", "21  OUT"}));
  EXPECT_EQ(verdicts("$0  CW_GKT05.PFM    CW_GKT05.PZK", 1),
            (std::vector<std::string>{"20  ≦ ", "21  OK "}));
  EXPECT_EQ(verdicts("$0  CW_GKT06.PFM", 0), (std::vector<std::string>{"20  ≦ ", "21  OK "}));
  // The edge pile's four checks are numbered 1 to 4; the other pile has three.
  EXPECT_EQ(count_starting(lines, "99   4)"), 1);
  EXPECT_EQ(count_starting(lines, "99   3)"), 2);
}

// The load rows that show and the "$R" counts, with one case and with two.
TEST(GktPageChecks, LoadRowsAndKeepCounts) {
  for (const int cases : {1, 2}) {
    TempJobDir dir;
    KuihanReport state = lsd_report(cases);
    const auto lines = gkt_file(state, lsd(cases, {1, 0, 0, 0}));
    std::vector<int> keeps;
    for (const std::string& l : lines) {
      if (l.starts_with("$R")) keeps.push_back(std::atoi(l.c_str() + 2));
    }
    // Loads: two rows of each case shown (the third is below 0.0001): 2 + 4 (+ 2 + 2).
    // Design values per case: 2 rows of V (and H, M) per pile for the two piles, 3 lines per
    // pile, the heading and blank in case 0: k + 3n + 2, k + 3n. Summary: 2 + cases·(4 + n + 1).
    // Dimensions: n + 4 (the drawing places no line).
    std::vector<int> expected = {cases == 1 ? 6 : 10};
    const int k_v = 4, k_h = 2, k_m = 2;
    for (const int k : {k_v, k_h, k_m}) {
      expected.push_back(k + 6 + 2);
      if (cases == 2) expected.push_back(k + 6);
    }
    expected.push_back(2 + cases * 7);
    expected.push_back(6);
    EXPECT_EQ(keeps, expected) << cases;
    EXPECT_EQ(count_starting(lines, "$0  GKT_VHM2.PFM"), 2 * cases);
    EXPECT_TRUE(has_line(lines, "04  ─────"));
    EXPECT_EQ(has_line(lines, "99   [地震時]"), cases == 2);
    // The factored product as computed, unrounded: 100 × 1.1.
    EXPECT_TRUE(has_line(lines, "03       110.000"));
    EXPECT_TRUE(has_line(lines, "$0                  GKT_ZU.PZK"));
    EXPECT_TRUE(exists("GKT_ZU.PZK"));
    EXPECT_EQ(lines.back(), "$E");
  }
}

// Allowable-stress form: pile 1 pushed in, pile 2 pulled out at the footing edge.
SikJointAsd asd_pile(int direction, int edge) {
  SikJointAsd j;
  j.direction = direction;
  j.edge_flag = edge;
  j.stresses = {3.5, 2.0, 9.0};
  j.shear = {0.4, 0.3, 0.9, 0.45};
  j.forces = {812.994, 120.0, 85.0};
  j.geometry = {1.0, 0.8, direction == 1 ? 0.6 : 0.55, 0.45};
  return j;
}

std::vector<std::string> kfk_file(KuihanReport& state, const std::vector<KfkCaseRecord>& kfk) {
  write_footing_chapter_kfk(state, kfk);
  check_page_data(TemplateSource::job_and_suite);
  return lines_of(read_job_file("KUIH6000.PDT"));
}

TEST(KfkPageChecks, HeadForcesAndChecks) {
  TempJobDir dir;
  KuihanReport state = lsd_report(2);
  SikJointAsd pushed = asd_pile(1, 0);
  pushed.stresses[0] = 9.0;  // σcv = σca
  std::vector<KfkCaseRecord> kfk = {{0, {pushed, asd_pile(2, 1)}}, {1, {pushed, asd_pile(2, 1)}}};
  kfk[1].second[1].shear[0] = 0.46;  // τvt > τat
  const auto lines = kfk_file(state, kfk);
  EXPECT_EQ(lines[2], "$M0 杭とフーチングの結合計算");
  EXPECT_EQ(lines[3], "$1  CW_KFK00.PFM");
  // Both cases' head forces, the pull-out force negative.
  EXPECT_EQ(after(lines, "$0  KFK_GAI1.PFM", 1, 1), (std::vector<std::string>{"99  地震時"}));
  EXPECT_EQ(after(lines, "$0  KFK_GAI2.PFM", 4, 1),
            (std::vector<std::string>{"00   P2 ", "01      -812.994", "02       120.000",
                                      "03        85.000"}));
  // The largest h of a pile never pushed in is 0, its ht the pull-out thickness; the pushed
  // pile has no ht.
  EXPECT_EQ(after(lines, "$0  KFK_SNP2.PFM", 5, 0),
            (std::vector<std::string>{"00   P1 ", "01       800", "02      1000", "03       600",
                                      "04  ────"}));
  EXPECT_EQ(after(lines, "$0  KFK_SNP2.PFM", 5, 1)[3], "03         0");
  EXPECT_EQ(after(lines, "$0  KFK_SNP2.PFM", 5, 1)[4], "04       550");
  EXPECT_EQ(after(lines, "$0  KFK_ORYK1.PFM", 2)[1], "01  σ$Sca$Z =     9.00 N/mm$U2$Z");
  // The checks case by case: a heading each, the pull-out pile on a new page.
  const auto normal = std::find(lines.begin(), lines.end(), "$M1 常  時");
  const auto seismic = std::find(lines.begin(), lines.end(), "$M1 地震時");
  ASSERT_LT(normal, seismic);
  EXPECT_EQ(*(normal + 2), "$0  CW_KFK02.PFM");
  EXPECT_EQ(std::vector<std::string>(normal + 7, normal + 10),
            (std::vector<std::string>{"04    9.00", "05  ≦ ", "06  OK "}));
  EXPECT_EQ(count_starting(lines, "$1  CW_KFK03.PFM"), 2);
  EXPECT_EQ(after(lines, "$1  CW_KFK03.PFM", 2, 0)[1], "01   812.994");
  EXPECT_EQ(count_starting(lines, "$0  CW_KFK05.PFM"), 2);  // the edge pile only
  EXPECT_EQ(count_starting(lines, "$0  CW_KFK04.PFM"), 4);
  const auto pulled = after(lines, "$1  CW_KFK03.PFM", 8, 1);
  EXPECT_EQ(std::vector<std::string>(pulled.end() - 2, pulled.end()),
            (std::vector<std::string>{"06  ＞ ", "07  OUT"}));
  EXPECT_EQ(lines.back(), "$E");
  EXPECT_TRUE(exists("KFK_ZU.PZK"));
  EXPECT_EQ(state.chapter_counter, 9);
}

}  // namespace
