// The design-conditions figure on a small hand-made design input: a platform from x 0 to 20 m
// between levels +3.0 and +1.0, the wall 10 m behind its front, sea bottom -8.0, lower limit -20.0,
// R.W.L. +1.0 ("R.W.L. +1.000", 13 bytes), H.W.L. +1.5, L.W.L. 0.0.
#include "sjoken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/frame.h"
#include "report/figure_check.h"
#include "report/figure_testing.h"
#include "sjoken_plan.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"

namespace {

CalRecord rec(std::vector<double> fields) {
  return CalRecord{std::move(fields), ""};
}

CalSoilLayer layer(double top, double gamma, double gamma_t, double phi, double c0, double k) {
  return {rec({top, gamma, gamma_t, 0, phi, c0, k}), rec({})};
}

CalFile design(double shift = 0.0) {
  CalFile cal;
  cal.once[3] = rec({1, 2});
  cal.once[4] = rec({3.0, 2.0, 0, 3.0, 1.0, 0});
  cal.once[5] = rec({-8.0, 0.0, 0, -20.0});
  cal.once[6] = rec({10.0, 1.5, 0.0, 1.0, 0});
  cal.once[8] = rec({shift + 10.0, 0, 0, 0, 0});
  cal.once[9] = rec({10.0, 0, 0, 0, 0});
  cal.once[10] = rec({5.0, 0, 0, 0, 0});
  cal.once[17] = rec({1, 1, 1, 0, 1, 10.0});
  cal.once[31] = rec({4, 0});
  cal.once[76] = rec({0, 1, 0.0, 0, 0.0, 1, 30.0, 30.0});
  cal.pipe_piles = {rec({12.0, 20.0, 800, 12, 0, 12, 0.0}), rec({4.0, 20.0, 800, 12, 0, 12, 10.0})};
  cal.points = {rec({1, shift, 3.0}), rec({2, shift + 20.0, 3.0}), rec({3, shift + 20.0, 1.0}),
                rec({4, shift, 1.0})};
  cal.segments = {rec({1, 0, 1}), rec({1, 1, 2}), rec({1, 2, 3}), rec({1, 3, 0})};
  cal.land_layers = {layer(3.0, 18.0, 20.0, 30.0, 0, 0), layer(-10.0, 16.0, 16.0, 0.0, 20.0, 1.5)};
  cal.sea_layers = {layer(-8.0, 19.0, 20.0, 35.0, 0, 0)};
  return cal;
}

std::vector<std::string> drawn_lines(const CalFile& cal) {
  draw_sjoken(cal);
  return lines_of(read_job_file("SJOKEN.PZK"));
}

}  // namespace

