// The corroded section chart against coordinates computed here from the chart's mapping
//   X = 500 + 3300 (t - t_min) / (t_max - t_min),  Y = 2500 - 2200 (z - z_min) / (z_max - z_min)
// and the faults of YAITA.FDM.
#include "corroded_section_chart.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/frame.h"
#include "common/textfile.h"
#include "formats/yaita_fdm.h"
#include "report/figure_check.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

// One YAITA.FDM record: id, z_min, z_max, z_step, z_div, t_min, t_max, t_step, t_div, five
// t_end, name.
std::string yaita_record(int id, const std::string& scales = "0,2000,500,5,0,10,2,2",
                         const std::string& name = "SP-III") {
  return std::to_string(id) + "," + scales + ",10,10,10,10,10,\"" + name + "\"\n";
}

void write_yaita(const std::string& records) {
  write_job_file(
      "YAITA.FDM",
      "# id,z_min,z_max,z_step,z_div,t_min,t_max,t_step,t_div,t_end1-5,name\n" + records);
}

CorrodedSection section(int id) {
  return {0, 0, 0, id, 1800.0, 1000.0, {0.0, 20.0, 40.0, 60.0, 80.0}, 5.0};
}

std::string chart(const CorrodedSection& s,
                  CorrodedChartVariant v = CorrodedChartVariant::anchor_sheet_pile) {
  draw_corroded_section_chart(s, v);
  return read_job_file(v == CorrodedChartVariant::anchor_sheet_pile ? "FHKE.PZK" : "FYAITA.PZK");
}

TEST(CorrodedSectionChart, DesignPointFrameAndGridLieWhereTheMappingPutsThem) {
  TempJobDir dir;
  write_yaita(yaita_record(7));
  const std::string text = chart(section(7));
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            "FHKE.PZK    腐食後控え矢板の断面表\n46 29\n");
  EXPECT_TRUE(has_line_in_text(text, "Q  500 2500 3800  300 0 3"));
  // (5, 1000): X = 500 + 3300·5/10 = 2150, Y = 2500 − 2200·1000/2000 = 1400.
  EXPECT_TRUE(has_line_in_text(text, "L 2150 2500 2150 1400 0 3"));
  EXPECT_TRUE(has_line_in_text(text, "L  500 1400 2150 1400 0 3"));
  // Its coordinates stand over its column above the chart: X 2150 − 15·10, Y the top 300 − 10.
  EXPECT_TRUE(has_line_in_text(text, "K 2000  290   60   60    0 2\n(5.0,1000)"));
  // Thickness grid: n = 10 / 2 × 2 = 10 lines at 1 mm; the first and last lie on the frame.
  EXPECT_TRUE(has_line_in_text(text, "L  500 2500  500  300 0 2"));
  EXPECT_TRUE(has_line_in_text(text, "L 3800 2500 3800  300 0 2"));
  EXPECT_TRUE(has_line_in_text(text, "L  830 2500  830  300 0 2"));        // i = 1, unlabelled
  EXPECT_TRUE(has_line_in_text(text, "K 1145 2575   60   60    0 2\n2"));  // t = 2 at X 1160 − 15
  EXPECT_EQ(text.find("\n1\n"), std::string::npos);
  // Modulus grid: n = 2000 / 500 × 5 = 20 lines at 100; 1000 labelled at X 500 − 30·4 − 15.
  EXPECT_TRUE(has_line_in_text(text, "L  500 1400 3800 1400 0 2"));
  EXPECT_TRUE(has_line_in_text(text, "K  365 1430   60   60    0 2\n1000"));
  EXPECT_TRUE(has_line_in_text(text, "K 1940 2670   70   70    0 2\nｔ\\D1( mm )"));
  EXPECT_TRUE(has_line_in_text(text, "K  300  200   70   70    0 2\nＺ(cm\\U3/m)"));
}

TEST(CorrodedSectionChart, PercentageScaleStopsBelowTheAxis) {
  TempJobDir dir;
  write_yaita(yaita_record(7, "1000,2000,500,5,0,10,2,2"));
  const std::string text = chart(section(7));
  // Z0 = 1800: 100 % to 60 % (1080) stand on the axis, 50 % (900) lies below z_min = 1000.
  // 100 %: Y = 2500 − 2200·800/1000 = 740.
  EXPECT_TRUE(has_line_in_text(text, "L  250  740  250 2500 0 3"));
  EXPECT_TRUE(has_line_in_text(text, "L  200  740  250  740 0 3"));
  EXPECT_TRUE(has_line_in_text(text, "K   95  770   60   60    0 2\n100"));
  EXPECT_TRUE(has_line_in_text(text, "K  100  600   70   70    0 2\nＺ/Ｚ\\D0"));
  EXPECT_TRUE(has_line_in_text(text, "K  100  705   70   70    0 2\n(％)"));
  EXPECT_TRUE(has_line_in_text(text, "K  125 2354   60   60    0 2\n60"));  // 1080: Y = 2324
  EXPECT_EQ(text.find("\n50\n"), std::string::npos);
}

