/*
 * Computes the displacement y, slope θ, moment M and shear S along a pile, held in that order in a
 * State. The layered method builds one transfer matrix per element with pile_field_matrices, then
 * apply_tip_condition chains them from head to tip and solves the head from the tip condition.
 * Called with a non-zero mode, it also leaves the states at the element ends, which state_at_depth
 * needs. The Chang functions use closed forms with one average β instead.
 */
#include "beam.h"

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "invert_matrix.h"
#include "kuihan_state.h"

namespace {

const char kBeyondText[] = "(ERROR)-杭の全長を越えても該当する深さが計算できません.";
const char kTipConditionText[] = "(ERROR)-杭先端条件がどれにも該当しません.";

State times(const Matrix4& f, const State& s) {
  State out{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out[r] += f[r][c] * s[c];
  }
  return out;
}

// In a·b the right factor acts first on a state, so the order of the arguments matters.
Matrix4 product(const Matrix4& a, const Matrix4& b) {
  Matrix4 out{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      for (int k = 0; k < 4; ++k) out[r][c] += a[r][k] * b[k][c];
    }
  }
  return out;
}

std::vector<std::vector<double>> inverse2(double a, double b, double c, double d) {
  std::vector<std::vector<double>> m{{a, b}, {c, d}};
  invert_matrix(m, 6);
  return m;
}

// The element holding distance z from the head (the first whose end is not above z - 0.0001),
// and the distance of its start.
int element_at(const elm& pile, double z, double& start) {
  start = 0.0;
  for (int j = 0; j < pile.count(); ++j) {
    const double l = pile.elements[j].l;
    // A zero length ends the search, and elements after it are not looked at.
    if (l == 0.0) break;
    // A depth on a boundary belongs to the upper element: with lengths 2 and 3, z = 2.0 gives
    // element 0 and z = 2.0002 gives element 1.
    if (start + l >= z - 0.0001) return j;
    start += l;
  }
  fatal_input(kBeyondText, {kKuihanCal});
}

}  // namespace

// Carries a state over length l. With β = 0 there is no ground reaction and the plain cubic beam
// applies; it needs its own branch because the general form divides by β.
Matrix4 element_field_matrix(double beta, double l, double ei) {
  if (beta == 0.0) {
    return {{{1.0, -l, -l * l / (2.0 * ei), -l * l * l / (6.0 * ei)},
             {0.0, 1.0, l / ei, l * l / (2.0 * ei)},
             {0.0, 0.0, 1.0, l},
             {0.0, 0.0, 0.0, 1.0}}};
  }
  // For small x these tend to 1, x, x²/2 and x³/6, so the general matrix passes into the one for β
  // = 0.
  const double x = beta * l;
  const double f1 = std::cosh(x) * std::cos(x);
  const double f2 = (std::cosh(x) * std::sin(x) + std::sinh(x) * std::cos(x)) / 2.0;
  const double f3 = std::sinh(x) * std::sin(x) / 2.0;
  const double f4 = (std::cosh(x) * std::sin(x) - std::sinh(x) * std::cos(x)) / 4.0;
  const double b2 = beta * beta;
  const double b3 = b2 * beta;
  return {{{f1, -f2 / beta, -f3 / (ei * b2), -f4 / (ei * b3)},
           {4.0 * beta * f4, f1, f2 / (ei * beta), f3 / (ei * b2)},
           {4.0 * ei * b2 * f3, -4.0 * ei * beta * f4, f1, f2 / beta},
           {4.0 * ei * b3 * f2, -4.0 * ei * b2 * f3, -4.0 * beta * f4, f1}}};
}

// Matrices keep the order and number of the elements, so one index serves both. An element of
// length 0 gives the identity and changes nothing.
TransferWork pile_field_matrices(const elm& pile) {
  TransferWork work;
  work.tip_condition = pile.tip_condition;
  work.protrusion = pile.protrusion;
  work.total_length = pile.total_length;
  for (const PileElement& e : pile.elements) {
    work.fields.push_back(element_field_matrix(e.beta, e.l, e.e * e.i));
  }
  return work;
}

State state_in_element(double beta, double x, double ei, const State& start) {
  return times(element_field_matrix(beta, x, ei), start);
}

// states[index] is the state at the upper end of the element, carried on by the remaining z -
// start. The states must belong to this same pile.
State state_at_depth(const std::vector<State>& states, const elm& pile, double z, int& index) {
  double start = 0.0;
  index = element_at(pile, z, start);
  const PileElement& e = pile.elements[index];
  return state_in_element(e.beta, z - start, e.e * e.i, states[index]);
}

