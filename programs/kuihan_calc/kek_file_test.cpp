// KUIHAN.KEK: its forms by case count, method and pile type, and whole runs that must not write it.
#include "kek_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "bearing.h"
#include "common/frame.h"
#include "joints.h"
#include "kuihan_calc.h"
#include "stress.h"
#include "tests/job_dir.h"
#include "tests/test_kuihan_cal.h"

namespace {

// Puts the job's files in the current directory, which the caller's TempJobDir must already have
// set up, and runs the driver's stages in the driver's order, stopping before the output files. A
// load file given here is written after the job's own files and before start_of_run, which reads
// it; an empty string writes none.
KuihanState computed(const TestKuihanCal& cal, const std::string& kajyuu = "") {
  write_pile_job(cal);
  if (!kajyuu.empty()) write_job_file("KAJYUU.DAT", kajyuu);
  KuihanState state;
  TextWriter chwrite;
  start_of_run(state, chwrite);
  method_stage(state);
  stress_stage(state);
  bearing_stage(state);
  joint_stage(state);
  return state;
}

// Goes through a real file so that the tests see the lines as a reader would. The writer is closed
// before the file is read back, since text still held by an open writer could be absent from it.
std::vector<std::string> kek_of(const KuihanState& state) {
  TextWriter out;
  out.create_or_fatal("KUIHAN.KEK");
  write_kek(out, state);
  out.close();
  return lines_of(read_job_file("KUIHAN.KEK"));
}

std::size_t count_of(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), text));
}

TEST(KuihanKek, OneCasePadsTheJointLines) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  // The leading 1 asks for one case, where the default job has two. joint() then sets the seismic
  // half of its condition and of its four check lines to 0.
  cal.at("8") = "1 0 1 0.0 50 0 24.0";
  const std::vector<std::string> lines = kek_of(computed(cal));
  EXPECT_EQ(lines[0], "0 1 2 1 1");
  EXPECT_EQ(lines[1], "鋼管杭");
  int padded = 0;
  for (const std::string& l : lines) padded += l.ends_with(" 0 0") ? 1 : 0;
  // Each pile has one condition line and four check lines ending in the zero pair, so two piles
  // give 2 * 5 = 10.
  EXPECT_EQ(padded, 2 * 5);  // five joint lines per pile
  // Negative-friction lines for every pile, flagged or not.
  const auto neg = std::find(lines.begin(), lines.end(), "$ 負の周辺摩擦");
  ASSERT_NE(neg, lines.end());
  // Two lines for each of the two piles follow the label, so the next heading is at 1 + 2 * 2 = 5.
  EXPECT_EQ(*(neg + 5), "$ 杭とフーチングの結合部の検討 第1杭");
}

TEST(KuihanKek, DesignStandardMethodHasNoGroundDisplacement) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  // This line selects the method that the state holds as pile_method 2. For it stress() does not
  // look up a displacement at the ground but sets both values to -999.9, giving one matching line
  // per pile.
  cal.at("9") = "1 0 1 2 0.0 0.0 0 100.0 1";
  const std::vector<std::string> lines = kek_of(computed(cal));
  int dashes = 0;
  for (const std::string& l : lines) dashes += l.starts_with("-999.9 -999.9 ") ? 1 : 0;
  EXPECT_EQ(dashes, 2);
}

TEST(KuihanKek, PileTypeNames) {
  TempJobDir dir;
  // One computed state serves all three names, because type_name reads pile_type only when the
  // records are made. Type 3 stands for every value other than 1 and 2, which fall through to the
  // last name.
  KuihanState state = computed(small_kuihan_cal());
  const std::pair<int, const char*> names[] = {{1, "鋼管杭"}, {2, "Ｈ形鋼杭"}, {3, "任意杭"}};
  for (const auto& [type, name] : names) {
    state.cal.pile_type = type;
    EXPECT_EQ(kek_of(state)[1], name);
  }
}

