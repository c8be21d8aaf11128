// KUIHAN.CAL, T_PROGSW.DAT and KAJYUU.DAT: what lands where, what is derived, and every refusal.
#include "input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/frame.h"
#include "kuihan_calc.h"
#include "tests/job_dir.h"
#include "tests/test_kuihan_cal.h"

namespace {

// The fatal text of reading the job's inputs, or "" when they are read.
std::string start_failure(KuihanState& state) {
  // The writer is local, so it is destroyed on return, before a caller looks at the job files
  // again.
  TextWriter chwrite;
  try {
    // Only a FatalError becomes text here; an exception of another type would leave the helper and
    // fail the test by itself.
    start_of_run(state, chwrite);
  } catch (const FatalError& e) {
    return e.message;
  }
  // Empty text stands for success. After a refusal the state may be only partly filled, so callers
  // look at the text first.
  return "";
}

// Writes the job, reads it and hands back the state. The files go to the current job directory, so
// the caller needs its TempJobDir alive before the call.
KuihanState read_ok(const TestKuihanCal& cal, const std::string& mode_word = "STD") {
  write_pile_job(cal, mode_word);
  KuihanState state;
  // The failure is checked with EXPECT, not ASSERT, because an ASSERT macro cannot be used in a
  // function that returns a value. The state therefore comes back even after a failure.
  const std::string failure = start_failure(state);
  EXPECT_EQ(failure, "") << utf8(failure);
  return state;
}

// Follows one job through the reader: the values as given, then those derived from them in the
// pile table, its corroded copy, the load cases and the ki cases.
TEST(ReadKuihanCal, ItemsAndDerivedValues) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("8") = "2 0 1 0.1 25 0 24.0";  // corrosion 0.1 mm/year for 25 years: 2.5 mm
  // In the order of PileInput: spacing 3 m, length 20 m, D 800 mm, walls 14 and 12 mm, grades 1
  // and 2, batter 10, lu 8 m, the five joint values and the two flags. The differing walls and
  // grades let a mix-up of the two sections show.
  cal.at("13.2") = "3.0 20.0 800.0 14.0 12.0 1 2 10.0 8.0 0.1 0.1 0.01 0.1 0.01 1 1";
  const KuihanState state = read_ok(cal);
  const KuihanCal& c = state.cal;
  EXPECT_EQ(c.pile_method, 1);
  EXPECT_EQ(c.tip_condition, 1);
  EXPECT_DOUBLE_EQ(c.e, 2.0e8);
  EXPECT_DOUBLE_EQ(c.corrosion, 2.5);
  EXPECT_DOUBLE_EQ(c.xmin, 0.0);
  EXPECT_DOUBLE_EQ(c.c_ref_depth, 4.5);
  EXPECT_EQ(state.modes.centroid_mode, 0);
  EXPECT_DOUBLE_EQ(state.modes.embed_target, 3.0);
  EXPECT_DOUBLE_EQ(state.modes.joint_target, 1.5);
  // ASSERT, since the next line indexes the list and must not run on an empty one.
  ASSERT_EQ(c.check_points.size(), 1u);
  EXPECT_EQ(c.check_points[0].blocks, std::vector<std::string>{"B1"});  // 0 takes every block

  ASSERT_EQ(state.table.count(), 2);
  const PileRow& p = state.table.piles[1];
  const PileRow& w = state.corroded.piles[1];
  // The position adds up the spacings: a first spacing of 1.5 and this pile's 3.0 give 4.5.
  EXPECT_DOUBLE_EQ(p.x, 4.5);
  EXPECT_DOUBLE_EQ(p.batter, -10.0);  // held with the opposite sign
  EXPECT_DOUBLE_EQ(p.d, 0.8);
  EXPECT_DOUBLE_EQ(p.t, 0.014);
  // The diameter loses the 2.5 mm on both sides, the wall only once, and the second wall is
  // reduced like the first: 0.012 - 0.0025 = 0.0095. The uncorroded table must keep its values,
  // which is why both rows are checked.
  EXPECT_DOUBLE_EQ(w.d, 0.795);   // 0.8 - 2 * 0.0025
  EXPECT_DOUBLE_EQ(w.t, 0.0115);  // 0.014 - 0.0025
  EXPECT_DOUBLE_EQ(w.t2, 0.0095);
  EXPECT_EQ(p.two_section, 1);
  EXPECT_EQ(state.table.piles[0].two_section, 0);
  // One pile with two sections is enough to set the flag of the whole calculation, although pile 0
  // has a single section.
  EXPECT_EQ(c.connected_pile, 1);
  // Row end 10.0 - last position 4.5 - D/2 0.4.
  EXPECT_DOUBLE_EQ(c.end_distance, 5.1);

