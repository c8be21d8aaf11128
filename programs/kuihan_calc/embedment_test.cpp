// Average β and embedment length, against closed forms.
#include "embedment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/frame.h"

namespace {

PileElement element(double l, double beta, double top) {
  PileElement e;
  e.e = 2.0e8;
  e.i = 0.002;
  e.d = 0.8;
  e.l = l;
  e.beta = beta;
  e.kh = beta * 1000.0;
  e.top = top;
  return e;
}

elm pile_of(const std::vector<PileElement>& elements, double protrusion = 0.0) {
  elm p;
  p.elements = elements;
  p.protrusion = protrusion;
  p.first_embedded = protrusion > 0.0 ? 1 : 0;
  for (const PileElement& e : elements) p.total_length += e.l;
  return p;
}

TEST(AverageBeta, UniformColumnGivesItsBeta) {
  elm p = pile_of({element(2.5, 0.0, 0.0), element(4.0, 0.3, 2.5), element(14.0, 0.3, 6.5)}, 2.5);
  const double k = average_beta(p, 1);
  EXPECT_NEAR(p.average_beta, 0.3, 1e-6);
  EXPECT_NEAR(p.beta_depth, 2.5 + 1.0 / 0.3, 0.001);
  EXPECT_NEAR(k, 12.0 * 2.0e8 * 0.002 / std::pow(1.0 / 0.3 + 2.5, 3), 0.002);
}

// β 0.2 for 3 m, then 0.5: z·β̄(z) = 0.6 + 0.5·(z - 3) = 1 at z = 3.8.
TEST(AverageBeta, TwoLayersMeetTheirOneOverBetaPoint) {
  elm p = pile_of({element(3.0, 0.2, 0.0), element(17.0, 0.5, 3.0)});
  average_beta(p, 1);
  EXPECT_NEAR(p.average_beta, 1.0 / 3.8, 2e-5);
  EXPECT_NEAR(p.beta_depth, 3.8, 0.001);
}

// The same layers along a pile battered 10°: tops are depths, lengths and 1/β run along the
// pile, so the average β stays 1/3.8 and its point lies 3.8·cos 10° deep.
TEST(AverageBeta, BatteredPileTakesItsPointAlongTheAxis) {
  const double c = std::cos(10.0 * M_PI / 180.0);
  elm p = pile_of({element(3.0, 0.2, 0.0), element(17.0, 0.5, 3.0 * c)});
  p.cos_batter = c;
  average_beta(p, 1);
  EXPECT_NEAR(p.average_beta, 1.0 / 3.8, 2e-5);
  EXPECT_NEAR(p.beta_depth, 3.8 * c, 0.001);
}

TEST(AverageBeta, ZeroLengthFirstElementAndFailures) {
  elm first_zero = pile_of({element(0.0, 0.1, 0.0), element(10.0, 0.45, 0.0)});
  average_beta(first_zero, 1);
  EXPECT_DOUBLE_EQ(first_zero.average_beta, 0.45);

  elm no_soil = pile_of({element(3.0, 0.0, 0.0), element(3.0, 0.0, 3.0)});
  try {
    average_beta(no_soil, 1);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(
        e.message,
        "(ERROR)-全部の層のｂｅｔが０になっています.\n(ERROR)-KUIHAN.CAL を確かめてください.");
  }
  // 2 m below the ground against 1/β = 5 m.
  elm short_pile = pile_of({element(4.0, 0.0, 0.0), element(2.0, 0.2, 4.0)}, 4.0);
  try {
    average_beta(short_pile, 3);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("杭3 の地中部の長さ 2.000m が 1/β に届かない"), std::string::npos);
  }
}

TEST(EmbedLength, UniformBetaAndTheLastElement) {
  // Target passed in the first embedded element: one row of (a + 0.001)/β.
  const elm p = pile_of({element(1.5, 0.0, 0.0), element(18.5, 0.3, 1.5)}, 1.5);
  const kjn_neire a = embed_length(p, 3.0);
  ASSERT_EQ(a.rows.size(), 1u);
  EXPECT_DOUBLE_EQ(a.rows[0].used, std::round(3.001 / 0.3 * 1000.0) / 1000.0);
  EXPECT_DOUBLE_EQ(a.embed, a.rows[0].used);
  EXPECT_DOUBLE_EQ(a.total, 1.5 + a.embed);
  EXPECT_DOUBLE_EQ(a.rows[0].top, 1.5);
  // Two elements; the last counts 999.9 m, so a target beyond the pile is still reached.
  const elm two = pile_of({element(4.0, 0.2, 0.0), element(6.0, 0.4, 4.0)});
  const kjn_neire far = embed_length(two, 10.0);
  ASSERT_EQ(far.rows.size(), 2u);
  EXPECT_DOUBLE_EQ(far.rows[0].used, 4.0);
  EXPECT_NEAR(far.rows[0].cumulative, 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(far.rows[1].used, std::round((10.001 - 0.8) / 0.4 * 1000.0) / 1000.0);
  EXPECT_NEAR(far.embed, 4.0 + far.rows[1].used, 1e-12);
  // Without soil below the protrusion the target is never reached.
  EXPECT_DOUBLE_EQ(
      embed_length(pile_of({element(4.0, 0.0, 0.0), element(4.0, 0.0, 4.0)}, 4.0), 1.0).embed, 0.0);
}

}  // namespace
