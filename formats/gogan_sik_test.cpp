#include "gogan_sik.h"

#include <gtest/gtest.h>

#include "common/frame.h"
#include "gogan_sik_fixture.h"
#include "tests/job_dir.h"

namespace {

GoganSik read_back(TextReader& in) {
  GoganSik sik;
  read_gogan_sik_header(in, sik.header);
  read_gogan_sik_body(in, sik);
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
    EXPECT_EQ(write_sample(sik), first);

    const GoganCheckPoint& whole = sik.points.back();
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
  const auto replace_first = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const std::size_t doatsu_row = good.find("\r\n", good.find("$ doatsu.h")) + 2;
  const std::size_t inside_row = good.find("\r\n", good.find("\r\n", doatsu_row) + 2) + 2;
  const std::string cases[] = {
      good.substr(0, inside_row),                                 // cut inside a doatsu row
      replace_first("$zan_sui_t.h  ", "$zan_sui_t.h\r\n9\r\n$"),  // count beyond the lines
      replace_first("2.500000 24.500000", "2.500000 abc"),        // no number
      // Beyond any value of a platform: the report's sums overflowed and its page stopped
      // without naming the file.
      replace_first("2.500000 24.500000", "2.500000 1e308"),
      replace_first("$bnkt_zhy.h  関連ﾌﾞﾛｯｸ分割線\r\n1", "$bnkt_zhy.h\r\n-1"),  // negative count
      replace_first("3 0 15.000000", "3 3 15.000000"),      // start row outside the rows
      replace_first("係船柱", "係船柱係船柱係船柱係船柱"),  // name longer than 19 bytes
      replace_first("\r\n2\r\n3.500000 0.500000",
                    "\r\n2147483647\r\n3.500000 0.500000"),  // huge count
  };
  for (const std::string& text : cases) {
    write_bytes("GOGAN.SIK", text);
    TextReader in;
    ASSERT_TRUE(in.open("GOGAN.SIK"));
    try {
      read_back(in);
      ADD_FAILURE() << "accepted:\n" << text;
    } catch (const FatalError& e) {
      EXPECT_NE(e.message.find("GOGAN.SIK"), std::string::npos) << e.message;
    }
  }
}
