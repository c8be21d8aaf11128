/*
 * Checks the record readers on small texts written to a temporary job directory. The first three
 * tests read well-formed records and look at the values, at how far the reader went and at the
 * change from levels to depths. The last one feeds broken records through a common helper, which
 * turns the fatal error into a string, and looks for the expected part of the message.
 */
#include "neire_records.h"

#include <gtest/gtest.h>

#include "common/frame.h"
#include "tests/job_dir.h"

namespace {

// Opens `text` written as a job file.
struct NeireDatFile {
  // Declared before the reader, so it exists when the constructor writes the file and is destroyed
  // after the reader.
  TempJobDir dir;
  TextReader in;
  explicit NeireDatFile(const std::string& text) {
    write_job_file("NEIRE.DAT", text);
    // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(in.open("NEIRE.DAT"));
  }
};

// Returns the message of the fatal error, or an empty string when the read succeeds. None of the
// expected texts is found in an empty string, so a record wrongly accepted fails its case.
std::string neire_dat_fatal(const std::string& text, void (*read)(TextReader&)) {
  NeireDatFile f(text);
  try {
    read(f.in);
  } catch (const FatalError& e) {
    return e.message;
  }
  return "";
}

// Fits the reader to the plain function pointer that the table of cases holds; the record itself
// is dropped.
void read_pressure(TextReader& in) {
  LayeredPressure p;
  read_layered_pressure(in, p, "常時");
}

void read_table(TextReader& in) {
  MomentTable t;
  read_moment_table_sik(in, t, "常時");
}

// One complete point line: level, intensity, force, arm and moment.
const char kPoint[] = "1.0 2.0 3.0 4.0 5.0\n";

}  // namespace

TEST(LayeredPressureReader, ExtraLayerHasItsTopPointOnlyAndLabelsAreSkipped) {
  std::string text = "$ 常時\n3 108.751 168.25 0.5\n$ 合計\n1 2 3 4 5 1\n";
  // Three full layers, each with a layer line, a top and a bottom point, and with labels between
  // them that the reader has to pass over.
  for (int i = 0; i < 3; ++i) {
    text += "$ 層\n1 0.0 0.0\n" + std::string(kPoint) + "$ 下端\n" + kPoint;
  }
  // The extra layer announced by the final 1 of the sums line: a layer line and a top point, with
  // no bottom.
  text += "2 7.5 -2.25\n-8.0 0.0 0.0 9.1 -45.5\n";
  text += "$ 次のブロック\n0 -8.977\n";
  NeireDatFile f(text);
  LayeredPressure p;
  read_layered_pressure(f.in, p, "常時");
  EXPECT_EQ(p.layer_count, 3);
  EXPECT_DOUBLE_EQ(p.tie_reaction, 108.751);
  EXPECT_DOUBLE_EQ(p.bottom_reaction, 168.25);
  EXPECT_DOUBLE_EQ(p.head_value_4, 0.5);
  EXPECT_DOUBLE_EQ(p.support_span, 3.0);
  EXPECT_DOUBLE_EQ(p.total_moment_b, 5.0);
  // Three counted layers and the extra one. ASSERT stops the test here, since the lines below
  // index the list.
  ASSERT_EQ(p.layers.size(), 4u);
  EXPECT_DOUBLE_EQ(p.layers[2].bottom.moment, 5.0);
  const PressureLayer& extra = p.layers[3];
  EXPECT_EQ(extra.layer_kind, 2);
  EXPECT_DOUBLE_EQ(extra.layer_value_2, -2.25);
  EXPECT_DOUBLE_EQ(extra.top.level, -8.0);
  EXPECT_DOUBLE_EQ(extra.top.arm, 9.1);
  EXPECT_DOUBLE_EQ(extra.bottom.level, 0.0);  // the extra layer has no bottom point
  std::string next;
  // Had the reader looked for a fourth bottom point, it would have passed over this label and
  // taken the line after it.
  ASSERT_TRUE(f.in.read_line(next));  // the reader stopped right after its record
  EXPECT_EQ(next, "$ 次のブロック\n");
}

TEST(MomentTableReader, RowCountZeroStillHasTwoRowsAndDepthsOnlyOnRequest) {
  // A count of 0 stands for two rows, and the index 1 in the first line is the highest that such a
  // table allows.
  const std::string text = "0 1 0\n$ 行\n2.0 10.0 0.0\n-3.5 -4.0 12.5\n";
  {
    NeireDatFile f(text);
    MomentTable t;
    read_moment_table_sik(f.in, t, "常時");
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.max_row, 1);
    EXPECT_DOUBLE_EQ(t.rows[1].level, -3.5);
    EXPECT_DOUBLE_EQ(t.rows[1].moment, 12.5);
  }
  NeireDatFile f(text);
  MomentTable t;
  read_neire_deflection(f.in, t, 0.5, "常時");
  // 0.5 - 2.0 = -1.5, a point above the reference level; the next row gives 0.5 - (-3.5) = 4.0.
  EXPECT_DOUBLE_EQ(t.rows[0].level, -1.5);
  EXPECT_DOUBLE_EQ(t.rows[1].level, 4.0);
  EXPECT_DOUBLE_EQ(t.rows[1].shear, -4.0);
}

