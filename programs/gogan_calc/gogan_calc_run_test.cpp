// Whole runs of gogan_calc: the run's frame of files, exit codes and the refusals of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "common/clock.h"
#include "common/textfile.h"
#include "formats/gogan_sik.h"
#include "gogan_test_cal.h"
#include "tests/job_dir.h"

namespace {

RunResult run_job(const TestGoganCal& cal) {
  write_cal_data_inf_file("QUAY");
  write_job_file("GOGAN.CAL", cal.text());
  return run_built("gogan_calc");
}

bool stamp_untouched() {
  return read_job_file("CAL_DATA.INF") == "QUAY\nnote\n0\n0\n0\n0\n0\n0\n";
}

bool ends_with_message(const RunResult& r, const std::string& message) {
  return r.exit_code == 1 && r.err.find(utf8(message)) != std::string::npos;
}

TEST(GoganCalcRun, WholePlatformAloneAndWithACheckPointStampTheRun) {
  for (const TestGoganCal& cal :
       {whole_platform_only_gogan_cal(), relieving_platform_gogan_cal()}) {
    TempJobDir dir;
    write_yit_han_dat(62.5, 84.25);
    const LocalTime now = local_now();
    const RunResult r = run_job(cal);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::string> info = lines_of(read_job_file("CAL_DATA.INF"));
    ASSERT_EQ(info.size(), 8u);
    EXPECT_EQ(info[0], "QUAY");
    EXPECT_EQ(info[2], std::to_string(now.year % 100));
    EXPECT_EQ(info[3], std::to_string(now.month));
    EXPECT_EQ(info[4], std::to_string(now.day));
    EXPECT_EQ(read_bytes("CAL_DATA.INF").substr(0, 6), "QUAY\r\n");
  }
}

TEST(GoganCalcRun, MissingOrShortFilesEndTheRun) {
  struct Case {
    bool gogan_cal;
    const char* yit_han;  // nullptr: no file
    const char* message;
  } const cases[] = {
      {false, "1.0\n2.0\n", "(ERROR)-護岸計算用ファイル(GOGAN.CAL)がオープンできません."},
      {true, nullptr, "(ERROR)-作用力の合計表ファイル(YIT_HAN.DAT)がオープンできません."},
      // One line only: the seismic reaction is not the normal one read again.
      {true, "$ tie\n62.5\n",
       "(ERROR)-YIT_HAN.DAT が途中で終わっています(地震時の矢板反力 がありません)."},
      {true, "62.5\nx\n", "YIT_HAN.DAT の 2 行目: 地震時の矢板反力 が数値ではありません"},
  };
  for (const Case& c : cases) {
    TempJobDir dir;
    write_cal_data_inf_file("QUAY");
    if (c.gogan_cal) write_job_file("GOGAN.CAL", relieving_platform_gogan_cal().text());
    if (c.yit_han) write_job_file("YIT_HAN.DAT", c.yit_han);
    const RunResult r = run_built("gogan_calc");
    EXPECT_TRUE(ends_with_message(r, c.message)) << r.exit_code << r.err;
    EXPECT_TRUE(stamp_untouched());
  }
}

TEST(GoganCalcRun, RefusedInputAndAWholePlatformOffTheBottom) {
  struct Case {
    void (*change)(TestGoganCal&);
    const char* message;
  } const cases[] = {
      // Nine header items of two lines, two forces of four, eight points, three blocks: the
      // related names of check point 1 stand on line 48.
      {[](TestGoganCal& t) { t.check_points[0].names = "擁壁"; },
       "このブロック名は入力されていません. 擁壁\n\n"
       "(ERROR)-GOGAN.CAL の 48 行目: 検討点1の関連ブロック名の行のブロック名1 "
       "を確かめてください."},
      {[](TestGoganCal& t) { t.check_points[1].line = "6 0"; },
       "(ERROR)-最終検討点の高さは、棚底面高と同一高さに設定してください.\n"
       "(ERROR)-GOGAN.CAL: 検討点2の点番号 を確かめてください."},
  };
  for (const Case& c : cases) {
    TempJobDir dir;
    write_yit_han_dat(62.5, 84.25);
    TestGoganCal cal = relieving_platform_gogan_cal();
    c.change(cal);
    const RunResult r = run_job(cal);
    EXPECT_TRUE(ends_with_message(r, c.message)) << r.exit_code << r.err;
    EXPECT_TRUE(stamp_untouched());
  }
}

// A stop inside the soil names the layer as GOGAN.CAL numbers it and the level, not a row of the
// program's table (split at R.W.L. and the face's points: the sixth row here). With k = 0.30 the
// submerged sand's apparent coefficient 20/(20 - 10)·0.30 = 0.60 gives θ = 31.0° > φ = 30°.
TEST(GoganCalcRun, AStopInTheSoilNamesTheUsersLayer) {
  TempJobDir dir;
  write_yit_han_dat(62.5, 84.25);
  TestGoganCal cal = relieving_platform_gogan_cal();
  cal.header[6] = "0.0 0.0 0.0 0.30";
  cal.layers = {"3.00 20.0 18.0 10.0 1 35.0 0.0 0.00", "-4.00 16.0 16.0 6.0 2 0.0 30.0 2.00",
                "-12.00 20.0 19.0 10.0 1 30.0 0.0 0.00", "-18.00 20.0 19.0 10.0 1 35.0 0.0 0.00"};
  const RunResult r = run_job(cal);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("の土層3(-12.000m): 土圧係数の式の適用範囲外です(R = ")),
            std::string::npos)
      << r.err;
}