// Two components vanish at the tip, rows a and b of the chained matrix T. With A its y and θ
// columns and G its M and S columns, A·(y, θ) + G·(M, S) = 0 gives the head relation. Mode 0
// returns that relation with both diagonal terms negated, leaves m0 and s0 unused and does not
// touch work.states.
std::array<double, 4> apply_tip_condition(int mode, double m0, double s0, TransferWork& work) {
  Matrix4 t{};
  for (int k = 0; k < 4; ++k) t[k][k] = 1.0;
  // Each new matrix multiplies from the left, so the head element acts first.
  for (const Matrix4& f : work.fields) t = product(f, t);
  int a = 0;
  int b = 0;
  switch (work.tip_condition) {
    case 1:  // free: M = S = 0
      a = 2;
      b = 3;
      break;
    case 2:  // hinged: y = M = 0
      a = 0;
      b = 2;
      break;
    case 3:  // fixed: y = θ = 0
      a = 0;
      b = 1;
      break;
    default:
      fatal_input(kTipConditionText, {kKuihanCal, 0, "項目9(杭の計算方法) 杭先端条件"});
  }
  const auto g = inverse2(t[a][2], t[a][3], t[b][2], t[b][3]);
  // Q = G⁻¹·A: the head moment and shear are -Q times the head displacement and slope.
  double q[2][2];
  for (int r = 0; r < 2; ++r) {
    q[r][0] = g[r][0] * t[a][0] + g[r][1] * t[b][0];
    q[r][1] = g[r][0] * t[a][1] + g[r][1] * t[b][1];
  }
  if (mode == 0) return {-q[0][0], q[0][1], q[1][0], -q[1][1]};
  const auto qi = inverse2(q[0][0], q[0][1], q[1][0], q[1][1]);
  // The head displacement and slope are -Q⁻¹ times (m0, s0).
  State s{-(qi[0][0] * m0 + qi[0][1] * s0), -(qi[1][0] * m0 + qi[1][1] * s0), m0, s0};
  // Assigning drops the states of an earlier call. Four elements leave five states, from the head
  // to the tip.
  work.states = {s};
  for (const Matrix4& f : work.fields) {
    s = times(f, s);
    work.states.push_back(s);
  }
  return {q[0][0], q[0][1], q[1][0], q[1][1]};
}

// With H·h0 = H·h + M written out, the forms hold for H = 0 as well (h0 = h + M/H is then
// undefined). θ is -dy/dz of the same forms.
State chang_state(bool embedded, double h_force, double moment, double ei, double beta, double z,
                  double h) {
  const double hh0 = h_force * h + moment;  // H·h0
  // Depth below the ground surface, negative along the protrusion h.
  const double r = z - h;
  const double b = beta;
  // The caller chooses the branch; it is not derived from z. Both divide by powers of β, so β must
  // not be 0.
  if (embedded) {
    const double br = b * r;
    const double decay = std::exp(-br);
    const double a = h_force + b * hh0;  // H·(1 + βh0)
    return {(std::cos(br) * a - std::sin(br) * b * hh0) * decay / (2.0 * ei * b * b * b),
            (h_force * std::sin(br) + (h_force + 2.0 * b * hh0) * std::cos(br)) * decay /
                (2.0 * ei * b * b),
            -(decay / b) * (a * std::sin(br) + b * hh0 * std::cos(br)),
            -decay * (h_force * std::cos(br) - (h_force + 2.0 * b * hh0) * std::sin(br))};
  }
  // Above ground the curve is a cubic that meets the embedded form at r = 0 in y, θ, M and S,
  // apart from the rounding of y and M.
  const double b3 = b * b * b;
  const double y = (3.0 * b3 * hh0 * r * r + b3 * h_force * r * r * r -
                    3.0 * b * r * (h_force + 2.0 * b * hh0) + 3.0 * (h_force + b * hh0)) /
                   (6.0 * ei * b3);
  const double theta =
      ((h_force + 2.0 * b * hh0) - 2.0 * b * b * hh0 * r - b * b * h_force * r * r) /
      (2.0 * ei * b * b);
  // h + r is z, so with H = 10, M = 5 and z = 1 the moment is -15.
  return {round_dec(y, 5), theta, round_dec(-h_force * (h + r) - moment, 3), -h_force};
}

// The element search gives the caller the index and stops a depth beyond the pile; the state
// itself comes from the average β and the given ei, not from that element.
State state_at_depth_chang(bool embedded, double h_force, double moment, double ei, const elm& pile,
                           double z, int& index) {
  double start = 0.0;
  index = element_at(pile, z, start);
  return chang_state(embedded, h_force, moment, ei, pile.average_beta, z, pile.protrusion);
}