  // The short load file has one line for each ki case, so index 1 is the total of the second,
  // seismic case.
  ASSERT_EQ(state.load_cases.size(), 2u);
  EXPECT_DOUBLE_EQ(state.load_cases[1].h, 350.0);
  EXPECT_DOUBLE_EQ(state.load_cases[1].md, 700.0);
  EXPECT_EQ(state.ki_cases[1].seismic, 1);
}

TEST(ReadKuihanCal, EGivenAsZeroIsSteel) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  // The first two values of item 5 are a number and a power of ten in kN/mm2. A number of 0
  // selects steel, held as 2.0e8 kN/m2, which is 200 kN/mm2.
  cal.at("5") = "0.0 0 1 0.0";
  EXPECT_DOUBLE_EQ(read_ok(cal).cal.e, 2.0e8);
}

TEST(ReadKuihanCal, DesignStandardMethodNeverTwoSections) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  // The first value 1 is stored as pile_method 2, so the number in the file is not the one the
  // later stages test.
  cal.at("9") = "1 0 1 2 0.0 0.0 0 100.0 1";
  // The same pile line gives two_section 1 in the first test; here the method must suppress it,
  // and with it connected_pile.
  cal.at("13.2") = "3.0 20.0 800.0 14.0 12.0 1 2 10.0 8.0 0.1 0.1 0.01 0.1 0.01 1 1";
  const KuihanState state = read_ok(cal);
  EXPECT_EQ(state.cal.pile_method, 2);
  EXPECT_EQ(state.table.piles[1].two_section, 0);
  EXPECT_EQ(state.cal.connected_pile, 0);
}

TEST(ReadKuihanCal, XminWithoutPointAtTheReferenceLevel) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  // Moves the two outline points to 0.6 and 0.4, so that none lies at the reference level and xmin
  // comes out as 99999.9 instead of the 0.0 of the first test.
  cal.at("2.1") = "0.0 0.6";
  cal.at("2.2") = "6.0 0.4";
  EXPECT_DOUBLE_EQ(read_ok(cal).cal.xmin, 99999.9);
}

TEST(ReadKuihanCal, UsrModeAndDrivingMethodTwo) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  // The third value 2 is the driving method that also reads the switch line of item 15. That line
  // is therefore inserted after item 14, ahead of the lines of the two piles.
  cal.at("9") = "3 0 2 2 0.0 0.0 0 100.0 1";
  cal.insert_after("14", "15.0", "3 0");
  cal.at("15.1") = "40.0 0.0";
  // One pile gives 0.0 and the other -1.0 as second value; both must come out as 100.0, so zero
  // and negative values are replaced alike.
  cal.at("15.2") = "40.0 -1.0";
  // The lower-case word must be recognised as well: it sets centroid mode 1, where the default STD
  // gives 0.
  const KuihanState state = read_ok(cal, "usr");
  EXPECT_EQ(state.modes.centroid_mode, 1);
  EXPECT_EQ(state.cal.nkbr_sri, 3);
  EXPECT_DOUBLE_EQ(state.cal.tip_values[0][1], 100.0);
  EXPECT_DOUBLE_EQ(state.cal.tip_values[1][1], 100.0);
}

