#include "level_labels.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "figure_labels.h"
#include "figure_testing.h"

namespace {

// The texts of a figure file: (x, y, text) of each K record, in figure units.
struct written {
  int x = 0;
  int y = 0;
  std::string text;
};
std::vector<written> texts_of(const std::string& file) {
  std::vector<written> out;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line[0] != 'K') continue;
    written w;
    std::istringstream(line.substr(1)) >> w.x >> w.y;
    std::getline(in, w.text);
    out.push_back(w);
  }
  return out;
}

// Cells of 60: a text of n characters is 30n long, the leader gap 30 (half a cell).
const std::string kTen = "0123456789";

TEST(FigLevelLabelSeries, LevelsWithRoomTakeTheUsualLabelAtTheirAnchor) {
  const level_label_room room{{2000, 3000}, {}, {}, {}};
  const std::string series = drawn(upright_state(), [&](page_figure& f) {
    fig_level_label_series(
        f, room,
        {{kTen, kTen, "", {1000, 2000}, 1090, 0}, {"a", "b", "a/b", {1000, 3000}, 1090, 0}}, 0,
        4000);
  });
  const std::string pairs = drawn(upright_state(), [&](page_figure& f) {
    fig_label_pair(f, kTen, kTen, 1000, 2000, 1000, 2000, 10, 0);
    fig_label_pair(f, "a", "b", 1000, 3000, 1000, 3000, 1, 0);
  });
  EXPECT_EQ(series, pairs);
}

// Each text stays nearer its own level (by its text) than any other level; (top, bottom) of its
// cell; no two cells overlap.
void expect_with_their_levels(const std::vector<written>& texts, const std::vector<double>& levels,
                              const std::map<std::string, double>& own) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const written& t = texts[i];
    ASSERT_TRUE(own.contains(t.text)) << t.text;
    const double top = t.y - 60.0, bottom = t.y;
    const auto gap = [&](double m) { return m < top ? top - m : m > bottom ? m - bottom : 0.0; };
    for (double m : levels) {
      if (m == own.at(t.text)) continue;
      EXPECT_GT(gap(m), gap(own.at(t.text))) << t.text << " at " << m;
    }
    for (std::size_t k = 0; k < i; ++k) {
      const bool apart = texts[k].y <= top || texts[k].y - 60 >= bottom ||
                         texts[k].x + 30.0 * texts[k].text.size() <= t.x ||
                         t.x + 30.0 * t.text.size() <= texts[k].x;
      EXPECT_TRUE(apart) << t.text << " over " << texts[k].text;
    }
  }
}

TEST(FigLevelLabelSeries, CrowdedLevelsKeepEachTextWithItsOwn) {
  // Levels 46 and 76 apart, as the seismic load diagram's -3.00, -3.38 and -4.00.
  const std::vector<double> levels{1925, 1971, 2047, 2500};
  const level_label_room room{levels, {}, {}, {}};
  const std::string file = drawn(upright_state(), [&](page_figure& f) {
    fig_level_label_series(f, room,
                           {{"32", "32", "", {1000, 1925}, 1090, 0},
                            {" 34 ", " 60 ", "34/60", {1000, 1971}, 1090, 0},
                            {" 64 ", " 99 ", "64/99", {1000, 2047}, 1090, 0},
                            {"50", "50", "", {1000, 2500}, 1090, 0}},
                           0, 4000);
  });
  // Two values one above the other have no room at -3.38: both stand in one text across its
  // level, led to by a tick from beside the anchor to half a cell before the text.
  EXPECT_NE(file.find("K 1090 2001   60   60    0 2\n34/60\nL 1030 1971 1060 1971 0 2\n"),
            std::string::npos)
      << file;
  expect_with_their_levels(texts_of(file), levels,
                           {{"32", 1925},
                            {"34/60", 1971},
                            {" 64 ", 2047},
                            {" 99 ", 2047},
                            {"64/99", 2047},
                            {"50", 2500}});
}

TEST(FigLevelLabelSeries, ALabelUnderALevelTooNearHangsUnderItsTick) {
  const std::vector<double> levels{2000, 2050, 2500};
  const std::string file = drawn(upright_state(), [&](page_figure& f) {
    fig_level_label_series(
        f, {levels, {}, {}, {}},
        {{"a", "a", "", {1000, 2000}, 1090, 0}, {"b", "b", "", {1000, 2050}, 1090, 0}}, 0, 4000);
  });
  // "a" on its underline as usual; "b" a quarter line under its level 2050, a tick on the level
  // reaching over its head.
  EXPECT_EQ(file,
            "K 1090 1985   60   60    0 2\na\n"
            "L 1090 2000 1120 2000 0 2\nL 1030 2000 1060 2000 0 2\nL 1060 2000 1090 2000 0 2\n"
            "K 1090 2125   60   60    0 2\nb\nL 1030 2050 1090 2050 0 2\n");
}

TEST(FigLevelLabelSeries, LeaderStartsBeyondALineAlongTheLevelAndATextAcrossIt) {
  // A line drawn along the level to 1500, and a number across it from 1600 to 1630.
  const level_label_room room{{2000}, {{1000, 2000, 1500, 2000}}, {{1600, 1970, 1630, 2030}}, {}};
  const std::string file = drawn(upright_state(), [&](page_figure& f) {
    fig_level_label_series(f, room, {{"v", "v", "", {1000, 2000}, 2000, 0}}, 0, 4000);
  });
  EXPECT_NE(file.find("L 1660 2000 1970 2000 0 2\n"), std::string::npos) << file;
}

}  // namespace