// Each α line is named level just beyond its end: right of the chart where it reaches the last
// thickness, under its end in the row of the thickness values where it runs out at the bottom.
TEST(CorrodedSectionChart, AlphaNamesStandBeyondTheirEnds) {
  TempJobDir dir;
  write_yaita("7,0,2000,500,5,0,10,2,2,10,10,10,10,9,\"SP-III\"\n");
  CorrodedSection s = section(7);
  s.slopes[4] = 200.0;  // α = 1.0 reaches z_min at 9 mm
  const std::string text = chart(s);
  // α = 0.25: from (0, 1800) to (10, 1800 − 20·10 = 1600): (500, 520) to (3800, 740); its name at
  // X 3800 + 30, centred on Y 740.
  EXPECT_TRUE(has_line_in_text(text, "L  500  520 3800  740 0 3"));
  EXPECT_TRUE(has_line_in_text(text, "K 3830  770   60   60    0 2\nα=0.25"));
  EXPECT_TRUE(has_line_in_text(text, "L  500  520 3800  520 0 3"));  // α = 0 keeps Z0
  EXPECT_TRUE(has_line_in_text(text, "K 3830  550   60   60    0 2\nα=0.0"));
  // α = 1.0 ends at (9, 0): X 500 + 3300·0.9 = 3470 on the bottom edge; its six bytes centred
  // there, on the baseline of the thickness values (2500 + 75).
  EXPECT_TRUE(has_line_in_text(text, "L  500  520 3470 2500 0 3"));
  EXPECT_TRUE(has_line_in_text(text, "K 3380 2575   60   60    0 2\nα=1.0"));
  EXPECT_EQ(check_figures().figures, 1);
}

// Lines of α = 0, 0.25 and 0.5 that lose almost nothing end at (3800, 520), (3800, 522) and
// (3800, 524): one line to the eye, with one name in the margin right of the chart, half a cell
// from it and centred on the first end; the lines of 0.75 and 1.0 keep their own.
TEST(CorrodedSectionChart, LinesEndingTogetherShareOneLabel) {
  TempJobDir dir;
  write_yaita(yaita_record(7));
  CorrodedSection s = section(7);
  s.slopes = {0.0, 0.2, 0.4, 60.0, 80.0};
  const std::string text = chart(s);
  EXPECT_TRUE(has_line_in_text(text, "K 3830  550   60   60    0 2\nα=0.0〜0.5"));
  for (const char* alone : {"\nα=0.0\n", "\nα=0.25\n", "\nα=0.5\n"})
    EXPECT_EQ(text.find(alone), std::string::npos) << alone;
  EXPECT_NE(text.find("\nα=0.75\n"), std::string::npos);
  EXPECT_NE(text.find("\nα=1.0\n"), std::string::npos);
  EXPECT_EQ(check_figures().figures, 1);
}

TEST(CorrodedSectionChart, TitleByRow) {
  const struct {
    int id;
    const char* title;
  } cases[] = {{2, "ＦSP  ＮＫSP  ＳＫSP"},
               {3, "ＫSP"},
               {12, "ＦSP  ＮＫSP  ＫSP"},
               {20, "ＦSP  ＮＫSP  ＫSP  ＳＫSP"}};
  for (const auto& c : cases) {
    TempJobDir dir;
    write_yaita(yaita_record(c.id, "0,2000,500,5,0,10,2,2", "SP"));
    const std::string title = c.title;
    const int x = 2150 - 20 * static_cast<int>(title.size());
    EXPECT_TRUE(
        has_line_in_text(chart(section(c.id)), format("K %4d  220   80   80    0 2\n", x) + title))
        << c.id;
  }
}