TEST(ReadKajyuuDat, FullCaseByJointMethod) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  // The third value 2 selects limit-state joints, for which item 13 needs the extra block added on
  // the next line.
  cal.at("8") = "2 0 2 0.0 50 0 24.0";
  cal.add_limit_state_block();
  write_pile_job(cal);
  std::string kajyuu = "$\n2\n$\n0  0\n1  0\n$\n22\n$\n";
  for (int j = 0; j < 22; ++j) kajyuu += format("%d  1.0  2.0  3.0  4.0\n", j % 2);
  write_job_file("KAJYUU.DAT", kajyuu);
  KuihanState state;
  ASSERT_EQ(start_failure(state), "");
  ASSERT_EQ(state.load_cases.size(), 22u);
  // Index 1 is the second total and counts as a full case; index 2 is the first single component
  // and does not.
  EXPECT_EQ(state.load_cases[1].full_case, 1);
  EXPECT_EQ(state.load_cases[2].full_case, 0);
  EXPECT_DOUBLE_EQ(state.limit_state.load_factors[1][0], 1.1);
  EXPECT_DOUBLE_EQ(state.limit_state.structure_factor[0], 1.0);

  // With allowable-stress joints every line is a full load case.
  cal.at("8") = "2 0 1 0.0 50 0 24.0";
  // The ten lines of the limit-state block go out together with the switch. KAJYUU.DAT keeps its
  // 22 lines, so only the joint method differs between the two reads.
  for (int k = 1; k <= 10; ++k) cal.erase("13.lsd" + std::to_string(k));
  write_job_file("KUIHAN.CAL", cal.text());
  KuihanState allowable;
  ASSERT_EQ(start_failure(allowable), "");
  EXPECT_EQ(allowable.load_cases[21].full_case, 1);
}

// One refusal: a single fault put into a job that otherwise reads, and a piece of the text it must
// produce. The message may be the full text or only its telling part, because it is searched for
// and not compared.
struct BadInput {
  const char* name;
  std::function<void(TestKuihanCal&)> change;
  std::string kajyuu;  // replaces the short KAJYUU.DAT when not empty
  const char* message;
};

// Two ki cases, 0 and 1, and an announced count of two load lines. The cases below append the
// lines themselves, so each can spoil just one of them.
const std::string kKajyuuHead = "$\n2\n$\n0  0\n1  0\n$\n2\n$\n";