// r = 2·75 + 13·75/2 + 3·75 = 862.5; kx = (3700 - 862.5) / 20 = 141.875 < ky = 5000 / 23; the
// centre level is the middle -8.5 + 100/k; the sheet pile runs from +2.0 to -20.0 at the wall.
TEST(Sjoken, ScaleCentreAndSheetPile) {
  TempJobDir dir;
  const auto lines = drawn_lines(design());
  const double k = (3700.0 - 862.5) / 20.0;
  const double centre = -8.5 + 100.0 / k;
  const auto y = [&](double level) { return static_cast<int>(3100.0 + (centre - level) * k); };
  EXPECT_EQ(y(2.0), 1710);
  EXPECT_TRUE(has_line(lines, format("L 1950 %4d 1950 %4d 0 2", y(2.0), y(-20.0))));
  for (const std::string& l : lines) {
    int v[4];
    if (l[0] != 'L' || std::sscanf(l.c_str() + 1, "%d %d %d %d", &v[0], &v[1], &v[2], &v[3]) != 4)
      continue;
    EXPECT_TRUE(v[0] >= 0 && v[2] >= 0 && v[0] <= 3900 && v[2] <= 3900 && v[1] >= 0 && v[3] >= 0 &&
                v[1] <= 5900 && v[3] <= 5900)
        << l;
  }
  // The embedment depth given as the level -14.5: the sheet pile ends there.
  CalFile given = design();
  given.once[76] = rec({0, 1, 0.0, 1, -14.5, 1, 30.0, 30.0});
  EXPECT_TRUE(has_line(drawn_lines(given), format("L 1950 %4d 1950 %4d 0 2", y(2.0), y(-14.5))));
  // The labels: γ' is γt - 10; a cohesive layer gives its cohesion line.
  EXPECT_TRUE(has_line(lines, "γ =  18.000,γ'=  10.000"));
  EXPECT_TRUE(has_line(lines, "ｃ =   1.500・Ｚ+  20.000"));
  EXPECT_TRUE(has_line(lines, "φ =  30.0ﾟ"));
  // Surcharge from the wall (x 1950): 18 arrows after the first; seismic text first.
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == 'Y'; }),
      19);
  EXPECT_TRUE(has_line(lines, "ｗ'=   5.000 kN/m\\U2"));
  // Piles at 12 and 16 m from the front, from the slab bottom down 5 m; the second leans 10°.
  EXPECT_TRUE(has_line(lines, format("L %4d %4d %4d %4d 3 1", static_cast<int>(1950 + 2 * k),
                                     y(1.0), static_cast<int>(1950 + 2 * k), y(-4.0))));
  EXPECT_TRUE(has_line(
      lines, format("L %4d %4d %4d %4d 3 1", static_cast<int>(1950 + 6 * k), y(1.0),
                    static_cast<int>(1950 + 6 * k +
                                     std::tan(10.0 * 3.14159265358979323846 / 180.0) * 5 * k),
                    y(-4.0))));
  // L.W.L. below every outline point starts at the wall; a level sea bottom has no extra line.
  EXPECT_TRUE(has_line(lines, format("L 1950 %4d  100 %4d 0 2", y(0.0), y(0.0))));
  EXPECT_EQ(std::count_if(
                lines.begin(), lines.end(),
                [&](const std::string& l) { return l.starts_with(format("L  100 %4d", y(-8.0))); }),
            0);
}

TEST(Sjoken, VariantsOfTheInput) {
  TempJobDir dir;
  const std::vector<std::string> base = drawn_lines(design());
  // Site coordinates 400 m along give the same figure.
  EXPECT_EQ(drawn_lines(design(400.0)), base);

  CalFile one = design();
  one.once[3] = rec({1, 1});
  auto lines = drawn_lines(one);
  EXPECT_FALSE(has_line(lines, "ｗ'=   5.000 kN/m\\U2"));
  EXPECT_TRUE(has_line(lines, "ｗ =  10.000 kN/m\\U2"));
  one.once[9] = rec({0.0009, 0, 0, 0, 0});
  lines = drawn_lines(one);
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == 'Y'; }),
      0);

  // A surcharge from far out at sea starts at the drawing's left edge: 1 + 3700/100 arrows.
  CalFile seaward = design();
  seaward.once[8] = rec({-999999.0, 0, 0, 0, 0});
  lines = drawn_lines(seaward);
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == 'Y'; }),
      38);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("Y  100 "); }));

  CalFile other = design();
  other.once[31] = rec({7, 0});
  lines = drawn_lines(other);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.ends_with(" 3 1"); }),
            0);

  CalFile flat = design();
  for (CalRecord& p : flat.points) p.fields[1] = 5.0;
  EXPECT_THROW(draw_sjoken(flat), FatalError);
}

TEST(Sjoken, SegmentIntersection) {
  fig_point p;
  EXPECT_EQ(segment_intersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, p), 0);
  EXPECT_DOUBLE_EQ(p.x, 1.0);
  EXPECT_DOUBLE_EQ(p.y, 1.0);
  EXPECT_EQ(segment_intersection({0, 0}, {1, 1}, {0, 1}, {1, 2}, p), -1);
  EXPECT_EQ(segment_intersection({0, 0}, {1, 1}, {3, 0}, {0, 3}, p), 1);
  EXPECT_DOUBLE_EQ(p.x, 1.5);
  EXPECT_DOUBLE_EQ(p.y, 1.5);
}

TEST(GroundSymbol, StrokesUnturned) {
  const auto lines = lines_of(
      drawn(upright_state(), [](page_figure& f) { fig_ground_symbol(f, 1000, 2000, 0.0); }));
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "L 1000 2000  980 2050 0 2");
  EXPECT_EQ(lines[9], "L 1040 2000 1091 2020 0 2");
}

