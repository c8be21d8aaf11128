// The limit-state joint pages on hand-made records: the switches, the checks at equality, the
// load rows shown and counted, the summary's keep count, and the fixed drawing's commands.
#include "footing_gkt.h"

#include <gtest/gtest.h>

#include "job_dir.h"
#include "page_data_check.h"

namespace {

// Two piles; the second at the footing edge. Check 1's ratio is exactly 1.0, the required lengths
// equal l. Component 3 (上載荷重) carries nothing, neither on the footing nor at a pile head.
SikJointLsd joints(int cases, std::array<int, 4> switches) {
  SikJointLsd j;
  j.piles = {{0.8, 0.1, 0.3, 0.01, 0.3, 0.01}, {0.8, 0.1, 0.3, 0.01, 0.3, 0.01}};
  j.switches = switches;
  j.member_factors = {1.3, 1.3, 1.3, 1.3};
  j.gamma_c = 1.3;
  for (int c = 0; c < cases; ++c) {
    SikJointLsdCase lc;
    lc.gamma_i = 1.0;
    for (auto& l : lc.loads) l = {100.0, 20.0, 300.0, 40.0};
    lc.loads[2] = {0.0, 0.00005, 0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
      SikJointLsdPile p;
      for (auto& h : p.head) h = {10.0, 2.0, 0.0};
      p.head[2] = {0.0, 0.0, 0.0};
      for (auto& f : p.factors) f = {1.1, 1.0, 1.0};
      p.design = {110.0, 20.0, 0.0};
      p.condition = {1, i, c};
      p.geometry = {0.3, 0.5, 0.1, 0.8, 0.01};
      p.forces = {500.0, 20.0, 50.0};
      p.punching = {500.0, 1.0};
      p.anchorage = {1.5, 0.1};
      p.moment = {9000.0, 0.1};
      p.horizontal = {0.5, 0.5};
      lc.piles.push_back(p);
    }
    j.cases.push_back(lc);
  }
  return j;
}

std::vector<std::string> chapter(int cases, std::array<int, 4> switches) {
  KuihanReport state;
  state.counts = {cases, 2, 0};
  write_footing_chapter_gkt(state, joints(cases, switches));
  return exists("KUIH6000.PDT") ? lines_of(read_job_file("KUIH6000.PDT"))
                                : std::vector<std::string>{};
}

long count(const std::vector<std::string>& l, const std::string& line) {
  return std::count(l.begin(), l.end(), line);
}

TEST(FootingGkt, NoSwitchNoChapter) {
  TempJobDir dir;
  EXPECT_TRUE(chapter(2, {0, 0, 0, 0}).empty());
  EXPECT_FALSE(exists("GKT_ZU.PZK"));
}

TEST(FootingGkt, OnlyTheEdgeCheckWithoutEdgePile) {
  TempJobDir dir;
  KuihanReport state;
  state.counts = {1, 2, 0};
  SikJointLsd j = joints(1, {0, 0, 0, 1});
  j.cases[0].piles[1].condition[1] = 0;
  write_footing_chapter_gkt(state, j);
  const auto l = lines_of(read_job_file("KUIH6000.PDT"));
  EXPECT_EQ(count(l, "$0  CW_GKT02.PFM") + count(l, "$1  CW_GKT02.PFM"), 2);
  EXPECT_EQ(count(l, "$0  CW_GKT06.PFM"), 0);
  EXPECT_EQ(l.back(), "$E");
}

TEST(FootingGkt, ChecksAtEqualityAndTheCounts) {
  TempJobDir dir;
  const auto l = chapter(1, {1, 1, 1, 1});
  // Checks 1-3 on both piles pass at equality, check 4 on the edge pile.
  EXPECT_EQ(count(l, "21  OK "), 7);
  EXPECT_EQ(count(l, "21  OUT"), 0);
  EXPECT_EQ(count(l, "99   4)"), 1);
  // Nine components shown (上載荷重 is below 0.0001 throughout): 9 + 4 lines. The design values
  // of V: nine rows per pile, 9·2 + 3·2 + 2 lines.
  EXPECT_EQ(count(l, "00  上載荷重"), 0);
  EXPECT_EQ(count(l, "$R  13"), 1);
  EXPECT_EQ(count(l, "$R  26"), 2);  // V and H; M has no value above 0.0001
  // One case: the summary keeps the pile count + 7 lines (the Part's + 6 misses a line of its
  // four-line head).
  EXPECT_EQ(count(l, "$R  9"), 1);
  check_page_data(TemplateSource::job_and_suite);
}

TEST(FootingGkt, DrawingCommands) {
  TempJobDir dir;
  draw_gkt_zu();
  const auto l = lines_of(read_job_file("GKT_ZU.PZK"));
  EXPECT_EQ(l[0], "GKT_ZU.PZK  杭の定型図面");
  EXPECT_EQ(l[1], "46  25");
  EXPECT_EQ(l[2], "L  900  750 2900  750 0 2");
  EXPECT_EQ(count(l, "L 1250  900 2550  900 0 4"), 1);
  EXPECT_EQ(count(l, "Y 1250  350 2550  350 30 20 2"), 1);
  EXPECT_EQ(count(l, "K 1750  350   80   80     0 2"), 1);
  EXPECT_EQ(count(l, "P 2500 1550 2400 1450 2550 1450 2"), 1);
  EXPECT_EQ(count(l, "45°"), 4);
  EXPECT_EQ(l.back(), "45°");
}

}  // namespace
