// A pile as a beam on an elastic foundation: field matrices of its elements, states along it,
// the tip condition, and the closed forms of a semi-infinite pile (Chang).
#pragma once

#include <array>
#include <vector>

#include "pile_model.h"

// (y displacement m, θ slope rad, M moment kN·m, S shear kN).
using State = std::array<double, 4>;
using Matrix4 = std::array<std::array<double, 4>, 4>;

// The transfer work area (`tmat`): the pile's element matrices and, once solved, the states at
// the head and at the end of every element.
struct TransferWork {
  int tip_condition = 0;
  double protrusion = 0.0;
  double total_length = 0.0;
  std::vector<Matrix4> fields;
  std::vector<State> states;
};

Matrix4 element_field_matrix(double beta, double l, double ei);
TransferWork pile_field_matrices(const elm& pile);
State state_in_element(double beta, double x, double ei, const State& start);
// The state at distance z from the head; `index` gets the element used. Beyond the pile the run
// ends.
State state_at_depth(const std::vector<State>& states, const elm& pile, double z, int& index);

// Mode 0: the head spring constants (K3, K4, K1, K2). Mode 1: also the boundary states of
// `work` for the head moment M0 and shear S0.
std::array<double, 4> apply_tip_condition(int mode, double m0, double s0, TransferWork& work);

// The state of a semi-infinite pile (average β, protrusion h) at distance z from the head under
// the head force H and moment M, by the soil formulas (`embedded`) or the protrusion's.
State chang_state(bool embedded, double h_force, double moment, double ei, double beta, double z,
                  double h);
State state_at_depth_chang(bool embedded, double h_force, double moment, double ei, const elm& pile,
                           double z, int& index);
