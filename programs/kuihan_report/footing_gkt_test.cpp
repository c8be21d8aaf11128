// The limit-state joint pages on hand-made records: the switches, the checks at equality, the
// load rows shown and counted, the summary's keep count, and the fixed drawing's commands.
#include "footing_gkt.h"

#include <gtest/gtest.h>

#include "report/page_data_check.h"
#include "tests/job_dir.h"
#include "tests/page_fields.h"
#include "tests/page_lines.h"

namespace {

// Two piles; the second at the footing edge. Check 1's ratio is exactly 1.0, the required lengths
// equal l. Component 3 (上載荷重) carries nothing, neither on the footing nor at a pile head.
SikJointLsd joints(int cases, std::array<int, 4> switches) {
  SikJointLsd j;
  // One entry per pile, matching the count of 2 that gkt_chapter puts into the state.
  j.piles = {{0.8, 0.1, 0.3, 0.01, 0.3, 0.01}, {0.8, 0.1, 0.3, 0.01, 0.3, 0.01}};
  j.switches = switches;
  j.member_factors = {1.3, 1.3, 1.3, 1.3};
  j.gamma_c = 1.3;
  for (int c = 0; c < cases; ++c) {
    SikJointLsdCase lc;
    lc.gamma_i = 1.0;
    // Four values well above the threshold, so a component's row disappears only where a test
    // empties it, as the next line does.
    for (auto& l : lc.loads) l = {100.0, 20.0, 300.0, 40.0};
    // 0.00005 is half the display threshold: not zero, yet too small to earn a row. A plain zero
    // test in the writer would print this component and raise the keep count to 14.
    lc.loads[2] = {0.0, 0.00005, 0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
      SikJointLsdPile p;
      // M is zero for every component, so the M pages have totals but no component rows.
      for (auto& h : p.head) h = {10.0, 2.0, 0.0};
      p.head[2] = {0.0, 0.0, 0.0};
      for (auto& f : p.factors) f = {1.1, 1.0, 1.0};
      // The totals are set freely and are not the sum of the rows, which is allowed because the
      // writer prints them as given.
      p.design = {110.0, 20.0, 0.0};
      // The middle entry is the edge flag. It takes the loop index, so pile 0 has no fourth check
      // and pile 1 has one.
      p.condition = {1, i, c};
      // The third entry, 0.1, is the embedment that the required lengths of checks 2 and 3 below
      // are set equal to.
      p.geometry = {0.3, 0.5, 0.1, 0.8, 0.01};
      p.forces = {500.0, 20.0, 50.0};
      p.punching = {500.0, 1.0};
      p.anchorage = {1.5, 0.1};
      p.moment = {9000.0, 0.1};
      // Acting and allowable value are the same, which puts check 4 at its limit too.
      p.horizontal = {0.5, 0.5};
      lc.piles.push_back(p);
    }
    j.cases.push_back(lc);
  }
  return j;
}

// Runs the whole chapter and returns its lines, or an empty list when no file was made, so a test
// can tell a skipped chapter without opening a missing file. The calling test holds the
// TempJobDir.
std::vector<std::string> gkt_chapter(int cases, std::array<int, 4> switches) {
  KuihanReport state;
  // The second count has to equal the two piles that joints builds, because the summary reserves
  // its height from it.
  state.counts = {cases, 2, 0};
  write_footing_chapter_gkt(state, joints(cases, switches));
  return exists("KUIH6000.PDT") ? lines_of(read_job_file("KUIH6000.PDT"))
                                : std::vector<std::string>{};
}

// With the four switches at 0 the writer has to leave before its first output.
TEST(FootingGkt, NoSwitchNoChapter) {
  TempJobDir dir;
  EXPECT_TRUE(gkt_chapter(2, {0, 0, 0, 0}).empty());
  // The drawing is made while the conditions pages are written, so its absence shows that these
  // were not started either.
  EXPECT_FALSE(exists("GKT_ZU.PZK"));
}

// The only active check does not apply to either pile. The chapter still has to be complete,
// because the decision to write it looks at the switches and not at the piles.
TEST(FootingGkt, OnlyTheEdgeCheckWithoutEdgePile) {
  TempJobDir dir;
  KuihanReport state;
  state.counts = {1, 2, 0};
  SikJointLsd j = joints(1, {0, 0, 0, 1});
  // Pile 0 already has the flag at 0, so clearing pile 1 leaves no edge pile.
  j.cases[0].piles[1].condition[1] = 0;
  write_footing_chapter_gkt(state, j);
  const auto l = lines_of(read_job_file("KUIH6000.PDT"));
  // The row heading is expected for both piles although no check follows it. The first pile stays
  // on the page of the case heading and the second opens a new one, hence the sum over the two
  // placement codes.
  EXPECT_EQ(count_line(l, "$0  CW_GKT02.PFM") + count_line(l, "$1  CW_GKT02.PFM"), 2);
  EXPECT_EQ(count_line(l, "$0  CW_GKT06.PFM"), 0);
  // The end marker as last line shows that the file was finished after the empty check pages.
  EXPECT_EQ(l.back(), "$E");
}

// One case with the four checks switched on. The limits are met exactly, so a strict comparison in
// the verdict would turn the results into OUT.
TEST(FootingGkt, ChecksAtEqualityAndTheCounts) {
  TempJobDir dir;
  const auto l = gkt_chapter(1, {1, 1, 1, 1});
  // Checks 1-3 on both piles pass at equality, check 4 on the edge pile.
  EXPECT_EQ(count_line(l, "21  OK "), 7);
  // Guards the total above: seven OK lines alone would not reveal an extra failing verdict.
  EXPECT_EQ(count_line(l, "21  OUT"), 0);
  // Pile 0 stops at number 3, as it is no edge pile, and the numbering restarts for each pile. The
  // number 4 can therefore come from pile 1 alone.
  EXPECT_EQ(count_line(l, "99   4)"), 1);
  // Nine components shown (上載荷重 is below 0.0001 throughout): 9 + 4 lines. The design values
  // of V: nine rows per pile, 9·2 + 3·2 + 2 lines.
  EXPECT_EQ(count_line(l, "00  上載荷重"), 0);
  // Also covers the filter in the load table: counting component 3 would give 10 + 4 = 14.
  EXPECT_EQ(count_line(l, "$R  13"), 1);
  // The M block reserves 0 + 3 * 2 + 2 = 8 lines and so does not add to this count.
  EXPECT_EQ(count_line(l, "$R  26"), 2);  // V and H; M has no value above 0.0001
  // One case: the summary keeps the pile count + 7 lines (+ 6 would miss a line of its
  // four-line head).
  EXPECT_EQ(count_line(l, "$R  9"), 1);
  check_page_data(TemplateSource::job_and_suite);
}

// GKT_ZU.PZK as the command list gives it, command by command.
TEST(FootingGkt, DrawingAsListed) {
  TempJobDir dir;
  // Called directly, as the drawing needs neither a record nor a chapter file.
  draw_gkt_zu();
  // One command per line: L for a line, Y for an arrow, K for a text and P for an arc. A text
  // command is followed by its string on a line of its own. Lines and arrows end with their style
  // numbers, so a changed pen shows here as well as a moved point.
  const std::string expected =
      "GKT_ZU.PZK  杭の定型図面\n"
      "46  25\n"
      "L  900  750 2900  750 0 2\n"
      "L  900 1750 1400 1750 0 2\n"
      "L 1430 1750 2370 1750 0 2\n"
      "L 2400 1750 2900 1750 0 2\n"
      "L 1400 1850 1400 1050 0 2\n"
      "L 1400 1050 1430 1050 0 2\n"
      "L 1430 1050 1430 1850 0 2\n"
      "L 1400 1150 1370 1150 0 2\n"
      "L 1370 1150 1370 1250 0 2\n"
      "L 1370 1250 1400 1250 0 2\n"
      "L 1400 1350 1370 1350 0 2\n"
      "L 1370 1350 1370 1450 0 2\n"
      "L 1370 1450 1400 1450 0 2\n"
      "L 2400 1150 2430 1150 0 2\n"
      "L 2430 1150 2430 1250 0 2\n"
      "L 2430 1250 2400 1250 0 2\n"
      "L 2400 1350 2430 1350 0 2\n"
      "L 2430 1350 2430 1450 0 2\n"
      "L 2430 1450 2400 1450 0 2\n"
      "L 2400 1850 2400 1050 0 2\n"
      "L 2400 1050 2370 1050 0 2\n"
      "L 2370 1050 2370 1850 0 2\n"
      "L  900  700  900 1800 3 2\n"
      "L 2900  700 2900 1800 3 2\n"
      "L 1350 1850 2450 1850 3 2\n"
      "L 1100  750 1400 1050 1 2\n"
      "L 1400 1050 1100 1050 1 2\n"
      "L 2700  750 2400 1050 1 2\n"
      "L 2400 1050 2700 1050 1 2\n"
      "L 1250  900 2550  900 0 4\n"
      "L 1400 1450 1100 1750 1 2\n"
      "L 1400 1450 1100 1450 1 2\n"
      "L 2400 1450 2700 1750 1 2\n"
      "L 2400 1450 2700 1450 1 2\n"
      "L 1250 1600 2550 1600 0 4\n"
      "L 1250  300 1250  850 0 2\n"
      "L 2550  300 2550  850 0 2\n"
      "Y 1250  350 2550  350 30 20 2\n"
      "K 1750  350   80   80     0 2\n"
      "設計断面\n"
      "L 1400 1000 1400  500 0 2\n"
      "L 2400 1000 2400  500 0 2\n"
      "Y 1250  550 1400  550 30 20 2\n"
      "Y 1400  550 2400  550 30 20 2\n"
      "Y 2400  550 2550  550 30 20 2\n"
      "K 1275  550   80   80     0 2\n"
      "d/2\n"
      "K 1900  550   80   80     0 2\n"
      "D\n"
      "K 2425  550   80   80     0 2\n"
      "d/2\n"
      "L 1250 1650 1250 2200 0 2\n"
      "L 2550 1650 2550 2200 0 2\n"
      "Y 1250 2150 2550 2150 30 20 2\n"
      "K 1750 2250   80   80     0 2\n"
      "設計断面\n"
      "L 1400 1900 1400 2000 0 2\n"
      "L 2400 1900 2400 2000 0 2\n"
      "Y 1250 1950 1400 1950 30 20 2\n"
      "Y 1400 1950 2400 1950 30 20 2\n"
      "Y 2400 1950 2550 1950 30 20 2\n"
      "K 1275 2100   80   80     0 2\n"
      "d'/2\n"
      "K 1900 2100   80   80     0 2\n"
      "D\n"
      "K 2390 2100   80   80     0 2\n"  // 10 left of the extension line at 2550
      "d'/2\n"
      "L 2950  750 3350  750 0 2\n"
      "L 2750 1050 3350 1050 0 2\n"
      "L 2950 1750 3350 1750 0 2\n"
      "Y 3300  750 3300 1050 30 20 2\n"
      "Y 3300 1050 3300 1750 30 20 2\n"
      "K 3325  950   80   80     0 2\n"
      "d\n"
      "K 3325 1450   80   80     0 2\n"
      "l\n"
      "L 2600  900 3150  900 0 2\n"
      "Y 3100  750 3100  900 30 20 2\n"
      "K 3125  875   80   80     0 2\n"
      "d/2\n"
      "L  450 1450 1050 1450 0 2\n"
      "L  450 1750  850 1750 0 2\n"
      "Y  500 1450  500 1750 30 20 2\n"
      "K  400 1650   80   80     0 2\n"
      "d'\n"
      "L  750 1600 1200 1600 0 2\n"
      "Y  800 1600  800 1750 30 20 2\n"
      "K  600 1725   80   80     0 2\n"
      "d'/2\n"
      "P 1300  950 1400 1050 1250 1050 2\n"
      "K 1100 1050   80   80     0 2\n"
      "45°\n"
      "P 1250 1450 1400 1450 1300 1550 2\n"
      "K 1100 1550   80   80     0 2\n"
      "45°\n"
      "P 2550 1050 2400 1050 2500  950 2\n"
      "K 2600 1050   80   80     0 2\n"
      "45°\n"
      "P 2500 1550 2400 1450 2550 1450 2\n"
      "K 2600 1550   80   80     0 2\n"
      "45°\n";
  // The file is compared as one string, so the order of the commands and the padding of the
  // numbers count as much as the coordinates.
  EXPECT_EQ(read_job_file("GKT_ZU.PZK"), expected);
}

// Two cases, one pile at the edge, all four checks; no two slots alike, so that a field showing
// another slot, the other case's value or another factor shows.
TEST(FootingGkt, EveryFieldCarriesItsSlot) {
  TempJobDir dir;
  SikJointLsd j;
  j.piles = {{0.812, 0.125, 0.325, 0.0123, 0.275, 0.0098}};  // D, l, d, p, d′, p′
  j.switches = {1, 1, 1, 1};
  j.member_factors = {1.31, 1.22, 1.13, 1.44};
  j.gamma_c = 1.27;
  SikJointLsdPile p;
  // Two components that are not neighbours carry values. The second printed row must then take
  // label, value and factor from index 4; using the row number instead of the component index
  // would show up.
  p.head[0] = {12.5, 2.25, 3.75};
  p.head[4] = {4.5, 5.5, 6.25};
  // The rows multiply value and factor: 12.5 * 1.1 = 13.750 and 4.5 * 0.9 = 4.050, both expected
  // below.
  p.factors[0] = {1.1, 1.2, 1.3};
  p.factors[4] = {0.9, 1.15, 1.35};
  // The V rows add up to 13.75 + 4.05 = 17.8 while the record says 19.8. Expecting 19.800 proves
  // that the total is read from the record and not added up on the page.
  p.design = {19.8, 9.025, 13.3};
  // The edge flag is 1, so the single pile also gets the fourth check in both cases.
  p.condition = {1, 1, 0};
  p.geometry = {0.33, 0.52, 0.11, 0.82, 0.0125};  // d, B, l, D, p
  p.forces = {501.5, 21.75, 51.25};
  p.betas = {1.26, 0.79, 1.39};
  // 19.3 appears here and, a thousand times larger, in the moment record below; both are expected
  // as 19.3 on their pages.
  p.strengths = {2.5761, 3.6442, 19.3, 878.6};  // um, up, f'cd, fpcd
  p.punching = {1406.6, 0.37};
  p.anchorage = {731.5, 0.092};
  // The first entry is scaled by 0.001 in print, the second is the required length and is printed
  // as it is.
  p.moment = {19300.0, 0.064};
  p.horizontal = {0.48, 610.2};
  SikJointLsdCase normal;
  normal.gamma_i = 1.05;
  normal.loads[0] = {101.5, 21.5, 301.5, 41.5};
  // The second loaded component gives the normal case two rows in the load table.
  normal.loads[4] = {55.25, 6.5, 7.75, 8.25};
  normal.piles = {p};
  SikJointLsdCase seismic;
  seismic.gamma_i = 1.15;
  // The seismic case has one loaded component, so its row is the third of the table overall,
  // occurrence 2 in the list below.
  seismic.loads[0] = {111.5, 22.5, 311.5, 42.5};
  // The normal case already holds its own copy of the pile, so changing p from here on affects the
  // seismic case alone. Values left unchanged are the same in both cases and cannot tell them
  // apart.
  p.design = {29.8, 19.025, 23.3};
  p.forces = {601.5, 31.75, 61.25};
  p.punching = {1500.5, 0.41};
  seismic.piles = {p};
  // Position decides the name: the first entry is printed as the normal case.
  j.cases = {normal, seismic};
  KuihanReport state;
  state.counts = {2, 1, 0};
  state.header.sigma_ck = 24.5;
  write_footing_chapter_gkt(state, j);
  const auto l = lines_of(read_job_file("KUIH6000.PDT"));
  // Each entry gives the template, its occurrence counted from 0, the field number and the
  // expected text. For the totals in GKT_VHMC the force kind is the outer loop: occurrences 0 and
  // 1 are V of the two cases, 2 is H and 4 is M of the normal case.
  const std::vector<FieldCase> conditions = {
      {"GKT_VHM2.PFM", 0, 1, "101.500"},  {"GKT_VHM2.PFM", 0, 2, "21.500"},
      {"GKT_VHM2.PFM", 0, 3, "301.500"},  {"GKT_VHM2.PFM", 0, 4, "41.500"},
      {"GKT_VHM2.PFM", 1, 1, "55.250"},   {"GKT_VHM2.PFM", 1, 4, "8.250"},
      {"GKT_VHM2.PFM", 2, 1, "111.500"},  {"GKT_VHMB.PFM", 0, 1, "12.500"},
      {"GKT_VHMB.PFM", 0, 2, "1.10"},     {"GKT_VHMB.PFM", 0, 3, "13.750"},
      {"GKT_VHMB.PFM", 1, 1, "4.500"},    {"GKT_VHMB.PFM", 1, 2, "0.90"},
      {"GKT_VHMB.PFM", 1, 3, "4.050"},    {"GKT_VHMC.PFM", 0, 1, "19.800"},
      {"GKT_VHMC.PFM", 1, 1, "29.800"},   {"GKT_VHMC.PFM", 2, 1, "9.025"},
      {"GKT_VHMC.PFM", 4, 1, "13.300"},   {"GKT_SYO2.PFM", 0, 1, "9.025"},
      {"GKT_SYO2.PFM", 0, 2, "19.800"},   {"GKT_SYO2.PFM", 0, 3, "13.300"},
      {"GKT_SYO2.PFM", 0, 4, "21.750"},   {"GKT_SYO2.PFM", 0, 5, "501.500"},
      {"GKT_SYO2.PFM", 0, 6, "51.250"},   {"GKT_SYO2.PFM", 1, 2, "29.800"},
      {"GKT_SYO2.PFM", 1, 5, "601.500"},  {"GKT_SNP2.PFM", 0, 1, "812"},
      {"GKT_SNP2.PFM", 0, 2, "125"},      {"GKT_SNP2.PFM", 0, 3, "325"},
      {"GKT_SNP2.PFM", 0, 4, "0.012300"}, {"GKT_SNP2.PFM", 0, 5, "275"},
      {"GKT_SNP2.PFM", 0, 6, "0.009800"},
  };
  // With one pile per case, occurrence 0 of a check template is the normal case and 1 the seismic
  // one. The entries for occurrence 1 concentrate on values that differ between the cases, such as
  // gamma_i, 1.05 against 1.15.
  const std::vector<FieldCase> checks = {
      {"CW_GKT03.PFM", 0, 1, "0.33"},     {"CW_GKT03.PFM", 0, 2, "1.26"},
      {"CW_GKT03.PFM", 0, 3, "0.012500"}, {"CW_GKT03.PFM", 0, 4, "0.79"},
      {"CW_GKT03.PFM", 0, 5, "0.82"},     {"CW_GKT03.PFM", 0, 6, "2.5761"},
      {"CW_GKT03.PFM", 0, 7, "1.39"},     {"CW_GKT03.PFM", 0, 8, "24.5"},
      {"CW_GKT03.PFM", 0, 9, "1.27"},     {"CW_GKT03.PFM", 0, 10, "19.3"},
      {"CW_GKT03.PFM", 0, 11, "878.6"},   {"CW_GKT03.PFM", 0, 12, "3.6442"},
      {"CW_GKT03.PFM", 0, 13, "1.31"},    {"CW_GKT03.PFM", 0, 14, "1406.6"},
      {"CW_GKT03.PFM", 0, 15, "1.05"},    {"CW_GKT03.PFM", 0, 16, "501.500"},
      {"CW_GKT03.PFM", 0, 17, "0.37"},    {"CW_GKT03.PFM", 1, 14, "1500.5"},
      {"CW_GKT03.PFM", 1, 15, "1.15"},    {"CW_GKT03.PFM", 1, 16, "601.500"},
      {"CW_GKT03.PFM", 1, 17, "0.41"},    {"CW_GKT04.PFM", 0, 1, "0.82"},
      {"CW_GKT04.PFM", 0, 2, "2.5761"},   {"CW_GKT04.PFM", 0, 3, "24.5"},
      {"CW_GKT04.PFM", 0, 4, "731.5"},    {"CW_GKT04.PFM", 0, 5, "501.500"},
      {"CW_GKT04.PFM", 0, 6, "1.22"},     {"CW_GKT04.PFM", 0, 7, "0.092"},
      {"CW_GKT04.PFM", 0, 8, "0.110"},    {"CW_GKT04.PFM", 0, 9, "1.27"},
      {"CW_GKT05.PFM", 0, 0, "24.5"},     {"CW_GKT05.PFM", 0, 1, "1.27"},
      {"CW_GKT05.PFM", 0, 2, "19.3"},     {"CW_GKT05.PFM", 0, 3, "51.250"},
      {"CW_GKT05.PFM", 0, 4, "0.82"},     {"CW_GKT05.PFM", 0, 5, "1.13"},
      {"CW_GKT05.PFM", 0, 6, "1.05"},     {"CW_GKT05.PFM", 0, 7, "0.064"},
      {"CW_GKT05.PFM", 0, 8, "0.110"},    {"CW_GKT05.PFM", 1, 6, "1.15"},
      {"CW_GKT06.PFM", 0, 0, "24.5"},     {"CW_GKT06.PFM", 0, 1, "1.27"},
      {"CW_GKT06.PFM", 0, 2, "19.3"},     {"CW_GKT06.PFM", 0, 3, "878.6"},
      {"CW_GKT06.PFM", 0, 4, "21.750"},   {"CW_GKT06.PFM", 0, 5, "0.52"},
      {"CW_GKT06.PFM", 0, 6, "0.11"},     {"CW_GKT06.PFM", 0, 7, "0.82"},
      {"CW_GKT06.PFM", 0, 8, "0.48"},     {"CW_GKT06.PFM", 0, 9, "1.44"},
      {"CW_GKT06.PFM", 0, 10, "610.2"},   {"CW_GKT06.PFM", 1, 4, "31.750"},
  };
  expect_fields(l, conditions);
  expect_fields(l, checks);
}

}  // namespace
