// The trial tables and the final results of the members, from hand-made trial records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "common/allocate.h"
#include "report/page_data.h"
#include "report/page_data_check.h"
#include "result_pages.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"
#include "trial_pages.h"

namespace {

using Lines = std::vector<std::string>;

// Each case takes three numbers in the order value1, value2, value3: the moment or tension, the
// stress, and the limit. Area and the two further allowables stay zero unless the test sets them.
// One-case tests pass {} for the seismic numbers.
TrialSlot slot(int kind, double value, const char* name, std::array<double, 3> normal,
               std::array<double, 3> seismic) {
  TrialSlot s{};
  s.section_kind = kind;
  s.section_value = value;
  std::strcpy(s.name, name);
  for (int c = 0; c < 2; ++c) {
    const auto& v = c == 0 ? normal : seismic;
    s.value1[c] = v[0];
    s.value2[c] = v[1];
    s.value3[c] = v[2];
  }
  return s;
}

// Appends at the current count and then raises it. Order matters, because the trial added last is
// the adopted one on the result pages.
void add(MemberTrials& m, const TrialSlot& s) {
  m.slots[m.trial_count++] = s;
}

// The record comes back cleared, with no trials, lengths or tie type. A test sets only what it is
// about, and fields it leaves alone print as zero.
std::unique_ptr<TrialRecord> record(int tnysw, int trlsw) {
  auto rec = allocate_cleared<TrialRecord>(kTrialRecordText);
  rec->TNYSW = tnysw;
  rec->TRLSW = trlsw;
  return rec;
}

// Runs one of the two page writers in a directory of its own and returns the lines. The directory
// goes away on return, so the file has to be read before that.
template <class Write>
Lines pages(const TrialRecord& rec, Write write) {
  TempJobDir dir;
  RunInfo run_info;
  run_info.title = "TEST";
  TextWriter out;
  out.create_or_fatal("PAGES.PDT");
  write(out, rec, run_info);
  // The file has to be complete before the check and the reading below look at it.
  out.close();
  // Templates, fields and "$R" counts hold for every form of the tables.
  check_page_data(TemplateSource::job_and_suite);
  return lines_of(read_job_file("PAGES.PDT"));
}

Lines trial_pages(const TrialRecord& rec) {
  return pages(rec, write_trial_pages);
}
Lines result_pages(const TrialRecord& rec) {
  return pages(rec, write_member_results);
}

TEST(TrialPages, SheetPileTablesWithAValueAtItsLimit) {
  auto rec = record(1, 2);
  add(rec->front_trials, slot(1, 1340.0, "SP-III", {250.0, 186.6, 180.0}, {300.0, 270.0, 270.0}));
  const Lines lines = trial_pages(*rec);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
            (Lines{"トライアル結果", "   0   0   0   0   0   0        TEST", "$0  KEKKA.PFM",
                   "99  トライアル結果", "$0  BLANK00.PFM"}));
  // The "$R" number goes with the number of cases: 5 for this table with two, 4 for the one-case
  // tables below. In ZTRIAL10 the 1 follows the section kind and the 0 stands for two cases; one
  // case ends in 1.
  EXPECT_EQ(
      block(lines, "99    前面矢板", 14),
      (Lines{"99    前面矢板", "$0  BLANK00.PFM", "$R  5", "$0  ZTRIAL10.PFM", "99  SP-III",
             "98  M$Smax$Z (kN・m/m)", "97  Z (cm$U3$Z/m)", "00        1340", "01         250.000",
             "02  σ =   186.6 ＞ σ$Sa$Z = 180.0  OUT", "10        1340", "11         300.000",
             "12  σ'=   270.0 ≦ σ$Sa$Z'= 270.0  OK ", "$0  BLANK00.PFM"}));
}