TEST(CorrodedSectionChart, FrontSheetPileVariantAndPilesWithoutChart) {
  TempJobDir dir;
  write_yaita(yaita_record(7));
  EXPECT_TRUE(chart(section(7), CorrodedChartVariant::front_sheet_pile)
                  .starts_with("FYAITA.PZK  腐食後矢板の断面表\n46 29\n"));
  EXPECT_FALSE(exists("FHKE.PZK"));
  CorrodedSection pipe = section(7), chart_off = section(7), state_off = section(7);
  pipe.pile_kind = 1;
  chart_off.chart_switch = 1;
  state_off.state_switch = -1;
  for (const CorrodedSection& s : {pipe, chart_off, state_off}) {
    draw_corroded_section_chart(s, CorrodedChartVariant::anchor_sheet_pile);
    EXPECT_FALSE(exists("FHKE.PZK"));
  }
}

// Every section of the example's table, in both variants, stays inside the figure's 3900 × 2900,
// and no text meets another or has a line through it.
TEST(CorrodedSectionChart, ExampleSectionsStayInsideTheFigure) {
  TempJobDir dir;
  const std::string table = read_bytes(source_dir() + "/examples/harbour/YAITA.FDM");
  write_bytes("YAITA.FDM", table);
  int charts = 0;
  for (const std::string& line : lines_of(read_job_file("YAITA.FDM"))) {
    if (line.starts_with("#")) continue;
    const int id = std::stoi(line);
    const double z_max = std::stod(line.substr(line.find(',', line.find(',') + 1) + 1));
    const double z_0 = z_max / 1.1;  // the table's range runs to 10 % above the section's Z
    CorrodedSection s{0, 0, 0, id, z_0, 0.9 * z_0, {}, 1.5};
    for (std::size_t k = 0; k < 5; ++k) s.slopes[k] = z_0 * (0.02 + 0.01 * static_cast<double>(k));
    for (CorrodedChartVariant v :
         {CorrodedChartVariant::front_sheet_pile, CorrodedChartVariant::anchor_sheet_pile}) {
      SCOPED_TRACE(line);
      const std::vector<std::string> figure = lines_of(chart(s, v));
      for (std::size_t i = 2; i < figure.size(); ++i) {
        const char kind = figure[i][0];
        if (kind != 'L' && kind != 'K' && kind != 'Q') continue;
        int x1, y1, x2, y2;
        ASSERT_EQ(std::sscanf(figure[i].c_str() + 1, "%d %d %d %d", &x1, &y1, &x2, &y2), 4);
        EXPECT_TRUE(x1 >= 0 && x1 <= 3900 && y1 >= 0 && y1 <= 2900) << figure[i];
        if (kind == 'K') {
          ++i;  // the text line
        } else {
          EXPECT_TRUE(x2 >= 0 && x2 <= 3900 && y2 >= 0 && y2 <= 2900) << figure[i];
        }
      }
      ++charts;
    }
    EXPECT_EQ(check_figures().figures, 2);
  }
  EXPECT_EQ(charts, 28);
}

// A design point low at the right, on the steepest line: its coordinates above its column stand
// nearer the names of the α lines in the right margin than the point itself, and label the column
// (SP-IIIw corroded 7.4 mm along α = 1.0: 1800 (1 - 0.06 × 7.4) = 1001).
TEST(CorrodedSectionChart, DesignPointLowAtTheRightKeepsItsColumn) {
  TempJobDir dir;
  write_yaita(yaita_record(202, "800,2000,200,2,0,10,2,2", "SP-IIIw"));
  CorrodedSection s{0, 0, 0, 202, 1800.0, 1001.0, {36.0, 54.0, 72.0, 90.0, 108.0}, 7.4};
  for (CorrodedChartVariant v :
       {CorrodedChartVariant::front_sheet_pile, CorrodedChartVariant::anchor_sheet_pile}) {
    const std::string figure = chart(s, v);
    EXPECT_NE(figure.find("\n(7.4,1001)\n"), std::string::npos);
    EXPECT_EQ(check_figures().strayed, 0);
  }
}

// What the format allows is read as the plain table: blank lines and lines of blanks, a further
// field, a 0x1A ending the file.
TEST(YaitaFdm, AllowedFormsAreReadAsThePlainTable) {
  TempJobDir dir;
  const std::string plain = yaita_record(6) + yaita_record(7, "0,2000,500,5,0,10,2,2", "SP-IV");
  write_yaita(plain);
  const YaitaRow row = read_yaita_row(7);
  EXPECT_EQ(row.section_name, "SP-IV");
  std::string further = plain;
  for (std::size_t at = 0; (at = further.find("\"\n", at)) != std::string::npos; at += 4) {
    further.insert(at + 1, ",1");
  }
  for (const std::string& variant : {"\n" + yaita_record(6) + "  \n\n" +
                                         yaita_record(7, "0,2000,500,5,0,10,2,2", "SP-IV") + "\n\n",
                                     further, plain + "\x1A"}) {
    write_yaita(variant);
    try {
      EXPECT_EQ(read_yaita_row(7), row) << utf8(variant);
    } catch (const FatalError& e) {
      ADD_FAILURE() << utf8(variant) << ": " << utf8(e.message);
    }
  }
}