// The numbers of a line.
std::vector<double> numbers(const std::string& line) {
  std::vector<double> v;
  std::istringstream in(line);
  for (double x; in >> x;) v.push_back(x);
  return v;
}

// The data lines of a GOGAN.SIK section, from the line after its label.
std::vector<std::string> section(const std::vector<std::string>& lines, const std::string& label,
                                 int occurrence = 0) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == label && occurrence-- == 0) {
      std::vector<std::string> out;
      for (std::size_t j = k + 1; j < lines.size() && lines[j].rfind("$", 0) != 0; ++j) {
        out.push_back(lines[j]);
      }
      return out;
    }
  }
  ADD_FAILURE() << utf8(label);
  return {};
}

std::vector<std::string> labels(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    if (l.rfind("$", 0) == 0) out.push_back(l);
  }
  return out;
}

// The whole platform alone, one 10 m x 3 m block on sand: every label of GOGAN.SIK in order, and
// the numbers worked out by hand from the input.
TEST(GoganCalcRun, OneBlockJobWritesTheResultFiles) {
  TempJobDir dir;
  write_yit_han_dat(40.0, 55.0);
  const RunResult r = run_job(one_block_on_sand());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<std::string> sik = lines_of(read_job_file("GOGAN.SIK"));
  std::vector<std::string> want = {"$ 上部工構成座標数・構成ﾌﾞﾛｯｸ数",
                                   "$zhy.h\t上部工構成座標",
                                   "$brknaw.h\t上部工構成ﾌﾞﾛｯｸ",
                                   "$gai_xy.h  外力",
                                   "$jijyu.h   棚全体の自重v,h,vx,hy",
                                   "$jijyu.h   棚全体の浮力v,vx",
                                   "$zan_sui_t.h       残留水圧によるモーメント",
                                   "$dosui.h  動水圧"};
  for (const char* word : {"常時", "地震時"}) {
    for (const char* label :
         {"$ doatsu.h   棚全体の主動土圧", "$ doatsu.h   棚全体の受動土圧",
          "$p_ksktm.h   主動，受動土圧の釣り合い深さ",
          "$doahvm.h  棚全体の土圧土圧のpa,ph,pv,phy,pvx", "$syrkn_gki.h   作用力の合計"}) {
      want.push_back(std::string(label) + word);
    }
    want.push_back("$kui_mov_vh.h  杭に受け渡す荷重");
  }
  want.push_back("$bnkt_zhy.h  関連ﾌﾞﾛｯｸ分割線");
  want.push_back("$bnkt_zhy.h  浮力部分分割線");
  EXPECT_EQ(labels(sik), want);
  // Header: the whole platform's point (0, 0.0) first, zeros after it, no intermediate point.
  EXPECT_EQ(numbers(sik[3]), (std::vector<double>{0, 0, 0, 0, 0}));
  EXPECT_EQ(numbers(sik[4]), (std::vector<double>{0, 0, 0, 0, 0, 0}));
  // The block, wholly above R.W.L.: one rectangle 10 x 3, W = 24·30 = 720, arm 5, W·x = 3600.
  const std::vector<std::string> weight = section(sik, "$jijyu.h   棚全体の自重v,h,vx,hy");
  ASSERT_EQ(weight.size(), 4u);
  EXPECT_EQ(numbers(weight[1]), (std::vector<double>{1, 2, 10, 3, 24, 720}));
  EXPECT_EQ(numbers(weight[2]), (std::vector<double>{5, 3600, 108, 1.5, 162}));
  EXPECT_EQ(section(sik, "$jijyu.h   棚全体の浮力v,vx"), std::vector<std::string>{"0  0.0"});
  // Normal case: the active triangle down to the platform bottom, Pa = 0.2911·54 = 15.719, then
  // the net triangle down to the balance depth t = 15.719/(48.069 - 2.911) below it.
  const double t = 15.719 / (48.069 - 2.911);
  const std::vector<std::string> balance =
      section(sik, "$p_ksktm.h   主動，受動土圧の釣り合い深さ常時");
  ASSERT_EQ(balance.size(), 2u);
  EXPECT_NEAR(numbers(balance[0])[1], -t, 0.0005);
  const std::vector<std::string> hvm =
      section(sik, "$doahvm.h  棚全体の土圧土圧のpa,ph,pv,phy,pvx常時");
  ASSERT_EQ(hvm.size(), 1u + 3 * 2 + 1);
  const double sum_ph = numbers(hvm.back())[0];
  EXPECT_NEAR(sum_ph, 15.719 * 3.0 / 2.0 + 15.719 * t / 2.0, 0.002);
  // Acting forces: the earth pressure, the block, the surcharge row of 0 and the tie reaction.
  const std::vector<std::string> acting = section(sik, "$syrkn_gki.h   作用力の合計常時");
  ASSERT_EQ(acting.size(), 1u + 4 + 1);
  EXPECT_EQ(acting[0], "4");
  const std::vector<double> sums = numbers(acting.back());
  EXPECT_NEAR(sums[0], 720.0 + numbers(hvm.back())[2], 1e-9);
  EXPECT_NEAR(sums[1], sum_ph + 40.0, 1e-9);
  // KAJYUU.DAT: B = 2.5 times the sums, both states, the long form.
  const std::vector<std::string> kajyuu = lines_of(read_job_file("KAJYUU.DAT"));
  ASSERT_EQ(kajyuu.size(), 30u);
  const std::vector<double> total = numbers(kajyuu[8]);
  ASSERT_EQ(total.size(), 5u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(total[k + 1], std::round(2.5 * sums[k] * 1000.0) / 1000.0, 0.0011) << k;
  }
  const std::string head = "$\r\n2\r\n$\r\n0  0\r\n1  0\r\n$\r\n22\r\n$\r\n";
  EXPECT_EQ(read_bytes("KAJYUU.DAT").substr(0, head.size()), head);
}

