#include "strip_number.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "figure_testing.h"

namespace {

// A one-digit number upright: its cell 30 wide and 60 high above its drawing point.
std::string number_in(const std::vector<fig_point>& strip, fig_point at,
                      std::optional<std::size_t> open = std::nullopt,
                      const figure_state& state = upright_state(), bool past_end = false) {
  return drawn(state, [&](page_figure& f) { fig_strip_number(f, strip, at, "5", open, past_end); });
}

TEST(FigStripNumber, StaysWhereItsCellLiesInsideTheStrip) {
  // The cell x 100..130, y 140..200 lies inside the triangle x + y <= 600.
  EXPECT_EQ(number_in({{0, 0}, {600, 0}, {0, 600}}, {100, 200}),
            "K  100  200   60   60    0 2\n5\n");
}

TEST(FigStripNumber, KeepsALittleRoomFromTheEdgesWhereThereIsRoom) {
  // The cell x 100..130, y 140..200 at the foot of the rectangle x 0..200, y 0..202 keeps only 2 of
  // room: it rises to the eighth of a cell (7.5) of room, its foot at 194.5 (194 leaves the more).
  EXPECT_EQ(number_in({{0, 0}, {200, 0}, {200, 202}, {0, 202}}, {100, 200}),
            "K  100  194   60   60    0 2\n5\n");
}

TEST(FigStripNumber, MovesInsideToTheNearestPlaceWithRoom) {
  // Rectangle x 0..200, y 0..100. At (85, 130) the cell (y 70..130) crosses the bottom side; the
  // nearest place with an eighth of a cell (7.5) of room on every side is straight up, its foot at
  // 92.5 (92 leaves the more room).
  EXPECT_EQ(number_in({{0, 0}, {200, 0}, {200, 100}, {0, 100}}, {85, 130}),
            "K   85   92   60   60    0 2\n5\n");
  // 34 wide: the cell fits with 2 to spare on either hand, so at x = 2, and as low as it may stand.
  EXPECT_EQ(number_in({{0, 0}, {34, 0}, {34, 400}, {0, 400}}, {-10, 430}),
            "K    2  398   60   60    0 2\n5\n");
  // Turned a quarter (the stability summary): the cell stands 60 across x. The strip x 1000..1064,
  // y 5500..5900 on the page leaves it 2 on either hand: x 1062, y as placed.
  figure_state turned;
  set_rotation(turned, 90);
  turned.page_y0 = 5900;
  EXPECT_EQ(number_in({{0, 1000}, {400, 1000}, {400, 1064}, {0, 1064}}, {200, 1100}, std::nullopt,
                      turned),
            "K 1062 5700   60   60   90 2\n5\n");
}

TEST(FigStripNumber, TooThinItStandsBesideItsOpenSideWithALeader) {
  // 20 wide at the top, nothing fits. Beyond the top side (its middle at (1010, 1000)), half a
  // cell off: the cell x 995..1025, y 910..970, the leader from its foot to just above the side.
  const std::vector<fig_point> sliver{{1000, 1000}, {1020, 1000}, {1000, 1400}};
  EXPECT_EQ(number_in(sliver, {1000, 1200}, 0),
            "K  995  970   60   60    0 2\n5\nL 1010  970 1010  999 0 2\n");
  // With no open side it stays where it was put.
  EXPECT_EQ(number_in(sliver, {1000, 1200}), "K 1000 1200   60   60    0 2\n5\n");
  // Past the side's end at (1000, 1000), an eighth of a cell (7.5) off the side and off the end:
  // the cell's centre at (977.5, 962.5), its origin (963, 993); the leader from the cell's edge on
  // the line from its centre (978, 963) to just above the side's middle (1010, 999).
  EXPECT_EQ(number_in(sliver, {1000, 1200}, 0, upright_state(), true),
            "K  963  993   60   60    0 2\n5\nL  993  980 1010  999 0 2\n");
}

// A sliver x 1000..1400, y 1000..1020, its outline drawn, with `others` drawn and named as the
// figure's other strips; its number placed beside it.
std::string beside_sliver(const std::vector<std::vector<fig_point>>& others) {
  const std::vector<fig_point> sliver{{1000, 1000}, {1400, 1000}, {1400, 1020}, {1000, 1020}};
  return drawn(upright_state(), [&](page_figure& f) {
    std::vector<std::vector<fig_point>> regions{sliver};
    for (const auto& r : others) regions.push_back(r);
    for (const auto& r : regions)
      for (std::size_t i = 0; i < r.size(); ++i) {
        const fig_point& a = r[i];
        const fig_point& b = r[(i + 1) % r.size()];
        f.line(fig_int(a.x), fig_int(a.y), fig_int(b.x), fig_int(b.y), 0, 2);
      }
    led_numbers led;
    ASSERT_FALSE(fig_strip_number_inside(f, sliver, {1185, 1040}, "5"));
    fig_strip_number_beside(f, sliver, {1185, 1040}, "5", regions, led);
  });
}

TEST(FigStripNumber, TooThinItStandsBesideItsStripOrOnALeaderToIt) {
  // Alone, it stands over the sliver, as near where it was put (its cell y 980..1040) as under it,
  // an eighth of a cell (7.5) and a little more clear of its top side (y 930..990 on the grid of
  // 5), with no leader.
  const std::string alone = beside_sliver({});
  EXPECT_TRUE(alone.ends_with("K 1185  990   60   60    0 2\n5\n")) << alone;
  // Between two strips that reach as far right, every place beside it stands as near one of them:
  // it goes past the sliver's free end (x 1400), on a leader from that end, clear of the others.
  const std::string led = beside_sliver({{{800, 900}, {1400, 900}, {1400, 1000}, {800, 1000}},
                                         {{800, 1020}, {1400, 1020}, {1400, 1120}, {800, 1120}}});
  int x = 0, y = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const std::size_t k = led.rfind("K ");
  ASSERT_NE(k, std::string::npos);
  ASSERT_EQ(std::sscanf(led.c_str() + k, "K %d %d", &x, &y), 2) << led;
  ASSERT_EQ(std::sscanf(led.c_str() + led.rfind("L "), "L %d %d %d %d", &x1, &y1, &x2, &y2), 4)
      << led;
  EXPECT_EQ(x1, 1400) << led;  // the leader leaves the sliver's free end
  EXPECT_TRUE(y1 >= 1000 && y1 <= 1020) << led;
  EXPECT_GT(x, 1407) << led;  // the number beyond it, clear of all three
}

TEST(FigStripNumber, IsMarkedAsItsStripsNumber) {
  TempJobDir dir;
  ASSERT_EQ(setenv("QW_FIGURE_ANCHORS", "anchors", 1), 0);
  page_figure fig;
  fig.create("T.PZK");
  fig_strip_number(fig, {{0, 0}, {600, 0}, {0, 600}}, {100, 200}, "5");
  fig.close();
  unsetenv("QW_FIGURE_ANCHORS");
  EXPECT_EQ(read_bytes("anchors/T.PZK"), "text 0 region 3 0.0 0.0 600.0 0.0 0.0 600.0\n");
}

}  // namespace