TEST(KuihanKek, LimitStateForm) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("8") = "2 0 2 0.0 50 0 24.0";
  cal.add_limit_state_block();
  // The 22 in the header is the number of load rows that follow: the two below and ten kinds of
  // load for each of the two ki cases, 2 + 10 * 2.
  std::string kajyuu = "$\n2\n$\n0  0\n1  0\n$\n22\n$\n";
  kajyuu += "0  1000.0  200.0  3000.0  400.0\n1  1000.0  350.0  3000.0  700.0\n";
  for (int k = 0; k < 10; ++k) {
    for (int ki = 0; ki < 2; ++ki) {
      // Kinds 0, 4, 6 and 8 are horizontal and fill the second and fourth load columns; the other
      // six fill the first and third. For ki 0, kind 0 gives 0.0 10.0 0.0 20.0 and kind 1 gives
      // 101.0 0.0 301.0 0.0.
      const bool horizontal = k % 2 == 0 && k != 2;
      kajyuu += horizontal ? format("%d  0.0  %d.0  0.0  %d.0\n", ki, 10 + k, 20 + k)
                           : format("%d  %d.0  0.0  %d.0  0.0\n", ki, 100 + k, 300 + k);
    }
  }
  const KuihanState state = computed(cal, kajyuu);
  const std::vector<std::string> lines = kek_of(state);
  const auto neg = std::find(lines.begin(), lines.end(), "$ 負の周辺摩擦");
  ASSERT_NE(neg, lines.end());
  // kek_records copies the switches only when joint_method is not 1, and they then stand where the
  // first pile's joint heading stands in the other form.
  EXPECT_EQ(*(neg + 5), "1 1 1 1");  // the switches, once before the piles
  EXPECT_EQ(count_of(lines, "$ 押抜き・引抜きせん断応力度"), 2u);
  // Checked on the state and not in the lines, because joint() does not pass v_pcd on to the file.
  for (const auto& piles : state.joints) {
    for (const kui_tou& t : piles) {
      EXPECT_GT(t.v_pcd, 0.0);
      EXPECT_GT(t.anchorage, 0.0);
    }
  }
  // The whole run writes the limit-state osnk form.
  const RunResult r = run_built("kuihan_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<std::string> sik = lines_of(read_job_file("KUIHAN.SIK"));
  EXPECT_EQ(count_of(sik, "$荷重ケース毎の荷重 V H MR MD"), 2u);
  EXPECT_EQ(count_of(sik, "$各杭頭にかかる荷重及び荷重係数  杭2  Vi Hi Mi"), 2u);
}

TEST(KuihanKek, InnerExcavationAndConnectedPiles) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("9") = "3 0 2 2 0.0 0.0 1 80.0 1";
  cal.insert_after("14", "15.0", "2 0");
  // Makes pile 2 the connected one, so governing_check has three stress checks to weigh for it and
  // one for pile 1.
  cal.at("13.2") = "3.0 20.0 800.0 14.0 12.0 1 1 -10.0 8.0 0.1 0.1 0.01 0.1 0.01 1 1";
  write_pile_job(cal);
  const RunResult r = run_built("kuihan_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<std::string> sik = lines_of(read_job_file("KUIHAN.SIK"));
  // Two piles in two cases give 4 headings for bearing, and the friction of the normal case adds
  // 2, so 6.
  EXPECT_EQ(count_of(sik, "$   中堀杭"), 2u * 2u + 2u);  // bearing per case, friction once
  EXPECT_EQ(count_of(sik, "$ 連結杭の断面性能[腐食前](鋼管・任意)"), 1u);
  // The stress blocks of the connections: one more empty line per pile; of the lower sections:
  // one more for the connected pile 2.
  EXPECT_EQ(count_of(sik, ""), 5u);
  EXPECT_TRUE(exists("KUIHAN.KEK"));
}

TEST(KuihanKek, NoKekWhenTheReportDataCannotBeWritten) {
  TempJobDir dir;
  write_pile_job(small_kuihan_cal());
  // A directory that already has the file's name makes opening the file for writing fail.
  std::filesystem::create_directory("KUIHAN.SIK");
  const RunResult r = run_built("kuihan_calc");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-帳票作成用ファイル(KUIHAN.SIK)がオープンできません.")),
            std::string::npos)
      << r.err;
  // The driver writes KUIHAN.SIK first, so the fatal error ends the run before KUIHAN.KEK is
  // created.
  EXPECT_FALSE(exists("KUIHAN.KEK"));
  // The year is stamped in memory at the start but saved in the driver's last step, so the entry
  // on disk is still 0.
  EXPECT_EQ(lines_of(read_job_file("CAL_DATA.INF"))[2], "0");
}

