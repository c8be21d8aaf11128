// DOATSU.CAL: the reader, its refusals of bad input, the checks after reading, the run stamp.
#include "input.h"

#include <gtest/gtest.h>

#include "calc_testing.h"
#include "common/clock.h"
#include "common/rounding.h"
#include "common/stamp_run_time.h"
#include "tests/doatsu_test_cal.h"
#include "tests/job_dir.h"

namespace {

// The fatal text of reading `text` as DOATSU.CAL, or "" when it is read.
std::string read_failure(const std::string& text, DoatsuCal& cal) {
  write_job_file("DOATSU.CAL", text);
  try {
    read_doatsu_cal("DOATSU.CAL", cal);
  } catch (const FatalError& e) {
    return e.message;
  }
  return "";
}

DoatsuCal read_ok(const TestCal& test_cal) {
  DoatsuCal cal;
  const std::string failure = read_failure(test_cal.text(), cal);
  EXPECT_EQ(failure, "") << utf8(failure);
  return cal;
}

TEST(ReadDoatsuCal, EveryItemLandsInItsPlace) {
  TempJobDir dir;
  TestCal t = relieving_platform_cal();
  t.items[2] = "0";
  t.items[30] = "x";  // unused items need only be there
  t.items[56] = "28";
  t.items[57] = "31";
  t.land = {TestLayer{.top = 3.0, .soil_kind = 0, .phi_deg = 35.0}, TestLayer{.top = -4.0,
                                                                              .gamma_wet = 17.0,
                                                                              .gamma_sub = 7.0,
                                                                              .gamma_sat = 17.5,
                                                                              .soil_kind = 1,
                                                                              .phi_deg = 0.0,
                                                                              .c0 = 20.0,
                                                                              .c_grad = 1.5}};
  t.forces[1] = {{"Bollard (kN/m)", 15.5, 2.5}};
  rounding_rule = 1;
  const DoatsuCal cal = read_ok(t);
  EXPECT_EQ(rounding_rule, 0);
  EXPECT_EQ(cal.structure_type, 1);
  EXPECT_EQ(cal.calc_mode, 5);
  EXPECT_EQ(cal.band_option, 1);
  EXPECT_DOUBLE_EQ(cal.residual_water_level, 1.33);
  EXPECT_DOUBLE_EQ(cal.gamma_water, 10.1);
  EXPECT_DOUBLE_EQ(cal.surcharge_normal, 10.0);
  EXPECT_EQ(cal.platform_method, 2);
  EXPECT_DOUBLE_EQ(cal.kh, 0.15);
  EXPECT_DOUBLE_EQ(cal.delta_deg, 15.0);
  EXPECT_DOUBLE_EQ(cal.clay_k, 0.5);
  EXPECT_DOUBLE_EQ(cal.clay_natural_angle_normal_deg, 28.0);
  EXPECT_DOUBLE_EQ(cal.clay_natural_angle_seismic_deg, 31.0);
  ASSERT_EQ(cal.land_layers.size(), 2u);
  EXPECT_DOUBLE_EQ(cal.land_layers[0].phi_deg, 35.0);
  EXPECT_EQ(cal.land_layers[1].soil_kind, 1);
  EXPECT_DOUBLE_EQ(cal.land_layers[1].top, -4.0);
  EXPECT_DOUBLE_EQ(cal.land_layers[1].gamma_sat, 17.5);
  EXPECT_DOUBLE_EQ(cal.land_layers[1].c_grad, 1.5);
  ASSERT_EQ(cal.sea_layers.size(), 1u);
  EXPECT_TRUE(cal.forces[0].empty());
  ASSERT_EQ(cal.forces[1].size(), 1u);
  EXPECT_EQ(cal.forces[1][0].name, "Bollard");
  EXPECT_DOUBLE_EQ(cal.forces[1][0].force_value, 15.5);
  EXPECT_DOUBLE_EQ(cal.forces[1][0].force_level, 2.5);
}

TEST(ReadDoatsuCal, ForceNameIsCutAtItsLastBlankOrTab) {
  struct Case {
    const char* line;
    const char* name;
  } const cases[] = {
      {"牽引力 (kN/m)", "牽引力"},
      {"船舶牽引力", "船舶牽引力"},
      {"A B C", "A B"},
      {"Wind ", "Wind"},
      // A tab separates as a blank does, and stays out of the name.
      {"牽引力\t(kN/m)", "牽引力"},
      {"A\tB C", "A B"},
      {"牽引力 \t(kN/m)", "牽引力 "},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    cut_at_last_blank(line);
    EXPECT_EQ(line, c.name) << c.line;
  }
}

std::string with(void (*change)(TestCal&)) {
  TestCal t = relieving_platform_cal();
  change(t);
  return t.text();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(ReadDoatsuCal, BadInputIsRefusedNamingFileAndItem) {
  const std::string base = relieving_platform_cal().text();
  struct Case {
    std::string text;
    const char* expected;  // a part of the message
  } const cases[] = {
      {base.substr(0, base.rfind("$ item 57")),
       "(ERROR)-DOATSU.CAL が途中で終わっています(項目57(地震時粘性土自然崩壊角) がありません)"},
      {with([](TestCal& t) { t.items[24] = "abc"; }),
       "項目24(設計海底面) が数値ではありません(\"abc\")"},
      // the sixth line of the seaside layer group: the angle of internal friction
      {replaced(base, "-10\n18\n10\n20\n0\n30\n", "-10\n18\n10\n20\n0\nabc\n"),
       "海側の土層1の内部摩擦角 が数値ではありません"},
      {replaced(base, "$ landside layers\n1\n", "$ landside layers\n-1\n"),
       "項目41(陸側の土層数) -1 が 1 から 24 の範囲にありません"},
      {with([](TestCal& t) { t.sea.clear(); }),
       "項目42(海側の土層数) 0 が 1 から 24 の範囲にありません"},
      {with([](TestCal& t) {
         t.land.clear();
         for (int i = 0; i < 25; ++i) t.land.push_back(TestLayer{.top = 3.0 - i});
       }),
       "項目41(陸側の土層数) 25 が 1 から 24 の範囲にありません"},
      {with([](TestCal& t) {
         t.forces[0].assign(6, TestForce{"F", 1.0, 0.0});
       }),
       "項目43(常時のその他外力の数) 6 が 0 から 5 の範囲にありません"},
      {with([](TestCal& t) {
         t.forces[1] = {{std::string(33, 'N') + " (kN)", 1.0, 0.0}};
       }),
       "地震時のその他外力1の名称が 32 バイトを超えています"},
      {with([](TestCal& t) { t.items[4] = "2"; }), "項目4(計算ケース) 2 は扱えません"},
      // values beyond any quay wall: their products would overflow or outgrow the result lines
      {with([](TestCal& t) { t.items[47] = "1e308"; }),
       "項目47(常時粘性土崩壊角) 1e+308 が大きすぎます(絶対値 1000000 まで)"},
      // water of no weight (0 divides the water depths) or of no water's weight
      {with([](TestCal& t) { t.items[29] = "0"; }),
       "項目29(水の単位体積重量) 0 が 9 から 12 の範囲にありません"},
      {with([](TestCal& t) { t.items[29] = "101"; }),
       "項目29(水の単位体積重量) 101 が 9 から 12 の範囲にありません"},
      {replaced(base, "-10\n18\n10\n20\n0\n30\n", "-10\n18\n10\n20\n0\n-1000001\n"),
       "海側の土層1の内部摩擦角 -1000001 が大きすぎます"},
      {with([](TestCal& t) {
         t.forces[0] = {{"F", 2e6, 0.0}};
       }),
       "常時のその他外力1の外力 2000000 が大きすぎます"},
      {with([](TestCal& t) {
         t.items[1] = "2";
         t.items[33] = "2";
       }),
       "棚版の計算方法 2 は構造形式が棚式(1)のときだけ使えます"},
      // integer items take only the codes they have a meaning for
      {with([](TestCal& t) { t.land[0].soil_kind = 2147483647; }),
       "陸側の土層1の土質区分 2147483647 が 0 から 2 の範囲にありません"},
      {with([](TestCal& t) { t.sea[0].soil_kind = -1; }),
       "海側の土層1の土質区分 -1 が 0 から 2 の範囲にありません"},
      {with([](TestCal& t) { t.items[56] = "-2147483648"; }),
       "項目56(常時粘性土自然崩壊角) -2147483648 が 0 から 90 の範囲にありません"},
      {with([](TestCal& t) { t.items[57] = "91"; }),
       "項目57(地震時粘性土自然崩壊角) 91 が 0 から 90 の範囲にありません"},
      {with([](TestCal& t) { t.items[1] = "3"; }),
       "項目1(構造形式) 3 が 0 から 2 の範囲にありません"},
      {with([](TestCal& t) { t.items[3] = "10"; }),
       "項目3(計算モード) 10 が 0 から 9 の範囲にありません"},
      {with([](TestCal& t) { t.items[11] = "0"; }),
       "項目11(海底面下10mの扱い) 0 が 1 から 4 の範囲にありません"},
      {with([](TestCal& t) { t.items[33] = "4"; }),
       "項目33(棚版の計算方法) 4 が 1 から 3 の範囲にありません"},
      {with([](TestCal& t) { t.items[35] = "-1"; }),
       "項目35(見かけの震度の算出方法) -1 が 0 から 3 の範囲にありません"},
      {with([](TestCal& t) { t.items[54] = "2"; }),
       "項目54(見かけの震度の丸め) 2 が 0 から 1 の範囲にありません"},
      // levels that would load the wall from above its top, named with the level they pass
      {with([](TestCal& t) { t.items[17] = "3.5"; }),
       "項目17(残留水位) 3.500 m が項目18(地表面天端) 3.000 m より上にあります"},
      {with([](TestCal& t) { t.items[16] = "3.01"; }),
       "項目16(前面水位) 3.010 m が項目18(地表面天端) 3.000 m より上にあります"},
      {with([](TestCal& t) { t.items[24] = "4.0"; }),
       "項目24(設計海底面) 4.000 m が項目18(地表面天端) 3.000 m より上にあります"},
      {with([](TestCal& t) { t.items[21] = "3.2"; }),
       "項目21(棚版底面位置) 3.200 m が項目18(地表面天端) 3.000 m より上にあります"},
      {with([](TestCal& t) {
         t.items[1] = "2";
         t.items[33] = "1";
         t.items[20] = "3.5";
       }),
       "項目20(タイ材位置) 3.500 m が項目19(上部工天端) 3.000 m より上にあります"},
  };
  for (const Case& c : cases) {
    TempJobDir dir;
    DoatsuCal cal;
    const std::string failure = read_failure(c.text, cal);
    EXPECT_NE(failure.find(c.expected), std::string::npos) << utf8(c.expected);
    EXPECT_NE(failure.find("DOATSU.CAL"), std::string::npos) << utf8(c.expected);
  }
}

// The ends of every range, and levels on the ground itself, are read.
TEST(ReadDoatsuCal, LimitsOfTheRangesAndLevelsOnTheGroundAreAccepted) {
  TempJobDir dir;
  TestCal t = relieving_platform_cal();
  t.items[56] = "0";
  t.items[57] = "90";
  t.items[11] = "4";
  t.items[16] = t.items[17] = t.items[21] = "3.0";
  t.land[0].soil_kind = 2;
  read_ok(t);
  t = relieving_platform_cal();
  t.items[1] = "2";
  t.items[33] = "1";
  t.items[20] = "3.0";  // the tie at the wall top
  t.items[24] = "3.0";  // the sea bottom on the ground
  t.items[3] = "0";
  t.items[11] = "1";
  read_ok(t);
}

TEST(ReadDoatsuCal, GroupsCutShortAreRefused) {
  const TestCal base = [] {
    TestCal t = relieving_platform_cal();
    t.forces[1] = {{"Bollard (kN/m)", 15.5, 2.5}};
    return t;
  }();
  const std::string text = base.text();
  // The file ends inside the seaside layer group and inside the seismic force group.
  struct Case {
    std::size_t cut;
    const char* expected;
  } const cases[] = {
      {text.find("-10\n18\n") + 7, "海側の土層1の水中単位体積重量 がありません"},
      {text.find("Bollard") + 20, "地震時のその他外力1の作用位置 がありません"},
  };
  for (const Case& c : cases) {
    TempJobDir dir;
    DoatsuCal cal;
    const std::string failure = read_failure(text.substr(0, c.cut), cal);
    EXPECT_NE(failure.find(c.expected), std::string::npos) << utf8(failure);
  }
}

SoilLayerInput layer(double top, int soil_kind = 0, int top_line = 0) {
  SoilLayerInput l;
  l.top = top;
  l.soil_kind = soil_kind;
  l.top_line = top_line;
  return l;
}

DoatsuCal checked_cal() {
  DoatsuCal cal;
  cal.super_top_level = 3.0;
  cal.sea_bottom_level = -10.0;
  cal.calc_bottom_level = -30.0;
  cal.land_layers = {layer(3.0, 0, 83), layer(-5.0, 0, 96)};
  cal.sea_layers = {layer(-10.0, 0, 111), layer(-15.0, 0, 124)};
  return cal;
}

TEST(CheckLayerLevels, OrderAndStartPositions) {
  struct Case {
    void (*change)(DoatsuCal&);
    const char* expected;
  } const cases[] = {
      {[](DoatsuCal&) {}, ""},
      {[](DoatsuCal& c) { c.land_layers[1].top = 3.0; },
       "(ERROR)-陸側の土層の標高が逆転しています.\n"
       "(ERROR)-DOATSU.CAL の 96 行目: 陸側の土層2の上端標高 を確かめてください."},
      {[](DoatsuCal& c) { c.sea_layers[1].top = -9.0; },
       "(ERROR)-海側の土層の標高が逆転しています.\n"
       "(ERROR)-DOATSU.CAL の 124 行目: 海側の土層2の上端標高 を確かめてください."},
      {[](DoatsuCal& c) { c.land_layers[0].top = 3.01; },
       "(ERROR)-陸側土層の開始位置が上部工天端位置より上になっています.\n"
       "(ERROR)-DOATSU.CAL の 83 行目: 陸側の土層1の上端標高 を確かめてください."},
      {[](DoatsuCal& c) { c.sea_layers[0].top = -10.01; },
       "(ERROR)-海側土層の開始位置が設計海底面位置より下になっています.\n"
       "(ERROR)-DOATSU.CAL の 111 行目: 海側の土層1の上端標高 を確かめてください."},
  };
  for (const Case& c : cases) {
    DoatsuCal cal = checked_cal();
    c.change(cal);
    EXPECT_EQ(fatal_text([&] { check_layer_levels(cal); }), c.expected);
  }
}

TEST(AppendBottomLevel, BottomMustLieBelowTheLastLayerOfEachSide) {
  DoatsuCal cal = checked_cal();
  cal.calc_bottom_level = -5.0;  // on the last landside top
  cal.item_line[26] = 52;
  const std::string where = "\n(ERROR)-DOATSU.CAL の 52 行目: 項目26(計算下端) を確かめてください.";
  EXPECT_EQ(fatal_text([&] { append_bottom_level(cal); }),
            "(ERROR)-計算下端位置が陸側の最下層の上端より下にありません." + where);
  cal.calc_bottom_level = -14.0;
  EXPECT_EQ(fatal_text([&] { append_bottom_level(cal); }),
            "(ERROR)-計算下端位置が海側の最下層の上端より下にありません." + where);
}

TEST(CohesionAtBounds, LinearLawAtBothEndsOfCohesiveLayers) {
  DoatsuCal cal = checked_cal();
  cal.c_ref_level = 0.0;
  cal.land_layers = {layer(3.0), layer(-3.0, 1)};
  cal.land_layers[1].c0 = 10.0;
  cal.land_layers[1].c_grad = 2.0;
  cal.land_layers[0].c0 = 50.0;  // sandy: no cohesion values
  append_bottom_level(cal);
  ASSERT_EQ(cal.land_layers.size(), 3u);
  EXPECT_DOUBLE_EQ(cal.land_layers[2].top, -30.0);
  EXPECT_DOUBLE_EQ(cal.sea_layers.back().top, -30.0);
  cohesion_at_bounds(cal);
  EXPECT_DOUBLE_EQ(cal.land_layers[1].c_top, 16.0);     // 10 + 2 * 3
  EXPECT_DOUBLE_EQ(cal.land_layers[1].c_bottom, 70.0);  // 10 + 2 * 30
  EXPECT_DOUBLE_EQ(cal.land_layers[0].c_top, 0.0);

  cal.land_layers[1].c_grad = -1.0;  // 10 - 27 at the bottom
  EXPECT_EQ(fatal_text([&] { cohesion_at_bounds(cal); }),
            "(ERROR)-粘着力Ｃが－値になりました.\n"
            "(ERROR)-DOATSU.CAL: 土層の粘着力・その増加率 を確かめてください.");

  // Finite inputs whose cohesion overflows, upwards and downwards.
  for (double grad : {1e308, -1e308}) {
    cal.land_layers[1].c_grad = grad;
    cal.land_layers[1].c0 = grad < 0 ? -1e308 : 10.0;
    cal.c_ref_level = grad < 0 ? 0.0 : 1e308;
    EXPECT_EQ(fatal_text([&] { cohesion_at_bounds(cal); }),
              "(ERROR)-DOATSU.CAL: "
              "粘着力Ｃが大きすぎて計算できません(粘着力・その増加率・粘着力基準位置).");
  }
}

TEST(CheckSurcharge, SeaBottomRuleAndCohesiveLayerAcrossTheSeaBottom) {
  DoatsuState state;
  state.cal = checked_cal();
  state.cal.land_layers = {layer(3.0), layer(-5.0, 1), layer(-12.0)};
  state.cal.calc_mode = 7;
  state.cal.sea_bottom_rule = 0;
  state.cal.band_option = 1;
  check_surcharge(state);
  EXPECT_EQ(state.cal.sea_bottom_rule, 2);
  EXPECT_EQ(state.cohesive_across_sea_bottom, 1);

  state.cal.band_option = 2;
  check_surcharge(state);
  EXPECT_EQ(state.cohesive_across_sea_bottom, 0);

  state.cal.band_option = 3;
  state.cal.land_layers[2].top = -10.0;  // the next top on the sea bottom: not across it
  check_surcharge(state);
  EXPECT_EQ(state.cohesive_across_sea_bottom, 0);
}

TEST(MergeEmbankment, FirstLandsideTopGoesUp) {
  DoatsuCal cal = checked_cal();
  merge_embankment(cal);
  EXPECT_DOUBLE_EQ(cal.land_layers[0].top, 999.99);
  EXPECT_DOUBLE_EQ(cal.sea_layers[0].top, -10.0);
}

TEST(CaseRange, FirstAndEndCase) {
  const int expected[][3] = {{1, 0, 1}, {2, 1, 2}, {3, 0, 2}, {0, 0, 2}};
  for (const auto& e : expected) {
    int first = -1, end = -1;
    case_range(e[0], first, end);
    EXPECT_EQ(first, e[1]) << e[0];
    EXPECT_EQ(end, e[2]) << e[0];
  }
}

TEST(StampRunTime, TwoDigitYearAndTheTime) {
  const LocalTime t{2009, 3, 5, 14, 7, 9};
  set_local_now_for_test(&t);
  RunInfo info;
  stamp_run_time(info);
  set_local_now_for_test(nullptr);
  const int expected[6] = {9, 3, 5, 14, 7, 9};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(info.stamp[i], expected[i]) << i;
}

}  // namespace
