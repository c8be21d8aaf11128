/*
 * Checks the report's small rules without running the program: default factors, force classes,
 * guarded interpolation, moment levels, signed terms and the deflection table. The calculation
 * tests compare return values from tables of cases, and the page tests write T.PDT in a temporary
 * job directory and compare its text.
 */
#include "neire_report.h"

#include <gtest/gtest.h>

#include "formats/neire_sik_fixture.h"
#include "page_conventions.h"
#include "pages_dc.h"
#include "tests/job_dir.h"

// The rows cover both sides of the 0.001 limit: 0.0009 falls back to the default and 0.001 is
// kept. Rule 2 shows that only rule 1 raises case 0 to 1.5.
TEST(NeireReport, RequiredAndDeflectionFactorsByRule) {
  const struct {
    int factor_rule;
    std::array<double, 2> input;
    std::array<double, 2> expected;
  } cases[] = {
      {1, {0.0, 0.0}, {1.5, 1.2}},
      {0, {0.0009, 2.0}, {1.2, 2.0}},
      {1, {0.001, 1.3}, {0.001, 1.3}},
      {2, {0.0, 0.0}, {1.2, 1.2}},
  };
  for (const auto& c : cases) {
    NeireSikHeader h;
    h.factor_rule = c.factor_rule;
    h.required_factor_input = c.input;
    h.deflection_factor_input = c.input;
    for (int k = 0; k < 2; ++k) {
      EXPECT_DOUBLE_EQ(required_factor_of(h, k), c.expected[static_cast<std::size_t>(k)]);
    }
    // The deflection factor has no rule: 1.2 whenever it is not given.
    EXPECT_DOUBLE_EQ(deflection_factor_of(h, 0), c.input[0] >= 0.001 ? c.input[0] : 1.2);
  }
}

// Levels 0.00009 from the bottom still count as on it, and levels 0.00011 away do not.
TEST(NeireReport, OtherForcesClassifiedAtTheTenthOfAMillimetre) {
  const double bottom = 1.0;  // sample_forces measures arms from +1.0
  const struct {
    std::vector<double> levels;
    int expected;
  } cases[] = {
      {{}, 2},          {{1.0, 1.00009, 0.99991}, 3}, {{1.00011}, 1}, {{0.99989}, 1},
      {{1.0, -2.0}, 1},  // mixed: every force listed with its moment
  };
  for (const auto& c : cases) {
    EXPECT_EQ(classify_other_forces(sample_forces(c.levels), bottom), c.expected);
  }
}

TEST(NeireReport, GuardedInterpolationGivesTheStartValueOnAZeroInterval) {
  // Starts at a value neither call can produce, so an untouched result would be noticed.
  double y = -1.0;
  EXPECT_EQ(interpolate_guarded(0.0, 10.0, 4.0, 30.0, 1.0, y), 0);
  EXPECT_DOUBLE_EQ(y, 15.0);
  EXPECT_EQ(interpolate_guarded(2.0, 10.0, 2.0, 30.0, 2.0, y), 0);
  EXPECT_DOUBLE_EQ(y, 10.0);
}

TEST(NeireReport, MomentLevelListPutsThePlatformBottomInOnce) {
  const struct {
    std::vector<double> levels;
    std::vector<double> expected;
  } cases[] = {
      {{-1.0, -3.0}, {-1.0, -2.0, -3.0}},
      {{1.0, 0.5}, {1.0, 0.5, -2.0}},
      {{}, {-2.0}},
      {{-2.0, -5.0}, {-2.0, -2.0, -5.0}},  // only a force strictly below comes after it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(moment_level_list(sample_forces(c.levels), -2.0), c.expected);
  }
}

TEST(NeireReport, SignedTermsAndRelationField) {
  TempJobDir dir;
  TextWriter out;
  ASSERT_TRUE(out.create("T.PDT"));
  added_term(out, 99, 10, 10, 3, -12.5);
  // Zero counts as not negative: an added zero prints " + " and, below, a subtracted zero prints "
  // - ".
  added_term(out, 98, 11, 10, 3, 0.0);
  subtracted_term(out, 3, 1, 7, 3, -2.0);
  subtracted_term(out, 7, 5, 7, 3, 0.0);
  relation_field(out, 2, 1.0, 2.0);
  // Equal values print " ＞ ", since only a strictly smaller first value gives " ＜ ".
  relation_field(out, 2, 2.0, 2.0);
  out.close();
  EXPECT_EQ(read_job_file("T.PDT"),
            "99   - \n10      12.500\n98   + \n11       0.000\n03   + \n01    2.000\n"
            "07   - \n05    0.000\n02   ＜ \n02   ＞ \n");
}

// Field 98 holds the last trial's toe position and field 99 the one before it, so a single trial
// fills 98 and leaves dashes in 99.
TEST(NeireReport, DeflectionTableWithoutTwoTrialsShowsDashesForTheMissingToePositions) {
  const struct {
    int trials;
    std::string fields;
  } cases[] = {
      {0, "99  ───\n98  ───\n"},
      {1, "99  ───\n98   10.000\n"},
      {2, "99   10.000\n98   11.000\n"},
  };
  for (const auto& c : cases) {
    TempJobDir dir;
    TextWriter out;
    ASSERT_TRUE(out.create("T.PDT"));
    pages_dc_embedment(out, 0, sample_deflection(c.trials), 1.2, -10.0);
    out.close();
    const std::string text = read_job_file("T.PDT");
    const std::size_t at = text.find("$0  TYM_NEI4.PFM\n");
    ASSERT_NE(at, std::string::npos);
    // 17 is the length of the template line with its newline, so the comparison starts at the
    // first field after it.
    EXPECT_EQ(text.substr(at + 17, c.fields.size()), c.fields) << c.trials;
  }
}