// Section kind 2 is checked by its moment: value1 250 is compared with value3 300, and the zero
// stress in value2 is not printed.
TEST(TrialPages, MomentCheckedSectionOneCase) {
  auto rec = record(1, 1);
  add(rec->front_trials, slot(2, 1340.0, "HAT", {250.0, 0.0, 300.0}, {}));
  const Lines lines = trial_pages(*rec);
  // Field 01 is gone because the check line carries the moment itself, and the fields from 10 on
  // are gone with the seismic case.
  EXPECT_EQ(
      block(lines, "$R  4", 7),
      (Lines{"$R  4", "$0  ZTRIAL21.PFM", "99  HAT", "98  M$Smax$Z (kN・m/m)", "97  Z (cm$U3$Z/m)",
             "00        1340", "02  M$Smax$Z =   250.000 ≦ M$Sγ$Z = 300.000  OK "}));
}

struct RodLimit {
  int material;
  double diameter;
  const char* check;  // the normal-case check line
};

class TieRodLimit : public ::testing::TestWithParam<RodLimit> {};

// Value 3 is what the sizing applied (94), allowable 4 the grade's up to 40 mm (94 as well
// here, 100 below to tell them apart), allowable 5 the grade's above 40 mm (86).
TEST_P(TieRodLimit, ByGradeAndDiameter) {
  const RodLimit& t = GetParam();
  auto rec = record(1, 1);
  rec->tie_type = 1;
  rec->tie_material = t.material;
  std::strcpy(rec->tie_title, "SS400");
  // The stress of 90 lies between the allowables: under 94 and 100 but over 86. The printed limit
  // shows which allowable was taken, and the verdict turns with it.
  TrialSlot s = slot(0, t.diameter, "", {80.0, 90.0, 94.0}, {});
  s.area = 1017.88;
  s.allowable4[0] = 100.0;
  s.allowable5[0] = 86.0;
  add(rec->tie_trials, s);
  const Lines lines = trial_pages(*rec);
  EXPECT_EQ(block(lines, "$0  TRI_TIZI.PFM", 8),
            (Lines{"$0  TRI_TIZI.PFM", "99  タイロッド : SS400", "$R  4", "$0  TTRIAL11.PFM",
                   "99  径 : " + fixed(1, 0, t.diameter) + " mm", "00     1017.88",
                   "01      80.000", t.check}));
}

// The first row is exactly 40 mm and still takes allowable 4, printed as 100. At 42 mm materials 1
// and 2 change to allowable 5 and fail against 86, while material 3 stays with value 3 and passes
// against 94.
INSTANTIATE_TEST_SUITE_P(
    Grades, TieRodLimit,
    ::testing::Values(RodLimit{1, 40.0, "02  σ =      90 ≦ σ$Sa$Z =   100  OK "},
                      RodLimit{1, 42.0, "02  σ =      90 ＞ σ$Sa$Z =    86  OUT"},
                      RodLimit{2, 42.0, "02  σ =      90 ＞ σ$Sa$Z =    86  OUT"},
                      RodLimit{3, 42.0, "02  σ =      90 ≦ σ$Sa$Z =    94  OK "}));

// Tie type 2 compares the tension in value1 with value3 and prints no area or stress. With the
// same limit of 100 in both cases, 80 passes and 120 fails.
TEST(TrialPages, OtherTieTypesAreCheckedByTension) {
  auto rec = record(1, 2);
  rec->tie_type = 2;
  std::strcpy(rec->tie_title, "タイブル");
  add(rec->tie_trials, slot(0, 0.0, "TB-2", {80.0, 0.0, 100.0}, {120.0, 0.0, 100.0}));
  const Lines lines = trial_pages(*rec);
  EXPECT_EQ(block(lines, "99  タイブル", 7),
            (Lines{"99  タイブル", "$R  5", "$0  TTRIAL20.PFM", "99  TB-2",
                   "02  T =    80.000 ≦ T$Sa$Z = 100.000  OK ",
                   "12  T'=   120.000 ＞ T$Sa$Z'= 100.000  OUT", "$0  BLANK00.PFM"}));
}