TEST(ReadKuihanCal, RefusalsNameTheirFault) {
  const BadInput cases[] = {
      {"no blocks", [](TestKuihanCal& c) { c.at("3") = "0"; }, "",
       "(ERROR)-計算するブロックの個数が０以下です.  n = 0"
       "\n(ERROR)-KUIHAN.CAL の 14 行目: 項目3(ブロック) 個数 を確かめてください."},
      {"too many blocks", [](TestKuihanCal& c) { c.at("3") = "21"; }, "", "を超えています"},
      {"long block name", [](TestKuihanCal& c) { c.at("3.1") = "BLOCKNAME1 0 0 0 0 0 4"; }, "",
       "バイトを超えています"},
      {"check point beyond the outline", [](TestKuihanCal& c) { c.at("4.1") = "5 0"; }, "",
       "外形点の番号"},
      {"too many check points", [](TestKuihanCal& c) { c.at("4") = "21"; }, "",
       "0 から 20 の範囲にありません"},
      {"negative outline count", [](TestKuihanCal& c) { c.at("2") = "-1"; }, "",
       "の範囲にありません"},
      {"three cases", [](TestKuihanCal& c) { c.at("8") = "3 0 1 0.0 50 0 24.0"; }, "",
       "ケース数) 3 は扱えません"},
      {"driving method 5", [](TestKuihanCal& c) { c.at("9") = "3 0 5 2 0.0 0.0 0 100.0 1"; }, "",
       "(ERROR)-該当する杭の打ち込み方法SWが検索できません."
       "\n(ERROR)-KUIHAN.CAL の 38 行目: 項目9(杭の計算方法) 打ち込み方法 を確かめてください."},
      {"driving method 4", [](TestKuihanCal& c) { c.at("9") = "3 0 4 2 0.0 0.0 0 100.0 1"; }, "",
       "打ち込み方法SW 4 には支持力の算定方法がありません"},
      {"tip code 3", [](TestKuihanCal& c) { c.at("9") = "3 0 1 3 0.0 0.0 0 100.0 1"; }, "",
       "(ERROR)-杭先端条件が正しくありません."
       "\n(ERROR)-KUIHAN.CAL の 38 行目: 項目9(杭の計算方法) 杭先端条件 を確かめてください."},
      {"pile type 2", [](TestKuihanCal& c) { c.at("10") = "2 2"; }, "", "杭種 2 は計算できません"},
      {"no piles", [](TestKuihanCal& c) { c.at("10") = "1 0"; }, "",
       "(ERROR)-鋼管杭データが未設定です."
       "\n(ERROR)-KUIHAN.CAL の 40 行目: 項目10(杭種) 杭本数 を確かめてください."},
      {"21 piles", [](TestKuihanCal& c) { c.at("10") = "1 21"; }, "", "1 から 20 の範囲"},
      {"21 layers", [](TestKuihanCal& c) { c.at("11.1") = "21"; }, "", "0 から 20 の範囲"},
      {"kh given as 0", [](TestKuihanCal& c) { c.at("11.1.1") = "1 0.5 0.0 0.0 1 1 5.0 0.0 0"; },
       "",
       "(ERROR)-k値の計算法が０か４でＥまたはＫのインプットがありません."
       "\n(ERROR)-KUIHAN.CAL の 46 行目: 項目11(杭1の土層) 1 Ｋ値またはＥ０ を確かめてください."},
      {"E0 given as 0", [](TestKuihanCal& c) { c.at("11.1.1") = "1 0.5 0.0 0.0 1 5 5.0 0.0 0"; },
       "", "(ERROR)-k値の計算法が０か４でＥまたはＫのインプットがありません."},
      {"sand without N", [](TestKuihanCal& c) { c.at("11.1.1") = "1 0.5 0.0 0.0 1 2 0.0 0.0 0"; },
       "",
       "(ERROR)-k値の計算法が０または４以外でＮ値のインプットもなく粘性土でもありません."
       "\n(ERROR)-KUIHAN.CAL の 46 行目: 項目11(杭1の土層) 1 を確かめてください."},
      {"last layer N 0", [](TestKuihanCal& c) { c.at("11.1.3") = "3 -12.0 0.0 1.0 3 1 0.0 9.0 0"; },
       "",
       "(ERROR)-最終土層のＮ値が０になっています."
       "\n(ERROR)-KUIHAN.CAL の 50 行目: 最下層のＮ値 を確かめてください."},
      {"no bearing layer",
       [](TestKuihanCal& c) { c.at("11.2.3") = "3 -12.0 0.0 0.0 1 2 40.0 0.0 0"; }, "",
       "(ERROR)-支持層をしめすフラグがありません."
       "\n(ERROR)-KUIHAN.CAL: 土層フラグ を確かめてください."},
      {"X 0 with a clay layer", [](TestKuihanCal& c) { c.at("6") = "0.0 1"; }, "",
       "(ERROR)-qu=N/Xの分母値が0.0のため粘着力からＮ値が計算できません."
       "\n(ERROR)-KUIHAN.CAL: 項目6(qu=N/X) X を確かめてください."},
      {"layers out of order",
       [](TestKuihanCal& c) { c.at("11.1.3") = "3 -2.0 0.0 0.0 3 2 40.0 0.0 0"; }, "",
       "上の層の上端より高く"},
      {"tip above the bearing layer",
       [](TestKuihanCal& c) {
         // A length of 10 m ends above the bearing layer. The next case's 31 m ends below it, and
         // both must give the same refusal, while the usual 20 m is accepted.
         c.at("13.1") = "1.5 10.0 800.0 12.0 12.0 1 1 0.0 0.0 0.1 0.1 0.01 0.1 0.01 1 1";
       },
       "",
       "(ERROR)-杭の先端が支持層内に存在しません."
       "\n(ERROR)-KUIHAN.CAL: 項目13(杭1) 杭長 を確かめてください."},
      {"tip below the bearing layer",
       [](TestKuihanCal& c) {
         c.at("13.1") = "1.5 31.0 800.0 12.0 12.0 1 1 0.0 0.0 0.1 0.1 0.01 0.1 0.01 1 1";
       },
       "",
       "(ERROR)-杭の先端が支持層内に存在しません."
       "\n(ERROR)-KUIHAN.CAL: 項目13(杭1) 杭長 を確かめてください."},
      {"connection in the bearing layer",
       [](TestKuihanCal& c) {
         // The upper section is 13 m long and so reaches the bearing layer, which starts at -12.0;
         // the pile tip itself is still in place.
         c.at("13.1") = "1.5 20.0 800.0 14.0 12.0 1 1 0.0 13.0 0.1 0.1 0.01 0.1 0.01 1 1";
       },
       "",
       "(ERROR)-杭の連結位置が支持層に届いています."
       "\n(ERROR)-KUIHAN.CAL: 項目13(杭1) 上杭長 を確かめてください."},
      {"wall corroded away", [](TestKuihanCal& c) { c.at("8") = "2 0 1 1.0 50 0 24.0"; }, "",
       "断面が残りません"},
      {"nkbr_sri 7",
       [](TestKuihanCal& c) {
         // Item 15 has its switch line only with driving method 2, so the method must change
         // before the bad value 7 can be read.
         c.at("9") = "3 0 2 2 0.0 0.0 0 100.0 1";
         c.insert_after("14", "15.0", "7 0");
       },
       "",
       "(ERROR)-中堀工法のSWの種類がどれにも該当しません."
       "\n(ERROR)-KUIHAN.CAL の 72 行目: 項目15(杭先端) 中堀工法SW 先端処理SW を確かめてください."},
      {"item 15 missing", [](TestKuihanCal& c) { c.erase("15.2"); }, "",
       "(ERROR)-KUIHAN.CAL が途中で終わっています(項目15(杭先端) 杭2 がありません)."},
      {"tip N cut off", [](TestKuihanCal& c) { c.at("15.2") = "40.0"; }, "", "値2 がありません"},
      {"word for a number", [](TestKuihanCal& c) { c.at("12") = "1.0 abc"; }, "",
       "α(地震時) が数値ではありません"},
      {"huge real", [](TestKuihanCal& c) { c.at("12") = "1.0 1e9"; }, "", "が大きすぎます"},
      {"unclosed quote", [](TestKuihanCal& c) { c.at("3.1") = "'B1 0 0 0 0 0 4"; }, "",
       "(ERROR)-対応する ' がありません.\n(ERROR)-KUIHAN.CAL の "},
      {"limit-state joints with the short KAJYUU.DAT",
       [](TestKuihanCal& c) {
         // The block is supplied in full, so the refusal comes from the load file, whose two lines
         // lack the components that limit-state joints combine.
         c.at("8") = "2 0 2 0.0 50 0 24.0";
         c.add_limit_state_block();
       },
       "", "GOGAN.CAL 2行目の3番目"},
      {"one ki case", [](TestKuihanCal&) {}, "$\n1\n$\n0  0\n$\n1\n$\n0  1.0  2.0  3.0  4.0\n",
       "2(常時と地震時)ではありません"},
      {"ki cases out of order", [](TestKuihanCal&) {},
       "$\n2\n$\n1  0\n0  0\n$\n2\n$\n0  1.0  2.0  3.0  4.0\n1  1.0  2.0  3.0  4.0\n",
       "の状態番号 1 が 0 ではありません"},
      {"load line of a missing ki case", [](TestKuihanCal&) {},
       kKajyuuHead + "0  1.0  2.0  3.0  4.0\n2  1.0  2.0  3.0  4.0\n",
       "に当たる構造状態がありません"},
      {"totals out of order", [](TestKuihanCal&) {},
       kKajyuuHead + "1  1.0  2.0  3.0  4.0\n0  1.0  2.0  3.0  4.0\n", "の合計のはずですが"},
      {"KAJYUU.DAT cut", [](TestKuihanCal&) {}, kKajyuuHead + "0  1.0  2.0  3.0  4.0\n",
       "(ERROR)-KAJYUU.DAT が途中で終わっています(荷重行2 がありません)."},
      {"a total of V = H = 0 (B of 0 in GOGAN.CAL)", [](TestKuihanCal&) {},
       kKajyuuHead + "0  1.0  2.0  3.0  4.0\n1  0.000000  0.000000  0.0  0.0\n",
       "(ERROR)-KAJYUU.DAT の 10 行目: 荷重行2 (構造状態2の合計) の V と H がともに 0 です"},
      {"joint efficiency 0 with a welded joint",
       [](TestKuihanCal& c) { c.at("9") = "3 0 1 2 0.0 0.0 1 0.0 1"; }, "",
       "項目9(杭の計算方法) 継手効率 0 が 1 から 100 の範囲にありません"},
      {"an embedded length of 1e-300",
       [](TestKuihanCal& c) {
         // A tiny positive length would pass a plain test for more than zero, yet its square
         // underflows to 0 and would divide in the joint stress. Hence the lower limit of 0.001.
         c.at("13.1") = "1.5 20.0 800.0 12.0 12.0 1 1 0.0 0.0 1e-300 0.1 0.01 0.1 0.01 1 1";
       },
       "", "項目13(杭1) 埋め込み長 1e-300 が 0.001 から 1e+06 の範囲にありません"},
      {"a pull-out h of 0",
       [](TestKuihanCal& c) {
         // Of the five joint values the fourth is the h of a pulled pile; the h of a pushed pile
         // stays at 0.1, so the message must name the right one.
         c.at("13.1") = "1.5 20.0 800.0 12.0 12.0 1 1 0.0 0.0 0.1 0.1 0.01 0 0.01 1 1";
       },
       "", "引抜きのｈ 0 が 0.001 から"},
      {"a Young's modulus beyond any pile", [](TestKuihanCal& c) { c.at("5") = "2.0 4 1 0.0"; }, "",
       "項目5(ヤング係数) E = 20000 kN/mm2 が 1000 kN/mm2 を超えています"},
      {"a concrete strength of 0", [](TestKuihanCal& c) { c.at("8") = "2 0 1 0.0 50 0 0.0"; }, "",
       "コンクリート設計基準強度 0 が 1 から 200 の範囲にありません"},
      {"a material factor of 0",
       [](TestKuihanCal& c) {
         // The material factor is read only with limit-state joints, so the case switches them on
         // first. The joint checks divide the concrete strength by it.
         c.at("8") = "2 0 2 0.0 50 0 24.0";
         c.add_limit_state_block();
         c.at("13.lsd3") = "0.0 1.0 1.0";
       },
       "", "材料係数 0 が 0.1 から 10 の範囲にありません"},
      {"load value cut", [](TestKuihanCal&) {},
       kKajyuuHead + "0  1.0  2.0  3.0  4.0\n1  1.0  2.0  3.0\n", "MD がありません"},
  };
  // Each case gets its own directory, input and state, so no fault is carried over into the next
  // one.
  for (const BadInput& c : cases) {
    TempJobDir dir;
    TestKuihanCal cal = small_kuihan_cal();
    c.change(cal);
    write_pile_job(cal);
    // Must follow write_pile_job, which would otherwise put the short load file back over the
    // replacement.
    if (!c.kajyuu.empty()) write_job_file("KAJYUU.DAT", c.kajyuu);
    KuihanState state;
    const std::string failure = start_failure(state);
    // A job that is read without complaint returns empty text, in which no message is found, so a
    // missing refusal fails too. EXPECT lets the remaining cases run.
    EXPECT_NE(failure.find(c.message), std::string::npos)
        << c.name << ": " << utf8(failure) << " / expected " << utf8(c.message);
  }
}

