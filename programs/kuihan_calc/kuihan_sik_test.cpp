// KUIHAN.SIK as whole runs write it: the sections in their order, and the numbers of a single
// semi-infinite pile against Chang's closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "bearing.h"
#include "joints.h"
#include "kuihan_calc.h"
#include "pile_model.h"
#include "sik_sections.h"
#include "stress.h"
#include "tests/job_dir.h"
#include "tests/test_kuihan_cal.h"

namespace {

std::vector<std::string> sik_lines() {
  return lines_of(read_job_file("KUIHAN.SIK"));
}

std::vector<double> numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> out;
  for (double v; in >> v;) out.push_back(v);
  return out;
}

std::size_t find_line(const std::vector<std::string>& lines, const std::string& label,
                      std::size_t from = 0) {
  for (std::size_t k = from; k < lines.size(); ++k) {
    if (lines[k] == label) return k;
  }
  ADD_FAILURE() << "no line " << utf8(label);
  return lines.size() - 1;
}

TEST(KuihanSik, SectionsInOrder) {
  TempJobDir dir;
  write_pile_job(small_kuihan_cal());
  const RunResult r = run_built("kuihan_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::vector<std::string> labels;
  for (const std::string& line : sik_lines()) {
    if (!line.empty() && line[0] == '$') labels.push_back(line);
  }
  // Finite piles, no corrosion, no connected pile, both cases.
  std::vector<std::string> expected = {"$     gaibu.h",
                                       "$ケース数と杭本数",
                                       "$ 杭の断面性能[腐食前](鋼管・任意)",
                                       "$ 崩壊角[常  時]",
                                       "$ 崩壊角[地震時]",
                                       "$ 杭の諸定数",
                                       "$ 上部工構成座標数・構成ﾌﾞﾛｯｸ数",
                                       "$zhy.h\t上部工構成座標",
                                       "$brknaw.h\t上部工構成ﾌﾞﾛｯｸ"};
  for (int c = 0; c < 2; ++c) {
    for (const char* l : {"$ka_case.h  杭群中心と合力の偏心距離 ",
                          "$  変形法による杭反力(有限長杭)", "$kui_elm.h  L,Kh,β", "$第 0 列の杭",
                          "$第 1 列の杭", "$K1 K2 K3 K4 Kv", "$  杭反力と杭頭作用力 ",
                          "$最大モーメントと１ｍおきのＭ，Ｓ ", "$ 根入れ長", "$ 継ぎ手位置"}) {
      expected.push_back(l);
    }
  }
  // The second half: stresses, bearing per case, negative friction of the normal case, joints.
  for (const char* l :
       {"$ 杭の応力を求める ", "$  支持力に対する検討", "$常時", "$ 打ち込み鋼管杭 ",
        "$ 打ち込み鋼管杭 ", "$地震時", "$ 打ち込み鋼管杭 ", "$ 打ち込み鋼管杭 ",
        "$ 負の周辺摩擦の検討", "$ 打ち込み鋼管杭 ", "$ 打ち込み鋼管杭 ",
        "$osnk.h  押し抜きせん断力など", "$ケース番号  0", "$ケース番号  1"}) {
    expected.push_back(l);
  }
  EXPECT_EQ(labels, expected);
  const std::vector<std::string> lines = sik_lines();
  EXPECT_EQ(lines[6], "1 2 鋼管杭");  // corrosion mark 2: no corrosion
  EXPECT_EQ(lines[9], "2 2 0");
  // The collapse rows deepest first, as levels.
  const std::size_t rows = find_line(lines, "$ 崩壊角[常  時]") + 2;
  EXPECT_EQ(numbers(lines[rows])[0], -4.0);
  EXPECT_EQ(numbers(lines[rows])[1], -12.0);
  // The check point's outline point (0-based) closes the superstructure.
  EXPECT_EQ(lines[find_line(lines, "$ka_case.h  杭群中心と合力の偏心距離 ") - 1], "0");
}

// One vertical pile at the origin in one sand layer with kh given, no protrusion, semi-infinite:
// δx = H/(2EIβ³), the largest moment -0.3224·H/β at π/(4β), the embedment (a + 0.001)/β.
TEST(KuihanSik, SingleSemiInfinitePileByChang) {
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("7") = "0.0 0.0 0.5 10.0 -20.0 0.5 -4.0";  // the collapse line stays behind the pile
  cal.at("9") = "2 0 1 2 0.0 0.0 0 100.0 1";
  cal.at("10") = "1 1";
  cal.erase("11.2");
  for (const char* key :
       {"11.2.1", "11.2.2", "11.2.3", "11.2b", "11.1.2", "11.1.3", "13.2", "15.2"}) {
    cal.erase(key);
  }
  cal.at("11.1") = "1";
  cal.at("11.1.1") = "1 0.5 0.0 0.0 3 1 20.0 30000.0 0";
  cal.at("11.1b") = "-40.0";
  cal.at("13.1") = "0.0 30.0 800.0 12.0 12.0 1 1 0.0 0.0 0.1 0.1 0.01 0.1 0.01 1 1";
  write_pile_job(cal);
  write_job_file("KAJYUU.DAT",
                 "$\n2\n$\n0  0\n1  0\n$\n2\n$\n0  1000.0  100.0  0.0  0.0\n"
                 "1  1000.0  100.0  0.0  0.0\n");
  const RunResult r = run_built("kuihan_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  double a = 0.0;
  const double i = pipe_section(0.8, 0.012, a);
  const double ei = 2.0e8 * i;
  const double beta = std::round(std::pow(30000.0 * 0.8 / (4.0 * ei), 0.25) * 1e6) / 1e6;
  const std::vector<std::string> lines = sik_lines();
  const std::size_t reactions = find_line(lines, "$  杭反力と杭頭作用力 ");
  EXPECT_NEAR(numbers(lines[reactions + 1])[3], 100.0 / (2.0 * ei * std::pow(beta, 3)) * 100.0,
              1e-5);
  const std::vector<double> pile = numbers(lines[reactions + 2]);
  EXPECT_NEAR(pile[6], 1000.0, 0.001);  // N = V
  EXPECT_NEAR(pile[5], 100.0, 0.001);   // Hp = H
  EXPECT_NEAR(pile[4], 0.0, 0.001);     // Mp = 0
  const std::size_t table = find_line(lines, "$最大モーメントと１ｍおきのＭ，Ｓ ") + 1;
  const int n = static_cast<int>(numbers(lines[table])[1]);
  const std::vector<double> maximum = numbers(lines[table + n + 1]);
  EXPECT_NEAR(maximum[0], M_PI / (4.0 * beta), 1e-4);
  EXPECT_NEAR(maximum[1], -0.3224 * 100.0 / beta, 0.0001 * 100.0 / beta);
  const std::size_t embedment = find_line(lines, "$ 根入れ長") + 1;
  EXPECT_EQ(lines[embedment], "1");
  EXPECT_NEAR(numbers(lines[embedment + 1])[2], std::round(3.001 / beta * 1000.0) / 1000.0, 1e-9);
}

TEST(KuihanSik, MethodsTwoAndThreeAndTheCentroid) {
  for (const char* method : {"1", "2"}) {
    TempJobDir dir;
    TestKuihanCal cal = small_kuihan_cal();
    cal.at("9") = std::string(method) + " 0 1 2 0.0 0.0 0 100.0 1";
    cal.at("8") = "2 0 1 0.1 25 0 24.0";  // corroded blocks too
    write_pile_job(cal, "USR");
    const RunResult r = run_built("kuihan_calc");
    ASSERT_EQ(r.exit_code, 0) << method << r.err;
    const std::vector<std::string> lines = sik_lines();
    find_line(lines, "$ 杭の断面性能[腐食後](鋼管・任意)");
    if (std::string(method) == "1") {
      find_line(lines, "$kjn_vi.h  設計基準の鉛直杭反力の印刷");
      find_line(lines, "$ 変位量");
    } else {
      find_line(lines, "$  変形法による杭反力(無限長杭)");
    }
    // The sum of the shifted positions over the pile count is the centre offset.
    const std::size_t constants = find_line(lines, "$ 杭の諸定数");
    const std::vector<double> sums = numbers(lines[constants + 3]);
    EXPECT_NEAR(sums[0] / 2.0, sums[1], 0.0005) << method;
    EXPECT_NEAR(sums[1], 3.0, 1e-9) << method;  // piles at 1.5 and 4.5
  }
}

TEST(KuihanSik, PileTypeTwoHasNoSectionBlocks) {
  TempJobDir dir;
  write_pile_job(small_kuihan_cal());
  KuihanState state;
  TextWriter chwrite;
  start_of_run(state, chwrite);
  method_stage(state);
  stress_stage(state);
  bearing_stage(state);
  joint_stage(state);
  state.cal.pile_type = 2;
  TextWriter out;
  out.create_or_fatal("KUIHAN.SIK");
  write_sik(out, state);
  out.close();
  for (const std::string& line : sik_lines()) EXPECT_EQ(line.find("断面性能"), std::string::npos);
}

}  // namespace