// A sand layer 0.6 m thin, -6.0 to -6.6, below the piles: at k = 141.875 its band is 85 units,
// too low for its two texts one above the other (105 apart), which its lines would strike; they
// stand side by side on one line in the band's middle, clear of its lines and of the "-6.60" at
// its right end.
TEST(Sjoken, ThinLayerNamesSideBySide) {
  TempJobDir dir;
  CalFile cal = design();
  cal.land_layers = {layer(3.0, 18.0, 20.0, 30.0, 0, 0), layer(-6.0, 17.0, 19.0, 33.0, 0, 0),
                     layer(-6.6, 16.0, 16.0, 0.0, 20.0, 1.5)};
  const auto lines = drawn_lines(cal);
  const auto at = [&](const std::string& text) {
    const auto it = std::find(lines.begin(), lines.end(), text);
    int x = 0, y = 0;
    EXPECT_NE(it, lines.end()) << text;
    if (it != lines.end()) std::sscanf((it - 1)->c_str(), "K %d %d", &x, &y);
    return std::pair{x, y};
  };
  const auto first = at("γ =  17.000,γ'=   9.000");
  const auto second = at("φ =  33.0ﾟ");
  EXPECT_EQ(first.second, second.second);
  EXPECT_GT(second.first, first.first);
  const FigureCounts counts = check_figures();
  EXPECT_EQ(counts.struck + counts.run_together + counts.strayed, 0);
}

namespace {

struct DrawnText {
  int x = 0;
  int y = 0;
  std::string text;
};

std::vector<DrawnText> drawn_texts(const std::vector<std::string>& lines) {
  std::vector<DrawnText> texts;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    DrawnText t;
    if (std::sscanf(lines[i].c_str(), "K %d %d", &t.x, &t.y) != 2) continue;
    t.text = lines[i + 1];
    texts.push_back(t);
  }
  return texts;
}

}  // namespace

// The ground level's text, at its own place (above the line, ending 150 before the right
// edge), is crossed by the surcharge's arrows, which stand every 100 units along the ground: it
// stands just under its line instead, and the figure check finds nothing.
TEST(Sjoken, LevelTextUnderItsLineWhereArrowsCrossIt) {
  TempJobDir dir;
  const auto lines = drawn_lines(design());
  const double k = (3700.0 - 862.5) / 20.0;
  const int ground = static_cast<int>(3100.0 + (-8.5 + 100.0 / k - 3.0) * k);
  bool found = false;
  for (const DrawnText& t : drawn_texts(lines)) {
    if (t.text != "+3.00" || t.x < 1950) continue;
    found = true;
    EXPECT_NEAR(t.y, ground + 75, 1);
  }
  EXPECT_TRUE(found);
  check_figures();
}

// A land layer from +3.0 to +2.0 lies wholly beside the platform (its slab bottom is +1.0): its
// strip, 431 units from the platform's end to the right edge, is narrower than its first text
// (937.5). Its names stand at the nearest place that breaks the fewest rules: inside the drawing,
// clear of every other text, not at their own place (centred on the strip, past the edge).
TEST(Sjoken, NamesOfALayerWithoutRoomStayInsideAndClearOfTexts) {
  TempJobDir dir;
  CalFile cal = design();
  cal.land_layers = {layer(3.0, 17.0, 19.0, 33.0, 0, 0), layer(2.0, 18.0, 20.0, 30.0, 0, 0),
                     layer(-10.0, 16.0, 16.0, 0.0, 20.0, 1.5)};
  const std::vector<DrawnText> texts = drawn_texts(drawn_lines(cal));
  const auto box = [](const DrawnText& t) {
    return sjoken_cell({double(t.x), double(t.y)}, t.text).ink;
  };
  int names = 0;
  for (const DrawnText& t : texts) {
    if (t.text != "γ =  17.000,γ'=   9.000" && t.text != "φ =  33.0ﾟ") continue;
    ++names;
    const page_box b = box(t);
    EXPECT_TRUE(b.x_lo >= 100 && b.x_hi <= 3800 && b.y_lo >= 300) << t.text;
    for (const DrawnText& o : texts) {
      if (&o == &t) continue;
      const page_box c = box(o);
      EXPECT_FALSE(b.x_lo < c.x_hi && c.x_lo < b.x_hi && b.y_lo < c.y_hi && c.y_lo < b.y_hi)
          << t.text << " over " << o.text;
    }
  }
  EXPECT_EQ(names, 2);
}