// A block wholly below R.W.L. still shows its weight: the section holds the parts below.
TEST(GoganCalcRun, SelfWeightBelowTheResidualWaterLevelIsWritten) {
  TempJobDir dir;
  write_yit_han_dat(40.0, 55.0);
  TestGoganCal cal = one_block_on_sand();
  cal.header[3] = "10.0 3.50 -1.00 3.50";  // R.W.L. above the block's top
  const RunResult r = run_job(cal);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<std::string> sik = lines_of(read_job_file("GOGAN.SIK"));
  const std::vector<std::string> weight = section(sik, "$jijyu.h   棚全体の自重v,h,vx,hy");
  ASSERT_EQ(weight.size(), 4u);
  EXPECT_EQ(numbers(weight[1]), (std::vector<double>{1, 2, 10, 3, 24, 720}));
  const std::vector<std::string> buoyancy = section(sik, "$jijyu.h   棚全体の浮力v,vx");
  ASSERT_EQ(buoyancy.size(), 4u);
  EXPECT_EQ(numbers(buoyancy[1]), (std::vector<double>{1, 2, 10, 3, 10, 300}));
}

// One case: GOGAN.SIK holds the normal groups only, KAJYUU.DAT still both states; the short form
// has ten lines.
TEST(GoganCalcRun, OneCaseAndTheShortForm) {
  TempJobDir dir;
  write_yit_han_dat(62.5, 0.0);
  TestGoganCal cal = relieving_platform_gogan_cal();
  cal.header[1] = "1 0 1 1 0 1 0 0";
  const RunResult r = run_job(cal);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string sik = read_job_file("GOGAN.SIK");
  EXPECT_EQ(sik.find("地震時\n"), std::string::npos);
  const std::vector<std::string> gai = section(lines_of(sik), "$gai_xy.h  外力");
  EXPECT_EQ(gai.size(), 6u);  // both counts, one force each
  const std::string kajyuu = read_job_file("KAJYUU.DAT");
  const std::string head = "$\n2\n$\n0  0\n1  0\n$\n2\n$\n";
  EXPECT_EQ(kajyuu.substr(0, head.size()), head);
  ASSERT_EQ(lines_of(kajyuu).size(), 10u);
  EXPECT_EQ(lines_of(kajyuu)[8].substr(0, 3), "0  ");
  EXPECT_EQ(lines_of(read_job_file("KAJYUU.DAT"))[9].substr(0, 3), "1  ");
}

