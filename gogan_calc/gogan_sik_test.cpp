/*
 * Checks the GOGAN.SIK writer and readers against each other on a hand-made sample. sample builds
 * one intermediate point and then the whole platform, write_sample turns it into file text, and
 * read_back takes it in again in the same order, led by the counts in the header. One test
 * compares the text of two successive writes; the other damages single places of a good file and
 * expects a FatalError. Files are made in the current directory, so a TempJobDir must exist first.
 */
#include "gogan_sik.h"

#include <gtest/gtest.h>

#include "frame.h"
#include "job_dir.h"

namespace {

// A split row takes its bottom as positive_level, others 0. The fixed zeta_bottom and ay_sum_gt10
// are marker values, not derived from the arguments.
DoatsuRow row(double top, double bottom, double p_top, double p_bottom, int split = 0) {
  DoatsuRow r;
  r.level_top = top;
  r.level_bottom = bottom;
  r.h = top - bottom;
  r.p_top = p_top;
  r.p_bottom = p_bottom;
  r.split = split;
  r.positive_level = split ? bottom : 0.0;
  r.zeta_bottom = 55.5;
  r.ay_sum_gt10 = 12.25;
  return r;
}

// scale multiplies the active pressures, so a mix-up of cases shows. The figures agree with each
// other: at scale 1, pa is 3.5 × 0.5 / 2 = 0.875, and two such rows sum to 1.75.
GoganCase one_case(bool whole, double scale) {
  GoganCase g;
  g.active.delta = 15.0;
  g.active.split_count = 1;
  g.active.rows = {row(2.0, 1.0, 0.0, 0.0, 1), row(1.0, 0.5, 0.0, 3.5 * scale, 1),
                   row(0.5, -1.0, 3.5 * scale, 9.0 * scale)};
  DoahvmRow hr;
  hr.p = 3.5 * scale;
  hr.h = 0.5;
  hr.pa = 0.875 * scale;
  g.doahvm.rows = {hr, hr};
  g.doahvm.sum_ph = 1.75 * scale;
  g.acting.rows = {{"", 10.0, kNotApplicable, 5.0, kNotApplicable}, {"土圧", 1.0, 2.0, 3.0, 4.0}};
  g.acting.sum_v = 11.0;
  // The two kinds of point carry different blocks: the whole platform has passive pressure,
  // balance and pile loads, an intermediate point has its factors.
  if (whole) {
    g.passive.delta = -15.0;
    g.passive.rows = {row(-1.0, -3.0, 20.0, 60.0)};
    g.balance = p_ksktm{1, -1.0, -1.0, -3.0, 9.0, 12.0, 20.0, 60.0};
    g.pile_loads = {2.5, 100.0, 250.0, 30.0, 75.0, 10.0, 25.0, 3.0, 7.5};
  } else {
    g.factors = {0.6, 110.0, 40.0, 1.65, 1.2, 1, 500.0, 100.0, 5.0, 1.2, 1};
  }
  return g;
}

GoganSik sample(int case_count) {
  GoganSik sik;
  GoganSikHeader& h = sik.header;
  h.case_count = case_count;
  h.seismic_method = 3;
  h.kc = 0.5;
  h.gamma_water = 10.1;
  h.pile_method = 1;
  h.rwl = 0.6;
  h.check_x = {4.0, 12.0, 0.0, 0.0, 0.0};
  h.check_level = {-0.5, -1.0, 0.0, 0.0, 0.0};
  h.intermediate_count = 1;
  sik.superstructure.zhy = {{0.0, 3.0}, {4.0, 3.0}, {4.0, -1.0}, {0.0, -1.0}};
  sik.superstructure.blocks = {{{0, 1, 2, 3}, 2.0, 1.0}};
  // The whole platform must come last, because read_back tells the reader so by position.
  for (bool whole : {false, true}) {
    GoganCheckPoint p;
    p.gai.forces[0] = {{"", 5.0, 0.0, 1.0, 3.0, -3.0, 3.5, -15.0, 0.0}};
    p.gai.forces[1] = {{"係船柱", 0.0, 2.0, 1.0, 3.0, -3.0, 3.5, 0.0, 7.0}};
    p.self_weight.built = true;
    p.self_weight.k = 0.15;
    JijyuElement e;
    e.b = 4.0;
    e.h = 2.5;
    e.gamma = 24.5;
    // 4.0 × 2.5 × 24.5 = 245, and the two equal elements give sum_v = 490.
    e.w = 245.0;
    p.self_weight.elements = {e, e};
    p.self_weight.sum_v = 490.0;
    p.buoyancy.built = false;
    if (whole) {
      // The pressure grows to 0.6 × 10.1 = 6.06 and then stays constant. The triangle gives 0.6 ×
      // 6.06 / 2 = 1.818 and the rectangle 1.0 × 6.06, together 7.878.
      p.zan_sui.points = {{0.6, 0.0}, {0.0, 6.06}, {-1.0, 6.06}};
      p.zan_sui.parts = {{0.6, 0.6, 1.818, 0.4, 0.7272}, {0.6, 1.0, 6.06, 0.5, 3.03}};
      p.zan_sui.sum_pw = 7.878;
    }
    p.dosui = {1, 0, 2.0, {1.0, 2.0, 2.0, 3.0}, {}};
    // Case 0 has scale 1 and case 1 has scale 2, so the last case's scale equals case_count.
    for (int c = 0; c < case_count; ++c) p.cases.push_back(one_case(whole, 1.0 + c));
    p.block_lines = {{4.0, 3.0, 4.0, -1.0}};
    sik.points.push_back(p);
  }
  return sik;
}

std::string write_sample(const GoganSik& sik) {
  TextWriter out;
  out.create("GOGAN.SIK");
  write_gogan_sik_header(out, sik.header);
  write_gogan_sik(out, sik);
  // Closed before the bytes are read, so that buffered output is in the file.
  out.close();
  return read_bytes("GOGAN.SIK");
}

GoganSik read_back(TextReader& in) {
  GoganSik sik;
  read_gogan_sik_header(in, sik.header);
  read_superstructure(in, sik.superstructure);
  // The header counts only intermediate points; the one added is the whole platform.
  const int n = sik.header.intermediate_count + 1;
  sik.points.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    read_check_point(in, sik.points[static_cast<std::size_t>(i)], sik.header.case_count, i + 1 == n,
                     "検討点" + std::to_string(i + 1));
  }
  return sik;
}

}  // namespace

