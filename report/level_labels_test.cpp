#include "level_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// The lines of a figure file: (x1, y1, x2, y2) of each L record.
std::vector<std::array<int, 4>> lines_in(const std::string& file) {
  std::vector<std::array<int, 4>> out;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::array<int, 4> l{};
    if (line[0] == 'L') std::istringstream(line.substr(1)) >> l[0] >> l[1] >> l[2] >> l[3];
    if (line[0] == 'L') out.push_back(l);
  }
  return out;
}

// Each label's first text (one of `firsts`, by its level) stands a quarter line above an underline
// of its own, which a tick from beside the anchor (1030) on its level reaches at its joint (1060);
// or else its level runs through the middle of the text, a tick on the level leading to it. The
// labels keep the order of their levels and no two texts meet.
void expect_on_their_own_ticks(
    const std::string& file, const std::vector<std::pair<std::vector<std::string>, int>>& firsts) {
  const std::vector<written> texts = texts_of(file);
  const std::vector<std::array<int, 4>> lines = lines_in(file);
  const auto has = [&](const std::array<int, 4>& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  int last = -1;
  for (const auto& [names, level] : firsts) {
    const auto t = std::find_if(texts.begin(), texts.end(), [&](const written& w) {
      return std::find(names.begin(), names.end(), w.text) != names.end();
    });
    ASSERT_NE(t, texts.end()) << names.front() << "\n" << file;
    const int under = t->y + 15;
    const int end = t->x + 30 * static_cast<int>(t->text.size());
    const bool stands = has({t->x, under, end, under}) && has({1030, level, 1060, under});
    const bool across =
        level > t->y - 60 + 7 && level < t->y - 7 && has({1030, level, 1060, level});
    EXPECT_TRUE(stands || across) << t->text << " at " << level << "\n" << file;
    EXPECT_GT(t->y, last) << t->text;
    last = t->y;
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t k = 0; k < i; ++k) {
      const written& a = texts[i];
      const written& b = texts[k];
      const bool apart = b.y <= a.y - 60 || b.y - 60 >= a.y || b.x + 30.0 * b.text.size() <= a.x ||
                         a.x + 30.0 * a.text.size() <= b.x;
      EXPECT_TRUE(apart) << a.text << " over " << b.text;
    }
  }
}

TEST(FigLevelLabelSeries, CrowdedLevelsStackOnTicksOfTheirOwn) {
  // Levels 46 and 76 apart, as the seismic load diagram's -3.00, -3.38 and -4.00: no label at
  // -3.38 or -4.00 has room on its level, and none hangs under its level.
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
  expect_on_their_own_ticks(
      file, {{{"32"}, 1925}, {{" 34 ", "34/60"}, 1971}, {{" 64 ", "64/99"}, 2047}, {{"50"}, 2500}});
}

TEST(FigLevelLabelSeries, FourLevelsWithinHalfALineEachTakeATickOfTheirOwn) {
  // The slab bottom +0.75, R.W.L. +0.72, L.W.L. +0.47 and a layer top +0.41 at 85 units per
  // metre, then the sea bottom far below; a jump of the value at the two middle levels. Beyond
  // the lifts of up to three lines the usual ways weigh, each takes a tick of its own, the two
  // values of a jump on one underline where they must.
  const std::vector<double> levels{2000, 2003, 2024, 2029, 2800};
  const level_label_room room{levels, {}, {}, {}};
  const std::string file = drawn(upright_state(), [&](page_figure& f) {
    fig_level_label_series(f, room,
                           {{" 10.0 ", " 10.0 ", "", {1000, 2000}, 1090, 0},
                            {" 11.2 ", " 30.5 ", "11.2/30.5", {1000, 2003}, 1090, 0},
                            {" 31.0 ", " 20.4 ", "31.0/20.4", {1000, 2024}, 1090, 0},
                            {" 20.9 ", " 20.9 ", "", {1000, 2029}, 1090, 0},
                            {" 60.0 ", " 60.0 ", "", {1000, 2800}, 1090, 0}},
                           0, 1400);
  });
  expect_on_their_own_ticks(file, {{{" 10.0 "}, 2000},
                                   {{" 11.2 ", "11.2/30.5"}, 2003},
                                   {{" 31.0 ", "31.0/20.4"}, 2024},
                                   {{" 20.9 "}, 2029},
                                   {{" 60.0 "}, 2800}});
}