TEST(FesBottomReader, LevelsBecomeDepthsIntensitiesStay) {
  NeireDatFile f("0 -8.977\n-7.5 -12.0 66.587 80.087 0.0 216.31\n");
  p_ksktm k;
  read_neire_fes_bottom(f.in, k, 0.5, "常時");
  EXPECT_EQ(k.ksktm_flag, 0);
  // 0.5 + 8.977 is not exact in binary, so a small tolerance is used. The levels -7.5 and -12.0
  // are exact and can be compared directly.
  EXPECT_NEAR(k.bottom_level, 9.477, 1e-12);
  EXPECT_DOUBLE_EQ(k.level_a, 8.0);
  EXPECT_DOUBLE_EQ(k.level_b, 12.5);
  EXPECT_DOUBLE_EQ(k.value_3, 66.587);
  EXPECT_DOUBLE_EQ(k.value_6, 216.31);
}

TEST(NeireRecordReaders, MalformedRecordsEndTheRunNamingTheItem) {
  struct Case {
    const char* text;
    void (*read)(TextReader&);
    const char* expected;  // part of the message
  };
  const std::string one_layer_tail = "1 0 0\n1 2 3 4 5\n1 2 3 4 5\n";
  const std::string line2 = "1 2 3 4 5 0\n";
  // Kept as named strings because the cases below hold pointers into them; temporaries would be
  // gone before the loop runs.
  const std::string cases_text[] = {
      "1 100.0 50.0\n" + line2 + one_layer_tail,         // head line short of its 4th value
      "1 100.0 50.0 0.5\n1 2 3 4 5\n" + one_layer_tail,  // line 2 short of the flag
      "1 100.0 50.0 0.5\n" + line2 + "1 0\n1 2 3 4 5\n1 2 3 4 5\n",
      "1 100.0 50.0 0.5\n" + line2 + "1 0 0\n1 2 3 4\n1 2 3 4 5\n",
      "1 100.0 50.0 0.5\n" + line2 + "1 0 0\n1 2 3 4 5\n",  // ends inside the layer
      "-1 100.0 50.0 0.5\n" + line2,
      "1 100.0 50.0 0.5\n1 2 3 4 5 2\n" + one_layer_tail,
      "1 abc 50.0 0.5\n" + line2 + one_layer_tail,
      "1 2e9 50.0 0.5\n" + line2 + one_layer_tail,
      // A huge count in a cut file ends with the file, never with a huge table.
      "2000000000 1 1 1\n" + line2 + one_layer_tail,
      // The largest int with the extra layer: the count plus the flag does not wrap around.
      "2147483647 1 1 1\n1 2 3 4 5 1\n" + one_layer_tail,
  };
  // Texts built from parts are referred to by their index above, so an entry inserted there shifts
  // the numbers here. The moment table texts are literals and stand in place.
  const Case cases[] = {
      {cases_text[0].c_str(), read_pressure, "1行目の4番目の値 がありません"},
      {cases_text[1].c_str(), read_pressure, "追加層フラグ がありません"},
      {cases_text[2].c_str(), read_pressure, "層1 その他外力のモーメント がありません"},
      {cases_text[3].c_str(), read_pressure, "層1 上端 モーメント がありません"},
      {cases_text[4].c_str(), read_pressure, "途中で終わっています(常時 層1 下端"},
      {cases_text[5].c_str(), read_pressure, "層数 -1 が負です"},
      {cases_text[6].c_str(), read_pressure, "追加層フラグ 2 が 0 でも 1 でもありません"},
      {cases_text[7].c_str(), read_pressure, "タイ材位置の反力 が数値ではありません"},
      {cases_text[8].c_str(), read_pressure, "タイ材位置の反力 2000000000 が大きすぎます"},
      {cases_text[9].c_str(), read_pressure, "途中で終わっています(常時 層2"},
      {cases_text[10].c_str(), read_pressure, "途中で終わっています(常時 層2"},
      {"2147483647 0 2147483647\n1 2 3\n", read_table, "途中で終わっています(常時 行1"},
      {"1 0 3\n1 2 3\n1 2 3\n1 2 3\n", read_table, "曲げモーメント 0点の行 3 が行 0 から 2"},
      {"1 -1 0\n1 2 3\n1 2 3\n1 2 3\n", read_table, "最大曲げモーメントの行 -1 が行 0 から 2"},
      {"-2 0 0\n", read_table, "行数 -2 が負です"},
      {"1 0 1\n1 2 3\n1 2\n1 2 3\n", read_table, "常時 行1 曲げモーメント がありません"},
      {"1 0 1\n1 2 3\n1 2 3\n", read_table, "途中で終わっています(常時 行2"},
      {"1 0\n", read_table, "曲げモーメント 0点の行 がありません"},
  };
  for (const Case& c : cases) {
    const std::string message = neire_dat_fatal(c.text, c.read);
    // Looks for a part of the message, so the wording around the item can change without breaking
    // the case.
    EXPECT_NE(message.find(c.expected), std::string::npos)
        << utf8(c.text) << " -> " << utf8(message);
  }
}
