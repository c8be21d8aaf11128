/*
 * Writes NEIRE.SIK text from fixture records into a temporary job directory, reads it back with
 * the block readers and compares the records. Most tests are such round trips, so a value that the
 * writer and the reader place differently shows up as a mismatch. The last test, and the end of
 * the first, feed bad text instead and look for parts of the fatal message. The header reader
 * changes the global rounding_rule, so the test that calls it has to put the value back.
 */
#include "neire_sik.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/frame.h"
#include "common/rounding.h"
#include "neire_sik_fixture.h"
#include "tests/job_dir.h"

namespace {

// Keeps a job directory and an open reader together for one test. Members are built in order and
// destroyed in reverse, so `dir` exists before the file is written and outlives `in`.
struct NeireSikFile {
  TempJobDir dir;
  TextReader in;
  explicit NeireSikFile(const std::string& text) {
    write_job_file("NEIRE.SIK", text);
    EXPECT_TRUE(in.open("NEIRE.SIK"));
  }
};

// Returns the message of the FatalError that `read` throws, or an empty string when it throws
// none. The callers search the result for expected text, so a reader that wrongly accepts the
// input fails the test.
std::string neire_sik_fatal(const std::string& text, const std::function<void(TextReader&)>& read) {
  NeireSikFile f(text);
  try {
    read(f.in);
  } catch (const FatalError& e) {
    return utf8(e.message);
  }
  return "";
}

// A label line after every line of `text`.
std::string labelled(const std::string& text) {
  std::string out;
  // Lines that are labels themselves get one too, so a reader also meets two labels in a row and
  // one after the last data line.
  for (const std::string& line : lines_of(text)) out += line + "\n$ label\n";
  return out;
}

}  // namespace

TEST(NeireSikReaders, HeaderSetsTheRoundingRuleAndRefusesACaseCountOtherThanOneOrTwo) {
  NeireSikHeader h = sample_header(2, 1);
  h.rounding_rule = 1;
  h.required_factor_input = {1.4, 1.1};
  h.rowe_switch = 1;
  // Set to something other than the header's 1, so that the 1 found below can only come from the
  // reader.
  rounding_rule = 0;
  NeireSikFile f(labelled(neire_header_text(h)));
  NeireSikHeader back;
  read_neire_sik_header(f.in, back);
  EXPECT_EQ(rounding_rule, 1);
  rounding_rule = 0;
  EXPECT_EQ(back.case_count, 2);
  EXPECT_EQ(back.embedment_method, 1);
  EXPECT_DOUBLE_EQ(back.required_factor_input[1], 1.1);
  EXPECT_DOUBLE_EQ(back.platform_bottom_level, 1.0);
  EXPECT_DOUBLE_EQ(back.label_level, -12.0);
  EXPECT_EQ(back.protection_years, 30);
  EXPECT_EQ(back.rowe_switch, 1);

  // The rest of the header stays valid, which leaves the case count as the only reason to refuse
  // it.
  h.case_count = 3;
  EXPECT_NE(neire_sik_fatal(neire_header_text(h),
                            [](TextReader& in) {
                              NeireSikHeader x;
                              read_neire_sik_header(in, x);
                            })
                .find(utf8("ケース数 3")),
            std::string::npos);
  // The refused header still carries rounding rule 1, so the global is reset in case the reader
  // stored it before it stopped.
  rounding_rule = 0;
}

TEST(NeireSikReaders, EmbedmentResultKeepsEachSidesTermsInPageOrder) {
  EmbedmentResult r;
  r.safety_factor = 1.5;
  r.balance_x = 2.345;
  r.layer_bottom_level = -12.0;
  // All 36 terms differ, 100 to 117 for the active side and 200 to 217 for the passive, so a
  // swapped side or a shifted index cannot go unnoticed.
  for (std::size_t i = 0; i < 18; ++i) {
    r.side_terms[0][i] = 100.0 + static_cast<double>(i);
    r.side_terms[1][i] = 200.0 + static_cast<double>(i);
  }
  r.balance_coef = {1.0, -12.5, 3.0, -4.0};
  r.line13 = {0.0, -10.0, 0.0, 0.0};
  NeireSikFile f(labelled(embedment_result_text(r)));
  EmbedmentResult back;
  read_embedment_result(f.in, back, "C");
  EXPECT_EQ(back.side_terms, r.side_terms);
  EXPECT_EQ(back.balance_coef, r.balance_coef);
  EXPECT_DOUBLE_EQ(back.depth_origin_level(), -10.0);
  EXPECT_DOUBLE_EQ(back.balance_x, 2.345);
  EXPECT_DOUBLE_EQ(back.layer_bottom_level, -12.0);
}

