// Beam on elastic foundation: field matrices, tip conditions and Chang's closed forms, checked
// against identities and the classical results for a long pile.
#include "beam.h"

#include <gtest/gtest.h>

#include <cmath>

#include "invert_matrix.h"
#include "pile_test_numbers.h"
#include "tests/fatal_text.h"

namespace {

// Row-by-column product. The sums accumulate into `out`, which therefore has to start zeroed.
// Order matters, as matrix products do not commute in general.
Matrix4 mul(const Matrix4& a, const Matrix4& b) {
  Matrix4 out{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      for (int k = 0; k < 4; ++k) out[r][c] += a[r][k] * b[k][c];
    }
  }
  return out;
}

// Determinant by Gaussian elimination with partial pivoting on a copy: the product of the pivots,
// with the sign turned at each row swap. It expects a regular matrix, since each pivot is also a
// divisor.
double det(const Matrix4& m) {
  std::vector<std::vector<double>> a(4, std::vector<double>(4));
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) a[r][c] = m[r][c];
  }
  double d = 1.0;
  for (int i = 0; i < 4; ++i) {
    int p = i;
    for (int r = i + 1; r < 4; ++r) {
      // The largest entry of the column becomes the pivot, which keeps `f` at most 1 in size and
      // limits rounding error between entries of very different scale.
      if (std::fabs(a[r][i]) > std::fabs(a[p][i])) p = r;
    }
    if (p != i) {
      std::swap(a[p], a[i]);
      d = -d;
    }
    d *= a[i][i];
    for (int r = i + 1; r < 4; ++r) {
      const double f = a[r][i] / a[i][i];
      for (int c = i; c < 4; ++c) a[r][c] -= f * a[i][c];
    }
  }
  return d;
}

// Entries of very different size (kN·m² against rad): compared relative to each row's scale.
void expect_matrix_near(const Matrix4& a, const Matrix4& b, double tol, const char* what) {
  for (int r = 0; r < 4; ++r) {
    // A row that is zero in both matrices has scale 0 and so has to match exactly; a `tol` of 0
    // asks that of the whole matrix.
    double scale = 0.0;
    for (int c = 0; c < 4; ++c) scale = std::max({scale, std::fabs(a[r][c]), std::fabs(b[r][c])});
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(a[r][c], b[r][c], tol * scale) << what << " [" << r << "][" << c << "]";
    }
  }
}

// Properties that hold whatever the entries are: determinant 1, the matrices of two lengths
// multiply to that of their sum (1.5 + 2.5 = 4.0), length 0 changes nothing, and a negative length
// undoes the positive one.
TEST(FieldMatrix, Identities) {
  const double beta = 0.35;
  const Matrix4 f = element_field_matrix(beta, 2.7, kEi);
  EXPECT_NEAR(det(f), 1.0, 1e-9);
  expect_matrix_near(
      element_field_matrix(beta, 4.0, kEi),
      mul(element_field_matrix(beta, 1.5, kEi), element_field_matrix(beta, 2.5, kEi)), 1e-12,
      "F(l1 + l2)");
  Matrix4 identity{};
  for (int k = 0; k < 4; ++k) identity[k][k] = 1.0;
  expect_matrix_near(element_field_matrix(beta, 0.0, kEi), identity, 0.0, "F(0)");
  expect_matrix_near(mul(f, element_field_matrix(beta, -2.7, kEi)), identity, 1e-9, "F(-l)");
  // β → 0 tends to the plain beam.
  expect_matrix_near(element_field_matrix(1e-4, 2.7, kEi), element_field_matrix(0.0, 2.7, kEi),
                     1e-6, "β → 0");
}

// A uniform pile of equal elements with EI = 2.0e8 · 0.002 = 4.0e5 kN·m². Comparisons with `kEi`
// need the two to agree, so change them together.
elm pile_with_tip(double beta, double length, int elements, int tip) {
  elm p;
  p.tip_condition = tip;
  for (int k = 0; k < elements; ++k) {
    PileElement e;
    e.e = 2.0e8;
    e.i = 0.002;
    e.d = 0.8;
    e.l = length / elements;
    e.beta = beta;
    // Needs `e.l` set above. For a length of 8.0 in 4 elements the tops are 0, 2, 4 and 6.
    e.top = k * e.l;
    p.elements.push_back(e);
  }
  p.total_length = length;
  return p;
}