TEST(YaitaFdm, FaultsEndTheRunNamingTheTable) {
  const struct {
    std::string file;
    const char* expected;
  } cases[] = {
      {yaita_record(8), "断面番号 7 の行がありません"},
      {yaita_record(7, "0,2000,0,5,0,10,2,2"), "断面番号 7 のz_step 0 が 1 から 100000 の範囲に"},
      {yaita_record(7, "0,2000,500,5,0,10,2,0"), "断面番号 7 のt_div 0 が 1 から 1000 の範囲に"},
      {yaita_record(7, "0,2000,500,5,10,10,2,2"), "腐食厚軸の範囲が空です"},
      {yaita_record(7, "2000,2000,500,5,0,10,2,2"), "断面係数軸の範囲が空です"},
      {yaita_record(7, "0,2000,1,5,0,10,2,2"), "格子線が 1000 本を超えます"},
      {yaita_record(7, "0,2000,500,5,0,10,2,2", std::string(48, 'A')), "47 バイトを超えています"},
      {"7,0,2000,500,5,0,10,2,2,10,10,10,10\n", "t_end 5 がありません"},
      {"7,0,2000,500,5,0,10,x,2,10,10,10,10,10,\"A\"\n", "t_step が数値ではありません"},
      {"7,0,3000000,500,5,0,10,2,2,10,10,10,10,10,\"A\"\n",
       "の 2 行目: 断面番号 7 のz_max 3000000 が 0 から 100000 の範囲にありません"},
      // Every row is read whatever its id: a broken row of another section is refused too.
      {yaita_record(7) + yaita_record(8, "0,2000,500,5,0,10,2,-2"),
       "の 3 行目: 断面番号 8 のt_div -2 が 1 から 1000 の範囲に"},
      {"7,0,2000,500,5,0,10,2,2,10,10,10,10,12,\"A\"\n",
       "断面番号 7 のt_end 5 12 が 0 から 10 の範囲にありません"},
      {"7,0,2000,500,5,0,10,2,2,nan,10,10,10,10,\"A\"\n",
       "断面番号 7 のt_end 1 が数値ではありません"},
      // Among rows of a further field this one lacks t_div: t_end 5 would be read from it.
      {"6,0,2000,500,5,0,10,2,2,10,10,10,10,10,1,\"A\"\n"
       "7,0,2000,500,5,0,10,2,10,10,10,10,10,1,\"A\"\n"
       "8,0,2000,500,5,0,10,2,2,10,10,10,10,10,1,\"A\"\n",
       "の 3 行目: 項目15 がありません(表のほかの行の多くにはあります)"},
      {yaita_record(7) + "\n8\n", "の 4 行目: 断面番号 8 のz_min がありません"},
      {std::string("7,0,2000,500,5,0,10,2,2,10,10,10,10,10,\"A\0\"\n", 44),
       "の 2 行目: 42 バイト目に制御文字(0x00)があります"},
  };
  for (const auto& c : cases) {
    TempJobDir dir;
    write_yaita(c.file);
    try {
      read_yaita_row(7);
      ADD_FAILURE() << c.file;
    } catch (const FatalError& e) {
      EXPECT_NE(e.message.find("YAITA.FDM"), std::string::npos) << e.message;
      EXPECT_NE(e.message.find(c.expected), std::string::npos) << utf8(e.message);
    }
  }
  TempJobDir dir;
  try {
    read_yaita_row(7);
    ADD_FAILURE();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, kYaitaMissing);
  }
}

}  // namespace

TEST(CorrodedSectionChart, FrontSheetPileTitleOfItsOwn) {
  TempJobDir dir;
  write_yaita(yaita_record(16, "0,2000,500,5,0,10,2,2", "SP"));
  const std::string front = chart(section(16), CorrodedChartVariant::front_sheet_pile);
  const std::string anchor = chart(section(16), CorrodedChartVariant::anchor_sheet_pile);
  EXPECT_NE(front.find("\nＮSP  ＮＫSP  ＫSP  ＳＫSP\n"), std::string::npos);
  EXPECT_NE(anchor.find("\nＦSP  ＮＫSP  ＫSP  ＳＫSP\n"), std::string::npos);
}