// What the writer writes, the readers take back whole and exactly to the end of the file.
TEST(GoganSik, RoundTripEndsAtTheEndOfTheFile) {
  for (int case_count : {1, 2}) {
    TempJobDir dir;
    const std::string first = write_sample(sample(case_count));
    TextReader in;
    ASSERT_TRUE(in.open("GOGAN.SIK"));
    GoganSik sik = read_back(in);
    std::string rest;
    EXPECT_FALSE(in.read_line(rest)) << rest;
    in.close();
    // Writing again replaces the file just read, hence the close before it. Equal text shows that
    // no written value changed on the way, but not that a value was written at all; the checks
    // below look at single fields.
    EXPECT_EQ(write_sample(sik), first);

    const GoganCheckPoint& whole = sik.points.back();
    // The sample's empty name comes back as this placeholder, which is still the same text when
    // written again.
    EXPECT_EQ(whole.gai.forces[0][0].name, "未定義");
    EXPECT_EQ(whole.gai.forces[1][0].name, "係船柱");
    EXPECT_EQ(whole.cases.size(), static_cast<std::size_t>(case_count));
    EXPECT_DOUBLE_EQ(whole.cases.back().active.rows[2].p_bottom, 9.0 * case_count);
    EXPECT_DOUBLE_EQ(whole.cases[0].passive.delta, -15.0);
    EXPECT_DOUBLE_EQ(whole.cases[0].balance.value_6, 60.0);
    EXPECT_DOUBLE_EQ(whole.cases[0].pile_loads.hyb, 7.5);
    EXPECT_EQ(sik.points[0].cases[0].factors.turn_ok, 1);
    EXPECT_DOUBLE_EQ(sik.points[0].cases[0].acting.rows[0].h, kNotApplicable);
    EXPECT_TRUE(sik.points[0].buoyancy.elements.empty());
    EXPECT_DOUBLE_EQ(whole.zan_sui.points[1].p, 6.06);
    EXPECT_EQ(whole.cases[0].active.rows[1].split, 1);
  }
}

// A damaged file ends the run with a message naming GOGAN.SIK; it is never read as zeros.
TEST(GoganSik, DamagedFilesAreRefused) {
  TempJobDir dir;
  const std::string good = write_sample(sample(2));
  // Works on a copy of the good text, so each case has just one damage. The text to replace must
  // occur, or the case would test nothing.
  const auto replace_first = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const std::size_t doatsu_row = good.find("\r\n", good.find("$ doatsu.h")) + 2;
  // Skips two line ends from doatsu_row, so the cut keeps the heading and the two lines after it.
  const std::size_t inside_row = good.find("\r\n", good.find("\r\n", doatsu_row) + 2) + 2;
  const std::string cases[] = {
      good.substr(0, inside_row),                                 // cut inside a doatsu row
      replace_first("$zan_sui_t.h  ", "$zan_sui_t.h\r\n9\r\n$"),  // count beyond the lines
      replace_first("2.500000 24.500000", "2.500000 abc"),        // no number
      replace_first("$bnkt_zhy.h  関連ﾌﾞﾛｯｸ分割線\r\n1", "$bnkt_zhy.h\r\n-1"),  // negative count
      replace_first("3 0 15.000000", "3 3 15.000000"),      // start row outside the rows
      replace_first("係船柱", "係船柱係船柱係船柱係船柱"),  // name longer than 19 bytes
  };
  for (const std::string& text : cases) {
    write_bytes("GOGAN.SIK", text);
    TextReader in;
    ASSERT_TRUE(in.open("GOGAN.SIK"));
    try {
      // Must throw: reaching the next line means the damaged text was accepted.
      read_back(in);
      ADD_FAILURE() << "accepted:\n" << text;
    } catch (const FatalError& e) {
      EXPECT_NE(e.message.find("GOGAN.SIK"), std::string::npos) << e.message;
    }
  }
}