TEST(TipCondition, SpringsOfKnownCases) {
  // No soil, fixed tip: the cantilever's 12EI/L³, 6EI/L², 4EI/L (K3, K4, K1, K2 in that order).
  const double l = 10.0;
  // Tip condition 3 holds displacement and slope at zero. With L = 10 and EI = 4.0e5 the expected
  // springs are K1 = 4800, K2 = K3 = 24000 and K4 = 160000. Two elements are used so that the
  // chaining of field matrices is covered too.
  TransferWork free_beam = pile_field_matrices(pile_with_tip(0.0, l, 2, 3));
  const auto k = apply_tip_condition(0, 0.0, 0.0, free_beam);
  EXPECT_NEAR(std::fabs(k[2]), 12.0 * kEi / (l * l * l), 1e-6);
  EXPECT_NEAR(std::fabs(k[3]), 6.0 * kEi / (l * l), 1e-6);
  EXPECT_NEAR(std::fabs(k[0]), 6.0 * kEi / (l * l), 1e-6);
  EXPECT_NEAR(std::fabs(k[1]), 4.0 * kEi / l, 1e-6);
  // A long pile (βL = 6.3) has Chang's head springs whatever its tip.
  const double beta = 0.3;
  // The tip's influence on the head fades roughly with e^(-βL), here e^(-6.3) ≈ 0.002, so the
  // three conditions agree with the closed form within 1 %.
  for (int tip : {1, 2, 3}) {
    TransferWork w = pile_field_matrices(pile_with_tip(beta, 21.0, 7, tip));
    const auto s = apply_tip_condition(0, 0.0, 0.0, w);
    EXPECT_NEAR(std::fabs(s[2]) / (4.0 * kEi * beta * beta * beta), 1.0, 0.01) << tip;
    EXPECT_NEAR(std::fabs(s[3]) / (2.0 * kEi * beta * beta), 1.0, 0.01) << tip;
    EXPECT_NEAR(std::fabs(s[1]) / (2.0 * kEi * beta), 1.0, 0.01) << tip;
    // Compared without absolute values, so the two coupling springs need the same sign as well as
    // the same size.
    EXPECT_NEAR(s[0], s[3], 1e-6 * std::fabs(s[3])) << tip;  // reciprocity K2 = K3
  }
}

// `a` and `b` are the state entries that vanish at the tip: moment and shear for 1, displacement
// and moment for 2, displacement and slope for 3. Mode 1 has to keep the given head moment and
// shear while meeting them.
TEST(TipCondition, SolvedPileMeetsItsTip) {
  const struct {
    int tip;
    int a;
    int b;
  } cases[] = {{1, 2, 3}, {2, 0, 2}, {3, 0, 1}};
  for (const auto& c : cases) {
    TransferWork w = pile_field_matrices(pile_with_tip(0.25, 8.0, 4, c.tip));
    apply_tip_condition(1, 35.0, -120.0, w);
    // The head state plus one state at the end of each of the 4 elements.
    ASSERT_EQ(w.states.size(), 5u);
    EXPECT_DOUBLE_EQ(w.states[0][2], 35.0);
    EXPECT_DOUBLE_EQ(w.states[0][3], -120.0);
    const State& tip = w.states.back();
    // The tolerance follows the head value of the same entry but does not go below 1e-9, which
    // covers a small head value.
    EXPECT_NEAR(tip[c.a], 0.0, 1e-9 * std::max(1.0, std::fabs(w.states[0][c.a]))) << c.tip;
    EXPECT_NEAR(tip[c.b], 0.0, 1e-9 * std::max(1.0, std::fabs(w.states[0][c.b]))) << c.tip;
  }
}

