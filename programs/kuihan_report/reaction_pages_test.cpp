// The reaction pages on hand-made records: where the maximum-moment rows fall, the ground-surface
// row, the layer numbering and the sums the report forms.
#include "reaction_pages.h"

#include <gtest/gtest.h>

#include "tests/job_dir.h"

namespace {

// The page-data lines that `write` writes.
template <class Write>
std::vector<std::string> written(Write write) {
  TempJobDir dir;
  {
    TextWriter out;
    out.create_or_fatal("T.PDT");
    write(out);
    out.close();
  }
  return lines_of(read_job_file("T.PDT"));
}

// The templates placed among the moment rows, in order: 2 for a table row, 31, 32, 33.
std::string row_kinds(const std::vector<std::string>& lines) {
  std::string kinds;
  for (const std::string& l : lines) {
    if (l.starts_with("$0  KU_YMS2.")) kinds += "r";
    if (l.starts_with("$0  KU_YMS31")) kinds += "A";
    if (l.starts_with("$0  KU_YMS32")) kinds += "B";
    if (l.starts_with("$0  KU_YMS33")) kinds += "=";
  }
  return kinds;
}

struct MaximumCase {
  double xa;
  double xb;
  std::string kinds;
};

class MaximumRows : public testing::TestWithParam<MaximumCase> {};

TEST_P(MaximumRows, PlacedByTheirDepth) {
  SikMomentTable t;
  for (double x : {0.0, 1.0, 2.0, 3.0}) t.rows.push_back({x, 0.1, 10.0, 1.0, 0.001, 5.0});
  t.maximum = {GetParam().xa, 40.0, GetParam().xb, 30.0};
  SikPileConstants specs;
  specs.piles.push_back({});
  const auto lines = written([&](TextWriter& out) { write_moment_pages(out, t, specs, 0, 0); });
  EXPECT_EQ(row_kinds(lines), GetParam().kinds);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, MaximumRows,
    testing::Values(MaximumCase{-0.5, -0.5, "=rrrr"}, MaximumCase{-0.5, 1.5, "ArrBrr"},
                    MaximumCase{1.5, 1.50005, "rr=rr"}, MaximumCase{1.5, 1.5001, "rrABrr"},
                    MaximumCase{2.5, 1.0, "rrBrAr"}, MaximumCase{4.0, 3.0, "rrrrAB"}));

TEST(MomentPages, GroundRowAndHalfMoment) {
  SikMomentTable t;
  for (double x : {0.0, 1.0, 2.0}) t.rows.push_back({x, 0.0, 0.0, 0.0, 0.0, 0.0});
  t.maximum = {0.5, 1.0, 0.5, 1.0};
  t.design = {0.0, 0.0, 100.0005};
  SikPileConstants specs;
  specs.piles.push_back({20.0, {0.0, 1.0005}, 0.0, 0.0, 1, 0.0});
  const auto lines = written([&](TextWriter& out) { write_moment_pages(out, t, specs, 1, 0); });
  // Only the row at 1.0 lies within 0.001 of the seismic protrusion 1.0005.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "99  地表面"), 1);
  const auto ground = std::find(lines.begin(), lines.end(), "99  地表面");
  EXPECT_EQ(*(ground - 5), "00      1.000");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "06      50.000"), lines.end());
}

TEST(BetaBlock, LastLayerAndSum) {
  SikAverageBeta a;
  a.rows = {{0.0, -1.0, 1.25, 3000.0, 1.0e5, 0.3}, {-1.0, -2.5, 1.5, 6000.0, 1.0e5, 0.35}};
  a.d_mm = 800.0;
  a.beta = 0.325;
  const auto lines = written([&](TextWriter& out) { write_beta_block(out, a, 1); });
  EXPECT_EQ(lines[0], "$R  11");  // 2n + 7
  EXPECT_NE(std::find(lines.begin(), lines.end(), "00     1"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "00     i"), lines.end());
  const auto sum = std::find(lines.begin(), lines.end(), "$0  KU_BETA3.PFM");
  ASSERT_NE(sum, lines.end());
  EXPECT_EQ(*(sum + 1), "00     2.750");  // 1.25 + 1.5
  EXPECT_EQ(*(sum + 2), "$H  ");
}

// EL = 0.5 - 7.0 cos θ: a battered pile's point 7.0 m along its axis lies higher.
TEST(SectionChangeBlock, TipLevelFormedByTheReport) {
  const struct {
    double batter;
    const char* level;
  } cases[] = {{0.0, "05    -6.500"}, {-10.0, "05    -6.394"}, {10.0, "05    -6.394"}};
  for (const auto& c : cases) {
    KuihanReport state;
    state.header.pile_method = 1;
    state.pile_specs.piles.resize(1);
    state.pile_specs.piles[0].batter = c.batter;
    SikEmbedment e;
    e.rows = {{0.0, -2.0, 2.0, 3000.0, 1.0e5, 0.3, 0.6}};
    e.closing = {800.0, 2.0, 5.0, 0.5, 7.0, 7.0, -99.0};
    const auto lines =
        written([&](TextWriter& out) { write_section_change_block(out, state, e, 0); });
    const auto tugi = std::find(lines.begin(), lines.end(), "$0  KU_TUGI.PFM");
    ASSERT_NE(tugi, lines.end());
    EXPECT_EQ(std::vector<std::string>(tugi + 1, lines.end()),
              (std::vector<std::string>{"00     5.000", "01     0.500", "02     2.000",
                                        "03     7.000", c.level}))
        << c.batter;
  }
}

TEST(VerticalForceBlock, SumsOverThePrintedRows) {
  SikVertical v{
      1000.0, 0.4, 0.0, {{1, -1.5, 2.25, -80.0, 500.0, 420.0}, {2, 1.5, 4.5, 80.0, 500.0, 580.0}}};
  const auto lines = written([&](TextWriter& out) { write_vertical_force_block(out, v); });
  const auto sums = std::find(lines.begin(), lines.end(), "$0  KU_VI3.PFM");
  ASSERT_NE(sums, lines.end());
  EXPECT_EQ(*(sums + 1), "00     3");
  EXPECT_EQ(*(sums + 2), "01     6.750");
}

}  // namespace