// A series drawn before another keeps off the lines the other will draw: they are the lines it
// does draw.
TEST(FigLevelLabelSeries, TheLinesASeriesTakesAreTheLinesItDraws) {
  const std::vector<double> levels{2000, 2003, 2024, 2800};
  const level_label_room room{levels, {}, {}, {}};
  const std::vector<level_label> labels{{" 0.75 ", " 0.75 ", "", {1000, 2000}, 1090, 0},
                                        {" 0.72 ", " 0.72 ", "", {1000, 2003}, 1090, 0},
                                        {" 0.47 ", " 0.47 ", "", {1000, 2024}, 1090, 0},
                                        {" -9.0 ", " -9.0 ", "", {1000, 2800}, 1090, 0}};
  std::vector<std::array<double, 4>> taken;
  const std::string file = drawn(upright_state(), [&](page_figure& f) {
    taken = level_label_series_lines(f, room, labels, 0, 4000);
    fig_level_label_series(f, room, labels, 0, 4000);
  });
  std::vector<std::array<int, 4>> expected;
  for (const auto& [x1, y1, x2, y2] : taken) {
    expected.push_back(
        {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2)});
  }
  std::vector<std::array<int, 4>> lines = lines_in(file);
  std::sort(expected.begin(), expected.end());
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, expected) << file;
}

TEST(FigLevelLabelSeries, ALabelUnderALevelTooNearStandsOnAnUnderlineOfItsOwn) {
  const std::vector<double> levels{2000, 2050, 2500};
  const std::string file = drawn(upright_state(), [&](page_figure& f) {
    fig_level_label_series(
        f, {levels, {}, {}, {}},
        {{"a", "a", "", {1000, 2000}, 1090, 0}, {"b", "b", "", {1000, 2050}, 1090, 0}}, 0, 4000);
  });
  // "a" on its underline as usual; "b" on an underline three quarters of a line under its level
  // 2050, far enough from "a"'s (20 against its own 15), reached by a tick from the level.
  EXPECT_EQ(file,
            "K 1090 1985   60   60    0 2\na\n"
            "L 1090 2000 1120 2000 0 2\nL 1030 2000 1060 2000 0 2\nL 1060 2000 1090 2000 0 2\n"
            "K 1090 2080   60   60    0 2\nb\n"
            "L 1090 2095 1120 2095 0 2\nL 1030 2050 1060 2095 0 2\nL 1060 2095 1090 2095 0 2\n");
}

TEST(FigLevelLabelSeries, LeaderStartsBeyondALineAlongTheLevelAndATextAcrossIt) {
  // A line drawn along the level to 1500, and a number across it from 1600 to 1630.
  const level_label_room room{{2000}, {{1000, 2000, 1500, 2000}}, {{1600, 1970, 1630, 2030}}, {}};
  const std::string file = drawn(upright_state(), [&](page_figure& f) {
    fig_level_label_series(f, room, {{"v", "v", "", {1000, 2000}, 2000, 0}}, 0, 4000);
  });
  EXPECT_NE(file.find("L 1660 2000 1970 2000 0 2\n"), std::string::npos) << file;
}

TEST(FigLevelLabelSeries, ALeaderStartingJustShortOfTheLabelIsNoSpeck) {
  // A line along the level to 1500: the tick would run from 1530 to the joint at 1535.
  const level_label_room room{{2000}, {{1000, 2000, 1500, 2000}}, {}, {}};
  const std::string file = drawn(upright_state(), [&](page_figure& f) {
    fig_level_label_series(f, room, {{"v", "v", "", {1000, 2000}, 1565, 0}}, 0, 4000);
  });
  for (const auto& [x1, y1, x2, y2] : lines_in(file))
    EXPECT_GE(std::hypot(x2 - x1, y2 - y1), 60 / 8.0) << file;
}

TEST(FigLevelLabelSeries, NoLineEndsOnThePieceJoiningTheUnderlineToItsTick) {
  // A slanted outline ending on the level at 1075, where the usual label's joint piece runs from
  // 1060 to 1090.
  const level_label_room room{{2000}, {{1200, 2100, 1075, 2000}}, {}, {}};
  const std::string file = drawn(upright_state(), [&](page_figure& f) {
    fig_level_label_series(f, room, {{"v", "v", "", {1000, 2000}, 1090, 0}}, 0, 4000);
  });
  for (const auto& [x1, y1, x2, y2] : lines_in(file)) {
    const bool along = y1 == 2000 && y2 == 2000;
    EXPECT_FALSE(along && std::min(x1, x2) < 1074 && std::max(x1, x2) > 1076) << file;
  }
}

}  // namespace