TEST(TipCondition, SingularAndUnknown) {
  // A free pile without soil has no springs: its head state cannot be solved for.
  TransferWork w = pile_field_matrices(pile_with_tip(0.0, 10.0, 2, 1));
  // The text is the one `invert_matrix` gives for a singular matrix in the last test.
  EXPECT_EQ(fatal_text([&] { apply_tip_condition(1, 0.0, -100.0, w); }),
            "(ERROR)-ピボットが小さすぎます.\n(ERROR)-KUIHAN.CAL を確かめてください.");
  // The same work area with a code outside 1 to 3: mode 0 has to refuse it too.
  w.tip_condition = 4;
  EXPECT_EQ(fatal_text([&] { apply_tip_condition(0, 0.0, 0.0, w); }),
            "(ERROR)-杭先端条件がどれにも該当しません.\n"
            "(ERROR)-KUIHAN.CAL: 項目9(杭の計算方法) 杭先端条件 を確かめてください.");
}

TEST(StateAtDepth, ElementEndsAndBeyond) {
  const elm p = pile_with_tip(0.25, 8.0, 4, 1);
  TransferWork w = pile_field_matrices(p);
  apply_tip_condition(1, 0.0, -100.0, w);
  int index = -1;
  // Elements are 2 m long, so element 1 ends at 4.0 and `states[2]` is the state there. A depth
  // just past the end still belongs to the element above; 4.01 is beyond that tolerance and falls
  // in element 2.
  const State at = state_at_depth(w.states, p, 4.00005, index);
  EXPECT_EQ(index, 1);  // within 0.0001 of the end of element 1
  EXPECT_NEAR(at[0], w.states[2][0], 1e-7);
  state_at_depth(w.states, p, 4.01, index);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(fatal_text([&] { state_at_depth(w.states, p, 8.01, index); }),
            "(ERROR)-杭の全長を越えても該当する深さが計算できません.\n(ERROR)-KUIHAN.CAL "
            "を確かめてください.");
}

TEST(Chang, FreeHeadClosedForms) {
  const double beta = 0.3, h_force = 100.0;
  const State head = chang_state(true, h_force, 0.0, kEi, beta, 0.0, 0.0);
  EXPECT_NEAR(head[0], h_force / (2.0 * kEi * beta * beta * beta), 1e-12);
  // The shear of a free head varies as e^(-βz)(cos βz - sin βz), which is zero at βz = π/4. For β
  // = 0.3 that is z ≈ 2.618 m, with a moment of about -107.5 kN·m.
  const double zm = M_PI / (4.0 * beta);
  const State top = chang_state(true, h_force, 0.0, kEi, beta, zm, 0.0);
  EXPECT_NEAR(top[2], -(h_force / beta) * std::exp(-M_PI / 4.0) * std::sin(M_PI / 4.0), 1e-9);
  EXPECT_NEAR(top[3], 0.0, 1e-9);  // the maximum: no shear
  EXPECT_NEAR(top[2], -0.3224 * h_force / beta, 0.0001 * h_force / beta);
}