// Two intermediate check points: header entries 0, 1 and the whole platform, then two zeros.
TEST(GoganCalcRun, HeaderHoldsTheFirstFiveCheckPoints) {
  TempJobDir dir;
  write_yit_han_dat(62.5, 84.25);
  TestGoganCal cal = relieving_platform_gogan_cal();
  cal.check_points.insert(cal.check_points.begin() + 1, {"4 1", "胸壁", "2", "2 3", "0.5"});
  const RunResult r = run_job(cal);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<std::string> sik = lines_of(read_job_file("GOGAN.SIK"));
  EXPECT_EQ(numbers(sik[3]), (std::vector<double>{0, 0, 0, 0, 0}));
  EXPECT_EQ(numbers(sik[4]), (std::vector<double>{1.5, 1.5, 0.5, 0, 0, 2}));
}

TEST(GoganCalcRun, LoadFileThatCannotBeCreatedEndsTheRun) {
  TempJobDir dir;
  write_yit_han_dat(62.5, 84.25);
  std::filesystem::create_directory("KAJYUU.DAT");
  const RunResult r = run_job(relieving_platform_gogan_cal());
  EXPECT_TRUE(ends_with_message(r, "(ERROR)-荷重用ファイル(KAJYUU.DAT)がオープンできません."))
      << r.err;
  EXPECT_FALSE(exists("GOGAN.SIK"));
  EXPECT_TRUE(stamp_untouched());
}

// The example's whole platform: its acting-force rows against the input, within the rounding.
TEST(GoganCalcRun, ExampleWholePlatformRows) {
  TempJobDir dir;
  for (const auto& e : std::filesystem::directory_iterator(source_dir() + "/examples/harbour")) {
    if (e.path().extension() != ".md") std::filesystem::copy(e.path(), dir.path());
  }
  write_yit_han_dat(108.751, 184.936);
  ASSERT_EQ(run_built("gogan_calc").exit_code, 0);
  const std::vector<std::string> sik = lines_of(read_job_file("GOGAN.SIK"));
  // Normal case of the whole platform: the second table of acting forces.
  const std::vector<std::string> acting = section(sik, "$syrkn_gki.h   作用力の合計常時", 1);
  const auto row = [&](const std::string& name) {
    for (const std::string& l : acting) {
      if (l.rfind(name + " ", 0) == 0) return numbers(l.substr(name.size()));
    }
    ADD_FAILURE() << utf8(name);
    return std::vector<double>(4, 0.0);
  };
  // Coping 2.0 x 1.0 and fill 4.0 x 1.0 above R.W.L. +0.67, the slab 6.0 x 1.5 across it.
  const double above = 24.0 * 2.0 * 1.0 + 18.0 * 4.0 * 1.0 + 24.0 * 6.0 * 1.33;
  const double below = 24.0 * 6.0 * 0.17;
  EXPECT_NEAR(row("棚，壁体")[0], above + below, 0.01);
  EXPECT_NEAR(row("浮　　力")[0], -(24.0 - 13.9) * 6.0 * 0.17, 0.001);
  EXPECT_NEAR(row("上載荷重")[0], 10.0 * (6.0 - 2.0), 1e-9);
  EXPECT_NEAR(row("矢板反力")[1], 108.751, 1e-9);
  const std::vector<double> sums = numbers(acting.back());
  const std::vector<double> total = numbers(lines_of(read_job_file("KAJYUU.DAT"))[8]);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(total[k + 1], 2.0 * sums[k], 0.0006) << k;  // the pile share width B
  }
  // The report's readers take the whole file back, section by section, to its last line.
  TextReader in;
  ASSERT_TRUE(in.open("GOGAN.SIK"));
  GoganSik back;
  read_gogan_sik_header(in, back.header);
  read_superstructure(in, back.superstructure);
  back.points.resize(static_cast<std::size_t>(back.header.intermediate_count) + 1);
  for (std::size_t i = 0; i < back.points.size(); ++i) {
    read_check_point(in, back.points[i], back.header.case_count, i + 1 == back.points.size(),
                     "check point " + std::to_string(i + 1));
  }
  std::string rest;
  EXPECT_FALSE(in.read_line(rest)) << rest;
  EXPECT_EQ(back.header.intermediate_count, 1);
  EXPECT_DOUBLE_EQ(back.points.back().cases[0].pile_loads.vb, total[1]);
  EXPECT_EQ(back.points[0].cases[1].factors.slide_ok, 1);
}

// The bundled example, with the tie reactions of its NEIRE.DAT (Ap) written here until the sizing
// hands them on.
TEST(GoganCalcRun, ExampleJobRunsThrough) {
  TempJobDir dir;
  for (const auto& e : std::filesystem::directory_iterator(source_dir() + "/examples/harbour")) {
    if (e.path().extension() != ".md") std::filesystem::copy(e.path(), dir.path());
  }
  if (!exists("YIT_HAN.DAT")) write_yit_han_dat(108.751, 184.936);
  const RunResult r = run_built("gogan_calc");
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

}  // namespace