// The reader gives back what the writer wrote (six decimals), in each form.
void expect_round_trip(const KuihanState& state) {
  const kuihan_kek written = kek_records(state);
  TextWriter out;
  out.create_or_fatal("KUIHAN.KEK");
  write_kek_records(out, written, state.cal.case_count);
  out.close();
  const kuihan_kek read = read_kuihan_kek("missing");
  EXPECT_EQ(read.type_name, written.type_name);
  EXPECT_EQ(read.joint_method, written.joint_method);
  EXPECT_EQ(read.switches, written.switches);
  // Stops here on a different pile count, since the loop below uses one index for both sides.
  ASSERT_EQ(read.stresses.size(), written.stresses.size());
  auto near = [](const auto& a, const auto& b, const char* what) {
    // Rounding to six decimals moves a value by at most half a unit of the last place, 0.5e-6.
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], 0.5e-6) << what << k;
  };
  for (std::size_t i = 0; i < read.stresses.size(); ++i) {
    near(read.stresses[i].n, written.stresses[i].n, "n");
    near(read.stresses[i].compression, written.stresses[i].compression, "compression");
    near(read.stresses[i].ground, written.stresses[i].ground, "ground");
    EXPECT_EQ(read.stresses[i].standard, written.stresses[i].standard);
    EXPECT_EQ(read.bearing[i].flags, written.bearing[i].flags);
    near(read.bearing[i].push, written.bearing[i].push, "push");
    near(read.negative_friction[i].steel, written.negative_friction[i].steel, "steel");
    EXPECT_EQ(read.joints[i].condition, written.joints[i].condition);
    for (int l = 0; l < 4; ++l) near(read.joints[i].lines[l], written.joints[i].lines[l], "joint");
  }
  near(read.head_displacement, written.head_displacement, "head");
}

TEST(KuihanKek, RoundTripOfEveryForm) {
  {
    // The default form: two cases with a displacement method. Each form gets its own directory, so
    // no input of one reaches the next.
    TempJobDir dir;
    expect_round_trip(computed(small_kuihan_cal()));
  }
  {
    TempJobDir dir;
    TestKuihanCal cal = small_kuihan_cal();
    cal.at("8") = "1 0 1 0.0 50 0 24.0";
    cal.at("9") = "1 0 1 2 0.0 0.0 0 100.0 1";
    expect_round_trip(computed(cal));
  }
  {
    TempJobDir dir;
    TestKuihanCal cal = small_kuihan_cal();
    cal.at("8") = "2 0 2 0.0 50 0 24.0";
    cal.add_limit_state_block();
    std::string kajyuu = "$\n2\n$\n0  0\n1  0\n$\n22\n$\n";
    // Rows alternate between ki 0 and ki 1, so the 22 announced rows make 11 pairs.
    for (int j = 0; j < 22; ++j) kajyuu += format("%d  500.0  100.0  900.0  200.0\n", j % 2);
    expect_round_trip(computed(cal, kajyuu));
  }
}

TEST(KuihanKek, ReaderRefusesADamagedFile) {
  const std::string head = "$杭頭変位量\n";
  struct Damage {
    // Offset 0 puts the text on a line of its own before the label; head.size() puts it after the
    // label's line break, as the first value of the next line.
    std::size_t offset;  // from the head displacement's label
    const char* text;
    const char* message;
  };
  const Damage damages[] = {
      {0, "1.0 2.0\n", "(ERROR)-KUIHAN.KEK の "},  // a stress line repeated
      // Printed whole, such a value ran across its page as a number of 309 digits.
      {head.size(), "1e308 ", "1e+308 が大きすぎます"},
  };
  for (const Damage& d : damages) {
    TempJobDir dir;
    const KuihanState state = computed(small_kuihan_cal());
    TextWriter out;
    out.create_or_fatal("KUIHAN.KEK");
    write_kek(out, state);
    out.close();
    std::string text = read_job_file("KUIHAN.KEK");
    write_job_file("KUIHAN.KEK", text.insert(text.find(head) + d.offset, d.text));
    try {
      read_kuihan_kek("missing");
      // Reached only when the reader accepts the damaged file; the text tells which damage got
      // through.
      ADD_FAILURE() << d.text;
    } catch (const FatalError& e) {
      EXPECT_NE(e.message.find(d.message), std::string::npos) << utf8(e.message);
    }
  }
}

TEST(KuihanKek, ReaderRefusesACutFile) {
  TempJobDir dir;
  // The text breaks off after pile 1's axial forces, before the rest of its stress block, so the
  // reader meets the end of the file while it still expects lines.
  write_job_file("KUIHAN.KEK", "0 1 2 1 1\n鋼管杭\n$ 杭の応力 第1杭\n$軸方向力\n1.0 2.0\n");
  try {
    read_kuihan_kek("missing");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("KUIHAN.KEK が途中で終わっています"), std::string::npos);
  }
}

}  // namespace