TEST(ReadKuihanCal, MissingFiles) {
  const std::pair<const char*, const char*> cases[] = {
      {"T_PROGSW.DAT", "(ERROR)-SWファイル(T_PROGSW.DAT)がオープンできません."},
      {"KUIHAN.CAL", "(ERROR)-杭反力計算用ファイル(KUIHAN.CAL)がオープンできません."},
      {"KAJYUU.DAT", "(ERROR)-荷重ファイル(KAJYUU.DAT)がオープンできません."},
  };
  // The texts are compared in full here: a file that cannot be opened has no line or item to add
  // to the message.
  for (const auto& [file, message] : cases) {
    TempJobDir dir;
    write_pile_job(small_kuihan_cal());
    // Removed from a complete job, so just one file is absent and the message can be tied to it.
    remove_file(file);
    KuihanState state;
    EXPECT_EQ(start_failure(state), message) << file;
  }
}

// CHWRITE is started right after KUIHAN.CAL is opened; a stop in the input leaves it as it was.
TEST(ReadKuihanCal, ChwriteAsItWasAfterAStopInTheInput) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("3") = "0";  // fails after the file is opened
  write_pile_job(cal);
  // Stands for the check file of an earlier run, with content that a new run would not write.
  write_bytes("CHWRITE", "before");
  // Taken after the old check file is in place, so the comparison at the end shows only what the
  // run itself changed.
  const auto before = job_files();
  KuihanState state;
  // The read must really have stopped, or the comparison below would prove nothing about a
  // refusal.
  EXPECT_NE(start_failure(state), "");
  EXPECT_EQ(job_files(), before);
}

}  // namespace