TEST(Chang, DerivativesAndTheGround) {
  const double beta = 0.3, h = 2.5, dz = 1e-5;
  for (const auto& [h_force, moment] : {std::pair{100.0, 40.0}, {0.0, 40.0}, {-80.0, 0.0}}) {
    // All depths lie below the protrusion of 2.5, so z ± dz stays within the soil formulas. The
    // central differences check S = dM/dz and θ = -dy/dz.
    for (double z : {3.0, 4.7, 9.0}) {
      const State s = chang_state(true, h_force, moment, kEi, beta, z, h);
      const State up = chang_state(true, h_force, moment, kEi, beta, z + dz, h);
      const State down = chang_state(true, h_force, moment, kEi, beta, z - dz, h);
      EXPECT_NEAR(s[3], (up[2] - down[2]) / (2.0 * dz), 1e-4 * (1.0 + std::fabs(s[3])));
      EXPECT_NEAR(s[1], -(up[0] - down[0]) / (2.0 * dz), 1e-6 * (1.0 + std::fabs(s[1])));
    }
    // Both formulas at the ground: M = -H·h - M, S = -H, and the same displacement.
    const State soil = chang_state(true, h_force, moment, kEi, beta, h, h);
    const State free = chang_state(false, h_force, moment, kEi, beta, h, h);
    EXPECT_NEAR(soil[2], -h_force * h - moment, 1e-9);
    // The protrusion's moment and displacement are compared within half a unit of the third and
    // fifth decimal, its slope and shear much more closely.
    EXPECT_NEAR(free[2], -h_force * h - moment, 0.0005);
    EXPECT_NEAR(soil[3], -h_force, 1e-12);
    EXPECT_DOUBLE_EQ(free[3], -h_force);
    EXPECT_NEAR(free[0], soil[0], 0.5e-5);
    EXPECT_NEAR(free[1], soil[1], 1e-12);
    // The head slope of the closed form.
    const double v = 1.0 + beta * h;
    EXPECT_NEAR(chang_state(false, h_force, moment, kEi, beta, 0.0, h)[1],
                h_force * v * v / (2.0 * kEi * beta * beta) + moment * v / (kEi * beta), 1e-12);
  }
}

// A finite pile of βL = 6.3 under the same head force behaves as the semi-infinite one: the
// displacement, slope, moment and shear agree along it (the slope varies, it is no constant).
TEST(Chang, AgreesWithALongFinitePile) {
  const double beta = 0.3, h_force = 100.0;
  const elm p = pile_with_tip(beta, 21.0, 21, 1);
  TransferWork w = pile_field_matrices(p);
  // The head shear is minus the head force, matching S = -H in Chang's formulas.
  apply_tip_condition(1, 0.0, -h_force, w);
  for (double z : {0.0, 1.0, 2.6, 5.0, 8.0}) {
    int index = 0;
    const State finite = state_at_depth(w.states, p, z, index);
    const State chang = chang_state(true, h_force, 0.0, kEi, beta, z, 0.0);
    for (int k = 0; k < 4; ++k) {
      // The scale adds the head value to the local one, so that a zero crossing along the pile
      // does not demand an impossible accuracy. The head moment is zero here, hence the extra H/β
      // for entry 2.
      const double scale = std::fabs(chang_state(true, h_force, 0.0, kEi, beta, 0.0, 0.0)[k]) +
                           std::fabs(chang[k]) + (k == 2 ? h_force / beta : 0.0);
      EXPECT_NEAR(finite[k], chang[k], 0.01 * scale) << "z " << z << " entry " << k;
    }
  }
}

TEST(InvertMatrix, InverseOfWellConditionedMatrices) {
  // A fixed seed repeats the same matrices in every run on a given library.
  std::srand(7);
  for (int n = 1; n <= 4; ++n) {
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<std::vector<double>> a(n, std::vector<double>(n));
      for (auto& row : a) {
        for (double& v : row) v = (std::rand() % 2001 - 1000) / 100.0;
      }
      // Adds 30, -60, 90 and -120 to the diagonal, against entries of at most 10 in size, to keep
      // the matrices well away from singular.
      for (int k = 0; k < n; ++k) a[k][k] += 30.0 * (k + 1) * (k % 2 ? -1.0 : 1.0);
      // The inversion works in place, so `a` is kept for the product that has to give the
      // identity.
      auto inv = a;
      invert_matrix(inv, 6);
      for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
          double s = 0.0;
          for (int k = 0; k < n; ++k) s += a[r][k] * inv[k][c];
          EXPECT_NEAR(s, r == c ? 1.0 : 0.0, 1e-12) << n << " " << trial;
        }
      }
    }
  }
  // The second row is twice the first, so elimination leaves a zero pivot.
  std::vector<std::vector<double>> singular{{1.0, 2.0}, {2.0, 4.0}};
  EXPECT_EQ(fatal_text([&] { invert_matrix(singular, 6); }),
            "(ERROR)-ピボットが小さすぎます.\n(ERROR)-KUIHAN.CAL を確かめてください.");
}

}  // namespace
