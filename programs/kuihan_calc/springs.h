// Pile-head springs: lateral by transfer matrices (finite piles) or Chang's closed forms
// (semi-infinite piles), axial by the installation method.
#pragma once

#include <array>

#include "kuihan_state.h"

// (K3, K4, K1, K2) of a pile by its tip condition.
std::array<double, 4> set_k124(const elm& pile);
// The same for a semi-infinite pile with its average β and protrusion; EI of the upper section.
std::array<double, 4> k124_chang(const elm& pile, double ei);
// Kv of a pile by `driving_method` and `axial_rule`.
double axial_spring(const elm& pile, double e, int driving_method, int axial_rule);

// The springs of every pile of a ki case's group.
void group_springs(KiCaseModel& model, const PileTable& corroded, const KuihanCal& cal);