TEST(TrialPages, WaleAndNoAnchorForTheRelievingPlatform) {
  auto rec = record(1, 1);
  add(rec->wale_trials, slot(0, 310.0, "2[ 200 x 80 x 7.5 x 11.0", {40.0, 129.0, 140.0}, {}));
  // The record carries an anchor trial on purpose. Structure type 1 has no anchor sheet pile, so
  // its name must not reach the pages.
  add(rec->anchor_trials, slot(1, 1340.0, "SP-III", {1, 2, 3}, {}));
  const Lines lines = trial_pages(*rec);
  // The units of the wale are not per metre of wall, and its section modulus keeps one decimal:
  // "310.0", where the sheet pile prints "1340".
  EXPECT_EQ(block(lines, "99    腹起こし", 11),
            (Lines{"99    腹起こし", "$0  BLANK00.PFM", "$R  4", "$0  ZTRIAL11.PFM",
                   "99  2[ 200 x 80 x 7.5 x 11.0", "98  M$Smax$Z (kN・m)", "97  Z (cm$U3$Z)",
                   "00       310.0", "01          40.000", "02  σ =   129.0 ≦ σ$Sa$Z = 140.0  OK ",
                   "$0  BLANK00.PFM"}));
  EXPECT_EQ(lines.back(), "$0  BLANK00.PFM");
  EXPECT_FALSE(has_line(lines, "99  SP-III"));
}

TEST(TrialPages, MemberWithoutTrialsHasItsHeadingOnly) {
  auto rec = record(1, 2);
  const Lines lines = trial_pages(*rec);
  // The heading of the next member follows at once, so an empty member leaves neither a table nor
  // a gap.
  EXPECT_EQ(block(lines, "99    前面矢板", 5),
            (Lines{"99    前面矢板", "$0  BLANK00.PFM", "$0  KEKKA.PFM", "99    タイ材",
                   "$0  BLANK00.PFM"}));
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l[1] == 'R'; }),
            0);
}

TEST(ResultPages, AdoptedSheetPileTieAndWale) {
  auto rec = record(1, 2);
  // Two trials go in and only the second may show in the results. Its normal stress of 180.0
  // equals the limit and has to print as OK.
  add(rec->front_trials, slot(1, 1340.0, "SP-III", {250.0, 186.6, 180.0}, {300.0, 223.9, 270.0}));
  add(rec->front_trials, slot(1, 2270.0, "SP-IV", {250.0, 180.0, 180.0}, {300.0, 132.2, 270.0}));
  rec->zneir[0] = 8.1;
  rec->zneir[1] = 8.6;
  rec->zneir[2] = 9.2;
  rec->tie_type = 1;
  rec->tie_material = 1;
  std::strcpy(rec->tie_title, "SS400");
  // A 42 mm rod: its trial table took allowable 5 (86); the final table compares with value 3.
  TrialSlot rod = slot(0, 42.0, "", {80.0, 88.0, 129.0}, {120.0, 132.0, 129.0});
  rod.allowable5[0] = 86.0;
  add(rec->tie_trials, rod);
  add(rec->wale_trials,
      slot(0, 310.0, "2[ 200 x 80 x 7.5 x 11.0", {40.0, 129.0, 140.0}, {60.0, 193.5, 210.0}));
  const Lines lines = result_pages(*rec);
  EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 5),
            (Lines{"$1  KEKKA.PFM", "99  計算結果", "$0  BLANK00.PFM"}));
  // The three embedment lengths land in fields 02, 12 and 40: normal case, seismic case and
  // construction.
  EXPECT_EQ(
      block(lines, "99  前面矢板 : SP-IV", 11),
      (Lines{"99  前面矢板 : SP-IV", "$0  BLANK00.PFM", "$0  YKEKKA10.PFM", "00   σ =    180.0",
             "02     8.100", "20   ≦ σ$Sa$Z =  180.0  OK  ", "10   σ'=    132.2", "12     8.600",
             "30   ≦ σ$Sa$Z'=  270.0  OK  ", "40     9.200", "$0  BLANK00.PFM"}));
  // The stress of 88 is over allowable 5 but passes here against 129, and 132 fails against the
  // same number. The lengths print as 0.000 because the test sets none.
  EXPECT_EQ(block(lines, "99  タイロッド : SS400 径：42 mm", 9),
            (Lines{"99  タイロッド : SS400 径：42 mm", "$0  BLANK00.PFM", "$0  TKEKKA12.PFM",
                   "00   σ =       88", "02     0.000", "20   ≦ σ$Sa$Z =  129.0  OK  ",
                   "10   σ'=      132", "12     0.000", "30   ＞ σ$Sa$Z'=  129.0  OUT "}));
  // The wale has no length fields, so 02, 12 and 40 are missing from its table.
  EXPECT_EQ(block(lines, "99    腹起こし : 2[ 200 x 80 x 7.5 x 11.0", 8),
            (Lines{"99    腹起こし : 2[ 200 x 80 x 7.5 x 11.0", "$0  BLANK00.PFM",
                   "$0  HKEKKA10.PFM", "00   σ =    129.0", "20   ≦ σ$Sa$Z =  140.0  OK  ",
                   "10   σ'=    193.5", "30   ≦ σ$Sa$Z'=  210.0  OK  ", "$0  BLANK00.PFM"}));
}