TEST(NeireSikReaders, CountedBlocksReadTheirRowsAndWhatFollows) {
  const DeflectionEmbedment e = sample_deflection(3);
  ZeroShearPoint z;
  z.support_reaction = 80.0;
  z.rows = {{1.0, 2.0, 3.0, 4.0}, {-3.0, 0.0, 0.0, 0.0}};
  z.shear_terms = {1, 2, 3, 4, 5, 6, 7};
  z.x = 1.25;
  z.zero_shear_level = -4.25;
  z.intensity = 33.0;
  // Both blocks sit in one file and go through one reader. The second is read correctly only if
  // the first stops right after its own last line.
  NeireSikFile f(deflection_text(e) + zero_shear_text(z));
  DeflectionEmbedment e_back;
  read_deflection_embedment(f.in, e_back, "E'");
  ASSERT_EQ(e_back.rows.size(), 4u);  // three trials and the toe found
  EXPECT_EQ(e_back.rows, e.rows);
  EXPECT_DOUBLE_EQ(e_back.embed_length, 5.4);
  ZeroShearPoint z_back;
  read_zero_shear_point(f.in, z_back, "H");
  EXPECT_EQ(z_back.rows, z.rows);
  EXPECT_EQ(z_back.shear_terms, z.shear_terms);
  EXPECT_DOUBLE_EQ(z_back.zero_shear_level, -4.25);
  EXPECT_DOUBLE_EQ(z_back.intensity, 33.0);
}

TEST(NeireSikReaders, StressAndRoweBlocksWithTheSectionNameKeptWholeTabsAsBlanks) {
  SheetPileStress s = sample_stress();
  // Blanks at both ends and tabs inside show that the name is taken as a whole line, neither
  // trimmed nor split into words.
  s.section_name = "  SP-IV\t 型 (腐食後)\t ";
  const RoweCorrection r = sample_rowe();
  NeireSikFile f(sheet_pile_stress_text(s) + rowe_text(r));
  SheetPileStress s_back;
  read_sheet_pile_stress(f.in, s_back);
  EXPECT_EQ(s_back.section_name, "  SP-IV  型 (腐食後)  ");  // a tab reads as a blank
  EXPECT_EQ(s_back.length_terms[1][1], -17.2);
  EXPECT_EQ(s_back.pile_length_terms, s.pile_length_terms);
  EXPECT_EQ(s_back.side_flag, s.side_flag);
  EXPECT_EQ(s_back.allowance_t1[1], 1.5);
  EXPECT_EQ(s_back.section_id, 401);
  EXPECT_DOUBLE_EQ(s_back.z_after, 1820.0);
  EXPECT_EQ(s_back.sigma_a, s.sigma_a);
  EXPECT_DOUBLE_EQ(s_back.balance[1].factor, 1.22);
  RoweCorrection r_back;
  read_rowe_correction(f.in, r_back);
  EXPECT_EQ(r_back.check_verdict, r.check_verdict);
  EXPECT_EQ(r_back.rowe_length, r.rowe_length);
  EXPECT_EQ(r_back.ht, r.ht);
  EXPECT_EQ(r_back.mt, r.mt);
}

TEST(NeireSikReaders, MalformedBlocksEndTheRunNamingFileBlockAndItem) {
  auto deflection = [](TextReader& in) {
    DeflectionEmbedment e;
    read_deflection_embedment(in, e, "E'[常  時]");
  };
  auto stress = [](TextReader& in) {
    SheetPileStress s;
    read_sheet_pile_stress(in, s);
  };
  const std::string good = deflection_text(sample_deflection(2));
  std::string long_name = sheet_pile_stress_text(sample_stress());
  // The first "SP-IV" in the text is the section name. Sixty X and the ten characters left after
  // it make at least 70 bytes, over the limit of 67.
  long_name.replace(long_name.find("SP-IV"), 5, std::string(60, 'X'));
  // Some texts start without a label, which the reader must accept. The count 2147483647 is the
  // largest 32-bit int, so adding the extra row in that type would overflow; the expected outcome
  // is the message that the block ends too early.
  const struct {
    std::string text;
    std::function<void(TextReader&)> read;
    std::string expected;
  } cases[] = {
      {good.substr(0, good.rfind("-10.0")), deflection, "E'[常  時] の5行目 がありません"},
      {"$\n-1\n", deflection, "E'[常  時] の1行目 の個数 が負です"},
      {"2\n1 2 3\n", deflection, "E'[常  時] の2行目 の4番目の値 がありません"},
      {"2\n1 2 3 abc\n", deflection, "が数値ではありません(\"abc\")"},
      {"2\n1 2 3 1e300\n", deflection, "が大きすぎます"},
      {"2147483647\n1 2 3 4\n", deflection, "が途中で終わっています"},
      {long_name, stress, "7行目(断面の名称) が 67 バイトを超えています"},
  };
  for (const auto& c : cases) {
    const std::string message = neire_sik_fatal(c.text, c.read);
    EXPECT_NE(message.find("NEIRE.SIK"), std::string::npos) << c.text;
    EXPECT_NE(message.find(utf8(c.expected)), std::string::npos) << message;
  }
}