TEST(ResultPages, MomentCheckedSectionOneCase) {
  auto rec = record(1, 1);
  add(rec->front_trials, slot(2, 1340.0, "HAT", {250.0, 0.0, 300.0}, {}));
  rec->zneir[2] = 9.2;
  const Lines lines = result_pages(*rec);
  // Field 40 stays in the one-case table although the seismic fields drop out. Field 02 prints
  // 0.000 because only the third length is set.
  EXPECT_EQ(block(lines, "$0  YKEKKA21.PFM", 7),
            (Lines{"$0  YKEKKA21.PFM", "98  (kN・m/m)", "00   M$Smax$Z =  250.000", "02     0.000",
                   "20   ≦ M$Sγ$Z =  300.000  OK  ", "40     9.200", "$0  BLANK00.PFM"}));
}

TEST(ResultPages, MembersWithoutTrialsHaveTheirHeadingsOnly) {
  auto rec = record(1, 2);
  rec->tie_type = 1;
  std::strcpy(rec->tie_title, "SS400");
  const Lines lines = result_pages(*rec);
  // The first five lines open every results file and are tested above. Comparing up to the end
  // shows that nothing follows the wale heading. Without a trial the tie heading keeps its title
  // but has no diameter.
  EXPECT_EQ(Lines(lines.begin() + 5, lines.end()),
            (Lines{"$0  KEKKA.PFM", "99  前面矢板", "$0  BLANK00.PFM", "$0  KEKKA.PFM",
                   "99  タイロッド : SS400", "$0  BLANK00.PFM", "$0  KEKKA.PFM", "99    腹起こし",
                   "$0  BLANK00.PFM"}));
}

// Structure type 2: the tie takes the outside templates with its length, and the anchor sheet
// pile's trial tables and final table close the files.
TEST(AnchorSheetPile, TrialTablesAndFinalTable) {
  auto rec = record(2, 2);
  rec->tie_type = 2;
  std::strcpy(rec->tie_title, "タイブル");
  add(rec->tie_trials, slot(0, 0.0, "TB-2", {80.0, 0.0, 100.0}, {120.0, 0.0, 130.0}));
  rec->t_len[0] = 18.5;
  rec->t_len[1] = 19.5;
  rec->t_len[2] = 20.5;
  // The stress-checked SP-III passes with 112 under 180 and fails with 149 over 140. The
  // moment-checked SP-IIw passes twice, the second time on the limit itself, 200 against 200.
  add(rec->anchor_trials, slot(1, 1340.0, "SP-III", {150.0, 112.0, 180.0}, {200.0, 149.0, 140.0}));
  add(rec->anchor_trials, slot(2, 960.0, "SP-IIw", {150.0, 0.0, 180.0}, {200.0, 0.0, 200.0}));
  rec->hneir[0] = 4.1;
  rec->hneir[1] = 4.6;
  rec->hneir[2] = 5.0;
  const Lines trials = trial_pages(*rec);
  // The anchor tables differ from those of the front sheet pile though they share templates:
  // stresses and limits print whole, the units are not per metre, and no "$R" line comes before a
  // table.
  EXPECT_EQ(block(trials, "$M1 控え矢板計算トライアル結果表", 23),
            (Lines{"$M1 控え矢板計算トライアル結果表",
                   "$0  BLANK00.PFM",
                   "$0  ZTRIAL10.PFM",
                   "99  SP-III",
                   "98  M$Smax$Z (kN・m)",
                   "97  Z (cm$U3$Z)",
                   "00        1340",
                   "01         150.000",
                   "02  σ =   112 ≦ σ$Sa$Z = 180  OK ",
                   "10        1340",
                   "11         200.000",
                   "12  σ'=   149 ＞ σ$Sa$Z'= 140  OUT",
                   "$0  BLANK00.PFM",
                   "$0  ZTRIAL20.PFM",
                   "99  SP-IIw",
                   "98  M$Smax$Z (kN・m)",
                   "97  Z (cm$U3$Z)",
                   "00         960",
                   "02  M$Smax$Z = 150.000 ≦ M$Sγ$Z = 180.000  OK ",
                   "10         960",
                   "12  M$Smax$Z'= 200.000 ≦ M$Sγ$Z'= 200.000  OK ",
                   "$0  BLANK00.PFM"}));
  EXPECT_EQ(trials.back(), "$0  BLANK00.PFM");

  const Lines results = result_pages(*rec);
  // The tension prints whole in the final table, "80", where the trial table would give three
  // decimals. The tie lengths take fields 02, 12 and 40, which stay zero for the relieving
  // platform above.
  EXPECT_EQ(
      block(results, "99  タイブル : TB-2", 11),
      (Lines{"99  タイブル : TB-2", "$0  BLANK00.PFM", "$0  TKEKKA20.PFM", "00   T =       80",
             "02    18.500", "20   ≦ T$Sa$Z =  100.0  OK  ", "10   T'=      120", "12    19.500",
             "30   ≦ T$Sa$Z'=  130.0  OK  ", "40    20.500", "$0  BLANK00.PFM"}));
  // Asking for 100 lines takes in all that is left of the file. The match with 14 lines therefore
  // also proves that the anchor table comes last.
  const Lines anchor = block(results, "$0  YKEKKA20.PFM", 100);
  EXPECT_EQ(anchor,
            (Lines{"$0  YKEKKA20.PFM", "99  控 え 工：SP-IIw", "98  (kN・m)", "00   150.000",
                   "01   180.000", "02     4.100", "20   ≦ ", "21  OK ", "10   200.000",
                   "11   200.000", "12     4.600", "30   ≦ ", "31  OK ", "40     5.000"}));
}

TEST(AnchorSheetPile, StressCheckedFinalTableOneCase) {
  auto rec = record(2, 1);
  add(rec->anchor_trials, slot(1, 1340.0, "SP-III", {150.0, 190.4, 180.0}, {}));
  const Lines lines = result_pages(*rec);
  EXPECT_EQ(block(lines, "$0  YKEKKA11.PFM", 100),
            (Lines{"$0  YKEKKA11.PFM", "99  控 え 工：SP-III", "00     190", "01   180",
                   "02     0.000", "20   ＞ ", "21  OUT", "40     0.000"}));
}

}  // namespace
